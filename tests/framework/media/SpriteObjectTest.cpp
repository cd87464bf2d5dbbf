// The sprite element on a 64 by 32 image: blend, colour and opacity, the
// hot spot, scaling and its bounding rectangle, a colour set by the game,
// and a rotation sway.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "tests/framework/media/SceneFixture.h"

namespace QX::Testing {
namespace {

class SpriteObjectTest : public CSceneMediaTest {
protected:
    void Load(const std::string& tracks, int image = 0) {
        AddFile("Texture\\0.png", Content::WritePng(Content::CPicture(64, 32, 0xFFFFFFFF)));
        LoadFresh(R"(r.AddTexture("t"); r.AddHGESpriteInfo("img", 0, 0, 0, 64, 32);
            r.CreateModule("m"); r.CreateAnimationData("a"); r.AddNamedPart("all", 0, 1000, 1);
            r.CreateSpriteObjectData("s"); r.AddSpriteIDResource()" +
                   std::to_string(image) + ", 1000);" + tracks);
    }
    TSmartIPtr<ISprite, IID_ISprite> SpriteOf(IAnimation& animation) {
        return Element<ISprite, IID_ISprite>(animation, "s");
    }
};

struct BlendCase {
    int blend;
    float opacity;  // of the owner
    int engineBlend;
    std::uint32_t color;
};

// A red colour track under each blend number.
const BlendCase kBlends[] = {
    {0, 1.0f, BLEND_DEFAULT, 0xFFFFFFFF},
    {1, 1.0f, BLEND_COLORADD | BLEND_ALPHABLEND, 0xFFFF0000},
    {2, 1.0f, BLEND_COLORMUL | BLEND_ALPHABLEND, 0xFFFF0000},
    {3, 1.0f, BLEND_COLORADD | BLEND_ALPHAADD, 0xFFFF0000},
    {4, 1.0f, BLEND_COLORMUL | BLEND_ALPHAADD, 0xFFFF0000},
    // Another number keeps the sprite's mode.
    {7, 1.0f, BLEND_DEFAULT, 0xFFFF0000},
    {1, 0.5f, BLEND_COLORADD | BLEND_ALPHABLEND, 0x7FFF0000},
    {0, 0.5f, BLEND_DEFAULT, 0x7FFFFFFF},
};

TEST_F(SpriteObjectTest, BlendColourAndOpacityReachEveryVertex) {
    for (const BlendCase& c : kBlends) {
        SCOPED_TRACE(c.blend);
        Load("r.AddBlendMode(" + std::to_string(c.blend) + ", 1000); r.AddColor(255, 255, 0, 0, 0, 1000);");
        AnimationHolder animation = Play();
        animation->SetOpacity(c.opacity);
        const auto& quads = Frame();
        ASSERT_EQ(quads.size(), 1u);
        EXPECT_EQ(quads[0].blend, c.engineBlend);
        for (const hgeVertex& v : quads[0].v) EXPECT_EQ(v.col, c.color);
        scene->Clear();
        ReleaseRegistry();
    }
}

TEST_F(SpriteObjectTest, TheHotSpotIsInTenThousandthsOfTheImage) {
    Load("r.AddHotspot(5000, 5000, 0, 1000); r.AddZoom(100, 100, 0, 500); r.AddZoom(200, 0, 0, 500);");
    AnimationHolder animation = Play();
    auto quads = Frame();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].v[0].x, 68.0f);
    EXPECT_EQ(quads[0].v[0].y, 34.0f);
    EXPECT_EQ(quads[0].v[2].x, 132.0f);
    EXPECT_EQ(quads[0].v[2].y, 66.0f);
    EXPECT_EQ(BoundsOf(*animation, "s"), (TRect<int>{68, 34, 132, 66}));

    // A vertical zoom of 0 draws at the horizontal scale, but the rectangle is flat.
    quads = Frame(500.0f);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].v[0].x, 36.0f);
    EXPECT_EQ(quads[0].v[0].y, 18.0f);
    EXPECT_EQ(quads[0].v[2].x, 164.0f);
    EXPECT_EQ(quads[0].v[2].y, 82.0f);
    EXPECT_EQ(BoundsOf(*animation, "s"), (TRect<int>{36, 50, 164, 50}));
}

TEST_F(SpriteObjectTest, AMissingImageDrawsNothing) {
    Load("r.AddColor(255, 255, 0, 0, 0, 1000);", 9);
    AnimationHolder animation = Play();
    EXPECT_TRUE(Frame().empty());
    EXPECT_EQ(BoundsOf(*animation, "s"), (TRect<int>{}));
    EXPECT_EQ(SpriteOf(*animation)->GetColor(), 0xFFFFFFFFu);
}

TEST_F(SpriteObjectTest, AColourSetByTheGameOutlastsTrackChanges) {
    Load("r.AddColor(255, 255, 0, 0, 0, 1000); r.AddBlendMode(2, 500); r.AddBlendMode(3, 500);");
    AnimationHolder animation = Play();
    Frame();
    SpriteOf(*animation)->SetColor(0x8000FF00, 0);
    ClearQuads();
    scene->Render();
    ASSERT_EQ(Quads().size(), 1u);
    EXPECT_EQ(Quads()[0].blend, 0);
    EXPECT_EQ(Quads()[0].v[3].col, 0x8000FF00u);
    EXPECT_EQ(SpriteOf(*animation)->GetColor(), 0x8000FF00u);

    // The blend track's next change recomputes the mode, the opacity the
    // alpha; the set colour stays.
    const auto& quads = Frame(600.0f);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].blend, BLEND_COLORADD | BLEND_ALPHAADD);
    EXPECT_EQ(quads[0].v[0].col, 0xFF00FF00u);
}

TEST_F(SpriteObjectTest, ARotationSwayTurnsTheSprite) {
    engine->SetFrameDelta(0.5f);
    // +-90 degrees over 2 s: it starts at the middle, 0, and a quarter
    // period later stands at +90.
    Load("r.AddHotspot(5000, 5000, 0, 1000); r.AddParamModifier(1, 1, 1, -90.0f, 90.0f, 2000.0f, 2000.0f);");
    Play();
    auto quads = Frame();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].v[0].x, 68.0f);
    quads = Frame();
    ASSERT_EQ(quads.size(), 1u);
    // Turned a quarter: the top-left corner is now at the top right.
    EXPECT_NEAR(quads[0].v[0].x, 116.0f, 0.01f);
    EXPECT_NEAR(quads[0].v[0].y, 18.0f, 0.01f);
}

}  // namespace
}  // namespace QX::Testing
