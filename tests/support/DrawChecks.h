#pragma once
// Drawing in engine tests: an axis-aligned quad of one colour with the
// whole texture on it, and pixels compared with a tolerance.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "framework/core/Hge.h"

namespace QX::Testing {

inline hgeQuad RectQuad(float x0, float y0, float x1, float y1, std::uint32_t color, HTEXTURE tex, int blend) {
    hgeQuad q{};
    q.v[0] = {x0, y0, 0.5f, color, 0, 0};
    q.v[1] = {x1, y0, 0.5f, color, 1, 0};
    q.v[2] = {x1, y1, 0.5f, color, 1, 1};
    q.v[3] = {x0, y1, 0.5f, color, 0, 1};
    q.tex = tex;
    q.blend = blend;
    return q;
}

// Channels of two ARGB pixels differ by at most `tolerance`.
inline ::testing::AssertionResult NearPixel(std::uint32_t actual, std::uint32_t expected, int tolerance) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = static_cast<int>((actual >> shift) & 0xFF);
        const int e = static_cast<int>((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "pixel %08X, expected %08X", actual, expected);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace QX::Testing
