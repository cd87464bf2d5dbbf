// Point sprites on the offscreen driver: textured and tinted squares in
// each blend mode, the colour-added ones through the shader's own case.
#include <vector>

#include "tests/engine/gl/GlTestEngine.h"

namespace {

using GlTest::NearPixel;

struct SPointCase {
    const char* name;
    int blend;
    std::uint32_t expected;  // at the point's centre
};

// Dest 0xFF000040, texel 0xFF202020, point colour 0x80400000; alpha uses the
// colour's factors, multiplications round to within 2.
const SPointCase kPointCases[] = {
    {"colour added to the texel, added", BLEND_COLORADD | BLEND_ALPHAADD, 0xFF301050},
    {"colour added to the texel, alpha blended", BLEND_COLORADD | BLEND_ALPHABLEND, 0xBF301030},
    {"colour times the texel, alpha blended", BLEND_COLORMUL | BLEND_ALPHABLEND, 0xBF040020},
    {"colour times the texel, added", BLEND_COLORMUL | BLEND_ALPHAADD, 0xFF040040},
};

class GlPointSprites : public GlTest::CGlEngineTest {};

TEST_F(GlPointSprites, TexturedPointsBlendAsTheirModeSays) {
    const HTARGET target = hge()->Target_Create(16, 16, false);
    ASSERT_NE(target, 0u);
    const HTEXTURE texture = SolidTexture(2, 2, 0xFF202020);
    for (const SPointCase& c : kPointCases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(hge()->Gfx_BeginScene(target));
        hge()->Gfx_Clear(0xFF000040);
        const hgePointSprite points[] = {{8, 8, 8, 0x80400000}, {14, 14, 2, 0x80400000}};
        hge()->Gfx_RenderPoints(texture, c.blend, points, 2);
        hge()->Gfx_EndScene();
        std::vector<std::uint32_t> pixels(16 * 16, 0);
        ASSERT_TRUE(hge()->Target_ReadPixels(target, pixels.data(), 16, 16));
        EXPECT_TRUE(NearPixel(pixels[8 * 16 + 8], c.expected, 2));
        EXPECT_TRUE(NearPixel(pixels[4 * 16 + 4], c.expected, 2));  // the square spans 4..11
        EXPECT_EQ(pixels[3 * 16 + 3], 0xFF000040u);
        EXPECT_TRUE(NearPixel(pixels[14 * 16 + 14], c.expected, 2));
        EXPECT_EQ(pixels[11 * 16 + 13], 0xFF000040u);
    }
    hge()->Texture_Free(texture);
    hge()->Target_Free(target);
}

}  // namespace
