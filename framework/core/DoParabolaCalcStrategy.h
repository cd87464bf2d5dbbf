#pragma once
// Motion along a parabola: x moves linearly from start to end over the
// duration, y follows y = a*x*x + b*x + c through three points.

#include "framework/core/DoBaseStrategy.h"
#include "framework/core/Point.h"

namespace QX {

class DoParabolaCalcStrategy : public DoBaseStrategy<TPoint<float>, float> {
public:
    void SetDuration(const float& duration) { m_duration = duration; }

    // Keeps start and end and fits the parabola through the three points.
    // Points that share an x admit no parabola: then the motion is the
    // straight line from start to end, or a jump to the end when those two
    // share their x.
    void SetPoints(const TPoint<float>& start, const TPoint<float>& end, const TPoint<float>& third);

    void Calc(TPoint<float>& value, const float& time) override;

private:
    float m_a = 0.0f;
    float m_b = 0.0f;
    float m_c = 0.0f;
    TPoint<float> m_last{};
    TPoint<float> m_start{};
    TPoint<float> m_end{};
    float m_duration = 0.0f;
};

}  // namespace QX
