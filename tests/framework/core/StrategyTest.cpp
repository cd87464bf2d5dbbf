/*
 * Checks the two strategies that turn a time into a value: a straight line, for floats and points,
 * and a parabola through three points. Each test sets the duration first, then the end points,
 * then calls Calc, which writes the value through its first argument. The tables cover times
 * outside the duration and the inputs that would otherwise divide by zero, namely no duration and
 * points that share an x.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/core/DoLineCalcStrategy.h"
#include "framework/core/DoParabolaCalcStrategy.h"

namespace QX {
namespace {

using Point = TPoint<float>;

TEST(LineCalcStrategyTest, MovesFromStartToEnd) {
    struct Case {
        float duration;
        float start, end;
        float time;
        float expect;
    };
    // The value is start + (end - start) * time / duration, so 10 to 20 over 1000 at 1500 gives 10
    // + 10 * 1.5 = 25.
    const Case kCases[] = {
        {400, 0.5f, 1.0f, 200, 0.75f},
        {2000, 0, -10, 500, -2.5f},
        {1000, 10, 20, 0, 10},
        {1000, 10, 20, 1000, 20},
        {1000, 10, 20, 1500, 25},  // not clamped
        {1000, 10, 10, 300, 10},
        // Nothing to travel over: the end, or the start when nothing moves.
        {0, 10, 20, 0, 20},
        {0, 10, 20, 50, 20},
        {0, 10, 10, 0, 10},
    };
    for (const Case& c : kCases) {
        DoLineCalcStrategy<float> line;
        line.SetDuration(c.duration);
        // The end comes first and the start second, the reverse of the table's order.
        line.Setup(c.end, c.start);
        float value = -99.0f;
        line.Calc(value, c.time);
        EXPECT_EQ(value, c.expect) << c.duration << " " << c.start << "->" << c.end << " at " << c.time;
        EXPECT_EQ(line.GetCurrent(), value);
    }
}

TEST(LineCalcStrategyTest, MovesAPointPerCoordinate) {
    struct Case {
        float duration;
        Point start, end;
        float time;
        Point expect;
    };
    const Case kCases[] = {
        {1000, {0, 100}, {200, 0}, 250, {50, 75}},
        {1000, {0, 100}, {200, 0}, 1000, {200, 0}},
        {0, {0, 100}, {200, 0}, 0, {200, 0}},
        {0, {5, 5}, {5, 5}, 0, {5, 5}},
    };
    for (const Case& c : kCases) {
        DoLineCalcStrategy<Point> line;
        line.SetDuration(c.duration);
        line.Setup(c.end, c.start);
        Point value{-1, -1};
        line.Calc(value, c.time);
        EXPECT_EQ(value, c.expect);
        // Dividing by the zero duration would give an infinity or a NaN here.
        EXPECT_TRUE(std::isfinite(value.x) && std::isfinite(value.y));
    }
}

TEST(LineCalcStrategyTest, EaseSlowsBothEnds) {
    DoLineCalcStrategy<float> line;
    line.SetDuration(1000);
    line.SetEase(true);
    line.Setup(100, 0);
    float value = 0;
    line.Calc(value, 500);
    EXPECT_FLOAT_EQ(value, 50);
    line.Calc(value, 250);
    // The eased share is (1 - cos(pi * t)) / 2. At a quarter of the time it is about 0.146, so the
    // value is near 14.6 where a plain line would give 25; at half time both give 50.
    EXPECT_FLOAT_EQ(value, 100 * (1 - std::cos(3.1415927f * 0.25f)) / 2);
    line.Calc(value, 1000);
    EXPECT_FLOAT_EQ(value, 100);
}

TEST(ParabolaCalcStrategyTest, PassesThroughTheThreePoints) {
    DoParabolaCalcStrategy parabola;
    parabola.SetDuration(1000);
    // The order is start, end, then the third point the curve passes through.
    parabola.SetPoints({0, 0}, {100, 0}, {50, -50});
    struct Case {
        float time;
        Point expect;
    };
    // y = 0.02 x^2 - 2 x
    const Case kCases[] = {
        {0, {0, 0}}, {250, {25, -37.5f}}, {500, {50, -50}}, {1000, {100, 0}}, {1500, {100, 0}}, {-500, {-50, 150}},
    };
    for (const Case& c : kCases) {
        Point value{};
        parabola.Calc(value, c.time);
        EXPECT_FLOAT_EQ(value.x, c.expect.x) << "at " << c.time;
        EXPECT_NEAR(value.y, c.expect.y, 1e-4f) << "at " << c.time;
    }
}

TEST(ParabolaCalcStrategyTest, SharedXGivesALineOrTheEnd) {
    struct Case {
        const char* what;
        Point start, end, third;
        float duration, time;
        Point expect;
    };
    // No parabola y(x) fits two different points above one x. When the third point shares its x
    // with the start, the path is the straight line to the end, and its own y of -30 has no
    // effect. When the end lies over the start, x cannot drive y, so the end is given at once,
    // even at 200 of 1000.
    const Case kCases[] = {
        {"third over start", {0, 0}, {100, 50}, {0, -30}, 1000, 500, {50, 25}},
        {"third over end", {0, 0}, {100, 50}, {100, 80}, 1000, 1000, {100, 50}},
        {"end over start", {10, 0}, {10, 40}, {50, -50}, 1000, 200, {10, 40}},
        {"nothing moves", {10, 20}, {10, 20}, {10, 20}, 1000, 200, {10, 20}},
        {"no duration", {0, 0}, {100, 0}, {50, -50}, 0, 0, {100, 0}},
    };
    for (const Case& c : kCases) {
        DoParabolaCalcStrategy parabola;
        parabola.SetDuration(c.duration);
        parabola.SetPoints(c.start, c.end, c.third);
        Point value{};
        parabola.Calc(value, c.time);
        EXPECT_EQ(value, c.expect) << c.what;
    }
}

}  // namespace
}  // namespace QX
