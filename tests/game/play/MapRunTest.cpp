// The real program on the demo pack, with a player who has just won the
// second level of the second restaurant: the map opens from the title,
// reveals the won star, and a click on an earlier level's star plays that
// level. And the whole loop from the first level: won, back to the map,
// which reveals its star, the next level picked by its star, won, and the
// map again.
#include <gtest/gtest.h>

#include <string>

#include "framework/app/shell/GameManager.h"
#include "framework/core/FieldReader.h"
#include "framework/core/StreamEncoding.h"
#include "game/data/CheatClass.h"
#include "game/data/PlayerProfiles.h"
#include "game/screens/map/MapScreen.h"
#include "tests/support/LayoutPoints.h"
#include "tests/support/MemoryStreams.h"
#include "tests/support/PreparedPlayer.h"
#include "tests/support/ProgramRun.h"

namespace {

using QX::Testing::CInputScript;
using QX::Testing::CProgramRun;
using QX::Testing::SRunResult;

using namespace QX::Testing::LayoutPoints;

// Ann is at the third level of the second restaurant and has just won the
// second; she has seen the title's comic and the map before.
std::vector<std::uint8_t> SettingWithAnnInStageTwo() {
    return QX::Testing::SettingWithAnn([](CPlayerRecord& ann) {
        ann.CurrentStage = 2;
        ann.LevelInStage = 3;
        ann.LevelJustWon = true;
        for (int level = 0; level < 7; ++level) ann.LevelRank[static_cast<std::size_t>(level)] = 1 + level % 3;
        ann.TrophyMoney = 1250;
    });
}

TEST(MapRun, TheMapRevealsTheWonStarAndAStarPlaysItsLevel) {
    CProgramRun program;
    ASSERT_TRUE(program.PutSaveFile("Setting", SettingWithAnnInStageTwo()));
    CInputScript script;
    script.TimeLimit(40000);
    // The publisher's pictures, then the title; a click skips its logo.
    script.WaitForScreen("SplashScreen", 600, 15000)
        .Click(kTitleLogo[0], kTitleLogo[1])
        .Wait(1500)
        .Click(kTitlePlay[0], kTitlePlay[1]);
    // The won star and the next one fly out in two passes of a second.
    script.WaitForScreen("MapScreen", 3000).Capture("map");
    script.MoveMouse(kLevel6Star[0], kLevel6Star[1]).Wait(100).Capture("star_hint");
    script.Click(kLevel6Star[0], kLevel6Star[1]);
    script.WaitForScreen("GameScreen", 800);
    script.Close().WaitForLog("Create screen \"confirm_screen\"", 2000).Wait(600).Press(HGEK_ENTER);

    // What the level screen was given to play, seen while it is on top.
    int levelPlayed = 0;
    // The stage whose stars fly out, as the map shows it frame by frame.
    std::vector<int> revealStages;
    program.SetFrameObserver([&](int) {
        if (const QX::THolder<CMapScreen> map = CMapScreen::GetCurrent()) {
            const int stage = map->GetLevelStars().GetRevealStage();
            if (revealStages.empty() || revealStages.back() != stage) revealStages.push_back(stage);
        }
        const QX::THolder<QX::IScreen> top = QX::HGENS::GetGameManager()->GetTopScreen();
        if (top && top->GetName() == "GameScreen" && levelPlayed == 0) {
            levelPlayed = GetPlayerProfiles()->GetCurrentPlayer().SelectedLevel;
        }
    });
    const SRunResult result = program.Run(script);
    ASSERT_TRUE(result.ended) << result.Report();
    EXPECT_TRUE(result.errors.empty()) << result.Report();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(program.WriteFrames(result));
    EXPECT_EQ(levelPlayed, 6);
    // Stage 2's stars flew out once.
    EXPECT_EQ(revealStages, (std::vector<int>{2, -1}));
    ASSERT_NE(result.Capture("map"), nullptr);
    EXPECT_FALSE(result.Capture("map")->IsBlank());
    // The balloon of the hovered star changed the picture.
    ASSERT_NE(result.Capture("star_hint"), nullptr);
    EXPECT_GT(result.Capture("star_hint")->DifferingPixels(*result.Capture("map")), 100u);
    for (const char* sound : {"map_star", "action_roll"}) {
        EXPECT_FALSE(result.HasLogLine(std::string("SOUND Sound\\") + sound)) << result.Report();
    }
    EXPECT_FALSE(result.HasLogLine("Module \"ProgressMap\" not found")) << result.Report();

    // The reveal is saved as shown: the flag is cleared in the file.
    QX::Testing::CMemoryInput in(result.settingFile);
    QX::CFieldReader reader(in);
    int header[5] = {};
    for (int& value : header) ASSERT_TRUE(reader.Int32BE(value));
    CPlayerProfiles profiles;
    ASSERT_TRUE(profiles.Load(in));
    EXPECT_FALSE(profiles.GetCurrentPlayer().LevelJustWon);
    EXPECT_EQ(profiles.GetCurrentPlayer().LevelInStage, 3);
}

// Ann at the first level, with no dialog, help, tutorial or trophy news
// due on the way; she has seen the title's comic and the map.
std::vector<std::uint8_t> SettingWithAnnAtTheStart() {
    return QX::Testing::SettingWithAnn([](CPlayerRecord& ann) {
        ann.TutorialDue.fill(false);
        ann.CheapestPrice = 10000000;
    });
}

// From the new ingredients to the map: a quick win (the level's debug key
// digit 1), the statistics left with their second "ok", the new recipes.
CInputScript& WinTheLevel(CInputScript& script) {
    script.WaitForScreen("NewIngridientScreen", 600).Click(kIngredientsOk[0], kIngredientsOk[1]).Wait(1500);
    script.Press(HGEK_0 + 1);
    script.WaitForScreen("StatisticScreen", 400).Press(HGEK_ENTER).Wait(1200).Press(HGEK_ENTER);
    return script.WaitForScreen("NewReceptScreen", 600).Click(kRecipesOk[0], kRecipesOk[1]);
}

TEST(MapRun, AWonLevelLeadsToTheMapWhoseStarPlaysTheNextLevelAndBack) {
    CProgramRun program;
    ASSERT_TRUE(program.PutSaveFile("Setting", SettingWithAnnAtTheStart()));
    CInputScript script;
    script.TimeLimit(90000);
    script.WaitForScreen("SplashScreen", 600, 15000)
        .Click(kTitleLogo[0], kTitleLogo[1])
        .Wait(1500)
        .Click(kTitlePlay[0], kTitlePlay[1]);
    script.WaitForScreen("MapScreen", 800).Click(kMapContinue[0], kMapContinue[1]);
    script.WaitForScreen("GameScreen", 100);
    WinTheLevel(script);
    // Back on the map after the won level: its star and the next fly out.
    script.WaitForScreen("MapScreen", 3000).Capture("after_first_level");
    // The heroine stands for the next level's star.
    script.MoveMouse(kStageOneHeroine[0], kStageOneHeroine[1]).Wait(400).Capture("next_level_hint");
    script.Click(kStageOneHeroine[0], kStageOneHeroine[1]);
    script.WaitForScreen("GameScreen", 100);
    WinTheLevel(script);
    script.WaitForScreen("MapScreen", 3000).Capture("after_second_level");
    script.Close().WaitForLog("Create screen \"confirm_screen\"", 2000).Wait(600).Press(HGEK_ENTER);

    std::vector<int> levelsPlayed;
    std::vector<int> revealStages;
    bool inLevel = false;
    program.SetFrameObserver([&](int) {
        GetCheatClass()->CheatEnabled = true;
        const QX::THolder<QX::IScreen> top = QX::HGENS::GetGameManager()->GetTopScreen();
        const bool level = top && top->GetName() == "GameScreen";
        if (level && !inLevel) levelsPlayed.push_back(GetPlayerProfiles()->GetCurrentPlayer().SelectedLevel);
        inLevel = level;
        if (top && top->GetName() == "MapScreen") {
            const int stage = CMapScreen::GetCurrent()->GetLevelStars().GetRevealStage();
            if (revealStages.empty() || revealStages.back() != stage) revealStages.push_back(stage);
        }
    });
    const SRunResult result = program.Run(script);
    ASSERT_TRUE(result.ended) << result.Report();
    EXPECT_TRUE(result.errors.empty()) << result.Report();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(program.WriteFrames(result));
    EXPECT_EQ(levelsPlayed, (std::vector<int>{1, 2}));
    // The first map had nothing to reveal; each one after a win did.
    EXPECT_EQ(revealStages, (std::vector<int>{-1, 1, -1, 1, -1}));
    EXPECT_EQ(result.LogLinesWith("Create screen \"MapScreen\"").size(), 3u);
    for (const char* frame : {"after_first_level", "next_level_hint", "after_second_level"}) {
        ASSERT_NE(result.Capture(frame), nullptr) << frame;
        EXPECT_FALSE(result.Capture(frame)->IsBlank()) << frame;
    }
    EXPECT_GT(result.Capture("next_level_hint")->DifferingPixels(*result.Capture("after_first_level")), 100u);

    QX::Testing::CMemoryInput in(result.settingFile);
    QX::CFieldReader reader(in);
    int header[5] = {};
    for (int& value : header) ASSERT_TRUE(reader.Int32BE(value));
    CPlayerProfiles profiles;
    ASSERT_TRUE(profiles.Load(in));
    const CPlayerRecord& ann = profiles.GetCurrentPlayer();
    EXPECT_EQ(ann.LevelInStage, 3);
    EXPECT_GT(ann.LevelRank[0], 0);
    EXPECT_GT(ann.LevelRank[1], 0);
    EXPECT_FALSE(ann.LevelJustWon);
}

}  // namespace
