// The clipping element: its rectangle from size, hot spot and the owner's
// place, cut to the screen and never empty; what it sets when drawn; and a
// position sway. Then the modifier's arithmetic on its own.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/GameProperties.h"
#include "framework/media/ParamModifier.h"
#include "tests/framework/media/SceneFixture.h"

namespace QX::Testing {
namespace {

class ClippingTest : public CSceneMediaTest {
protected:
    // The fixture gives every test fresh services, the properties store included.
    void SetUp() override {
        CSceneMediaTest::SetUp();
        THolder<CGameProperties> properties = GetGameProperties();
        properties->m_width = 800;
        properties->m_height = 600;
    }

    void Load(const std::string& tracks) {
        LoadFresh(R"(r.CreateModule("m"); r.CreateAnimationData("a"); r.AddNamedPart("all", 0, 1000, 1);
            r.CreateClippingObjectData("c"); r.AddHotspot(5000, 5000, 0, 1000);)" +
                  tracks);
    }
    static TRect<int> ClipOf(IAnimation& animation) { return animation.GetDrawable(0)->GetBoundingRect(); }
    std::vector<std::vector<int>> Clippings() const {
        std::vector<std::vector<int>> clips;
        for (const auto& call : engine->CallsOf(Headless::ECall::Clipping))
            clips.emplace_back(call.clip, call.clip + 4);
        return clips;
    }
};

struct ClipCase {
    float x, y;
    TRect<int> clip;
};

// A 300 by 200 rectangle about its middle.
const ClipCase kClips[] = {
    {400.0f, 300.0f, {250, 200, 550, 400}},
    // Cut at the screen's right edge.
    {700.0f, 300.0f, {550, 200, 800, 400}},
    // Wholly off screen: one pixel.
    {-1000.0f, -1000.0f, {0, 0, 1, 1}},
    {5000.0f, 300.0f, {0, 0, 1, 1}},
};

TEST_F(ClippingTest, TheRectangleFollowsSizeHotSpotAndOwnerWithinTheScreen) {
    Load("r.AddZoom(300, 200, 0, 1000);");
    for (const ClipCase& c : kClips) {
        SCOPED_TRACE(c.x);
        AnimationHolder animation = Play(c.x, c.y);
        Frame();
        EXPECT_EQ(ClipOf(*animation), c.clip);
        scene->Clear();
    }
}

TEST_F(ClippingTest, DrawingSetsTheRectangleUntilTheSceneResetsIt) {
    Load("r.AddZoom(300, 200, 0, 1000);");
    AnimationHolder animation = Play(400.0f, 300.0f);
    Frame();
    EXPECT_EQ(Clippings(), (std::vector<std::vector<int>>{{250, 200, 300, 200}, {0, 0, 0, 0}}));

    // Invisible, it stays in the scene but sets nothing.
    animation->GetDrawable(0)->SetVisible(false);
    Frame();
    EXPECT_EQ(scene->GetDrawableCount(), 1);
    EXPECT_EQ(Clippings(), (std::vector<std::vector<int>>{{0, 0, 0, 0}}));
}

TEST_F(ClippingTest, ASwayMovesTheRectangleByTheEnginesFrameTime) {
    engine->SetFrameDelta(0.5f);
    // -5 to +5 pixels over 2 s, starting at the middle.
    Load("r.AddZoom(300, 200, 0, 1000); r.AddParamModifier(2, 1, 1, -5.0f, 5.0f, 2000.0f, 2000.0f);");
    AnimationHolder animation = Play(400.0f, 300.0f);
    Frame();
    EXPECT_EQ(ClipOf(*animation).left, 250);
    Frame();
    EXPECT_EQ(ClipOf(*animation).left, 255);
    Frame();
    EXPECT_EQ(ClipOf(*animation).left, 250);
    // A frame time of 0 moves nothing on.
    engine->SetFrameDelta(0.0f);
    Frame();
    EXPECT_EQ(ClipOf(*animation).left, 250);
}

HGENS::CParamModifierData Record(int parameter, int wave, int components, float low, float high, float period) {
    return {parameter, wave, components, low, high, period, period};
}

THolder<IParamModifier> Modifier(std::vector<HGENS::CParamModifierData> records) {
    THolder<ParamModifierList> list = ParamModifierList::Create();
    list->Get() = std::move(records);
    return HGENS::MakeParamModifier(list);
}

TEST(ParamModifierTest, ComponentsWeakenByHalfAgainAndShareTheRange) {
    Headless::CScopedEngine engine;
    EXPECT_FALSE(Modifier({}));
    auto modifier = Modifier({Record(2, 1, 2, 0.0f, 10.0f, 1.0f), Record(2, 1, 1, 0.0f, 99.0f, 1.0f),
                              Record(3, 2, 3, 0.0f, 10.0f, 1.0f), Record(1, 1, 0, 0.0f, 10.0f, 1.0f)});
    // Nothing is computed before the first update with a frame time.
    EXPECT_EQ(modifier->GetValue(2), 0.0f);
    modifier->Update(0.25f);
    // At 0 s both sit at the middle, 5: 5 / 2 + 5 / 2 / 1.5.
    EXPECT_NEAR(modifier->GetValue(2), 2.5f + 2.5f / 1.5f, 1e-5f);
    // Another wave and no components give 0, as does a parameter no record has.
    EXPECT_EQ(modifier->GetValue(3), 0.0f);
    EXPECT_EQ(modifier->GetValue(1), 0.0f);
    EXPECT_EQ(modifier->GetValue(4), 0.0f);
    // A frame time of 0 recomputes nothing and keeps the clock.
    modifier->Update(0.0f);
    EXPECT_NEAR(modifier->GetValue(2), 2.5f + 2.5f / 1.5f, 1e-5f);
    // A quarter period later both stand at the top, 10.
    modifier->Update(0.1f);
    EXPECT_NEAR(modifier->GetValue(2), 5.0f + 5.0f / 1.5f, 1e-4f);
}

TEST(ParamModifierTest, APeriodOfZeroRestsAtTheMiddle) {
    Headless::CScopedEngine engine;
    auto modifier = Modifier({Record(3, 1, 1, 2.0f, 6.0f, 0.0f)});
    for (float dt : {0.1f, 0.3f, 0.7f}) {
        modifier->Update(dt);
        EXPECT_EQ(modifier->GetValue(3), 4.0f);
    }
}

}  // namespace
}  // namespace QX::Testing
