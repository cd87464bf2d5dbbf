// Pixels read back from the real engine on the offscreen driver.
#include <SDL2/SDL.h>

#include <cmath>
#include <vector>

#include "engine/gl/GlEngine.h"
#include "tests/engine/gl/GlTestEngine.h"

namespace {

using GlTest::NearPixel;

// Draws small scenes through the engine, reads the pixels back as 0xAARRGGBB values and compares
// single ones with colours worked out by hand. A test makes its textures and targets, draws
// between Gfx_BeginScene and Gfx_EndScene, and then hands the target to Read, where target 0
// stands for the 640 x 480 screen. Pixel (x, y) lies at index y * width + x, with row 0 at the
// top. Cull mode, texture clamp and window size belong to the engine or its window, so tests that
// change them put them back. The move to the warmed-up drawing can be watched only while the
// drawing is still cold.
class GlDrawing : public GlTest::CGlEngineTest {
protected:
    std::vector<std::uint32_t> Read(HTARGET target, int w, int h) {
        // The filler is a colour no test expects, so a readback that leaves pixels untouched shows
        // up as a mismatch rather than as plausible black.
        std::vector<std::uint32_t> pixels(static_cast<size_t>(w * h), 0xDEADBEEF);
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value; after a failure the caller still gets a vector of full size to index.
        EXPECT_TRUE(hge()->Target_ReadPixels(target, pixels.data(), w, h));
        return pixels;
    }
};

// One draw over a cleared target: the source colour comes from texel and vertex colour, and is
// then blended with dest.
struct BlendCase {
    const char* name;
    int blend;
    std::uint32_t dest;     // cleared colour
    std::uint32_t texel;    // 0: no texture
    std::uint32_t color;    // vertex colour
    // First row: alpha 0x80 is about 0.5, so red is 255 * 0.5 = 0x80, blue keeps 0x7F, and alpha
    // is 0x80 * 0.5 + 0xFF * 0.5 = 0xBF. With colour added, only the colour channels add and alpha
    // still multiplies: texel 0x202020 plus 0x400000 gives 0x602020, which at half alpha adds
    // 0x301010 to the blue 0x40 and makes 0x301050.
    std::uint32_t expected;
};

// Alpha uses the same factors as colour; multiplications round to within 2.
const BlendCase kBlendCases[] = {
    {"alpha blend, untextured", BLEND_DEFAULT, 0xFF0000FF, 0, 0x80FF0000, 0xBF80007F},
    {"alpha blend, opaque texel keeps its bytes", BLEND_DEFAULT, 0xFF0000FF, 0xFF112233, 0xFFFFFFFF, 0xFF112233},
    {"alpha blend, texel alpha times colour", BLEND_DEFAULT, 0xFF000000, 0x80FFFFFF, 0xFF808080, 0xBF404040},
    {"additive, colour multiplied", BLEND_COLORMUL | BLEND_ALPHAADD, 0xFF0000FF, 0, 0x80FF0000, 0xFF8000FF},
    {"additive, colour added", BLEND_COLORADD | BLEND_ALPHAADD, 0xFF000040, 0xFF202020, 0x80400000, 0xFF301050},
    {"additive, colour added, untextured shows the colour", BLEND_COLORADD, 0xFF000000, 0, 0xFF112233, 0xFF112233},
    {"alpha blend, colour added", BLEND_COLORADD | BLEND_ALPHABLEND, 0xFF000040, 0xFF202020, 0x80400000, 0xBF301030},
    {"alpha blend, colour added saturates", BLEND_COLORADD | BLEND_ALPHABLEND, 0xFF000000, 0xFFC0C0C0, 0xFF808080,
     0xFFFFFFFF},
    {"alpha blend with z write", BLEND_DEFAULT | BLEND_ZWRITE, 0xFF0000FF, 0, 0x80FF0000, 0xBF80007F},
};

TEST_F(GlDrawing, BlendModesGiveTheExpectedPixels) {
    const HTARGET target = hge()->Target_Create(16, 16, false);
    ASSERT_NE(target, 0u);
    for (const BlendCase& c : kBlendCases) {
        SCOPED_TRACE(c.name);
        // A single texel fills the quad with one colour, so the result depends on the blending and
        // not on where the texture is sampled. Handle 0 draws untextured.
        const HTEXTURE texture = c.texel ? SolidTexture(1, 1, c.texel) : 0;
        ASSERT_TRUE(hge()->Gfx_BeginScene(target));
        hge()->Gfx_Clear(c.dest);
        const hgeQuad quad = Quad(0, 0, 16, 16, c.color, texture, c.blend);
        hge()->Gfx_RenderQuad(&quad);
        hge()->Gfx_EndScene();
        // Pixel (8, 8) is well inside the quad, away from its edges. The tolerance of 2 per
        // channel leaves room for drivers that round the multiplications differently.
        EXPECT_TRUE(NearPixel(Read(target, 16, 16)[8 * 16 + 8], c.expected, 2));
        if (texture) hge()->Texture_Free(texture);
    }
    hge()->Target_Free(target);
}

// Top row red, bottom row green, drawn 1:1 so that every pixel is one texel.
TEST_F(GlDrawing, RenderTargetTextureDrawsUpright) {
    const HTEXTURE picture = hge()->Texture_Create(2, 2);
    std::uint32_t* texels = hge()->Texture_Lock(picture, false);
    ASSERT_NE(texels, nullptr);
    // Rows of a locked texture are this width apart, which may be more than the 2 asked for, so
    // the second row starts at texels[stride] and not at texels[2].
    const int stride = hge()->Texture_GetWidth(picture);
    texels[0] = texels[1] = 0xFFFF0000;
    texels[stride] = texels[stride + 1] = 0xFF00FF00;
    hge()->Texture_Unlock(picture);

    const HTARGET target = hge()->Target_Create(4, 4, false);
    ASSERT_TRUE(hge()->Gfx_BeginScene(target));
    hge()->Gfx_Clear(0xFF0000FF);
    // Covers only the top left 2 x 2 of the 4 x 4 target. The blue left around it makes a flipped
    // picture visible, as the top row would then be blue.
    const hgeQuad intoTarget = Quad(0, 0, 2, 2, 0xFFFFFFFF, picture, BLEND_DEFAULT);
    hge()->Gfx_RenderQuad(&intoTarget);
    hge()->Gfx_EndScene();

    const std::vector<std::uint32_t> direct = Read(target, 4, 4);
    EXPECT_EQ(direct[0], 0xFFFF0000u);
    EXPECT_EQ(direct[4], 0xFF00FF00u);
    EXPECT_EQ(direct[3 * 4 + 3], 0xFF0000FFu);

    const HTEXTURE targetTexture = hge()->Target_GetTexture(target);
    ASSERT_NE(targetTexture, 0u);
    // The lock must show the same row order as Target_ReadPixels: red first, green one stride
    // further on.
    const std::uint32_t* locked = hge()->Texture_Lock(targetTexture, true);
    ASSERT_NE(locked, nullptr);
    EXPECT_EQ(locked[0], 0xFFFF0000u);
    EXPECT_EQ(locked[hge()->Texture_GetWidth(targetTexture)], 0xFF00FF00u);
    hge()->Texture_Unlock(targetTexture);

    ASSERT_TRUE(hge()->Gfx_BeginScene());
    hge()->Gfx_Clear(0xFF000000);
    const hgeQuad ontoScreen = Quad(10, 10, 14, 14, 0xFFFFFFFF, targetTexture, BLEND_DEFAULT);
    hge()->Gfx_RenderQuad(&ontoScreen);
    // Reads while the scene is still open, so the quad just submitted has to be in the picture
    // before Gfx_EndScene is called.
    const std::vector<std::uint32_t> screen = Read(0, 640, 480);
    hge()->Gfx_EndScene();
    EXPECT_EQ(screen[10 * 640 + 10], 0xFFFF0000u);
    EXPECT_EQ(screen[10 * 640 + 11], 0xFFFF0000u);
    EXPECT_EQ(screen[11 * 640 + 10], 0xFF00FF00u);
    // Screen row 12 is the target's row 2, which held only the blue clear colour. Row 9 is just
    // above the quad and stays black.
    EXPECT_EQ(screen[12 * 640 + 10], 0xFF0000FFu);
    EXPECT_EQ(screen[9 * 640 + 10], 0xFF000000u);

    hge()->Target_Free(target);
    hge()->Texture_Free(picture);
}

TEST_F(GlDrawing, ClippingIsAScissorInLogicalCoordinates) {
    const HTARGET target = hge()->Target_Create(64, 64, false);
    ASSERT_TRUE(hge()->Gfx_BeginScene(target));
    hge()->Gfx_Clear(0xFF000000);
    // The arguments are x, y, width and height: columns 10 to 39 and rows 20 to 24 stay open.
    hge()->Gfx_SetClipping(10, 20, 30, 5);
    const hgeQuad full = Quad(0, 0, 64, 64, 0xFFFFFFFF, 0, BLEND_DEFAULT);
    hge()->Gfx_RenderQuad(&full);
    hge()->Gfx_EndScene();
    const std::vector<std::uint32_t> clipped = Read(target, 64, 64);
    struct Probe {
        int x, y;
        std::uint32_t expected;
    };
    // The first two probes are opposite corners of the open area; the other four lie one pixel
    // outside its left, right, top and bottom edge, so an error of one pixel or a flipped y is
    // caught.
    const Probe probes[] = {{10, 20, 0xFFFFFFFF}, {39, 24, 0xFFFFFFFF}, {9, 20, 0xFF000000},
                            {40, 24, 0xFF000000}, {10, 19, 0xFF000000}, {10, 25, 0xFF000000}};
    for (const Probe& p : probes) EXPECT_EQ(clipped[p.y * 64 + p.x], p.expected) << p.x << "," << p.y;

    // All zeros opens the whole target again; a new scene starts unclipped.
    ASSERT_TRUE(hge()->Gfx_BeginScene(target));
    hge()->Gfx_SetClipping(0, 0, 5, 5);
    hge()->Gfx_SetClipping();
    hge()->Gfx_Clear(0xFF00FF00);
    hge()->Gfx_EndScene();
    ASSERT_TRUE(hge()->Gfx_BeginScene(target));
    hge()->Gfx_RenderQuad(&full);
    hge()->Gfx_EndScene();
    const std::vector<std::uint32_t> opened = Read(target, 64, 64);
    // Opposite corners of the target; the second, at index 4095, lies far outside the 5 x 5 clip
    // set before.
    EXPECT_EQ(opened[0], 0xFFFFFFFFu);
    EXPECT_EQ(opened[63 * 64 + 63], 0xFFFFFFFFu);
    hge()->Target_Free(target);
}

TEST_F(GlDrawing, TransformScalesRotatesAndMoves) {
    const HTARGET target = hge()->Target_Create(64, 64, false);
    ASSERT_TRUE(hge()->Gfx_BeginScene(target));
    hge()->Gfx_Clear(0xFF000000);
    // A 10x4 bar doubled, turned a quarter clockwise, moved to (20, 20):
    // it covers x 12..20, y 20..40.
    hge()->Gfx_SetTransform(0, 0, 20, 20, static_cast<float>(M_PI / 2), 2, 2);
    // A point (x, y) becomes (2x, 2y) by scaling, (-2y, 2x) by the turn and (20 - 2y, 20 + 2x) by
    // the move. The corner (10, 4) thus lands on (12, 40).
    const hgeQuad bar = Quad(0, 0, 10, 4, 0xFFFFFFFF, 0, BLEND_DEFAULT);
    hge()->Gfx_RenderQuad(&bar);
    // Without arguments the transform is undone. Were it still in force, the dot's corner (50, 50)
    // would land on (-80, 120), outside the target.
    hge()->Gfx_SetTransform();
    const hgeQuad dot = Quad(50, 50, 52, 52, 0xFFFF0000, 0, BLEND_DEFAULT);
    hge()->Gfx_RenderQuad(&dot);
    hge()->Gfx_EndScene();
    const std::vector<std::uint32_t> p = Read(target, 64, 64);
    // The bar's middle and two pixels just inside opposite corners are white; the next four probes
    // are the first pixels beyond its left, right, top and bottom edge.
    EXPECT_EQ(p[30 * 64 + 16], 0xFFFFFFFFu);
    EXPECT_EQ(p[21 * 64 + 12], 0xFFFFFFFFu);
    EXPECT_EQ(p[39 * 64 + 19], 0xFFFFFFFFu);
    EXPECT_EQ(p[30 * 64 + 11], 0xFF000000u);
    EXPECT_EQ(p[30 * 64 + 20], 0xFF000000u);
    EXPECT_EQ(p[19 * 64 + 16], 0xFF000000u);
    EXPECT_EQ(p[40 * 64 + 16], 0xFF000000u);
    EXPECT_EQ(p[51 * 64 + 51], 0xFFFF0000u);
    hge()->Target_Free(target);
}

// Quads come clockwise on the screen (y down) from the top left.
TEST_F(GlDrawing, CullModeDropsTrianglesByScreenWinding) {
    const HTARGET target = hge()->Target_Create(8, 8, false);
    struct Case {
        int mode;
        bool mirrored;  // counter-clockwise on the screen
        bool drawn;
    };
    // Mode 1 draws both windings, 2 drops the clockwise one and 3 the counter-clockwise one.
    const Case cases[] = {{1, false, true}, {1, true, true},  {2, false, false},
                          {2, true, true},  {3, false, true}, {3, true, false}};
    for (const Case& c : cases) {
        ASSERT_TRUE(hge()->Gfx_BeginScene(target));
        hge()->Gfx_Clear(0xFF000000);
        hge()->Gfx_SetCullMode(c.mode);
        hgeQuad quad = Quad(0, 0, 8, 8, 0xFFFFFFFF, 0, BLEND_DEFAULT);
        // Exchanging the second and fourth corner walks the same square the other way round, so
        // the winding changes but not the area covered.
        if (c.mirrored) std::swap(quad.v[1], quad.v[3]);
        hge()->Gfx_RenderQuad(&quad);
        // Back to drawing both windings before the scene ends: the quad must obey the mode in
        // force when it was submitted, even if its drawing is put off, and the next test finds the
        // usual mode.
        hge()->Gfx_SetCullMode(1);
        hge()->Gfx_EndScene();
        EXPECT_EQ(Read(target, 8, 8)[4 * 8 + 4], c.drawn ? 0xFFFFFFFFu : 0xFF000000u)
            << "mode " << c.mode << (c.mirrored ? " mirrored" : "");
    }
    hge()->Target_Free(target);
}

TEST_F(GlDrawing, LinesAndPointSprites) {
    const HTARGET target = hge()->Target_Create(32, 32, false);
    const HTEXTURE white = SolidTexture(4, 4, 0xFFFFFFFF);
    ASSERT_TRUE(hge()->Gfx_BeginScene(target));
    hge()->Gfx_Clear(0xFF000000);
    hge()->Gfx_RenderLine(2, 5, 30, 5, 0xFF00FF00);
    // A sprite is centred on its position and its size is the full edge: 4 at (10, 20) reaches 2
    // to each side. The right and bottom edges are exclusive, so (12, 22) stays black.
    const hgePointSprite points[] = {{10, 20, 4, 0xFFFF0000}, {25, 25, 2, 0xFF0000FF}};
    hge()->Gfx_RenderPoints(white, BLEND_DEFAULT, points, 2);
    hge()->Gfx_EndScene();
    const std::vector<std::uint32_t> p = Read(target, 32, 32);
    EXPECT_EQ(p[5 * 32 + 16], 0xFF00FF00u);
    EXPECT_EQ(p[6 * 32 + 16], 0xFF000000u);
    EXPECT_EQ(p[18 * 32 + 8], 0xFFFF0000u);   // 8..12 x 18..22
    EXPECT_EQ(p[21 * 32 + 11], 0xFFFF0000u);
    EXPECT_EQ(p[22 * 32 + 12], 0xFF000000u);
    EXPECT_EQ(p[24 * 32 + 24], 0xFF0000FFu);  // 24..26
    EXPECT_EQ(p[26 * 32 + 26], 0xFF000000u);
    hge()->Texture_Free(white);
    hge()->Target_Free(target);
}

// A 2x1 texture (red, green) stretched to texture coordinates 0..2 over 4
// pixels: wrapping repeats it, clamping holds the last texel.
TEST_F(GlDrawing, TextureClampHoldsTheEdgeTexel) {
    const HTEXTURE texture = hge()->Texture_Create(2, 1);
    std::uint32_t* texels = hge()->Texture_Lock(texture, false);
    texels[0] = 0xFFFF0000;
    texels[1] = 0xFF00FF00;
    hge()->Texture_Unlock(texture);
    const HTARGET target = hge()->Target_Create(4, 1, false);
    for (bool clamp : {false, true}) {
        ASSERT_TRUE(hge()->Gfx_BeginScene(target));
        hge()->Gfx_SetTextureClamp(clamp);
        hgeQuad quad = Quad(0, 0, 4, 1, 0xFFFFFFFF, texture, BLEND_DEFAULT);
        // Corners 1 and 2 are the right edge. The four pixel centres now sample at 0.25, 0.75,
        // 1.25 and 1.75.
        quad.v[1].tx = quad.v[2].tx = 2;
        hge()->Gfx_RenderQuad(&quad);
        hge()->Gfx_SetTextureClamp(false);
        hge()->Gfx_EndScene();
        const std::vector<std::uint32_t> p = Read(target, 4, 1);
        EXPECT_EQ(p[0], 0xFFFF0000u);
        EXPECT_EQ(p[1], 0xFF00FF00u);
        // Only this pixel tells the modes apart: 1.25 wraps to 0.25, the red texel, or is held at
        // the green edge. The last pixel is green either way, as 1.75 wraps to 0.75.
        EXPECT_EQ(p[2], clamp ? 0xFF00FF00u : 0xFFFF0000u) << (clamp ? "clamp" : "wrap");
        EXPECT_EQ(p[3], 0xFF00FF00u);
    }
    hge()->Target_Free(target);
    hge()->Texture_Free(texture);
}

// Each of 48 cells is covered by a quad of one texture and then, in its
// middle, by a smaller quad of another: every quad changes the texture.
TEST_F(GlDrawing, InterleavedTexturesShareOneDrawCall) {
    constexpr int kTextures = 12;
    HTEXTURE textures[kTextures];
    std::uint32_t colors[kTextures];
    for (int i = 0; i < kTextures; ++i) {
        // Red rises from 10 to 230 while green falls from 250 to 30, so the twelve colours are
        // distinct and a texture taken for another is noticed.
        colors[i] = 0xFF000000u | static_cast<std::uint32_t>((20 * i + 10) << 16 | (250 - 20 * i) << 8 | (i % 3) * 100);
        textures[i] = SolidTexture(2, 2, colors[i]);
    }
    auto outer = [](int cell) { return cell % kTextures; };
    // The steps are chosen so that neighbouring quads differ: 5c + 3 equals neither c nor c + 1
    // modulo 12 for any cell c. Cell 0 uses textures 0 and 3, cell 1 uses 1 and 8.
    auto inner = [](int cell) { return (cell * 5 + 3) % kTextures; };
    const HTARGET target = hge()->Target_Create(96, 32, false);
    auto* engine = static_cast<Engine::CGlEngine*>(hge());
    ASSERT_TRUE(hge()->Gfx_BeginScene(target));
    hge()->Gfx_Clear(0xFF000000);
    // The result is dropped on purpose: taking the count here leaves only this scene's draws for
    // the call after Gfx_EndScene.
    engine->TakeDrawCalls();
    // The first quad follows no other and so is not a change: 96 quads make 95 changes.
    int changes = -1;
    for (int cell = 0; cell < 48; ++cell) {
        const float x = static_cast<float>(cell % 12 * 8), y = static_cast<float>(cell / 12 * 8);
        const hgeQuad big = Quad(x, y, x + 8, y + 8, 0xFFFFFFFF, textures[outer(cell)], BLEND_DEFAULT);
        const hgeQuad small = Quad(x + 2, y + 2, x + 6, y + 6, 0xFFFFFFFF, textures[inner(cell)], BLEND_DEFAULT);
        hge()->Gfx_RenderQuad(&big);
        hge()->Gfx_RenderQuad(&small);
        changes += 2;
    }
    hge()->Gfx_EndScene();
    const int drawCalls = engine->TakeDrawCalls();
    EXPECT_LT(drawCalls, changes);
    EXPECT_EQ(drawCalls, 1);  // every context offers at least 16 units
    const std::vector<std::uint32_t> p = Read(target, 96, 32);
    for (int cell = 0; cell < 48; ++cell) {
        const int x = cell % 12 * 8, y = cell / 12 * 8;
        // One pixel in from the cell's corner lies in the two-pixel rim of the big quad; four
        // pixels in lies on the small one. Together they check that sharing a draw call keeps both
        // the textures and the drawing order right.
        EXPECT_EQ(p[(y + 1) * 96 + x + 1], colors[outer(cell)]) << "cell " << cell;
        EXPECT_EQ(p[(y + 4) * 96 + x + 4], colors[inner(cell)]) << "cell " << cell;
    }
    hge()->Target_Free(target);
    for (HTEXTURE texture : textures) hge()->Texture_Free(texture);
}

// The picture is drawn at the logical size and copied to the window, scaled
// to its size; it reads back the same whatever the window's size, the right
// way up, clipped and culled, also once the frame is shown.
TEST_F(GlDrawing, ScreenPictureIsTheSameDrawnStraightOrCopied) {
    auto* window = static_cast<SDL_Window*>(hge()->System_GetStateHwnd(HGE_HWND));
    ASSERT_NE(window, nullptr);
    for (const bool logicalSize : {true, false}) {
        SCOPED_TRACE(logicalSize ? "window of the logical size" : "larger window");
        // 800 x 700 is larger and also not 4:3, so the window differs from the picture in shape as
        // well as in size.
        SDL_SetWindowSize(window, logicalSize ? 640 : 800, logicalSize ? 480 : 700);
        ASSERT_TRUE(hge()->Gfx_BeginScene());
        hge()->Gfx_Clear(0xFF000000);
        const hgeQuad corner = Quad(0, 0, 4, 4, 0xFFFF0000, 0, BLEND_DEFAULT);
        hge()->Gfx_RenderQuad(&corner);
        hge()->Gfx_SetClipping(100, 50, 20, 10);
        const hgeQuad full = Quad(0, 0, 640, 480, 0xFFFFFFFF, 0, BLEND_DEFAULT);
        hge()->Gfx_RenderQuad(&full);
        hge()->Gfx_SetClipping();
        // Mode 2 drops the clockwise quad and keeps the mirrored one. If copying to the window
        // turned the winding over, red would appear at (15, 305) and green would be missing.
        hge()->Gfx_SetCullMode(2);
        const hgeQuad clockwise = Quad(10, 300, 20, 310, 0xFFFF0000, 0, BLEND_DEFAULT);
        hgeQuad mirrored = Quad(30, 300, 40, 310, 0xFF00FF00, 0, BLEND_DEFAULT);
        std::swap(mirrored.v[1], mirrored.v[3]);
        hge()->Gfx_RenderQuad(&clockwise);
        hge()->Gfx_RenderQuad(&mirrored);
        hge()->Gfx_SetCullMode(1);
        hge()->Gfx_EndScene();
        // Read after the scene has ended and in logical pixels, so one set of probes serves both
        // window sizes.
        const std::vector<std::uint32_t> p = Read(0, 640, 480);
        struct Probe {
            int x, y;
            std::uint32_t expected;
        };
        // (1, 478) is where the red corner would appear if the picture were upside down, as row 1
        // would become row 478. The probes around 100 and 120 are the clip's edges, with the far
        // ones exclusive.
        const Probe probes[] = {{1, 1, 0xFFFF0000},    {1, 478, 0xFF000000},  {100, 50, 0xFFFFFFFF},
                                {119, 59, 0xFFFFFFFF}, {99, 50, 0xFF000000},  {120, 59, 0xFF000000},
                                {100, 49, 0xFF000000}, {100, 60, 0xFF000000}, {15, 305, 0xFF000000},
                                {35, 305, 0xFF00FF00}};
        for (const Probe& probe : probes) {
            EXPECT_EQ(p[probe.y * 640 + probe.x], probe.expected) << probe.x << "," << probe.y;
        }
    }
    // Gives later tests the window of logical size again.
    SDL_SetWindowSize(window, 640, 480);
}

TEST_F(GlDrawing, TexturesAndTargetsSurviveAWindowModeSwitch) {
    const HTEXTURE texture = SolidTexture(2, 2, 0xFF336699);
    const HTARGET target = hge()->Target_Create(4, 4, false);
    // Goes to full screen and back while the handles are held; both must stay usable without being
    // created again.
    hge()->System_SetStateBool(HGE_WINDOWED, false);
    hge()->System_SetStateBool(HGE_WINDOWED, true);
    ASSERT_TRUE(hge()->Gfx_BeginScene(target));
    const hgeQuad quad = Quad(0, 0, 4, 4, 0xFFFFFFFF, texture, BLEND_DEFAULT);
    hge()->Gfx_RenderQuad(&quad);
    hge()->Gfx_EndScene();
    EXPECT_EQ(Read(target, 4, 4)[5], 0xFF336699u);
    EXPECT_TRUE(hge()->System_GetStateBool(HGE_WINDOWED));
    hge()->Target_Free(target);
    hge()->Texture_Free(texture);
}

// The frame function is a plain function pointer without arguments, so what it draws and how long
// it may run are passed through these globals.
HTEXTURE g_warmTexture = 0;
HTARGET g_warmTarget = 0;
int g_framesLeft = 0;

// Draws the target's picture onto the screen, until the drawing is warm.
bool DrawUntilWarm() {
    // This adds a reference to the engine already running, which the Release below gives back;
    // without it the count would grow by one per frame.
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->Gfx_BeginScene();
    hge->Gfx_Clear(0xFF000000);
    const hgeQuad quad =
        QX::Testing::RectQuad(0, 0, 4, 4, 0xFFFFFFFF, hge->Target_GetTexture(g_warmTarget), BLEND_DEFAULT);
    hge->Gfx_RenderQuad(&quad);
    hge->Gfx_EndScene();
    // Asked before Release, while this function still holds its reference.
    const bool warm = static_cast<Engine::CGlEngine*>(hge)->DrawingWarm();
    hge->Release();
    // Returning true ends System_Start. The countdown is a way out for a drawing that never gets
    // warm: the loop then stops and the test fails on its assertion instead of hanging.
    return warm || --g_framesLeft <= 0;
}

// The drawing moves to a context of its own once that is warmed up: the
// textures, the targets and what they hold come along.
TEST_F(GlDrawing, TexturesAndTargetsSurviveTheMoveToTheWarmedUpDrawing) {
    auto* engine = static_cast<Engine::CGlEngine*>(hge());
    // The move happens once, so a drawing that is already warm would leave nothing to test.
    ASSERT_FALSE(engine->DrawingWarm()) << "an earlier test ran the frames";
    g_warmTexture = SolidTexture(2, 2, 0xFF336699);
    g_warmTarget = hge()->Target_Create(4, 4, false);
    ASSERT_TRUE(hge()->Gfx_BeginScene(g_warmTarget));
    const hgeQuad fill = Quad(0, 0, 4, 4, 0xFFFFFFFF, g_warmTexture, BLEND_DEFAULT);
    hge()->Gfx_RenderQuad(&fill);
    hge()->Gfx_EndScene();

    // 0 lifts the frame limit, so that it does not slow down the many frames the warming may take.
    hge()->System_SetStateInt(HGE_FPS, 0);
    hge()->System_SetStateFunc(HGE_FRAMEFUNC, &DrawUntilWarm);
    g_framesLeft = 100000;
    ASSERT_TRUE(hge()->System_Start());
    ASSERT_TRUE(engine->DrawingWarm());

    // This picture was drawn into the target before the frames ran and has not been redrawn since,
    // so it must have been carried over.
    EXPECT_EQ(Read(g_warmTarget, 4, 4)[5], 0xFF336699u);
    EXPECT_EQ(Read(0, 640, 480)[2 * 640 + 2], 0xFF336699u);
    ASSERT_TRUE(hge()->Gfx_BeginScene(g_warmTarget));
    // Covers the left half only and without a clear: column 0 turns red while column 3 has to keep
    // the old colour, which shows that the target can be drawn into and still holds its content.
    const hgeQuad half = Quad(0, 0, 2, 4, 0xFFFF0000, 0, BLEND_DEFAULT);
    hge()->Gfx_RenderQuad(&half);
    hge()->Gfx_EndScene();
    const std::vector<std::uint32_t> target = Read(g_warmTarget, 4, 4);
    EXPECT_EQ(target[4], 0xFFFF0000u);
    EXPECT_EQ(target[7], 0xFF336699u);
    ASSERT_TRUE(hge()->Gfx_BeginScene());
    hge()->Gfx_Clear(0xFF000000);
    // Draws with the texture itself, since the frames above used only the target's texture.
    const hgeQuad picture = Quad(10, 10, 12, 12, 0xFFFFFFFF, g_warmTexture, BLEND_DEFAULT);
    hge()->Gfx_RenderQuad(&picture);
    hge()->Gfx_EndScene();
    const std::vector<std::uint32_t> screen = Read(0, 640, 480);
    EXPECT_EQ(screen[11 * 640 + 11], 0xFF336699u);
    EXPECT_EQ(screen[13 * 640 + 13], 0xFF000000u);
    hge()->Target_Free(g_warmTarget);
    hge()->Texture_Free(g_warmTexture);
}

TEST_F(GlDrawing, TextureSizesAndLockedRectangles) {
    const HTEXTURE texture = hge()->Texture_Create(5, 3);
    ASSERT_NE(texture, 0u);
    // With true the size asked for comes back; without it, the width of a row in memory, which may
    // be larger.
    EXPECT_EQ(hge()->Texture_GetWidth(texture, true), 5);
    EXPECT_EQ(hge()->Texture_GetHeight(texture, true), 3);
    const int stride = hge()->Texture_GetWidth(texture);
    ASSERT_GE(stride, 5);
    // Lock a rectangle: the pointer is its top left, rows keep the texture's stride.
    std::uint32_t* corner = hge()->Texture_Lock(texture, false, 3, 1, 2, 2);
    ASSERT_NE(corner, nullptr);
    corner[0] = 0xFFFF0000;
    // One row down and one column right of the locked corner (3, 1), so (4, 2) in the whole
    // texture, its last texel.
    corner[stride + 1] = 0xFF00FF00;
    hge()->Texture_Unlock(texture);
    const std::uint32_t* all = hge()->Texture_Lock(texture, true);
    EXPECT_EQ(all[1 * stride + 3], 0xFFFF0000u);
    EXPECT_EQ(all[2 * stride + 4], 0xFF00FF00u);
    EXPECT_EQ(all[0], 0u);  // new textures are clear
    hge()->Texture_Unlock(texture);
    // A read-only lock uploads nothing.
    std::uint32_t* readOnly = hge()->Texture_Lock(texture, true);
    // Written through a read-only lock, so the change must be gone at the next lock, which finds
    // the texel clear again.
    readOnly[0] = 0xFFFFFFFF;
    hge()->Texture_Unlock(texture);
    EXPECT_EQ(hge()->Texture_Lock(texture, true)[0], 0u);
    hge()->Texture_Unlock(texture);
    hge()->Texture_Free(texture);
    // A freed handle is answered with width 0, and a picture that can't be loaded with handle 0.
    EXPECT_EQ(hge()->Texture_GetWidth(texture), 0);
    EXPECT_EQ(hge()->Texture_Load("no such picture.png"), 0u);
}

}  // namespace
