#include "framework/app/shell/Window.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "framework/app/shell/Application.h"
#include "framework/app/shell/GameManager.h"
#include "framework/app/shell/Keyset.h"
#include "framework/app/shell/Mouse.h"
#include "framework/core/EngineRef.h"
#include "framework/core/GameProperties.h"
#include "framework/core/Platform.h"
#include "framework/core/Service.h"
#include "framework/media/GameSound.h"
#include "framework/media/Music.h"

namespace QX::HGENS {

namespace {

constexpr int kVirtualKeyCount = 256;
// Frames between a focus gain and the window fit.
constexpr int kFitCountdown = 3;
// Below this desktop height the window is fitted to 640 by 480.
constexpr int kSmallDesktopHeight = 768;
constexpr unsigned kRestartQuestionFlags =
    Platform::MB_SYSTEMMODAL | Platform::MB_ICONQUESTION | Platform::MB_OKCANCEL;

// A service, so that releasing the services forgets held keys, the latch and
// a pending fit with everything else; the key table is built again at start.
struct tagWindowState : CRefCount {
    int keyTable[kVirtualKeyCount] = {};
    // Set between a key's down event and its up event, by virtual key.
    bool heldKeys[kVirtualKeyCount] = {};
    // Client size over game size.
    float hscale = 1.0f;
    float vscale = 1.0f;
    bool altEnterLatch = false;
    bool fitRequested = false;
    int fitCountdown = 0;
};

tagWindowState& WindowState() { return *TService<tagWindowState>::Get(); }

int TruncateToInt(float value) {
    if (!std::isfinite(value)) return 0;
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The engine answers the mouse in game coordinates, window or not.
void UpdateMouse(HGE* hge) {
    float x = 0.0f;
    float y = 0.0f;
    hge->Input_GetMousePos(&x, &y);
    const THolder<CMouse> mouse = GetMouse();
    const tagWindowState& window = WindowState();
    mouse->m_fx = x / window.hscale;
    mouse->m_fy = y / window.vscale;
    mouse->m_x = TruncateToInt(mouse->m_fx);
    mouse->m_y = TruncateToInt(mouse->m_fy);
}

// The display mode switches once, when the keys are let go after Alt+Enter;
// Ctrl+Alt+Enter does nothing.
void HandleAltEnter(HGE* hge) {
    const bool alt = hge->Input_GetKeyState(HGEK_ALT);
    const bool enter = hge->Input_GetKeyState(HGEK_ENTER);
    tagWindowState& window = WindowState();
    if (window.altEnterLatch && !alt && !enter) {
        window.altEnterLatch = false;
        hge->System_SetStateBool(HGE_WINDOWED, !hge->System_GetStateBool(HGE_WINDOWED));
        if (CApplication* application = GetApplication()) application->OnWindowModeChanged();
    }
    if (!hge->Input_GetKeyState(HGEK_CTRL) && alt && enter) window.altEnterLatch = true;
}

void HandleWindowFit() {
    tagWindowState& window = WindowState();
    if (!window.fitRequested) return;
    if (window.fitCountdown-- == 0) {
        window.fitRequested = false;
        FitWindow();
    }
}

// Key-down events that come while Alt is held are dropped, since they belong
// to the window's own shortcuts; releases always come through, so no key is
// left held.
void DrainInputEvents(HGE* hge) {
    hge->Input_PrepareFrame();
    const THolder<CKeyset> keyset = GetKeyset();
    tagWindowState& window = WindowState();
    hgeInputEvent event{};
    while (hge->Input_GetEvent(&event)) {
        const bool down = event.type == INPUT_KEYDOWN || event.type == INPUT_MBUTTONDOWN;
        const bool up = event.type == INPUT_KEYUP || event.type == INPUT_MBUTTONUP;
        if (!down && !up) continue;
        if (down && (event.flags & HGEINP_ALT) != 0) continue;
        if (event.key < 0 || event.key >= kVirtualKeyCount) continue;
        const int keyId = window.keyTable[event.key];
        bool& held = window.heldKeys[event.key];
        if (down) {
            if (!held) {
                held = true;
                keyset->KeyState(keyId) = 1;
            }
            // Repeated down events reach the listeners again.
            CKeyset::FireKeyEvent(keyset->GetKeyDownEvent(), keyId);
        } else {
            if (held) {
                held = false;
                keyset->KeyState(keyId) = 0;
            }
            CKeyset::FireKeyEvent(keyset->GetKeyUpEvent(), keyId);
        }
    }
}

// A key cannot stay held while another window has the keyboard.
void ReleaseHeldKeys() {
    const THolder<CKeyset> keyset = GetKeyset();
    tagWindowState& window = WindowState();
    for (int key = 0; key < kVirtualKeyCount; ++key) {
        if (!window.heldKeys[key]) continue;
        window.heldKeys[key] = false;
        keyset->KeyState(window.keyTable[key]) = 0;
    }
}

void CheckDesktopDepth(HGE* hge) {
    tagProgramState& program = GetProgramState();
    const int depth = Platform::GetDesktopBitsPerPixel();
    if (depth == program.desktopDepth || !hge->System_GetStateBool(HGE_WINDOWED)) return;
    program.desktopDepth = depth;
    const int answer = Platform::ShowMessageBox("The game must restart for these changes to take effect",
                                                GetApplicationTitle(), kRestartQuestionFlags);
    const THolder<CGameManager> manager = GetGameManager();
    if (answer == Platform::IDOK && !program.programPath.empty()) {
        Platform::ReleaseSingleInstance();
        manager->SaveSettings();
        // The new copy reads the file at its start.
        manager->WaitForSaves();
        hge->System_Launch(program.programPath.c_str());
    }
    // With no screen left the next frame ends the program.
    manager->DestroyAllScreens();
}

}  // namespace

bool FrameFunc() {
    CEngineRef hge;
    UpdateMouse(hge.Get());
    HandleAltEnter(hge.Get());
    HandleWindowFit();
    DrainInputEvents(hge.Get());
    CApplication* application = GetApplication();
    if (!application) return true;
    // Ends the loop at once, without asking; the shutdown after it saves.
    if (Platform::TerminationRequested()) {
        hge->System_Log("Termination signal: the game ends");
        return true;
    }
    return !application->Frame(hge->Timer_GetDelta() * 1000.0f);
}

bool ExitFunc() {
    CApplication* application = GetApplication();
    return application ? application->QueryExit() : true;
}

bool FocusLostFunc() {
    Platform::DebugOutput("LostFocus\n");
    GetMusic()->Pause("");
    CGameSound::GetInstance()->PauseAll();
    ReleaseHeldKeys();
    GetGameManager()->Pause();
    return false;
}

bool FocusGainFunc() {
    CEngineRef hge;
    Platform::DebugOutput("Gain focus\n");
    CheckDesktopDepth(hge.Get());
    tagWindowState& window = WindowState();
    window.hscale = 1.0f;
    window.vscale = 1.0f;
    if (hge->System_GetStateBool(HGE_WINDOWED)) {
        window.fitRequested = true;
        window.fitCountdown = kFitCountdown;
    }
    hge->Gfx_SetTextureClamp(true);
    GetMusic()->Resume("");
    CGameSound::GetInstance()->ResumeAll();
    GetGameManager()->Resume();
    return false;
}

void WindowProc(int message, std::uint32_t param) {
    switch (message) {
        case HGE_MSG_CHAR:
            GetGameManager()->FireChar(static_cast<wchar_t>(param & 0xFFFF));
            break;
        case HGE_MSG_ENTERSIZEMOVE:
            GetGameManager()->Pause();
            Platform::DebugOutput("Enter size mode\n");
            break;
        case HGE_MSG_EXITSIZEMOVE:
            GetGameManager()->Resume();
            Platform::DebugOutput("Exit size mode\n");
            break;
        default:
            // Activation reaches the focus callbacks through the engine.
            break;
    }
}

// The engine letterboxes the game's logical size into whatever client area
// the window has and reports the mouse in game coordinates, so in those units
// the client is always the game's size: the window needs no resizing and the
// scale factors stay 1.
void FitWindow() {
    CEngineRef hge;
    if (!hge->System_GetStateBool(HGE_WINDOWED)) return;
    const THolder<CGameProperties> properties = GetGameProperties();
    tagProgramState& program = GetProgramState();
    const int clientWidth = properties->m_width;
    const int clientHeight = properties->m_height;
    if (Platform::GetDesktopHeight() >= kSmallDesktopHeight && program.windowWidth == properties->m_width &&
        clientWidth >= properties->m_width) {
        return;
    }
    program.windowWidth = clientWidth;
    tagWindowState& window = WindowState();
    window.hscale = static_cast<float>(clientWidth) / static_cast<float>(properties->m_width);
    window.vscale = static_cast<float>(clientHeight) / static_cast<float>(properties->m_height);
}

void BuildKeyTable() {
    tagWindowState& window = WindowState();
    std::fill(std::begin(window.heldKeys), std::end(window.heldKeys), false);
    int* table = window.keyTable;
    std::fill(table, table + kVirtualKeyCount, KEY_NONE);
    table[HGEK_UP] = KEY_UP;
    table[HGEK_DOWN] = KEY_DOWN;
    table[HGEK_LEFT] = KEY_LEFT;
    table[HGEK_RIGHT] = KEY_RIGHT;
    for (int digit = 0; digit < 10; ++digit) table[HGEK_0 + digit] = KEY_DIGIT_0 + digit;
    table[HGEK_ESCAPE] = KEY_ESCAPE;
    table[HGEK_LBUTTON] = KEY_LBUTTON;
    table[HGEK_ENTER] = KEY_ENTER;
    table[HGEK_SPACE] = KEY_SPACE;
    table[HGEK_RBUTTON] = KEY_RBUTTON;
}

int KeyIdForVirtualKey(int virtualKey) {
    if (virtualKey < 0 || virtualKey >= kVirtualKeyCount) return KEY_NONE;
    return WindowState().keyTable[virtualKey];
}

}  // namespace QX::HGENS
