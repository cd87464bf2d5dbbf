#pragma once
// The scene interface: the per-screen collection of animation objects, which
// it updates in the order they were added, and of drawables, which it draws
// in ascending layer order. Animations and drawables call it to join and
// leave; its one implementation lives with the media classes.

#include <string>

#include "framework/core/Event.h"
#include "framework/core/Holder.h"
#include "framework/core/Point.h"
#include "framework/core/RefCount.h"

namespace QX {

class IAnimation;
class IDrawable;

using SceneAnimationHolder = TSmartIPtr<IAnimation, IID_IAnimation>;
using SceneDrawableHolder = TSmartIPtr<IDrawable, IID_IDrawable>;

class IScene : public CRefCount {
public:
    // Appends, without a check for duplicates. Animations join through their
    // own SetScene, not through this.
    virtual void AddAnimation(const SceneAnimationHolder& animation) = 0;
    // Appends and asks for a sort before the next drawing.
    virtual void AddDrawable(const SceneDrawableHolder& drawable) = 0;
    // Path: module name, ".", animation name. Null when there is no such data.
    virtual SceneAnimationHolder CreateAnimation(const std::string& path) = 0;
    virtual SceneAnimationHolder CreateAnimationAt(const std::string& path, const float& x, const float& y,
                                                   const char* part, int loops, const float& delay) = 0;
    virtual SceneAnimationHolder CreateAnimationEx(const std::string& path, const TPoint<float>& position,
                                                   const char* part, int loops, const float& delay) = 0;
    virtual void Render() = 0;
    virtual void SortByLayer() = 0;
    // Erase every entry of that object; nothing when there is none.
    virtual void RemoveAnimation(const SceneAnimationHolder& animation) = 0;
    virtual void RemoveDrawable(const SceneDrawableHolder& drawable) = 0;
    virtual bool Update(const float& dt) = 0;
    // Breaks the references between the scene, its animations and drawables.
    virtual void Clear() = 0;
    virtual void PauseSounds() = 0;
    virtual void ResumeSounds() = 0;
    virtual void StopSounds() = 0;
    virtual void SetUpdateEnabled(bool enabled) = 0;
    // A drawable's layer changed: sort at the next update.
    virtual void RequestResort() = 0;
    virtual void SetDrawEnabled(bool enabled) = 0;
    // Fired with dt at the end of every enabled update.
    virtual TEvent1<const float&>& GetQueue() = 0;
    // Kept for the owning object; the scene itself never uses it.
    virtual THolder<CRefCount>& GetOwner() = 0;
    virtual const THolder<CRefCount>& GetOwner() const = 0;
    virtual void SetOwner(const THolder<CRefCount>& owner) = 0;
};

using SceneHolder = THolder<IScene>;

}  // namespace QX
