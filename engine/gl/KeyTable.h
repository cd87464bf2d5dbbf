#pragma once
// SDL keys and mouse buttons as Windows virtual-key codes (the HGEK_*
// numbering of the engine contract).

#include <SDL2/SDL_keyboard.h>

namespace Engine {

// The virtual key of an SDL key, or 0 when it has none. The keycode decides
// (so letters follow the keyboard layout); keys whose keycode is not a Latin
// letter or digit fall back to their position (scancode).
int VirtualKeyFromSdl(SDL_Keycode key, SDL_Scancode scancode);

// SDL_BUTTON_LEFT, _RIGHT, _MIDDLE give 1, 2, 4; other buttons 0.
int VirtualKeyFromMouseButton(int sdlButton);

}  // namespace Engine
