#pragma once
// The custom mouse cursor: an animation that follows the mouse and is drawn
// over every frame in place of the system pointer. Without an animation the
// system pointer shows and there is nothing to update, draw or reset.

#include <string>

#include "framework/core/AnimationObject.h"
#include "framework/core/Holder.h"
#include "framework/core/Service.h"

namespace QX::HGENS {

class CCustomCursor : public CRefCount {
public:
    static THolder<CCustomCursor> GetInstance() { return TService<CCustomCursor>::Get(); }

    // The animation of the path ("module.animation") plays its part "all"
    // and hides the system pointer; an unknown path shows the pointer.
    void SetCursor(const std::string& path);
    // Back to the system pointer; nothing when no animation is held.
    void Reset();
    // Moves the animation to the mouse and advances it.
    void Update(const float* dt);
    // Draws the animation's elements while it lies on the screen.
    void Render();

    bool HasAnimation() const { return static_cast<bool>(m_animation); }

private:
    friend class TService<CCustomCursor>;
    CCustomCursor() = default;
    // The animation and its elements refer to each other until cleared.
    ~CCustomCursor() override {
        if (m_animation) Drop();
    }

    void Drop();

    AnimationHolder m_animation;
};

}  // namespace QX::HGENS
