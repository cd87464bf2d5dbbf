// The real program on the demo pack, from the title into a bonus level: a
// search with the heroine (the bonus before level 5) whose five things are
// clicked where the picture has them, and a catching level (the bonus before
// level 41) whose flying plates are clicked where they fly. Each ends with
// rank 3 and the score that its items, its time left and its stage pay, and
// the player's record keeps that score as the bonus level's best.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "framework/app/shell/GameManager.h"
#include "framework/core/FieldReader.h"
#include "framework/core/StreamEncoding.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/field/HansvelGameField.h"
#include "game/screens/level/GameScreen.h"
#include "tests/support/LayoutPoints.h"
#include "tests/support/MemoryStreams.h"
#include "tests/support/PreparedPlayer.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScriptDriver.h"

namespace {

using QX::Testing::CInputScript;
using QX::Testing::CProgramRun;
using QX::Testing::SRunResult;

using namespace QX::Testing::LayoutPoints;

// Ann stands at the global level with the bonus level due before it, has
// seen the map, and has no dialog, help or tutorial due.
std::vector<std::uint8_t> SettingWithAnnAt(int stage, int levelInStage, int level) {
    return QX::Testing::SettingWithAnn([&](CPlayerRecord& ann) {
        ann.TutorialDue.fill(false);
        ann.CurrentStage = stage;
        ann.LevelInStage = levelInStage;
        ann.SelectedLevel = level;
    });
}

// The title (its logo skipped), "play", the map left with "continue" for
// the progress level, the bonus level with its
// banner, and its help read.
CInputScript& IntoTheBonusLevel(CInputScript& script, const std::string& name) {
    script.WaitForLog("Create screen \"SplashScreen\"", 15000).Wait(600).Click(kTitleLogo[0], kTitleLogo[1]).Wait(1500);
    script.Click(kTitlePlay[0], kTitlePlay[1]);
    script.WaitForScreen("MapScreen", 800).Click(kMapContinue[0], kMapContinue[1]);
    script.WaitForScreen("GameScreen", 100);
    script.WaitForScreen("BonusHelpScreen").Capture(name + "_help").Click(kBonusHelpOk[0], kBonusHelpOk[1]);
    return script.WaitForLog("Destroy screen \"BonusHelpScreen\"", 3000).Wait(800);
}

CInputScript& ToTheStatistics(CInputScript& script, int bonus, const std::string& name) {
    script.WaitForLog("Bonus level " + std::to_string(bonus) + " over", 40000);
    script.WaitForScreen("StatisticScreen").Capture(name + "_statistics");
    return script.Close().WaitForLog("Create screen \"confirm_screen\"", 2000).Wait(600).Press(HGEK_ENTER);
}


// The time left that the level logged when it ended; -1 without the line.
int TimeLeft(const SRunResult& result, int bonus, const char* got) {
    const std::string head = "Bonus level " + std::to_string(bonus) + " over: rank 3, " + got + " got, ";
    for (const std::string& line : result.LogLinesWith(head)) {
        const std::size_t at = line.find(head);
        return std::stoi(line.substr(at + head.size()));
    }
    return -1;
}

// The countdown's coins of 2 on 20 ms frames: the time left runs 20 times
// faster (400 ms a frame), and a coin leaves every sixth frame while time
// is left.
int CountdownCoins(int timeLeft) { return ((timeLeft + 399) / 400 - 1) / 6; }

void ExpectFrames(const CProgramRun& program, const SRunResult& result, const std::string& name) {
    EXPECT_TRUE(program.WriteFrames(result));
    for (const std::string& frame : {name + "_help", name + "_play", name + "_statistics"}) {
        ASSERT_NE(result.Capture(frame), nullptr) << frame;
        EXPECT_FALSE(result.Capture(frame)->IsBlank()) << frame;
    }
}

TEST(BonusRun, ASearchWithTheHeroineFindsEveryThingAndPaysItsScore) {
    CProgramRun program;
    ASSERT_TRUE(program.PutSaveFile("Setting", SettingWithAnnAt(1, 5, 5)));
    CInputScript script;
    script.TimeLimit(90000);
    IntoTheBonusLevel(script, "bonus_search").Capture("bonus_search_play");
    for (const auto& thing : kBonusThings) script.Click(thing[0], thing[1]).Wait(300);
    ToTheStatistics(script, 1, "bonus_search");

    const SRunResult result = program.Run(script);
    ASSERT_TRUE(result.ended) << result.Report();
    EXPECT_TRUE(result.errors.empty()) << result.Report();
    ExpectFrames(program, result, "bonus_search");
    const int left = TimeLeft(result, 1, "5 of 5");
    ASSERT_GT(left, 0) << result.Report();
    // Five things at 20, the coins of the time left, stage 1's bonus.
    const int score = 5 * 20 + 2 * CountdownCoins(left) + 100;
    const CPlayerRecord ann = SavedAnn(result);
    EXPECT_EQ(ann.BonusBest[0], score);
    EXPECT_EQ(ann.TrophyMoney, score);
    // A bonus level does not move the player on.
    EXPECT_EQ(ann.LevelInStage, 5);
}

// The catching player: sees the plates of the level being played and clicks
// one once it is over the screen, where it will be in the next frame.
class CCatcher {
public:
    void OnFrame(int frame) {
        if (m_pressed) {
            m_driver->Button(HGEK_LBUTTON, false, 0);
            m_pressed = false;
            return;
        }
        CHansvelGameField* field = Field();
        if (!field || field->Phase != &CHansvelGameField::StateCatch) return;
        std::map<const CFlyObject*, QX::TPoint<float>> seen;
        for (const FlyObjectHolder& item : field->Flyers) {
            const QX::AnimationHolder plate = item->GetFirstAnimation();
            if (!plate) continue;
            const QX::TPoint<float> at = plate->GetPosition();
            seen[item.Get()] = at;
            const auto before = m_last.find(item.Get());
            if (m_pressed || frame - m_lastClick < 10 || before == m_last.end()) continue;
            const QX::TPoint<float> next{2.0f * at.x - before->second.x, 2.0f * at.y - before->second.y};
            if (next.x < 60.0f || next.x > 740.0f || next.y < 40.0f || next.y > 560.0f) continue;
            m_driver->MoveMouse(next.x, next.y);
            m_driver->Button(HGEK_LBUTTON, true, 0);
            m_pressed = true;
            m_lastClick = frame;
            ++clicks;
        }
        m_last = seen;
    }

    int clicks = 0;

private:
    static CHansvelGameField* Field() {
        const QX::THolder<QX::IScreen> top = QX::HGENS::GetGameManager()->GetTopScreen();
        auto* screen = dynamic_cast<CGameScreen*>(top.Get());
        return screen ? dynamic_cast<CHansvelGameField*>(screen->GetField().Get()) : nullptr;
    }

    std::unique_ptr<QX::Testing::IScriptDriver> m_driver = QX::Testing::MakeScriptDriver();
    std::map<const CFlyObject*, QX::TPoint<float>> m_last;
    bool m_pressed = false;
    int m_lastClick = -100;
};

TEST(BonusRun, CatchingTheFlyingPlatesPaysTheCatchesTheTimeLeftAndTheStage) {
    CProgramRun program;
    // Level 41, the seventh of stage 6, has the last catching bonus level.
    ASSERT_TRUE(program.PutSaveFile("Setting", SettingWithAnnAt(6, 7, 41)));
    CCatcher catcher;
    program.SetFrameObserver([&catcher](int frame) { catcher.OnFrame(frame); });
    CInputScript script;
    script.TimeLimit(90000);
    IntoTheBonusLevel(script, "bonus_catch").Wait(1500).Capture("bonus_catch_play");
    ToTheStatistics(script, 6, "bonus_catch");

    const SRunResult result = program.Run(script);
    ASSERT_TRUE(result.ended) << result.Report();
    EXPECT_TRUE(result.errors.empty()) << result.Report();
    ExpectFrames(program, result, "bonus_catch");
    EXPECT_GE(catcher.clicks, 4);
    // One plate counts from the start: four catches get all five.
    const int left = TimeLeft(result, 6, "5 of 5");
    ASSERT_GT(left, 0) << result.Report();
    // Five coins of 2 per catch, the coins of the time left, stage 6's bonus.
    const int score = 4 * 10 + 2 * CountdownCoins(left) + 600;
    const CPlayerRecord ann = SavedAnn(result);
    EXPECT_EQ(ann.BonusBest[5], score);
    EXPECT_EQ(ann.TrophyMoney, score);
}

}  // namespace
