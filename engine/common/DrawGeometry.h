#pragma once
// Geometry both engines draw the same way: the transform of
// Gfx_SetTransform and the square of a point sprite.

#include "framework/core/Hge.h"

namespace Engine {

// Gfx_SetTransform's numbers, applied to vertices as they are drawn: moves
// by (-x, -y), scales, rotates, then moves by (x + dx, y + dy).
struct STransform {
    float x = 0, y = 0, dx = 0, dy = 0, rot = 0, hscale = 1, vscale = 1;
    bool identity = true;

    // From the call's arguments; a scale of 0 means 1.
    static STransform From(float x, float y, float dx, float dy, float rot, float hscale, float vscale);
    void Apply(float& px, float& py) const;
};

// A point sprite as a quad: its texture on a square of its size, centred on it.
hgeQuad PointSpriteQuad(const hgePointSprite& point, HTEXTURE texture, int blend);

}  // namespace Engine
