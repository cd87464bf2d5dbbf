/*
 * Drives an engine particle system from an animation's tracks. Each update with an owner evaluates
 * the tracks and the transform, then either builds a new system, when the sprite or system number
 * changed, or applies sway, command and blend to the present one. RunSystem then moves and steps
 * the emitter, with or without an owner, which is how a detached element plays out. m_system is
 * null whenever nothing is to be shown, so the methods test it before use.
 */
#include "framework/media/Particle.h"

#include <algorithm>
#include <cstdio>

#include "framework/core/AnimationObject.h"
#include "framework/core/EngineRef.h"
#include "framework/core/InterfaceTable.h"
#include "framework/core/PackFile.h"
#include "framework/media/Scene.h"

namespace QX::HGENS {

namespace {

// The cast drops the fraction: for positive values, 2.4 gives 2 and 2.5 gives 3.
int RoundHalfUp(float value) { return static_cast<int>(value + 0.5f); }

}  // namespace

// The cast goes by way of IParticle to pick one IBase among those the interfaces bring in.
CParticle::CParticle() { AddToGlobalUpdateList(ParticleHolder(&static_cast<IBase&>(static_cast<IParticle&>(*this)))); }

ElementHolder CParticle::Create() { return ElementHolder(new CParticle()); }

bool CParticle::QueryInterface(const int& id, void** out) {
    using Interfaces =
        TInterfaceTable<TInterfaceEntry<IID_IBase, IBase, IObjectAnimation>,
                        TInterfaceEntry<IID_IObjectAnimation, IObjectAnimation>,
                        TInterfaceEntry<IID_IDrawable, IDrawable>, TInterfaceEntry<IID_IParticle, IParticle>>;
    return Interfaces::Answer(this, id, out);
}

SceneDrawableHolder CParticle::SelfDrawable() {
    return SceneDrawableHolder(&static_cast<IBase&>(static_cast<IDrawable&>(*this)));
}

void CParticle::SetObjectData(const ObjectDataHolder& data) {
    // A holder of its own keeps the data alive through the steps below, even if the reference
    // leads to something they release.
    const ObjectDataHolder source = data;
    Players().Reset();
    // Data of another kind fail the cast and leave the element without data or modifier, its
    // players already reset.
    m_objectData = THolder<IParticleObjectData>(dynamic_cast<IParticleObjectData*>(source.Get()));
    m_modifier = m_objectData ? MakeParamModifier(m_objectData->GetParamModifiers()) : THolder<IParamModifier>();
    if (!m_objectData) return;
    // The sprite player plays the data's second resource-id track.
    PlayerGroup(m_blendPlayer, m_offsetPlayer, m_systemPlayer, m_layerPlayer, m_opacityPlayer, m_commandPlayer)
        .SetTracks(m_objectData);
    // This track has the same type as the one for m_systemPlayer, so the group above leaves this
    // player out and it gets its track by hand.
    m_spritePlayer.PlayTrack(m_objectData->GetSpriteIdTrack());
}

// From here on IsStopped is true, so Update evaluates no more tracks and only runs the system on
// at its last transform.
void CParticle::Detach() {
    m_owner.Reset();
    if (m_system) m_system->Stop(false);
}

bool CParticle::IsAlive() {
    // Without a system only an owner keeps the element: a detached one has
    // nothing left to play out.
    if (!m_system) return !IsStopped();
    // With a system, the living particles alone decide, whether or not there is an owner.
    return m_system->GetParticlesAlive() > 0;
}

bool CParticle::Update(const float&) {
    // Holds the element until the update returns, in case a step in it drops the last other
    // reference.
    const auto keepAlive = QX::KeepAlive(this);
    // UpdateTracks reads the owner without a test, so it may run only while there is one.
    if (!IsStopped()) {
        UpdateTracks();
        if (m_spritePlayer.changed || m_systemPlayer.changed) {
            // CreateSystem applies the current blend and command itself, so the branch below is
            // not needed in the same update.
            CreateSystem();
        } else if (m_system) {
            if (m_modifier) SwayPosition(*m_modifier, m_transform);
            if (m_commandPlayer.changed) ApplyCommand(m_commandPlayer.Value());
            if (m_blendPlayer.changed) ApplyBlend(m_blendPlayer.Value());
        } else {
            return true;
        }
    }
    // Tested again, because a failed creation or a destroy command has just cleared it.
    if (m_system) RunSystem();
    return true;
}

void CParticle::UpdateTracks() {
    const OwnerHolder owner = m_owner;
    if (m_active) {
        Players().Update(owner->GetTime());
    } else {
        // Flags of an earlier update must not act again: a finished
        // animation would re-create its system every frame.
        Players().ClearChanged();
    }
    // Built anew on each update from the properties and the owner's transform, so the sway that
    // Update adds afterwards does not pile up from frame to frame.
    CTransform transform;
    transform.FromProperties(*this);
    transform.Combine(owner->GetTransform());
    m_transform = transform;
    // The switch comes after the tracks were evaluated, so they still play at the time at which
    // the owner finished. When the owner runs again, the first update only sets m_active, and the
    // tracks follow in the next one.
    if (m_active && owner->IsFinished()) {
        m_active = false;
    } else if (!m_active && !owner->IsFinished()) {
        m_active = true;
    }
}

// Number 12 loads Particle\12.psi. A missing or short file, or a sprite that can't be had, ends
// with no system, so the old one doesn't stay on screen under the new numbers.
void CParticle::CreateSystem() {
    char name[256];
    std::snprintf(name, sizeof name, "Particle\\%d.psi", m_systemPlayer.Value());
    THolder<IResource> registry = GetResource();
    m_image = registry ? registry->GetImage(m_spritePlayer.Value()) : THolder<IImage>();
    CEngineRef hge;
    const CPackFile file(hge.Get(), name);
    const bool complete = file && file.Size() >= hgeParticleSystemInfo::kFileSize;
    if (!file) hge->System_Log("[W] PARTICLE %s not found", name);
    if (file && !complete)
        hge->System_Log("[W] PARTICLE %s IS SHORTER THAN %u BYTES", name,
                        static_cast<unsigned>(hgeParticleSystemInfo::kFileSize));
    const THolder<CHGESprite> sprite = m_image ? m_image->GetSprite() : THolder<CHGESprite>();
    if (sprite && complete) {
        ApplyBlend(m_blendPlayer.Value());
        // Puts the hot spot at the image's centre: a 64 by 32 image gets (32, 16).
        sprite->SetHotSpot(m_image->GetWidth() / 2.0f, m_image->GetHeight() / 2.0f);
        m_system = THolder<CHGEParticleSystem>(new CHGEParticleSystem(name, sprite.Get(), kRate));
        // Placed before it fires, so that its first particles do not trail
        // in from the origin.
        m_system->MoveTo(m_transform.position.x, m_transform.position.y);
        // Applied whether or not the command changed in this update; a command set earlier would
        // otherwise never reach the new system.
        ApplyCommand(m_commandPlayer.Value());
    } else {
        m_system.Reset();
    }
}

// After a destroy, fire has nothing to act on until the sprite or system number changes and a new
// system is built.
void CParticle::ApplyCommand(int command) {
    if (!m_system) return;
    switch (command) {
        case kFire: m_system->Fire(); break;
        case kStop: m_system->Stop(false); break;
        case kDestroy: m_system.Reset(); break;
        default: break;
    }
}

// Values other than 0, 1 and 2 leave the sprite's blend mode as it was.
void CParticle::ApplyBlend(int blend) {
    const THolder<CHGESprite> sprite = m_image ? m_image->GetSprite() : THolder<CHGESprite>();
    if (!sprite) return;
    if (blend == 0 || blend == 2) sprite->SetBlendMode(BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_NOZWRITE);
    if (blend == 1) sprite->SetBlendMode(BLEND_COLORMUL | BLEND_ALPHAADD | BLEND_NOZWRITE);
}

void CParticle::RunSystem() {
    // The scene draws by layer, so a changed layer needs a new sort.
    if ((m_transform.changeMask & CTransform::kChangeLayer) && m_scene) m_scene->RequestResort();
    hgeParticleSystemInfo& info = m_system->info;
    const float startAlpha = info.colorStart.a;
    const float endAlpha = info.colorEnd.a;
    // Opacity reaches only the particles emitted in this update.
    info.colorStart.a *= m_transform.opacity;
    info.colorEnd.a *= m_transform.opacity;
    m_system->MoveTo(m_transform.position.x, m_transform.position.y, m_moveParticles);
    CEngineRef hge;
    // Steps by the engine's frame time, not by the dt given to Update.
    m_system->Update(hge->Timer_GetDelta());
    // Puts the description's own alphas back, or opacity would multiply in again each frame. With
    // alpha 0.8 and opacity 0.5 each update emits at 0.4; without this the next would emit at 0.2.
    info.colorStart.a = startAlpha;
    info.colorEnd.a = endAlpha;
}

void CParticle::Render() {
    if (m_system) m_system->Render();
}

TRect<int> CParticle::GetBoundingRect() {
    if (!m_system) {
        m_boundingRect = TRect<int>{0, 0, 0, 0};
        return m_boundingRect;
    }
    const hgeRect& box = m_system->GetBoundingBox();
    const int x1 = RoundHalfUp(box.x1);
    const int y1 = RoundHalfUp(box.y1);
    const int x2 = RoundHalfUp(box.x2);
    const int y2 = RoundHalfUp(box.y2);
    // Orders the corners, so that left and top never exceed right and bottom.
    m_boundingRect = TRect<int>{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    return m_boundingRect;
}

void CParticle::SetScene(const SceneHolder& scene) {
    // Leaving the old scene may drop the last other reference to the element.
    const auto keepAlive = QX::KeepAlive(this);
    MoveDrawableToScene(m_scene, m_visible, scene, SelfDrawable());
}

void CParticle::SetVisible(bool visible) {
    if (visible == m_visible) return;
    const auto keepAlive = QX::KeepAlive(this);
    // Set before the scene is told, so that a query made during the call sees the new state.
    m_visible = visible;
    ShowDrawableInScene(m_scene, visible, SelfDrawable());
}

}  // namespace QX::HGENS
