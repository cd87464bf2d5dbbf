#pragma once
// The program entry and the framework's application base class.

#include <memory>
#include <string>

#include "framework/app/shell/GameManager.h"
#include "framework/core/Hge.h"
#include "framework/core/Holder.h"

namespace QX::HGENS {

class CApplication;

// The game's fixed start-up record.
struct tagApplicationSettings {
    const char* title;  // also the instance lock's name and every message box's caption
    bool windowed;
    CApplication* (*factory)(HGE* engine);  // the caller owns the result
    int screenSizeMode;                     // 0: 640x480, 1: 800x600, 2: 1024x768
    int framePeriod;                        // ms; > 0 limits the rate, 0 unlimited, < 0 engine default
};

// The framework's application. The game derives its own and hands it over
// through the start-up record's factory.
class CApplication {
public:
    // Keeps the engine without a reference of its own: the entry point owns it.
    explicit CApplication(HGE* engine) : m_engine(engine) {}
    CApplication(const CApplication&) = delete;
    CApplication& operator=(const CApplication&) = delete;
    virtual ~CApplication();

    virtual bool Init();
    virtual void Shutdown();
    // Returns true to keep the program running.
    virtual bool Frame(float milliseconds);
    // True lets the engine close the window.
    virtual bool QueryExit() { return true; }
    virtual void OnWindowModeChanged() {}

protected:
    THolder<CGameManager> m_gameManager;
    HGE* m_engine;
};

// Takes ownership; deletes the previously held application when it differs.
void SetApplication(CApplication* application);
// The held application, or null.
CApplication* GetApplication();
// Deletes the held application (the entry point's exit clean-up).
void DestroyApplication();

// What the entry point keeps for the rest of the program.
struct tagProgramState {
    const tagApplicationSettings* settings = nullptr;
    std::string programPath;   // to restart the program; empty when unknown
    int windowWidth = 0;       // current client width of the window
    int desktopDepth = 0;      // bits per pixel read at start
    std::string packPath;      // the resource pack attached at start
    std::string packError;     // why it could not be attached; empty when it was
};
tagProgramState& GetProgramState();

// The window title of the start-up record, or "" before the entry point ran.
const char* GetApplicationTitle();

// The entry point's result when the program cannot start: the machine, the
// engine or the application's Init failed.
constexpr int kStartupFailed = 1;

// The entry point: checks the machine, runs the engine and the application.
// Returns 0 when the game ran or another copy already runs, kStartupFailed
// when it could not start; compile mode returns the compiler's result.
int ProgramMain(const tagApplicationSettings& settings, int argc, char** argv);

// The desktop checks before the engine starts; shows the message box and
// returns false when the machine cannot run the game.
bool CheckSystem();
// False when another instance runs.
bool CheckSingleInstance();

// HGE_FPS for a frame period in milliseconds.
int FramesPerSecondForPeriod(int period);

}  // namespace QX::HGENS
