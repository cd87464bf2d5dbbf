#pragma once
// A picture drawn on a wavy 16 x 16 mesh over a screen rectangle: it fades in
// to full opacity at half its duration and out again by its end, while the
// waves, strongest at the start, die down by the half-way point. Its clock
// runs on the engine's real frame time, and only while it is drawn.

#include <memory>

#include "framework/core/PlainDrawable.h"
#include "framework/core/Hge.h"
#include "framework/core/Holder.h"
#include "framework/core/Rect.h"
#include "framework/core/RefCount.h"
#include "framework/media/HgeSprite.h"

class hgeDistortionMesh;

class CWaveEffect : public QX::CPlainDrawable {
public:
    static constexpr int kGridSize = 16;

    CWaveEffect(const QX::THolder<QX::HGENS::CHGESprite>& sprite, int left, int top, int right, int bottom,
                float duration, int layer);
    ~CWaveEffect() override;

    void Draw() override;
    // dt in seconds.
    void UpdateMesh(const float& dt);

    float GetTime() const { return m_time; }
    const hgeDistortionMesh& GetMesh() const { return *m_mesh; }

private:
    int m_rows = kGridSize;
    int m_columns = kGridSize;
    float m_duration;
    float m_time = 0.0f;
    HGE* m_engine;
    HTEXTURE m_texture = 0;
    std::unique_ptr<hgeDistortionMesh> m_mesh;
};

// The sprite lends its texture and texture rectangle; it is not kept.
QX::THolder<QX::IDrawable> CreateWaveEffect(const QX::THolder<QX::HGENS::CHGESprite>& sprite, int left, int top,
                                            int right, int bottom, float duration, int layer);
