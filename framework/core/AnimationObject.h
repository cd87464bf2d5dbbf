#pragma once
// The animation object's interface (number 7). Only the operations that
// curves and property players call are declared so far, in their slot
// order; the rest of the interface and QX::CAnimationObject come with the
// animation object.

#include "framework/core/Holder.h"
#include "framework/core/Point.h"
#include "framework/core/RefCount.h"
#include "framework/core/Scene.h"

namespace QX {

class IAnimation : public virtual IBase {
public:
    // Drops the elements, leaves the scene and the host.
    virtual void Clear() = 0;
    // The clock, in milliseconds, that the elements evaluate their tracks at.
    virtual const float& GetTime() = 0;
    // Last time of the part being played.
    virtual const float& GetEndTime() = 0;
    // The name of the animation data; null without data.
    virtual const char* GetName() = 0;
    // First time of the part being played.
    virtual const float& GetStartTime() = 0;
    // Plays a named part; loops 0 takes the part's own count, -1 for ever.
    virtual bool PlayPart(const char* part, int loops, bool autoRemove) = 0;
    virtual void SetPosition(const TPoint<float>& position) = 0;
    virtual void SetOpacity(const float& opacity) = 0;
    virtual void SetRotation(const float& angle) = 0;  // radians
    virtual void SetScaleX(const float& scale) = 0;
    virtual void SetScaleY(const float& scale) = 0;
    // Gives the scene to every drawable element.
    virtual void SetDrawablesScene(const THolder<IScene>& scene) = 0;
    // Passes the shown flag to every drawable element when it changes.
    virtual void SetShown(bool shown) = 0;

protected:
    ~IAnimation() = default;
};

}  // namespace QX
