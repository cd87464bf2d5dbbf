/*
 * Draws sprites through an engine that records quads and checks corners, texture coordinates,
 * colours and depth on the recorded vertices. A sprite is set up, rendered, and then read back as
 * the newest quad, since quads from earlier cases stay in the list. Vertices run top-left,
 * top-right, bottom-right, bottom-left, and this order stays with the sprite when it is turned or
 * mirrored. The bounding box is compared with the corners expected from drawing, which ties the
 * two calculations together. The last test turns to the engine references held by counted sprites.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/core/Holder.h"
#include "framework/media/HgeSprite.h"
#include "tests/framework/media/DrawingFixture.h"

namespace QX {
namespace {

struct Corner {
    float x, y;
};

class HgeSpriteTest : public Testing::CDrawingTest {
protected:
    // Corners are given in vertex order, and there must be four of them. The default tolerance of
    // zero demands exact values, which suits whole-number positions without rotation.
    void ExpectCorners(const hgeQuad& quad, const std::vector<Corner>& corners, float tolerance = 0.0f) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(quad.v[i].x, corners[i].x, tolerance) << "vertex " << i;
            EXPECT_NEAR(quad.v[i].y, corners[i].y, tolerance) << "vertex " << i;
        }
    }
};

TEST_F(HgeSpriteTest, RenderPlacesTheHotSpotAtThePosition) {
    hgeSprite sprite(kTexture, 64, 0, 32, 16);
    EXPECT_EQ(engine->RefCount(), references + 1);
    sprite.SetHotSpot(16, 8);
    sprite.Render(100, 100);
    ASSERT_EQ(Quads().size(), 1u);
    // The hot spot is taken off the position: 100 - 16 = 84 and 100 - 8 = 92, and the size is
    // added to that. The texture of 256 by 128 gives 64 / 256 = 0.25, 96 / 256 = 0.375 and 16 /
    // 128 = 0.125.
    Testing::ExpectDefaultQuad(
        Quads()[0], {{84, 92, 0.25f, 0}, {116, 92, 0.375f, 0}, {116, 108, 0.375f, 0.125f}, {84, 108, 0.25f, 0.125f}},
        kTexture, BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_NOZWRITE);
}

TEST_F(HgeSpriteTest, TextureCoordinatesFollowTheRectangle) {
    struct Case {
        HTEXTURE texture;
        float x, y, width, height;
        float u1, v1, u2, v2;
    };
    // The second corner is origin plus size, divided by the size of the texture. With a size of 1
    // by 1 the pixel values pass through unchanged: 2 + 4 = 6 and 3 + 5 = 8.
    const Case kCases[] = {
        {kTexture, 64, 0, 64, 64, 0.25f, 0, 0.5f, 0.5f},
        {kTexture, 0, 0, 256, 128, 0, 0, 1, 1},
        {0, 2, 3, 4, 5, 2, 3, 6, 8},   // no texture: a texture of 1 by 1
        {99, 2, 3, 4, 5, 2, 3, 6, 8},  // the engine knows no size: likewise
    };
    for (const Case& c : kCases) {
        hgeSprite sprite(c.texture, c.x, c.y, c.width, c.height);
        sprite.Render(0, 0);
        const hgeQuad& quad = Quads().back();
        EXPECT_EQ(quad.tex, c.texture);
        EXPECT_EQ(quad.v[0].tx, c.u1);
        EXPECT_EQ(quad.v[0].ty, c.v1);
        EXPECT_EQ(quad.v[1].tx, c.u2);
        EXPECT_EQ(quad.v[1].ty, c.v1);
        EXPECT_EQ(quad.v[2].tx, c.u2);
        EXPECT_EQ(quad.v[2].ty, c.v2);
        EXPECT_EQ(quad.v[3].tx, c.u1);
        EXPECT_EQ(quad.v[3].ty, c.v2);
    }
}

TEST_F(HgeSpriteTest, RenderExScalesAndTurnsAboutTheHotSpot) {
    struct Case {
        float rotation, hscale, vscale;
        std::vector<Corner> corners;
    };
    // With scale 2 the left edge is 100 - 16 x 2 = 68 and the top is 100 - 8 x 2 = 84. A scale of
    // -1 swaps left and right, so vertex 0 ends up on the right at 116. In the quarter turn the
    // top-left offset (-16, -8) becomes (8, -16), which gives (108, 84).
    const Case kCases[] = {
        {0, 1, 1, {{84, 92}, {116, 92}, {116, 108}, {84, 108}}},
        {0, 2, 0, {{68, 84}, {132, 84}, {132, 116}, {68, 116}}},  // vertical 0: the horizontal scale
        {0, 1, 3, {{84, 76}, {116, 76}, {116, 124}, {84, 124}}},
        {0, -1, 1, {{116, 92}, {84, 92}, {84, 108}, {116, 108}}},
        // A quarter turn: (a, b) goes to (-b, a).
        {1.5707964f, 1, 1, {{108, 84}, {108, 116}, {92, 116}, {92, 84}}},
        {1.5707964f, 2, 0, {{116, 68}, {116, 132}, {84, 132}, {84, 68}}},
    };
    hgeSprite sprite(kTexture, 0, 0, 32, 16);
    sprite.SetHotSpot(16, 8);
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.rotation << " " << c.hscale << " " << c.vscale);
        sprite.RenderEx(100, 100, c.rotation, c.hscale, c.vscale);
        ExpectCorners(Quads().back(), c.corners, c.rotation == 0 ? 0.0f : 1e-4f);

        hgeRect box;
        // Drawing replaces a vertical scale of 0 by the horizontal one, but the box does not, so
        // the replacement is made here to compare like with like.
        sprite.GetBoundingBoxEx(100, 100, c.rotation, c.hscale, c.vscale == 0 ? c.hscale : c.vscale, &box);
        // Which corner is outermost changes with rotation and mirroring, so the expected box is
        // searched for among all four.
        float x1 = c.corners[0].x, x2 = x1, y1 = c.corners[0].y, y2 = y1;
        for (const Corner& corner : c.corners) {
            x1 = std::min(x1, corner.x);
            x2 = std::max(x2, corner.x);
            y1 = std::min(y1, corner.y);
            y2 = std::max(y2, corner.y);
        }
        EXPECT_NEAR(box.x1, x1, 1e-4f);
        EXPECT_NEAR(box.x2, x2, 1e-4f);
        EXPECT_NEAR(box.y1, y1, 1e-4f);
        EXPECT_NEAR(box.y2, y2, 1e-4f);
    }
}

TEST_F(HgeSpriteTest, BoundingBoxTakesAVerticalScaleOfZeroAsItIs) {
    hgeSprite sprite(kTexture, 0, 0, 32, 16);
    sprite.SetHotSpot(16, 8);
    hgeRect box;
    // An old point far away would keep x1 and y1 at -1000 if the box were only extended.
    box.Encapsulate(-1000, -1000);  // cleared first
    EXPECT_EQ(sprite.GetBoundingBoxEx(100, 100, 0, 2, 0, &box), &box);
    EXPECT_EQ(box.x1, 68);
    EXPECT_EQ(box.x2, 132);
    // The height shrinks to nothing around the hot spot, so both edges lie at y 100.
    EXPECT_EQ(box.y1, 100);
    EXPECT_EQ(box.y2, 100);
    EXPECT_TRUE(Quads().empty());
}

TEST_F(HgeSpriteTest, Render4VAndVertexColours) {
    hgeSprite sprite(0, 0, 0, 10, 10);
    sprite.SetColor(0x80FF0000u);
    // The call without an index has coloured all four vertices; this one replaces vertex 2 alone.
    // The indices 4 and -2 that follow must change nothing, which the comparison of all four
    // colours confirms.
    sprite.SetColor(0xFF00FF00u, 2);
    sprite.SetColor(0xFF0000FFu, 4);   // no such vertex
    sprite.SetColor(0xFF0000FFu, -2);  // nor this
    sprite.SetZ(0.25f, 1);
    sprite.SetBlendMode(BLEND_COLORADD | BLEND_ALPHABLEND | BLEND_ZWRITE);
    sprite.Render4V(1, 2, 3, 4, 5, 6, 7, 8);
    const hgeQuad& quad = Quads().back();
    ExpectCorners(quad, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    const std::uint32_t colours[4] = {0x80FF0000u, 0x80FF0000u, 0xFF00FF00u, 0x80FF0000u};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(quad.v[i].col, colours[i]);
        EXPECT_EQ(sprite.GetColor(i), colours[i]);
        // Only vertex 1 was moved in depth; the others show the starting value of 0.5.
        EXPECT_EQ(quad.v[i].z, i == 1 ? 0.25f : 0.5f);
    }
    EXPECT_EQ(sprite.GetColor(7), 0u);
    EXPECT_EQ(quad.blend, BLEND_COLORADD | BLEND_ALPHABLEND | BLEND_ZWRITE);
    EXPECT_EQ(sprite.GetBlendMode(), quad.blend);
    // Starting at -1 makes sure that the zeros below were written by the call.
    float hx = -1, hy = -1;
    sprite.GetHotSpot(&hx, &hy);
    EXPECT_EQ(hx, 0);
    EXPECT_EQ(hy, 0);
    EXPECT_EQ(sprite.GetWidth(), 10);
    EXPECT_EQ(sprite.GetHeight(), 10);
    EXPECT_EQ(sprite.GetTexture(), 0u);
}

TEST_F(HgeSpriteTest, CountedSpritesShareOneEngineReferenceEach) {
    {
        THolder<HGENS::CHGESprite> first(new HGENS::CHGESprite(kTexture, 0, 0, 8, 8));
        // This holder shares the first one's sprite, so no new engine reference is taken: three
        // holders, two sprites, two references.
        THolder<HGENS::CHGESprite> second = first;
        THolder<HGENS::CHGESprite> third(new HGENS::CHGESprite(0, 0, 0, 8, 8));
        EXPECT_EQ(engine->RefCount(), references + 2);
        // The sprite lives on through the second holder, so its reference stays until the block
        // ends.
        first.Reset();
        EXPECT_EQ(engine->RefCount(), references + 2);
    }
    EXPECT_EQ(engine->RefCount(), references);
}

}  // namespace
}  // namespace QX
