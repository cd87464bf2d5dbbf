// The real program on the demo pack under the offscreen video driver: the
// first start compiles the description and saves its byte code, the second
// loads it; both log what they found and show the welcome animation: the
// greeting in the demo font on a panel, and a row of dishes that slides by
// inside a clipped window.
// Each start runs in a child process, as a fresh program would.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "framework/app/Application.h"
#include "framework/core/Platform.h"
#include "game/screens/Application.h"

namespace {

constexpr int kFramesToRun = 5;
constexpr std::uint32_t kBackground = 0xFF3A2418;
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Exit codes of a start.
enum : int {
    kShown = 0,
    kNoFrames = 10,
    kNoPixels = 11,
    kNoText = 12,
    kWrongBackground = 13,
    kNoDishes = 14,
    kNotClipped = 15,
};

// The dishes' window: 400 by 80 about (400, 370).
constexpr int kWindowLeft = 200;
constexpr int kWindowRight = 600;
constexpr int kWindowTop = 330;
constexpr int kWindowBottom = 410;

int g_result = kNoFrames;

// The game's application; after a few frames it reads the screen back and ends.
class CStartupApplication : public ::CApplication {
public:
    using ::CApplication::CApplication;

    bool Frame(float milliseconds) override {
        const bool running = ::CApplication::Frame(milliseconds);
        if (++m_frames < kFramesToRun) return running;
        g_result = Inspect();
        return false;
    }

private:
    int Inspect() {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
        if (!m_engine->Target_ReadPixels(0, pixels.data(), kWidth, kHeight)) return kNoPixels;
        if (pixels.front() != kBackground || pixels.back() != kBackground) return kWrongBackground;
        const auto count = [&pixels](int left, int top, int right, int bottom, auto matches) {
            int found = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x) found += matches(pixels[static_cast<std::size_t>(y) * kWidth + x]);
            return found;
        };
        const auto light = [](std::uint32_t p) {
            return ((p >> 16) & 0xFF) > 0xC0 && ((p >> 8) & 0xFF) > 0xC0 && (p & 0xFF) > 0xC0;
        };
        const auto green = [](std::uint32_t p) {
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            return g > 120 && g > r + 40 && g > b + 40;
        };
        // The greeting is light on the panel, above the window.
        if (count(100, kHeight / 2 - 110, kWidth - 100, kWindowTop, light) <= 200) return kNoText;
        // The dishes fill the window and stop at its sides, where the panel shows.
        if (count(kWindowLeft, kWindowTop, kWindowRight, kWindowBottom, green) <= 2000) return kNoDishes;
        if (count(kWindowLeft - 80, kWindowTop, kWindowLeft, kWindowBottom, green) != 0 ||
            count(kWindowRight, kWindowTop, kWindowRight + 80, kWindowBottom, green) != 0)
            return kNotClipped;
        return kShown;
    }

    int m_frames = 0;
};

QX::HGENS::CApplication* CreateStartupApplication(HGE* engine) { return new CStartupApplication(engine); }

const QX::HGENS::tagApplicationSettings kSettings{"Quendolin", true, &CreateStartupApplication, 1, 5};

class StartupTest : public testing::Test {
protected:
    void SetUp() override {
        m_home = std::filesystem::temp_directory_path() / ("quendolin-startup-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_home);
        std::filesystem::create_directories(m_home);
        m_byteCode = QX::Platform::GetProgramDirectory() + "Animation/effects.bs";
        std::filesystem::remove(m_byteCode);
    }
    void TearDown() override {
        std::error_code error;
        std::filesystem::remove_all(m_home, error);
    }

    // Runs the program once in a child; its exit code.
    int Start() {
        const pid_t child = fork();
        if (child == 0) {
            setenv("XDG_DATA_HOME", (m_home / "data").c_str(), 1);
            setenv("XDG_CACHE_HOME", (m_home / "cache").c_str(), 1);
            // The instance lock lies there too, apart from a game the user runs.
            setenv("XDG_RUNTIME_DIR", m_home.c_str(), 1);
            char program[] = "quendolin";
            char* argv[] = {program, nullptr};
            QX::HGENS::ProgramMain(kSettings, 1, argv);
            std::_Exit(g_result);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Log() const {
        std::ifstream file(m_home / "data" / "Quendolin" / "Quendolin.log");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path m_home;
    std::filesystem::path m_byteCode;
};

TEST_F(StartupTest, FirstStartCompilesSecondLoadsByteCodeBothShowTheWelcome) {
    const char* found = "Resource description: 4 modules, 9 textures, 1 fonts, 13 texts";
    ASSERT_EQ(Start(), kShown) << Log();
    EXPECT_NE(Log().find(found), std::string::npos) << Log();
    EXPECT_NE(Log().find("Font\\0.fnt"), std::string::npos) << Log();
    ASSERT_TRUE(std::filesystem::exists(m_byteCode));
    const auto saved = std::filesystem::last_write_time(m_byteCode);
    const auto size = std::filesystem::file_size(m_byteCode);

    std::filesystem::remove(m_home / "data" / "Quendolin" / "Quendolin.log");
    ASSERT_EQ(Start(), kShown) << Log();
    EXPECT_NE(Log().find(found), std::string::npos) << Log();
    // The byte code was loaded, not written again.
    EXPECT_EQ(std::filesystem::last_write_time(m_byteCode), saved);
    EXPECT_EQ(std::filesystem::file_size(m_byteCode), size);
    EXPECT_EQ(Log().find("ANGELSCRIPT"), std::string::npos) << Log();
}

}  // namespace
