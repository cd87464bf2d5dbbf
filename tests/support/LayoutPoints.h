#pragma once
// Where the demo content's layouts put what the scripted runs click, in the
// game's coordinates: one table, so that a control that moves is mended in
// one place.

namespace QX::Testing::LayoutPoints {

// The title; a click on the logo skips it.
inline constexpr float kTitleLogo[] = {400, 300};
inline constexpr float kTitlePlay[] = {100, 420};
inline constexpr float kTitleMenu[] = {250, 420};
inline constexpr float kTitlePlayer[] = {400, 420};
inline constexpr float kTitleHighScores[] = {550, 420};

// The main menu and its options.
inline constexpr float kMainMenuBook[] = {400, 300};
inline constexpr float kMainMenuOptions[] = {400, 340};
inline constexpr float kMainMenuCredits[] = {400, 380};
inline constexpr float kOptionsOk[] = {400, 410};
inline constexpr float kFullScreenBox[] = {258, 218};
inline constexpr float kCursorBox[] = {265, 265};
inline constexpr float kHighScoresBack[] = {400, 450};

// The story's comics and dialogs, and the help pages.
inline constexpr float kComicNext[] = {700, 560};
inline constexpr float kDialogNext[] = {700, 565};
inline constexpr float kDialogSkip[] = {100, 565};
inline constexpr float kHelpNext[] = {600, 490};
inline constexpr float kHelpSkip[] = {400, 490};
inline constexpr float kBonusHelpOk[] = {400, 370};

// The progress map.
inline constexpr float kMapContinue[] = {400, 470};
inline constexpr float kMapMenu[] = {270, 570};
inline constexpr float kMapTrophy[] = {410, 570};
inline constexpr float kStageOneHeroine[] = {200, 105};
// The first star of the second stage: level 6, 50 pixels below the heroine
// at (95, 262), pi/14 to the left.
inline constexpr float kLevel6Star[] = {84, 311};

// The popups between levels.
inline constexpr float kIngredientsOk[] = {400, 480};
inline constexpr float kRecipesOk[] = {400, 380};
inline constexpr float kLoseReplay[] = {480, 400};

// The trophy room and the recipe book.
inline constexpr float kRoomBuy[] = {690, 480};
inline constexpr float kRoomExit[] = {700, 35};
inline constexpr float kRoomBook[] = {100, 35};
inline constexpr float kFloorIcon[] = {240, 545};
inline constexpr float kBookNext[] = {695, 563};
inline constexpr float kBookPrev[] = {545, 563};
inline constexpr float kBookBack[] = {60, 562};
inline constexpr float kBookIngredientsTab[] = {752, 511};

// The five things of the demo bonus picture.
inline constexpr float kBonusThings[][2] = {{140, 230}, {260, 180}, {380, 240}, {520, 190}, {240, 430}};

}  // namespace QX::Testing::LayoutPoints
