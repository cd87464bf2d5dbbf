/*
 * Gives access to the one keyboard-state object that TService holds, and sends key ids outside 0
 * to 255 to a spare byte.
 */
#include "framework/app/shell/Keyset.h"

#include "framework/core/Service.h"

namespace QX {

THolder<CKeyset> CKeyset::GetInstance() { return TService<CKeyset>::Get(); }

THolder<CKeyset> GetKeyset() { return CKeyset::GetInstance(); }

void CKeyset::FireKeyEvent(TEvent1<int>& list, int keyId) { FireEvent(list, keyId); }

std::uint8_t& CKeyset::KeyState(int keyId) {
    if (keyId >= 0 && keyId < kKeyCount) return m_keyState[keyId];
    m_outside = 0;
    return m_outside;
}

}  // namespace QX
