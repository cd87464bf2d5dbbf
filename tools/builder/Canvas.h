#pragma once
// Drawing by code onto a picture: the shapes the demo pictures are made of.
// Coverage at the edges is antialiased, so the shapes look smooth when the
// game scales them.

#include <cstdint>

#include "tools/writers/PngFile.h"

namespace QX::Content {

// ARGB from 0-255 channels.
constexpr std::uint32_t Argb(int a, int r, int g, int b) {
    return (static_cast<std::uint32_t>(a) << 24) | (static_cast<std::uint32_t>(r) << 16) |
           (static_cast<std::uint32_t>(g) << 8) | static_cast<std::uint32_t>(b);
}

// Mixes `a` towards `b` by t (0..1) in every channel.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, float t);

class CCanvas {
public:
    explicit CCanvas(CPicture& picture) : m_picture(picture) {}

    int Width() const { return m_picture.width; }
    int Height() const { return m_picture.height; }

    // Paints `color` over the pixel with the given coverage (0..1), "over" blending.
    void Blend(int x, int y, std::uint32_t color, float coverage = 1.0f);

    // A rectangle with corners of the given radius, colour from `top` at its
    // top row to `bottom` at its last.
    void RoundedRect(float x, float y, float w, float h, float radius, std::uint32_t top, std::uint32_t bottom);
    // A ring of the given thickness along the rounded rectangle's edge.
    void RoundedFrame(float x, float y, float w, float h, float radius, float thickness, std::uint32_t color);
    void Disc(float cx, float cy, float radius, std::uint32_t inner, std::uint32_t outer);
    void Ring(float cx, float cy, float radius, float thickness, std::uint32_t color);
    // A star of `points` rounded tips between the two radii.
    void Star(float cx, float cy, float outerRadius, float innerRadius, int points, std::uint32_t color);

private:
    CPicture& m_picture;
};

}  // namespace QX::Content
