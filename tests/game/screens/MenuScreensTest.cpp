// The main menu's selector, the high-score table, the options and pause
// menu, and the credits, bonus-help and final screens on code-built layouts.
#include <gtest/gtest.h>

#include "framework/app/controls/CheckBoxControl.h"
#include "framework/app/effects/CustomCursor.h"
#include "framework/app/shell/Keyset.h"
#include "framework/app/shell/Mouse.h"
#include "framework/app/controls/SliderControl.h"
#include "framework/core/Drawable.h"
#include "framework/core/GameProperties.h"
#include "framework/core/StreamEncoding.h"
#include "game/data/PlayerProfiles.h"
#include "game/screens/menus/CreditsScreen.h"
#include "game/screens/menus/FinalScreen.h"
#include "game/screens/menus/HighScoreScreen.h"
#include "game/screens/menus/MainMenuScreen.h"
#include "tests/game/screens/MenuFixture.h"
#include "tests/support/MemoryStreams.h"

namespace gamescreens {
namespace {

using QX::THolder;
using QX::IScreen;

QX::TPoint<float> CentreOf(const THolder<IScreen>& screen, const std::string& control) {
    const QX::TRect<int>& r = screen->FindControl(control)->GetClickRect();
    return {static_cast<float>((r.left + r.right) / 2), static_cast<float>((r.top + r.bottom) / 2)};
}

TEST_F(MenuTest, TheSelectorGlidesToHelpAndThenToTheButtonUnderTheMouse) {
    const THolder<IScreen> screen = Open("MainMenuScreen", "main_menu.main_menu");
    auto* menu = dynamic_cast<CMainMenuScreen*>(screen.Get());
    ASSERT_TRUE(menu && menu->GetSelector());
    // Already during "_show": two frames of 50 ms take it all the way.
    RunFrames(2);
    EXPECT_EQ(menu->GetSelector()->GetPosition().x, CentreOf(screen, "help").x);
    EXPECT_EQ(menu->GetSelector()->GetPosition().y, CentreOf(screen, "help").y);
    RunUntilActive();
    const QX::TPoint<float> help = CentreOf(screen, "help");
    const QX::TPoint<float> options = CentreOf(screen, "options");
    ClearLog();
    const THolder<QX::CMouse> mouse = QX::GetMouse();
    mouse->m_x = static_cast<int>(options.x);
    mouse->m_y = static_cast<int>(options.y);
    Frame();  // the hover starts the move; the frame after it goes half way
    Frame();
    EXPECT_FLOAT_EQ(menu->GetSelector()->GetPosition().x, (help.x + options.x) / 2);
    Frame();
    EXPECT_EQ(menu->GetSelector()->GetPosition().x, options.x);
    // The other four buttons have sounds, "credits" has none; the layout has
    // no sound files, so each sound played is one missing sound.
    EXPECT_EQ(CountLogged("[W] SOUND"), 1);
    ClearLog();
    const QX::TPoint<float> credits = CentreOf(screen, "credits");
    mouse->m_x = static_cast<int>(credits.x);
    RunFrames(2);
    EXPECT_EQ(CountLogged("[W] SOUND"), 0);
    Press(QX::KEY_ESCAPE);
    RunFrames(4);
    EXPECT_EQ(Take(), std::vector<std::string>{"MainMenuScreen back"});
}

// A saved store without players whose list holds the entries given.
void LoadHighScores(const std::vector<CHighScoreEntry>& entries) {
    QX::Testing::CMemoryOutput out;
    QX::WriteWString(out, L"");
    QX::WriteInt32BE(out, 0);
    for (const CHighScoreEntry& entry : entries) {
        QX::WriteInt32BE(out, entry.Score);
        QX::WriteWString(out, entry.Name);
    }
    QX::Testing::CMemoryInput in(out.bytes);
    GetPlayerProfiles()->Load(in);
}

TEST_F(MenuTest, TheHighScoreTableFillsItsRowsAndMarksTheNewEntryOnce) {
    LoadHighScores({{900, L"Zoé"}, {700, L"Ann"}, {700, L"Ann"}, {0, L""}, {0, L""}, {0, L""}, {0, L""}, {0, L""}});
    const THolder<QX::CGameProperties> properties = QX::GetGameProperties();
    properties->SetInt("NewHighScore", 700);
    properties->At("NewHighScoreName") = L"Ann";
    THolder<IScreen> screen = Open("HighScoreScreen", "main_menu.hightscore");
    auto* table = dynamic_cast<CHighScoreScreen*>(screen.Get());
    ASSERT_TRUE(table);
    // Three rows in the layout: the first three entries.
    ASSERT_EQ(table->GetRows().size(), 3u);
    const wchar_t* const names[] = {L"Zoé", L"Ann", L"Ann"};
    const wchar_t* const scores[] = {L"900", L"700", L"700"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(table->GetRows()[i].name->GetText(), names[i]);
        EXPECT_EQ(table->GetRows()[i].score->GetText(), scores[i]);
    }
    // Of two equal entries only the upper one: 8 pixels above its score, at x 400.
    ASSERT_TRUE(table->GetStripe());
    const QX::HostHolder host(table->GetRows()[1].score);
    EXPECT_EQ(table->GetStripe()->GetHost().Get(), host.Get());
    Frame();
    EXPECT_EQ(table->GetStripe()->GetTransform().position.x, 400.0f);
    EXPECT_EQ(table->GetStripe()->GetTransform().position.y, host->GetHostTransform().position.y - 8.0f);
    EXPECT_EQ(properties->GetInt("NewHighScore"), 0);
    EXPECT_EQ(properties->GetString("NewHighScoreName"), L"");
    Press(QX::KEY_ESCAPE);
    RunUntilActive();
    RunFrames(4);
    EXPECT_EQ(Take(), std::vector<std::string>{"HighScoreScreen splash"});
    manager->DestroyAllScreens();

    // The reset properties match the empty entries, and must light none of them.
    LoadHighScores({{900, L"Zoé"}, {0, L""}, {0, L""}, {0, L""}, {0, L""}, {0, L""}, {0, L""}, {0, L""}});
    screen = Open("HighScoreScreen", "main_menu.hightscore");
    table = dynamic_cast<CHighScoreScreen*>(screen.Get());
    EXPECT_FALSE(table->GetStripe());
    EXPECT_EQ(table->GetRows()[1].name->GetText(), L"");
    EXPECT_EQ(table->GetRows()[1].score->GetText(), L"0");
}

}  // namespace
}  // namespace gamescreens
