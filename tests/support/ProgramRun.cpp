/*
 * Runs the real program inside the test process, in a temporary home folder, and plays scripted
 * input into it from the engine's frame hook. `CProgramRun::Run` redirects the environment,
 * installs a log listener and the hook, and calls the program's main function, which returns once
 * the program has ended. The listener and the script player share one `SRunResult`: log lines land
 * in it as they come, and the player searches them to decide when a waiting step may go on. Hook
 * and listener refer to locals of `Run`, so they must be cleared before it returns.
 */
#include "tests/support/ProgramRun.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "engine/common/EngineBase.h"
#include "framework/app/shell/Application.h"
#include "framework/app/shell/GameManager.h"
#include "framework/core/Drawable.h"
#include "framework/core/Platform.h"
#include "framework/core/Service.h"
#include "framework/media/ResourceReader.h"
#include "game/screens/Application.h"
#include "tests/support/ScriptDriver.h"
#include "tools/writers/PngFile.h"

namespace QX::Testing {

namespace {

// Sets the variables for the run and gives the old values back after it.
class CScopedVariables {
public:
    // The old value is copied before `setenv`, which may invalidate the pointer `getenv` gave. The
    // name is kept as a bare pointer, so it must outlive this object; the callers pass literals.
    void Set(const char* name, const std::string& value) {
        const char* old = std::getenv(name);
        m_saved.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        setenv(name, value.c_str(), 1);
    }
    ~CScopedVariables() {
        // Going backwards lets the oldest value win when one name was set twice.
        for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
            if (it->second) setenv(it->first, it->second->c_str(), 1);
            else unsetenv(it->first);
        }
    }

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> m_saved;
};

// A file that can't be opened gives the same empty result as an empty file.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {};
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Plays the script from the engine's frame hook: at the start of each frame
// it plays the steps due, so the frame takes their input in; a capture
// keeps the frame drawn before.
class CScriptPlayer {
public:
    CScriptPlayer(const CInputScript& script, IScriptDriver& driver, HGE* hge, ::Engine::CEngineBase& engine,
                  SRunResult& result, const std::function<void(const SCapturedFrame&)>& captured)
        : m_script(script), m_driver(driver), m_hge(hge), m_engine(engine), m_result(result), m_captured(captured) {}

    // Time here is counted in frames, not read from a clock, so a slow machine doesn't upset the
    // script: at 10 ms a frame, frame 30 stands at 300 ms. Several steps may be played in one
    // frame, strictly in script order.
    void OnFrame(int frame) {
        TakeCaptures(frame);
        m_result.frames = frame;
        const int clock = frame * m_script.FrameTimeMs();
        if (clock > m_script.TimeLimitMs()) {
            // Running out of time is an error only while steps remain. A script that is played out
            // but never closes the program is just stopped, and `ended` stays false.
            if (m_next < m_script.Steps().size())
                Fail("the time limit of " + std::to_string(m_script.TimeLimitMs()) + " ms came before step " +
                     std::to_string(m_next + 1));
            else Stop();
            return;
        }
        const std::vector<SStep>& steps = m_script.Steps();
        while (m_next < steps.size()) {
            const SStep& step = steps[m_next];
            // Step times count from the last log wait that was met, not from the start. If a wait
            // is met at 2300 ms, a following step with `timeMs` 100 is due at 2400 ms.
            const int due = m_segmentStart + step.timeMs;
            if (due > clock) return;
            if (step.kind == EStep::WaitLog) {
                // The timeout runs from the moment the wait fell due. Until the line appears the
                // step stays current, and nothing behind it is played.
                if (!LogLineAppeared(step.text)) {
                    if (clock - due >= step.timeoutMs)
                        Fail("no log line with \"" + step.text + "\" within " + std::to_string(step.timeoutMs) + " ms");
                    return;
                }
                m_segmentStart = clock;
            } else {
                Play(step, frame);
            }
            ++m_next;
        }
    }

    // After the program ended: what the script wanted and did not get.
    void Finish() {
        for (const auto& pending : m_pending)
            m_result.errors.push_back("the program ended before the frame \"" + pending + "\" could be captured");
        // Releasing what the last press held is moot once the program has ended.
        const std::vector<SStep>& steps = m_script.Steps();
        // With every step played the range is empty and `all_of` gives true, so a finished script
        // reports no error.
        const bool onlyReleases =
            std::all_of(steps.begin() + static_cast<std::ptrdiff_t>(m_next), steps.end(),
                        [](const SStep& step) { return step.kind == EStep::KeyUp || step.kind == EStep::ButtonUp; });
        // A stopped run is left out, because `Fail` has already recorded its reason or no step was
        // left to play.
        if (!m_stopped && !onlyReleases)
            m_result.errors.push_back("the program ended before step " + std::to_string(m_next + 1));
        m_result.ended = !m_stopped;
        // The frame of the last hook ran, unless the hook stopped the loop.
        if (!m_stopped) ++m_result.frames;
    }

private:
    void Play(const SStep& step, int frame) {
        switch (step.kind) {
            case EStep::MouseMove: m_driver.MoveMouse(step.x, step.y); break;
            case EStep::MoveToPart: MoveToPart(step.text); break;
            case EStep::ButtonDown: m_driver.Button(step.key, true, m_flags); break;
            case EStep::ButtonUp: m_driver.Button(step.key, false, m_flags); break;
            case EStep::Wheel: m_driver.Wheel(step.key); break;
            case EStep::KeyDown:
                // The flag is set after the press and cleared before the release, so a modifier's
                // own events don't carry its flag while the keys between them do.
                m_driver.Key(step.key, true, m_flags);
                m_flags |= ModifierFlag(step.key);
                break;
            case EStep::KeyUp:
                m_flags &= ~ModifierFlag(step.key);
                m_driver.Key(step.key, false, m_flags);
                break;
            case EStep::Text: m_driver.Text(step.text); break;
            case EStep::Capture:
                if (frame == 0) m_pending.push_back(step.text);
                else TakeCapture(step.text, frame);
                break;
            case EStep::Close: m_driver.Close(); break;
            case EStep::LoseFocus: m_driver.LoseFocus(step.timeoutMs); break;
            // Log waits are handled in `OnFrame`, since they may hold the script up for many
            // frames.
            case EStep::WaitLog: break;
        }
    }

    // The part in the animation or, nearest first, in the animations hosted in it.
    static TSmartIPtr<IDrawable, IID_IDrawable> FindPart(const AnimationHolder& animation, const std::string& part,
                                                         int depth) {
        if (TSmartIPtr<IDrawable, IID_IDrawable> found = animation->FindDrawable(part)) return found;
        // The depth bounds the descent through nested animations; `MoveToPart` allows four levels
        // below the screen's own layout.
        if (depth == 0) return nullptr;
        for (int i = 0; i < animation->GetDrawableCount(); ++i) {
            const TSmartIPtr<ISubstitutedContainer, IID_ISubstitutedContainer> host(animation->GetDrawable(i));
            // The hosted animations are read until the first null. Each is searched to its full
            // depth before the next one is tried.
            for (int j = 0; host && host->GetSubstituted(j); ++j)
                if (TSmartIPtr<IDrawable, IID_IDrawable> found = FindPart(host->GetSubstituted(j), part, depth - 1))
                    return found;
        }
        return nullptr;
    }

    // Only moves the mouse; the button events are steps of their own. A missing manager, screen or
    // layout ends in the same failure as a missing part.
    void MoveToPart(const std::string& part) {
        const THolder<HGENS::CGameManager> manager = HGENS::GetGameManager();
        const THolder<IScreen> top = manager ? manager->GetTopScreen() : THolder<IScreen>();
        const AnimationHolder layout = top ? top->GetAnimation() : AnimationHolder();
        const TSmartIPtr<IDrawable, IID_IDrawable> found = layout ? FindPart(layout, part, 4) : nullptr;
        if (!found) {
            Fail("the top screen " + (top ? "\"" + top->GetName() + "\"" : std::string("(none)")) + " has no part \"" +
                 part + "\" to click");
            return;
        }
        // A control is the animation hosted in the part: its largest picture,
        // the plate, is where a player clicks (all of them together may take
        // in a text placed far off).
        TRect<int> box = found->GetBoundingRect();
        const TSmartIPtr<ISubstitutedContainer, IID_ISubstitutedContainer> host(found);
        if (const HostedHolder hosted = host ? host->GetSubstituted(0) : nullptr) {
            // The whole hosted animation is the fallback when none of its visible pictures has an
            // area.
            box = hosted->GetBoundingRect();
            long largest = -1;
            for (int i = 0; i < hosted->GetDrawableCount(); ++i) {
                const TSmartIPtr<IDrawable, IID_IDrawable> picture(hosted->GetDrawable(i));
                if (!picture || !picture->IsVisible()) continue;
                const TRect<int> r = picture->GetBoundingRect();
                const long area = static_cast<long>(r.right - r.left) * static_cast<long>(r.bottom - r.top);
                // Empty rectangles are passed over, and on equal areas the earlier picture stays.
                // A 200 by 50 plate (10000) wins over a 40 by 40 icon (1600).
                if (r.right <= r.left || r.bottom <= r.top || area <= largest) continue;
                largest = area;
                box = r;
            }
        }
        m_driver.MoveMouse(static_cast<float>(box.left + box.right) / 2.0f,
                           static_cast<float>(box.top + box.bottom) / 2.0f);
    }

    // Other keys give 0, which leaves `m_flags` unchanged in both the press and the release.
    static int ModifierFlag(int key) {
        switch (key) {
            case HGEK_SHIFT: return HGEINP_SHIFT;
            case HGEK_CTRL: return HGEINP_CTRL;
            case HGEK_ALT: return HGEINP_ALT;
            default: return 0;
        }
    }

    // The frame before this one is still in the screen: what the player
    // sees when this frame's input comes.
    void TakeCapture(const std::string& name, int frame) {
        SCapturedFrame picture;
        picture.name = name;
        picture.frame = frame - 1;
        picture.width = m_hge->System_GetStateInt(HGE_SCREENWIDTH);
        picture.height = m_hge->System_GetStateInt(HGE_SCREENHEIGHT);
        picture.argb.assign(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height), 0);
        // An unreadable frame is noted but doesn't stop the run, unlike the errors that go through
        // `Fail`.
        if (!m_hge->Target_ReadPixels(0, picture.argb.data(), picture.width, picture.height)) {
            m_result.errors.push_back("the frame \"" + name + "\" could not be read");
            return;
        }
        m_result.captures.push_back(std::move(picture));
        // The observer gets a reference into `captures`, which the next capture may move, so it
        // must copy what it wants to keep.
        if (m_captured) m_captured(m_result.captures.back());
    }

    // Before the first frame there is nothing to see: such captures wait for it.
    void TakeCaptures(int frame) {
        if (frame == 0) return;
        for (const std::string& name : m_pending) TakeCapture(name, frame);
        m_pending.clear();
    }

    // The mark moves just past a matched line, so one line can't satisfy two waits: after a match
    // at index 7 the next search starts at 8. Lines logged before the wait fell due count too, if
    // they lie behind the last match.
    bool LogLineAppeared(const std::string& part) {
        for (std::size_t i = m_logMark; i < m_result.log.size(); ++i) {
            if (m_result.log[i].find(part) == std::string::npos) continue;
            m_logMark = i + 1;
            return true;
        }
        return false;
    }

    void Fail(const std::string& error) {
        m_result.errors.push_back(error);
        Stop();
    }

    // `m_stopped` tells `Finish` that the script ended the run, not the program.
    void Stop() {
        m_stopped = true;
        m_engine.StopFrameLoop();
    }

    // The references must outlive the player; `Run` keeps them as locals, parameters or members of
    // the program object.
    const CInputScript& m_script;
    IScriptDriver& m_driver;
    HGE* m_hge;
    ::Engine::CEngineBase& m_engine;
    SRunResult& m_result;
    const std::function<void(const SCapturedFrame&)>& m_captured;
    // Index of the first step not yet played; error messages add one to it.
    std::size_t m_next = 0;
    int m_segmentStart = 0;
    std::size_t m_logMark = 0;
    int m_flags = 0;
    std::vector<std::string> m_pending;
    bool m_stopped = false;
};

}  // namespace

// Compares colour only, since the mask drops the alpha byte. A picture without pixels counts as
// blank, and `front()` is then never called.
bool SCapturedFrame::IsBlank() const {
    return std::all_of(argb.begin(), argb.end(),
                       [&](std::uint32_t p) { return ((p ^ argb.front()) & 0xFFFFFFu) == 0; });
}

std::size_t SCapturedFrame::DifferingPixels(const SCapturedFrame& other) const {
    // Pictures of unequal size can't be compared pixel by pixel, so this one's whole pixel count
    // is returned.
    if (width != other.width || height != other.height || argb.size() != other.argb.size()) return argb.size();
    std::size_t count = 0;
    for (std::size_t i = 0; i < argb.size(); ++i) {
        if (((argb[i] ^ other.argb[i]) & 0xFFFFFFu) != 0) ++count;
    }
    return count;
}

bool SCapturedFrame::WritePng(const std::string& path) const {
    Content::CPicture picture(width, height);
    // Alpha is forced to opaque, so that whatever the screen held there can't make the saved
    // picture transparent.
    for (std::size_t i = 0; i < argb.size() && i < picture.argb.size(); ++i) picture.argb[i] = argb[i] | 0xFF000000u;
    const Content::Bytes bytes = Content::WritePng(picture);
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

// Gives the first capture of that name, or null. The pointer is good only while `captures` stays
// unchanged.
const SCapturedFrame* SRunResult::Capture(const std::string& name) const {
    for (const SCapturedFrame& frame : captures) {
        if (frame.name == name) return &frame;
    }
    return nullptr;
}

bool SRunResult::HasLogLine(const std::string& part) const { return !LogLinesWith(part).empty(); }

std::vector<std::string> SRunResult::LogLinesWith(const std::string& part) const {
    std::vector<std::string> lines;
    for (const std::string& line : log) {
        if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
}

std::string SRunResult::Report() const {
    std::string text = "run of " + std::to_string(frames) + " frames, " + (ended ? "ended" : "stopped") + "\n";
    for (const std::string& error : errors) text += "error: " + error + "\n";
    // The end of a long run's log is where it went wrong.
    constexpr std::size_t kLastLines = 200;
    // A log of 250 lines starts at 50; the test keeps the unsigned subtraction from wrapping on a
    // shorter log.
    const std::size_t first = log.size() > kLastLines ? log.size() - kLastLines : 0;
    for (std::size_t i = first; i < log.size(); ++i) text += "log: " + log[i] + "\n";
    return text;
}

CProgramRun::CProgramRun() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quendolin-run-XXXXXX").string();
    // `mkdtemp` fills in the pattern in place, hence the writable string. On failure `m_home`
    // stays empty, which `Run` reports and the destructor respects.
    if (const char* made = mkdtemp(pattern.data())) m_home = made;
}

CProgramRun::~CProgramRun() {
    std::error_code error;
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    if (!m_home.empty()) std::filesystem::remove_all(m_home, error);
}

// Must agree with the `XDG_DATA_HOME` that `Run` sets. The closing slash lets callers append a
// file name directly.
std::string CProgramRun::SaveFolder() const { return m_home + "/data/" + GameStartupSettings().title + "/"; }

// Creates the folders itself, so it can be called before the first run. A folder that could not be
// made shows up as a failed stream at the end.
bool CProgramRun::PutSaveFile(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::error_code error;
    std::filesystem::create_directories(SaveFolder(), error);
    std::ofstream file(SaveFolder() + name, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

// The driver is gone when this returns, so the name must not be stored inside it.
const char* CProgramRun::EngineName() const { return MakeScriptDriver()->EngineName(); }

std::string CProgramRun::FrameFolder() const {
    // Test programs lie in the build folder's "bin".
    const std::filesystem::path bin = Platform::GetProgramDirectory();
    // Given "/b/bin/", the first `parent_path` drops only the slash and the second drops "bin",
    // which leads to "/b/frames/" and the engine's name.
    return (bin.parent_path().parent_path() / "frames" / EngineName()).string() + "/";
}

bool CProgramRun::WriteFrames(const SRunResult& result) const {
    std::error_code error;
    std::filesystem::create_directories(FrameFolder(), error);
    bool written = true;
    // The write stands before `&& written`, so one failure doesn't keep the later frames from
    // being written.
    for (const SCapturedFrame& frame : result.captures)
        written = frame.WritePng(FrameFolder() + frame.name + ".png") && written;
    return written;
}

SRunResult CProgramRun::Run(const CInputScript& script) {
    SRunResult result;
    if (m_home.empty()) {
        result.errors.push_back("no home folder could be made for the run");
        return result;
    }
    CScopedVariables variables;
    variables.Set("XDG_DATA_HOME", m_home + "/data");
    variables.Set("XDG_CACHE_HOME", m_home + "/cache");
    // The instance lock.
    variables.Set("XDG_RUNTIME_DIR", m_home);

    // Services left over from earlier in the process would otherwise carry their state into this
    // run.
    ReleaseAllServices();
    // Byte code the run compiles stays in the run's own cache, so that it
    // never races another test over the program folder.
    HGENS::SetByteCodeFolders({m_home + "/cache/" + GameStartupSettings().title + "/"});

    const std::unique_ptr<IScriptDriver> driver = MakeScriptDriver();
    // This reference keeps the engine alive after the program releases its own, so the hooks can
    // still be cleared below.
    HGE* hge = hgeCreate(HGE_VERSION);
    ::Engine::CEngineBase& engine = *::Engine::CurrentEngine();
    driver->Prepare(script);
    CScriptPlayer player(script, *driver, hge, engine, result, m_captureObserver);
    // Shared by the listener and the hook to stamp log lines with their frame; lines logged before
    // the first frame get 0.
    int currentFrame = 0;
    engine.SetLogListener([&result, &currentFrame](const std::string& text) {
        std::string line = text;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        // `log` and `logFrames` grow together, so one index serves both.
        result.log.push_back(std::move(line));
        result.logFrames.push_back(currentFrame);
    });
    // The script plays before the observer, so a capture due in this frame is taken before the
    // observer adds input of its own.
    engine.SetFrameHook([this, &player, &driver, &currentFrame](int frame) {
        if (m_frameStart) m_frameStart(frame);
        currentFrame = frame;
        player.OnFrame(frame);
        if (m_observer) m_observer(frame);
        driver->ForgetFrame();
        driver->BeforeFrame();
        if (m_frameEnd) m_frameEnd(frame);
    });

    std::vector<std::string> arguments{"quendolin"};
    arguments.insert(arguments.end(), m_arguments.begin(), m_arguments.end());
    // The pointers lead into the strings of `arguments`, so that vector must be complete before
    // they are taken. The closing null is not part of the count passed on.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    result.exitCode = HGENS::ProgramMain(GameStartupSettings(), static_cast<int>(arguments.size()), argv.data());
    player.Finish();

    // Both callbacks hold references to locals of this call and must not stay in an engine that
    // may live on.
    engine.SetFrameHook({});
    engine.SetLogListener({});
    hge->Release();
    ReleaseAllServices();
    // Read after the services are released; empty if the run left no such file.
    result.settingFile = ReadBytes(SaveFolder() + "Setting");
    return result;
}

}  // namespace QX::Testing
