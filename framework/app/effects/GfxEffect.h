#pragma once
// Transition effects drawn by the game manager's frame renderer over the top
// screen.

#include "framework/core/Hge.h"
#include "framework/core/RefCount.h"

namespace QX::HGENS {

// A view transform as the engine's Gfx_SetTransform takes it.
struct tagViewTransform {
    float x, y, dx, dy, rotation, hscale, vscale;
};

inline constexpr tagViewTransform kDefaultViewTransform{0, 0, 0, 0, 0, 1, 1};

// Begins drawing on the screen (target 0) with the view transform.
inline void BeginSceneWithView(HGE* engine, const tagViewTransform& view) {
    engine->Gfx_BeginScene(0);
    engine->Gfx_SetTransform(view.x, view.y, view.dx, view.dy, view.rotation, view.hscale, view.vscale);
}

class IGfxEffect : public CRefCount {
public:
    // Begins the frame's drawing, possibly into the effect's own target.
    virtual void BeginFrame() = 0;
    // Draws the effect layer over the screen.
    virtual void Render() = 0;
    // True when the effect may be dropped.
    virtual bool IsFinished() = 0;
    virtual void Update(const float* dt) = 0;
};

}  // namespace QX::HGENS
