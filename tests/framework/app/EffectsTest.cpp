// The smooth show fading a captured scene out over the next screen, and the
// custom cursor drawn only while it lies on the screen.
#include <gtest/gtest.h>

#include "framework/app/effects/CustomCursor.h"
#include "framework/app/shell/Mouse.h"
#include "framework/app/effects/SmoothShow.h"
#include "framework/core/GameProperties.h"
#include "tests/framework/app/ScreenFixture.h"

namespace QX::Testing {
namespace {

class EffectsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        screen = Open("screen");
    }
    void TearDown() override {
        screen.Reset();
        ScreenTest::TearDown();
    }

    // A smooth show of the screen's scene, installed.
    THolder<HGENS::CSmoothShow> StartShow(float duration) {
        THolder<HGENS::CSmoothShow> show(new HGENS::CSmoothShow());
        show->Start(screen->GetScene(), duration);
        manager->SetEffect(THolder<HGENS::IGfxEffect>(show.Get()));
        return show;
    }
    // The quads of one frame that cover the whole 800 by 600 screen.
    std::vector<hgeQuad> FrameCovers() {
        engine->ClearCalls();
        Frame();
        std::vector<hgeQuad> covers;
        for (const hgeQuad& quad : engine->Quads()) {
            if (quad.v[0].x == 0.0f && quad.v[2].x == 800.0f && quad.v[2].y == 600.0f) covers.push_back(quad);
        }
        return covers;
    }
    // The last frame set the view transform: no effect began it.
    bool FrameSetsTheView() const {
        for (const Headless::SCall& call : engine->Calls()) {
            if (call.kind == Headless::ECall::Transform) return true;
        }
        return false;
    }

    THolder<IScreen> screen;
};

TEST_F(EffectsTest, ASmoothShowOf1000msFadesToAlpha191After250msAndIsDroppedAt1000) {
    StartShow(1000.0f);
    EXPECT_EQ(engine->TargetCount(), 1);
    std::vector<hgeQuad> covers;
    for (int i = 0; i < 5; ++i) covers = FrameCovers();
    ASSERT_EQ(covers.size(), 1u);
    for (const hgeVertex& v : covers[0].v) EXPECT_EQ(v.col >> 24, 191u);
    EXPECT_EQ(covers[0].v[0].col & 0x00FFFFFFu, 0x00FFFFFFu) << "the colour keeps its red, green and blue";
    EXPECT_FALSE(FrameSetsTheView()) << "the effect begins the frame without the view transform";

    for (int i = 5; i < 19; ++i) covers = FrameCovers();
    EXPECT_EQ(covers.size(), 1u);
    // At 1000 ms: alpha 0, finished and dropped in that frame.
    covers = FrameCovers();
    EXPECT_TRUE(covers.empty());
    EXPECT_TRUE(FrameSetsTheView());
    // The render target stays for the next transition, which draws into it anew.
    EXPECT_EQ(engine->TargetCount(), 1);
    StartShow(1000.0f);
    EXPECT_EQ(engine->TargetCount(), 1);
    ASSERT_EQ(FrameCovers().size(), 1u);
    GetGameProperties()->m_width = 640;
    StartShow(1000.0f);
    EXPECT_EQ(engine->TargetCount(), 1) << "a target of another size replaces the kept one";
    GetGameProperties()->m_width = 800;
    EXPECT_TRUE(Logged("CSmoothShow::CSmoothShow()"));
    EXPECT_TRUE(Logged("CSmoothShow::~CSmoothShow()"));
}

TEST_F(EffectsTest, RegainingTheFocusEndsTheFadeAtOnce) {
    StartShow(1000.0f);
    EXPECT_EQ(FrameCovers().size(), 1u);
    manager->Resume();
    EXPECT_TRUE(FrameCovers().empty());
}

TEST_F(EffectsTest, NoRenderTargetOrNoDurationGivesNoEffect) {
    // A zero width makes the render target fail.
    GetGameProperties()->m_width = 0;
    const THolder<HGENS::CSmoothShow> failed = StartShow(1000.0f);
    EXPECT_TRUE(failed->IsFinished());
    EXPECT_TRUE(Logged("CSmoothShow:[ERR]render target not created"));
    GetGameProperties()->m_width = 800;
    EXPECT_TRUE(FrameCovers().empty());

    const THolder<HGENS::CSmoothShow> instant = StartShow(0.0f);
    EXPECT_TRUE(instant->IsFinished());
    EXPECT_EQ(engine->TargetCount(), 0);
    EXPECT_TRUE(FrameCovers().empty()) << "the new screen shows at once";
}

class CursorTest : public EffectsTest {
protected:
    void TearDown() override {
        HGENS::CCustomCursor::GetInstance()->Reset();
        EffectsTest::TearDown();
    }
    // The cursor's quads in one update and drawing with the mouse at (x, y).
    std::size_t DrawnAt(float x, float y) {
        const THolder<CMouse> mouse = GetMouse();
        mouse->m_fx = x;
        mouse->m_fy = y;
        const THolder<HGENS::CCustomCursor> cursor = HGENS::CCustomCursor::GetInstance();
        const float dt = 10.0f;
        cursor->Update(&dt);
        engine->ClearCalls();
        cursor->Render();
        return engine->Quads().size();
    }
    bool PointerHidden() const { return engine.Hge()->System_GetStateBool(HGE_HIDEMOUSE); }
};

TEST_F(CursorTest, TheCursorIsDrawnOnlyWhileOnTheScreen) {
    HGENS::CCustomCursor::GetInstance()->SetCursor("c.pointer");
    EXPECT_TRUE(PointerHidden());
    struct Case {
        float x, y;
        std::size_t quads;
    };
    const Case cases[] = {{799.0f, 599.0f, 1}, {800.0f, 300.0f, 0}, {400.0f, 600.0f, 0},
                          {0.0f, 0.0f, 1},     {-1.0f, 300.0f, 0},  {799.5f, 10.0f, 0}};
    for (const Case& c : cases) EXPECT_EQ(DrawnAt(c.x, c.y), c.quads) << c.x << ", " << c.y;
}

TEST_F(CursorTest, TheFrameDrawsTheCursorOverTheScreen) {
    HGENS::CCustomCursor::GetInstance()->SetCursor("c.pointer");
    const THolder<CMouse> mouse = GetMouse();
    mouse->m_fx = 300.0f;
    mouse->m_fy = 200.0f;
    engine->ClearCalls();
    Frame();
    const std::vector<hgeQuad> quads = engine->Quads();
    ASSERT_FALSE(quads.empty());
    EXPECT_EQ(quads.back().v[0].x, 300.0f);
    EXPECT_EQ(quads.back().v[0].y, 200.0f);
}

TEST_F(CursorTest, AnUnknownCursorAndResetGiveThePointerBack) {
    const THolder<HGENS::CCustomCursor> cursor = HGENS::CCustomCursor::GetInstance();
    cursor->SetCursor("c.pointer");
    cursor->SetCursor("c.nothing");
    EXPECT_FALSE(PointerHidden());
    EXPECT_FALSE(cursor->HasAnimation());
    EXPECT_EQ(DrawnAt(100.0f, 100.0f), 0u);

    cursor->SetCursor("c.pointer");
    cursor->Reset();
    EXPECT_FALSE(PointerHidden());
    // Without an animation, Reset leaves the pointer state alone.
    engine.Hge()->System_SetStateBool(HGE_HIDEMOUSE, true);
    cursor->Reset();
    EXPECT_TRUE(PointerHidden());
}

// A cursor still set when the services go leaves no animation behind.
TEST_F(EffectsTest, ACursorStillSetGoesWithTheServices) {
    // Without the game manager, whose frame renderer would reset it.
    screen.Reset();
    manager->Shutdown();
    manager.Reset();
    HGENS::CCustomCursor::GetInstance()->SetCursor("c.pointer");
    EXPECT_TRUE(HGENS::CCustomCursor::GetInstance()->HasAnimation());
}

}  // namespace
}  // namespace QX::Testing
