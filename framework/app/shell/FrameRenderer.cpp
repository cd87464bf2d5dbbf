/*
 * Wraps a frame's drawing with a transition effect and a cursor. The calls go Update, BeginFrame,
 * the screen's own drawing, RenderOverlay, EndFrame. An installed effect begins the frame itself;
 * otherwise the scene starts with the default view.
 */
#include "framework/app/shell/FrameRenderer.h"

#include "framework/app/effects/NoneEffect.h"

namespace QX::HGENS {

CFrameRenderer::CFrameRenderer() : m_engine(hgeCreate(HGE_VERSION)), m_cursor(CCustomCursor::GetInstance()) {}

CFrameRenderer::~CFrameRenderer() {
    if (m_cursor) m_cursor->Reset();
    m_engine->Release();
}

void CFrameRenderer::Update(const float* dt) {
    if (m_cursor) m_cursor->Update(dt);
    if (m_effect) {
        m_effect->Update(dt);
        // Dropped during the update, so the BeginFrame that follows already takes the path without
        // an effect.
        if (m_effect->IsFinished()) m_effect.Reset();
    }
}

void CFrameRenderer::BeginFrame() {
    if (m_effect) {
        m_effect->BeginFrame();
        return;
    }
    BeginSceneWithView(m_engine, m_view);
}

void CFrameRenderer::RenderOverlay() {
    if (m_effect) m_effect->Render();
    if (m_cursor) m_cursor->Render();
}

void CFrameRenderer::EndFrame() { m_engine->Gfx_EndScene(); }

void CFrameRenderer::ResetEffect() { m_effect = THolder<IGfxEffect>(new CNoneEffect(m_view)); }

}  // namespace QX::HGENS
