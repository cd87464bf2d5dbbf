// The real program on the demo pack under the offscreen video driver: the
// first start compiles the description and saves its byte code, the second
// loads it; both log what they found and show the first logo of the
// slideshow, centred on black. The program as a player starts it also ends
// saved on a closed terminal, and, on a bare X display, fills the screen,
// shows its icon and ends saved when the display or its window goes.
// Each start runs in a child process, as a fresh program would.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
#include <utility>
#include <vector>

#include "framework/app/screens/PublisherScreen.h"
#include "framework/app/shell/Application.h"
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
    int Start() {
        return QX::Testing::RunProgramInChild(m_home, kSettings, {}, [] { return g_result; });
    }

    // In a child: becomes the program, its user folders under the test's
    // folder and its standard error in "stderr.txt" there.
    [[noreturn]] void ExecProgram(const std::string& program, const char* videoDriver,
                                  const std::string& display = "") const {
        setenv("XDG_DATA_HOME", (m_home / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (m_home / "cache").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", m_home.c_str(), 1);
        setenv("SDL_VIDEODRIVER", videoDriver, 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
        // The software GL driver's own leaks are not the program's.
        setenv("ASAN_OPTIONS", "detect_leaks=0", 1);
        if (!freopen((m_home / "stderr.txt").c_str(), "w", stderr)) std::_Exit(127);
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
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

// The program itself as a player starts it, ended from outside.
class RunningProgramTest : public StartupTest {
protected:
    void TearDown() override {
        for (const pid_t child : {m_game, m_server}) {
            if (child <= 0) continue;
            kill(child, SIGKILL);
            waitpid(child, nullptr, 0);
        }
        StartupTest::TearDown();
    }

    // Starts the program beside the tests on the video driver, and on the
    // display for x11.
    void Launch(const char* videoDriver, const std::string& display = "") {
        m_game = fork();
        if (m_game == 0) ExecProgram(QUENDOLIN_PROGRAM, videoDriver, display);
    }

    // Starts the program on the X display and waits for the screen's log
    // line. Under a full test run the display now and then refuses the
    // program's first connection although it answered the check before
    // (SDL: "x11 not available"); the program is then started again.
    bool LaunchOnDisplay(const std::string& display, const std::string& screen) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            Launch("x11", display);
            if (WaitForLog(screen, 120)) return true;
            if (m_game != 0 || Output().find("x11 not available") == std::string::npos) return false;
            std::fprintf(stderr, "the display refused the program; it is started again\n");
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
        return false;
    }

    // False when the time passes or the program ends first.
    bool WaitForLog(const std::string& part, int seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (Log().find(part) == std::string::npos) {
            if (std::chrono::steady_clock::now() > end) return false;
            if (waitpid(m_game, nullptr, WNOHANG) == m_game) {
                m_game = 0;
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return true;
    }

    // The log and what the program wrote to standard error.
    std::string Output() const {
        std::ifstream file(m_home / "stderr.txt");
        std::stringstream errors;
        errors << file.rdbuf();
        std::ifstream server(m_home / "xvfb.txt");
        errors << "\n--- the display's ---\n" << server.rdbuf();
        return Log() + "\n--- standard error ---\n" + errors.str() + "\n--- display " + m_display + " ---";
    }

    // The program's exit code; -1 when it did not exit by itself in time.
    int WaitForExit(int seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        int status = 0;
        while (waitpid(m_game, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > end) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        m_game = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // A virtual X display of 1024x768 with no window manager, whose screen
    // is kept as an XWD file; its name, or empty when there is no Xvfb.
    // A server that came up but takes no client is ended and another started.
    std::string StartDisplay() {
        for (int attempt = 0; attempt < 4; ++attempt) {
            std::string number = StartServer(attempt);
            if (number.empty()) continue;
            m_display = ":" + number;
            if (DisplayAnswers()) return m_display;
            kill(m_server, SIGTERM);
            waitpid(m_server, nullptr, 0);
            m_server = 0;
        }
        m_display.clear();
        return {};
    }

    // Starts Xvfb on a number of its own, away from the low ones a desktop
    // or another run takes; the number once it is ready, empty when it fails.
    std::string StartServer(int attempt) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) return {};
        std::filesystem::create_directories(m_home / "screen");
        const std::string wanted = ":" + std::to_string(100 + (getpid() * 7 + attempt * 131) % 800);
        m_server = fork();
        if (m_server == 0) {
            close(pipeEnds[0]);
            const std::string fd = std::to_string(pipeEnds[1]);
            const std::string folder = (m_home / "screen").string();
            if (!freopen((m_home / "xvfb.txt").c_str(), "w", stderr)) std::_Exit(127);
            // Without -noreset the server starts afresh whenever its last
            // client leaves (the check below), and refuses the next meanwhile.
            execlp("Xvfb", "Xvfb", wanted.c_str(), "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-fbdir",
                   folder.c_str(), "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
            std::_Exit(127);
        }
        close(pipeEnds[1]);
        // The server writes the number, then a line end, once clients can
        // connect; it ends without writing when the number is taken.
        std::string number;
        char c = 0;
        while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
        close(pipeEnds[0]);
        if (c != '\n' || number.empty()) {
            waitpid(m_server, nullptr, 0);
            m_server = 0;
            return {};
        }
        return number;
    }

    // Whether a client reaches the display, as the game will.
    bool DisplayAnswers() const {
        return WithDisplay([](void*, void*) {});
    }

    // How many pixels of the display's screen in the rectangle are not black.
    int LitPixels(int left, int top, int right, int bottom) const {
        const Bytes file = ReadFileBytes(m_home / "screen" / "Xvfb_screen0");
        if (file.size() < 100) return -1;
        const auto field = [&file](int i) {
            const std::size_t at = static_cast<std::size_t>(i) * 4;
            return static_cast<std::uint32_t>(file[at]) << 24 | static_cast<std::uint32_t>(file[at + 1]) << 16 |
                   static_cast<std::uint32_t>(file[at + 2]) << 8 | file[at + 3];
        };
        // The XWD header's fields: its size, the width and height, the bits
        // per pixel, the bytes per line and the colours of its map.
        const std::size_t start = field(0) + static_cast<std::size_t>(field(19)) * 12;
        const auto width = static_cast<int>(field(4)), height = static_cast<int>(field(5));
        const std::size_t line = field(12);
        if (field(11) != 32 || right > width || bottom > height || file.size() < start + line * height) return -1;
        int lit = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const std::size_t at = start + static_cast<std::size_t>(y) * line + static_cast<std::size_t>(x) * 4;
                lit += (file[at] | file[at + 1] | file[at + 2]) > 24 ? 1 : 0;
            }
        return lit;
    }

    // Runs `use` with Xlib, reached as the game reaches it without linking
    // it, and a connection to the display; false when there is none.
    bool WithDisplay(const std::function<void(void* xlib, void* display)>& use) const {
        // Xlib's calls, a display being a pointer.
        using OpenDisplay = void* (*)(const char*);
        using Close = int (*)(void*);
        void* xlib = dlopen("libX11.so.6", RTLD_NOW);
        if (!xlib) return false;
        const auto openDisplay = reinterpret_cast<OpenDisplay>(dlsym(xlib, "XOpenDisplay"));
        const auto closeDisplay = reinterpret_cast<Close>(dlsym(xlib, "XCloseDisplay"));
        void* display = openDisplay && closeDisplay ? openDisplay(m_display.c_str()) : nullptr;
        if (display) {
            use(xlib, display);
            closeDisplay(display);
        }
        dlclose(xlib);
        return display != nullptr;
    }

    // Runs `visit` on every window of the display; false when there is none.
    bool ForEachWindow(const std::function<void(void* xlib, void* display, unsigned long window)>& visit) const {
        // A window is a number.
        using RootWindow = unsigned long (*)(void*);
        using QueryTree = int (*)(void*, unsigned long, unsigned long*, unsigned long*, unsigned long**, unsigned*);
        using Free = int (*)(void*);
        unsigned count = 0;
        WithDisplay([&](void* xlib, void* display) {
            const auto rootWindow = reinterpret_cast<RootWindow>(dlsym(xlib, "XDefaultRootWindow"));
            const auto queryTree = reinterpret_cast<QueryTree>(dlsym(xlib, "XQueryTree"));
            const auto release = reinterpret_cast<Free>(dlsym(xlib, "XFree"));
            if (!rootWindow || !queryTree || !release) return;
            unsigned long root = 0, parent = 0;
            unsigned long* children = nullptr;
            queryTree(display, rootWindow(display), &root, &parent, &children, &count);
            for (unsigned i = 0; i < count; ++i) visit(xlib, display, children[i]);
            if (children) release(children);
        });
        return count > 0;
    }

    // What another program on the display can do.
    bool DestroyWindows() const {
        return ForEachWindow([](void* xlib, void* display, unsigned long window) {
            using DestroyWindow = int (*)(void*, unsigned long);
            reinterpret_cast<DestroyWindow>(dlsym(xlib, "XDestroyWindow"))(display, window);
        });
    }

    // The width and height of the icon a window shows, as a window manager
    // or a task bar reads it.
    std::pair<unsigned long, unsigned long> IconSize() const {
        std::pair<unsigned long, unsigned long> size{0, 0};
        ForEachWindow([&size](void* xlib, void* display, unsigned long window) {
            using InternAtom = unsigned long (*)(void*, const char*, int);
            using GetProperty = int (*)(void*, unsigned long, unsigned long, long, long, int, unsigned long,
                                        unsigned long*, int*, unsigned long*, unsigned long*, unsigned char**);
            using Free = int (*)(void*);
            const auto internAtom = reinterpret_cast<InternAtom>(dlsym(xlib, "XInternAtom"));
            const auto getProperty = reinterpret_cast<GetProperty>(dlsym(xlib, "XGetWindowProperty"));
            const auto release = reinterpret_cast<Free>(dlsym(xlib, "XFree"));
            if (!internAtom || !getProperty || !release) return;
            unsigned long type = 0, items = 0, after = 0;
            int format = 0;
            unsigned char* data = nullptr;
            // Any type; the property starts with the width and the height.
            getProperty(display, window, internAtom(display, "_NET_WM_ICON", 0), 0, 2, 0, 0, &type, &format, &items,
                        &after, &data);
            // Xlib hands 32-bit items out as longs.
            if (data && format == 32 && items == 2) {
                const auto* words = reinterpret_cast<const unsigned long*>(data);
                size = {words[0], words[1]};
            }
            if (data) release(data);
        });
        return size;
    }

    std::filesystem::path SettingFile() const { return m_home / "data" / "Quendolin" / "Setting"; }

    pid_t m_game = 0;
    pid_t m_server = 0;
    std::string m_display;
};

TEST_F(RunningProgramTest, AClosedTerminalEndsTheGameWithoutAskingAndSaves) {
    Launch("offscreen");
    ASSERT_TRUE(WaitForLog("Create screen \"SplashScreen\"", 120)) << Output();
    kill(m_game, SIGHUP);
    EXPECT_EQ(WaitForExit(60), 0) << Log();
    EXPECT_NE(Log().find("Termination signal: the game ends"), std::string::npos) << Log();
    EXPECT_EQ(Log().find("confirm_screen"), std::string::npos) << Log();
    EXPECT_GE(ReadFileBytes(SettingFile()).size(), 16u);
}

// A first start plays full screen. With no window manager to size the
// window, the game sizes it to the desktop itself, so the title covers the
// whole screen; when the display goes, the game saves and ends.
TEST_F(RunningProgramTest, FullScreenFillsABareDisplayAndALostDisplayEndsTheGameSaved) {
    const std::string display = StartDisplay();
    if (display.empty()) GTEST_SKIP() << "no Xvfb to play on";
    ASSERT_TRUE(LaunchOnDisplay(display, "Create screen \"SplashScreen\"")) << Output();
    // Once the title has faded in, its rays reach every edge of the screen,
    // beyond where a centred window of the game's size would end.
    struct Strip {
        const char* where;
        int left, top, right, bottom;
    };
    const Strip kStrips[] = {
        {"left", 0, 0, 100, 768}, {"right", 924, 0, 1024, 768}, {"top", 0, 0, 1024, 80}, {"bottom", 0, 690, 1024, 768}};
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    const auto allLit = [&] {
        return std::all_of(std::begin(kStrips), std::end(kStrips),
                           [&](const Strip& s) { return LitPixels(s.left, s.top, s.right, s.bottom) > 300; });
    };
    while (!allLit() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    for (const Strip& s : kStrips)
        EXPECT_GT(LitPixels(s.left, s.top, s.right, s.bottom), 300) << "the " << s.where << " of the screen is dark";
    // The window shows the game's icon.
    EXPECT_EQ(IconSize(), (std::pair<unsigned long, unsigned long>{64, 64}));

    kill(m_server, SIGTERM);
    waitpid(m_server, nullptr, 0);
    m_server = 0;
    EXPECT_EQ(WaitForExit(60), 0) << Log();
    EXPECT_NE(Log().find("Termination signal: the game ends"), std::string::npos) << Log();
    EXPECT_GE(ReadFileBytes(SettingFile()).size(), 16u);
}

// Another program destroys the game's window: the game saves and ends.
TEST_F(RunningProgramTest, AWindowDestroyedFromOutsideEndsTheGameSaved) {
    const std::string display = StartDisplay();
    if (display.empty()) GTEST_SKIP() << "no Xvfb to play on";
    ASSERT_TRUE(LaunchOnDisplay(display, "Create screen \"splash_screen2\"")) << Output();
    ASSERT_TRUE(DestroyWindows());
    EXPECT_EQ(WaitForExit(60), 0) << Output();
    EXPECT_NE(Log().find("Termination signal: the game ends"), std::string::npos) << Output();
    EXPECT_GE(ReadFileBytes(SettingFile()).size(), 16u);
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
        if (child == 0) ExecProgram((m_folder / "quendolin").string(), videoDriver);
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
