#pragma once
// A flying item: a timed curve that waits out a start delay, carries a money
// value and fires its arrival event once the flight has ended. The set-up
// functions build the motion strategies from the item's current duration, so
// the duration is set first.

#include "framework/core/AnimationObject.h"
#include "framework/core/Curve.h"
#include "framework/core/Event.h"
#include "framework/core/Holder.h"
#include "framework/core/Point.h"

class CFlyObject;

using FlyObjectHolder = QX::THolder<CFlyObject>;
using FlyArrivalEvent = QX::TEvent1<FlyObjectHolder>;

class CFlyObject : public QX::CCurve {
public:
    // Running, value 0, no delay, duration 0, nothing attached.
    static FlyObjectHolder Create();

    // While the delay is positive the item shows its state at the current
    // time and counts the delay down; the frame in which it runs out does not
    // move the item. Always true.
    bool Update(const float& dt) override;
    // The curve's end event, then the arrival event, each with this item.
    void OnFinished() override;

    // Empty when nothing is attached.
    QX::AnimationHolder GetFirstAnimation() const;

    FlyArrivalEvent& GetArrivalEvent() { return m_arrival; }

    // Money the item carries to the counter.
    int value = 0;
    // ms before the flight starts moving.
    float delay = 0.0f;

private:
    CFlyObject();

    FlyArrivalEvent m_arrival;
};

// Free fall: leaves the start, bends under a constant acceleration and is at
// the end exactly when the duration has passed.
template <class T>
class TFreeFall : public QX::DoBaseStrategy<T, float> {
public:
    void SetDuration(const float& duration) { m_duration = duration; }

    // Call after the duration is set: the initial velocity is fitted to it.
    void Setup(const T& start, const T& end, const T& acceleration);

    void Calc(T& value, const float& time) override;

private:
    float m_duration = 0.0f;
    T m_start{};
    T m_end{};
    T m_acceleration{};  // pixels per ms squared
    T m_velocity{};      // pixels per ms at the start
};

template <>
void TFreeFall<QX::TPoint<float>>::Setup(const QX::TPoint<float>& start, const QX::TPoint<float>& end,
                                          const QX::TPoint<float>& acceleration);
template <>
void TFreeFall<QX::TPoint<float>>::Calc(QX::TPoint<float>& value, const float& time);

// Each builds one strategy over the item's current duration and puts it in
// the named slot of the item, replacing the one there.
void SetLineMotion(const FlyObjectHolder& item, const QX::TPoint<float>& start, const QX::TPoint<float>& end);
void SetParabolaMotion(const FlyObjectHolder& item, const QX::TPoint<float>& start, const QX::TPoint<float>& via,
                       const QX::TPoint<float>& end);
void SetFreeFallMotion(const FlyObjectHolder& item, const QX::TPoint<float>& start, const QX::TPoint<float>& end,
                       const QX::TPoint<float>& acceleration);
void SetLineOpacity(const FlyObjectHolder& item, float from, float to);
void SetLineRotation(const FlyObjectHolder& item, float from, float to);
// The same scale on both axes.
void SetLineScale(const FlyObjectHolder& item, float from, float to);
