// What the recipe book's paper sheet asks of the real engine, read back as
// pixels on the offscreen driver: a page drawn into a render target, read
// back and written into a 512 x 512 texture with the alpha of a mask, then
// drawn as a front pass and a back pass told apart by cull modes, each
// flushed by a zero-length line that itself leaves no pixel.
#include <vector>

#include "tests/engine/gl/GlTestEngine.h"

namespace {

constexpr std::uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kGrey = 0xFF404040u;

class GlPaperSheet : public GlTest::CGlEngineTest {
protected:
    std::vector<std::uint32_t> Read(HTARGET target, int w, int h) {
        std::vector<std::uint32_t> pixels(static_cast<size_t>(w * h), 0xDEADBEEF);
        EXPECT_TRUE(hge()->Target_ReadPixels(target, pixels.data(), w, h));
        return pixels;
    }
};

TEST_F(GlPaperSheet, APageIsCapturedWithTheMaskAlphaAndDrawnFrontAndBack) {
    // The page: red on its left half, green on its right, drawn at (1, 2).
    const HTEXTURE page = hge()->Texture_Create(8, 4);
    std::uint32_t* texels = hge()->Texture_Lock(page, false);
    ASSERT_NE(texels, nullptr);
    const int stride = hge()->Texture_GetWidth(page);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) texels[y * stride + x] = x < 4 ? kRed : kGreen;
    hge()->Texture_Unlock(page);
    const HTARGET target = hge()->Target_Create(512, 512, false);
    ASSERT_NE(target, 0u);
    ASSERT_TRUE(hge()->Gfx_BeginScene(target));
    hge()->Gfx_Clear(0);
    const hgeQuad onPage = Quad(1, 2, 9, 6, 0xFFFFFFFF, page, BLEND_DEFAULT);
    hge()->Gfx_RenderQuad(&onPage);
    hge()->Gfx_EndScene();
    const std::vector<std::uint32_t> captured = Read(target, 512, 512);
    hge()->Target_Free(target);

    // The mask: opaque over the page's left part, half transparent elsewhere.
    const HTEXTURE mask = hge()->Texture_Create(512, 512);
    const HTEXTURE sheet = hge()->Texture_Create(512, 512);
    std::uint32_t* maskTexels = hge()->Texture_Lock(mask, false);
    ASSERT_NE(maskTexels, nullptr);
    for (int i = 0; i < 512 * 512; ++i) maskTexels[i] = (i % 512) < 5 ? 0xFFFFFFFFu : 0x80FFFFFFu;
    hge()->Texture_Unlock(mask);
    const std::uint32_t* alpha = hge()->Texture_Lock(mask, true);
    std::uint32_t* out = hge()->Texture_Lock(sheet, false);
    ASSERT_TRUE(alpha && out);
    ASSERT_EQ(hge()->Texture_GetWidth(sheet), 512);
    for (int i = 0; i < 512 * 512; ++i) out[i] = (alpha[i] & 0xFF000000u) | (captured[static_cast<size_t>(i)] & 0xFFFFFFu);
    hge()->Texture_Unlock(sheet);
    hge()->Texture_Unlock(mask);
    const std::uint32_t* written = hge()->Texture_Lock(sheet, true);
    EXPECT_EQ(written[3 * 512 + 2], kRed);
    EXPECT_EQ(written[3 * 512 + 7], 0x8000FF00u);
    EXPECT_EQ(written[100 * 512 + 100], 0x80000000u);
    hge()->Texture_Unlock(sheet);

    // Front and back: a clockwise quad on screen keeps the sheet's face, a
    // counter-clockwise (mirrored) one shows its back; each pass culls the
    // other winding.
    const HTEXTURE back = SolidTexture(4, 4, kBlue);
    const HTARGET screen = hge()->Target_Create(64, 32, false);
    ASSERT_TRUE(hge()->Gfx_BeginScene(screen));
    hge()->Gfx_Clear(kGrey);
    // The face shows the page's texels (1, 2) to (5, 6), four pixels each.
    hgeQuad face = Quad(4, 4, 20, 20, 0xFFFFFFFF, sheet, BLEND_DEFAULT);
    for (hgeVertex& v : face.v) v.tx = (1.0f + 4.0f * v.tx) / 512.0f, v.ty = (2.0f + 4.0f * v.ty) / 512.0f;
    hgeQuad mirrored = Quad(40, 4, 56, 20, 0xFFFFFFFF, sheet, BLEND_DEFAULT);
    std::swap(mirrored.v[1], mirrored.v[3]);
    for (const int pass : {3, 2}) {
        hge()->Gfx_RenderLine(0, 0, 0, 0, 0xFFFFFFFF, 0.5f);
        hge()->Gfx_SetCullMode(pass);
        face.tex = mirrored.tex = pass == 3 ? sheet : back;
        hge()->Gfx_RenderQuad(&face);
        hge()->Gfx_RenderQuad(&mirrored);
    }
    hge()->Gfx_RenderLine(0, 0, 0, 0, 0xFFFFFFFF, 0.5f);
    hge()->Gfx_SetCullMode(1);
    hge()->Gfx_EndScene();
    const std::vector<std::uint32_t> p = Read(screen, 64, 32);
    // The zero-length lines drew nothing.
    EXPECT_EQ(p[0], kGrey);
    // The face shows the captured page's red texel (opaque under the mask).
    EXPECT_EQ(p[10 * 64 + 10], kRed);
    // The mirrored quad shows only the back.
    EXPECT_EQ(p[10 * 64 + 48], kBlue);
    hge()->Target_Free(screen);
    for (const HTEXTURE texture : {page, mask, sheet, back}) hge()->Texture_Free(texture);
}

}  // namespace
