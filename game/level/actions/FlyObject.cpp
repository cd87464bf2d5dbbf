/*
 * Gives a timed curve a start delay and an arrival event, and fills its motion, opacity, rotation
 * and scale slots with strategies. Lines and parabolas come from the framework, while free fall is
 * solved here from its two ends and its acceleration. After the delay the curve's own update
 * drives the flight, and its end leads through OnFinished to the arrival handlers.
 */
#include "game/level/actions/FlyObject.h"

#include "framework/core/DoLineCalcStrategy.h"
#include "framework/core/DoParabolaCalcStrategy.h"

using QX::TPoint;

CFlyObject::CFlyObject() { m_running = true; }

FlyObjectHolder CFlyObject::Create() { return FlyObjectHolder(new CFlyObject()); }

bool CFlyObject::Update(const float& dt) {
    if (delay > 0.0f) {
        const float still = 0.0f;
        // A zero step applies the strategies without advancing the curve's clock, so a waiting
        // item already shows its starting place and opacity.
        CCurve::Update(still);
        // An overshoot is dropped, not flown: a delay of 10 and a 16 ms frame leave -6, and the
        // next frame starts the path from its beginning.
        delay -= dt;
        return true;
    }
    CCurve::Update(dt);
    return true;
}

void CFlyObject::OnFinished() {
    // An arrival handler may drop the last outside holder of the item.
    const auto keepAlive = QX::KeepAlive(this);
    CCurve::OnFinished();
    QX::FireEvent(m_arrival, keepAlive);
}

QX::AnimationHolder CFlyObject::GetFirstAnimation() const {
    if (m_animations.empty()) return QX::AnimationHolder();
    return QX::AnimationHolder(m_animations.front());
}

template <>
void TFreeFall<TPoint<float>>::Setup(const TPoint<float>& start, const TPoint<float>& end,
                                     const TPoint<float>& acceleration) {
    m_start = start;
    m_end = end;
    m_acceleration = acceleration;
    const float d = m_duration;
    // Over no duration there is no path to fit: the item stands at the start.
    if (d == 0.0f) {
        m_velocity = TPoint<float>{};
        return;
    }
    // Solves end = start + v*d + a*d*d/2 for v. With y going from 600 to 200 in 500 ms under
    // 0.0005, the acceleration contributes 62.5, so v is (-400 - 62.5) / 500 = -0.925 pixels per
    // ms, and Calc gives 200 again at 500 ms.
    m_velocity = TPoint<float>{((end.x - start.x) - acceleration.x * d * d * 0.5f) / d,
                               ((end.y - start.y) - acceleration.y * d * d * 0.5f) / d};
}

template <>
void TFreeFall<TPoint<float>>::Calc(TPoint<float>& value, const float& time) {
    const float t = time;
    value = TPoint<float>{m_start.x + m_velocity.x * t + m_acceleration.x * t * t * 0.5f,
                          m_start.y + m_velocity.y * t + m_acceleration.y * t * t * 0.5f};
}

namespace {

// Reads the item unchecked, so each caller rules out an empty holder first.
template <class T>
QX::THolder<QX::DoLineCalcStrategy<T>> MakeLine(const FlyObjectHolder& item, const T& from, const T& to) {
    QX::THolder<QX::DoLineCalcStrategy<T>> line(new QX::DoLineCalcStrategy<T>());
    line->SetDuration(item->GetDuration());
    // The target goes in first and the origin second, the reverse of this helper's parameters.
    line->Setup(to, from);
    return line;
}

}  // namespace

void SetLineMotion(const FlyObjectHolder& item, const TPoint<float>& start, const TPoint<float>& end) {
    if (!item) return;
    item->SetPositionStrategy(MakeLine(item, start, end));
}

void SetParabolaMotion(const FlyObjectHolder& item, const TPoint<float>& start, const TPoint<float>& via,
                       const TPoint<float>& end) {
    if (!item) return;
    QX::THolder<QX::DoParabolaCalcStrategy> parabola(new QX::DoParabolaCalcStrategy());
    parabola->SetDuration(item->GetDuration());
    // The framework's third point is the one the arc passes through.
    parabola->SetPoints(start, end, via);
    item->SetPositionStrategy(parabola);
}

void SetFreeFallMotion(const FlyObjectHolder& item, const TPoint<float>& start, const TPoint<float>& end,
                       const TPoint<float>& acceleration) {
    if (!item) return;
    QX::THolder<TFreeFall<TPoint<float>>> fall(new TFreeFall<TPoint<float>>());
    fall->SetDuration(item->GetDuration());
    fall->Setup(start, end, acceleration);
    item->SetPositionStrategy(fall);
}

void SetLineOpacity(const FlyObjectHolder& item, float from, float to) {
    if (!item) return;
    item->SetOpacityStrategy(MakeLine(item, from, to));
}

void SetLineRotation(const FlyObjectHolder& item, float from, float to) {
    if (!item) return;
    item->SetRotationStrategy(MakeLine(item, from, to));
}

void SetLineScale(const FlyObjectHolder& item, float from, float to) {
    if (!item) return;
    item->SetScaleStrategy(MakeLine(item, TPoint<float>{from, from}, TPoint<float>{to, to}));
}
