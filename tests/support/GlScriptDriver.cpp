// Scripted input on the GL engine: SDL events pushed into SDL's queue, which
// the engine's window code handles as it would a person's input. Positions
// are mapped from the game's coordinates into the window's, through the
// same letterbox the engine draws with.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/gl/GlEngine.h"
#include "tests/support/InputScript.h"
#include "tests/support/ScriptDriver.h"

namespace QX::Testing {

namespace {

// Each scripted step becomes SDL events that carry the id of the engine's window, and every step
// but closing is dropped while there is no window. The mouse calls share state: a move stores the
// position that later button events report, and a button stores the held mask that later moves
// report, so a script has to move before it clicks. Keys are translated first, and one with no SDL
// counterpart here sends nothing. Losing focus is the one step that finishes later, from a timer.
struct SSdlKey {
    int key;
    SDL_Keycode sym;
    SDL_Scancode code;
};

// Only keys outside the runs of letters, digits and function keys need a row; SdlKeyFor computes
// those. Shift, Ctrl and Alt stand for the left-hand keys, in step with SdlModifiers.
constexpr SSdlKey kSdlKeys[] = {
    {HGEK_ESCAPE, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE},
    {HGEK_ENTER, SDLK_RETURN, SDL_SCANCODE_RETURN},
    {HGEK_SPACE, SDLK_SPACE, SDL_SCANCODE_SPACE},
    {HGEK_BACKSPACE, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE},
    {HGEK_TAB, SDLK_TAB, SDL_SCANCODE_TAB},
    {HGEK_SHIFT, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT},
    {HGEK_CTRL, SDLK_LCTRL, SDL_SCANCODE_LCTRL},
    {HGEK_ALT, SDLK_LALT, SDL_SCANCODE_LALT},
    {HGEK_UP, SDLK_UP, SDL_SCANCODE_UP},
    {HGEK_DOWN, SDLK_DOWN, SDL_SCANCODE_DOWN},
    {HGEK_LEFT, SDLK_LEFT, SDL_SCANCODE_LEFT},
    {HGEK_RIGHT, SDLK_RIGHT, SDL_SCANCODE_RIGHT},
    {HGEK_HOME, SDLK_HOME, SDL_SCANCODE_HOME},
    {HGEK_END, SDLK_END, SDL_SCANCODE_END},
    {HGEK_PGUP, SDLK_PAGEUP, SDL_SCANCODE_PAGEUP},
    {HGEK_PGDN, SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN},
    {HGEK_INSERT, SDLK_INSERT, SDL_SCANCODE_INSERT},
    {HGEK_DELETE, SDLK_DELETE, SDL_SCANCODE_DELETE},
};

// The SDL key a keyboard sends for a virtual key; false for keys the
// script cannot name.
bool SdlKeyFor(int key, SDL_Keycode& sym, SDL_Scancode& code) {
    // Both numberings run in alphabetical order, so one offset serves: HGEK_A + 2 gives SDLK_c and
    // SDL_SCANCODE_C. The keycode is the unshifted letter even with Shift held; Shift shows only
    // in the modifiers.
    if (key >= HGEK_A && key <= HGEK_A + 25) {
        sym = SDLK_a + (key - HGEK_A);
        code = static_cast<SDL_Scancode>(SDL_SCANCODE_A + (key - HGEK_A));
        return true;
    }
    // HGEK_0 + 3 gives SDLK_3 and, counted from SDL_SCANCODE_1, two further on, SDL_SCANCODE_3.
    if (key >= HGEK_0 && key <= HGEK_0 + 9) {
        sym = SDLK_0 + (key - HGEK_0);
        // SDL numbers the digit row 1 to 9, then 0.
        code = key == HGEK_0 ? SDL_SCANCODE_0 : static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (key - HGEK_0 - 1));
        return true;
    }
    // Stops at F12 because SDL's scancodes for F13 and up do not follow on from it.
    if (key >= HGEK_F1 && key <= HGEK_F1 + 11) {
        sym = SDLK_F1 + (key - HGEK_F1);
        code = static_cast<SDL_Scancode>(SDL_SCANCODE_F1 + (key - HGEK_F1));
        return true;
    }
    for (const SSdlKey& entry : kSdlKeys) {
        if (entry.key != key) continue;
        sym = entry.sym;
        code = entry.code;
        return true;
    }
    // Here sym and code keep whatever the caller put in them.
    return false;
}

// The modifiers must travel in the event itself, since pushing a key event does not change SDL's
// own keyboard state. Flags combine: Shift with Ctrl gives both left-hand bits.
Uint16 SdlModifiers(int flags) {
    Uint16 mod = KMOD_NONE;
    if (flags & HGEINP_SHIFT) mod |= KMOD_LSHIFT;
    if (flags & HGEINP_CTRL) mod |= KMOD_LCTRL;
    if (flags & HGEINP_ALT) mod |= KMOD_LALT;
    return mod;
}

// Any code other than the right and middle button counts as the left one.
Uint8 SdlButton(int button) {
    switch (button) {
        case HGEK_RBUTTON: return SDL_BUTTON_RIGHT;
        case HGEK_MBUTTON: return SDL_BUTTON_MIDDLE;
        default: return SDL_BUTTON_LEFT;
    }
}

class CGlScriptDriver : public IScriptDriver {
public:
    const char* EngineName() const override { return "gl"; }

    // The engine must exist by now. SetFixedFrameTime gets seconds, so a frame time of 20 ms is
    // passed as 0.02.
    void Prepare(const CInputScript& script) override {
        // Game time runs on the script's frame time, not on the clock.
        Engine()->SetFixedFrameTime(static_cast<float>(script.FrameTimeMs()) / 1000.0f);
    }

    void MoveMouse(float x, float y) override {
        SDL_Window* window = Window();
        if (!window) return;
        const SDL_Point point = ToWindow(window, x, y);
        // Kept in window pixels, because Button is given no position of its own.
        m_mouse = point;
        SDL_Event event{};
        event.type = SDL_MOUSEMOTION;
        event.motion.windowID = SDL_GetWindowID(window);
        event.motion.x = point.x;
        event.motion.y = point.y;
        // Held buttons go along with the motion, so a move between press and release reads as a
        // drag.
        event.motion.state = m_buttons;
        SDL_PushEvent(&event);
    }

    void Button(int button, bool down, int) override {
        SDL_Window* window = Window();
        if (!window) return;
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.windowID = SDL_GetWindowID(window);
        event.button.button = SdlButton(button);
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = m_mouse.x;
        event.button.y = m_mouse.y;
        const Uint32 mask = SDL_BUTTON(event.button.button);
        // Left is bit 1 and right is bit 4: pressing both gives 5, and releasing left leaves 4.
        m_buttons = down ? (m_buttons | mask) : (m_buttons & ~mask);
        SDL_PushEvent(&event);
    }

    void Wheel(int steps) override {
        SDL_Window* window = Window();
        if (!window) return;
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.windowID = SDL_GetWindowID(window);
        event.wheel.y = steps;
        event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        SDL_PushEvent(&event);
    }

    // Sends no text: a script that types into a field needs Text for the characters.
    void Key(int key, bool down, int flags) override {
        SDL_Window* window = Window();
        SDL_Keycode sym = SDLK_UNKNOWN;
        SDL_Scancode code = SDL_SCANCODE_UNKNOWN;
        if (!window || !SdlKeyFor(key, sym, code)) return;
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.windowID = SDL_GetWindowID(window);
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = sym;
        event.key.keysym.scancode = code;
        event.key.keysym.mod = SdlModifiers(flags);
        SDL_PushEvent(&event);
    }

    void Text(const std::string& utf8) override {
        SDL_Window* window = Window();
        if (!window) return;
        // One character per event, as a keyboard types; it always fits the
        // event's small buffer.
        std::size_t i = 0;
        while (i < utf8.size()) {
            // Takes the lead byte and the continuation bytes (10xxxxxx) after it: C3 A9 is one
            // character of length 2.
            std::size_t length = 1;
            while (i + length < utf8.size() && (static_cast<unsigned char>(utf8[i + length]) & 0xC0) == 0x80) ++length;
            // Zeroed anew for each character, so the copied bytes are always followed by a
            // terminating zero.
            SDL_Event event{};
            event.type = SDL_TEXTINPUT;
            event.text.windowID = SDL_GetWindowID(window);
            std::memcpy(event.text.text, utf8.data() + i, std::min(length, sizeof event.text.text - 1));
            SDL_PushEvent(&event);
            i += length;
        }
    }

    // A quit event belongs to no window, so this works without one.
    void Close() override {
        SDL_Event event{};
        event.type = SDL_QUIT;
        SDL_PushEvent(&event);
    }

    void LoseFocus(int ms) override {
        SDL_Window* window = Window();
        if (!window) return;
        PushWindowEvent(SDL_GetWindowID(window), SDL_WINDOWEVENT_FOCUS_LOST);
        // The engine waits on its window's events: the focus comes back
        // from the timer's thread.
        SDL_AddTimer(static_cast<Uint32>(ms), &GainFocus,
                     reinterpret_cast<void*>(static_cast<std::uintptr_t>(SDL_GetWindowID(window))));
    }

private:
    static void PushWindowEvent(Uint32 windowId, SDL_WindowEventID what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = windowId;
        event.window.event = static_cast<Uint8>(what);
        SDL_PushEvent(&event);
    }

    // Gets the window's id, not its pointer, so the timer's thread never touches the window.
    // Returning 0 makes the timer fire once; any other value would repeat it.
    static Uint32 GainFocus(Uint32, void* windowId) {
        PushWindowEvent(static_cast<Uint32>(reinterpret_cast<std::uintptr_t>(windowId)), SDL_WINDOWEVENT_FOCUS_GAINED);
        return 0;
    }

    // The cast is unchecked, so the current engine has to be a CGlEngine; null stays null.
    static ::Engine::CGlEngine* Engine() { return static_cast<::Engine::CGlEngine*>(::Engine::CurrentEngine()); }

    static SDL_Window* Window() {
        ::Engine::CGlEngine* engine = Engine();
        return engine ? static_cast<SDL_Window*>(engine->System_GetStateHwnd(HGE_HWND)) : nullptr;
    }

    // Needs an engine; MoveMouse calls it only after Window() gave a window, which implies one.
    static SDL_Point ToWindow(SDL_Window* window, float x, float y) {
        ::Engine::CGlEngine* engine = Engine();
        int width = 0, height = 0;
        SDL_GetWindowSize(window, &width, &height);
        const ::Engine::SLetterbox box = ::Engine::SLetterbox::Fit(
            engine->System_GetStateInt(HGE_SCREENWIDTH), engine->System_GetStateInt(HGE_SCREENHEIGHT), width, height);
        // The first window pixel that maps back onto the point or just past
        // it, so that a whole-pixel point comes back whole however the
        // window is scaled.
        const auto toWindow = [](float offset, float value, float scale) {
            // With offset 100 and scale 1.5, the value 3 lands on 104.5 and becomes pixel 105,
            // which maps back to 3.33; pixel 104 would give 2.67 and lose the point. The small
            // subtraction keeps float noise such as 104.0001 from rounding up to 105.
            return static_cast<int>(std::ceil(offset + value * scale - 1e-3f));
        };
        return SDL_Point{toWindow(box.x, x, box.scale), toWindow(box.y, y, box.scale)};
    }

    SDL_Point m_mouse{0, 0};
    Uint32 m_buttons = 0;
};

}  // namespace

std::unique_ptr<IScriptDriver> MakeScriptDriver() { return std::make_unique<CGlScriptDriver>(); }

}  // namespace QX::Testing
