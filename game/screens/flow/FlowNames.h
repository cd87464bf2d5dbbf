#pragma once
// The screen types, layouts and properties through which the flow moves.

namespace Flow {

inline constexpr float kFadeMs = 1000.0f;

inline constexpr const char* kTrofy = "TrofyScreen";
inline constexpr const char* kMap = "MapScreen";
inline constexpr const char* kGame = "GameScreen";
inline constexpr const char* kCookingBook = "CookingBookScreen";
inline constexpr const char* kStatistic = "StatisticScreen";
inline constexpr const char* kInGameMenu = "InGameMenuScreen";
inline constexpr const char* kMainMenu = "MainMenuScreen";
inline constexpr const char* kSplash = "SplashScreen";
inline constexpr const char* kDialog = "DialogScreen";
inline constexpr const char* kLose = "LoseScreen";
inline constexpr const char* kFinal = "FinalScreen";
inline constexpr const char* kHint = "HintScreen";
inline constexpr const char* kHelp = "HelpScreen";
inline constexpr const char* kNewRecept = "NewReceptScreen";
inline constexpr const char* kChangePlayer = "VeskChangePlayerScreen";
inline constexpr const char* kHighScore = "HighScoreScreen";
inline constexpr const char* kCredits = "CreditsScreen";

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

inline constexpr const char* kLevelType = "level_type";
inline constexpr const char* kStartLevelDialog = "start_level_dialog";
inline constexpr const char* kInGameOption = "in_game_option";
inline constexpr const char* kInGameHelp = "in_game_help";
inline constexpr const char* kInGameBook = "in_game_book";

}  // namespace Flow
