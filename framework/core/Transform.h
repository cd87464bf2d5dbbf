#pragma once
// The placement of an animation, a curve or an element: position, layer,
// rotation, opacity and scale, relative to a host or absolute.

#include <cstdint>

#include "framework/core/Point.h"

namespace QX {

// A plain value, copied whole. Forward map of a point given in the local
// frame: position + R(angle) * (scale.x * local.x, scale.y * local.y), where
// R turns (u, v) into (cosine * u - sine * v, sine * u + cosine * v).
class CTransform {
public:
    // Bits of changeMask: what changed in the last evaluation.
    static constexpr std::uint8_t kChangePosition = 0x01;
    static constexpr std::uint8_t kChangeScale = 0x04;
    static constexpr std::uint8_t kChangeLayer = 0x08;
    static constexpr std::uint8_t kChangeRotation = 0x10;
    static constexpr std::uint8_t kChangeOpacity = 0x20;

    TPoint<float> position{0.0f, 0.0f};
    std::int32_t layer = 0;
    // Always the sine and cosine of angle: whatever writes the angle writes both.
    float sine = 0.0f;
    float cosine = 1.0f;
    float opacity = 1.0f;
    float angle = 0.0f;  // radians
    TPoint<float> scale{1.0f, 1.0f};
    std::uint8_t changeMask = 0;
    // How strongly a host's scale is passed on: 1 fully, 0 not at all.
    float scaleFactor = 1.0f;
    bool inheritPosition = true;  // the host's position, rotation and scale move the position
    bool inheritRotation = true;
    bool inheritScale = true;

    // Writes the angle with its sine and cosine.
    void SetAngle(float radians);

    // Turns this transform, relative to the host, into the absolute one. The
    // inherit flags consulted are this transform's own.
    void Combine(const CTransform& host);

    // The exact inverse of Combine with the same host. An axis that the host
    // flattens (scale 0) has no inverse and keeps its value, as the opacity
    // does against a host opacity of 0.
    CTransform& MakeRelative(const CTransform& host);

    // Rebuilds from an element's property players (an IPropertiesTransform,
    // taken as its own class so that a final element class's getters need no
    // virtual call); the mask collects the bits of the players that changed.
    // Absent players leave their fields. Defined with IPropertiesTransform.
    template <class Properties>
    CTransform& FromProperties(const Properties& properties);

    // Maps a point into the local frame (the inverse of the forward map).
    TPoint<float> ToLocal(const TPoint<float>& point) const;
};

}  // namespace QX
