#pragma once
// A two-dimensional point of int or float.

namespace QX {

template <class T>
struct TPoint {
    T x{};
    T y{};

    friend bool operator==(const TPoint& a, const TPoint& b) { return a.x == b.x && a.y == b.y; }
};

}  // namespace QX
