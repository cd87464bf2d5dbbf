#pragma once
// Input as the engine hands it out: events wait until the next
// Input_PrepareFrame, which makes them the frame's events. The held state of
// every virtual key and the mouse position follow the events at once, except
// where a frame would undo its own press: a release of a key or button
// pressed since the last frame (or a press of one released since then) is
// held back to the next frame, with every event after it, so that a quick
// click is seen pressed in one frame and released in the next.

#include <array>
#include <cstddef>
#include <deque>

#include "framework/core/Hge.h"

namespace Engine {

class CInputQueue {
public:
    // Records the event and, unless it is held back, updates the held keys
    // and the mouse position.
    void Push(const hgeInputEvent& event);

    // The frame loop calls this before each frame function: events held
    // back for this frame now set the held keys and the mouse position.
    void StartFrame();
    // Makes the events due this frame the frame's events.
    void PrepareFrame();
    bool GetEvent(hgeInputEvent* event);

    bool KeyHeld(int vk) const;
    // For keys that change without an event (focus loss clears them all).
    void SetKeyHeld(int vk, bool held);
    void ReleaseAllKeys();
    // The first key or button pressed this frame, else 0.
    int KeyPressedThisFrame() const { return m_pressedThisFrame; }

    void SetMouse(float x, float y);
    // The mouse position as the frame sees it.
    float MouseX() const { return m_mouseX; }
    float MouseY() const { return m_mouseY; }
    // Where the latest event pushed left the mouse, held back or not: the
    // position new keyboard events are given.
    float PushedMouseX() const { return m_pushedX; }
    float PushedMouseY() const { return m_pushedY; }

    void Clear();

private:
    using Batch = std::deque<hgeInputEvent>;

    // A frame function that never prepares frames must not let events pile up.
    static constexpr std::size_t kMaxPending = 1024;

    static bool Undoes(const Batch& batch, const hgeInputEvent& event);
    void Apply(const hgeInputEvent& event);
    void ApplyFirstBatch();
    void DropOldest();

    // Events not yet handed out, one batch per frame to come; the first is
    // the next frame's.
    std::deque<Batch> m_batches;
    std::size_t m_pendingCount = 0;
    // Whether the held keys and the mouse already follow the first batch.
    bool m_firstApplied = true;
    Batch m_frame;
    std::array<bool, 256> m_held{};
    int m_pressedThisFrame = 0;
    float m_mouseX = 0;
    float m_mouseY = 0;
    float m_pushedX = 0;
    float m_pushedY = 0;
};

}  // namespace Engine
