#pragma once
// The integer rectangle of bounding boxes and click areas, with intersection
// and union. Empty results are written as all zeros.

#include <cstdint>

namespace QX {

template <class T>
struct TRect {
    T left{};
    T top{};
    T right{};
    T bottom{};

    // Non-empty only when both extents are positive. The differences wrap as
    // 32-bit values do, so extreme coordinates are not undefined behaviour.
    bool IsEmpty() const {
        const auto width = static_cast<std::int32_t>(static_cast<std::int64_t>(right) - left);
        const auto height = static_cast<std::int32_t>(static_cast<std::int64_t>(bottom) - top);
        return width <= 0 || height <= 0;
    }

    friend bool operator==(const TRect& a, const TRect& b) {
        return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
    }
};

// A float truncated toward zero, as a C cast does, but saturated at the
// int range and 0 for NaN, so that coordinates from far off screen stay
// defined.
inline std::int32_t TruncateToInt(float value) {
    if (!(value == value)) return 0;
    if (value >= 2147483648.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

// Copies a non-empty source into out and returns true; otherwise writes the
// empty result and returns false.
template <class T>
bool ValidateRect(TRect<T>& out, const TRect<T>& source) {
    if (source.IsEmpty()) {
        out = TRect<T>{};
        return false;
    }
    out = source;
    return true;
}

// The common part of a and b. Rectangles that only touch have none.
template <class T>
bool IntersectRects(const TRect<T>& a, const TRect<T>& b, TRect<T>& out) {
    if (a.IsEmpty() || b.IsEmpty()) {
        out = TRect<T>{};
        return false;
    }
    const TRect<T> common{
        a.left > b.left ? a.left : b.left,
        a.top > b.top ? a.top : b.top,
        a.right < b.right ? a.right : b.right,
        a.bottom < b.bottom ? a.bottom : b.bottom,
    };
    return ValidateRect(out, common);
}

// The smallest rectangle holding both; an empty one adds nothing.
template <class T>
bool UniteRects(TRect<T>& out, const TRect<T>& a, const TRect<T>& b) {
    const bool aEmpty = a.IsEmpty();
    const bool bEmpty = b.IsEmpty();
    if (aEmpty && bEmpty) {
        out = TRect<T>{};
        return false;
    }
    if (aEmpty) {
        out = b;
    } else if (bEmpty) {
        out = a;
    } else {
        out = TRect<T>{
            a.left < b.left ? a.left : b.left,
            a.top < b.top ? a.top : b.top,
            a.right > b.right ? a.right : b.right,
            a.bottom > b.bottom ? a.bottom : b.bottom,
        };
    }
    return true;
}

}  // namespace QX
