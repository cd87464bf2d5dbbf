// The demo pack's title and menu layouts: each screen finds the parts it
// binds to, with click rectangles once shown.
#include <gtest/gtest.h>

#include "framework/app/controls/BaseControl.h"
#include "framework/core/IAnimationData.h"
#include "framework/media/Resource.h"
#include "tests/game/screens/MenuFixture.h"

namespace gamescreens {
namespace {

class TitleMenusContentTest : public MenuTest {
protected:
    // The base fixture comes first because it provides the engine used here. The pack is attached
    // before the description is loaded, and a pack that cannot be attached ends the set-up there.
    void SetUp() override {
        MenuTest::SetUp();
        ASSERT_TRUE(hge->Resource_AttachPack(QUENDOLIN_TEST_PACK));
        LoadDescription();
    }
};

TEST_F(TitleMenusContentTest, EveryScreenBindsToItsPackLayout) {
    struct Case {
        const char* type;
        const char* layout;
        std::vector<std::string> controls;
    };
    // The same screen type may appear with more than one layout: CreditsScreen has to find its
    // "ok" in both of its own.
    const Case kCases[] = {
        {"SplashScreen", "splash.splash_screen", {"next", "play", "menu", "quit", "player", "hight_score", "help"}},
        {"MainMenuScreen", "main_menu.main_menu", {"help", "back", "cooking_book", "options", "credits"}},
        {"HighScoreScreen", "main_menu.hightscore", {"back"}},
        {"InGameMenuScreen", "main_menu.options_screen", {"full_screen", "custom_cursor", "slider_musik", "slider_sound", "ok"}},
        {"CreditsScreen", "main_menu.credits_screen", {"ok"}},
        {"CreditsScreen", "main_menu.exist_screen", {"ok"}},
        {"BonusHelpScreen", "main_menu.bonus_help_screen", {"ok"}},
    };
    for (const Case& c : kCases) {
        const QX::THolder<QX::IScreen> screen = Open(c.type, c.layout);
        ASSERT_TRUE(screen && screen->GetAnimation()) << c.layout;
        // The click rectangles are filled in once the screen is shown, so checking right after
        // opening would find them empty.
        RunFrames(8);
        for (const std::string& name : c.controls) {
            const QX::THolder<QX::HGENS::CBaseControl> control = screen->FindControl(name);
            // This stops the test instead of going on, because the next line uses the control.
            ASSERT_TRUE(control) << c.layout << " " << name;
            EXPECT_FALSE(control->GetClickRect().IsEmpty()) << c.layout << " " << name;
        }
        // Each layout is tested with no other screen open, so a control cannot be found or covered
        // through the row before.
        manager->DestroyAllScreens();
    }
    // These are looked up by path without opening a screen, which shows that the pack has them but
    // not that they play.
    for (const char* name : {"splash.ray", "splash.komiks", "main_menu.poloska", "main_menu.newplayer_1_screen",
                             "recepts.recepts_003", "recepts.recepts_022"})
        EXPECT_TRUE(QX::HGENS::GetResource()->GetAnimationDataByPath(name)) << name;
}

}  // namespace
}  // namespace gamescreens
