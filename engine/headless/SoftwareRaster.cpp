/*
 * Draws quads and lines into a surface of 32-bit pixels on the CPU, one blended pixel at a time.
 * The raster state carries clip box, transform, cull mode and texture addressing from call to
 * call, and its clip box must already lie inside the surface, because pixels are written with no
 * other bounds test. A quad has its corners transformed once and is then filled as two triangles,
 * whose covered pixels are shaded from interpolated vertex values and an optional texture. Lines
 * skip texture and culling, and both paths end in the same blend step.
 */
#include "engine/headless/SoftwareRaster.h"

#include <algorithm>
#include <cmath>

namespace Headless {

namespace {

struct SPoint {
    double x, y;
    float a, r, g, b;  // vertex colour, 0 to 255
    float u, v;
};

// Only the position goes through the transform; colour and texture coordinates are carried over as
// given, and the vertex depth is not read.
SPoint MakePoint(const hgeVertex& vertex, const ::Engine::STransform& transform) {
    float x = vertex.x, y = vertex.y;
    transform.Apply(x, y);
    const std::uint32_t c = vertex.col;
    return {x,
            y,
            static_cast<float>(c >> 24),
            static_cast<float>((c >> 16) & 0xFF),
            static_cast<float>((c >> 8) & 0xFF),
            static_cast<float>(c & 0xFF),
            vertex.tx,
            vertex.ty};
}

// Rounds to nearest, then limits: added colours can exceed 255, so 300 becomes 255.
int Channel(float value) { return std::clamp(static_cast<int>(value + 0.5f), 0, 255); }

// Flooring before the wrap keeps negative coordinates continuous. With size 4, -0.25 gives index
// -1, which wraps to 3 or clamps to 0, and 1.0 gives 4, which wraps to 0 or clamps to 3. The size
// must be above zero.
int TexelIndex(float coordinate, int size, bool clamp) {
    const auto index = static_cast<long>(std::floor(static_cast<double>(coordinate) * size));
    if (clamp) return static_cast<int>(std::clamp<long>(index, 0, size - 1));
    const long wrapped = index % size;
    return static_cast<int>(wrapped < 0 ? wrapped + size : wrapped);
}

// Blends one source pixel into `dst`; the same factors serve alpha.
void Blend(std::uint32_t& dst, int a, int r, int g, int b, bool alphaBlend) {
    const int da = static_cast<int>(dst >> 24), dr = static_cast<int>((dst >> 16) & 0xFF);
    const int dg = static_cast<int>((dst >> 8) & 0xFF), db = static_cast<int>(dst & 0xFF);
    int oa, orr, og, ob;
    if (alphaBlend) {
        const int keep = 255 - a;
        // Source alpha is weighted by itself, so the stored alpha can drop: a = 128 over 255 gives
        // (16384 + 32385 + 127) / 255 = 191. Adding 127 rounds to nearest.
        oa = (a * a + da * keep + 127) / 255;
        orr = (r * a + dr * keep + 127) / 255;
        og = (g * a + dg * keep + 127) / 255;
        ob = (b * a + db * keep + 127) / 255;
    } else {
        // Unlike the weighted mix above, this sum can pass 255, and without the limit a channel
        // would spill into its neighbour when packed.
        oa = std::min(255, da + (a * a + 127) / 255);
        orr = std::min(255, dr + (r * a + 127) / 255);
        og = std::min(255, dg + (g * a + 127) / 255);
        ob = std::min(255, db + (b * a + 127) / 255);
    }
    dst = (static_cast<std::uint32_t>(oa) << 24) | (static_cast<std::uint32_t>(orr) << 16) |
          (static_cast<std::uint32_t>(og) << 8) | static_cast<std::uint32_t>(ob);
}

// Twice the signed area of a, b and the point: zero on the line through a and b, with the sign
// telling the side.
double Edge(const SPoint& a, const SPoint& b, double px, double py) {
    return (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
}

// With the vertices in screen-clockwise order, pixels on a top or a left
// edge belong to the triangle, so the two halves of a quad never both draw
// the pixels on their shared diagonal.
bool OwnsEdge(const SPoint& a, const SPoint& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    return dy < 0 || (dy == 0 && dx > 0);
}

// Tests each pixel centre in the clipped bounding box against the three edges. Cull mode 2 drops
// clockwise triangles and 3 the opposite ones; other values draw both.
void RasterTriangle(const SSurface& surface, const SRasterState& state, SPoint p0, SPoint p1, SPoint p2,
                    const STexels* texture, int blend) {
    double area = Edge(p0, p1, p2.x, p2.y);
    // A flat triangle covers nothing and would make the division by the area below meaningless.
    if (area == 0 || !std::isfinite(area)) return;
    // Positive area is clockwise on the screen (y grows downwards).
    if ((state.cullMode == 2 && area > 0) || (state.cullMode == 3 && area < 0)) return;
    // Must follow the cull test, which needs the original winding. From here on inside points have
    // edge values of zero or more, and OwnsEdge gets the order it relies on.
    if (area < 0) {
        std::swap(p1, p2);
        area = -area;
    }
    const double minX = std::min({p0.x, p1.x, p2.x}), maxX = std::max({p0.x, p1.x, p2.x});
    const double minY = std::min({p0.y, p1.y, p2.y}), maxY = std::max({p0.y, p1.y, p2.y});
    const int left = std::max(state.left, static_cast<int>(std::max(std::floor(minX), -1.0)));
    const int right = std::min(state.right, static_cast<int>(std::min(std::ceil(maxX), 1e6)));
    const int top = std::max(state.top, static_cast<int>(std::max(std::floor(minY), -1.0)));
    const int bottom = std::min(state.bottom, static_cast<int>(std::min(std::ceil(maxY), 1e6)));
    if (left >= right || top >= bottom) return;

    const bool own12 = OwnsEdge(p1, p2), own20 = OwnsEdge(p2, p0), own01 = OwnsEdge(p0, p1);
    // Without usable texels the vertex colour alone is drawn.
    const bool textured = texture && texture->texels && texture->width > 0 && texture->height > 0;
    const bool colorAdd = (blend & BLEND_COLORADD) != 0;
    const bool alphaBlend = (blend & BLEND_ALPHABLEND) != 0;
    const double inverse = 1.0 / area;
    // Edge values step by these per pixel to the right.
    const double step12 = -(p2.y - p1.y), step20 = -(p0.y - p2.y), step01 = -(p1.y - p0.y);

    for (int y = top; y < bottom; ++y) {
        const double py = y + 0.5;
        // Each weight belongs to the corner opposite its edge, and the three add up to the area.
        // Starting afresh on every row keeps rounding from the steps within one row.
        double w0 = Edge(p1, p2, left + 0.5, py);
        double w1 = Edge(p2, p0, left + 0.5, py);
        double w2 = Edge(p0, p1, left + 0.5, py);
        std::uint32_t* row = surface.pixels + static_cast<long>(y) * surface.stride;
        for (int x = left; x < right; ++x, w0 += step12, w1 += step20, w2 += step01) {
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            if ((w0 == 0 && !own12) || (w1 == 0 && !own20) || (w2 == 0 && !own01)) continue;
            const auto b0 = static_cast<float>(w0 * inverse), b1 = static_cast<float>(w1 * inverse),
                       b2 = static_cast<float>(w2 * inverse);
            float a = p0.a * b0 + p1.a * b1 + p2.a * b2;
            float r = p0.r * b0 + p1.r * b1 + p2.r * b2;
            float g = p0.g * b0 + p1.g * b1 + p2.g * b2;
            float b = p0.b * b0 + p1.b * b1 + p2.b * b2;
            if (textured) {
                const float u = p0.u * b0 + p1.u * b1 + p2.u * b2;
                const float v = p0.v * b0 + p1.v * b1 + p2.v * b2;
                const std::uint32_t t =
                    texture->texels[static_cast<long>(TexelIndex(v, texture->height, state.clamp)) * texture->width +
                                    TexelIndex(u, texture->width, state.clamp)];
                const auto ta = static_cast<float>(t >> 24), tr = static_cast<float>((t >> 16) & 0xFF);
                const auto tg = static_cast<float>((t >> 8) & 0xFF), tb = static_cast<float>(t & 0xFF);
                a = ta * a / 255.0f;
                // Alpha is multiplied in both modes; only the colour is added or multiplied.
                if (colorAdd) {
                    r += tr, g += tg, b += tb;
                } else {
                    r = tr * r / 255.0f, g = tg * g / 255.0f, b = tb * b / 255.0f;
                }
            }
            Blend(row[x], Channel(a), Channel(r), Channel(g), Channel(b), alphaBlend);
        }
    }
}

}  // namespace

SRasterState SRasterState::For(const SSurface& surface) {
    SRasterState state;
    state.right = surface.width;
    state.bottom = surface.height;
    return state;
}

// Four zeros mean the whole surface. Otherwise the right side comes from the uncut x: x = -10, w =
// 50 on a width of 100 gives 0 to 40. A zero or negative size leaves an empty box.
void SRasterState::SetClipping(const SSurface& surface, int x, int y, int w, int h) {
    if (x == 0 && y == 0 && w == 0 && h == 0) {
        left = top = 0;
        right = surface.width;
        bottom = surface.height;
        return;
    }
    left = std::clamp(x, 0, surface.width);
    top = std::clamp(y, 0, surface.height);
    right = std::clamp(x + std::max(w, 0), left, surface.width);
    bottom = std::clamp(y + std::max(h, 0), top, surface.height);
}

void RasterQuad(const SSurface& surface, const SRasterState& state, const hgeQuad& quad, const STexels* texture) {
    if (!surface.pixels) return;
    const SPoint p[4] = {MakePoint(quad.v[0], state.transform), MakePoint(quad.v[1], state.transform),
                         MakePoint(quad.v[2], state.transform), MakePoint(quad.v[3], state.transform)};
    // Both triangles run along the 0-2 diagonal in opposite directions, which lets OwnsEdge give
    // its pixels to just one of them.
    RasterTriangle(surface, state, p[0], p[1], p[2], texture, quad.blend);
    RasterTriangle(surface, state, p[2], p[3], p[0], texture, quad.blend);
}

void RasterLine(const SSurface& surface, const SRasterState& state, float x1, float y1, float x2, float y2,
                std::uint32_t color) {
    if (!surface.pixels) return;
    // Half a pixel moves whole coordinates to pixel centres, before the transform is applied.
    float ax = x1 + 0.5f, ay = y1 + 0.5f, bx = x2 + 0.5f, by = y2 + 0.5f;
    state.transform.Apply(ax, ay);
    state.transform.Apply(bx, by);
    const double dx = bx - ax, dy = by - ay;
    const double length = std::max(std::fabs(dx), std::fabs(dy));
    if (!std::isfinite(length) || length > 1e5) return;
    // One pixel per step along the longer side; the end point itself is
    // left out, as GL leaves it out.
    const int steps = static_cast<int>(std::ceil(length));
    const int a = static_cast<int>(color >> 24), r = static_cast<int>((color >> 16) & 0xFF);
    const int g = static_cast<int>((color >> 8) & 0xFF), b = static_cast<int>(color & 0xFF);
    // From (2,3) to (6,5) the length is 4 and the pixels are (2,3), (3,4), (4,4) and (5,5). A zero
    // length makes no steps, so nothing is drawn and the division is never reached.
    for (int i = 0; i < steps; ++i) {
        const double t = i / length;
        const int x = static_cast<int>(std::floor(ax + dx * std::min(t, 1.0)));
        const int y = static_cast<int>(std::floor(ay + dy * std::min(t, 1.0)));
        if (x < state.left || x >= state.right || y < state.top || y >= state.bottom) continue;
        Blend(surface.pixels[static_cast<long>(y) * surface.stride + x], a, r, g, b, true);
    }
}

}  // namespace Headless
