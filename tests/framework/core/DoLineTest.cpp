/*
 * Checks the interpolation between two keys for whole numbers, floats, points and colours. At
 * builds a line from two keys and runs Calc on a third key, whose value is then the result. The
 * expected values fix the edges: time past the duration stops at the end value, while negative
 * time extrapolates backwards. The last test shows that a line between commands and the do-nothing
 * strategy both leave the key's value as it was.
 */
#include <gtest/gtest.h>

#include "framework/core/DoLine.h"

namespace QX {
namespace {

template <class T, int N>
T At(const T& from, const T& to, float duration, float time) {
    using Key = TParam<T, float, N>;
    // The fraction comes from the first key's duration; the second key's 100 ms does not enter it,
    // so time 250 over 1000 gives 0.25.
    DoLine<Key, float> line(Key{from, kKeyLinear, duration}, Key{to, kKeyHold, 100.0f});
    Key key{from, kKeyLinear, duration};
    line.Calc(key, time);
    return key.value;
}

TEST(DoLineTest, IntegersTruncateAfterFloatFraction) {
    struct Case {
        int from, to;
        float duration, time;
        int expect;
    };
    // For example, 550 of 1000 is 0.55, so 10 + 10 * 0.55 = 15.5 is cut to 15, and -500 gives 10 -
    // 5 = 5.
    const Case kCases[] = {
        {10, 20, 1000, 50, 10},
        {10, 20, 1000, 550, 15},
        {10, 20, 1000, 900, 18},  // f rounds to a float just below 0.9
        {10, 20, 1000, 950, 19},
        {10, 20, 1000, 1000, 20},
        {10, 20, 1000, 5000, 20},  // clamped above
        {10, 20, 1000, -500, 5},   // not clamped below
        {0, -10, 1000, 500, -5},   // toward zero
        {0, -10, 1000, 999, -9},
        {10, 20, 0, 0.5f, 15},  // a key of 0 ms counts as 1 ms
        {10, 20, 0, 1, 20},
        {0, 2000000000, 1000, -2000000, -2147483647 - 1},  // far extrapolation stays in range
    };
    for (const Case& c : kCases) {
        EXPECT_EQ((At<int, PARAM_RESOURCE_ID>(c.from, c.to, c.duration, c.time)), c.expect)
            << c.from << "->" << c.to << " over " << c.duration << " at " << c.time;
    }
}

TEST(DoLineTest, FloatsPointsAndColours) {
    struct FloatCase {
        float from, to, duration, time, expect;
    };
    const FloatCase kFloats[] = {
        {0, 1, 1000, 250, 0.25f}, {0, 1, 0, 0.5f, 0.5f}, {0, 1, 0, 1, 1}, {0, 1, 0, 7, 1}, {2, 4, 100, -50, 1},
    };
    for (const FloatCase& c : kFloats) {
        EXPECT_EQ((At<float, PARAM_OPACITY>(c.from, c.to, c.duration, c.time)), c.expect) << c.time;
    }

    const TPoint<float> point = At<TPoint<float>, PARAM_ZOOM>({0, 0}, {10, -20}, 1000, 250);
    EXPECT_EQ(point, (TPoint<float>{2.5f, -5.0f}));

    const hgeColor colour = At<hgeColor, PARAM_COLOR>(WhiteColor(), hgeColor(0, 0, 0, 0), 1000, 250);
    EXPECT_EQ(colour, hgeColor(0.75f, 0.75f, 0.75f, 0.75f));
    // Time -100 over 100 ms is a fraction of -1, so each channel goes one whole difference back
    // from its start.
    const hgeColor beyond = At<hgeColor, PARAM_COLOR>(hgeColor(0, 0, 0, 0), hgeColor(1, 0.5f, 0, 1), 100, -100);
    EXPECT_EQ(beyond, hgeColor(-1, -0.5f, 0, -1));  // no clamping
}

TEST(DoLineTest, CommandsAndHoldChangeNothing) {
    using Key = TParam<CCommandSubst, float, PARAM_COMMAND_SUBST>;
    Key from{CCommandSubst{nullptr, "from"}, kKeyLinear, 100};
    Key to{CCommandSubst{nullptr, "to"}, kKeyHold, 200};
    DoLine<Key, float> line(from, to);
    for (float time : {0.0f, 50.0f, 100.0f, 1000.0f}) {
        Key key = from;
        line.Calc(key, time);
        EXPECT_EQ(key.value.command, "from");
    }

    using IntKey = TParam<int, float, PARAM_BLEND>;
    DoNothing<IntKey, float> hold;
    IntKey key{3, kKeyHold, 100};
    hold.Calc(key, 50);
    EXPECT_EQ(key.value, 3);
}

}  // namespace
}  // namespace QX
