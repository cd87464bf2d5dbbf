// Scripted input on the headless engine: events go into the engine's input
// queue through the same call the GL engine's window code uses, so a key
// that types a control character sends it as a character there too.
#include <algorithm>

#include "engine/common/TextInput.h"
#include "engine/headless/HeadlessEngine.h"
#include "tests/support/InputScript.h"
#include "tests/support/ScriptDriver.h"

namespace QX::Testing {

namespace {

class CHeadlessScriptDriver : public IScriptDriver {
public:
    const char* EngineName() const override { return "headless"; }

    void Prepare(const CInputScript& script) override {
        m_frameMs = script.FrameTimeMs();
        Headless::CHeadlessEngine* engine = Headless::Engine();
        engine->SetDrawPixels(script.DrawsPixels());
        engine->SetFrameDelta(static_cast<float>(script.FrameTimeMs()) / 1000.0f);
        // The script's time limit ends the run; this only backs it up.
        engine->SetFrameLimit(script.TimeLimitMs() / script.FrameTimeMs() + 2);
    }

    // The drawing record would grow with every frame of a long run.
    void ForgetFrame() override { Headless::Engine()->ClearCalls(); }

    void PaintFrames(bool on) override { Headless::Engine()->SetDrawPixels(on); }

    void MoveMouse(float x, float y) override { Deliver(INPUT_MOUSEMOVE, 0, 0, x, y); }

    void Button(int button, bool down, int flags) override {
        Deliver(down ? INPUT_MBUTTONDOWN : INPUT_MBUTTONUP, button, flags, MouseX(), MouseY());
    }

    void Wheel(int steps) override { Deliver(INPUT_MOUSEWHEEL, 0, 0, MouseX(), MouseY(), steps); }

    void Key(int key, bool down, int flags) override {
        hgeInputEvent event{};
        event.type = down ? INPUT_KEYDOWN : INPUT_KEYUP;
        event.key = key;
        event.flags = flags;
        event.chr = down ? ::Engine::ControlCharForVirtualKey(key, flags) : 0;
        event.x = MouseX();
        event.y = MouseY();
        Headless::Engine()->DeliverInput(event);
    }

    void Text(const std::string& utf8) override { Headless::Engine()->DeliverText(utf8); }

    void Close() override { Headless::Engine()->RequestClose(); }

    void LoseFocus(int ms) override {
        Headless::Engine()->CallFocusLost();
        m_turnsAway = std::max(1, ms / m_frameMs);
    }

    void BeforeFrame() override {
        if (m_turnsAway > 0 && --m_turnsAway == 0) Headless::Engine()->CallFocusGain();
    }

private:
    int m_frameMs = 20;
    int m_turnsAway = 0;

    static float MouseX() { return Headless::Engine()->Input().PushedMouseX(); }
    static float MouseY() { return Headless::Engine()->Input().PushedMouseY(); }

    static void Deliver(int type, int key, int flags, float x, float y, int wheel = 0) {
        hgeInputEvent event{};
        event.type = type;
        event.key = key;
        event.flags = flags;
        event.wheel = wheel;
        event.x = x;
        event.y = y;
        Headless::Engine()->DeliverInput(event);
    }
};

}  // namespace

std::unique_ptr<IScriptDriver> MakeScriptDriver() { return std::make_unique<CHeadlessScriptDriver>(); }

}  // namespace QX::Testing
