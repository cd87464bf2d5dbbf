/*
 * Steps through the pictures within one screen object: an "escape" given too early is rewritten to
 * "next" and starts the following picture.
 */
#include "game/screens/menus/FinalScreen.h"

#include <string>

#include "framework/app/shell/Keyset.h"
#include "game/screens/ScreenSounds.h"
#include "game/level/talk/Speech.h"

void CFinalScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CFinalScreen(); }

CFinalScreen::~CFinalScreen() { m_nextButton.Reset(); }

void CFinalScreen::OnLoaded() {
    ChangeMusic("music_game_menu");
    FireScreenEvent(m_loaded);
    AddHotkey(QX::KEY_ESCAPE, "escape", false, kMenuCloseFlags);
    AddMenuButton("next", "escape", false, kMenuCloseFlags);
    m_nextButton = FindControl("next");
    if (m_nextButton) m_nextButton->SetEnabled(false);
}

void CFinalScreen::Show() {
    CScreenAbstract::Show();
    // The count keeps a repeated Show from starting another picture.
    if (m_partsShown == 0) ShowNextPart();
}

void CFinalScreen::ShowNextPart() {
    ++m_partsShown;
    if (m_root) m_root->PlayPart(("_part_" + std::to_string(m_partsShown)).c_str(), 0, false);
}

bool CFinalScreen::PhaseActive(const float& dt) {
    // Checked again on every active frame, because each new part makes the button wait anew.
    if (m_nextButton) m_nextButton->SetEnabled(m_root && m_root->IsFinished());
    return CMenuScreenAbstract::PhaseActive(dt);
}

void CFinalScreen::OnDeactivated() {
    // With four parts shown, "escape" becomes "next" and the fifth starts; with five shown it is
    // left alone and closes the screen.
    if (m_result == "escape" && m_partsShown < kPartCount) {
        m_result = "next";
        ShowNextPart();
    }
    FireScreenEvent(m_deactivated);
    m_confirmed = false;
}
