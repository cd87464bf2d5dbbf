#pragma once
// A picture drawn on a wavy 16 x 16 mesh over a screen rectangle: it fades in
// to full opacity at half its duration and out again by its end, while the
// waves, strongest at the start, die down by the half-way point. Its clock
// runs on the engine's real frame time, and only while it is drawn.

#include <memory>

#include "framework/core/Drawable.h"
#include "framework/core/Hge.h"
#include "framework/core/Holder.h"
#include "framework/core/Rect.h"
#include "framework/core/RefCount.h"
#include "framework/media/HgeSprite.h"

class hgeDistortionMesh;

class CWaveEffect : public QX::CRefCount, public QX::IDrawable {
public:
    static constexpr int kGridSize = 16;

    CWaveEffect(const QX::THolder<QX::HGENS::CHGESprite>& sprite, int left, int top, int right, int bottom,
                float duration, int layer);
    ~CWaveEffect() override;

    int AddRef() override { return QX::CRefCount::AddRef(); }
    int Release() override { return QX::CRefCount::Release(); }
    bool QueryInterface(const int& id, void** out) override;

    void Detach() override {}
    void Render() override { Draw(); }
    int GetLayer() override { return m_layer; }
    QX::TRect<int> GetBoundingRect() override { return m_rect; }
    QX::SceneHolder GetScene() override { return {}; }
    bool IsVisible() override { return m_visible; }
    void SetScene(const QX::SceneHolder&) override {}
    void SetVisible(bool visible) override { m_visible = visible; }

    void Draw();
    // dt in seconds.
    void UpdateMesh(const float& dt);

    float GetTime() const { return m_time; }
    const hgeDistortionMesh& GetMesh() const { return *m_mesh; }

private:
    bool m_visible = true;
    int m_rows = kGridSize;
    int m_columns = kGridSize;
    int m_layer;
    QX::TRect<int> m_rect;
    float m_duration;
    float m_time = 0.0f;
    HGE* m_engine;
    HTEXTURE m_texture = 0;
    std::unique_ptr<hgeDistortionMesh> m_mesh;
};

// The sprite lends its texture and texture rectangle; it is not kept.
QX::THolder<QX::IDrawable> CreateWaveEffect(const QX::THolder<QX::HGENS::CHGESprite>& sprite, int left, int top,
                                            int right, int bottom, float duration, int layer);
