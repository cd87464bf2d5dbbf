#pragma once
// A game particle effect as an element: a scene draws it, an animation can
// own it (it then follows the animation), and the global update list plays
// it out once nothing owns it. It draws its live particles as point sprites
// in one call.

#include <string>

#include "framework/core/AnimationObject.h"
#include "framework/core/Drawable.h"
#include "framework/core/Hge.h"
#include "framework/core/Holder.h"
#include "framework/core/ObjectAnimation.h"
#include "framework/core/IParticle.h"
#include "framework/core/Point.h"
#include "framework/core/RefCount.h"
#include "framework/core/IScene.h"
#include "game/level/particles/ParticleManager.h"

class CParticle;
using GameParticleHolder = QX::THolder<CParticle>;

class CParticle : public CParticleManager,
                  public QX::TRefCountImpl<QX::IObjectAnimation, QX::IDrawable, QX::HGENS::IParticle> {
public:
    static constexpr float kUnlimited = -1.0f;
    static constexpr int kDefaultLayer = 10000;

    CParticle();
    ~CParticle() override;

    bool QueryInterface(const int& id, void** out) override;

    // The emitter; also waypoint 0, with waypoint 1's velocity aimed from here.
    void SetPosition(const float& x, const float& y);
    // A collision line; beyond 40 lines or for a line of no length nothing.
    void AddLine(float x1, float y1, float x2, float y2);

    // ---- set by the creator right after creation ----
    void SetLayer(int layer);
    // With the flag, an effect that follows an animation is also one of its
    // elements (updated by it); without, it only follows its place.
    void SetFollow(bool follow) { m_follow = follow; }
    void SetStartDelay(float ms) { m_startDelay = ms; }
    // Where the emitter sits from the followed animation's position.
    void SetOffset(float x, float y) { m_offset = QX::TPoint<float>{x, y}; }
    // Emits over the followed animation's bounding rectangle, `density`
    // particles per second for each square pixel of half extents.
    void SetAreaMode(bool on, float density) {
        m_areaMode = on;
        m_areaDensity = density;
    }
    // Area mode at the preset's own density: its rate over its spawn extent
    // (half width times half height), or the rate itself for no extent.
    void CoverFollowedArea();

    // The size lock: drawn sizes no longer follow the followed animation's scale.
    void SetScaleLock(bool locked) { m_scaleLock = locked; }
    // Mirrors the effect left to right: the particles' start motion changes
    // its horizontal sign.
    void SetMirrored(bool mirrored);
    // Multiplies the effect's own scale (the drawn sizes) by a scale such as
    // a device animation's; points are square, so the two axes are averaged.
    void ScaleBy(float x, float y);

    float GetLifetime() const { return m_lifetime; }
    HTEXTURE GetTexture() const { return m_texture; }
    bool IsMirrored() const { return m_mirrored; }

    // ---- QX::IObjectAnimation ----
    bool IsActive() override { return IsEmitting(); }
    const std::string& GetName() override;
    QX::ObjectDataHolder GetObjectData() override { return QX::ObjectDataHolder(); }
    QX::OwnerHolder GetAnimation() override { return m_followed; }
    void SetObjectData(const QX::ObjectDataHolder&) override {}
    // Leaves the old animation's elements, follows the new one and, with the
    // follow flag, becomes one of its elements.
    void SetAnimation(const QX::OwnerHolder& owner) override;
    // Stops emitting and lets the followed animation go; the effect stays in
    // its scene while its particles die out.
    void Detach() override;
    void SetActive(bool active) override { SetEmitting(active); }
    // dt in ms: the start delay, following, the lifetime, then the simulation.
    bool Update(const float& dt) override;

    // ---- QX::IDrawable ----
    void Render() override;
    int GetLayer() override { return m_layer; }
    QX::TRect<int> GetBoundingRect() override { return QX::TRect<int>{}; }
    QX::SceneHolder GetScene() override { return m_scene; }
    bool IsVisible() override { return m_visible; }
    void SetScene(const QX::SceneHolder& scene) override;
    void SetVisible(bool visible) override;

    // ---- QX::HGENS::IParticle ----
    // No animation owns it: the global update list plays it out.
    bool IsStopped() override { return !m_followed || !m_follow; }
    bool IsAlive() override { return GetLiveCount() > 0 || IsEmitting(); }
    void SetPaused(bool emit) override { SetEmitting(emit); }

private:
    friend GameParticleHolder CreateParticle(const std::string&, float, bool);

    QX::TSmartIPtr<QX::IDrawable, QX::IID_IDrawable> SelfDrawable();
    void FollowAnimation();

    bool m_follow = true;
    float m_startDelay = 0.0f;  // ms
    float m_areaDensity = 0.0f;
    bool m_areaMode = false;
    QX::TPoint<float> m_offset{};
    bool m_autoRemove = false;
    float m_lifetime = kUnlimited;  // s
    bool m_visible = true;
    QX::SceneHolder m_scene;
    int m_layer = kDefaultLayer;
    QX::OwnerHolder m_followed;
    HTEXTURE m_texture = 0;
    bool m_scaleLock = false;
    bool m_mirrored = false;
    float m_ownScale = 1.0f;
};

// Loads "Particle\<name>.fgp" (the whole path is given) into a new emitting
// effect listed in the global update list. A missing preset leaves the
// defaults; lifetime in s, kUnlimited for ever; with autoRemove the effect
// lets its animation go when the lifetime has run out.
GameParticleHolder CreateParticle(const std::string& fileName, float lifetime, bool autoRemove);
