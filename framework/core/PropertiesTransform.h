/*
 * Offers an element's property players through one set of getters and builds a CTransform from
 * them. FromProperties asks for a player and, where there is one, copies its value into the
 * matching field and turns its changed flag into a bit of changeMask. The hotspot and skew players
 * belong to the interface but take no part in the transform. No host is involved here; joining the
 * result to one is the work of CTransform::Combine.
 */
#pragma once
// How an element's transform is read from its property players. Each pair
// of operations returns the same player, or null when the element has none.

#include "framework/core/ParamPlayer.h"
#include "framework/core/Point.h"
#include "framework/core/RefCount.h"
#include "framework/core/Transform.h"

namespace QX {

class IPropertiesTransform : public virtual IBase {
public:
    using OffsetPlayer = TParamPlayer<TPoint<float>, PARAM_OFFSET>;
    using HotspotPlayer = TParamPlayer<TPoint<float>, PARAM_HOTSPOT>;
    using SkewPlayer = TParamPlayer<TPoint<float>, PARAM_SKEW>;  // no element has one
    using LayerPlayer = TParamPlayer<int, PARAM_LAYER>;
    using OpacityPlayer = TParamPlayer<float, PARAM_OPACITY>;
    using RotationPlayer = TParamPlayer<float, PARAM_ROTATION>;
    using ZoomPlayer = TParamPlayer<TPoint<float>, PARAM_ZOOM>;

    virtual OffsetPlayer* GetOffset() = 0;
    virtual const OffsetPlayer* GetOffset() const = 0;
    virtual HotspotPlayer* GetHotspot() = 0;
    virtual const HotspotPlayer* GetHotspot() const = 0;
    virtual SkewPlayer* GetSkew() = 0;
    virtual const SkewPlayer* GetSkew() const = 0;
    virtual LayerPlayer* GetLayer() = 0;
    virtual const LayerPlayer* GetLayer() const = 0;
    virtual OpacityPlayer* GetOpacity() = 0;
    virtual const OpacityPlayer* GetOpacity() const = 0;
    virtual RotationPlayer* GetRotation() = 0;
    virtual const RotationPlayer* GetRotation() const = 0;
    virtual ZoomPlayer* GetZoom() = 0;
    virtual const ZoomPlayer* GetZoom() const = 0;

protected:
    // Protected, so an element is let go through Release and cannot be deleted through this
    // interface.
    ~IPropertiesTransform() = default;
};

template <class Properties>
CTransform& CTransform::FromProperties(const Properties& properties) {
    // Cleared first, so the mask tells of this evaluation alone: changed offset and opacity
    // players give 0x01 | 0x20 = 0x21.
    changeMask = 0;
    if (const auto* offset = properties.GetOffset()) {
        position = offset->Value();
        if (offset->changed) changeMask |= kChangePosition;
    }
    // An element is also a drawable, whose GetLayer is its draw layer.
    if (const auto* layerPlayer = static_cast<const IPropertiesTransform&>(properties).GetLayer()) {
        layer = layerPlayer->Value();
        if (layerPlayer->changed) changeMask |= kChangeLayer;
    }
    if (const auto* opacityPlayer = properties.GetOpacity()) {
        opacity = opacityPlayer->Value();
        if (opacityPlayer->changed) changeMask |= kChangeOpacity;
    }
    if (const auto* rotation = properties.GetRotation()) {
        // Goes through SetAngle because Combine and ToLocal work from the stored sine and cosine,
        // which a bare write to angle would leave stale.
        SetAngle(rotation->Value());
        if (rotation->changed) changeMask |= kChangeRotation;
    }
    if (const auto* zoom = properties.GetZoom()) {
        scale = zoom->Value();
        if (zoom->changed) changeMask |= kChangeScale;
    }
    return *this;
}

}  // namespace QX
