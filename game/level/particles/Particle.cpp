/*
 * Runs one particle effect as a scene element that can be tied to an animation. CreateParticle
 * loads a preset, puts the effect in the global update list and starts emission. Once the start
 * delay has passed, Update moves the emitter with the followed animation, counts the lifetime,
 * sets the size scale and runs the base simulation, whose points Render draws. The followed
 * animation and the scene can release the effect in the middle of a call, so several methods first
 * hold a reference to the effect itself.
 */
#include "game/level/particles/Particle.h"

#include <cmath>

#include "framework/core/InterfaceTable.h"
#include "framework/media/ResourceCache.h"
#include "framework/media/Scene.h"

namespace {

// Texture ids are stored with 8 added.
constexpr int kTextureBias = 8;

}  // namespace

CParticle::CParticle() = default;

CParticle::~CParticle() {
    m_followed.Reset();
    m_scene.Reset();
}

bool CParticle::QueryInterface(const int& id, void** out) {
    using Interfaces = QX::TInterfaceTable<QX::TInterfaceEntry<QX::IID_IBase, QX::IBase, QX::IObjectAnimation>,
                                           QX::TInterfaceEntry<QX::IID_IObjectAnimation, QX::IObjectAnimation>,
                                           QX::TInterfaceEntry<QX::IID_IDrawable, QX::IDrawable>,
                                           QX::TInterfaceEntry<QX::IID_IParticle, QX::HGENS::IParticle>>;
    return Interfaces::Answer(this, id, out);
}

QX::TSmartIPtr<QX::IDrawable, QX::IID_IDrawable> CParticle::SelfDrawable() {
    return QX::TSmartIPtr<QX::IDrawable, QX::IID_IDrawable>(static_cast<QX::IDrawable*>(this));
}

const std::string& CParticle::GetName() {
    static const std::string name = "particle";
    return name;
}

void CParticle::SetPosition(const float& x, const float& y) { SetEmitterPosition(x, y); }

void CParticle::AddLine(float x1, float y1, float x2, float y2) {
    if (AddCollisionLine(x1, y1, x2, y2)) return;
    if (HGE* hge = Engine()) hge->System_Log("[W] PARTICLE collision line (%g, %g, %g, %g) not added", x1, y1, x2, y2);
}

void CParticle::SetLayer(int layer) {
    if (layer == m_layer) return;
    m_layer = layer;
    if (m_scene && m_visible) m_scene->RequestResort();
}

void CParticle::CoverFollowedArea() {
    const SParticleSettings& s = GetSettings();
    const float extent = s.halfWidth * s.halfHeight;
    // The density makes FollowAnimation's product restore the preset's rate at the preset's own
    // extent. Rate 50 over half extents 10 and 5 gives 1, so a followed rectangle of 60 by 40
    // emits 30 * 20 * 1 = 600 per second.
    SetAreaMode(true, extent != 0.0f ? s.emissionRate / extent : s.emissionRate);
}

// The sign is kept in the settings, so a preset read after this call would bring back unmirrored
// motion while m_mirrored stays set.
void CParticle::SetMirrored(bool mirrored) {
    if (mirrored == m_mirrored) return;
    m_mirrored = mirrored;
    GetSettings().velocityX = -GetSettings().velocityX;
}

void CParticle::ScaleBy(float x, float y) { m_ownScale *= (std::fabs(x) + std::fabs(y)) * 0.5f; }

void CParticle::SetAnimation(const QX::OwnerHolder& owner) {
    const auto keepAlive = QX::KeepAlive(this);
    const QX::OwnerHolder next = owner;
    if (m_followed) {
        // Leaving the old animation detaches the element, which would stop
        // the emission; changing owners keeps it.
        const bool emitting = IsEmitting();
        // Removing the element can lead to Detach, which empties m_followed, so a local holder
        // keeps the old animation alive through its own call.
        const QX::OwnerHolder old = m_followed;
        old->RemoveObject(QX::THolder<QX::IObjectAnimation>(static_cast<QX::IObjectAnimation*>(this)));
        SetEmitting(emitting);
    }
    m_followed = next;
    if (m_followed && m_follow) {
        m_followed->AddObject(QX::THolder<QX::IObjectAnimation>(static_cast<QX::IObjectAnimation*>(this)));
    }
}

void CParticle::Detach() {
    SetEmitting(false);
    m_followed.Reset();
}

void CParticle::FollowAnimation() {
    if (!m_followed) return;
    if (!m_areaMode) {
        const QX::TPoint<float>& at = m_followed->GetPosition();
        SetPosition(at.x + m_offset.x, at.y + m_offset.y);
        return;
    }
    const QX::TRect<int> rect = m_followed->GetBoundingRect();
    // An all-zero rectangle leaves the emitter, extents and rate as they were.
    if (rect == QX::TRect<int>{}) return;
    SetPosition(static_cast<float>(rect.left + rect.right) * 0.5f, static_cast<float>(rect.top + rect.bottom) * 0.5f);
    SParticleSettings& s = GetSettings();
    s.halfWidth = static_cast<float>(rect.right - rect.left) * 0.5f;
    s.halfHeight = static_cast<float>(rect.bottom - rect.top) * 0.5f;
    s.emissionRate = s.halfWidth * s.halfHeight * m_areaDensity;
}

bool CParticle::Update(const float& dt) {
    const auto keepAlive = QX::KeepAlive(this);
    // The frame that uses up the delay doesn't simulate, and its surplus is not carried over: 30
    // ms at 20 ms a frame goes to 10, then -10, and the third frame runs.
    if (m_startDelay > 0.0f) {
        m_startDelay -= dt;
        return true;
    }
    if (IsEmitting()) FollowAnimation();
    if (m_lifetime != kUnlimited) {
        m_lifetime -= dt / 1000.0f;
        if (m_lifetime <= 0.0f) {
            // Held at zero because -1 means unlimited. Emission switched on again after this is
            // stopped at the next update.
            m_lifetime = 0.0f;
            SetEmitting(false);
            if (m_autoRemove) Detach();
        }
    }
    float scale = m_ownScale;
    if (m_followed && !m_scaleLock) scale *= std::fabs(m_followed->GetScale().x);
    // Must come before the simulation, which writes the scaled sizes into the points.
    SetSizeScale(scale);
    CParticleManager::Update(dt / 1000.0f);
    return true;
}

void CParticle::Render() {
    const int count = GetLiveCount();
    HGE* hge = Engine();
    if (count <= 0 || !hge) return;
    hge->Gfx_RenderPoints(m_texture, GetSettings().blendMode, GetPoints(), count);
}

void CParticle::SetScene(const QX::SceneHolder& scene) {
    const auto keepAlive = QX::KeepAlive(this);
    QX::MoveDrawableToScene(m_scene, m_visible, scene, SelfDrawable());
}

void CParticle::SetVisible(bool visible) {
    if (visible == m_visible) return;
    const auto keepAlive = QX::KeepAlive(this);
    m_visible = visible;
    QX::ShowDrawableInScene(m_scene, visible, SelfDrawable());
}

GameParticleHolder CreateParticle(const std::string& fileName, float lifetime, bool autoRemove) {
    GameParticleHolder effect(new CParticle());
    QX::HGENS::AddToGlobalUpdateList(QX::HGENS::ParticleHolder(static_cast<QX::HGENS::IParticle*>(effect.Get())));
    effect->LoadPreset(fileName);
    effect->SetEmitting(true);
    effect->m_lifetime = lifetime;
    effect->m_autoRemove = autoRemove;
    // A stored value of 10 means texture 2; anything below 8 gives a negative id and an untextured
    // effect, with no warning.
    const int textureId = effect->GetSettings().textureValue - kTextureBias;
    if (textureId >= 0) {
        effect->m_texture = QX::HGENS::CResourceCache::GetInstance()->GetTexture(textureId);
        if (!effect->m_texture) {
            if (HGE* hge = effect->Engine()) {
                hge->System_Log("[W] PARTICLE %s: texture %d not found, drawn untextured", fileName.c_str(),
                                textureId);
            }
        }
    }
    return effect;
}
