// The close handler of each screen type: its result, the player's progress
// and the flow properties choose the next screen.
#include "framework/app/shell/GameManager.h"
#include "framework/core/GameProperties.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/talk/Tutorial.h"
#include "game/screens/Application.h"
#include "game/screens/flow/FlowNames.h"
#include "game/screens/level/LevelContent.h"

using QX::IScreen;
using QX::THolder;

namespace {

THolder<QX::CGameProperties> Properties() { return QX::GetGameProperties(); }

}  // namespace

// Leaves the title. Results that open a full screen go through ShowScreen, which destroys what is
// there; those that open a menu use Overlay and keep the title underneath. A result not named here
// does nothing in this handler.
void CApplication::OnSplashScreenClosed(THolder<IScreen> screen) {
    const std::string& result = screen->GetResult();
    if (result == "escape") {
        // Only the intro sends the title to a dialog; later map dialogs come after levels.
        if (GetPlayerProfiles()->GetMapDialog() == 0) {
            // With 0, OnDialogScreenClosed goes on to the trophy room or the map instead of
            // starting a level.
            Properties()->SetInt(Flow::kStartLevelDialog, 0);
            ShowScreen(screen, Flow::kDialog, Flow::kDialogLayout, true);
        } else {
            ShowScreen(screen, Flow::kMap, Flow::kMapLayout, true);
        }
    } else if (result == "menu") {
        Overlay(screen, Flow::kMainMenu, Flow::kMainMenuLayout);
    } else if (result == "quit") {
        QX::HGENS::GetGameManager()->DestroyAllScreens();
    } else if (result == "help") {
        // Tells the help's escape, handled in OnScreenEvent, that no level is waiting behind it.
        Properties()->SetInt(Flow::kInGameHelp, 0);
        ShowScreen(screen, Flow::kHelp, Flow::kNoLayout, true);
    } else if (result == "change_player") {
        Overlay(screen, Flow::kChangePlayer, Flow::kChangePlayerLayout);
    } else if (result == "high_scores") {
        Overlay(screen, Flow::kHighScore, Flow::kHighScoreLayout);
    }
}

void CApplication::OnMainMenuScreenClosed(THolder<IScreen> screen) {
    const std::string& result = screen->GetResult();
    if (result == "options") {
        // Marks the options as opened from the title; OnGameScreenClosed stores 1 for the same
        // screen.
        Properties()->SetInt(Flow::kInGameOption, 0);
        Overlay(screen, Flow::kInGameMenu, Flow::kOptionsLayout);
    } else if (result == "cooking_book") {
        // kInGameBook is not set on this route; while it is 0, closing the book leads back to the
        // title.
        ShowScreen(screen, Flow::kCookingBook, Flow::kCookingBookLayout, false);
    } else if (result == "credits") {
        Overlay(screen, Flow::kCredits, Flow::kCreditsLayout);
    } else if (result == "help") {
        Properties()->SetInt(Flow::kInGameHelp, 0);
        ShowScreen(screen, Flow::kHelp, Flow::kNoLayout, true);
    }
}

void CApplication::OnMapScreenClosed(THolder<IScreen> screen) {
    const std::string& result = screen->GetResult();
    if (result == "escape") {
        StartSelectedLevel(screen);
    } else if (result == "main_menu" || result == "final") {
        ShowTitle(screen);
    } else if (result == "trofy_screen") {
        ShowScreen(screen, Flow::kTrofy, Flow::kTrofyLayout, true);
    }
}

// Decides what follows a click on a level: first the help, then a start dialog, then the level
// itself. Each of the first two returns early and leaves it to its own close handling to open the
// game, so this method is not run again for the same click.
void CApplication::StartSelectedLevel(const THolder<IScreen>& screen) {
    const THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
    CPlayerRecord& player = profiles->GetCurrentPlayer();
    if (player.HelpBeforeFirstLevel) {
        // The value 1 makes the help's escape open the game as a normal level. The help screen
        // clears HelpBeforeFirstLevel when it loads, so the next call gets past this test.
        Properties()->SetInt(Flow::kInGameHelp, 1);
        ShowScreen(screen, Flow::kHelp, Flow::kNoLayout, true);
        return;
    }
    // -1 means that no dialog is due; 0 is a valid dialog number.
    if (profiles->GetLevelStartDialog() != -1) {
        Properties()->SetInt(Flow::kStartLevelDialog, 1);
        ShowScreen(screen, Flow::kDialog, Flow::kDialogLayout, true);
        return;
    }
    // A bonus level is offered on the progress level only, while its best
    // score is still 0; a replay of an earlier level is always normal.
    int type = NORMAL;
    const int kind = profiles->GetBonusKind();
    if (player.SelectedLevel == profiles->GetLevelNumber()) {
        type = kind;
        const int bonus = profiles->GetBonusNumber();
        // The range tests must stand before the lookup, since bonus numbers count from 1 and the
        // array from 0: bonus 3 reads BonusBest[2], while 0 or kBonusCount + 1 falls back to
        // NORMAL without touching the array.
        if (kind != NORMAL && (bonus < 1 || bonus > kBonusCount || player.BonusBest[bonus - 1] != 0)) type = NORMAL;
    }
    // Stored before the game opens and kept afterwards: ContinueAfterLevel reads it to tell a
    // finished bonus level from a normal one.
    Properties()->SetInt(Flow::kLevelType, type);
    ShowScreen(screen, Flow::kGame, Flow::kGameLayout, true);
}

// Leaves the level for the map, the trophy room or a dialog, or lays the options or the help over
// it. The two overlays keep the game screen alive, so the level can go on once they close.
void CApplication::OnGameScreenClosed(THolder<IScreen> screen) {
    const std::string& result = screen->GetResult();
    if (result == "map_screen") {
        ShowScreen(screen, Flow::kMap, Flow::kMapLayout, true);
    } else if (result == "trofy_screen") {
        ShowScreen(screen, Flow::kTrofy, Flow::kTrofyLayout, true);
    } else if (result == "menu") {
        Properties()->SetInt(Flow::kInGameOption, 1);
        Overlay(screen, Flow::kInGameMenu, Flow::kOptionsLayout);
    } else if (result == "help") {
        // With kInGameOption at 1 the help's escape removes just the help screen and uncovers the
        // level. kInGameHelp has to be 0 for that, as OnScreenEvent tests it first.
        Properties()->SetInt(Flow::kInGameOption, 1);
        Overlay(screen, Flow::kHelp, Flow::kNoLayout);
    } else if (result == "dialog") {
        if (GetPlayerProfiles()->GetMapDialog() != -1) {
            Properties()->SetInt(Flow::kStartLevelDialog, 0);
            ShowScreen(screen, Flow::kDialog, Flow::kDialogLayout, true);
        } else {
            ShowScreen(screen, Flow::kMap, Flow::kMapLayout, true);
        }
    }
}

void CApplication::OnInGameMenuScreenClosed(THolder<IScreen> screen) {
    // Cleared for every result, even one not handled below; a leftover 1 would make help opened
    // later from the title behave as if a level lay under it.
    Properties()->SetInt(Flow::kInGameOption, 0);
    const std::string& result = screen->GetResult();
    if (result == "main_menu") {
        ShowTitle(screen);
    } else if (result == "replay") {
        // kLevelType is left alone, so a bonus level restarts as the same kind.
        ShowScreen(screen, Flow::kGame, Flow::kGameLayout, true);
    } else if (result == "map") {
        ShowScreen(screen, Flow::kMap, Flow::kMapLayout, true);
    }
}

void CApplication::OnLoseScreenClosed(THolder<IScreen> screen) {
    const std::string& result = screen->GetResult();
    if (result == "main_menu") {
        ShowTitle(screen);
    } else if (result == "replay") {
        // The level type stays: a lost bonus level is replayed as that bonus level.
        ShowScreen(screen, Flow::kGame, Flow::kGameLayout, true);
    }
}

void CApplication::OnStatisticScreenClosed(THolder<IScreen> screen) {
    if (screen->GetResult() != "back") return;
    const THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
    // New recipes are shown for the progress level; replaying an earlier level goes straight to
    // ContinueAfterLevel.
    if (profiles->GetCurrentPlayer().SelectedLevel == profiles->GetLevelNumber() && HasNewRecepts()) {
        // Opened before the statistic screen is destroyed, because the overlay takes over that
        // screen's scene. OnNewReceptScreenClosed later resumes at ContinueAfterLevel.
        Overlay(screen, Flow::kNewRecept, Flow::kNewReceptLayout);
        QX::HGENS::GetGameManager()->DestroyScreen(screen);
        return;
    }
    ContinueAfterLevel(screen);
}

void CApplication::OnNewReceptScreenClosed(THolder<IScreen> screen) { ContinueAfterLevel(screen); }

// Picks the first step that applies: the normal level after a bonus, a map dialog, trophy news,
// then the map. A dialog does not swallow trophy news, since OnDialogScreenClosed checks for it
// again.
void CApplication::ContinueAfterLevel(THolder<IScreen> screen) {
    const THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
    // The type is reset before the game reopens. When that normal level ends, this test fails and
    // the later branches get their turn; without the reset the same step would repeat.
    if (Properties()->GetInt(Flow::kLevelType) != NORMAL) {
        // After a bonus level the normal level at its position follows at once.
        Properties()->SetInt(Flow::kLevelType, NORMAL);
        ShowScreen(screen, Flow::kGame, Flow::kGameLayout, true);
    } else if (profiles->GetMapDialog() != -1) {
        Properties()->SetInt(Flow::kStartLevelDialog, 0);
        ShowScreen(screen, Flow::kDialog, Flow::kDialogLayout, true);
    } else if (profiles->HasTrophyNews()) {
        Properties()->SetInt(Flow::kLevelType, NORMAL);
        ShowScreen(screen, Flow::kTrofy, Flow::kTrofyLayout, true);
    } else {
        Properties()->SetInt(Flow::kLevelType, NORMAL);
        ShowScreen(screen, Flow::kMap, Flow::kMapLayout, true);
    }
}

void CApplication::OnDialogScreenClosed(THolder<IScreen> screen) {
    if (screen->GetResult() != "escape") return;
    const THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
    // 1 was stored by StartSelectedLevel, so a level is waiting; otherwise the dialog came after a
    // level or from the title.
    if (Properties()->GetInt(Flow::kStartLevelDialog) == 1) {
        Properties()->SetInt(Flow::kLevelType, profiles->GetBonusKind());
        ShowScreen(screen, Flow::kGame, Flow::kGameLayout, true);
    } else if (profiles->HasTrophyNews()) {
        ShowScreen(screen, Flow::kTrofy, Flow::kTrofyLayout, true);
    } else {
        ShowScreen(screen, Flow::kMap, Flow::kMapLayout, true);
    }
}

void CApplication::OnTrofyScreenClosed(THolder<IScreen> screen) {
    const std::string& result = screen->GetResult();
    if (result == "escape") {
        ShowScreen(screen, Flow::kMap, Flow::kMapLayout, true);
    } else if (result == "cooking_book") {
        // Makes the book return to the trophy room instead of the title.
        Properties()->SetInt(Flow::kInGameBook, 1);
        ShowScreen(screen, Flow::kCookingBook, Flow::kCookingBookLayout, false);
    }
}

// Any result: the book goes back to where it was opened from.
void CApplication::OnCookingBookScreenClosed(THolder<IScreen> screen) {
    if (Properties()->GetInt(Flow::kInGameBook) == 0) {
        ShowTitle(screen, false);
        return;
    }
    // Cleared on the way out, so that the next opening from the main menu leads back to the title.
    Properties()->SetInt(Flow::kInGameBook, 0);
    ShowScreen(screen, Flow::kTrofy, Flow::kTrofyLayout, false);
}

void CApplication::OnFinalScreenClosed(THolder<IScreen> screen) {
    if (screen->GetResult() == "escape") ShowTitle(screen);
}

void CApplication::OnHintScreenClosed(THolder<IScreen> screen) {
    if (screen->GetResult() != "escape") return;
    // The scene outlives the hint screen: the level below goes on in it.
    const THolder<QX::HGENS::CScene> scene = screen->GetScene();
    // The scene holder is taken before this call and passed on after it, so the tutorial does not
    // have to ask a destroyed screen for its scene.
    QX::HGENS::GetGameManager()->DestroyScreen(screen);
    ShowNextTutorial(scene);
}

// The help screen's return is one of the rules every screen shares.
void CApplication::OnHelpScreenClosed(THolder<IScreen>) {}
