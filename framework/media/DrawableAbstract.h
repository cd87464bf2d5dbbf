#pragma once
// The common base of the sprite and the text sprite: every frame it plays
// the element's tracks at its owner's clock, builds the element's transform
// from them and from the owner's, and hosts whole animations inside the
// element (substitution), which follow it and are told by command keys
// which part to play.

#include <string>

#include "framework/core/AnimationObject.h"
#include "framework/core/Drawable.h"
#include "framework/core/GuardedList.h"
#include "framework/core/ObjectAnimation.h"
#include "framework/core/IObjectData.h"
#include "framework/core/ParamPlayer.h"
#include "framework/core/PropertiesTransform.h"

namespace QX {

class CDrawableAbstract : public CObjectAnimationAbstract<THolder<IDrawableObjectData>>,
                          public CDrawableLayer,
                          public ISubstitutedContainer,
                          public CPropertiesLayer {
public:
    using ResourceIdPlayer = TParamPlayer<int, PARAM_RESOURCE_ID>;

    // Element classes extend these two and call them first.
    void SetObjectData(const ObjectDataHolder& data) override;
    bool Update(const float& dt) override;

    // Also IDrawable::Detach and ISubstitutedContainer::Detach.
    void Detach() override;

    virtual ~CDrawableAbstract();

    bool IsVisible() override { return m_visible; }
    SceneHolder GetScene() override { return m_scene; }
    // Giving the scene the element already has moves it to the end of the
    // scene's list.
    void SetScene(const SceneHolder& scene) override;
    void SetVisible(bool visible) override;

    HostedHolder SubstituteAnimation(const std::string& module, const std::string& name) override;
    HostedHolder SubstituteAnimationByPath(const std::string& path) override;
    HostedHolder GetSubstituted(int index) override { return m_hosted.At(index); }
    HostedHolder FindSubstituted(const std::string& name) override;
    CTransform& GetHostTransform() override { return m_transform; }
    bool RemoveSubstituted(const std::string& name) override;

    OffsetPlayer* GetOffset() override { return &m_offsetPlayer; }
    const OffsetPlayer* GetOffset() const final { return &m_offsetPlayer; }
    HotspotPlayer* GetHotspot() override { return &m_hotspotPlayer; }
    const HotspotPlayer* GetHotspot() const override { return &m_hotspotPlayer; }
    SkewPlayer* GetSkew() override { return nullptr; }
    const SkewPlayer* GetSkew() const override { return nullptr; }
    OpacityPlayer* GetOpacity() override { return &m_opacityPlayer; }
    const OpacityPlayer* GetOpacity() const final { return &m_opacityPlayer; }
    RotationPlayer* GetRotation() override { return &m_rotationPlayer; }
    const RotationPlayer* GetRotation() const final { return &m_rotationPlayer; }
    ZoomPlayer* GetZoom() override { return &m_zoomPlayer; }
    const ZoomPlayer* GetZoom() const final { return &m_zoomPlayer; }

protected:
    // The element class's own step of the update, after the transform has
    // been rebuilt from the tracks and before it is combined with the owner's.
    virtual void ApplyProperties() = 0;
    virtual ResourceIdPlayer* GetResourceIdPlayer() { return &m_resourceIdPlayer; }
    virtual const ResourceIdPlayer* GetResourceIdPlayer() const { return &m_resourceIdPlayer; }

    int GetDrawLayer() override { return m_transform.layer; }
    LayerPlayer* GetLayerPlayer() override { return &m_layerPlayer; }
    const LayerPlayer* GetLayerPlayer() const final { return &m_layerPlayer; }

    TParamPlayer<int, PARAM_BLEND> m_blendPlayer;
    TParamPlayer<hgeColor, PARAM_COLOR> m_colorPlayer;
    OffsetPlayer m_offsetPlayer;
    HotspotPlayer m_hotspotPlayer;
    ResourceIdPlayer m_resourceIdPlayer;
    LayerPlayer m_layerPlayer;
    OpacityPlayer m_opacityPlayer;
    RotationPlayer m_rotationPlayer;
    ZoomPlayer m_zoomPlayer;
    TParamPlayer<CCommandSubst, PARAM_COMMAND_SUBST> m_commandPlayer;
    // Rebuilt every update; also the host transform of the hosted animations.
    CTransform m_transform;
    TGuardedList<HostedHolder> m_hosted;
    // The element is in its scene's drawable list only while this is set.
    bool m_visible = true;
    SceneHolder m_scene;

private:
    // Every player, in the order of their update.
    auto Players() {
        return PlayerGroup(m_blendPlayer, m_colorPlayer, m_offsetPlayer, m_hotspotPlayer, m_resourceIdPlayer,
                           m_layerPlayer, m_opacityPlayer, m_rotationPlayer, m_zoomPlayer, m_commandPlayer);
    }
    // Those a new object data resets: the blend and colour players never
    // are, so an element keeps its last blend and colour.
    auto ResetPlayers() {
        return PlayerGroup(m_offsetPlayer, m_hotspotPlayer, m_resourceIdPlayer, m_layerPlayer, m_opacityPlayer,
                           m_rotationPlayer, m_zoomPlayer, m_commandPlayer);
    }

    HostedHolder Host(const THolder<IAnimationData>& data);
    void AddCommandKeys();
    HostedHolder ResolveCommandTarget(const std::string& target);
    SceneDrawableHolder SelfDrawable();
};

}  // namespace QX
