#pragma once
// What the game manager draws around the top screen each frame: the frame's
// beginning and end, the transition effect and the custom cursor.

#include "framework/app/effects/CustomCursor.h"
#include "framework/app/effects/GfxEffect.h"
#include "framework/core/Hge.h"
#include "framework/core/Holder.h"

namespace QX::HGENS {

class CFrameRenderer {
public:
    CFrameRenderer();
    // Gives the system pointer back.
    ~CFrameRenderer();
    CFrameRenderer(const CFrameRenderer&) = delete;
    CFrameRenderer& operator=(const CFrameRenderer&) = delete;

    // The cursor, then the effect, which is dropped once it has finished.
    void Update(const float* dt);
    // Through the effect when one is installed, else on the screen with the
    // default view transform.
    void BeginFrame();
    // The effect layer, then the cursor.
    void RenderOverlay();
    void EndFrame();

    void SetEffect(const THolder<IGfxEffect>& effect) { m_effect = effect; }
    void ResetEffect();

private:
    HGE* m_engine;
    const tagViewTransform& m_view = kDefaultViewTransform;
    THolder<IGfxEffect> m_effect;
    THolder<CCustomCursor> m_cursor;
};

}  // namespace QX::HGENS
