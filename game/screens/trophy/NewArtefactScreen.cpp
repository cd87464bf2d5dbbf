/*
 * Closes with "back" from the button or either key, while its active phase counts a timer down and
 * starts a burst each time it runs out.
 */
#include "game/screens/trophy/NewArtefactScreen.h"

#include <cstdlib>

#include "framework/app/shell/Keyset.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/level/StatisticScreen.h"

namespace {

constexpr float kFireworksPause = 400.0f;
constexpr int kFireworksSpread = 400;

}  // namespace

void CNewArtefactScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CNewArtefactScreen(); }

CNewArtefactScreen::~CNewArtefactScreen() = default;

void CNewArtefactScreen::OnLoaded() {
    FireScreenEvent(m_loaded);
    AddMenuButton("ok", "back", false, kMenuCloseFlags);
    AddHotkey(QX::KEY_ESCAPE, "back", false, kMenuCloseFlags);
    AddHotkey(QX::KEY_ENTER, "back", false, kMenuCloseFlags);
}

bool CNewArtefactScreen::PhaseActive(const float& dt) {
    // When the base class reports false, the timer is left untouched.
    if (!CMenuScreenAbstract::PhaseActive(dt)) return false;
    UpdateFireworks(dt);
    return true;
}

void CNewArtefactScreen::UpdateFireworks(const float& dt) {
    if (m_fireworksTimer <= 0.0f) return;
    m_fireworksTimer -= dt;
    if (m_fireworksTimer > 0.0f) return;
    // The new pause is 400 plus a remainder of 0 to 399, so 400 to 799 ms.
    m_fireworksTimer = kFireworksPause + static_cast<float>(std::rand() % kFireworksSpread);
    ShowFireworks(*this);
}
