// The real engine's frame loop, input, log and message boxes on the
// offscreen driver, fed through SDL's own event queue.
#include <SDL2/SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/gl/GlApi.h"
#include "engine/gl/GlEngine.h"
#include "framework/core/Platform.h"
#include "tests/engine/gl/GlTestEngine.h"

namespace {

std::vector<hgeInputEvent> g_events;
std::vector<std::uint32_t> g_chars;
int g_frames = 0;
int g_frameLimit = 1;
int g_exitAsked = 0;
bool g_exitAnswer = true;

bool DrainFrame() {
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->Input_PrepareFrame();
    hgeInputEvent event;
    while (hge->Input_GetEvent(&event)) g_events.push_back(event);
    hge->Release();
    return ++g_frames >= g_frameLimit;
}

// Frames until the engine has drawn ahead what the driver compiles.
bool PresentUntilWarm() {
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->Gfx_BeginScene();
    hge->Gfx_EndScene();
    const bool warm = static_cast<Engine::CGlEngine*>(hge)->DrawingWarm();
    hge->Release();
    return warm || ++g_frames >= g_frameLimit;
}

bool AskExit() {
    ++g_exitAsked;
    return g_exitAnswer;
}

void OnMessage(int message, std::uint32_t param) {
    if (message == HGE_MSG_CHAR) g_chars.push_back(param);
}

class GlSystem : public GlTest::CGlEngineTest {
protected:
    void SetUp() override {
        CGlEngineTest::SetUp();
        g_events.clear();
        g_chars.clear();
        g_frames = 0;
        g_frameLimit = 1;
        g_exitAsked = 0;
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        hge()->System_SetStateFunc(HGE_FRAMEFUNC, &DrainFrame);
        hge()->System_SetStateFunc(HGE_EXITFUNC, &AskExit);
        hge()->System_SetMessageFunc(&OnMessage);
        hge()->System_SetStateInt(HGE_FPS, 0);
    }

    static void PushKey(SDL_Keycode key, SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = code;
        SDL_PushEvent(&e);
    }
};

TEST_F(GlSystem, KeysButtonsAndTextArriveAsEngineInput) {
    PushKey(SDLK_a, SDL_SCANCODE_A, true);
    PushKey(SDLK_a, SDL_SCANCODE_A, true, true);
    PushKey(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, true);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    SDL_strlcpy(text.text.text, "\xC3\xA9\xF0\x9F\x98\x80", sizeof text.text.text);  // é and an emoji
    SDL_PushEvent(&text);
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 50;
    SDL_PushEvent(&motion);
    SDL_Event button{};
    button.type = SDL_MOUSEBUTTONDOWN;
    button.button.button = SDL_BUTTON_RIGHT;
    button.button.x = 120;
    button.button.y = 60;
    SDL_PushEvent(&button);

    ASSERT_TRUE(hge()->System_Start());

    struct Expected {
        int type, key, repeat;
    };
    const Expected expected[] = {{INPUT_KEYDOWN, HGEK_A, 0},
                                 {INPUT_KEYDOWN, HGEK_A, HGEINP_REPEAT},
                                 {INPUT_KEYDOWN, HGEK_BACKSPACE, 0},
                                 {INPUT_MOUSEMOVE, 0, 0},
                                 {INPUT_MBUTTONDOWN, HGEK_RBUTTON, 0}};
    ASSERT_EQ(g_events.size(), std::size(expected));
    for (size_t i = 0; i < g_events.size(); ++i) {
        EXPECT_EQ(g_events[i].type, expected[i].type) << i;
        EXPECT_EQ(g_events[i].key, expected[i].key) << i;
        EXPECT_EQ(g_events[i].flags & HGEINP_REPEAT, expected[i].repeat) << i;
    }
    // The window is the logical size, so window and picture coordinates agree.
    EXPECT_FLOAT_EQ(g_events[3].x, 100.0f);
    EXPECT_FLOAT_EQ(g_events[3].y, 50.0f);
    EXPECT_FLOAT_EQ(g_events[4].x, 120.0f);
    float x = 0, y = 0;
    hge()->Input_GetMousePos(&x, &y);
    EXPECT_FLOAT_EQ(x, 120.0f);
    EXPECT_FLOAT_EQ(y, 60.0f);
    EXPECT_TRUE(hge()->Input_GetKeyState(HGEK_A));
    EXPECT_TRUE(hge()->Input_GetKeyState(HGEK_RBUTTON));
    EXPECT_EQ(hge()->Input_GetKey(), HGEK_A);
    // Backspace as a Windows window would get it, then the text as UTF-16.
    EXPECT_EQ(g_chars, (std::vector<std::uint32_t>{8, 0xE9, 0xD83D, 0xDE00}));

    PushKey(SDLK_a, SDL_SCANCODE_A, false);
    ASSERT_TRUE(hge()->System_Start());
    EXPECT_FALSE(hge()->Input_GetKeyState(HGEK_A));
    EXPECT_EQ(hge()->Input_GetKey(), 0);
}

TEST_F(GlSystem, FrameRateLimitPacesTheLoop) {
    hge()->System_SetStateInt(HGE_FPS, 50);
    g_frameLimit = 6;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(hge()->System_Start());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(g_frames, 6);
    // Five full frame periods of 20 ms pass between the first and the last frame.
    EXPECT_GE(seconds, 0.095);
    EXPECT_NEAR(hge()->Timer_GetDelta(), 0.02f, 0.01f);
    EXPECT_GT(hge()->Timer_GetTime(), 0.0f);
}

TEST_F(GlSystem, AFixedFrameTimeRunsTheFramesUnpaced) {
    auto* engine = static_cast<Engine::CGlEngine*>(hge());
    hge()->System_SetStateInt(HGE_FPS, 10);
    engine->SetFixedFrameTime(0.02f);
    g_frameLimit = 6;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(hge()->System_Start());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    engine->SetFixedFrameTime(0);
    EXPECT_EQ(g_frames, 6);
    // Paced to the limit, the five frames after the first would take half a second.
    EXPECT_LT(seconds, 0.25);
    EXPECT_FLOAT_EQ(hge()->Timer_GetDelta(), 0.02f);
}

TEST_F(GlSystem, ClosingTheWindowAsksTheExitCallback) {
    g_frameLimit = 3;
    g_exitAnswer = false;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    ASSERT_TRUE(hge()->System_Start());
    EXPECT_EQ(g_exitAsked, 1);
    EXPECT_EQ(g_frames, 3);  // refused: the loop went on

    g_frames = 0;
    g_exitAnswer = true;
    SDL_PushEvent(&quit);
    ASSERT_TRUE(hge()->System_Start());
    EXPECT_EQ(g_exitAsked, 2);
    EXPECT_EQ(g_frames, 0);
}

TEST_F(GlSystem, LogLinesGoToTheSaveFolder) {
    hge()->System_Log("first %d", 1);
    hge()->System_Log("second %s\n", "line");
    std::ifstream file(s_dataHome + "/Quendolin/Quendolin.log");
    ASSERT_TRUE(file.is_open());
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("\nfirst 1\nsecond line\n"), std::string::npos) << text.str();
}

TEST_F(GlSystem, MessageBoxWithoutDisplayAnswersOkAtOnce) {
    EXPECT_EQ(QX::Platform::ShowMessageBox("text", "Quendolin", 0x1030), QX::Platform::IDOK);
    EXPECT_EQ(QX::Platform::ShowMessageBox("restart?", "Quendolin", 0x1021), QX::Platform::IDOK);
    EXPECT_EQ(QX::Platform::GetDesktopBitsPerPixel(), 32);
    EXPECT_GT(QX::Platform::GetDesktopHeight(), 0);
}

struct SHeldFrame {
    bool left;
    float x, y;
};
std::vector<SHeldFrame> g_held;

// Notes what the frame sees of the mouse.
bool FrameSeeingTheMouse() {
    HGE* hge = hgeCreate(HGE_VERSION);
    SHeldFrame seen{hge->Input_GetKeyState(HGEK_LBUTTON), 0, 0};
    hge->Input_GetMousePos(&seen.x, &seen.y);
    g_held.push_back(seen);
    hge->Release();
    return DrainFrame();
}

void PushButton(bool down, int x, int y) {
    SDL_Event button{};
    button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    button.button.button = SDL_BUTTON_LEFT;
    button.button.x = x;
    button.button.y = y;
    SDL_PushEvent(&button);
}

// A click quicker than a frame, on a window sized to twice the picture's
// width, the picture letterboxed in its middle: the click lands on the
// picture's point under it, pressed in one frame and released in the next.
TEST_F(GlSystem, AQuickClickOnAResizedWindowIsSeenPressedThenReleasedWhereThePictureIs) {
    auto* window = static_cast<SDL_Window*>(hge()->System_GetStateHwnd(HGE_HWND));
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 1280, 480);
    g_held.clear();
    g_frameLimit = 3;
    hge()->System_SetStateFunc(HGE_FRAMEFUNC, &FrameSeeingTheMouse);
    PushButton(true, 320 + 100, 50);
    PushButton(false, 320 + 100, 50);
    ASSERT_TRUE(hge()->System_Start());
    ASSERT_EQ(g_held.size(), 3u);
    EXPECT_TRUE(g_held[0].left);
    EXPECT_FALSE(g_held[1].left);
    EXPECT_FLOAT_EQ(g_held[0].x, 100.0f);
    EXPECT_FLOAT_EQ(g_held[0].y, 50.0f);
    ASSERT_GE(g_events.size(), 2u);
    EXPECT_EQ(g_events[0].type, INPUT_MBUTTONDOWN);
    EXPECT_EQ(g_events[1].type, INPUT_MBUTTONUP);

    SDL_SetWindowSize(window, 640, 480);
}

// CPU seconds the whole process has used, every thread counted.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct SPausedRun {
    std::vector<double> frameWall;  // when each frame ran
    std::vector<double> frameCpu;
    std::vector<float> delta, time;
    int lost = 0, gained = 0;
    std::uint32_t shownAtGain = 0;  // the screen's picture when the focus came back
    std::uint32_t windowAtGain = 0;  // and the window's
} g_run;

// A pixel of what the window shows (the offscreen surface keeps it whole).
std::uint32_t WindowPixel() {
    static Engine::SGlApi gl;
    static const bool loaded = [] {
        std::string problem;
        return gl.Load(problem);
    }();
    if (!loaded) return 0;
    GLint bound = 0;
    gl.GetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &bound);
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    std::uint32_t pixel = 0;
    gl.ReadPixels(10, 10, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, &pixel);
    gl.BindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(bound));
    return pixel | 0xFF000000u;
}

std::uint32_t ScreenPixel() {
    HGE* hge = hgeCreate(HGE_VERSION);
    std::uint32_t pixel = 0;
    hge->Target_ReadPixels(0, &pixel, 1, 1);
    hge->Release();
    return pixel;
}

void DrawScreen(std::uint32_t color) {
    HGE* hge = hgeCreate(HGE_VERSION);
    hge->Gfx_BeginScene();
    hge->Gfx_Clear(color);
    hge->Gfx_EndScene();
    hge->Release();
}

Uint32 PushLater(Uint32, void* what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(reinterpret_cast<std::uintptr_t>(what));
    SDL_PushEvent(&event);
    return 0;
}

bool PausedRunFrame() {
    HGE* hge = hgeCreate(HGE_VERSION);
    g_run.frameWall.push_back(WallSeconds());
    g_run.frameCpu.push_back(ProcessCpuSeconds());
    g_run.delta.push_back(hge->Timer_GetDelta());
    g_run.time.push_back(hge->Timer_GetTime());
    hge->Release();
    DrawScreen(0xFF00FF00);
    if (g_run.frameWall.size() == 3) {
        // Another window takes the focus, uncovers the window after a
        // second and gives the focus back after two.
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        SDL_PushEvent(&event);
        SDL_AddTimer(1000, &PushLater, reinterpret_cast<void*>(std::uintptr_t{SDL_WINDOWEVENT_EXPOSED}));
        SDL_AddTimer(2000, &PushLater, reinterpret_cast<void*>(std::uintptr_t{SDL_WINDOWEVENT_FOCUS_GAINED}));
    }
    return g_run.frameWall.size() >= 6;
}

// Draws a paused picture, as the level does.
bool CountFocusLost() {
    ++g_run.lost;
    DrawScreen(0xFFFF0000);
    return false;
}

bool CountFocusGained() {
    ++g_run.gained;
    g_run.shownAtGain = ScreenPixel();
    g_run.windowAtGain = WindowPixel();
    return false;
}

TEST_F(GlSystem, LosingTheFocusPausesTheFramesAndTheClockUntilItComesBack) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
    // What the driver compiles at the start is no CPU spent while away.
    hge()->System_SetStateFunc(HGE_FRAMEFUNC, &PresentUntilWarm);
    g_frameLimit = 1000000;
    ASSERT_TRUE(hge()->System_Start());
    ASSERT_TRUE(static_cast<Engine::CGlEngine*>(hge())->DrawingWarm());
    g_run = {};
    hge()->System_SetStateInt(HGE_FPS, 50);
    hge()->System_SetStateFunc(HGE_FRAMEFUNC, &PausedRunFrame);
    hge()->System_SetStateFunc(HGE_FOCUSLOSTFUNC, &CountFocusLost);
    hge()->System_SetStateFunc(HGE_FOCUSGAINFUNC, &CountFocusGained);
    ASSERT_TRUE(hge()->System_Start());
    hge()->System_SetStateFunc(HGE_FOCUSLOSTFUNC, nullptr);
    hge()->System_SetStateFunc(HGE_FOCUSGAINFUNC, nullptr);
    ASSERT_EQ(g_run.frameWall.size(), 6u);
    EXPECT_EQ(g_run.lost, 1);
    EXPECT_EQ(g_run.gained, 1);
    // No frame for the two seconds away, and no measurable CPU spent then.
    const double away = g_run.frameWall[3] - g_run.frameWall[2];
    const double cpu = g_run.frameCpu[3] - g_run.frameCpu[2];
    EXPECT_GE(away, 1.9);
    RecordProperty("cpu_ms_away", static_cast<int>(cpu * 1000));
    EXPECT_LT(cpu, 0.02 * away) << cpu << " s of CPU in " << away << " s away";
    // The paused picture stayed, with no frame drawn over it, until then.
    EXPECT_EQ(g_run.shownAtGain, 0xFFFF0000u);
    EXPECT_EQ(g_run.windowAtGain, 0xFFFF0000u);
    EXPECT_EQ(ScreenPixel(), 0xFF00FF00u);
    // The first frame after is an ordinary one, and the clock did not run.
    EXPECT_LT(g_run.delta[3], 0.1f);
    EXPECT_LT(g_run.time[3] - g_run.time[2], 0.1f);
}

// To the process, as a kill sends it: SDL's own threads block the signal.
Uint32 SignalLater(Uint32, void*) {
    kill(getpid(), SIGTERM);
    return 0;
}

int g_framesSeeingTheSignal = 0;

bool LoseFocusThenEndOnTheSignal() {
    if (QX::Platform::TerminationRequested()) {
        ++g_framesSeeingTheSignal;
        return true;
    }
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&event);
    SDL_AddTimer(300, &SignalLater, nullptr);
    return false;
}

// A termination signal while the window waits for the focus still reaches
// the frame function, which ends the game.
TEST_F(GlSystem, ATerminationSignalEndsTheWaitForTheFocus) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0);
    QX::Platform::WatchTerminationSignals();
    g_framesSeeingTheSignal = 0;
    hge()->System_SetStateFunc(HGE_FRAMEFUNC, &LoseFocusThenEndOnTheSignal);
    const double start = WallSeconds();
    ASSERT_TRUE(hge()->System_Start());
    EXPECT_EQ(g_framesSeeingTheSignal, 1);
    EXPECT_LT(WallSeconds() - start, 1.5);
    // The flag goes down again for the tests after this one.
    QX::Platform::WatchTerminationSignals();
    // The focus comes back for them too.
    SDL_Event gained{};
    gained.type = SDL_WINDOWEVENT;
    gained.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&gained);
    g_frameLimit = 1;
    hge()->System_SetStateFunc(HGE_FRAMEFUNC, &DrainFrame);
    ASSERT_TRUE(hge()->System_Start());
}

TEST_F(GlSystem, CallsAfterShutdownAreHarmless) {
    const HTEXTURE texture = hge()->Texture_Create(2, 2);
    hge()->System_Shutdown();
    EXPECT_FALSE(hge()->Gfx_BeginScene());
    const hgeQuad quad{};
    hge()->Gfx_RenderQuad(&quad);
    hge()->Gfx_EndScene();
    EXPECT_EQ(hge()->Texture_Lock(texture), nullptr);
    EXPECT_EQ(hge()->Texture_Create(4, 4), 0u);
    EXPECT_EQ(hge()->Target_Create(4, 4, false), 0u);
    EXPECT_FALSE(hge()->System_Start());
    EXPECT_EQ(hge()->Resource_Load("anything"), nullptr);
    EXPECT_EQ(hge()->System_GetStateHwnd(HGE_HWND), nullptr);
    hge()->System_Shutdown();
    s_started = false;  // the rest of this program's tests need a new engine
}

}  // namespace
