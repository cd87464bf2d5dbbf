#pragma once
// The smooth show: a picture of a scene taken once into a render target and
// laid over the frames that follow, fading from opaque to clear over its
// duration. A caller captures the scene of the screen that goes away,
// installs the effect and moves on to the next screen. Regaining the focus
// (the game manager's resume event) ends the fade at once.

#include <memory>

#include "framework/app/effects/GfxEffect.h"
#include "framework/core/Hge.h"
#include "framework/core/Holder.h"

class hgeSprite;

namespace QX::HGENS {

class CGameManager;
class CScene;

class CSmoothShow : public IGfxEffect {
public:
    CSmoothShow();
    ~CSmoothShow() override;

    // Captures the scene at the screen's size. Without a render target, or
    // with a duration of 0 or less, there is no picture and the effect is
    // finished at once.
    void Start(const THolder<CScene>& scene, float duration);
    void Stop() { m_remaining = 0.0f; }

    void BeginFrame() override;
    void Render() override;
    bool IsFinished() override { return m_remaining <= 0.0f || !m_sprite; }
    void Update(const float* dt) override;

private:
    void FreePicture();

    HGE* m_engine;
    // Lent by the transitions' shared target, which outlives the effect.
    HTARGET m_target = 0;
    float m_duration = 0.0f;
    float m_remaining = 0.0f;
    std::unique_ptr<hgeSprite> m_sprite;
    // The manager whose resume event calls Stop. No reference: the manager
    // holds the installed effect.
    CGameManager* m_manager = nullptr;
};

}  // namespace QX::HGENS
