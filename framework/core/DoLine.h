#pragma once
// The two strategies of a track's current key: hold, and linear towards the
// next key's value.

#include <limits>
#include <type_traits>

#include "framework/core/DoBaseStrategy.h"
#include "framework/core/HgeColor.h"
#include "framework/core/Param.h"
#include "framework/core/Point.h"

namespace QX {

namespace KeyBlend {

// Integer properties step through whole numbers: f stays a float, the
// products and their sum are taken in double, and the result is truncated,
// so a run of sprite frames shows each frame for its share of the key.
inline int Blend(int from, int to, float f) {
    const double value = (1.0 - f) * from + static_cast<double>(f) * to;
    // Only a far extrapolation (a very negative time) leaves the int range.
    if (value <= -2147483648.0) return std::numeric_limits<int>::min();
    if (value >= 2147483647.0) return std::numeric_limits<int>::max();
    if (value != value) return from;
    return static_cast<int>(value);
}

inline float Blend(float from, float to, float f) { return f * to + (1.0f - f) * from; }

inline TPoint<float> Blend(const TPoint<float>& from, const TPoint<float>& to, float f) {
    return TPoint<float>{Blend(from.x, to.x, f), Blend(from.y, to.y, f)};
}

inline hgeColor Blend(const hgeColor& from, const hgeColor& to, float f) {
    const float g = 1.0f - f;
    const auto channel = [&](float a, float b) {
        const float fromPart = a * g;
        const float toPart = b * f;
        return fromPart + toPart;
    };
    return hgeColor(channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a));
}

}  // namespace KeyBlend

// Hold: the current key's value stays for the whole key.
template <class P, class TTime>
class DoNothing : public DoBaseStrategy<P, TTime> {
public:
    void Calc(P&, const TTime&) override {}
};

// Linear from the current key's value to the next key's over the current
// key's duration. Both keys are copies taken when the key became current.
template <class P, class TTime>
class DoLine : public DoBaseStrategy<P, TTime> {
public:
    DoLine(const P& from, const P& to)
        : m_from(from), m_to(to), m_duration(from.duration == 0 ? TTime(1) : from.duration) {}

    // The time counts from the start of the from key. Below 0 the value
    // extrapolates backwards; above the duration it stays at the to value.
    void Calc(P& key, const TTime& time) override {
        float f = time / m_duration;
        if (m_clamp && f > 1.0f) f = 1.0f;
        // A command moves nothing: its keys hold like the hold strategy's.
        if constexpr (!std::is_same_v<decltype(key.value), CCommandSubst>) {
            key.value = KeyBlend::Blend(m_from.value, m_to.value, f);
        }
    }

private:
    P m_from;
    P m_to;
    TTime m_duration;  // a key of 0 ms counts as 1 ms
    bool m_clamp = true;
};

}  // namespace QX
