// The real program on the demo pack under the offscreen video driver: the
// first start compiles the description and saves its byte code, the second
// loads it; both log what they found and show the first logo of the
// slideshow, centred on black.
// Each start runs in a child process, as a fresh program would.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <thread>
#include <vector>

#include "framework/app/Application.h"
#include "framework/app/PublisherScreen.h"
#include "framework/core/GameProperties.h"
#include "framework/core/Platform.h"
#include "framework/core/StreamEncoding.h"
#include "game/data/PlayerProfiles.h"
#include "game/screens/Application.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/FileBytes.h"
#include "tests/support/MemoryStreams.h"
#include "tools/writers/PackFile.h"

namespace {

// Frames of 50 ms: 1.8 s in, the first logo is held at full colour.
constexpr int kFramesToRun = 36;
constexpr float kFrameMs = 50.0f;
// The slideshow clears to black; the screen shows no alpha.
constexpr std::uint32_t kBackground = 0x000000;
constexpr int kWidth = 800;
constexpr int kHeight = 600;

// Exit codes of a start.
enum : int {
    kShown = 0,
    kNoFrames = 10,
    kNoPixels = 11,
    kNoLogo = 12,
    kWrongBackground = 13,
    kWrongSettings = 14,
};

int g_result = kNoFrames;

// What a start checks in its first frame instead of the pixels, when set:
// the four settings and the engine's windowed state.
struct SettingsSeen {
    int sound, music, cursor, fullScreen;
    bool windowed;
};
const SettingsSeen* g_expectSettings = nullptr;

// The logos' hold times in milliseconds, by picture number.
constexpr const char* kLogoHoldTimes = "1500,1500";

// The game's application, showing the framework's logo slideshow in place
// of its first screen; after a few frames it reads the screen back and ends.
class CStartupApplication : public ::CApplication {
public:
    using ::CApplication::CApplication;

    bool Init() override {
        if (!::CApplication::Init()) return false;
        m_gameManager->DestroyAllScreens();
        m_gameManager->CreateScreen(QX::HGENS::CPublisherScreen::kTypeName, "", nullptr, kLogoHoldTimes);
        return true;
    }

    bool Frame(float milliseconds) override {
        // A fixed step, so the slideshow is where the test expects it.
        static_cast<void>(milliseconds);
        const bool running = ::CApplication::Frame(kFrameMs);
        if (g_expectSettings) {
            g_result = SettingsApplied(*g_expectSettings) ? kShown : kWrongSettings;
            return false;
        }
        if (++m_frames < kFramesToRun) return running;
        g_result = Inspect();
        return false;
    }

private:
    bool SettingsApplied(const SettingsSeen& expect) {
        const auto properties = QX::GetGameProperties();
        return properties->GetInt("SoundVolume") == expect.sound && properties->GetInt("MusicVolume") == expect.music &&
               properties->GetInt("CustomCursor") == expect.cursor &&
               properties->GetInt("FullScreen") == expect.fullScreen &&
               m_engine->System_GetStateBool(HGE_WINDOWED) == expect.windowed;
    }

    int Inspect() {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(kWidth) * kHeight);
        if (!m_engine->Target_ReadPixels(0, pixels.data(), kWidth, kHeight)) return kNoPixels;
        if ((pixels.front() & 0xFFFFFF) != kBackground || (pixels.back() & 0xFFFFFF) != kBackground)
            return kWrongBackground;
        const auto count = [&pixels](int left, int top, int right, int bottom, auto matches) {
            int found = 0;
            for (int y = top; y < bottom; ++y)
                for (int x = left; x < right; ++x) found += matches(pixels[static_cast<std::size_t>(y) * kWidth + x]);
            return found;
        };
        const auto golden = [](std::uint32_t p) {
            const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            return r > 200 && g > 130 && b < 90;
        };
        // The publisher's plate with its golden star in the middle.
        if (count(kWidth / 2 - 60, kHeight / 2 - 60, kWidth / 2 + 60, kHeight / 2 + 60, golden) <= 2000) return kNoLogo;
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
    int Start() { return QX::Testing::RunProgramInChild(m_home, kSettings, {}, [] { return g_result; }); }

    std::string Log() const {
        std::ifstream file(m_home / "data" / "Quendolin" / "Quendolin.log");
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    std::filesystem::path m_home;
    std::filesystem::path m_byteCode;
};

TEST_F(StartupTest, FirstStartCompilesSecondLoadsByteCodeBothShowTheFirstLogo) {
    const char* found = "Resource description: ";
    ASSERT_EQ(Start(), kShown) << Log();
    EXPECT_NE(Log().find(found), std::string::npos) << Log();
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

using Bytes = std::vector<unsigned char>;

using QX::Testing::ReadFileBytes;
using QX::Testing::WriteFileBytes;

// The profile block behind the framework's values: version 36, then "Anna",
// current, whose settings are those of the framework's values, or no player;
// the default high scores last.
Bytes ProfileBlock(bool withAnna, bool fullScreen) {
    QX::Testing::CMemoryOutput out;
    QX::WriteInt32BE(out, CPlayerProfiles::kVersion);
    QX::WriteWString(out, withAnna ? L"Anna" : L"");
    QX::WriteInt32BE(out, withAnna ? 1 : 0);
    if (withAnna) {
        CPlayerRecord anna;
        anna.SoundVolume = 30;
        anna.MusicVolume = 40;
        anna.CustomCursor = true;
        anna.FullScreen = fullScreen;
        anna.TrophyMoney = 1234;
        QX::WriteWString(out, L"Anna");
        anna.Write(out);
    }
    const CPlayerProfiles defaults;
    for (const CHighScoreEntry& entry : defaults.GetHighScores()) {
        QX::WriteInt32BE(out, entry.Score);
        QX::WriteWString(out, entry.Name);
    }
    return out.bytes;
}

Bytes WithProfiles(Bytes file, bool withAnna, bool fullScreen) {
    const Bytes block = ProfileBlock(withAnna, fullScreen);
    file.insert(file.end(), block.begin(), block.end());
    return file;
}

// The settings file: sound, music, cursor and full screen as big-endian
// integers, then the players' profiles.
const Bytes kWindowedValues = {
    0x00, 0x00, 0x00, 0x1E,  // "SoundVolume" 30
    0x00, 0x00, 0x00, 0x28,  // "MusicVolume" 40
    0x00, 0x00, 0x00, 0x01,  // "CustomCursor" 1
    0x00, 0x00, 0x00, 0x00,  // windowed
};
const Bytes kWindowedFile = WithProfiles(kWindowedValues, true, false);

Bytes FullScreenFile() {
    Bytes values = kWindowedValues;
    values[15] = 0x01;
    return WithProfiles(values, true, true);
}

// A first start has no saved data: the game's own volumes, the cursor off,
// full screen, and no players.
const Bytes kFirstStartFile = WithProfiles(
    {
        0x00, 0x00, 0x00, 0x64,  // "SoundVolume" 100
        0x00, 0x00, 0x00, 0x3C,  // "MusicVolume" 60
        0x00, 0x00, 0x00, 0x00,  // "CustomCursor" 0
        0x00, 0x00, 0x00, 0x01,  // full screen
    },
    false, false);

TEST_F(StartupTest, SettingsAreLoadedAppliedAndWrittenBack) {
    struct Case {
        const char* what;
        Bytes before;  // empty: no file
        SettingsSeen seen;
        Bytes after;
    };
    const Case kCases[] = {
        {"windowed", kWindowedFile, {30, 40, 1, 0, true}, kWindowedFile},
        {"full screen", FullScreenFile(), {30, 40, 1, 1, false}, FullScreenFile()},
        // Read as far as it is whole; the missing data counts as none saved.
        {"cut inside the third value",
         Bytes(kWindowedFile.begin(), kWindowedFile.begin() + 10),
         {100, 60, 0, 1, false},
         kFirstStartFile},
        {"first start", {}, {100, 60, 0, 1, false}, kFirstStartFile},
        // What a start wrote is what the next start leaves.
        {"the file of a first start", kFirstStartFile, {100, 60, 0, 1, false}, kFirstStartFile},
    };
    const std::filesystem::path setting = m_home / "data" / "Quendolin" / "Setting";
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(setting);
        if (!c.before.empty()) WriteFileBytes(setting, c.before);
        g_expectSettings = &c.seen;
        const int result = Start();
        g_expectSettings = nullptr;
        EXPECT_EQ(result, kShown) << Log();
        EXPECT_EQ(ReadFileBytes(setting), c.after);
    }
}

// The program itself, copied to a folder of its own, so that its pack can be
// taken away or spoiled.
class MissingPackTest : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        m_folder = m_home / "program";
        std::filesystem::create_directories(m_folder);
        std::filesystem::copy_file(QUENDOLIN_PROGRAM, m_folder / "quendolin");
    }

    // Runs the copy; its exit code, and what it wrote to standard error.
    // `meanwhile` runs while the child does and gives a time point; the time
    // from it to the child's end goes to `after`.
    int Run(const char* videoDriver, std::string& errors,
            const std::function<std::chrono::steady_clock::time_point(pid_t)>& meanwhile = {},
            std::chrono::steady_clock::duration* after = nullptr) {
        const std::filesystem::path errorFile = m_home / "stderr.txt";
        const pid_t child = fork();
        if (child == 0) {
            setenv("XDG_DATA_HOME", (m_home / "data").c_str(), 1);
            setenv("XDG_CACHE_HOME", (m_home / "cache").c_str(), 1);
            setenv("XDG_RUNTIME_DIR", m_home.c_str(), 1);
            setenv("SDL_VIDEODRIVER", videoDriver, 1);
            // The software GL driver's own leaks are not the program's.
            setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
            if (!freopen(errorFile.c_str(), "w", stderr)) std::_Exit(127);
            const std::string program = (m_folder / "quendolin").string();
            execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        const auto mark = meanwhile ? meanwhile(child) : std::chrono::steady_clock::now();
        int status = 0;
        waitpid(child, &status, 0);
        if (after) *after = std::chrono::steady_clock::now() - mark;
        std::ifstream file(errorFile);
        std::stringstream text;
        text << file.rdbuf();
        errors = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::filesystem::path m_folder;
};

TEST_F(MissingPackTest, ThePackAndTheReasonAreNamedAndTheStartFails) {
    const Bytes pack = ReadFileBytes(QX::Platform::GetProgramDirectory() + "resource.dat");
    ASSERT_GT(pack.size(), 1000u);
    Bytes noise(pack.size());
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<unsigned char>((i * 7919u) >> 3);
    struct Case {
        const char* what;
        Bytes bytes;  // empty: no pack
        const char* problem;
    };
    const Case kCases[] = {
        {"no pack", {}, "is not found"},
        {"cut in half", Bytes(pack.begin(), pack.begin() + static_cast<std::ptrdiff_t>(pack.size() / 2)),
         "is not a zip archive"},
        {"random bytes", noise, "is not a zip archive"},
    };
    const std::string path = (m_folder / "resource.dat").string();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(path);
        if (!c.bytes.empty()) WriteFileBytes(path, c.bytes);
        std::string errors;
        EXPECT_EQ(Run("offscreen", errors), QX::HGENS::kStartupFailed);
        const std::string box = "Quendolin: Resource pack " + path + " " + c.problem +
                                ".\nThe resource description cannot be loaded: Animation\\effects.as is not found.\n";
        EXPECT_NE(errors.find(box), std::string::npos) << errors;
        EXPECT_NE(Log().find("Resource pack " + path + " " + c.problem), std::string::npos) << Log();
    }
}

// A pack whose description never ends.
void WriteLoopingPack(const std::filesystem::path& path) {
    QX::Content::CPackWriter pack;
    ASSERT_TRUE(pack.Open(path.string()));
    const std::string script = "void FillResource(CResourceReader@ reader) { int n = 0; while (true) { n++; } }";
    ASSERT_TRUE(pack.Add("Animation\\effects.as", Bytes(script.begin(), script.end())));
    ASSERT_TRUE(pack.Close());
}

TEST_F(MissingPackTest, ADescriptionThatNeverEndsStopsTheStart) {
    WriteLoopingPack(m_folder / "resource.dat");
    const auto started = std::chrono::steady_clock::now();
    std::string errors;
    EXPECT_EQ(Run("offscreen", errors), QX::HGENS::kStartupFailed);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_NE(errors.find("The resource description cannot be loaded: Animation\\effects.as stopped while it ran: "
                          "it ran "),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find(" without ending."), std::string::npos) << errors;
}

// Before the frame loop runs, a termination signal still ends the program:
// here it comes while the description runs.
TEST_F(MissingPackTest, ATerminationSignalDuringTheStartEndsIt) {
    WriteLoopingPack(m_folder / "resource.dat");
    std::string errors;
    std::chrono::steady_clock::duration afterSignal{};
    const int code = Run(
        "offscreen", errors,
        [this](pid_t child) {
            // The first log lines come as the engine starts; the tiny description
            // is built and running soon after.
            for (int i = 0; i < 250 && Log().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            kill(child, SIGTERM);
            return std::chrono::steady_clock::now();
        },
        &afterSignal);
    EXPECT_EQ(code, QX::HGENS::kStartupFailed) << errors;
    EXPECT_LT(afterSignal, std::chrono::seconds(2));
    EXPECT_NE(Log().find("The start is stopped: the program was asked to end"), std::string::npos) << Log();
    // No box waits for an answer.
    EXPECT_EQ(errors.find("holds no usable resource description"), std::string::npos) << errors;
}

TEST_F(MissingPackTest, AnEngineThatCannotStartFailsTheStart) {
    WriteFileBytes(m_folder / "resource.dat", ReadFileBytes(QX::Platform::GetProgramDirectory() + "resource.dat"));
    std::string errors;
    EXPECT_EQ(Run("no-such-driver", errors), QX::HGENS::kStartupFailed);
    EXPECT_NE(errors.find("Quendolin: "), std::string::npos) << errors;
}

}  // namespace
