// The final screen's parts, and the credits and bonus-help pages.
#include <gtest/gtest.h>

#include "framework/app/shell/Keyset.h"
#include "game/level/field/HansvelGameField.h"
#include "game/screens/menus/CreditsScreen.h"
#include "game/screens/menus/FinalScreen.h"
#include "tests/game/screens/MenuFixture.h"

namespace gamescreens {
namespace {

using QX::THolder;
using QX::IScreen;

// Reference counted and kept in a holder by the test, so it stays alive while the screen's event
// list refers to it.
struct CResultLog : QX::CRefCount {
    // What the flow's handler sees: the result once the deactivation has run.
    void OnDeactivated(THolder<IScreen> screen) { results.push_back(screen->GetResult()); }
    std::vector<std::string> results;
};

TEST_F(MenuTest, TheFinalScreenStepsThroughItsFiveParts) {
    const THolder<IScreen> screen = Open("FinalScreen", "main_menu.final");
    auto* final = dynamic_cast<CFinalScreen*>(screen.Get());
    ASSERT_TRUE(final);
    const THolder<CResultLog> log(new CResultLog());
    screen->GetDeactivatedEvent().push_back(QX::MakeDelegate(log.Get(), &CResultLog::OnDeactivated));
    const THolder<QX::HGENS::CBaseControl> next = screen->FindControl("next");
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->IsEnabled());
    // Opening already shows part 1, so the count equals the loop variable before any key. Escape
    // acts as "next" on parts 1 to 4 and raises the count, for example from 1 to 2; on part 5 it
    // closes with "escape" and the count stays at 5.
    for (int part = 1; part <= CFinalScreen::kPartCount; ++part) {
        EXPECT_EQ(final->GetPartsShown(), part);
        RunFrames(6);
        // Enabled once the part has played.
        EXPECT_TRUE(next->IsEnabled()) << part;
        Press(QX::KEY_ESCAPE);
        RunFrames(4);
    }
    EXPECT_EQ(log->results, (std::vector<std::string>{"next", "next", "next", "next", "escape"}));
    EXPECT_EQ(final->GetPartsShown(), CFinalScreen::kPartCount);
}

TEST_F(MenuTest, TheMessageBoxAndTheBonusHelpCloseWithBack) {
    for (int key : {QX::KEY_ENTER, QX::KEY_ESCAPE}) {
        Open("CreditsScreen", "main_menu.credits_screen");
        RunUntilActive();
        Press(key);
        RunFrames(4);
        // Exactly one entry is expected for each key, which holds because Take() empties what it
        // hands over.
        EXPECT_EQ(Take(), std::vector<std::string>{"CreditsScreen back"}) << key;
        EXPECT_FALSE(manager->GetTopScreen());
    }
    // The screen takes its text from this global, so it is set before opening. It is cleared again
    // below to keep it out of other tests.
    BonusHelpText = L"Vite!";
    const THolder<IScreen> help = Open("BonusHelpScreen", "main_menu.bonus_help_screen");
    EXPECT_STREQ(help->GetAnimation()->GetText("_text"), L"Vite!");
    BonusHelpText.clear();
    RunUntilActive();
    Click(help, "ok");
    RunFrames(4);
    EXPECT_EQ(Take(), std::vector<std::string>{"BonusHelpScreen back"});
}

}  // namespace
}  // namespace gamescreens
