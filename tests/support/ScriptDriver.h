#pragma once
// How a scripted run reaches the engine it runs on. Each engine has its own
// driver, and a test program links the one of its engine: the headless one
// feeds the engine's input queue the way the window does, the GL one pushes
// SDL events that the real window code then handles.

#include <memory>
#include <string>

namespace QX::Testing {

class CInputScript;

class IScriptDriver {
public:
    virtual ~IScriptDriver() = default;

    // "headless" or "gl".
    virtual const char* EngineName() const = 0;
    // After hgeCreate, before the program starts the engine.
    virtual void Prepare(const CInputScript& script) = 0;
    // At the start of every frame, once the captures and the frame observer
    // have seen the frame before.
    virtual void ForgetFrame() {}
    // Whether frames are painted from now on, where the engine paints in
    // software for captures only (a long stretch with no capture may skip it).
    virtual void PaintFrames(bool) {}

    // Positions are in the game's coordinates; `flags` are the HGEINP_*
    // modifier flags held.
    virtual void MoveMouse(float x, float y) = 0;
    virtual void Button(int button, bool down, int flags) = 0;
    virtual void Wheel(int steps) = 0;
    virtual void Key(int key, bool down, int flags) = 0;
    virtual void Text(const std::string& utf8) = 0;
    virtual void Close() = 0;
    // Another window has the focus for `ms` (see CInputScript::LoseFocus).
    virtual void LoseFocus(int ms) = 0;
    // At the start of every frame, after ForgetFrame.
    virtual void BeforeFrame() {}
};

// The driver of the engine this program is linked with.
std::unique_ptr<IScriptDriver> MakeScriptDriver();

}  // namespace QX::Testing
