// The title screen: the detour to the name entry while no player exists,
// and a player's first comic, stepped with Escape to its end.
#include <gtest/gtest.h>

#include "framework/app/shell/Keyset.h"
#include "game/data/PlayerProfiles.h"
#include "game/screens/menus/SplashScreen.h"
#include "tests/game/screens/MenuFixture.h"

namespace gamescreens {
namespace {

using QX::THolder;
using QX::IScreen;

struct CResultLog : QX::CRefCount {
    // What the flow's handler sees on the title's deactivated list.
    void OnDeactivated(THolder<IScreen> screen) { results.push_back(screen->GetResult()); }
    std::vector<std::string> results;
};

class TitleTest : public MenuTest {
protected:
    THolder<IScreen> OpenTitle() {
        const THolder<IScreen> screen = Open("SplashScreen", "splash.splash_screen");
        screen->GetDeactivatedEvent().push_back(QX::MakeDelegate(log.Get(), &CResultLog::OnDeactivated));
        RunUntilActive();
        return screen;
    }
    // Enter in the name entry, once it is active.
    void EnterName(const std::wstring& name) {
        ASSERT_EQ(manager->GetTopScreen()->GetName(), "new_player_screen");
        SetNameToEnter(name);
        RunUntilActive();
        Press(QX::KEY_ENTER);
        Frame();
    }
    THolder<CResultLog> log{new CResultLog()};
};

TEST_F(TitleTest, WithoutAPlayerAButtonAsksForANameAndActsOnceOneIsGiven) {
    const THolder<IScreen> screen = OpenTitle();
    auto* title = dynamic_cast<CSplashScreen*>(screen.Get());
    ASSERT_TRUE(title);
    EXPECT_EQ(title->GetShowcase().size(), 2u);
    EXPECT_EQ(title->GetRays().size(), static_cast<std::size_t>(CSplashScreen::kRayCount));
    Click(screen, "play");
    RunFrames(10);
    // The flow saw no result; the name entry is open over the title.
    EXPECT_EQ(log->results, std::vector<std::string>{""});
    EXPECT_EQ(title->GetPendingResult(), "play");

    // A name of spaces is no name: nothing is added and the title asks again.
    EnterName(L"   ");
    RunFrames(10);
    EXPECT_TRUE(GetPlayerProfiles()->GetPlayers().empty());
    EXPECT_EQ(log->results, (std::vector<std::string>{"", ""}));

    // The name is kept as typed, its spaces included.
    EnterName(L"Ann  ");
    RunFrames(10);
    EXPECT_EQ(GetPlayerProfiles()->GetCurrentName(), L"Ann  ");
    EXPECT_EQ(manager->GetTopScreen().Get(), screen.Get());
    // The remembered "play" reached the title: the first comic started.
    EXPECT_EQ(log->results, (std::vector<std::string>{"", "", "play"}));
    EXPECT_EQ(title->GetComicPart(), 1);
    EXPECT_TRUE(GetPlayerProfiles()->GetCurrentPlayer().ComicShown);
    EXPECT_FALSE(screen->FindControl("menu")->IsEnabled());
    EXPECT_FALSE(screen->FindControl("play")->IsEnabled());
}

TEST_F(TitleTest, EscapeStepsTheComicAndItsEndStartsTheGame) {
    GetPlayerProfiles()->AddPlayer(L"Bob");
    const THolder<IScreen> screen = OpenTitle();
    auto* title = dynamic_cast<CSplashScreen*>(screen.Get());
    Click(screen, "play");
    RunFrames(10);
    ASSERT_EQ(title->GetComicPart(), 1);
    ASSERT_TRUE(title->GetComic());
    // The dream picture is drawn by the wave instead.
    EXPECT_FALSE(title->GetComic()->FindDrawable("_dreem")->IsVisible());
    for (int part = 2; part <= 4; ++part) {
        Press(QX::KEY_ESCAPE);
        RunFrames(10);
        EXPECT_EQ(title->GetComicPart(), part);
    }
    Press(QX::KEY_ESCAPE);
    RunFrames(10);
    EXPECT_EQ(log->results.back(), "escape");
    // "menu" during the comic was a "next" for the flow.
    EXPECT_EQ(log->results, (std::vector<std::string>{"play", "next", "next", "next", "next", "escape"}));

    // A second "play" goes straight on.
    log->results.clear();
    RunFrames(4);
    Click(screen, "play");
    RunFrames(10);
    EXPECT_EQ(log->results, (std::vector<std::string>{"play", "escape"}));
}

}  // namespace
}  // namespace gamescreens
