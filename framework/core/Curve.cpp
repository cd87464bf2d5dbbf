/*
 * Moves attached animations over time. While the curve runs, Update advances the clock, Evaluate
 * feeds the last values held in m_transform to the strategies that are set, and Apply pushes just
 * the parts marked as changed. A finished curve keeps its time, so a replay needs ResetTime as
 * well as SetRunning(true); otherwise the next Update ends it again.
 */
#include "framework/core/Curve.h"

#include <cmath>

namespace QX {

namespace {

// Curves place animations on whole pixels: +0.5, then toward zero.
float RoundPosition(float value) { return std::trunc(value + 0.5f); }

}  // namespace

void CCurve::AddAnimation(const THolder<IAnimation>& animation) {
    if (animation) m_animations.push_back(animation);
}

void CCurve::ClearAnimations(bool clear) {
    if (clear) {
        for (auto& animation : m_animations) animation->Clear();
    }
    m_animations.clear();
}

void CCurve::ClearStrategies() {
    m_position.Reset();
    m_opacity.Reset();
    m_rotation.Reset();
    m_scale.Reset();
}

bool CCurve::Update(const float& step) {
    if (!m_running) return true;
    // The update that reaches the duration still shows the values there;
    // the end is announced on the one after.
    if (!(m_time < m_duration)) {
        // Cleared before the event fires, so a handler that calls SetRunning(true) to replay the
        // curve is not overruled.
        m_running = false;
        OnFinished();
        return true;
    }
    m_time += step;
    // With duration 100 and time 90, a step of 16 gives 106, cut to 100: the strategies see the
    // exact end.
    if (m_time > m_duration) m_time = m_duration;
    if (m_animations.empty()) return true;
    if (Evaluate()) Apply();
    return true;
}

void CCurve::OnFinished() {
    // A handler may drop the last outside holder; the curve lives through the firing.
    const auto keepAlive = QX::KeepAlive(this);
    FireEvent(m_endEvent, keepAlive);
}

bool CCurve::Evaluate() {
    CTransform& t = m_transform;
    t.changeMask = 0;
    if (m_position) {
        TPoint<float> point = t.position;
        m_position->Calc(point, m_time);
        // Compared after rounding, so a move from 10.2 to 10.4 gives 10 both times and marks no
        // change. Halves go up: 2.5 becomes 3, -2.5 becomes -2.
        const float x = RoundPosition(point.x);
        const float y = RoundPosition(point.y);
        if (x != t.position.x) {
            t.position.x = x;
            t.changeMask |= CTransform::kChangePosition;
        }
        if (y != t.position.y) {
            t.position.y = y;
            t.changeMask |= CTransform::kChangePosition;
        }
    }
    if (m_opacity) {
        float opacity = t.opacity;
        m_opacity->Calc(opacity, m_time);
        if (opacity != t.opacity) {
            t.opacity = opacity;
            t.changeMask |= CTransform::kChangeOpacity;
        }
    }
    if (m_rotation) {
        float angle = t.angle;
        m_rotation->Calc(angle, m_time);
        if (angle != t.angle) {
            t.SetAngle(angle);
            t.changeMask |= CTransform::kChangeRotation;
        }
    }
    if (m_scale) {
        TPoint<float> scale = t.scale;
        m_scale->Calc(scale, m_time);
        if (scale.x != t.scale.x) {
            t.scale.x = scale.x;
            t.changeMask |= CTransform::kChangeScale;
        }
        if (scale.y != t.scale.y) {
            t.scale.y = scale.y;
            t.changeMask |= CTransform::kChangeScale;
        }
    }
    return t.changeMask != 0;
}

// The mask covers the latest evaluation only, so an animation attached midway receives a value
// once that value next changes, not on attaching.
void CCurve::Apply() {
    const CTransform& t = m_transform;
    for (auto& animation : m_animations) {
        if (t.changeMask & CTransform::kChangePosition) animation->SetPosition(t.position);
        if (t.changeMask & CTransform::kChangeOpacity) animation->SetOpacity(t.opacity);
        if (t.changeMask & CTransform::kChangeRotation) animation->SetRotation(t.angle);
        if (t.changeMask & CTransform::kChangeScale) {
            animation->SetScaleX(t.scale.x);
            animation->SetScaleY(t.scale.y);
        }
    }
}

}  // namespace QX
