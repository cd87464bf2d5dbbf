#pragma once
// The keyboard-state service: one state byte per game key id, set while the
// key or mouse button is held, and the key-down and key-up listeners.

#include <cstdint>

#include "framework/core/Event.h"
#include "framework/core/Holder.h"

namespace QX {

// The game's key ids.
enum EKeyId : int {
    KEY_NONE = 0,
    KEY_UP = 1,
    KEY_DOWN = 2,
    KEY_LEFT = 3,
    KEY_RIGHT = 4,
    KEY_DIGIT_0 = 5,  // to KEY_DIGIT_0 + 9
    KEY_ESCAPE = 17,
    KEY_LBUTTON = 18,
    KEY_ENTER = 24,
    KEY_SPACE = 41,
    KEY_RBUTTON = 47,
};

class CKeyset : public CRefCount {
public:
    static constexpr int kKeyCount = 256;

    static THolder<CKeyset> GetInstance();

    // Fires a listener list with the key id.
    static void FireKeyEvent(TEvent1<int>& list, int keyId);

    // 1 while the key is held, else 0; a reader may clear it to consume a
    // press. An id outside the table reads as 0 and keeps nothing written.
    std::uint8_t& KeyState(int keyId);

    TEvent1<int>& GetKeyDownEvent() { return m_keyDown; }
    TEvent1<int>& GetKeyUpEvent() { return m_keyUp; }

private:
    std::uint8_t m_keyState[kKeyCount] = {};
    std::uint8_t m_outside = 0;
    TEvent1<int> m_keyDown;
    TEvent1<int> m_keyUp;
};

THolder<CKeyset> GetKeyset();

}  // namespace QX
