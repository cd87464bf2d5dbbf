/*
 * Wires up two pages that close with the result "back": the credits by button, Enter or Escape,
 * the bonus explanation by its button.
 */
#include "game/screens/menus/CreditsScreen.h"

#include "framework/app/shell/Keyset.h"
#include "game/level/field/HansvelGameField.h"
#include "game/screens/ScreenSounds.h"

void CCreditsScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CCreditsScreen(); }

CCreditsScreen::~CCreditsScreen() = default;

void CCreditsScreen::OnLoaded() {
    AddHotkey(QX::KEY_ENTER, "back", false, kMenuCloseFlags);
    AddHotkey(QX::KEY_ESCAPE, "back", false, kMenuCloseFlags);
    AddMenuButton("ok", "back", false, kMenuCloseFlags);
    FireScreenEvent(m_loaded);
}

void CBonusHelpScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CBonusHelpScreen(); }

CBonusHelpScreen::~CBonusHelpScreen() = default;

void CBonusHelpScreen::OnLoaded() {
    FireScreenEvent(m_loaded);
    AddMenuButton("ok", "back", false, kMenuCloseFlags);
    // The text is taken once, here, so BonusHelpText must be filled before this page is loaded.
    if (m_root) m_root->SetText("_text", BonusHelpText.c_str());
}
