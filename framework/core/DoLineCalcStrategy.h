#pragma once
// Linear motion from a start value to an end value over a duration, for a
// float or a point: the flights of the level play and the music fades.

#include <cmath>
#include <numbers>

#include "framework/core/DoBaseStrategy.h"
#include "framework/core/Point.h"

namespace QX {

namespace LineCalc {

// The change per millisecond; over a duration of 0, the whole change, so
// that nothing divides by zero.
inline float Direction(float end, float start, float duration) {
    return duration == 0.0f ? end - start : (end - start) / duration;
}
inline TPoint<float> Direction(const TPoint<float>& end, const TPoint<float>& start, float duration) {
    return TPoint<float>{Direction(end.x, start.x, duration), Direction(end.y, start.y, duration)};
}

inline float Step(float start, float direction, float distance) { return start + direction * distance; }
inline TPoint<float> Step(const TPoint<float>& start, const TPoint<float>& direction, float distance) {
    return TPoint<float>{Step(start.x, direction.x, distance), Step(start.y, direction.y, distance)};
}

}  // namespace LineCalc

// T is float or TPoint<float>.
template <class T>
class DoLineCalcStrategy : public DoBaseStrategy<T, float> {
public:
    void SetDuration(const float& duration) { m_duration = duration; }
    const float& GetDuration() const { return m_duration; }
    void SetEase(bool ease) { m_ease = ease; }

    // Call after the duration is set. Note the order: end first.
    void Setup(const T& end, const T& start) {
        m_start = start;
        m_direction = LineCalc::Direction(end, start, m_duration);
    }

    // The time is not clamped; curves never pass one beyond the duration.
    void Calc(T& value, const float& time) override {
        if (m_duration == 0.0f) {
            // Nothing to travel over: the end at once.
            value = LineCalc::Step(m_start, m_direction, 1.0f);
        } else {
            float f = time / m_duration;
            if (m_ease) f = (1.0f - std::cos(std::numbers::pi_v<float> * f)) / 2.0f;
            value = LineCalc::Step(m_start, m_direction, m_duration * f);
        }
        m_current = value;
    }

    // The last value computed.
    const T& GetCurrent() const { return m_current; }

protected:
    float m_duration = 0.0f;
    T m_direction{};  // change per millisecond
    T m_current{};
    T m_start{};
    bool m_ease = false;
};

}  // namespace QX
