// The headless engine's pixels: quads, lines and point sprites drawn in
// software with the GL engine's rules, read back through Target_ReadPixels.
#include <gtest/gtest.h>

#include <vector>

#include "engine/headless/HeadlessEngine.h"
#include "tests/support/DrawChecks.h"

namespace {

// The screen is 16 by 16, so a full cover counts 256 pixels and the expected numbers can be worked
// out by hand.
constexpr int kSide = 16;
// Colours are 0xAARRGGBB; this is opaque blue.
constexpr std::uint32_t kBlue = 0xFF0000FF;

using QX::Testing::NearPixel;
using QX::Testing::RectQuad;

// Sets up a small screen with pixel drawing switched on. Tests draw through Frame and then check
// the returned copy of the screen.
class SoftwareRasterTest : public ::testing::Test {
protected:
    void SetUp() override {
        hge->System_SetStateInt(HGE_SCREENWIDTH, kSide);
        hge->System_SetStateInt(HGE_SCREENHEIGHT, kSide);
        ASSERT_TRUE(hge->System_Initiate());
        engine->SetDrawPixels(true);
    }

    // A 4 by 4 texture with one colour in its 16 texels, so the texel read does not depend on
    // texture coordinates. The false asks for a lock that may write.
    HTEXTURE Solid(std::uint32_t argb) {
        const HTEXTURE t = hge->Texture_Create(4, 4);
        std::uint32_t* texels = hge->Texture_Lock(t, false);
        for (int i = 0; i < 16; ++i) texels[i] = argb;
        hge->Texture_Unlock(t);
        return t;
    }

    // Clears the screen, draws, and reads it back.
    template <class Draw>
    std::vector<std::uint32_t> Frame(Draw draw, std::uint32_t background = kBlue) {
        // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(hge->Gfx_BeginScene());
        hge->Gfx_Clear(background);
        draw();
        hge->Gfx_EndScene();
        std::vector<std::uint32_t> pixels(kSide * kSide);
        // Target 0 is the screen. It is read after EndScene, when the frame's drawing is done.
        EXPECT_TRUE(hge->Target_ReadPixels(0, pixels.data(), kSide, kSide));
        return pixels;
    }

    // Pixels lie row by row: (7, 7) is at index 7 * 16 + 7 = 119.
    static std::uint32_t At(const std::vector<std::uint32_t>& pixels, int x, int y) { return pixels[y * kSide + x]; }
    static int CountOf(const std::vector<std::uint32_t>& pixels, std::uint32_t value) {
        int count = 0;
        for (std::uint32_t p : pixels) count += p == value;
        return count;
    }

    Headless::CScopedEngine engine;
    HGE* hge = engine.Hge();
};

TEST_F(SoftwareRasterTest, BlendModesMixColourTexelAndScreen) {
    const HTEXTURE grey = Solid(0xFF808080);
    const HTEXTURE dark = Solid(0xFF404040);
    const HTEXTURE halfRed = Solid(0x80FF0000);
    struct Case {
        const char* what;
        std::uint32_t color;
        HTEXTURE tex;
        int blend;
        std::uint32_t expect;
    };
    // Over blue, half red added keeps blue at 255 and adds 128 red, with alpha held at 255. Grey
    // times 0xFFFF8000 gives 255 * 128 / 255 = 0x80 red and 128 * 128 / 255 = 0x40 green. Texel
    // plus colour adds per channel: 0x40 + 0x10 = 0x50. The last case reaches the first one's
    // result with the half alpha coming from the texel.
    const Case cases[] = {
        // Alpha for alpha too: 128 * 128 / 255 + 255 * 127 / 255.
        {"half red blended", 0x80FF0000, 0, BLEND_COLORMUL | BLEND_ALPHABLEND, 0xBF80007F},
        {"half red added", 0x80FF0000, 0, BLEND_COLORMUL | BLEND_ALPHAADD, 0xFF8000FF},
        {"texel times colour", 0xFFFF8000, grey, BLEND_DEFAULT, 0xFF804000},
        {"texel plus colour", 0xFF102030, dark, BLEND_COLORADD | BLEND_ALPHABLEND, 0xFF506070},
        {"texel alpha times colour alpha", 0xFFFFFFFF, halfRed, BLEND_DEFAULT, 0xBF80007F},
    };
    for (const Case& c : cases) {
        const auto pixels = Frame([&] {
            const hgeQuad q = RectQuad(0, 0, kSide, kSide, c.color, c.tex, c.blend);
            hge->Gfx_RenderQuad(&q);
        });
        // A difference of 1 per channel is allowed for rounding.
        EXPECT_TRUE(NearPixel(At(pixels, 7, 7), c.expect, 1)) << c.what;
        // Every pixel is covered once, the shared diagonal too.
        EXPECT_EQ(CountOf(pixels, At(pixels, 7, 7)), kSide * kSide) << c.what;
    }
}

TEST_F(SoftwareRasterTest, ClippingTransformAndCullingLimitWhatIsDrawn) {
    constexpr std::uint32_t kWhite = 0xFFFFFFFF;
    const hgeQuad whole = RectQuad(0, 0, kSide, kSide, kWhite, 0, BLEND_DEFAULT);
    struct Case {
        const char* what;
        int clip[4];
        float scale;
        int cull;
        int expect;
    };
    // A clip is x, y, width, height. {12, -5, 10, 10} spans x 12 to 22 and y -5 to 5, which the
    // screen cuts to 4 by 5 pixels. A clip of zeros means the full screen and a scale of 0 means
    // no transform. Scale 0.5 leaves 8 * 8 = 64 pixels. Cull mode 1 draws either winding;
    // RectQuad's corners run clockwise, so 2 drops the quad and 3 keeps it.
    const Case cases[] = {
        {"clipped to 4..12", {4, 4, 8, 8}, 0, 1, 64},
        {"clipping past the edge is cut", {12, -5, 10, 10}, 0, 1, 4 * 5},
        {"half size about the corner", {0, 0, 0, 0}, 0.5f, 1, 64},
        {"clockwise culled", {0, 0, 0, 0}, 0, 2, 0},
        {"counter-clockwise culled", {0, 0, 0, 0}, 0, 3, kSide * kSide},
    };
    for (const Case& c : cases) {
        const auto pixels = Frame([&] {
            hge->Gfx_SetClipping(c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
            hge->Gfx_SetTransform(0, 0, 0, 0, 0, c.scale, c.scale);
            hge->Gfx_SetCullMode(c.cull);
            hge->Gfx_RenderQuad(&whole);
        });
        EXPECT_EQ(CountOf(pixels, kWhite), c.expect) << c.what;
    }
    // The cull mode is set back by hand, so the frame below depends only on the clipping and
    // transform it starts with.
    hge->Gfx_SetCullMode(1);
    // A new scene starts unclipped and untransformed.
    const auto pixels = Frame([&] { hge->Gfx_RenderQuad(&whole); });
    EXPECT_EQ(CountOf(pixels, kWhite), kSide * kSide);
}

TEST_F(SoftwareRasterTest, LinesPointSpritesAndRenderTargets) {
    constexpr std::uint32_t kRed = 0xFFFF0000;
    // The target is drawn in a scene of its own, ended before the screen's scene begins: green,
    // with a red 4 by 4 square in the top left corner.
    const HTARGET target = hge->Target_Create(8, 8, false);
    ASSERT_TRUE(hge->Gfx_BeginScene(target));
    hge->Gfx_Clear(0xFF00FF00);
    const hgeQuad corner = RectQuad(0, 0, 4, 4, kRed, 0, BLEND_DEFAULT);
    hge->Gfx_RenderQuad(&corner);
    hge->Gfx_EndScene();

    const auto pixels = Frame([&] {
        hge->Gfx_RenderLine(2, 1, 10, 1, kRed);
        const hgePointSprite point{4, 12, 2, kRed};
        hge->Gfx_RenderPoints(0, BLEND_DEFAULT, &point, 1);
        // The target's picture, drawn at (8, 0) in its own size.
        const hgeQuad picture = RectQuad(8, 4, 16, 12, 0xFFFFFFFF, hge->Target_GetTexture(target), BLEND_DEFAULT);
        hge->Gfx_RenderQuad(&picture);
    });
    // The line fills row 1 from x 2 up to, not including, x 10.
    for (int x = 0; x < kSide; ++x) EXPECT_EQ(At(pixels, x, 1), x >= 2 && x < 10 ? kRed : kBlue) << x;
    // The point covers the 2 x 2 pixels around (4, 12).
    EXPECT_EQ(At(pixels, 3, 11), kRed);
    EXPECT_EQ(At(pixels, 4, 12), kRed);
    // Two pixels wide around (4, 12) means 3 up to, not including, 5 across and 11 up to 13 down,
    // so (5, 13) lies just outside.
    EXPECT_EQ(At(pixels, 5, 13), kBlue);
    // The picture's corner is at (8, 4), so this is target pixel (1, 1) in the red square, and
    // (13, 9) below is (5, 5) in the green. A picture drawn upside down or mirrored would fail
    // here.
    EXPECT_EQ(At(pixels, 9, 5), kRed);
    EXPECT_EQ(At(pixels, 13, 9), 0xFF00FF00);
}

TEST(SoftwareRaster, OffByDefaultOnlyClearsChangePixels) {
    Headless::CScopedEngine engine;
    HGE* hge = engine.Hge();
    ASSERT_TRUE(hge->System_Initiate());
    ASSERT_TRUE(hge->Gfx_BeginScene());
    hge->Gfx_Clear(kBlue);
    // This white quad covers pixel (0, 0), which must stay blue because SetDrawPixels was not
    // called.
    const hgeQuad q = RectQuad(0, 0, 100, 100, 0xFFFFFFFF, 0, BLEND_DEFAULT);
    hge->Gfx_RenderQuad(&q);
    hge->Gfx_EndScene();
    std::uint32_t pixel = 0;
    ASSERT_TRUE(hge->Target_ReadPixels(0, &pixel, 1, 1));
    EXPECT_EQ(pixel, kBlue);
}

}  // namespace
