#pragma once
// The colour of four float channels, nominally 0 to 1, and its packed 32-bit
// ARGB form that the engine takes.

#include <cstdint>

class hgeColor {
public:
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    hgeColor() = default;
    hgeColor(float red, float green, float blue, float alpha) : r(red), g(green), b(blue), a(alpha) {}

    // Each channel times 255, truncated toward zero, packed modulo 2^32;
    // nothing clamps, so channels are expected within 0 to 1.
    std::uint32_t GetARGB() const;
    void SetARGB(std::uint32_t argb);

    hgeColor operator*(float scalar) const { return hgeColor(r * scalar, g * scalar, b * scalar, a * scalar); }
    hgeColor& operator+=(const hgeColor& other) {
        r += other.r;
        g += other.g;
        b += other.b;
        a += other.a;
        return *this;
    }

    friend bool operator==(const hgeColor& x, const hgeColor& y) {
        return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
    }
};

namespace QX {

// Opaque white, unpacked from 0xFFFFFFFF: the colour a sprite starts with.
const hgeColor& WhiteColor();

}  // namespace QX
