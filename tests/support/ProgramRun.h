#pragma once
// The whole program, run in this process on the demo pack and driven by an
// input script: the game's own start-up record and entry point, on the
// engine the test program is linked with (headless, or GL under the
// offscreen driver). The run keeps the log, the frames the script captured
// and the settings file the program left, for the test to check.
//
//   CProgramRun program;
//   CInputScript script;
//   script.At(200).Capture("first").Press(HGEK_ESCAPE);
//   const SRunResult result = program.Run(script);
//   ASSERT_TRUE(result.ended) << result.Report();
//   EXPECT_FALSE(result.Capture("first")->IsBlank());
//   program.WriteFrames(result);   // build folder/frames/<engine>/first.png
//
// Each run starts the program afresh (new engine, services released before
// and after); runs of one CProgramRun share its home folder, so a second run
// finds what the first one saved.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/InputScript.h"

namespace QX::Testing {

// One frame as the player saw it.
struct SCapturedFrame {
    std::string name;
    int frame = 0;  // the frame's number, from 0
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;  // top row first

    // Every pixel shows the one colour (or there are none). Alpha does not
    // count: the screen shows none.
    bool IsBlank() const;
    // Pixels whose colour differs from the other frame's; every pixel when
    // the sizes differ.
    std::size_t DifferingPixels(const SCapturedFrame& other) const;
    // An opaque RGBA PNG file; false when it cannot be written.
    bool WritePng(const std::string& path) const;
};

struct SRunResult {
    int exitCode = -1;  // the entry point's
    // The program ended by itself (no screen left, the window closed), not
    // stopped by the runner at the time limit or a failed wait.
    bool ended = false;
    int frames = 0;
    // Waits that timed out, steps never reached, captures missed.
    std::vector<std::string> errors;
    std::vector<std::string> log;
    // The frame each log line came in (0 before the first frame).
    std::vector<int> logFrames;
    std::vector<SCapturedFrame> captures;
    // The settings file "Setting" in the save folder after the run; empty when there is none.
    std::vector<std::uint8_t> settingFile;

    const SCapturedFrame* Capture(const std::string& name) const;
    bool HasLogLine(const std::string& part) const;
    std::vector<std::string> LogLinesWith(const std::string& part) const;
    // The errors and the end of the log, for the message of a failed assertion.
    std::string Report() const;
};

class CProgramRun {
public:
    // Makes a fresh home folder: the save folder, the cache (byte code) and
    // the instance lock lie there, apart from other tests and from a game
    // the user runs.
    CProgramRun();
    ~CProgramRun();
    CProgramRun(const CProgramRun&) = delete;
    CProgramRun& operator=(const CProgramRun&) = delete;

    // The game's save folder, with a trailing '/'. A frame observer may read
    // what the program saved there while it runs.
    std::string SaveFolder() const;
    // Puts a file there before a run, such as a prepared "Setting"; false
    // when it cannot be written.
    bool PutSaveFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const;
    // The command line after the program's name.
    void SetArguments(std::vector<std::string> arguments) { m_arguments = std::move(arguments); }
    // Called at the start of every frame after the script's steps of the
    // frame, with its number, so a test can look into the running program
    // (on the headless engine, its record holds the frame before's drawing).
    void SetFrameObserver(std::function<void(int)> observer) { m_observer = std::move(observer); }
    // Called first and last in the hook that runs between two frames, with
    // the number of the frame to come: what lies between `end` and the next
    // `start` is the program's own frame, without the runner's work (the
    // script, captures, the observer).
    void SetFrameBounds(std::function<void(int)> start, std::function<void(int)> end) {
        m_frameStart = std::move(start);
        m_frameEnd = std::move(end);
    }

    // Called between two frames right after each capture is taken, with
    // the capture: the program stands as it drew that frame, so a test may
    // draw it again its own way.
    void SetCaptureObserver(std::function<void(const SCapturedFrame&)> observer) {
        m_captureObserver = std::move(observer);
    }

    SRunResult Run(const CInputScript& script);

    // "headless" or "gl".
    const char* EngineName() const;
    // <build folder>/frames/<engine>/, where a person may look at the frames.
    std::string FrameFolder() const;
    // Writes every capture of the result there as <name>.png; false when one fails.
    bool WriteFrames(const SRunResult& result) const;

private:
    std::string m_home;
    std::vector<std::string> m_arguments;
    std::function<void(int)> m_observer;
    std::function<void(int)> m_frameStart;
    std::function<void(int)> m_frameEnd;
    std::function<void(const SCapturedFrame&)> m_captureObserver;
};

}  // namespace QX::Testing
