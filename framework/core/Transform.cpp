/*
 * Moves placements between a host's frame and the absolute one. Combine applies the host to a
 * relative transform, MakeRelative takes it off again, and ToLocal does the same for a single
 * point. They use the stored sine and cosine, so an angle has to be set through SetAngle first.
 */
#include "framework/core/Transform.h"

#include <cmath>

namespace QX {

namespace {

// The part of a host's scale that reaches a hosted transform.
float InheritedScale(float factor, float hostScale) { return factor * (hostScale - 1.0f) + 1.0f; }

}  // namespace

void CTransform::SetAngle(float radians) {
    angle = radians;
    // Most elements never turn: sin(+-0) is +-0 and cos(+-0) is 1, exactly.
    if (radians == 0.0f) {
        sine = radians;
        cosine = 1.0f;
        return;
    }
    sine = std::sin(radians);
    cosine = std::cos(radians);
}

void CTransform::Combine(const CTransform& host) {
    // The position is shifted, then scaled and then turned about the host's position. With the
    // host at (100, 50), scale 2 and a quarter turn, (10, 0) goes to (110, 50), (120, 50) and
    // (100, 70).
    if (inheritPosition) {
        position.x += host.position.x;
        position.y += host.position.y;
    }
    opacity *= host.opacity;
    layer += host.layer;
    if (inheritScale) {
        // With a scaleFactor of 0.5, a host scale of 3 arrives as 0.5 * 2 + 1 = 2.
        const float kx = InheritedScale(scaleFactor, host.scale.x);
        const float ky = InheritedScale(scaleFactor, host.scale.y);
        scale.x *= kx;
        scale.y *= ky;
        // The position follows the host's own scale, not the inherited part.
        if (inheritPosition) {
            position.x = host.position.x + host.scale.x * (position.x - host.position.x);
            position.y = host.position.y + host.scale.y * (position.y - host.position.y);
        }
    }
    if (inheritRotation) {
        angle += host.angle;
        // Angle-sum formulas spare new sin and cos calls. Both results need the old pair, hence
        // the temporaries.
        const float newSine = cosine * host.sine + host.cosine * sine;
        const float newCosine = cosine * host.cosine - host.sine * sine;
        sine = newSine;
        cosine = newCosine;
        if (inheritPosition) {
            const float dx = position.x - host.position.x;
            const float dy = position.y - host.position.y;
            position.x = host.position.x + host.cosine * dx - host.sine * dy;
            position.y = host.position.y + host.sine * dx + host.cosine * dy;
        }
    }
    changeMask |= host.changeMask;
}

CTransform& CTransform::MakeRelative(const CTransform& host) {
    float dx = 0.0f;
    float dy = 0.0f;
    if (inheritPosition) {
        dx = position.x - host.position.x;
        dy = position.y - host.position.y;
    }
    if (host.opacity != 0.0f) opacity /= host.opacity;
    layer -= host.layer;
    // Rotation is undone before scale, the reverse of Combine, on the offset from the host.
    if (inheritRotation) {
        angle -= host.angle;
        const float newSine = sine * host.cosine - cosine * host.sine;
        const float newCosine = cosine * host.cosine + sine * host.sine;
        sine = newSine;
        cosine = newCosine;
        if (inheritPosition) {
            const float rx = host.cosine * dx + host.sine * dy;
            const float ry = -host.sine * dx + host.cosine * dy;
            dx = rx;
            dy = ry;
        }
    }
    if (inheritScale) {
        const float kx = InheritedScale(scaleFactor, host.scale.x);
        const float ky = InheritedScale(scaleFactor, host.scale.y);
        // Tested apart from the host's scale, as kx can be 0 when that is not: factor 2 and host
        // scale 0.5 give 2 * -0.5 + 1 = 0.
        if (kx != 0.0f) scale.x /= kx;
        if (ky != 0.0f) scale.y /= ky;
        if (inheritPosition) {
            if (host.scale.x != 0.0f) dx /= host.scale.x;
            if (host.scale.y != 0.0f) dy /= host.scale.y;
        }
    }
    if (inheritPosition) {
        position.x = dx;
        position.y = dy;
    }
    changeMask |= host.changeMask;
    return *this;
}

TPoint<float> CTransform::ToLocal(const TPoint<float>& point) const {
    const float dx = point.x - position.x;
    const float dy = point.y - position.y;
    // Turns back by the angle, then divides by the scale: with position (100, 50), a quarter turn
    // and scale 2, (100, 70) maps to (10, 0).
    return TPoint<float>{(cosine * dx + sine * dy) / scale.x, (cosine * dy - sine * dx) / scale.y};
}

}  // namespace QX
