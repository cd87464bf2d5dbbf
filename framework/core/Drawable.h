#pragma once
// What a scene draws and what hosts animations: the drawable interface,
// through which a scene sorts and draws elements (and the game's own
// drawables), and the substitution container, a drawable element that hosts
// whole animations which follow it as it moves.

#include <string>

#include "framework/core/Holder.h"
#include "framework/core/PropertiesTransform.h"
#include "framework/core/Rect.h"
#include "framework/core/RefCount.h"
#include "framework/core/IScene.h"
#include "framework/core/Transform.h"

namespace QX {

class IAnimation;

class IDrawable : public virtual IBase {
public:
    virtual void Detach() = 0;
    virtual void Render() = 0;
    virtual int GetLayer() = 0;
    virtual TRect<int> GetBoundingRect() = 0;
    virtual SceneHolder GetScene() = 0;
    // A drawable is in its scene's drawable list only while visible.
    virtual bool IsVisible() = 0;
    virtual void SetScene(const SceneHolder& scene) = 0;
    virtual void SetVisible(bool visible) = 0;

protected:
    ~IDrawable() = default;
};

// A drawable is listed in its scene only while visible. These move `self`
// between scenes and in or out of its scene's list for a drawable that keeps
// its scene in `scene` and its flag in `visible`.
inline void MoveDrawableToScene(SceneHolder& scene, bool visible, const SceneHolder& next,
                                const TSmartIPtr<IDrawable, IID_IDrawable>& self) {
    const SceneHolder target = next;
    if (scene && visible) {
        const SceneHolder old = scene;
        old->RemoveDrawable(self);
    }
    scene = target;
    if (scene && visible) scene->AddDrawable(self);
}

inline void ShowDrawableInScene(const SceneHolder& scene, bool visible,
                                const TSmartIPtr<IDrawable, IID_IDrawable>& self) {
    if (!scene) return;
    const SceneHolder held = scene;
    if (visible) {
        held->AddDrawable(self);
    } else {
        held->RemoveDrawable(self);
    }
}

using HostedHolder = TSmartIPtr<IAnimation, IID_IAnimation>;

class ISubstitutedContainer : public virtual IBase {
public:
    // Hosts a new animation of the registry's data; null when there is none.
    virtual HostedHolder SubstituteAnimation(const std::string& module, const std::string& name) = 0;
    // Path: module, ".", animation name.
    virtual HostedHolder SubstituteAnimationByPath(const std::string& path) = 0;
    virtual void Detach() = 0;
    // Null for an index out of range.
    virtual HostedHolder GetSubstituted(int index) = 0;
    // The first hosted animation whose data has exactly this name.
    virtual HostedHolder FindSubstituted(const std::string& name) = 0;
    // The transform the hosted animations combine with.
    virtual CTransform& GetHostTransform() = 0;
    virtual bool RemoveSubstituted(const std::string& name) = 0;

protected:
    ~ISubstitutedContainer() = default;
};

// IDrawable and IPropertiesTransform each have an operation GetLayer: the
// drawing layer and the layer player. A class that implements both
// implements them through these two bases, under names of their own.
class CDrawableLayer : public IDrawable {
public:
    int GetLayer() final { return GetDrawLayer(); }

protected:
    ~CDrawableLayer() = default;
    virtual int GetDrawLayer() = 0;
};

class CPropertiesLayer : public IPropertiesTransform {
public:
    LayerPlayer* GetLayer() final { return GetLayerPlayer(); }
    const LayerPlayer* GetLayer() const final { return GetLayerPlayer(); }

protected:
    ~CPropertiesLayer() = default;
    virtual LayerPlayer* GetLayerPlayer() = 0;
    virtual const LayerPlayer* GetLayerPlayer() const = 0;
};

}  // namespace QX
