#pragma once
// The drawable element of an animation that shows an engine particle
// system. Tracks pick the description file and the sprite, fire and stop
// the emitter, and place it; the emitter follows the owner's transform. Once
// the owner lets go, the program-wide update list plays the remaining
// particles out, then takes the element out of its scene.

#include "framework/core/Drawable.h"
#include "framework/core/ObjectAnimation.h"
#include "framework/core/IObjectData.h"
#include "framework/core/ParamPlayer.h"
#include "framework/core/IParticle.h"
#include "framework/core/PropertiesTransform.h"
#include "framework/core/Transform.h"
#include "framework/media/HgeParticleSystem.h"
#include "framework/media/ParamModifier.h"
#include "framework/media/Resource.h"

namespace QX::HGENS {

class CParticle : public TRefCountImpl<CObjectAnimationAbstract<THolder<IParticleObjectData>>, IParticle,
                                       CDrawableLayer, CPropertiesLayer> {
public:
    // Values of the command track.
    enum ECommand : int { kFire = 1, kStop = 2, kDestroy = 3 };
    static constexpr float kRate = 50.0f;  // steps per second

    // Enters itself in the program-wide update list.
    CParticle();
    static ElementHolder Create();

    bool QueryInterface(const int& id, void** out) override;

    void SetObjectData(const ObjectDataHolder& data) override;
    // Stops the emission; the element stays in its scene until its
    // particles have died.
    void Detach() override;
    bool Update(const float& dt) override;

    bool IsStopped() override { return !m_owner; }
    bool IsAlive() override;
    void SetPaused(bool paused) override { m_moveParticles = paused; }

    void Render() override;
    TRect<int> GetBoundingRect() override;
    SceneHolder GetScene() override { return m_scene; }
    bool IsVisible() override { return m_visible; }
    void SetScene(const SceneHolder& scene) override;
    void SetVisible(bool visible) override;

    OffsetPlayer* GetOffset() override { return &m_offsetPlayer; }
    const OffsetPlayer* GetOffset() const override { return &m_offsetPlayer; }
    HotspotPlayer* GetHotspot() override { return nullptr; }
    const HotspotPlayer* GetHotspot() const override { return nullptr; }
    SkewPlayer* GetSkew() override { return nullptr; }
    const SkewPlayer* GetSkew() const override { return nullptr; }
    OpacityPlayer* GetOpacity() override { return &m_opacityPlayer; }
    const OpacityPlayer* GetOpacity() const override { return &m_opacityPlayer; }
    RotationPlayer* GetRotation() override { return nullptr; }
    const RotationPlayer* GetRotation() const override { return nullptr; }
    ZoomPlayer* GetZoom() override { return nullptr; }
    const ZoomPlayer* GetZoom() const override { return nullptr; }

    // Null while the element shows nothing.
    CHGEParticleSystem* GetSystem() const { return m_system.Get(); }

protected:
    int GetDrawLayer() override { return m_transform.layer; }
    LayerPlayer* GetLayerPlayer() override { return &m_layerPlayer; }
    const LayerPlayer* GetLayerPlayer() const override { return &m_layerPlayer; }

private:
    // In the order they are evaluated.
    auto Players() {
        return PlayerGroup(m_blendPlayer, m_offsetPlayer, m_systemPlayer, m_layerPlayer, m_opacityPlayer,
                           m_spritePlayer, m_commandPlayer);
    }
    void UpdateTracks();
    void CreateSystem();
    void ApplyCommand(int command);
    void ApplyBlend(int blend);
    void RunSystem();
    SceneDrawableHolder SelfDrawable();

    THolder<IParamModifier> m_modifier;
    bool m_visible = true;
    SceneHolder m_scene;
    TParamPlayer<int, PARAM_BLEND> m_blendPlayer;
    OffsetPlayer m_offsetPlayer;
    TParamPlayer<int, PARAM_RESOURCE_ID> m_systemPlayer;
    TParamPlayer<int, PARAM_RESOURCE_ID> m_spritePlayer;
    LayerPlayer m_layerPlayer;
    OpacityPlayer m_opacityPlayer;
    TParamPlayer<int, PARAM_PARTICLE_COMMAND> m_commandPlayer;
    CTransform m_transform;
    THolder<CHGEParticleSystem> m_system;
    THolder<IImage> m_image;
    TRect<int> m_boundingRect{};
    bool m_moveParticles = false;
};

}  // namespace QX::HGENS
