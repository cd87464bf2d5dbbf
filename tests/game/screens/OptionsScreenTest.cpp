// The options and pause menu: the parts and commands of each mode, and the
// boxes against the engine's windowed state and the properties.
#include <gtest/gtest.h>

#include "framework/app/controls/CheckBoxControl.h"
#include "framework/app/effects/CustomCursor.h"
#include "framework/app/shell/Keyset.h"
#include "framework/core/Drawable.h"
#include "framework/core/GameProperties.h"
#include "tests/game/screens/MenuFixture.h"

namespace gamescreens {
namespace {

using QX::THolder;
using QX::IScreen;

bool PartVisible(const THolder<IScreen>& screen, const char* part) {
    const auto drawable = screen->GetAnimation()->FindDrawable(part);
    return drawable && drawable->IsVisible();
}

TEST_F(MenuTest, EachModeShowsItsCommandsAndClosesWithThem) {
    struct Case {
        int mode;            // "in_game_option"
        const char* button;  // clicked, or null for Escape
        bool answerYes;      // the confirmation that the button asks
        const char* result;
        int framesToFinish;  // after the click or key; with "_hide" its 100 ms too
    };
    const Case kCases[] = {
        {0, nullptr, false, "back", 3},      {0, "ok", false, "splash", 4},  {1, nullptr, false, "back", 3},
        {1, "continue", false, "back", 4},   {1, "replay", true, "replay", 1}, {1, "main_menu", true, "main_menu", 1},
        {1, "map", true, "map", 1},
    };
    for (const Case& c : kCases) {
        QX::GetGameProperties()->SetInt("in_game_option", c.mode);
        const THolder<IScreen> screen = Open("InGameMenuScreen", "main_menu.options_screen");
        const bool options = c.mode == 0;
        EXPECT_EQ(PartVisible(screen, "_item_ok"), options) << c.mode;
        for (const char* part : {"_item_main_menu", "_item_continue", "_item_replay", "_item_map"})
            EXPECT_EQ(PartVisible(screen, part), !options) << c.mode << part;
        EXPECT_EQ(static_cast<bool>(screen->FindControl("ok")), options);
        EXPECT_EQ(static_cast<bool>(screen->FindControl("map")), !options);
        RunUntilActive();
        Take();
        if (c.button) {
            Click(screen, c.button);
        } else {
            Press(QX::KEY_ESCAPE);
            Frame();
        }
        if (c.answerYes) {
            ASSERT_EQ(manager->GetTopScreen()->GetName(), "confirm_screen") << c.button;
            RunUntilActive();
            Press(QX::KEY_ENTER);
            Frame();
            RunFrames(3);  // the question's own "_hide"
        }
        RunFrames(c.framesToFinish);
        std::vector<std::string> expected{std::string("InGameMenuScreen ") + c.result};
        if (c.answerYes) expected.insert(expected.begin(), "confirm_screen yes");
        EXPECT_EQ(Take(), expected)
            << c.mode << " " << (c.button ? c.button : "Escape");
        manager->DestroyAllScreens();
    }
}

TEST_F(MenuTest, TheBoxesFollowTheWindowedStateAndFlipTheCursorProperty) {
    hge->System_SetStateBool(HGE_WINDOWED, true);
    const THolder<QX::CGameProperties> properties = QX::GetGameProperties();
    properties->SetInt("in_game_option", 0);
    properties->SetInt("CustomCursor", 5);
    const THolder<IScreen> screen = Open("InGameMenuScreen", "main_menu.options_screen");
    RunUntilActive();
    auto box = [&](const char* name) {
        return dynamic_cast<QX::HGENS::CCheckBoxControl*>(screen->FindControl(name).Get());
    };
    ASSERT_TRUE(box("full_screen") && box("custom_cursor"));
    EXPECT_FALSE(box("full_screen")->IsChecked());
    EXPECT_TRUE(box("custom_cursor")->IsChecked());

    // The box switches the engine; a switch made elsewhere shows in the next frame.
    Click(screen, "full_screen");
    EXPECT_FALSE(hge->System_GetStateBool(HGE_WINDOWED));
    EXPECT_TRUE(box("full_screen")->IsChecked());
    hge->System_SetStateBool(HGE_WINDOWED, true);
    Frame();
    EXPECT_FALSE(box("full_screen")->IsChecked());
    EXPECT_TRUE(hge->System_GetStateBool(HGE_WINDOWED));

    // Two clicks flip the property twice: the cursor goes off and comes back.
    Click(screen, "custom_cursor");
    EXPECT_EQ(properties->GetInt("CustomCursor"), 0);
    EXPECT_FALSE(QX::HGENS::CCustomCursor::GetInstance()->HasAnimation());
    Click(screen, "custom_cursor");
    EXPECT_EQ(properties->GetInt("CustomCursor"), 1);
    EXPECT_TRUE(QX::HGENS::CCustomCursor::GetInstance()->HasAnimation());
    properties->SetInt("CustomCursor", 5);
    Press(QX::KEY_ESCAPE);
    RunFrames(4);
    // Closing writes the box's state.
    EXPECT_EQ(properties->GetInt("CustomCursor"), 1);
}

}  // namespace
}  // namespace gamescreens
