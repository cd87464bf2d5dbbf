/*
 * SetPoints fits the coefficients once, so Calc only interpolates x and evaluates y. The duration
 * is read at each Calc, so it may be set before or after the points.
 */
#include "framework/core/DoParabolaCalcStrategy.h"

namespace QX {

void DoParabolaCalcStrategy::SetPoints(const TPoint<float>& start, const TPoint<float>& end,
                                       const TPoint<float>& third) {
    m_start = start;
    m_end = end;
    const TPoint<float>& p0 = start;
    const TPoint<float>& p1 = end;
    const TPoint<float>& p2 = third;
    if (p1.x == p0.x) {
        // x stands still; y goes straight to the end.
        m_a = 0.0f;
        m_b = 0.0f;
        m_c = p1.y;
        return;
    }
    if (p2.x == p0.x || p2.x == p1.x) {
        m_a = 0.0f;
        m_b = (p1.y - p0.y) / (p1.x - p0.x);
        m_c = p0.y - m_b * p0.x;
        return;
    }
    const float m = (p2.y - p0.y) / (p2.x - p0.x);
    // For start (0,0), end (10,0) and third (5,10), m is 2, a is -0.4, b is 4 and c is 0.
    m_a = ((p1.x - p0.x) * m - (p1.y - p0.y)) / (p1.x - p0.x) / (p2.x - p1.x);
    m_b = m - m_a * (p0.x + p2.x);
    m_c = p0.y - (m_a * p0.x + m_b) * p0.x;
}

void DoParabolaCalcStrategy::Calc(TPoint<float>& value, const float& time) {
    // Over no duration the motion is over at once.
    float f = m_duration == 0.0f ? 1.0f : time / m_duration;
    // Only the upper end is clamped; a negative time extrapolates x backwards past the start.
    if (f > 1.0f) f = 1.0f;
    const float x = (1.0f - f) * m_start.x + f * m_end.x;
    const float y = m_a * x * x + m_b * x + m_c;
    m_last = TPoint<float>{x, y};
    value = m_last;
}

}  // namespace QX
