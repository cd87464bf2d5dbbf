/*
 * Turns a single SDL keyboard or mouse event into an hgeInputEvent. The output is reset and given
 * defaults first, then the event's own case overrides them; button and motion positions go through
 * SMouseMapping::ToLogical. A false result means the output may be half filled and is not to be
 * used.
 */
#include "engine/gl/GlEvents.h"

#include <algorithm>

#include "engine/common/TextInput.h"
#include "engine/gl/KeyTable.h"

namespace Engine {

namespace {

int ModifierFlags(Uint16 mod) {
    int flags = 0;
    if (mod & KMOD_SHIFT) flags |= HGEINP_SHIFT;
    if (mod & KMOD_CTRL) flags |= HGEINP_CTRL;
    if (mod & KMOD_ALT) flags |= HGEINP_ALT;
    return flags;
}

}  // namespace

void SMouseMapping::ToLogical(int windowX, int windowY, float& x, float& y) const {
    const float scale = box.scale > 0 ? box.scale : 1.0f;
    // With box.x 240 and scale 1.5, window x 960 becomes (960 - 240) / 1.5 = 480.
    x = (static_cast<float>(windowX) - box.x) / scale;
    y = (static_cast<float>(windowY) - box.y) / scale;
    // The bands beside a letterboxed picture count as its edge.
    if (logicalWidth > 0) x = std::clamp(x, 0.0f, static_cast<float>(logicalWidth - 1));
    if (logicalHeight > 0) y = std::clamp(y, 0.0f, static_cast<float>(logicalHeight - 1));
}

bool TranslateInputEvent(const SDL_Event& event, const SMouseMapping& mapping, float mouseX, float mouseY,
                         hgeInputEvent& out) {
    out = hgeInputEvent{};
    // Key and wheel events keep this position, as their cases set none.
    out.x = mouseX;
    out.y = mouseY;
    out.flags = ModifierFlags(static_cast<Uint16>(SDL_GetModState()));
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            out.type = event.type == SDL_KEYDOWN ? INPUT_KEYDOWN : INPUT_KEYUP;
            out.key = VirtualKeyFromSdl(event.key.keysym.sym, event.key.keysym.scancode);
            // The modifiers stored with the key event replace the current ones, which may have
            // changed while it was queued.
            out.flags = ModifierFlags(event.key.keysym.mod);
            if (event.key.repeat) out.flags |= HGEINP_REPEAT;
            out.chr = event.type == SDL_KEYDOWN ? ControlCharForVirtualKey(out.key, out.flags) : 0;
            return out.key != 0;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            out.type = event.type == SDL_MOUSEBUTTONDOWN ? INPUT_MBUTTONDOWN : INPUT_MBUTTONUP;
            out.key = VirtualKeyFromMouseButton(event.button.button);
            mapping.ToLogical(event.button.x, event.button.y, out.x, out.y);
            return out.key != 0;
        case SDL_MOUSEMOTION:
            out.type = INPUT_MOUSEMOVE;
            mapping.ToLogical(event.motion.x, event.motion.y, out.x, out.y);
            return true;
        case SDL_MOUSEWHEEL:
            out.type = INPUT_MOUSEWHEEL;
            // A flipped wheel reports opposite signs, so negating restores the usual direction.
            out.wheel = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            // Purely horizontal scrolling has y 0 and is dropped.
            return out.wheel != 0;
        default: return false;
    }
}

}  // namespace Engine
