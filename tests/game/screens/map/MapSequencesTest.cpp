// The map's opening sequences as timelines of what the player notices, in
// ms since the map opened. Its "_show" takes the first 450 ms of 50 ms
// frames, so a sequence's first wait of 1500 ms ends at 1950.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/app/screens/ConfirmMenuScreen.h"
#include "framework/app/shell/Keyset.h"
#include "tests/game/screens/map/MapFixture.h"

namespace gamescreens {
namespace {

using Timeline = std::vector<std::string>;

TEST_F(MapTest, TheFirstArrivalBringsTheHeroineToTheFirstStage) {
    ASSERT_TRUE(OpenMap());
    EXPECT_FALSE(Player().FirstMapVisit);
    Run(4000);
    EXPECT_EQ(TakeTimeline(), (Timeline{"0 buttons off", "0 heroine none", "0 open stage 0", "0 rank rank_1",
                                        // After the wait she jumps in from the top-left corner for 1 s...
                                        "1950 heroine pers_left", "1950 sound map_teleport",
                                        // ...then her stage opens, and 400 ms later the buttons.
                                        "3000 open stage 1", "3500 buttons on"}));
}

TEST_F(MapTest, AFinishedStageShowsItsBuildingWaitsForTheAdviceToBeClickedAndMoves) {
    PlaceAt(4, 1);
    Player().StageFinished = true;
    Player().LevelJustWon = true;
    ASSERT_TRUE(OpenMap());
    EXPECT_FALSE(Player().StageFinished);
    EXPECT_FALSE(Player().LevelJustWon);
    EXPECT_STREQ(map->GetDecorations().back()->GetName(), "gazon");
    // A click that goes down and up while the advice still shows itself
    // (from 3500 to 3750) does not close it.
    Run(3550);
    QX::GetKeyset()->KeyState(QX::KEY_LBUTTON) = 1;
    Run(50);
    QX::GetKeyset()->KeyState(QX::KEY_LBUTTON) = 0;
    Run(400);
    // The advice of stage 3 has been waiting for a click since 3500.
    EXPECT_EQ(TakeTimeline(), (Timeline{"0 buttons off", "0 heroine pers_left", "0 new building hidden",
                                        "0 open stage 0", "0 rank rank_3", "1950 sound map_upgrade",
                                        "2000 new building fading", "2950 new building shown"}));
    QX::GetKeyset()->KeyState(QX::KEY_LBUTTON) = 1;
    Run(4000);
    EXPECT_EQ(TakeTimeline(), (Timeline{// The advice hides for 250 ms, then the heroine moves to stage 4.
                                        "4400 heroine pers_right", "4400 sound map_teleport", "5450 open stage 4",
                                        "5950 rank rank_4 fading", "5950 sound map_rank", "6950 rank rank_4",
                                        "7050 buttons on"}));
    // The third medal is shown again.
    EXPECT_TRUE(map->GetMedals().back()->IsFinished());
}

TEST_F(MapTest, TheFinishedGameShowsTheLastRankAndEndsWithFinal) {
    PlaceAt(7, 7, 4);
    Player().StageFinished = true;
    Player().GameCompleted = true;
    Player().LevelJustWon = true;
    ASSERT_TRUE(OpenMap());
    EXPECT_EQ(map->GetDecorations().size(), 6u);
    EXPECT_FALSE(map->Heroine()->IsShown());
    Run(9000);
    EXPECT_EQ(TakeTimeline(), (Timeline{"0 buttons off", "0 heroine pers_right", "0 new building shown",
                                        "0 open stage 0", "0 rank rank_7", "1950 rank rank_8 fading",
                                        "1950 sound map_rank", "2950 rank rank_8",
                                        // 4.5 s after the cross-fade, straight out without "_hide".
                                        "7650 closed MapScreen final"}));
}

TEST_F(MapTest, AWonLevelFliesItsStarAndThenTheNextOneOutOfTheHeroine) {
    PlaceAt(2, 3);
    Player().LevelJustWon = true;
    ASSERT_TRUE(OpenMap());
    EXPECT_FALSE(Player().LevelJustWon);
    const std::vector<MapStarEntry>& stars = map->GetLevelStars().GetStage(1);
    ASSERT_EQ(stars.size(), 3u);
    const auto radius = [&](int j) {
        const QX::TPoint<float> at = stars[static_cast<std::size_t>(j)].star->GetPosition();
        return std::hypot(at.x - stars[0].centreX, at.y - stars[0].centreY);
    };
    struct Sample {
        int time;
        float won, next;  // the radii of level 2's star and of level 3's hidden one
    };
    // The first pass runs from 450 to 1400, the second to 2400.
    const Sample kSamples[] = {{900, 25.0f, 0.0f}, {1400, 50.0f, 0.0f}, {1900, 50.0f, 25.0f}, {2400, 50.0f, 50.0f}};
    for (const Sample& sample : kSamples) {
        Run(sample.time - elapsed);
        EXPECT_NEAR(radius(0), 50.0f, 0.01f) << sample.time;
        EXPECT_NEAR(radius(1), sample.won, 0.01f) << sample.time;
        EXPECT_NEAR(radius(2), sample.next, 0.01f) << sample.time;
    }
    Run(600);
    EXPECT_EQ(TakeTimeline(), (Timeline{"0 buttons on", "0 heroine pers_left", "0 new building shown",
                                        "0 open stage 2", "0 rank rank_2", "2400 sound map_star"}));
}

TEST_F(MapTest, AClickLostDuringASequenceLeavesTheLevelToPlay) {
    // Near the end of the game, arriving for the first time: once the
    // heroine has landed, the last stage's stars answer the mouse while the
    // sequence still waits 400 ms.
    PlaceAt(7, 4);
    Player().FirstMapVisit = true;
    ASSERT_TRUE(OpenMap());
    Run(3000);
    ASSERT_EQ(map->GetLevelStars().GetOpenStage(), 6);
    const QX::TPoint<float> level44 = map->GetLevelStars().GetStage(6)[0].star->GetPosition();
    ClickMap(static_cast<int>(level44.x), static_cast<int>(level44.y));
    EXPECT_EQ(Player().SelectedLevel, 47);
    EXPECT_EQ(lastResult, "");
    // The map goes on as it was; "continue" plays the progress level.
    Run(1000);
    ASSERT_TRUE(map);
    EXPECT_TRUE(map->FindControl("continue")->IsEnabled());
    EXPECT_EQ(Player().SelectedLevel, 47);
}

TEST_F(MapTest, AClickOnAPopupOverTheMapChoosesNothingOnTheMap) {
    PlaceAt(2, 3);
    ASSERT_TRUE(OpenMap());
    manager->RegisterScreen(QX::HGENS::CConfirmMenuScreen::kTypeName, &QX::HGENS::CConfirmMenuScreen::Create);
    Run(500);
    // Resting in the seventh area, where a click asks for the trophy room.
    MoveMouse(400, 290, 400);
    ASSERT_EQ(map->GetHoveredStage(), 6);
    manager->OpenScreen(QX::HGENS::CConfirmMenuScreen::kTypeName, "main_menu.confirm_screen", screen->GetScene(),
                        nullptr);
    ASSERT_NE(manager->GetTopScreen().Get(), screen.Get());
    QX::CKeyset::FireKeyEvent(QX::GetKeyset()->GetKeyDownEvent(), QX::KEY_LBUTTON);
    manager->DestroyScreen(QX::HGENS::CConfirmMenuScreen::kTypeName);
    ASSERT_EQ(manager->GetTopScreen().Get(), screen.Get());
    screen->Begin();
    Run(1000);
    EXPECT_EQ(lastResult, "");
    // The map itself still answers.
    ClickMap(400, 290);
    EXPECT_EQ(lastResult, "trofy_screen");
}

}  // namespace
}  // namespace gamescreens
