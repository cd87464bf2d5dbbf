/*
 * Advances a private clock on each draw and turns it into vertex positions and one shared colour
 * for the mesh, which is then rendered at the rectangle's top left corner. The constructor lends
 * the sprite's texture to the mesh, and UpdateMesh has to run before Render because it writes
 * every vertex afresh.
 */
#include "game/screens/effects/WaveEffect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "framework/media/HgeDistortionMesh.h"

CWaveEffect::CWaveEffect(const QX::THolder<QX::HGENS::CHGESprite>& sprite, int left, int top, int right, int bottom,
                         float duration, int layer)
    : CPlainDrawable(layer, {left, top, right, bottom}),
      m_duration(duration),
      m_engine(hgeCreate(HGE_VERSION)),
      m_mesh(std::make_unique<hgeDistortionMesh>(kGridSize, kGridSize)) {
    if (!sprite) return;
    m_texture = sprite->GetTexture();
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;
    sprite->GetTextureRect(&x, &y, &width, &height);
    m_mesh->SetTexture(m_texture);
    m_mesh->SetTextureRect(x, y, width, height);
}

CWaveEffect::~CWaveEffect() {
    // The texture belongs to the sprite's resources.
    m_mesh.reset();
    // Balances hgeCreate in the constructor: HGE counts its users, so each create needs one
    // release.
    if (m_engine) m_engine->Release();
}

void CWaveEffect::Draw() {
    if (!m_visible) return;
    // An invisible effect returns before this, so its clock stands still while hidden.
    UpdateMesh(m_engine ? m_engine->Timer_GetDelta() : 0.0f);
    m_mesh->Render(static_cast<float>(m_rect.left), static_cast<float>(m_rect.top));
}

void CWaveEffect::UpdateMesh(const float& dt) {
    m_time += dt * 1000.0f;
    // Sixteen vertices enclose fifteen cells, so a 300 pixel width gives cells of 20 and the last
    // column rests on the right edge.
    const float cellWidth = static_cast<float>(m_rect.right - m_rect.left) / static_cast<float>(m_columns - 1);
    const float cellHeight = static_cast<float>(m_rect.bottom - m_rect.top) / static_cast<float>(m_rows - 1);
    // A zero duration is over at once rather than dividing by zero.
    const float f = m_duration > 0.0f ? std::min(m_time / m_duration, 1.0f) : 1.0f;
    // A parabola: f = 0.25 gives 191, 0.5 gives 255, and 0 or 1 gives 0.
    const int alpha = static_cast<int>(255.0f * 4.0f * f * (1.0f - f));
    const float amplitude = std::max(1.0f - 2.0f * f, 0.0f);
    const std::uint32_t color = (static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)) << 24) | 0xFFFFFFu;
    const float phase = 0.005f * m_time;
    for (int i = 0; i < m_columns; ++i) {
        // The wave runs along the columns: each column moves as one.
        const float u = static_cast<float>(i) / static_cast<float>(kGridSize);
        // The offset is at most 7 pixels either way, and phase advances 5 radians per second.
        const float dx = 7.0f * amplitude * std::sin(16.0f * u + phase);
        const float dy = 7.0f * amplitude * std::sin(9.0f * u + phase);
        for (int j = 0; j < m_rows; ++j) {
            m_mesh->SetDisplacement(i, j, static_cast<float>(i) * cellWidth + dx, static_cast<float>(j) * cellHeight + dy,
                                    HGEDISP_TOPLEFT);
            m_mesh->SetColor(i, j, color);
        }
    }
}

QX::THolder<QX::IDrawable> CreateWaveEffect(const QX::THolder<QX::HGENS::CHGESprite>& sprite, int left, int top,
                                            int right, int bottom, float duration, int layer) {
    return QX::THolder<QX::IDrawable>(new CWaveEffect(sprite, left, top, right, bottom, duration, layer));
}
