/*
 * Computes where a vertex lands under the current transform, and the four corners of a point
 * sprite.
 */
#include "engine/common/DrawGeometry.h"

#include <cmath>

namespace Engine {

STransform STransform::From(float x, float y, float dx, float dy, float rot, float hscale, float vscale) {
    STransform transform{x, y, dx, dy, rot, hscale == 0 ? 1.0f : hscale, vscale == 0 ? 1.0f : vscale, false};
    // Tested on the corrected scales, so a call with all zeros counts as identity and Apply leaves
    // its vertices untouched.
    transform.identity =
        x == 0 && y == 0 && dx == 0 && dy == 0 && rot == 0 && transform.hscale == 1 && transform.vscale == 1;
    return transform;
}

void STransform::Apply(float& px, float& py) const {
    if (identity) return;
    float tx = (px - x) * hscale;
    float ty = (py - y) * vscale;
    if (rot != 0) {
        const float c = std::cos(rot);
        const float s = std::sin(rot);
        // Kept apart because the next line still needs the old tx. A quarter turn takes (1, 0) to
        // (0, 1).
        const float rx = tx * c - ty * s;
        ty = tx * s + ty * c;
        tx = rx;
    }
    px = tx + x + dx;
    py = ty + y + dy;
}

hgeQuad PointSpriteQuad(const hgePointSprite& point, HTEXTURE texture, int blend) {
    const float h = point.size / 2;
    hgeQuad quad{};
    quad.v[0] = {point.x - h, point.y - h, 0.5f, point.col, 0, 0};
    quad.v[1] = {point.x + h, point.y - h, 0.5f, point.col, 1, 0};
    quad.v[2] = {point.x + h, point.y + h, 0.5f, point.col, 1, 1};
    quad.v[3] = {point.x - h, point.y + h, 0.5f, point.col, 0, 1};
    quad.tex = texture;
    quad.blend = blend;
    return quad;
}

}  // namespace Engine
