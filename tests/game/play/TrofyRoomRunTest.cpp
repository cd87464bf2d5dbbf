// The real program on the demo pack: a level won, the trophy room that its
// money brings, the map, the room opened again from the map's trophy
// button, a floor bought that appears in the room, and the way out; the
// settings file keeps the purchase and what is left of the money. The quick
// win is the level's debug key, which answers while the typed-code flag is
// on: the test turns it on itself.
#include <gtest/gtest.h>

#include "framework/core/StreamEncoding.h"
#include "game/data/CheatClass.h"
#include "game/data/FieldReader.h"
#include "game/data/PlayerProfiles.h"
#include "tests/support/MemoryStreams.h"
#include "tests/support/ProgramRun.h"

namespace {

using QX::Testing::CInputScript;
using QX::Testing::CProgramRun;
using QX::Testing::SRunResult;

// Where the layouts put the buttons and the first shop icon, in the game's
// coordinates.
constexpr float kTitlePlay[] = {100, 420};
constexpr float kRecipesOk[] = {400, 380};
constexpr float kIngredientsOk[] = {400, 480};
constexpr float kMapContinue[] = {400, 470};
constexpr float kMapTrophy[] = {410, 570};
constexpr float kRoomExit[] = {700, 35};
constexpr float kRoomBuy[] = {690, 480};
constexpr float kFloorIcon[] = {240, 545};

// Ann, at the first level, has seen the title's comic and the map and has no dialog,
// help or tutorial due.
std::vector<std::uint8_t> SettingWithAnn() {
    CPlayerProfiles store;
    store.AddPlayer(L"Ann");
    CPlayerRecord& ann = store.GetCurrentPlayer();
    ann.FullScreen = false;
    ann.HelpBeforeFirstLevel = false;
    ann.ComicShown = true;
    ann.FirstMapVisit = false;
    ann.MapDialog.fill(-1);
    ann.LevelStartDialog.fill(-1);
    ann.TutorialDue.fill(false);
    QX::Testing::CMemoryOutput out;
    for (const int value : {100, 60, 0, 0}) QX::WriteInt32BE(out, value);
    QX::WriteInt32BE(out, CPlayerProfiles::kVersion);
    store.Save(out);
    return out.bytes;
}

CInputScript& Opens(CInputScript& script, const char* screen, int waitMs = 600) {
    return script.WaitForLog(std::string("Create screen \"") + screen + "\"", 5000).Wait(waitMs);
}

CInputScript& ClickAt(CInputScript& script, const float (&at)[2]) { return script.Click(at[0], at[1]).Wait(100); }

CPlayerRecord SavedAnn(const SRunResult& result) {
    QX::Testing::CMemoryInput in(result.settingFile);
    CFieldReader reader(in);
    int header = 0;
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(reader.Int32BE(header));
    CPlayerProfiles profiles;
    EXPECT_TRUE(profiles.Load(in));
    return profiles.GetCurrentPlayer();
}

TEST(TrofyRoomRun, AfterAWonLevelAFloorIsBoughtInTheRoomAndSaved) {
    CProgramRun program;
    ASSERT_TRUE(program.PutSaveFile("Setting", SettingWithAnn()));
    program.SetFrameObserver([](int) { GetCheatClass()->CheatEnabled = true; });
    CInputScript script;
    script.TimeLimit(90000);
    // The title (its logo skipped), "play", the map and the first level.
    script.WaitForLog("Create screen \"SplashScreen\"", 15000).Wait(600).Click(400, 300).Wait(1500);
    ClickAt(script, kTitlePlay);
    Opens(script, "MapScreen", 800).Click(kMapContinue[0], kMapContinue[1]);
    Opens(script, "GameScreen", 100);
    Opens(script, "NewIngridientScreen").Click(kIngredientsOk[0], kIngredientsOk[1]);
    script.Wait(1500).Press(HGEK_0 + 1);
    // Won: the statistics, hurried and left, and the new recipes.
    Opens(script, "StatisticScreen", 400).Press(HGEK_ENTER).Wait(1200).Press(HGEK_ENTER);
    Opens(script, "NewReceptScreen");
    ClickAt(script, kRecipesOk);
    // The money earned is news for the trophy room, which the flow shows first.
    Opens(script, "TrofyScreen", 1200).Capture("room_after_level");
    ClickAt(script, kRoomExit);
    Opens(script, "MapScreen", 3000).Capture("map");
    ClickAt(script, kMapTrophy);
    Opens(script, "TrofyScreen", 1200).Capture("room");
    ClickAt(script, kFloorIcon).Wait(400).Capture("preview");
    ClickAt(script, kRoomBuy).Wait(1500).Capture("bought");
    ClickAt(script, kRoomExit);
    Opens(script, "MapScreen", 1500);
    script.Close().WaitForLog("Create screen \"confirm_screen\"", 2000).Wait(600).Press(HGEK_ENTER);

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
