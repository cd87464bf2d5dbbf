/*
 * Gives the close handlers and the generic flow one shared vocabulary. A type name and a layout
 * together open a screen, and the type name also finds its close handler. The property keys carry
 * a choice from the handler that opens a screen to the code that later closes it, so they have to
 * be set before the screen is opened.
 */
#pragma once
// The screen types, layouts and properties through which the flow moves.

#include "game/screens/book/CookingBookScreen.h"
#include "game/screens/dialog/DialogScreen.h"
#include "game/screens/help/HelpScreen.h"
#include "game/screens/hint/HintScreen.h"
#include "game/screens/level/GameScreen.h"
#include "game/screens/level/LoseScreen.h"
#include "game/screens/level/NewReceptScreen.h"
#include "game/screens/level/StatisticScreen.h"
#include "game/screens/map/MapScreen.h"
#include "game/screens/menus/CreditsScreen.h"
#include "game/screens/menus/FinalScreen.h"
#include "game/screens/menus/HighScoreScreen.h"
#include "game/screens/menus/InGameMenuScreen.h"
#include "game/screens/menus/MainMenuScreen.h"
#include "game/screens/menus/SplashScreen.h"
#include "game/screens/menus/VeskChangePlayerScreen.h"
#include "game/screens/trophy/TrofyScreen.h"

namespace Flow {

// Length of the fade that ShowScreen starts when asked for one.
inline constexpr float kFadeMs = 1000.0f;

// Aliases of each class's own kTypeName, so the handler table and the name tests in OnScreenEvent
// follow a renamed screen by themselves.
inline constexpr const char* kTrofy = CTrofyScreen::kTypeName;
inline constexpr const char* kMap = CMapScreen::kTypeName;
inline constexpr const char* kGame = CGameScreen::kTypeName;
inline constexpr const char* kCookingBook = CCookingBookScreen::kTypeName;
inline constexpr const char* kStatistic = CStatisticScreen::kTypeName;
inline constexpr const char* kInGameMenu = CInGameMenuScreen::kTypeName;
inline constexpr const char* kMainMenu = CMainMenuScreen::kTypeName;
inline constexpr const char* kSplash = CSplashScreen::kTypeName;
inline constexpr const char* kDialog = CDialogScreen::kTypeName;
inline constexpr const char* kLose = CLoseScreen::kTypeName;
inline constexpr const char* kFinal = CFinalScreen::kTypeName;
inline constexpr const char* kHint = CHintScreen::kTypeName;
inline constexpr const char* kHelp = CHelpScreen::kTypeName;
inline constexpr const char* kNewRecept = CNewReceptScreen::kTypeName;
inline constexpr const char* kChangePlayer = CVeskChangePlayerScreen::kTypeName;
inline constexpr const char* kHighScore = CHighScoreScreen::kTypeName;
inline constexpr const char* kCredits = CCreditsScreen::kTypeName;

inline constexpr const char* kSplashLayout = "splash.splash_screen";
inline constexpr const char* kMapLayout = "ProgressMap.map";
inline constexpr const char* kGameLayout = "interfaces.interface";
inline constexpr const char* kDialogLayout = "dialog.dialog_screen";
inline constexpr const char* kTrofyLayout = "trofyroom.trofy";
inline constexpr const char* kCookingBookLayout = "cookingbook.cookingbook";
inline constexpr const char* kOptionsLayout = "main_menu.options_screen";
inline constexpr const char* kMainMenuLayout = "main_menu.main_menu";
inline constexpr const char* kCreditsLayout = "main_menu.credits_screen";
inline constexpr const char* kChangePlayerLayout = "main_menu.changeplayer_screen";
inline constexpr const char* kHighScoreLayout = "main_menu.hightscore";
inline constexpr const char* kNewReceptLayout = "main_menu.recept_screen";
// The help screen builds its own content.
inline constexpr const char* kNoLayout = "";

// NORMAL or a bonus kind; outlives the game screen, so replays and ContinueAfterLevel can use it.
inline constexpr const char* kLevelType = "level_type";
// 1 when closing the dialog starts the level, 0 when it leads to the trophy room or the map.
inline constexpr const char* kStartLevelDialog = "start_level_dialog";
// 1 while the options or the help lie over a level. CHelpScreen reads this key and the next as
// literals, so a changed string must be changed there too.
inline constexpr const char* kInGameOption = "in_game_option";
// 1 when the help stands before the first level, whose start then follows its escape.
inline constexpr const char* kInGameHelp = "in_game_help";
// 1 when the book was opened from the trophy room.
inline constexpr const char* kInGameBook = "in_game_book";

}  // namespace Flow
