/*
 * Holds the single shared key set, made on first request, and gives access to key states by id.
 */
#include "framework/app/Keyset.h"

namespace QX {

namespace {
// Released by exit-time clean-up.
THolder<CKeyset> g_keyset;
}  // namespace

THolder<CKeyset> CKeyset::GetInstance() {
    if (!g_keyset) g_keyset = new CKeyset();
    return g_keyset;
}

THolder<CKeyset> GetKeyset() { return CKeyset::GetInstance(); }

void CKeyset::FireKeyEvent(TEvent1<int>& list, int keyId) { FireEvent(list, keyId); }

std::uint8_t& CKeyset::KeyState(int keyId) {
    if (keyId >= 0 && keyId < kKeyCount) return m_keyState[keyId];
    // Cleared on each call, so a value written through an outside id does not linger.
    m_outside = 0;
    return m_outside;
}

}  // namespace QX
