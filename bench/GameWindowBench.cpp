// The run benchmark's real-window mode: the whole program on the GL engine in
// an X window (the display of DISPLAY when it answers, else an Xvfb this
// program starts), each part in a process of its own.
//
// - Two first starts, a frame every 20 ms at most as at a player's frame
//   rate, through the play-through's first start
//   (tests/support/PlayThrough.h: the publisher's pictures, the title, level
//   1, the map, the trophy room, the book): one with the driver's shader
//   cache in a fresh folder, one with the cache off. Each gives the largest
//   gap between two presented frames, with the screen that was opening, the
//   largest after the publisher's pictures, and the frames over 50 ms.
// - The idle title and a level, the frames paced as a player gets them:
//   frames a second and cores used (CPU time of all the process's threads
//   over wall time; the X server's beside it when it is ours; apart, those
//   of the software rasterizer's threads, whose painting a graphics card
//   does in hardware), beside a bare SDL+GL window of the desktop's size
//   that only clears and swaps,
//   paced the same way: as the engine paces them, and held to 60 frames a
//   second as a 60 Hz display would (SDL knows no rate for Xvfb's screen).
//
//   bench_game_window
//
// Frames are timed by the wall clock (CLOCK_MONOTONIC), from the end of the
// runner's work between two frames to the start of its work after the next
// one: a frame's time is the gap between two presented frames as a player
// meets it, without the script's steps and the captures.
#include <SDL2/SDL.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/RunScreens.h"
#include "engine/gl/FramePacer.h"
#include "engine/gl/GlEngine.h"
#include "tests/support/PlayThrough.h"

extern char** environ;

namespace {

using QX::Bench::ScreenAt;
using QX::Testing::CInputScript;
using QX::Testing::CPlayThrough;
using QX::Testing::CProgramRun;
using QX::Testing::EPlayRun;
using QX::Testing::SRunResult;

// Frames measured on the idle title, in a level and in the bare window.
constexpr int kMeasuredFrames = 240;
// A frame longer than this is a visible stall.
constexpr double kStallMs = 50.0;

double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// CPU seconds of every thread of the process so far.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// CPU seconds so far of the process or thread whose /proc folder this is;
// 0 when unknown.
double StatCpuSeconds(const std::filesystem::path& folder) {
    std::ifstream file(folder / "stat");
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The fields after the command's closing parenthesis; utime and stime are the 12th and 13th.
    const std::size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::vector<std::string> fields;
    std::size_t at = close + 2;
    while (at < text.size()) {
        const std::size_t end = text.find(' ', at);
        fields.push_back(text.substr(at, end == std::string::npos ? std::string::npos : end - at));
        if (end == std::string::npos) break;
        at = end + 1;
    }
    if (fields.size() < 13) return 0;
    const double ticks = static_cast<double>(sysconf(_SC_CLK_TCK));
    return (std::atof(fields[11].c_str()) + std::atof(fields[12].c_str())) / ticks;
}

double ChildCpuSeconds(pid_t pid) { return pid > 0 ? StatCpuSeconds("/proc/" + std::to_string(pid)) : 0; }

// CPU seconds so far of this process's software rasterizer threads: the
// pixels they paint are what a graphics card paints, apart from the CPU.
double RasterizerCpuSeconds() {
    double seconds = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error)) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        if (name.rfind("llvmpipe", 0) == 0) seconds += StatCpuSeconds(task.path());
    }
    return seconds;
}

// The X server the runs use: the one of DISPLAY when it answers, else an
// Xvfb started here and ended with this object.
class CXServer {
public:
    bool Open(std::string& description) {
        setenv("SDL_VIDEODRIVER", "x11", 1);
        if (const char* display = std::getenv("DISPLAY"); display && *display && Answers()) {
            description = std::string("the X server of DISPLAY ") + display;
            return true;
        }
        int fds[2];
        if (pipe(fds) != 0) return false;
        const std::string fd = std::to_string(fds[1]);
        // Without -noreset the server starts afresh whenever its last client
        // leaves, and refuses the next one for that time.
        std::vector<std::string> args{"Xvfb",        "-displayfd", fd,    "-screen", "0",
                                      "1024x768x24", "-nolisten",  "tcp", "-noreset"};
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawnp(&m_pid, "Xvfb", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        if (rc != 0) {
            close(fds[0]);
            m_pid = 0;
            return false;
        }
        std::string number;
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return false;
        setenv("DISPLAY", (":" + number).c_str(), 1);
        description = "an Xvfb of its own on :" + number + " (1024x768, 24 bits)";
        return Answers();
    }
    ~CXServer() {
        if (m_pid <= 0) return;
        kill(m_pid, SIGTERM);
        int status = 0;
        waitpid(m_pid, &status, 0);
    }
    pid_t Pid() const { return m_pid; }

private:
    static bool Answers() {
        if (SDL_VideoInit("x11") != 0) return false;
        SDL_VideoQuit();
        return true;
    }
    pid_t m_pid = 0;
};

struct SPace {
    double fps = 0;
    double cores = 0;        // this process
    double rasterCores = 0;  // of which its software rasterizer's threads
    double serverCores = 0;  // the X server, when it is ours
};

// CPU and wall time over a stretch of frames.
class CPaceMeter {
public:
    explicit CPaceMeter(pid_t server) : m_server(server) {}
    void Start() {
        m_wall = MonotonicSeconds();
        m_cpu = ProcessCpuSeconds();
        m_rasterCpu = RasterizerCpuSeconds();
        m_serverCpu = ChildCpuSeconds(m_server);
    }
    SPace Stop(int frames) const {
        const double wall = MonotonicSeconds() - m_wall;
        SPace pace;
        if (wall <= 0) return pace;
        pace.fps = frames / wall;
        pace.cores = (ProcessCpuSeconds() - m_cpu) / wall;
        pace.rasterCores = (RasterizerCpuSeconds() - m_rasterCpu) / wall;
        pace.serverCores = m_server > 0 ? (ChildCpuSeconds(m_server) - m_serverCpu) / wall : 0;
        return pace;
    }

private:
    pid_t m_server;
    double m_wall = 0, m_cpu = 0, m_rasterCpu = 0, m_serverCpu = 0;
};

// Frames a second and cores over kMeasuredFrames frames of a bare window,
// after some to settle, paced to the limit as the engine paces.
SPace PaceBareWindow(SDL_Window* window, pid_t server, int limit, int refreshRate, bool& vsync) {
    using ClearColor = void (*)(float, float, float, float);
    using Clear = void (*)(unsigned);
    const auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
    const auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));
    Engine::CFramePacer pacer;
    pacer.Configure(limit, refreshRate, false);
    const int interval = pacer.SwapInterval();
    pacer.SetSwapIntervalTaken(SDL_GL_SetSwapInterval(interval) == 0 && interval == 1);
    CPaceMeter meter(server);
    constexpr int kSettleFrames = 60;
    double last = MonotonicSeconds();
    for (int frame = 0; frame < kSettleFrames + kMeasuredFrames; ++frame) {
        if (frame == kSettleFrames) meter.Start();
        const double start = MonotonicSeconds();
        pacer.FrameTook(start - last);
        last = start;
        if (pacer.SwapInterval() == 0 && interval == 1) SDL_GL_SetSwapInterval(0);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
        }
        clearColor(0.1f, 0.2f, 0.3f, 1.0f);
        clear(0x4000);  // GL_COLOR_BUFFER_BIT
        SDL_GL_SwapWindow(window);
        const double least = pacer.MinimumFrameTime();
        while (MonotonicSeconds() - start < least) {
            const double left = least - (MonotonicSeconds() - start);
            SDL_Delay(left > 0.002 ? static_cast<Uint32>(left * 1000) - 1 : 0);
        }
    }
    vsync = pacer.SwapInterval() == 1;
    return meter.Stop(kMeasuredFrames);
}

// A bare window of the desktop's size, as the game's full screen, that
// clears and swaps: paced to the game's limit, then held to the display's rate.
bool BareWindow(pid_t server, int limit, int heldLimit, SPace& own, SPace& held, int& refreshRate, bool& vsync) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_DisplayMode desktop{};
    if (SDL_GetDesktopDisplayMode(0, &desktop) != 0) desktop.w = 800, desktop.h = 600;
    SDL_Window* window =
        SDL_CreateWindow("bare", 0, 0, desktop.w, desktop.h, SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context) {
        SDL_DisplayMode mode{};
        refreshRate = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0 ? mode.refresh_rate : 0;
        bool heldVsync = false;
        own = PaceBareWindow(window, server, limit, refreshRate, vsync);
        held = PaceBareWindow(window, server, heldLimit, refreshRate, heldVsync);
        SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return context != nullptr;
}

struct SFrameGap {
    double ms = 0;
    int frame = 0;
    // CLOCK_MONOTONIC seconds: `perf record -k CLOCK_MONOTONIC` samples of
    // the gap lie between them.
    double from = 0, to = 0;
};

struct SFirstStart {
    double startupMs = 0;  // from the start of the program to its first frame's end
    std::vector<SFrameGap> gaps;
};

// The first start, timed frame by frame; false, said on standard error,
// when it did not finish. With `paced` no frame starts sooner than the
// script's frame time after the one before, so that game time keeps to
// the clock as in play (the engine compiles ahead off the frame thread
// while the publisher's pictures show, for as long as they show).
bool FirstStart(CProgramRun& program, SFirstStart& run, SRunResult& result, bool paced) {
    CPlayThrough play(program, EPlayRun::FirstStart, false);
    std::vector<double> ends;
    const double start = MonotonicSeconds();
    const auto clockStart = std::chrono::steady_clock::now();
    const auto frameTime = std::chrono::milliseconds(play.Script().FrameTimeMs());
    program.SetFrameBounds(
        [&](int frame) {
            if (frame == 1) run.startupMs = (MonotonicSeconds() - start) * 1000.0;
            if (frame >= 2 && static_cast<std::size_t>(frame) <= ends.size()) {
                const double from = ends[static_cast<std::size_t>(frame) - 1], to = MonotonicSeconds();
                run.gaps.push_back({(to - from) * 1000.0, frame - 1, from, to});
            }
        },
        [&](int frame) {
            if (paced) std::this_thread::sleep_until(clockStart + frameTime * frame);
            ends.resize(static_cast<std::size_t>(frame) + 1);
            ends[static_cast<std::size_t>(frame)] = MonotonicSeconds();
        });
    program.SetFrameObserver([&](int frame) { play.OnFrame(frame); });
    result = program.Run(play.Script());
    program.SetFrameObserver({});
    program.SetFrameBounds({}, {});
    if (result.ended && result.errors.empty()) return true;
    std::fprintf(stderr, "the first start did not finish:\n%s\n", result.Report().c_str());
    return false;
}

void ReportFirstStart(const char* what, const SFirstStart& run, const SRunResult& result) {
    const std::vector<SFrameGap>& gaps = run.gaps;
    std::vector<SFrameGap> sorted = gaps;
    std::sort(sorted.begin(), sorted.end(), [](const SFrameGap& a, const SFrameGap& b) { return a.ms > b.ms; });
    std::vector<double> all;
    for (const SFrameGap& gap : gaps) all.push_back(gap.ms);
    std::nth_element(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(all.size() / 2), all.end());
    const std::size_t stalls = static_cast<std::size_t>(
        std::count_if(gaps.begin(), gaps.end(), [](const SFrameGap& gap) { return gap.ms > kStallMs; }));
    std::printf(
        "%s: start-up to the first frame %.0f ms, then %zu frames, median %.1f ms, largest gap %.1f ms, %zu over "
        "%.0f ms\n",
        what, run.startupMs, gaps.size(), all.empty() ? 0.0 : all[all.size() / 2],
        sorted.empty() ? 0.0 : sorted.front().ms, stalls, kStallMs);
    // The publisher's pictures show while the drawing is warmed up.
    const auto after = std::find_if(sorted.begin(), sorted.end(), [&](const SFrameGap& gap) {
        return ScreenAt(result, gap.frame).find("splash_screen2") == std::string::npos;
    });
    if (after != sorted.end())
        std::printf("  largest gap after the publisher's pictures: %.1f ms, frame %d after %s\n", after->ms,
                    after->frame, ScreenAt(result, after->frame).c_str());
    constexpr std::size_t kShown = 8;
    for (std::size_t i = 0; i < sorted.size() && i < kShown; ++i)
        std::printf("  %7.1f ms  frame %d (%.6f to %.6f s)  after %s\n", sorted[i].ms, sorted[i].frame, sorted[i].from,
                    sorted[i].to, ScreenAt(result, sorted[i].frame).c_str());
}

// The frame limit a 60 Hz display would pace to, for a display whose rate
// is unknown (Xvfb's).
constexpr int kDisplayRate = 60;

// Each stretch measured: the engine's own pacing, then held to kDisplayRate.
struct SPaces {
    SPace own;
    SPace held;
};

// From the title (a player saved) into the level the map offers: the idle
// title and the level (past its new ingredients) measured over
// kMeasuredFrames frames in each pacing. False when the run did not reach both.
bool TitleAndLevel(CProgramRun& program, pid_t server, SPaces& title, SPaces& level, SRunResult& result) {
    // The script counts frames as 20 ms each; the measurements run in real
    // time, in fewer frames than these waits hold.
    const int measuring = 20 * (2 * kMeasuredFrames + 200);
    CInputScript script;
    script.DrawPixels(false).TimeLimit(180000);
    script.WaitForScreen("SplashScreen", 600, 15000).Click(400, 300).Wait(1500).Capture("window_title");
    script.Wait(measuring);
    script.Click(100, 420).WaitForScreen("MapScreen", 800).Click(400, 470);
    script.WaitForScreen("NewIngridientScreen", 1500, 8000).Click(400, 480).Wait(1500).Capture("window_level");
    script.Wait(measuring);
    script.Close();

    SPaces* measured = nullptr;  // the stretch under way
    bool done = false;
    int frames = -1;
    int limit = 0;
    CPaceMeter meter(server);
    program.SetCaptureObserver([&](const QX::Testing::SCapturedFrame& frame) {
        measured = frame.name == "window_title" ? &title : &level;
        frames = -1;
    });
    program.SetFrameObserver([&](int) {
        if (!measured) return;
        auto* engine = static_cast<Engine::CGlEngine*>(Engine::CurrentEngine());
        if (frames == -1) {
            // The clock, not the script's frame time: frames are paced.
            engine->SetFixedFrameTime(0);
            limit = engine->System_GetStateInt(HGE_FPS);
            meter.Start();
        } else if (frames == kMeasuredFrames) {
            measured->own = meter.Stop(kMeasuredFrames);
            engine->System_SetStateInt(HGE_FPS, kDisplayRate);
            meter.Start();
        } else if (frames == 2 * kMeasuredFrames) {
            measured->held = meter.Stop(kMeasuredFrames);
            engine->System_SetStateInt(HGE_FPS, limit);
            engine->SetFixedFrameTime(0.02f);
            if (measured == &level) {
                done = true;
                engine->StopFrameLoop();
            }
            measured = nullptr;
            return;
        }
        ++frames;
    });
    result = program.Run(script);
    program.SetFrameObserver({});
    program.SetCaptureObserver({});
    return done;
}

void PrintPace(const char* what, const SPace& pace, const SPace& bare, bool ownServer) {
    std::printf("  %-14s %6.1f fps  %5.2f cores  %5.1f ms of CPU a frame", what, pace.fps, pace.cores,
                pace.fps > 0 ? pace.cores * 1000.0 / pace.fps : 0.0);
    if (ownServer) std::printf("  (X server %.2f)", pace.serverCores);
    if (bare.cores > 0 && &pace != &bare) std::printf("  %.1f times the bare window's cores", pace.cores / bare.cores);
    std::printf("\n");
    // Beside it, what is left to the CPU where a graphics card paints.
    const double rest = pace.cores - pace.rasterCores, bareRest = bare.cores - bare.rasterCores;
    std::printf("  %-14s %5.2f cores painting in the rasterizer's threads, %5.2f in the others", "", pace.rasterCores,
                rest);
    if (bareRest > 0 && &pace != &bare) std::printf("  (%.1f times the bare window's)", rest / bareRest);
    std::printf("\n");
}

// One part of the measurement in a process of its own, so that each first
// start is one, as a player meets it.
int RunChild(const char* self, const char* part, const std::vector<std::pair<const char*, std::string>>& variables) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    for (const auto& [name, value] : variables) environment.push_back(std::string(name) + "=" + value);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string program = self, argument = part;
    char* const argv[] = {program.data(), argument.data(), nullptr};
    std::fflush(stdout);
    pid_t child = 0;
    if (posix_spawn(&child, self, nullptr, nullptr, argv, envp.data()) != 0) return 1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

int FirstStartPart(const char* what) {
    CProgramRun program;
    SRunResult result;
    SFirstStart run;
    if (!FirstStart(program, run, result, true)) return 1;
    ReportFirstStart(what, run, result);
    return 0;
}

int PacedPart(pid_t server) {
    // The game's limit, and one as a 60 Hz display would set.
    constexpr int kLimit = 200;
    SPaces bare;
    int refreshRate = 0;
    bool vsync = false;
    if (!BareWindow(server, kLimit, kDisplayRate, bare.own, bare.held, refreshRate, vsync)) {
        std::fprintf(stderr, "the bare window could not be opened: %s\n", SDL_GetError());
        return 1;
    }
    // A player to play with.
    CProgramRun program;
    SRunResult result;
    SFirstStart run;
    if (!FirstStart(program, run, result, false)) return 1;
    SPaces title, level;
    if (!TitleAndLevel(program, server, title, level, result)) {
        std::fprintf(stderr, "the title and level run did not reach the level:\n%s\n", result.Report().c_str());
        return 1;
    }
    program.WriteFrames(result);
    std::printf("display refresh rate as SDL reports it: %s; the swap %s\n",
                refreshRate > 0 ? (std::to_string(refreshRate) + " Hz").c_str() : "unknown",
                vsync ? "waits for it" : "does not wait for it: the timer paces");
    std::printf("paced frames, %d each (the captures are in %s):\n", kMeasuredFrames, program.FrameFolder().c_str());
    const bool ownServer = server > 0;
    for (const bool held : {false, true}) {
        std::printf(held ? "held to %d frames a second, as a %d Hz display would pace them:\n"
                         : "as the engine paces them (frame limit %d, the display's rate where SDL knows it):\n",
                    held ? kDisplayRate : kLimit, kDisplayRate);
        const SPace& reference = held ? bare.held : bare.own;
        PrintPace("bare SDL+GL", reference, reference, ownServer);
        PrintPace("idle title", held ? title.held : title.own, reference, ownServer);
        PrintPace("level", held ? level.held : level.own, reference, ownServer);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    constexpr const char* kServerVariable = "QUENDOLIN_BENCH_XVFB_PID";
    if (argc > 1) {
        const char* server = std::getenv(kServerVariable);
        const std::string part = argv[1];
        if (part == "--first-start")
            return FirstStartPart(std::getenv("MESA_SHADER_CACHE_DISABLE") ? "first start, driver cache off"
                                                                           : "first start, empty driver cache");
        if (part == "--paced") return PacedPart(server ? static_cast<pid_t>(std::atoi(server)) : 0);
        std::fprintf(stderr, "usage: %s\n", argv[0]);
        return 2;
    }
    CXServer server;
    std::string display;
    if (!server.Open(display)) {
        std::fprintf(stderr, "no X server answers and no Xvfb could be started\n");
        return 1;
    }
    std::printf("real window on %s\n", display.c_str());
    unsetenv("MESA_SHADER_CACHE_DISABLE");
    const std::string pid = std::to_string(server.Pid());

    // The driver keeps compiled shaders here: a fresh folder is an empty cache.
    std::error_code error;
    const std::filesystem::path cache =
        std::filesystem::temp_directory_path() / ("quendolin-shader-cache-" + std::to_string(getpid()));
    std::filesystem::remove_all(cache, error);
    int failed = RunChild(argv[0], "--first-start", {{"MESA_SHADER_CACHE_DIR", cache.string()}});
    std::filesystem::remove_all(cache, error);
    failed |= RunChild(argv[0], "--first-start", {{"MESA_SHADER_CACHE_DISABLE", "true"}});
    failed |= RunChild(argv[0], "--paced", {{"MESA_SHADER_CACHE_DIR", cache.string()}, {kServerVariable, pid}});
    std::filesystem::remove_all(cache, error);
    return failed;
}
