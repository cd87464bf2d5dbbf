#pragma once
// The effect that draws normally: the frame begins on the screen with a view
// transform, and nothing is laid over it. It stays until it is replaced.

#include "framework/app/effects/GfxEffect.h"
#include "framework/core/Hge.h"

namespace QX::HGENS {

class CNoneEffect : public IGfxEffect {
public:
    explicit CNoneEffect(const tagViewTransform& view);
    ~CNoneEffect() override;

    void BeginFrame() override;
    void Render() override {}
    bool IsFinished() override { return false; }
    void Update(const float*) override {}

private:
    HGE* m_engine;
    tagViewTransform m_view;
};

}  // namespace QX::HGENS
