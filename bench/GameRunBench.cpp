// The whole program on the demo pack, on the headless engine with no software
// painting, driven through the play-through's first start (a new player,
// the story's intro, a level served by clicks, the trophy room, the book,
// the options, the high scores; tests/support/PlayThrough.h): the time from the start
// to the end of the first frame when the byte code is already saved, the
// CPU time and the wall time of every frame after it (median and worst, with
// the screen that was opening; a frame that waits, on the disk or a lock,
// shows as wall time above its CPU time), and the peak resident memory of
// the process. A plain program,
// not a benchmark loop: each figure comes from whole runs.
//
//   bench_game_run [runs] [pace]
//
// With a pace (ms) no frame starts sooner than that after the one before,
// as at a player's frame rate (the play-through's frames are 20 ms): what the
// engine does beside the frames, such as decoding pictures ahead, then has
// the time it has in play. Without one the frames run as fast as they can.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/RunScreens.h"
#include "tests/support/PlayThrough.h"

namespace {

using QX::Bench::ScreenAt;
using QX::Testing::CPlayThrough;
using QX::Testing::CProgramRun;
using QX::Testing::EPlayRun;
using QX::Testing::SRunResult;

double ThreadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct SFrameTimes {
    double startupMs = 0.0;  // wall time to the end of the first frame
    std::vector<double> frameCpuMs;
    std::vector<double> frameWallMs;
    // CLOCK_MONOTONIC seconds at which each frame's own work began, by
    // frame number: `perf record -k CLOCK_MONOTONIC` samples of a slow frame
    // lie between its start and the next one's.
    std::vector<double> starts;
};

double MonotonicSeconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

SFrameTimes TimedRun(CProgramRun& program, SRunResult& result, int paceMs) {
    // Each run starts as a first start with no player; only the byte code
    // the first run saved is kept.
    CPlayThrough play(program, EPlayRun::FirstStart, false);
    SFrameTimes times;
    const auto start = std::chrono::steady_clock::now();
    double lastCpu = 0.0;
    // A frame's time runs from the end of the hook before it to the start
    // of the hook after it: the runner's own work between frames (the
    // script's steps, captures, the player's look into the program, what
    // the headless engine drops of the frame before) counts to no frame.
    program.SetFrameBounds(
        [&](int frame) {
            const double cpu = ThreadCpuMs();
            // At frame 1 the first frame has been drawn.
            if (frame == 1)
                times.startupMs =
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            else if (frame > 1) {
                times.frameCpuMs.push_back(cpu - lastCpu);
                times.frameWallMs.push_back((MonotonicSeconds() - times.starts[static_cast<std::size_t>(frame) - 1]) *
                                            1000.0);
            }
        },
        [&](int frame) {
            if (times.starts.size() <= static_cast<std::size_t>(frame))
                times.starts.resize(static_cast<std::size_t>(frame) + 1);
            if (paceMs > 0) std::this_thread::sleep_until(start + std::chrono::milliseconds(paceMs) * frame);
            times.starts[static_cast<std::size_t>(frame)] = MonotonicSeconds();
            lastCpu = ThreadCpuMs();
        });
    program.SetFrameObserver([&](int frame) { play.OnFrame(frame); });
    result = program.Run(play.Script());
    program.SetFrameObserver({});
    program.SetFrameBounds({}, {});
    return times;
}

// Forgets the peak resident memory so far (Linux), so that the figure covers
// only the runs after it; false when the system cannot.
bool ResetPeakMemory() {
    std::FILE* file = std::fopen("/proc/self/clear_refs", "w");
    if (!file) return false;
    const bool written = std::fputs("5", file) >= 0;
    return std::fclose(file) == 0 && written;
}

// The peak resident memory in MB since the last reset, from the kernel's
// high-water mark; the process's whole peak when that cannot be read.
double PeakMemoryMb() {
    if (std::FILE* file = std::fopen("/proc/self/status", "r")) {
        char line[256];
        long kb = -1;
        while (std::fgets(line, sizeof line, file))
            if (std::sscanf(line, "VmHWM: %ld kB", &kb) == 1) break;
        std::fclose(file);
        if (kb >= 0) return static_cast<double>(kb) / 1024.0;
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// How many textures the frame loaded at their first use.
int TextureLoadsIn(const SRunResult& result, int frame) {
    int loads = 0;
    for (std::size_t i = 0; i < result.log.size() && i < result.logFrames.size(); ++i)
        if (result.logFrames[i] == frame && result.log[i].find("now loading") != std::string::npos) ++loads;
    return loads;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int paceMs = argc > 2 ? std::max(0, std::atoi(argv[2])) : 0;
    CProgramRun program;

    // The first run compiles the description and saves the byte code in the
    // run's cache; the later ones load it.
    SRunResult result;
    TimedRun(program, result, 0);
    if (!result.ended || !result.errors.empty()) {
        std::fprintf(stderr, "the first run did not finish:\n%s\n", result.Report().c_str());
        return 1;
    }

    // The compile's memory is not the play-through's.
    const bool peakReset = ResetPeakMemory();
    std::vector<double> startups;
    std::vector<double> frames;
    std::vector<double> wallFrames;
    std::vector<double> runWorst;
    // The frame that opens the map, each run: where a save is written.
    std::vector<std::pair<double, double>> mapOpenings;
    struct SSlowFrame {
        double ms;
        double wallMs;
        int run;
        int frame;
        int textureLoads;
        std::string screen;
        double from, to;  // monotonic seconds
    };
    std::vector<SSlowFrame> slowest;
    for (int run = 0; run < runs; ++run) {
        const SFrameTimes times = TimedRun(program, result, paceMs);
        if (!result.ended || !result.errors.empty()) {
            std::fprintf(stderr, "run %d did not finish:\n%s\n", run + 1, result.Report().c_str());
            return 1;
        }
        startups.push_back(times.startupMs);
        runWorst.push_back(times.frameCpuMs.empty() ? 0.0
                                                   : *std::max_element(times.frameCpuMs.begin(), times.frameCpuMs.end()));
        bool mapSeen = false;
        for (std::size_t i = 0; i < times.frameCpuMs.size(); ++i) {
            frames.push_back(times.frameCpuMs[i]);
            wallFrames.push_back(times.frameWallMs[i]);
            // The observer measures frame n - 1 at the start of frame n.
            const int frame = static_cast<int>(i) + 1;
            const std::string screen = ScreenAt(result, frame);
            if (!mapSeen && screen.find("\"MapScreen\"") != std::string::npos) {
                mapSeen = true;
                mapOpenings.emplace_back(times.frameCpuMs[i], times.frameWallMs[i]);
            }
            if (times.frameCpuMs[i] < 1.0 && times.frameWallMs[i] < 1.0) continue;
            const auto at = static_cast<std::size_t>(frame);
            slowest.push_back({times.frameCpuMs[i], times.frameWallMs[i], run + 1, frame, TextureLoadsIn(result, frame),
                               screen, times.starts[at], at + 1 < times.starts.size() ? times.starts[at + 1] : 0.0});
        }
    }
    std::sort(slowest.begin(), slowest.end(), [](const SSlowFrame& a, const SSlowFrame& b) {
        return std::max(a.ms, a.wallMs) > std::max(b.ms, b.wallMs);
    });
    const double worst = *std::max_element(frames.begin(), frames.end());
    const double worstWall = *std::max_element(wallFrames.begin(), wallFrames.end());

    std::printf("runs: %d, frames a run: %zu, %s\n", runs, frames.size() / static_cast<std::size_t>(runs),
                paceMs > 0 ? ("a frame every " + std::to_string(paceMs) + " ms at most").c_str() : "frames unpaced");
    std::printf("start-up to the first frame, byte code saved: median %.1f ms, worst %.1f ms\n", Median(startups),
                *std::max_element(startups.begin(), startups.end()));
    std::printf("frame CPU time: median %.3f ms, worst %.3f ms\n", Median(frames), worst);
    std::printf("frame wall time: median %.3f ms, worst %.3f ms\n", Median(wallFrames), worstWall);
    std::printf("the map's opening frame, CPU / wall:");
    for (const auto& [cpu, wall] : mapOpenings) std::printf(" %.3f/%.3f", cpu, wall);
    std::printf(" ms\n");
    std::printf("worst frame of each run:");
    for (const double ms : runWorst) std::printf(" %.3f", ms);
    std::printf(" ms\nframes over 1 ms, CPU or wall: %zu\n", slowest.size());
    constexpr std::size_t kShown = 12;
    for (std::size_t i = 0; i < slowest.size() && i < kShown; ++i)
        std::printf("  %7.3f ms CPU %7.3f ms wall  run %d frame %d (%.6f to %.6f s)  %d textures loaded  after %s\n",
                    slowest[i].ms, slowest[i].wallMs, slowest[i].run, slowest[i].frame, slowest[i].from, slowest[i].to,
                    slowest[i].textureLoads, slowest[i].screen.c_str());
    std::printf("peak resident memory%s: %.1f MB\n", peakReset ? " over the runs with byte code" : " of the process",
                PeakMemoryMb());
    return 0;
}
