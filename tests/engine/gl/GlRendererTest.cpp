// The renderer on a GL context of its own, in both ways of choosing a
// texture unit per pixel: by indexing (where the driver allows it) and by
// testing each unit in turn (everywhere else).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/gl/GlRenderer.h"
#include "tests/support/DrawChecks.h"

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 32;
constexpr int kTextures = 12;

class GlRenderer : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override {
        // Another engine's context may be current in this program; it gets it back.
        m_previousWindow = SDL_GL_GetCurrentWindow();
        m_previousContext = SDL_GL_GetCurrentContext();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        m_window = SDL_CreateWindow("renderer", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(m_window, nullptr) << SDL_GetError();
        m_context = SDL_GL_CreateContext(m_window);
        ASSERT_NE(m_context, nullptr) << SDL_GetError();
        std::string missing;
        ASSERT_TRUE(m_gl.Load(missing)) << missing;

        for (int i = 0; i < kTextures; ++i) {
            m_colors[i] =
                0xFF000000u | static_cast<std::uint32_t>((20 * i + 10) << 16 | (250 - 20 * i) << 8 | (i % 3) * 100);
            m_textures[i] = MakeTexture(1, 1, &m_colors[i]);
        }
        m_target = MakeTexture(kWidth, kHeight, nullptr);
        m_gl.GenFramebuffers(1, &m_framebuffer);
        m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_framebuffer);
        m_gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_target, 0);
        ASSERT_EQ(m_gl.CheckFramebufferStatus(GL_FRAMEBUFFER), static_cast<GLenum>(GL_FRAMEBUFFER_COMPLETE));
    }

    void TearDown() override {
        if (m_context) {
            m_renderer.Destroy();
            if (m_framebuffer) m_gl.DeleteFramebuffers(1, &m_framebuffer);
            m_gl.DeleteTextures(kTextures, m_textures);
            if (m_target) m_gl.DeleteTextures(1, &m_target);
            SDL_GL_DeleteContext(m_context);
        }
        if (m_window) SDL_DestroyWindow(m_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (m_previousContext) SDL_GL_MakeCurrent(m_previousWindow, m_previousContext);
    }

    GLuint MakeTexture(int w, int h, const std::uint32_t* texels) {
        GLuint name = 0;
        m_gl.GenTextures(1, &name);
        m_gl.BindTexture(GL_TEXTURE_2D, name);
        m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels);
        m_gl.BindTexture(GL_TEXTURE_2D, 0);
        return name;
    }

    void AddQuad(float x0, float y0, float x1, float y1, std::uint32_t color, GLuint texture) {
        m_renderer.AddQuad(QX::Testing::RectQuad(x0, y0, x1, y1, color, 0, BLEND_DEFAULT), texture);
    }

    std::vector<std::uint32_t> ReadBack() {
        std::vector<std::uint32_t> pixels(kWidth * kHeight);
        m_gl.BindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer);
        m_gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
        m_gl.ReadPixels(0, 0, kWidth, kHeight, GL_BGRA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    Engine::SGlApi m_gl;
    Engine::CGlRenderer m_renderer{m_gl};
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    SDL_Window* m_previousWindow = nullptr;
    SDL_GLContext m_previousContext = nullptr;
    GLuint m_textures[kTextures] = {};
    std::uint32_t m_colors[kTextures] = {};
    GLuint m_target = 0;
    GLuint m_framebuffer = 0;
};

// Rows 0..2: cells of one texture with a middle of another, or of no
// texture. Then a long run of texture 9 (not on the batch's first unit) over
// the lower half of row 2 and row 3 left of x 70, and last a quad of
// texture 5 across the run's end.
TEST_P(GlRenderer, InterleavedTexturesAndALongRunKeepTheirOrder) {
    std::string error;
    ASSERT_TRUE(m_renderer.Create(error, GetParam())) << error;
    if (GetParam() && !m_renderer.IndexesUnits()) GTEST_SKIP() << "this driver is not indexed";
    EXPECT_GE(m_renderer.TextureUnits(), 16);
    m_renderer.BindFramebuffer(m_framebuffer, kWidth, kHeight);
    m_renderer.Clear(0xFF000000);
    m_renderer.TakeDrawCalls();

    auto outer = [](int cell) { return cell % kTextures; };
    auto inner = [](int cell) { return (cell * 5 + 3) % kTextures; };
    const std::uint32_t plain = 0xFF203040;  // the middles without a texture
    constexpr int kRun = 9;
    for (int cell = 0; cell < 36; ++cell) {
        const auto x = static_cast<float>(cell % 12 * 8), y = static_cast<float>(cell / 12 * 8);
        AddQuad(x, y, x + 8, y + 8, 0xFFFFFFFF, m_textures[outer(cell)]);
        if (cell % 4 == 0) AddQuad(x + 2, y + 2, x + 6, y + 6, plain, 0);
        else AddQuad(x + 2, y + 2, x + 6, y + 6, 0xFFFFFFFF, m_textures[inner(cell)]);
    }
    for (int column = 0; column < 70; ++column) {
        AddQuad(static_cast<float>(column), 20, static_cast<float>(column + 1), 32, 0xFFFFFFFF, m_textures[kRun]);
    }
    AddQuad(60, 22, 80, 30, 0xFFFFFFFF, m_textures[5]);
    m_renderer.Flush();
    // What came before the run, the run by itself, the last quad.
    EXPECT_EQ(m_renderer.TakeDrawCalls(), 3);

    const std::vector<std::uint32_t> p = ReadBack();
    for (int cell = 0; cell < 36; ++cell) {
        const int x = cell % 12 * 8, y = cell / 12 * 8;
        EXPECT_EQ(p[(y + 1) * kWidth + x + 1], m_colors[outer(cell)]) << "cell " << cell;
        EXPECT_EQ(p[(y + 3) * kWidth + x + 3], cell % 4 == 0 ? plain : m_colors[inner(cell)]) << "cell " << cell;
    }
    EXPECT_EQ(p[21 * kWidth + 69], m_colors[kRun]);       // the run covers row 2
    EXPECT_EQ(p[21 * kWidth + 71], m_colors[outer(32)]);  // beyond it, row 2 as drawn
    EXPECT_EQ(p[31 * kWidth + 10], m_colors[kRun]);
    EXPECT_EQ(p[31 * kWidth + 75], 0xFF000000u);
    EXPECT_EQ(p[25 * kWidth + 61], m_colors[5]);  // the last quad over the run
    EXPECT_EQ(p[25 * kWidth + 59], m_colors[kRun]);
}

// Textures whose sides are powers of two or not, in every mix, share one batch.
TEST_P(GlRenderer, TexturesOfEverySizeShareABatch) {
    std::string error;
    ASSERT_TRUE(m_renderer.Create(error, GetParam())) << error;
    if (GetParam() && !m_renderer.IndexesUnits()) GTEST_SKIP() << "this driver is not indexed";
    const int sides[][2] = {{1, 1}, {3, 5}, {4, 3}, {3, 2}, {2, 2}, {6, 6}};
    constexpr int kKinds = static_cast<int>(std::size(sides));
    GLuint textures[kKinds] = {};
    std::vector<std::uint32_t> texels(36);
    for (int i = 0; i < kKinds; ++i) {
        std::fill(texels.begin(), texels.end(), m_colors[i]);
        textures[i] = MakeTexture(sides[i][0], sides[i][1], texels.data());
    }
    m_renderer.BindFramebuffer(m_framebuffer, kWidth, kHeight);
    m_renderer.Clear(0xFF000000);
    m_renderer.TakeDrawCalls();
    for (int cell = 0; cell < 12; ++cell) {
        const int i = cell % kKinds;
        const auto x = static_cast<float>(cell * 8);
        m_renderer.AddQuad(QX::Testing::RectQuad(x, 0, x + 8, 8, 0xFFFFFFFF, 0, BLEND_DEFAULT), textures[i],
                           sides[i][0], sides[i][1]);
    }
    m_renderer.Flush();
    EXPECT_EQ(m_renderer.TakeDrawCalls(), 1);
    const std::vector<std::uint32_t> p = ReadBack();
    for (int cell = 0; cell < 12; ++cell) EXPECT_EQ(p[4 * kWidth + cell * 8 + 4], m_colors[cell % kKinds]) << cell;
    m_gl.DeleteTextures(kKinds, textures);
}

// The warm-up draws into a framebuffer of its own and puts back the
// framebuffer, clipping and addressing it found.
TEST_P(GlRenderer, WarmingUpLeavesThePictureAndTheDrawingAsTheyWere) {
    std::string error;
    ASSERT_TRUE(m_renderer.Create(error, GetParam())) << error;
    if (GetParam() && !m_renderer.IndexesUnits()) GTEST_SKIP() << "this driver is not indexed";
    m_renderer.BindFramebuffer(m_framebuffer, kWidth, kHeight);
    m_renderer.Clear(0xFF000000);
    AddQuad(0, 0, kWidth, kHeight, 0xFFFFFFFF, m_textures[0]);
    m_renderer.SetClipping(0, 0, kWidth / 2, kHeight);
    AddQuad(0, 0, kWidth, 8, 0xFF406080, 0);
    m_renderer.Flush();
    const std::vector<std::uint32_t> before = ReadBack();

    int steps = 0;
    while (steps < 1000 && m_renderer.WarmUpStep()) ++steps;
    EXPECT_GT(steps, 8);
    EXPECT_LT(steps, 1000);
    EXPECT_FALSE(m_renderer.WarmUpStep());
    EXPECT_EQ(ReadBack(), before);

    // Still clipped to the left half, into the same framebuffer.
    AddQuad(0, 16, kWidth, kHeight, 0xFFFFFFFF, m_textures[1]);
    m_renderer.Flush();
    const std::vector<std::uint32_t> after = ReadBack();
    EXPECT_EQ(after[20 * kWidth + 10], m_colors[1]);
    EXPECT_EQ(after[20 * kWidth + kWidth - 10], m_colors[0]);
    EXPECT_EQ(after[4 * kWidth + 10], 0xFF406080u);
}

INSTANTIATE_TEST_SUITE_P(UnitChoice, GlRenderer, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Indexed" : "TestedInTurn";
                         });

}  // namespace
