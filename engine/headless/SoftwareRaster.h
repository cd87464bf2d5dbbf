#pragma once
// Pixels for the headless engine: what it records is also drawn in software
// with the real engine's rules (vertex colour times texel or added to it,
// alpha blending or adding with the same factors for alpha, clipping, the
// transform, culling, wrapped or clamped addressing), so that a test can
// look at a frame. Textures are sampled at the nearest texel, so edges may
// differ from the GL engine's by a pixel.

#include <cstdint>

#include "engine/common/DrawGeometry.h"
#include "framework/core/Hge.h"

namespace Headless {

// A picture drawn into: ARGB words, rows of `stride` words.
struct SSurface {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int stride = 0;
};

// A texture sampled: ARGB words, rows of `width` words.
struct STexels {
    const std::uint32_t* texels = nullptr;
    int width = 0;
    int height = 0;
};

// What one scene draws with.
struct SRasterState {
    // The rectangle drawn into (right and bottom excluded); empty draws nothing.
    int left = 0, top = 0, right = 0, bottom = 0;
    ::Engine::STransform transform;
    int cullMode = 1;
    bool clamp = false;

    // The whole surface, no transform.
    static SRasterState For(const SSurface& surface);
    // Gfx_SetClipping's arguments, cut to the surface; all zero is the whole surface.
    void SetClipping(const SSurface& surface, int x, int y, int w, int h);
};

// `texture` may be null: the quad then shows its vertex colours.
void RasterQuad(const SSurface& surface, const SRasterState& state, const hgeQuad& quad, const STexels* texture);
// One pixel wide, through the pixel centres, blended like a default quad.
void RasterLine(const SSurface& surface, const SRasterState& state, float x1, float y1, float x2, float y2,
                std::uint32_t color);

}  // namespace Headless
