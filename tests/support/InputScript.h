#pragma once
// A timed script of what a player does: mouse moves, button and key presses,
// typed text, and what the test wants to see on the way (a frame captured by
// name, a log line waited for). A scripted run plays it frame by frame on a
// fixed frame time, so the same script gives the same run every time.
//
// Built in code:
//
//   CInputScript script;
//   script.FrameTime(20)
//         .At(0).Capture("first")
//         .At(500).Press(HGEK_ESCAPE);
//
// or read from text, one step a line ('#' starts a comment):
//
//   frame 20
//   capture first
//   at 500 press escape
//   waitlog 5000 Create screen
//   click 400 300
//   type Ann
//
// Times count from the start of the run, or from the moment the latest wait
// ended. Press and Click hold the key or button for one frame, and the steps
// after them come one frame after the release.

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Hge.h"

namespace QX::Testing {

enum class EStep { MouseMove, MoveToPart, ButtonDown, ButtonUp, Wheel, KeyDown, KeyUp, Text, Capture, WaitLog, Close, LoseFocus };

struct SStep {
    EStep kind = EStep::MouseMove;
    int timeMs = 0;      // from the start, or from the end of the latest wait
    float x = 0, y = 0;  // MouseMove, in the game's coordinates
    int key = 0;         // virtual key or mouse button (HGEK_*); Wheel: steps
    std::string text;    // Text; Capture: the frame's name; WaitLog: part of the line; MoveToPart: the part
    int timeoutMs = 0;   // WaitLog: the run fails after waiting this long; LoseFocus: the time away
};

class CInputScript {
public:
    // The game time of one frame (default 20 ms).
    CInputScript& FrameTime(int ms);
    // The run stops, as failed, after this much game time (default 60 s).
    CInputScript& TimeLimit(int ms);
    // Whether the headless engine paints each frame in software (default
    // on, so captures hold pixels); a measurement of the game's own frame
    // time turns it off.
    CInputScript& DrawPixels(bool on);

    // Where the next steps lie in time.
    CInputScript& At(int ms);
    CInputScript& Wait(int ms);
    CInputScript& WaitFrames(int frames);

    CInputScript& MoveMouse(float x, float y);
    CInputScript& ButtonDown(int button = HGEK_LBUTTON);
    CInputScript& ButtonUp(int button = HGEK_LBUTTON);
    // Moves there, then presses and releases the button one frame apart.
    CInputScript& Click(float x, float y, int button = HGEK_LBUTTON);
    // Click at the middle of a part of the top screen's layout (such as
    // "_item_ok", or what it hosts), found when the step plays: the run
    // fails when the top screen has no such part.
    CInputScript& ClickPart(std::string part, int button = HGEK_LBUTTON);
    CInputScript& Wheel(int steps);
    CInputScript& KeyDown(int key);
    CInputScript& KeyUp(int key);
    CInputScript& Press(int key);
    // Text as the keyboard types it (UTF-8).
    CInputScript& Type(std::string text);
    // Keeps the picture on the screen at this time under the name: the
    // frame drawn last before the input of this time is taken in.
    CInputScript& Capture(std::string name);
    // Waits for a log line containing `part`, logged after the line that
    // ended the previous wait.
    CInputScript& WaitForLog(std::string part, int timeoutMs = 10000);
    // Waits for the screen of that name to be created, then lets it settle
    // (its opening fade, its first layout) before the next step.
    CInputScript& WaitForScreen(const std::string& screen, int settleMs = 600, int timeoutMs = 8000);
    // What the window's close box does.
    CInputScript& Close();
    // Another window takes the focus and gives it back after `ms`: on the
    // real window that long a wait with no frame, on the headless engine
    // that much game time of turns of the loop with no frame.
    CInputScript& LoseFocus(int ms);

    // Appends the steps of the text form; false with `error` naming the
    // line when a line is not understood.
    bool Parse(std::string_view text, std::string& error);

    int FrameTimeMs() const { return m_frameMs; }
    int TimeLimitMs() const { return m_limitMs; }
    bool DrawsPixels() const { return m_drawPixels; }
    const std::vector<SStep>& Steps() const { return m_steps; }

private:
    SStep& Add(EStep kind);
    bool ParseLine(std::string_view line, std::string& error);

    std::vector<SStep> m_steps;
    int m_frameMs = 20;
    int m_limitMs = 60000;
    int m_cursor = 0;
    bool m_drawPixels = true;
};

// The virtual key of a key name of the text form ("escape", "enter",
// "space", "backspace", "tab", "shift", "ctrl", "alt", "up", "down",
// "left", "right", "home", "end", "pgup", "pgdn", "insert", "delete",
// "a" to "z", "0" to "9", "f1" to "f12"); 0 for any other name.
int VirtualKeyByName(std::string_view name);

}  // namespace QX::Testing
