// The demo content pack's confirmation layout, asked by the real
// confirmation screen, and its custom cursor.
#include <gtest/gtest.h>

#include "framework/app/controls/ButtonControl.h"
#include "framework/app/screens/ConfirmMenuScreen.h"
#include "framework/app/effects/CustomCursor.h"
#include "framework/app/shell/GameManager.h"
#include "framework/app/shell/Keyset.h"
#include "framework/app/shell/Mouse.h"
#include "framework/core/Drawable.h"
#include "framework/core/GameProperties.h"
#include "framework/core/ObjectAnimation.h"
#include "tests/framework/media/MediaFixture.h"

namespace QX::Testing {
namespace {

// Runs the real game manager with one registered screen type, the confirmation screen, over the
// attached demo pack and an 800 by 600 game size.
class DemoContentTest : public CMediaTest {
protected:
    void SetUp() override {
        CMediaTest::SetUp();
        ASSERT_TRUE(hge->Resource_AttachPack(QUENDOLIN_TEST_PACK));
        LoadDescription();
        GetGameProperties()->m_width = 800;
        GetGameProperties()->m_height = 600;
        manager = HGENS::GetGameManager();
        manager->RegisterScreen(HGENS::CConfirmMenuScreen::kTypeName, &HGENS::CConfirmMenuScreen::Create);
    }
    void TearDown() override {
        // Shutdown destroys the screens that are still open, so it comes before the base fixture
        // takes down what they were built on.
        manager->Shutdown();
        manager.Reset();
        CMediaTest::TearDown();
    }

    THolder<HGENS::CGameManager> manager;
};

TEST_F(DemoContentTest, TheQuitQuestionShowsTwoLinesAndAnswersYesOnEnter) {
    manager->OpenScreen("confirm_screen", "main_menu.confirm_screen", nullptr, "confirm_quit");
    const THolder<IScreen> popup = manager->GetTopScreen();
    const AnimationHolder layout = popup->GetAnimation();
    ASSERT_TRUE(layout);
    for (const char* part : {"_show", "_idle", "_hide"}) {
        EXPECT_TRUE(layout->GetAnimationData()->FindNamedPart(part)) << part;
    }
    // A line counts as shown when the layout has a drawable of that name and it is visible. A
    // missing object gives false, so the check on "_phrase_3" holds for a hidden line and for an
    // absent one.
    const auto shown = [&](const char* line) {
        const TSmartIPtr<IDrawable, IID_IDrawable> drawable(layout->FindObject(line));
        return drawable && drawable->IsVisible();
    };
    EXPECT_TRUE(shown("_phrase_1"));
    EXPECT_TRUE(shown("_phrase_2"));
    EXPECT_FALSE(shown("_phrase_3"));
    EXPECT_STREQ(layout->GetText("_phrase_2"), L"quitter Quendolin ?");
    // The button pointer owns nothing; `popup` keeps the screen alive while it is used. A control
    // of another kind fails the cast and stops the test before its text is read.
    for (const auto& [name, text] : {std::pair{"yes", L"Oui"}, std::pair{"no", L"Non"}}) {
        auto* button = dynamic_cast<HGENS::CButtonControl*>(popup->FindControl(name).Get());
        ASSERT_TRUE(button && button->GetAnimation()) << name;
        EXPECT_STREQ(button->GetText(), text);
    }

    const float dt = 50.0f;
    // Ten frames of 50 ms let 500 ms pass before Enter goes down; the one frame after that has to
    // be enough to set the result. `popup` still holds the screen, so its result can be read
    // whatever the manager does with it.
    for (int i = 0; i < 10; ++i) manager->Frame(&dt);
    GetKeyset()->KeyState(KEY_ENTER) = 1;
    manager->Frame(&dt);
    EXPECT_EQ(popup->GetResult(), "yes");
    // The manager's message for an unknown screen starts with "Can't", so a count of 0 rules that
    // out along with other messages of that wording.
    EXPECT_EQ(CountLogged("Can't"), 0);
}

// Every item that asks before it acts has its question: quitting, removing
// a player, and the pause menu's replay, title and map.
TEST_F(DemoContentTest, EveryConfirmingItemAsksItsQuestion) {
    struct Case {
        const char* phraseKey;
        const wchar_t* firstLine;
    };
    const Case kCases[] = {
        {"confirm_quit", L"Voulez-vous vraiment"},
        {"confirm_remove", L"Supprimer ce joueur ?"},
        {"confirm_replay", L"Recommencer ce niveau ?"},
        {"confirm_main_menu", L"Revenir \u00e0 l'\u00e9cran titre ?"},
        {"confirm_map", L"Revenir \u00e0 la carte ?"},
    };
    for (const Case& c : kCases) {
        manager->OpenScreen("confirm_screen", "main_menu.confirm_screen", nullptr, c.phraseKey);
        const AnimationHolder layout = manager->GetTopScreen()->GetAnimation();
        ASSERT_TRUE(layout) << c.phraseKey;
        const TSmartIPtr<IDrawable, IID_IDrawable> line(layout->FindObject("_phrase_1"));
        ASSERT_TRUE(line && line->IsVisible()) << c.phraseKey;
        EXPECT_STREQ(layout->GetText("_phrase_1"), c.firstLine) << c.phraseKey;
        // Each pass starts from an empty stack, so the next top screen is the one opened with that
        // pass's own phrase key.
        manager->DestroyAllScreens();
    }
}

TEST_F(DemoContentTest, TheGamesCustomCursorIsAnArrowAtTheMouse) {
    const THolder<HGENS::CCustomCursor> cursor = HGENS::CCustomCursor::GetInstance();
    cursor->SetCursor("cursor.custom");
    EXPECT_TRUE(cursor->HasAnimation());
    EXPECT_TRUE(hge->System_GetStateBool(HGE_HIDEMOUSE));
    GetMouse()->m_fx = 120.0f;
    GetMouse()->m_fy = 80.0f;
    const float dt = 10.0f;
    cursor->Update(&dt);
    // The calls are cleared after the update, so the quads counted below come from Render alone.
    engine->ClearCalls();
    cursor->Render();
    const std::vector<hgeQuad> quads = engine->Quads();
    ASSERT_EQ(quads.size(), 1u);
    // Corner 0 is the top left and corner 2 the bottom right. The arrow starts at the mouse and is
    // 32 wide: 120 + 32 = 152.
    EXPECT_EQ(quads[0].v[0].x, 120.0f);
    EXPECT_EQ(quads[0].v[2].x, 152.0f);
    cursor->Reset();
    EXPECT_FALSE(hge->System_GetStateBool(HGE_HIDEMOUSE));
}

}  // namespace
}  // namespace QX::Testing
