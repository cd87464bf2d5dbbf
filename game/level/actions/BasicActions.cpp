/*
 * Implements the steps of a level script: walking, waiting, revealing and highlighting objects,
 * playing an animation, calling a delegate and showing a hint. Each Create returns its action in a
 * holder; the worker calls Start once and then Update per frame until the action sets its finished
 * flag. The delegate and hint actions set it already in Start, so the worker drops them on a later
 * update without calling theirs. The colour effects go through SetAddColor, which colours an
 * animation's first drawable.
 */
#include "game/level/actions/BasicActions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "framework/core/EngineRef.h"
#include "framework/core/HgeColor.h"
#include "framework/core/Sprite.h"
#include "framework/media/GameSound.h"
#include "game/level/talk/Tutorial.h"

namespace {

constexpr std::uint32_t kNoTint = 0xFF000000u;
constexpr std::uint32_t kRedTint = 0xFF663333u;
constexpr std::uint32_t kClear = 0x00000000u;
constexpr int kSparkleLayer = 12000;
constexpr const char* kMoveSound = "action_move";
constexpr float kSparkleTime = 2.5f;  // s
constexpr float kSweepLength = 900.0f;
constexpr float kSweepBand = 300.0f;

template <class T>
ActionHolder Hold(T* action) {
    return ActionHolder(action);
}

void SetShownAndVisible(const VeskObjectHolder& object, bool on) {
    object->Visible = on;
    if (QX::AnimationHolder animation = object->GetAnimation()) {
        animation->SetShown(on);
        animation->SetVisible(on);
    }
}

}  // namespace

QX::TSmartIPtr<QX::ISprite, QX::IID_ISprite> FirstSprite(const QX::AnimationHolder& animation) {
    // No animation or no drawables gives an empty pointer, which SetAddColor takes as nothing to
    // colour.
    if (!animation || animation->GetDrawableCount() < 1) return {};
    return QX::TSmartIPtr<QX::ISprite, QX::IID_ISprite>(animation->GetDrawable(0));
}

void SetAddColor(const QX::AnimationHolder& animation, std::uint32_t argb) {
    if (const auto sprite = FirstSprite(animation)) sprite->SetColor(argb, kAddBlend);
}

QX::HostHolder HostAtDrawable(const QX::AnimationHolder& animation, int index) {
    if (!animation) return {};
    // A bad index is logged and gives an empty host, which HostedAtDrawable passes on as an empty
    // animation.
    if (index < 0 || index >= animation->GetDrawableCount()) {
        QX::CEngineRef engine;
        if (engine.Get()) engine->System_Log("[W] ART %s has no drawable %d", animation->GetName(), index);
        return {};
    }
    return QX::HostHolder(animation->GetDrawable(index));
}

QX::AnimationHolder HostedAtDrawable(const QX::AnimationHolder& animation, int index) {
    const QX::HostHolder host = HostAtDrawable(animation, index);
    return host ? host->GetSubstituted(0) : QX::AnimationHolder();
}

// ---- CPersMoveAction ----

ActionHolder CPersMoveAction::Create(const PersHolder& pers, float x, float y) {
    auto* action = new CPersMoveAction();
    action->m_pers = pers;
    action->m_x = static_cast<int>(x);
    action->m_y = static_cast<int>(y);
    return Hold(action);
}

void CPersMoveAction::Start() {
    // The steps loop for the whole walk; the heroine stops them when she stands.
    QX::HGENS::CGameSound::GetInstance()->Play(kMoveSound, -1);
    if (m_pers) m_pers->MoveTo(static_cast<float>(m_x), static_cast<float>(m_y));
}

void CPersMoveAction::Update(const float&) {
    // A missing or hidden heroine ends the step too, so the queue behind it is not held up.
    if (!m_pers || m_pers->IsIdle() || m_pers->GetState() == CPers::Hide) finished = true;
}

// ---- CWaitAction ----

ActionHolder CWaitAction::Create(float time, const PersHolder& pers, int pose) {
    auto* action = new CWaitAction();
    action->m_remaining = time;
    action->m_pers = pers;
    action->m_pose = pose;
    return Hold(action);
}

void CWaitAction::Start() {
    if (m_pers && m_pose != kNoPose && m_pers->GetState() != CPers::Work) m_pers->Pose(m_pose);
}

void CWaitAction::Update(const float& dt) {
    // The time is in ms like dt: a wait of 100 with frames of 40 runs through 60, 20 and -20 and
    // ends on the third update.
    m_remaining -= dt;
    if (m_remaining > 0.0f) return;
    if (m_pers && m_pose != kNoPose) m_pers->Stand();
    finished = true;
}

// ---- CShowObjectAction ----

ActionHolder CShowObjectAction::Create(const VeskObjectList& objects) { return Hold(new CShowObjectAction(objects)); }

void CShowObjectAction::Start() {
    m_revealed.clear();
    for (const VeskObjectHolder& object : m_objects) {
        if (!object) continue;
        QX::AnimationHolder animation = object->GetAnimation();
        if (!object->Visible) {
            if (!animation) continue;
            // Hidden objects are collected for the sweep and made fully clear; their Visible flag
            // stays false until Update reaches the end.
            m_revealed.push_back(animation);
            SetAddColor(animation, kClear);
            animation->SetShown(false);
        } else {
            // Shown objects are set up afresh, which restarts their animation state.
            SetShownAndVisible(object, false);
            SetShownAndVisible(object, true);
        }
    }
    m_elapsed = 0.0f;
}

void CShowObjectAction::Update(const float& dt) {
    m_elapsed += dt;
    float p = m_elapsed / kDuration;
    if (p >= 1.0f) {
        // Objects still hidden become visible now, including those without an animation, which the
        // sweep passes over.
        for (const VeskObjectHolder& object : m_objects)
            if (object && !object->Visible) SetShownAndVisible(object, true);
        p = 1.0f;
        finished = true;
    }
    const float sweep = p * kSweepLength;
    for (const QX::AnimationHolder& animation : m_revealed) {
        // The reveal runs down the screen: sweep goes from 0 to 900, and q from 0 to 1 over the
        // 300 units behind it. At half time sweep is 450, so an animation at y = 300 has q = 0.5
        // and one at y = 450 is still at 0. By the end q is 1 for y up to 600.
        const float q = std::clamp((sweep - animation->GetPosition().y) / kSweepBand, 0.0f, 1.0f);
        // In the first half alpha rises under a fixed red tint; in the second the tint fades to
        // black at full alpha, which is kNoTint. Both formulas give (0.8, 0.3, 0.3, 1) at q = 0.5,
        // so the colour does not jump.
        const hgeColor colour = q <= 0.5f ? hgeColor(0.8f, 0.3f, 0.3f, 2.0f * q)
                                          : hgeColor((2.0f - 2.0f * q) * 0.8f, (2.0f - 2.0f * q) * 0.3f,
                                                     (2.0f - 2.0f * q) * 0.3f, 1.0f);
        animation->SetShown(true);
        SetAddColor(animation, colour.GetARGB());
    }
}

// ---- CLightObjectAction ----

ActionHolder CLightObjectAction::Create(const VeskObjectHolder& object, float amplitude, float duration, bool tint) {
    ActionHolder held = Create(object ? object->GetAnimation() : QX::AnimationHolder(), amplitude, duration, tint);
    // The other overload creates a CLightObjectAction, so the cast holds; the object is kept for
    // Update to watch its flags.
    static_cast<CLightObjectAction*>(held.Get())->m_object = object;
    return held;
}

ActionHolder CLightObjectAction::Create(const QX::AnimationHolder& animation, float amplitude, float duration,
                                        bool tint) {
    auto* action = new CLightObjectAction();
    action->m_target = animation;
    action->m_amplitude = amplitude;
    action->m_duration = duration;
    action->m_tint = tint;
    return Hold(action);
}

void CLightObjectAction::Start() {
    if (!m_target) return;
    // Read before the early return, because Update scales from this value with or without a tint.
    m_scale = m_target->GetScale();
    if (!m_tint) return;
    SetAddColor(m_target, kRedTint);
    m_sparkle = CreateParticle("Particle\\hint.fgp", kSparkleTime, false);
    m_sparkle->SetPosition(m_target->GetPosition().x, m_target->GetPosition().y);
    m_sparkle->SetLayer(kSparkleLayer);
    m_sparkle->SetScene(m_target->GetScene());
}

void CLightObjectAction::Update(const float& dt) {
    m_elapsed += dt;
    // A duration of 0 or less is over at once.
    float p = m_duration > 0.0f ? m_elapsed / m_duration : 1.0f;
    // An object disabled or hidden midway ends the effect at once, but still passes through the
    // clean-up below.
    if (m_object && (!m_object->Enabled || !m_object->Visible)) p = 1.0f;
    if (m_target) {
        // Half a sine wave: with amplitude 0.2 the factor rises from 1 to 1.2 at p = 0.5 and falls
        // back.
        const float k = m_amplitude * std::sin(p * std::numbers::pi_v<float>) + 1.0f;
        m_target->SetScaleX(m_scale.x * k);
        m_target->SetScaleY(m_scale.y * k);
    }
    if (p < 1.0f) return;
    if (m_sparkle) m_sparkle->Detach();
    if (m_tint) SetAddColor(m_target, kNoTint);
    if (m_target) {
        // p can overshoot 1, which leaves the factor above slightly off 1, so the saved scale is
        // put back exactly.
        m_target->SetScaleX(m_scale.x);
        m_target->SetScaleY(m_scale.y);
    }
    finished = true;
}

// ---- CAnimationWaitAction ----

ActionHolder CAnimationWaitAction::Create(const QX::AnimationHolder& animation, const std::string& part, int loops,
                                          bool autoRemove) {
    auto* action = new CAnimationWaitAction();
    action->m_animation = animation;
    action->m_part = part;
    action->m_loops = loops;
    action->m_autoRemove = autoRemove;
    return Hold(action);
}

void CAnimationWaitAction::Start() {
    if (!m_animation) return;
    m_animation->SetShown(true);
    if (!m_part.empty()) m_animation->PlayPart(m_part.c_str(), m_loops, m_autoRemove);
}

void CAnimationWaitAction::Update(const float&) {
    // In the queue, an animation that does not finish holds up the actions behind it until the
    // queue is cleared.
    if (!m_animation || m_animation->IsFinished()) finished = true;
}

// ---- CExecuteAction ----

ActionHolder CExecuteAction::Create(const QX::THolder<QX::IDelegate0<void>>& delegate) {
    auto* action = new CExecuteAction();
    action->m_event.push_back(delegate);
    return Hold(action);
}

// On an empty queue the worker starts an action before appending it, so the delegate then runs
// inside AddAction.
void CExecuteAction::Start() {
    // Finished first: the delegate may clear the worker that runs this action.
    finished = true;
    QX::FireEvent(m_event);
}

// ---- CShowHintAction ----

ActionHolder CShowHintAction::Create(int row, const QX::THolder<QX::HGENS::CScene>& scene,
                                     const QX::AnimationHolder& target) {
    auto* action = new CShowHintAction();
    action->m_row = row;
    action->m_scene = scene;
    action->m_target = target;
    return Hold(action);
}

void CShowHintAction::Start() {
    if (m_target) {
        ShowTutorialAtObject(m_row, m_scene, m_target);
    } else {
        ShowTutorialAtRect(m_row, m_scene, QX::TRect<int>{0, 0, 0, 0});
    }
    // Set at once, so the queue does not wait for the hint to close.
    finished = true;
}
