// The real program on the demo pack, from the title into the first level:
// a quick win through the statistics, whose count-up "ok" hurries before a
// second "ok" leaves, and the new recipes, back to the flow; and a level
// lost into the lose screen and played again with "replay"; and a won level
// whose money buys a floor in the trophy room. The quick win
// and the quick end are the level's debug keys (digit 1 wins, digit 9 ends
// the working day), which answer while the typed-code flag is on: the test
// turns it on itself, since typing the code on the title would also fill
// the player's progress.
#include <gtest/gtest.h>

#include "framework/core/FieldReader.h"
#include "framework/core/StreamEncoding.h"
#include "game/data/CheatClass.h"
#include "game/data/PlayerProfiles.h"
#include "tests/support/LayoutPoints.h"
#include "tests/support/MemoryStreams.h"
#include "tests/support/PreparedPlayer.h"
#include "tests/support/ProgramRun.h"

namespace {

using QX::Testing::CInputScript;
using QX::Testing::CProgramRun;
using QX::Testing::SRunResult;

using namespace QX::Testing::LayoutPoints;

// Ann, at the first level, has seen the title's comic and the map and has
// no dialog, help or tutorial due.
std::vector<std::uint8_t> SettingWithAnn() {
    return QX::Testing::SettingWithAnn([](CPlayerRecord& ann) { ann.TutorialDue.fill(false); });
}

// The title (its logo skipped), "play", the map, and the first level with
// its new ingredients read.
CInputScript& IntoTheFirstLevel(CInputScript& script) {
    // The publisher's pictures cannot be skipped: the title follows them.
    script.WaitForLog("Create screen \"SplashScreen\"", 15000).Wait(600).Click(kTitleLogo[0], kTitleLogo[1]).Wait(1500);
    script.Click(kTitlePlay[0], kTitlePlay[1]);
    script.WaitForScreen("MapScreen", 800).Click(kMapContinue[0], kMapContinue[1]);
    script.WaitForScreen("GameScreen", 100);
    script.WaitForScreen("NewIngridientScreen").Click(kIngredientsOk[0], kIngredientsOk[1]);
    return script.Wait(1500);
}

CInputScript& ClickAt(CInputScript& script, const float (&at)[2]) { return script.Click(at[0], at[1]).Wait(100); }

CInputScript& CloseAndConfirm(CInputScript& script) {
    return script.Close().WaitForLog("Create screen \"confirm_screen\"", 2000).Wait(600).Press(HGEK_ENTER);
}

TEST(LevelRun, AQuickWinLeadsThroughTheStatisticsAndTheNewRecipesBackToTheFlow) {
    CProgramRun program;
    ASSERT_TRUE(program.PutSaveFile("Setting", SettingWithAnn()));
    program.SetFrameObserver([](int) { GetCheatClass()->CheatEnabled = true; });
    CInputScript script;
    script.TimeLimit(60000);
    IntoTheFirstLevel(script).Capture("level");
    script.Press(HGEK_0 + 1);
    script.WaitForScreen("StatisticScreen", 400).Capture("statistics");
    // The first "ok" only hurries the count-up, which still waits for the
    // star first; the second one leaves.
    script.Press(HGEK_ENTER).Wait(1200).Capture("statistics_counted").Press(HGEK_ENTER);
    script.WaitForScreen("NewReceptScreen").Capture("recipes");
    script.Click(kRecipesOk[0], kRecipesOk[1]);
    script.WaitForLog("Destroy screen \"GameScreen\"", 3000).Wait(600).Capture("after");
    CloseAndConfirm(script);

    const SRunResult result = program.Run(script);
    ASSERT_TRUE(result.ended) << result.Report();
    EXPECT_TRUE(result.errors.empty()) << result.Report();
    EXPECT_TRUE(program.WriteFrames(result));
    // No screen finished before the count-up was hurried: one statistics screen.
    EXPECT_EQ(result.LogLinesWith("Create screen \"StatisticScreen\"").size(), 1u);
    EXPECT_FALSE(result.HasLogLine("Create screen \"LoseScreen\""));
    for (const char* sound : {"firecracks", "trophy_bonusitem"})
        EXPECT_FALSE(result.HasLogLine(std::string(sound) + ".ogg NOT FOUND")) << sound;
    for (const char* frame : {"level", "statistics", "statistics_counted", "recipes", "after"}) {
        ASSERT_NE(result.Capture(frame), nullptr) << frame;
        EXPECT_FALSE(result.Capture(frame)->IsBlank()) << frame;
    }
    EXPECT_GT(result.Capture("statistics_counted")->DifferingPixels(*result.Capture("statistics")), 0u);
    const CPlayerRecord ann = SavedAnn(result);
    EXPECT_EQ(ann.LevelInStage, 2);
    EXPECT_EQ(ann.LevelRank[0], 2);
    EXPECT_EQ(ann.RecipesLearned, 3);
    EXPECT_EQ(ann.TrophyMoney, 200);
}

// Another window takes the focus during a level: the level draws its paused
// picture, and the level goes on once the focus is back. The headless
// engine turns its loop while it waits, so its next turn shows that picture;
// the real window waits inside the turn, and its next turn comes after the
// focus is back (the engine's own tests look at its window while it waits).
TEST(LevelRun, ALevelWithoutTheFocusShowsItsPausedPictureUntilTheFocusComesBack) {
    CProgramRun program;
    ASSERT_TRUE(program.PutSaveFile("Setting", SettingWithAnn()));
    CInputScript script;
    script.TimeLimit(40000);
    IntoTheFirstLevel(script).Capture("focus_before").LoseFocus(1000);
    script.WaitFrames(1).Capture("focus_paused").Wait(1500).Capture("focus_back");
    CloseAndConfirm(script);

    const SRunResult result = program.Run(script);
    ASSERT_TRUE(result.ended) << result.Report();
    EXPECT_TRUE(result.errors.empty()) << result.Report();
    EXPECT_TRUE(program.WriteFrames(result));
    const QX::Testing::SCapturedFrame* before = result.Capture("focus_before");
    const QX::Testing::SCapturedFrame* paused = result.Capture("focus_paused");
    const QX::Testing::SCapturedFrame* back = result.Capture("focus_back");
    ASSERT_TRUE(before && paused && back);
    EXPECT_GT(paused->DifferingPixels(*before), 0u);
    EXPECT_GT(back->DifferingPixels(*paused), 0u);
}

TEST(LevelRun, ALostLevelOpensTheLoseScreenAndReplayStartsItAgain) {
    CProgramRun program;
    ASSERT_TRUE(program.PutSaveFile("Setting", SettingWithAnn()));
    program.SetFrameObserver([](int) { GetCheatClass()->CheatEnabled = true; });
    CInputScript script;
    script.TimeLimit(60000);
    IntoTheFirstLevel(script);
    script.Press(HGEK_0 + 9);
    script.WaitForScreen("LoseScreen").Capture("lost");
    script.Click(kLoseReplay[0], kLoseReplay[1]);
    script.WaitForScreen("GameScreen");
    script.WaitForScreen("NewIngridientScreen").Capture("again");
    CloseAndConfirm(script);

    const SRunResult result = program.Run(script);
    ASSERT_TRUE(result.ended) << result.Report();
    EXPECT_TRUE(result.errors.empty()) << result.Report();
    EXPECT_TRUE(program.WriteFrames(result));
    EXPECT_FALSE(result.HasLogLine("Create screen \"StatisticScreen\""));
    ASSERT_NE(result.Capture("lost"), nullptr);
    EXPECT_FALSE(result.Capture("lost")->IsBlank());
    const CPlayerRecord ann = SavedAnn(result);
    EXPECT_EQ(ann.LevelInStage, 1);
    EXPECT_EQ(ann.TrophyMoney, 0);
    EXPECT_EQ(ann.LevelRank[0], 0);
}

// The money of a won level is news for the trophy room, which the flow
// shows first; left for the map, the room opens again from the map's trophy
// button, and a floor bought there appears in the room and is saved.
TEST(LevelRun, AfterAWonLevelAFloorIsBoughtInTheTrophyRoomAndSaved) {
    CProgramRun program;
    ASSERT_TRUE(program.PutSaveFile("Setting", SettingWithAnn()));
    program.SetFrameObserver([](int) { GetCheatClass()->CheatEnabled = true; });
    CInputScript script;
    script.TimeLimit(90000);
    IntoTheFirstLevel(script).Press(HGEK_0 + 1);
    script.WaitForScreen("StatisticScreen", 400).Press(HGEK_ENTER).Wait(1200).Press(HGEK_ENTER);
    script.WaitForScreen("NewReceptScreen");
    ClickAt(script, kRecipesOk);
    script.WaitForScreen("TrofyScreen", 1200).Capture("room_after_level");
    ClickAt(script, kRoomExit);
    script.WaitForScreen("MapScreen", 3000).Capture("map");
    ClickAt(script, kMapTrophy);
    script.WaitForScreen("TrofyScreen", 1200).Capture("room");
    ClickAt(script, kFloorIcon).Wait(400).Capture("preview");
    ClickAt(script, kRoomBuy).Wait(1500).Capture("bought");
    ClickAt(script, kRoomExit);
    script.WaitForScreen("MapScreen", 1500);
    CloseAndConfirm(script);

    const SRunResult result = program.Run(script);
    ASSERT_TRUE(result.ended) << result.Report();
    EXPECT_TRUE(result.errors.empty()) << result.Report();
    EXPECT_TRUE(program.WriteFrames(result));
    EXPECT_EQ(result.LogLinesWith("Create screen \"TrofyScreen\"").size(), 2u);
    for (const char* frame : {"room_after_level", "map", "room", "preview", "bought"}) {
        ASSERT_NE(result.Capture(frame), nullptr) << frame;
        EXPECT_FALSE(result.Capture(frame)->IsBlank()) << frame;
    }
    // The new floor shows in the room, and the counter has gone down.
    EXPECT_GT(result.Capture("bought")->DifferingPixels(*result.Capture("room")), 0u);
    const CPlayerRecord ann = SavedAnn(result);
    EXPECT_EQ(ann.TrophyState[1], kTrophyOwned);
    EXPECT_EQ(ann.TrophyState[2], kTrophyNotOwned);
    EXPECT_EQ(ann.TrophyMoney, 100);
    EXPECT_EQ(ann.LevelInStage, 2);
}

}  // namespace
