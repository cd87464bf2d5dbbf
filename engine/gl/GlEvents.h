#pragma once
// SDL's keyboard and mouse events as the engine's input events: Windows
// virtual keys, and positions in the logical picture's coordinates.

#include <SDL2/SDL_events.h>

#include <cstdint>

#include "engine/gl/GlRenderer.h"
#include "framework/core/Hge.h"

namespace Engine {

// Where the logical picture lies in window coordinates, to map the mouse.
struct SMouseMapping {
    SLetterbox box;
    int logicalWidth = 0;
    int logicalHeight = 0;

    void ToLogical(int windowX, int windowY, float& x, float& y) const;
};

// False for events that are not input or keys that have no virtual key.
bool TranslateInputEvent(const SDL_Event& event, const SMouseMapping& mapping, float mouseX, float mouseY,
                         hgeInputEvent& out);

// The character a Windows window would receive along with this key press:
// Backspace 8, Enter 13, Escape 27; 0 for every other key, whose text comes
// through SDL's text input.
std::uint16_t ControlCharForKey(const SDL_KeyboardEvent& key);

}  // namespace Engine
