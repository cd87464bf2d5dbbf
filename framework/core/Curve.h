#pragma once
// A curve is a timed motion that drives animations from outside their own
// tracks: over its duration it evaluates up to four strategies (position,
// scale, opacity, rotation) and pushes what changed to every attached
// animation; when the time has run out it stops and fires its end event.

#include <vector>

#include "framework/core/AnimationObject.h"
#include "framework/core/DoBaseStrategy.h"
#include "framework/core/Event.h"
#include "framework/core/Holder.h"
#include "framework/core/Point.h"
#include "framework/core/RefCount.h"
#include "framework/core/Transform.h"

namespace QX {

class ICurve;

using TPointStrategy = DoBaseStrategy<TPoint<float>, float>;
using TFloatStrategy = DoBaseStrategy<float, float>;
using TCurveEndEvent = TEvent1<THolder<ICurve>>;

class ICurve : public CRefCount {
public:
    // An empty holder is ignored.
    virtual void AddAnimation(const THolder<IAnimation>& animation) = 0;
    virtual void SetPositionStrategy(const THolder<TPointStrategy>& strategy) = 0;
    virtual void SetOpacityStrategy(const THolder<TFloatStrategy>& strategy) = 0;
    virtual void SetRotationStrategy(const THolder<TFloatStrategy>& strategy) = 0;
    virtual void SetScaleStrategy(const THolder<TPointStrategy>& strategy) = 0;
    // With clear, every attached animation is cleared first.
    virtual void ClearAnimations(bool clear) = 0;
    virtual void ClearStrategies() = 0;
    virtual bool IsRunning() = 0;
    virtual float& GetDuration() = 0;
    virtual float& GetTime() = 0;
    virtual void ResetTime() = 0;
    virtual void SetDuration(const float& duration) = 0;
    virtual void SetRunning(bool running) = 0;
    // Advances by step milliseconds; always true.
    virtual bool Update(const float& step) = 0;
    // Fires the end event with a holder of the curve.
    virtual void OnFinished() = 0;
    virtual TCurveEndEvent& GetEndEvent() = 0;
};

class CCurve : public ICurve {
public:
    void AddAnimation(const THolder<IAnimation>& animation) override;
    void SetPositionStrategy(const THolder<TPointStrategy>& strategy) override { m_position = strategy; }
    void SetOpacityStrategy(const THolder<TFloatStrategy>& strategy) override { m_opacity = strategy; }
    void SetRotationStrategy(const THolder<TFloatStrategy>& strategy) override { m_rotation = strategy; }
    void SetScaleStrategy(const THolder<TPointStrategy>& strategy) override { m_scale = strategy; }
    void ClearAnimations(bool clear) override;
    void ClearStrategies() override;
    bool IsRunning() override { return m_running; }
    float& GetDuration() override { return m_duration; }
    float& GetTime() override { return m_time; }
    void ResetTime() override { m_time = 0.0f; }
    void SetDuration(const float& duration) override { m_duration = duration; }
    void SetRunning(bool running) override { m_running = running; }
    bool Update(const float& step) override;
    void OnFinished() override;
    TCurveEndEvent& GetEndEvent() override { return m_endEvent; }

protected:
    // Evaluates the strategies at the current time; true when anything changed.
    bool Evaluate();
    // Sends the changed parts to every attached animation.
    void Apply();

    // Destroyed in reverse: the end event's delegates, the rotation, opacity,
    // scale and position strategies, then the animations.
    std::vector<THolder<IAnimation>> m_animations;
    THolder<TPointStrategy> m_position;
    THolder<TPointStrategy> m_scale;
    THolder<TFloatStrategy> m_opacity;
    THolder<TFloatStrategy> m_rotation;
    bool m_running = false;
    float m_duration = 0.0f;
    float m_time = 0.0f;  // never above the duration after an advance
    CTransform m_transform;
    TCurveEndEvent m_endEvent;
};

}  // namespace QX
