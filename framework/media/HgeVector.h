#pragma once
// A two-dimensional float vector, and the fast inverse square root that
// normalises it: normalised vectors are close to, not exactly, unit length.

// An approximation of 1 / sqrt(x).
float InvSqrt(float x);

class hgeVector {
public:
    float x = 0.0f;
    float y = 0.0f;

    hgeVector() = default;
    hgeVector(float vx, float vy) : x(vx), y(vy) {}

    hgeVector operator+(const hgeVector& v) const { return hgeVector(x + v.x, y + v.y); }
    hgeVector operator-(const hgeVector& v) const { return hgeVector(x - v.x, y - v.y); }
    hgeVector operator*(float scalar) const { return hgeVector(x * scalar, y * scalar); }
    hgeVector& operator+=(const hgeVector& v) {
        x += v.x;
        y += v.y;
        return *this;
    }
    hgeVector& operator*=(float scalar) {
        x *= scalar;
        y *= scalar;
        return *this;
    }

    float Dot(const hgeVector& v) const { return x * v.x + y * v.y; }
    hgeVector* Normalize();
    // With another vector, the angle between the two; without one, the
    // vector's own direction over the full circle.
    float Angle(const hgeVector* v = nullptr) const;
};
