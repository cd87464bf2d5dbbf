#include "framework/media/HgeVector.h"

#include <cmath>
#include <cstdint>
#include <cstring>

float InvSqrt(float x) {
    std::int32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    // Unsigned, so that the subtraction wraps instead of overflowing for
    // negative inputs; the shift stays arithmetic.
    const std::uint32_t guess = 0x5F3759DFu - static_cast<std::uint32_t>(bits >> 1);
    float y;
    std::memcpy(&y, &guess, sizeof y);
    return y * (1.5f - 0.4999f * x * y * y);
}

hgeVector* hgeVector::Normalize() {
    const float scale = InvSqrt(Dot(*this));
    x *= scale;
    y *= scale;
    return this;
}

float hgeVector::Angle(const hgeVector* v) const {
    if (!v) return std::atan2(y, x);
    hgeVector a = *this;
    hgeVector b = *v;
    a.Normalize();
    b.Normalize();
    // The approximate lengths can push the product just past 1, where the
    // arc cosine has no value.
    float cosine = a.Dot(b);
    if (cosine > 1.0f) cosine = 1.0f;
    if (cosine < -1.0f) cosine = -1.0f;
    return std::acos(cosine);
}
