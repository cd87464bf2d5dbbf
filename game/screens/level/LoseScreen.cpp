/*
 * Fills the lose screen once it is loaded: it adds the two buttons that leave it, then places a
 * character chosen by the selected level and a sentence chosen by the player's current stage and
 * by chance. The character is held until the screen is destroyed.
 */
#include "game/screens/level/LoseScreen.h"

#include <cstdlib>

#include "framework/media/Resource.h"
#include "framework/media/Scene.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/field/GameField.h"
#include "game/level/actions/Hosting.h"
#include "game/screens/ScreenSounds.h"

namespace {

constexpr int kLastLevelBeforeFinal = 43;

}  // namespace

// Level 12 lies in stage 3 and gives 3; in the last stage level 47 gives 47 - 43 = 4.
int LoseCharacterNumber(int level) {
    const int stage = StageOfLevel(level);
    return stage == kStageCount ? level - kLastLevelBeforeFinal : stage;
}

std::string LoseTextKey(int stage, int variant) {
    return "lose_" + std::to_string(stage) + "_" + std::to_string(variant);
}

void CLoseScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CLoseScreen(); }

CLoseScreen::~CLoseScreen() { m_character.Reset(); }

void CLoseScreen::OnDestroyed() {
    CMenuScreenAbstract::OnDestroyed();
    // Cleared while the holder still refers to it; after the reset it could no longer be reached
    // from here.
    if (m_character) m_character->Clear();
    m_character.Reset();
}

void CLoseScreen::OnLoaded() {
    FireScreenEvent(m_loaded);
    AddMenuButton("main_menu", "main_menu", false, kMenuCloseFlags);
    AddMenuButton("replay", "replay", false, kMenuCloseFlags);
    ShowLoseCharacter();
}

void CLoseScreen::ShowLoseCharacter() {
    const CPlayerRecord& record = GetPlayerProfiles()->GetCurrentPlayer();
    m_character =
        m_scene->CreateAnimation("main_menu.man_" + std::to_string(LoseCharacterNumber(record.SelectedLevel)));
    if (m_character) {
        HostIn(m_character, FindHostElement(m_root, "_man_place"));
        // Made in the scene, it draws nothing until it plays.
        m_character->PlayPart("_idle", 0, false);
    }
    // The remainder is 0 or 1, so the variant is 1 or 2.
    const int variant = 1 + std::rand() % 2;
    const wchar_t* text = QX::HGENS::GetResource()->GetText(LoseTextKey(record.CurrentStage, variant));
    if (m_root) m_root->SetText("_text", text ? text : L"");
}
