#pragma once
// The clipping element: draws nothing itself, but when the scene draws it,
// it cuts every drawable drawn after it in the same pass (those of higher
// layers) to its rectangle, until the scene resets the clipping at the end
// of the pass or another clipping element sets another rectangle. Its
// rectangle follows the offset, hot-spot, layer and size tracks and the
// owning animation's transform.

#include "framework/core/Drawable.h"
#include "framework/core/Holder.h"
#include "framework/core/ObjectAnimation.h"
#include "framework/core/IObjectData.h"
#include "framework/core/PropertiesTransform.h"
#include "framework/core/Rect.h"
#include "framework/core/Transform.h"
#include "framework/media/ParamModifier.h"

namespace QX::HGENS {

class CClipping : public CObjectAnimationAbstract<THolder<IClippingObjectData>>,
                  public CDrawableLayer,
                  public CRefCount,
                  public CPropertiesLayer {
public:
    static ElementHolder Create();

    int AddRef() override { return CRefCount::AddRef(); }
    int Release() override { return CRefCount::Release(); }
    bool QueryInterface(const int& id, void** out) override;

    void SetObjectData(const ObjectDataHolder& data) override;
    // Also IDrawable::Detach.
    void Detach() override;
    // The frame time is not read: the tracks play at the owner's clock.
    bool Update(const float& dt) override;

    // Sets the engine's clipping when visible; draws nothing.
    void Render() override;
    TRect<int> GetBoundingRect() override { return m_clip; }
    SceneHolder GetScene() override { return m_scene; }
    bool IsVisible() override { return m_visible; }
    // Joins the scene's drawable list whatever the visible flag.
    void SetScene(const SceneHolder& scene) override;
    // Only stores the flag: an invisible clipping stays in its scene.
    void SetVisible(bool visible) override { m_visible = visible; }

    OffsetPlayer* GetOffset() override { return &m_offsetPlayer; }
    const OffsetPlayer* GetOffset() const override { return &m_offsetPlayer; }
    HotspotPlayer* GetHotspot() override { return &m_hotspotPlayer; }
    const HotspotPlayer* GetHotspot() const override { return &m_hotspotPlayer; }
    SkewPlayer* GetSkew() override { return nullptr; }
    const SkewPlayer* GetSkew() const override { return nullptr; }
    OpacityPlayer* GetOpacity() override { return nullptr; }
    const OpacityPlayer* GetOpacity() const override { return nullptr; }
    RotationPlayer* GetRotation() override { return nullptr; }
    const RotationPlayer* GetRotation() const override { return nullptr; }
    ZoomPlayer* GetZoom() override { return &m_sizePlayer; }
    const ZoomPlayer* GetZoom() const override { return &m_sizePlayer; }

protected:
    CClipping() = default;
    ~CClipping() override;

    int GetDrawLayer() override { return m_transform.layer; }
    LayerPlayer* GetLayerPlayer() override { return &m_layerPlayer; }
    const LayerPlayer* GetLayerPlayer() const override { return &m_layerPlayer; }

private:
    auto Players() { return PlayerGroup(m_offsetPlayer, m_hotspotPlayer, m_layerPlayer, m_sizePlayer); }
    void ComputeRect();

    THolder<IParamModifier> m_modifier;
    OffsetPlayer m_offsetPlayer;
    // In ten-thousandths of the rectangle's size; 5000 is the middle.
    HotspotPlayer m_hotspotPlayer;
    LayerPlayer m_layerPlayer;
    // The rectangle's size in hundreds of pixels.
    ZoomPlayer m_sizePlayer;
    TRect<int> m_clip;
    SceneHolder m_scene;
    bool m_visible = true;
    CTransform m_transform;
};

}  // namespace QX::HGENS
