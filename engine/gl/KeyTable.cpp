/*
 * Turns an SDL key or mouse button into one virtual-key number, with 0 for none. A key goes
 * through its keycode first and through its scancode only when that gives 0. The functions keep no
 * state, so they can be called in any order and from any thread.
 */
#include "engine/gl/KeyTable.h"

#include <SDL2/SDL_mouse.h>

#include "framework/core/Hge.h"

namespace Engine {

namespace {

// The range tests need both numberings to run without gaps: SDLK_c lies 2 above SDLK_a, so it
// gives HGEK_A + 2. Left and right Shift, Ctrl and Alt fold into one key each, as do the three
// Enter keys, so a caller can't tell the sides apart; the two GUI keys stay distinct.
int FromKeycode(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return HGEK_A + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return HGEK_0 + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return HGEK_F1 + (key - SDLK_F1);
    // SDL puts keypad 0 after keypad 9, so the range starts at 1 and the switch below handles 0:
    // SDLK_KP_3 gives HGEK_NUMPAD0 + 1 + 2.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9) return HGEK_NUMPAD0 + 1 + (key - SDLK_KP_1);
    switch (key) {
        case SDLK_BACKSPACE: return HGEK_BACKSPACE;
        case SDLK_TAB: return HGEK_TAB;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER: return HGEK_ENTER;
        case SDLK_LSHIFT:
        case SDLK_RSHIFT: return HGEK_SHIFT;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return HGEK_CTRL;
        case SDLK_LALT:
        case SDLK_RALT: return HGEK_ALT;
        case SDLK_PAUSE: return HGEK_PAUSE;
        case SDLK_CAPSLOCK: return HGEK_CAPSLOCK;
        case SDLK_ESCAPE: return HGEK_ESCAPE;
        case SDLK_SPACE: return HGEK_SPACE;
        case SDLK_PAGEUP: return HGEK_PGUP;
        case SDLK_PAGEDOWN: return HGEK_PGDN;
        case SDLK_END: return HGEK_END;
        case SDLK_HOME: return HGEK_HOME;
        case SDLK_LEFT: return HGEK_LEFT;
        case SDLK_UP: return HGEK_UP;
        case SDLK_RIGHT: return HGEK_RIGHT;
        case SDLK_DOWN: return HGEK_DOWN;
        case SDLK_INSERT: return HGEK_INSERT;
        case SDLK_DELETE: return HGEK_DELETE;
        case SDLK_LGUI: return HGEK_LWIN;
        case SDLK_RGUI: return HGEK_RWIN;
        case SDLK_APPLICATION: return HGEK_APPS;
        case SDLK_KP_0: return HGEK_NUMPAD0;
        case SDLK_KP_MULTIPLY: return HGEK_MULTIPLY;
        case SDLK_KP_PLUS: return HGEK_ADD;
        case SDLK_KP_MINUS: return HGEK_SUBTRACT;
        case SDLK_KP_PERIOD:
        case SDLK_KP_DECIMAL: return HGEK_DECIMAL;
        case SDLK_KP_DIVIDE: return HGEK_DIVIDE;
        case SDLK_NUMLOCKCLEAR: return HGEK_NUMLOCK;
        case SDLK_SCROLLLOCK: return HGEK_SCROLLLOCK;
        case SDLK_SEMICOLON: return HGEK_SEMICOLON;
        case SDLK_EQUALS: return HGEK_EQUALS;
        case SDLK_COMMA: return HGEK_COMMA;
        case SDLK_MINUS: return HGEK_MINUS;
        case SDLK_PERIOD: return HGEK_PERIOD;
        case SDLK_SLASH: return HGEK_SLASH;
        case SDLK_BACKQUOTE: return HGEK_GRAVE;
        case SDLK_LEFTBRACKET: return HGEK_LBRACKET;
        case SDLK_BACKSLASH: return HGEK_BACKSLASH;
        case SDLK_RIGHTBRACKET: return HGEK_RBRACKET;
        case SDLK_QUOTE: return HGEK_APOSTROPHE;
        default: return 0;
    }
}

// Covers letters and the digit row only. On a Cyrillic layout, say, the key in the Latin A
// position has a Cyrillic keycode that FromKeycode doesn't list, and its scancode still gives
// HGEK_A.
int FromScancode(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return HGEK_A + (code - SDL_SCANCODE_A);
    // SDL numbers the digit row 1 to 9, then 0.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return HGEK_0 + 1 + (code - SDL_SCANCODE_1);
    // Needs its own test because the range above would place it after 9, not before 1.
    if (code == SDL_SCANCODE_0) return HGEK_0;
    return 0;
}

}  // namespace

// The order matters: trying the scancode first would give letters by position and ignore the
// user's layout.
int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode) {
    const int vk = FromKeycode(key);
    return vk != 0 ? vk : FromScancode(scancode);
}

int VirtualKeyFromMouseButton(int sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return HGEK_LBUTTON;
        case SDL_BUTTON_RIGHT: return HGEK_RBUTTON;
        case SDL_BUTTON_MIDDLE: return HGEK_MBUTTON;
        default: return 0;
    }
}

}  // namespace Engine
