/*
 * Connects the engine's callbacks to the application: each frame empties the input queue, then
 * runs the application's frame.
 */
#include "framework/app/Window.h"

#include "framework/app/Application.h"
#include "framework/core/Hge.h"

namespace QX::HGENS {
namespace {

// Holds the engine for the length of one callback.
struct EngineRef {
    // Each hgeCreate takes a reference, which the destructor gives back.
    HGE* hge = hgeCreate(HGE_VERSION);
    ~EngineRef() { hge->Release(); }
    HGE* operator->() const { return hge; }
};

}  // namespace

bool FrameFunc() {
    EngineRef hge;
    hge->Input_PrepareFrame();
    hgeInputEvent event{};
    while (hge->Input_GetEvent(&event)) {
    }
    CApplication* application = GetApplication();
    if (!application) return true;
    // The result is turned round because true ends the loop here. Seconds become milliseconds:
    // 0.016 gives 16.
    return !application->Frame(hge->Timer_GetDelta() * 1000.0f);
}

bool ExitFunc() {
    CApplication* application = GetApplication();
    return application ? application->QueryExit() : true;
}

bool FocusLostFunc() { return false; }
bool FocusGainFunc() { return false; }
void WindowProc(int, std::uint32_t) {}
void BuildKeyTable() {}

}  // namespace QX::HGENS
