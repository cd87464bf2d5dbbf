#pragma once
// Pictures as PNG files: 8-bit RGBA.

#include <cstdint>
#include <vector>

#include "tools/writers/BigEndian.h"

namespace QX::Content {

// Width x height ARGB words, the top row first.
struct CPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> argb;

    CPicture() = default;
    CPicture(int w, int h, std::uint32_t fill = 0) : width(w), height(h), argb(static_cast<std::size_t>(w) * h, fill) {}
    std::uint32_t& At(int x, int y) { return argb[static_cast<std::size_t>(y) * width + x]; }
    std::uint32_t At(int x, int y) const { return argb[static_cast<std::size_t>(y) * width + x]; }
};

// Empty on failure.
Bytes WritePng(const CPicture& picture);

}  // namespace QX::Content
