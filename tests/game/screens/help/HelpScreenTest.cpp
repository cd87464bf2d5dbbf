// The help pages on the demo pack: how many pages each way of opening
// gives, the buttons of the first and the last page, going back, the
// device smoke of page 5 by the page's time, and the flag the help clears.
#include <gtest/gtest.h>

#include <set>

#include "framework/core/GameProperties.h"
#include "framework/media/Particle.h"
#include "game/screens/help/HelpScreen.h"
#include "tests/game/screens/help/HelpPagesFixture.h"

namespace gamescreens {
namespace {

using QX::THolder;

class HelpScreenTest : public PackScreenTest {
protected:
    void SetUp() override {
        PackScreenTest::SetUp();
        manager->RegisterScreen("HelpScreen", &CHelpScreen::Create);
        for (const char* key : {"in_game_help", "in_game_option"}) QX::GetGameProperties()->SetInt(key, 0);
    }
    void TearDown() override {
        help = nullptr;
        screen.Reset();
        for (const char* key : {"in_game_help", "in_game_option"}) QX::GetGameProperties()->SetInt(key, 0);
        PackScreenTest::TearDown();
    }
    void OpenHelp() {
        screen = Open("HelpScreen", "");
        help = dynamic_cast<CHelpScreen*>(screen.Get());
        ASSERT_TRUE(help);
        RunFrames(2);
    }
    void Next() { help->OnNextClick({}, {}, 0); }
    std::string PageName() { return help->GetPageAnimation() ? help->GetPageAnimation()->GetName() : ""; }
    // The devices whose smoke runs.
    std::set<std::string> Smoking() {
        std::set<std::string> parts;
        for (const CHelpParticleItem& item : help->GetParticleItems())
            if (item.particle) parts.insert(item.part);
        return parts;
    }

    THolder<QX::IScreen> screen;
    CHelpScreen* help = nullptr;
};

TEST_F(HelpScreenTest, SixPagesFromTheTitleAndFiveBeforeOrInALevel) {
    struct Case {
        const char* property;  // set to 1, or none
        int pages;
    };
    for (const Case& c : {Case{nullptr, 6}, Case{"in_game_help", 5}, Case{"in_game_option", 5}}) {
        SCOPED_TRACE(c.pages);
        if (c.property) QX::GetGameProperties()->SetInt(c.property, 1);
        Player().HelpBeforeFirstLevel = true;
        OpenHelp();
        EXPECT_FALSE(Player().HelpBeforeFirstLevel);
        EXPECT_EQ(help->GetLastPage(), c.pages);
        for (int page = 1; page <= c.pages; ++page) {
            EXPECT_EQ(PageName(), "help_" + std::to_string(page));
            EXPECT_EQ(help->GetPageLayout()->GetLayer(), CHelpScreen::kPageLayer);
            EXPECT_EQ(help->GetSkipButton()->IsEnabled(), page < c.pages);
            EXPECT_EQ(help->GetPrevButton()->IsEnabled(), page > 1);
            EXPECT_TRUE(help->GetNextButton()->IsEnabled());
            // The first page's next button is a part of its own.
            EXPECT_EQ(help->GetNextButton()->GetName(), page == 1 ? "next_2" : "next");
            Next();
        }
        EXPECT_TRUE(help->IsDone());
        EXPECT_FALSE(help->GetPageLayout());
        Frame();
        EXPECT_EQ(Take(), std::vector<std::string>{"HelpScreen escape"});
        manager->DestroyAllScreens();
        if (c.property) QX::GetGameProperties()->SetInt(c.property, 0);
    }
}

TEST_F(HelpScreenTest, PreviousShowsTheEarlierPageAndSkipFinishes) {
    OpenHelp();
    const QX::AnimationHolder first = help->GetPageLayout();
    Next();
    EXPECT_EQ(PageName(), "help_2");
    // The old page hides and leaves by itself.
    EXPECT_NE(help->GetPageLayout().Get(), first.Get());
    RunFrames(14);
    EXPECT_TRUE(first->IsExpired());
    help->OnPrevClick({}, {}, 0);
    EXPECT_EQ(PageName(), "help_1");
    // Never before the first page.
    help->OnPrevClick({}, {}, 0);
    EXPECT_EQ(PageName(), "help_1");
    EXPECT_EQ(help->GetPage(), 1);
    help->OnSkipClick({}, {}, 0);
    Frame();
    EXPECT_EQ(Take(), std::vector<std::string>{"HelpScreen escape"});
}

TEST_F(HelpScreenTest, PageFiveSmokesAtItsDevicesByThePageTime) {
    OpenHelp();
    for (int page = 1; page < 5; ++page) Next();
    ASSERT_EQ(PageName(), "help_5");
    struct Step {
        float time;
        std::set<std::string> smoking;
    };
    const Step kSteps[] = {
        {8000.0f, {}},
        {8420.0f, {"_griddle"}},
        // A running smoke goes on to the end of its window, and past it stops.
        {10920.0f, {"_griddle"}},
        {10921.0f, {}},
        // At the window's end none starts.
        {10920.0f, {}},
        {14680.0f, {"_saucepan"}},
        {16681.0f, {}},
        {20700.0f, {"_stove"}},
        {22701.0f, {}},
        {9000.0f, {"_griddle"}},
    };
    for (const Step& step : kSteps) {
        help->GetPageAnimation()->PlayFrom(step.time);
        help->UpdateParticles();
        EXPECT_EQ(Smoking(), step.smoking) << step.time;
    }
    // Leaving the page stops its smoke.
    Next();
    help->UpdateParticles();
    EXPECT_TRUE(Smoking().empty());
}

TEST_F(HelpScreenTest, AFrozenPageKeepsItsTimeAndTheParticlesRunAgain) {
    OpenHelp();
    QX::HGENS::GetGlobalUpdateList()->enabled = false;
    help->OnDeactivated();
    const float before = help->GetPageAnimation()->GetTime();
    help->GetPageAnimation()->Update(500.0f);
    EXPECT_EQ(help->GetPageAnimation()->GetTime(), before);
    help->OnActivated();
    EXPECT_TRUE(QX::HGENS::GetGlobalUpdateList()->enabled);
    help->GetPageAnimation()->Update(500.0f);
    EXPECT_GT(help->GetPageAnimation()->GetTime(), before);
}

}  // namespace
}  // namespace gamescreens
