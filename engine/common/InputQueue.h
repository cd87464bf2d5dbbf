#pragma once
// Input as the engine hands it out: events wait until the next
// Input_PrepareFrame, which makes them the frame's events; the held state of
// every virtual key follows the events at once.

#include <array>
#include <cstddef>
#include <deque>

#include "framework/core/Hge.h"

namespace Engine {

class CInputQueue {
public:
    // Records the event and updates the held keys and the mouse position.
    void Push(const hgeInputEvent& event);

    // Makes the events pushed since the last call this frame's events.
    void PrepareFrame();
    bool GetEvent(hgeInputEvent* event);

    bool KeyHeld(int vk) const;
    // For keys that change without an event (focus loss clears them all).
    void SetKeyHeld(int vk, bool held);
    void ReleaseAllKeys();
    // The first key or button pressed this frame, else 0.
    int KeyPressedThisFrame() const { return m_pressedThisFrame; }

    void SetMouse(float x, float y);
    float MouseX() const { return m_mouseX; }
    float MouseY() const { return m_mouseY; }

    void Clear();

private:
    // A frame function that never prepares frames must not let events pile up.
    static constexpr std::size_t kMaxPending = 1024;

    std::deque<hgeInputEvent> m_pending;
    std::deque<hgeInputEvent> m_frame;
    std::array<bool, 256> m_held{};
    int m_pressedThisFrame = 0;
    float m_mouseX = 0;
    float m_mouseY = 0;
};

}  // namespace Engine
