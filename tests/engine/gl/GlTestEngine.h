#pragma once
// One real engine per test program, on the offscreen video driver, with
// its save folder (and so its log) in a fresh temporary folder.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "framework/core/Hge.h"
#include "tests/support/DrawChecks.h"

namespace GlTest {

inline std::string MakeTempFolder(const char* tag) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(tag) + "-XXXXXX")).string();
    const char* made = mkdtemp(pattern.data());
    return made ? std::string(made) : std::string();
}

class CGlEngineTest : public ::testing::Test {
public:
    static void SetUpTestSuite() {
        s_dataHome = MakeTempFolder("quendolin-gl");
        setenv("XDG_DATA_HOME", s_dataHome.c_str(), 1);
        s_hge = hgeCreate(HGE_VERSION);
        // The save folder drops the characters a folder name cannot hold.
        s_hge->System_SetStateString(HGE_TITLE, "Quen:do/lin?");
        s_hge->System_SetStateBool(HGE_WINDOWED, true);
        s_hge->System_SetStateInt(HGE_SCREENWIDTH, 640);
        s_hge->System_SetStateInt(HGE_SCREENHEIGHT, 480);
        s_started = s_hge->System_Initiate();
    }
    static void TearDownTestSuite() {
        s_hge->System_Shutdown();
        s_hge->Release();
        s_hge = nullptr;
        std::error_code ec;
        std::filesystem::remove_all(s_dataHome, ec);
    }

protected:
    void SetUp() override { ASSERT_TRUE(s_started) << s_hge->System_GetErrorMessage(); }

    HGE* hge() const { return s_hge; }

    // A texture of one colour (ARGB) written through Texture_Lock.
    HTEXTURE SolidTexture(int w, int h, std::uint32_t argb) {
        const HTEXTURE t = s_hge->Texture_Create(w, h);
        std::uint32_t* texels = s_hge->Texture_Lock(t, false);
        const int stride = s_hge->Texture_GetWidth(t);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) texels[y * stride + x] = argb;
        s_hge->Texture_Unlock(t);
        return t;
    }

    static hgeQuad Quad(float x0, float y0, float x1, float y1, std::uint32_t color, HTEXTURE tex, int blend) {
        return QX::Testing::RectQuad(x0, y0, x1, y1, color, tex, blend);
    }

    static inline std::string s_dataHome;
    static inline HGE* s_hge = nullptr;
    static inline bool s_started = false;
};

using QX::Testing::NearPixel;

}  // namespace GlTest
