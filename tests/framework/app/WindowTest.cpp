/*
 * Drives the window layer's engine callbacks by hand, without a real message loop, and checks what
 * reaches the keyset, the mouse, the application and the screen manager. A test pushes input
 * events or sets polled key states on the engine, then runs one frame or calls a focus, message or
 * exit callback directly. Key input can be watched in two places: as bytes in the keyset, and as
 * lines that the fixture's listeners append in order of arrival. The keyset, mouse, game
 * properties and program state are program-wide, so a test that needs a known starting value
 * writes it first.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/app/shell/Application.h"
#include "framework/app/shell/GameManager.h"
#include "framework/app/shell/Keyset.h"
#include "framework/app/shell/Mouse.h"
#include "framework/app/shell/Window.h"
#include "framework/core/GameProperties.h"
#include "framework/core/Platform.h"
#include "framework/core/Service.h"
#include "tests/framework/app/AppTestSupport.h"

namespace {

using QX::THolder;
using QX::Testing::Journal;
using Lines = std::vector<std::string>;

class CTestApplication : public QX::HGENS::CApplication {
public:
    explicit CTestApplication(HGE* engine) : CApplication(engine) {}
    // The base result is only recorded. The answer is initResult, so a test can make the start
    // fail whatever the base class did.
    bool Init() override {
        initialised = CApplication::Init();
        return initResult;
    }
    // The answer means "go on", the reverse of what FrameFunc returns to the engine: true here
    // makes FrameFunc return false.
    bool Frame(float milliseconds) override {
        frames.push_back(milliseconds);
        return keepRunning;
    }
    bool QueryExit() override { return mayExit; }
    void OnWindowModeChanged() override { ++modeChanges; }

    bool initialised = false;
    bool initResult = true;
    std::vector<float> frames;
    bool keepRunning = true;
    bool mayExit = false;
    int modeChanges = 0;
};

// Character, wheel and position stay zero, so events built here differ only in type, key and
// flags.
hgeInputEvent Event(int type, int key, int flags = 0) { return hgeInputEvent{type, key, flags, 0, 0, 0.0f, 0.0f}; }

// Gathers what the given code writes to standard error.
template <class F>
std::string StandardErrorOf(F code) {
    ::testing::internal::CaptureStderr();
    // Google Test allows one capture of standard error at a time, so the given code must not start
    // another.
    code();
    return ::testing::internal::GetCapturedStderr();
}

class WindowTest : public QX::Testing::AppTest {
protected:
    // The base class must run first, because it sets up the engine that the application is built
    // on.
    void SetUp() override {
        AppTest::SetUp();
        keyset = QX::GetKeyset();
        app = new CTestApplication(engine.Hge());
        // The program state deletes the application when it is released. The fixture only borrows
        // the pointer and must not use it after that.
        QX::HGENS::SetApplication(app);
        // Listeners receive key ids, not virtual keys: a press of HGEK_SPACE is heard as "down
        // 41".
        keyset->GetKeyDownEvent().push_back(QX::MakeDelegate(this, &WindowTest::OnKeyDown));
        keyset->GetKeyUpEvent().push_back(QX::MakeDelegate(this, &WindowTest::OnKeyUp));
    }

    void OnKeyDown(int key) { heard.push_back("down " + std::to_string(key)); }
    void OnKeyUp(int key) { heard.push_back("up " + std::to_string(key)); }

    // One frame with these input events.
    bool Frame(std::vector<hgeInputEvent> events = {}) {
        // The events are queued before the frame runs, so this same frame handles them, in the
        // order given. A true result tells the engine to end its loop.
        for (const hgeInputEvent& event : events) engine->PushEvent(event);
        return QX::HGENS::FrameFunc();
    }

    int State(int keyId) { return keyset->KeyState(keyId); }

    // Sets the polled state of just these three keys and queues no event. A key left out of the
    // set is released, so an empty set lets go of all three.
    void HoldKeys(std::set<int> keys) {
        for (const int key : {HGEK_ALT, HGEK_ENTER, HGEK_CTRL}) engine->SetKeyState(key, keys.count(key) != 0);
    }

    CTestApplication* app = nullptr;
    THolder<QX::CKeyset> keyset;
    Lines heard;
};

TEST_F(WindowTest, KeyTableMapsVirtualKeysToKeyIds) {
    std::map<int, int> expected = {
        {HGEK_UP, 1},      {HGEK_DOWN, 2},       {HGEK_LEFT, 3},    {HGEK_RIGHT, 4},
        {HGEK_ESCAPE, 17}, {HGEK_LBUTTON, 18},   {HGEK_ENTER, 24},  {HGEK_SPACE, 41},
        {HGEK_RBUTTON, 47},
    };
    // The ten digits take consecutive ids: HGEK_0 gives 5 and HGEK_0 + 9 gives 14.
    for (int digit = 0; digit < 10; ++digit) expected[HGEK_0 + digit] = 5 + digit;
    // The loop goes one step past both ends of 0 to 255, because -1 and 256 must give 0 like any
    // key without an entry.
    for (int key = -1; key <= 256; ++key) {
        const auto it = expected.find(key);
        EXPECT_EQ(QX::HGENS::KeyIdForVirtualKey(key), it == expected.end() ? 0 : it->second) << "virtual key " << key;
    }
}

TEST_F(WindowTest, HeldKeySetsItsByteOnceAndRepeatsReachTheListeners) {
    Frame({Event(INPUT_KEYDOWN, HGEK_SPACE)});
    EXPECT_EQ(State(41), 1);
    keyset->KeyState(41) = 0;  // a screen consumes the press
    // Together with the first press these two repeats make the three "down 41" lines, although
    // only the first press wrote the byte.
    Frame({Event(INPUT_KEYDOWN, HGEK_SPACE, HGEINP_REPEAT), Event(INPUT_KEYDOWN, HGEK_SPACE, HGEINP_REPEAT)});
    EXPECT_EQ(State(41), 0);  // repeats leave the byte alone
    Frame({Event(INPUT_KEYUP, HGEK_SPACE)});
    EXPECT_EQ(State(41), 0);
    EXPECT_EQ(heard, (Lines{"down 41", "down 41", "down 41", "up 41"}));

    heard.clear();
    // Mouse buttons go through the same table as keys, so they have key ids and bytes too.
    Frame({Event(INPUT_MBUTTONDOWN, HGEK_LBUTTON), Event(INPUT_MBUTTONDOWN, HGEK_RBUTTON)});
    EXPECT_EQ(State(18), 1);
    EXPECT_EQ(State(47), 1);
    // The mouse move and the keys 300 and -5 leave no line in the list; only the button release
    // and "A" are heard.
    Frame({Event(INPUT_MBUTTONUP, HGEK_LBUTTON), Event(INPUT_MOUSEMOVE, 0), Event(INPUT_KEYDOWN, 300),
           Event(INPUT_KEYDOWN, -5), Event(INPUT_KEYDOWN, HGEK_A)});
    EXPECT_EQ(State(18), 0);
    EXPECT_EQ(State(47), 1);
    // "A" has no entry: it reaches the listeners and the byte as key id 0.
    EXPECT_EQ(State(0), 1);
    EXPECT_EQ(heard, (Lines{"down 18", "down 47", "up 18", "down 0"}));
}

// The window layer keeps a held flag for each key apart from the keyset's byte. A release clears
// the byte only if the flag was set by an earlier accepted press, while the listeners hear the
// release in both cases.
TEST_F(WindowTest, OnlyKeyDownsAreDroppedWhileAltIsHeld) {
    // Pressed with Alt: neither the byte nor the listeners see it.
    Frame({Event(INPUT_KEYDOWN, HGEK_0 + 1, HGEINP_ALT)});
    EXPECT_EQ(State(6), 0);
    EXPECT_TRUE(heard.empty());
    // Its release finds no held flag: the byte stays as it was, the listeners hear it.
    keyset->KeyState(6) = 1;
    // The byte was set by hand to 1, so it would show if this release had cleared it.
    Frame({Event(INPUT_KEYUP, HGEK_0 + 1)});
    EXPECT_EQ(State(6), 1);
    EXPECT_EQ(heard, (Lines{"up 6"}));

    // Pressed before Alt, released while Alt is held: the key is not left stuck.
    keyset->KeyState(6) = 0;
    heard.clear();
    Frame({Event(INPUT_KEYDOWN, HGEK_0 + 1)});
    // The press of Alt itself carries the Alt flag and is dropped, which is why no "down 0" is
    // heard. The release carries the same flag and still gets through.
    Frame({Event(INPUT_KEYDOWN, HGEK_ALT, HGEINP_ALT), Event(INPUT_KEYUP, HGEK_0 + 1, HGEINP_ALT)});
    EXPECT_EQ(State(6), 0);
    EXPECT_EQ(heard, (Lines{"down 6", "up 6"}));
}

TEST_F(WindowTest, FocusLossReleasesHeldKeys) {
    Frame({Event(INPUT_KEYDOWN, HGEK_ESCAPE), Event(INPUT_KEYDOWN, HGEK_UP)});
    EXPECT_EQ(State(17), 1);
    // This clears the held flags along with the bytes; the later release shows it, because it
    // leaves a byte of 1 alone.
    QX::HGENS::FocusLostFunc();
    EXPECT_EQ(State(17), 0);
    EXPECT_EQ(State(1), 0);
    // The release that comes later finds nothing held and only tells the listeners.
    keyset->KeyState(17) = 1;
    heard.clear();
    Frame({Event(INPUT_KEYUP, HGEK_ESCAPE)});
    EXPECT_EQ(State(17), 1);
    EXPECT_EQ(heard, (Lines{"up 17"}));
}

TEST_F(WindowTest, MouseIsReadInGameCoordinatesEachFrame) {
    const THolder<QX::CMouse> mouse = QX::GetMouse();
    struct Case {
        float x, y;
        float fx, fy;
        int ix, iy;
    };
    const Case kCases[] = {
        {400.75f, 299.25f, 400.75f, 299.25f, 400, 299},
        {-0.5f, 12.0f, -0.5f, 12.0f, 0, 12},  // truncated toward zero
    };
    for (const Case& c : kCases) {
        // The position is read during the frame, so it has to be set before the frame runs. The
        // float fields keep the fraction and the integer fields cut it off; rounding down would
        // give -1 for -0.5.
        engine->SetMousePos(c.x, c.y);
        Frame();
        EXPECT_FLOAT_EQ(mouse->m_fx, c.fx);
        EXPECT_FLOAT_EQ(mouse->m_fy, c.fy);
        EXPECT_EQ(mouse->m_x, c.ix);
        EXPECT_EQ(mouse->m_y, c.iy);
    }
}

// Holding the keys only arms the switch. It happens once both Alt and Enter are up, so three
// frames with both held, and one with Alt alone, leave the window mode as it was.
TEST_F(WindowTest, AltEnterSwitchesFullScreenOnceWhenReleased) {
    HoldKeys({HGEK_ALT, HGEK_ENTER});
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(engine.Hge()->System_GetStateBool(HGE_WINDOWED));
    HoldKeys({HGEK_ALT});
    Frame();
    EXPECT_TRUE(engine.Hge()->System_GetStateBool(HGE_WINDOWED));
    HoldKeys({});
    Frame();
    // A second frame with nothing held must not switch again, so modeChanges stays at 1.
    Frame();
    EXPECT_FALSE(engine.Hge()->System_GetStateBool(HGE_WINDOWED));
    EXPECT_EQ(app->modeChanges, 1);

    // With Ctrl nothing happens.
    HoldKeys({HGEK_CTRL, HGEK_ALT, HGEK_ENTER});
    Frame();
    HoldKeys({});
    Frame();
    EXPECT_FALSE(engine.Hge()->System_GetStateBool(HGE_WINDOWED));
    EXPECT_EQ(app->modeChanges, 1);

    HoldKeys({HGEK_ALT, HGEK_ENTER});
    Frame();
    HoldKeys({});
    Frame();
    EXPECT_TRUE(engine.Hge()->System_GetStateBool(HGE_WINDOWED));
    EXPECT_EQ(app->modeChanges, 2);
}

TEST_F(WindowTest, FrameHandsTheApplicationMillisecondsAndEndsWhenItSaysSo) {
    // The engine counts in seconds and the application in milliseconds: 0.02 arrives as 20.
    engine->SetFrameDelta(0.02f);
    EXPECT_FALSE(Frame());
    app->keepRunning = false;
    EXPECT_TRUE(Frame());
    // The frame in which the application asks to stop is recorded as well, so there are two
    // entries.
    ASSERT_EQ(app->frames.size(), 2u);
    EXPECT_FLOAT_EQ(app->frames[0], 20.0f);
}

TEST_F(WindowTest, WindowFitRunsInTheFourthFrameAfterAFocusGain) {
    Headless::SetDesktopHeight(600);
    // Zero marks that the fit has not run yet; once it has, the width of 800 set below shows up
    // here.
    QX::HGENS::GetProgramState().windowWidth = 0;
    QX::GetGameProperties()->m_width = 800;
    QX::HGENS::FocusGainFunc();
    for (int frame = 1; frame <= 3; ++frame) {
        Frame();
        EXPECT_EQ(QX::HGENS::GetProgramState().windowWidth, 0) << "frame " << frame;
    }
    Frame();
    EXPECT_EQ(QX::HGENS::GetProgramState().windowWidth, 800);
}

TEST_F(WindowTest, FocusChangesPauseAndResume) {
    QX::Testing::CManagerListener listener(*manager);

    // The lambda needs no captures, because the callbacks work on program-wide state alone.
    const std::string debugOutput = StandardErrorOf([] {
        EXPECT_FALSE(QX::HGENS::FocusLostFunc());
        EXPECT_FALSE(QX::HGENS::FocusGainFunc());
        QX::HGENS::WindowProc(HGE_MSG_ENTERSIZEMOVE, 0);
        QX::HGENS::WindowProc(HGE_MSG_EXITSIZEMOVE, 0);
        // The character code is passed on as a decimal number: 0x00E9 is heard as "char 233".
        QX::HGENS::WindowProc(HGE_MSG_CHAR, 0x00E9);
        QX::HGENS::WindowProc(HGE_MSG_ACTIVATE, 1);
    });
    // HGE_MSG_ACTIVATE adds nothing to this list, nor to the debug output below.
    EXPECT_EQ(listener.heard, (Lines{"pause", "resume", "pause", "resume", "char 233"}));
    EXPECT_EQ(debugOutput, "LostFocus\nGain focus\nEnter size mode\nExit size mode\n");
    EXPECT_EQ(QX::Testing::CallNames(*engine), (Lines{"TextureClamp 1"}));
    EXPECT_TRUE(Headless::MessageBoxes().empty());
}

TEST_F(WindowTest, DesktopDepthChangeAsksToRestart) {
    struct Case {
        const char* what;
        bool windowed;
        int answer;
        std::string programPath;
        bool asked, launched;
    };
    const Case kCases[] = {
        {"OK restarts", true, QX::Platform::IDOK, "/opt/quendolin/quendolin", true, true},
        {"Cancel ends", true, QX::Platform::IDCANCEL, "/opt/quendolin/quendolin", true, false},
        {"OK without a program path ends", true, QX::Platform::IDOK, "", true, false},
        {"full screen is not asked", false, QX::Platform::IDOK, "/opt/quendolin/quendolin", false, false},
    };
    // A lock of this test's own, so that no other test program holds it.
    const std::string lockName = "quendolin-restart-test";
    // A screen is needed in each case, because its presence afterwards tells whether the callback
    // took the screens down.
    manager->RegisterScreen("A", &QX::Testing::CreateTestScreen);
    for (const Case& c : kCases) {
        // The settings file of an earlier case must go first, since its existence is later taken
        // as proof that this case saved it.
        std::remove((dataFolder + "/Quendolin/Setting").c_str());
        engine.Hge()->System_SetStateBool(HGE_WINDOWED, c.windowed);
        // The lock is held as in a running program, so that the test can see the restart give it
        // up. After Cancel, or without a program path, it stays held.
        ASSERT_TRUE(QX::Platform::AcquireSingleInstance(lockName));
        Headless::ClearMessageBoxes();
        Headless::SetDesktopBitsPerPixel(16);
        Headless::SetMessageBoxAnswer(c.answer);
        // The remembered depth of 32 differs from the desktop's 16, and this difference triggers
        // the question in windowed mode.
        QX::HGENS::GetProgramState().desktopDepth = 32;
        QX::HGENS::GetProgramState().programPath = c.programPath;
        // The engine's list of launches grows over all the cases, so each case counts only what it
        // added.
        const std::size_t launches = engine->Launches().size();
        manager->CreateScreen("A", "x.y", nullptr, nullptr);

        StandardErrorOf([] { QX::HGENS::FocusGainFunc(); });
        const auto& boxes = Headless::MessageBoxes();
        // This must be an ASSERT: with an empty list the reads of boxes[0] below would be out of
        // range.
        ASSERT_EQ(boxes.size(), c.asked ? 1u : 0u) << c.what;
        if (c.asked) {
            EXPECT_EQ(boxes[0].text, "The game must restart for these changes to take effect");
            EXPECT_EQ(boxes[0].caption, "Quendolin");
            EXPECT_EQ(boxes[0].flags, 0x1021u);
            // The new depth is remembered whichever answer was given.
            EXPECT_EQ(QX::HGENS::GetProgramState().desktopDepth, 16);
        }
        EXPECT_EQ(engine->Launches().size() - launches, c.launched ? 1u : 0u) << c.what;
        if (c.launched) {
            EXPECT_EQ(engine->Launches().back(), c.programPath);
        }
        EXPECT_EQ(QX::Testing::FileExists(dataFolder + "/Quendolin/Setting"), c.launched) << c.what;
        EXPECT_EQ(QX::Platform::IsSingleInstanceHeld(), !c.launched) << c.what;
        // After either answer no screen is left, so the next frame ends the program.
        EXPECT_EQ(static_cast<bool>(manager->GetTopScreen()), !c.asked) << c.what;
        // The full screen case still has its screen, and the cases without a launch still hold the
        // lock. Both must go before the next pass.
        manager->DestroyAllScreens();
        QX::Platform::ReleaseSingleInstance();
    }
}

TEST_F(WindowTest, ExitAsksTheApplication) {
    EXPECT_FALSE(QX::HGENS::ExitFunc());
    app->mayExit = true;
    EXPECT_TRUE(QX::HGENS::ExitFunc());
}

// A plain function, because the settings take its address. The failing Init stops the start before
// the first frame.
QX::HGENS::CApplication* CreateTestApplication(HGE* engine) {
    auto* application = new CTestApplication(engine);
    application->initResult = false;
    return application;
}

TEST_F(WindowTest, EntryPointWiresTheEngineToTheseCallbacks) {
    // Takes away the fixture's application, so that the one in use during the run comes from the
    // factory.
    QX::HGENS::SetApplication(nullptr);
    settings.factory = &CreateTestApplication;
    // A title of its own: the instance lock is named after it.
    const std::string title = "Quendolin entry test";
    settings.title = title.c_str();
    char program[] = "quendolin";
    // The list ends with a null pointer, as the arguments of a real main do; the count of 1 leaves
    // it out.
    char* argv[] = {program, nullptr};
    // Init fails, so no frame runs and the start counts as failed.
    EXPECT_EQ(QX::HGENS::ProgramMain(settings, 1, argv), QX::HGENS::kStartupFailed);
    // The engine keeps the callbacks after ProgramMain has returned, so they can still be read
    // back here.
    EXPECT_EQ(engine.Hge()->System_GetStateFunc(HGE_FRAMEFUNC), &QX::HGENS::FrameFunc);
    EXPECT_EQ(engine.Hge()->System_GetStateFunc(HGE_FOCUSGAINFUNC), &QX::HGENS::FocusGainFunc);
    EXPECT_EQ(engine.Hge()->System_GetStateFunc(HGE_FOCUSLOSTFUNC), &QX::HGENS::FocusLostFunc);
    EXPECT_EQ(engine.Hge()->System_GetStateFunc(HGE_EXITFUNC), &QX::HGENS::ExitFunc);
    // The key table was built and the settings were saved at shutdown.
    EXPECT_EQ(QX::HGENS::KeyIdForVirtualKey(HGEK_ESCAPE), 17);
    EXPECT_TRUE(QX::Testing::FileExists(dataFolder + "/" + title + "/Setting"));
}

TEST_F(WindowTest, OneReleaseForgetsEveryProgramWideState) {
    // Each service gets a value that differs from its fresh state, so a service that survived the
    // release would show it.
    QX::GetGameProperties()->SetInt("SoundVolume", 75);
    Frame({Event(INPUT_KEYDOWN, HGEK_SPACE)});
    QX::GetMouse()->m_x = 5;
    QX::HGENS::GetProgramState().windowWidth = 800;
    // The fixture's own references go first, since a holder left here could keep an old object
    // alive past the release.
    keyset.Reset();
    manager.Reset();

    QX::ReleaseAllServices();
    // Asking for a service after the release gives a fresh one, with 0 for a property that was set
    // to 75.
    EXPECT_EQ(QX::GetGameProperties()->GetInt("SoundVolume"), 0);
    EXPECT_EQ(QX::GetKeyset()->KeyState(41), 0);
    EXPECT_EQ(QX::GetMouse()->m_x, 0);
    EXPECT_EQ(QX::HGENS::GetProgramState().windowWidth, 0);
    EXPECT_EQ(QX::HGENS::GetApplication(), nullptr);  // deleted with the program state
    // The held key is forgotten too: its release finds nothing held.
    QX::HGENS::BuildKeyTable();
    // State() reads through this holder, so it must point to the new keyset. The fixture's
    // listeners were added to the old one.
    keyset = QX::GetKeyset();
    keyset->KeyState(41) = 1;
    // No application exists in this frame. A held flag that had survived would make the release
    // clear the byte.
    Frame({Event(INPUT_KEYUP, HGEK_SPACE)});
    EXPECT_EQ(State(41), 1);
}

}  // namespace
