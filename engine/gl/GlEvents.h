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

}  // namespace Engine
