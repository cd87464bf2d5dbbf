/*
 * Checks hgeRect and hgeVector against small numbers worked out by hand. Sums, products and box
 * edges are compared exactly, while results that rest on an approximate length get a tolerance.
 * The tests share no state and may run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "framework/media/HgeRect.h"
#include "framework/media/HgeVector.h"

namespace {

TEST(HgeRectTest, EncapsulateGrowsFromTheFirstPoint) {
    hgeRect rect;
    rect.Encapsulate(3, 4);
    EXPECT_EQ(rect.x1, 3);
    EXPECT_EQ(rect.x2, 3);
    EXPECT_EQ(rect.y1, 4);
    EXPECT_EQ(rect.y2, 4);
    rect.Encapsulate(1, 6);
    EXPECT_EQ(rect.x1, 1);
    EXPECT_EQ(rect.y1, 4);
    EXPECT_EQ(rect.x2, 3);
    EXPECT_EQ(rect.y2, 6);
    // Clear must forget the old box: if 1..3 by 4..6 survived, x2 would stay 3 instead of -5.
    rect.Clear();
    rect.Encapsulate(-5, -7);
    EXPECT_EQ(rect.x1, -5);
    EXPECT_EQ(rect.x2, -5);
    EXPECT_EQ(rect.y1, -7);
    EXPECT_EQ(rect.y2, -7);
}

TEST(HgeVectorTest, InvSqrtIsCloseButNotExact) {
    for (float x : {1e-6f, 0.25f, 1.0f, 2.0f, 4.0f, 100.0f, 12345.0f, 1e20f}) {
        const float exact = 1.0f / std::sqrt(x);
        // Dividing by the exact root makes the error relative, so one tolerance fits both 1000 (x
        // = 1e-6) and 1e-10 (x = 1e20).
        EXPECT_NEAR(InvSqrt(x) / exact, 1.0f, 2e-3f) << x;
    }
    EXPECT_NE(InvSqrt(4.0f), 0.5f);
    EXPECT_TRUE(std::isfinite(InvSqrt(0.0f)));
    // Outside its domain the bit arithmetic is still defined (the sanitizers
    // watch this call); the value means nothing.
    InvSqrt(-4.0f);
}

TEST(HgeVectorTest, ArithmeticNormaliseAndAngles) {
    const hgeVector a(3, 4);
    const hgeVector b(1, -2);
    const hgeVector sum = a + b;
    const hgeVector difference = a - b;
    const hgeVector product = a * 2;
    EXPECT_EQ(sum.x, 4);
    EXPECT_EQ(sum.y, 2);
    EXPECT_EQ(difference.x, 2);
    EXPECT_EQ(difference.y, 6);
    EXPECT_EQ(product.x, 6);
    EXPECT_EQ(product.y, 8);
    EXPECT_EQ(a.Dot(b), -5);
    hgeVector c = a;
    c += b;
    c *= 0.5f;
    EXPECT_EQ(c.x, 2);
    EXPECT_EQ(c.y, 1);
    EXPECT_EQ(hgeVector().x, 0);

    hgeVector unit = a;
    // Normalize changes the vector in place and returns its address, so calls can be chained.
    EXPECT_EQ(unit.Normalize(), &unit);
    EXPECT_NEAR(std::sqrt(unit.Dot(unit)), 1.0f, 2e-3f);
    EXPECT_NEAR(unit.x, 0.6f, 2e-3f);

    struct Case {
        hgeVector v;
        float angle;
    };
    const Case kOwn[] = {{{1, 0}, 0}, {{0, 1}, 1.5707964f}, {{-1, 0}, 3.1415927f}, {{0, -1}, -1.5707964f}};
    for (const Case& k : kOwn) EXPECT_FLOAT_EQ(k.v.Angle(), k.angle);

    const hgeVector right(1, 0);
    const hgeVector up(0, 5);
    EXPECT_NEAR(right.Angle(&up), 1.5707964f, 2e-3f);
    // Parallel vectors meet at nearly 0; where the approximate lengths push
    // their product past 1, exactly 0 rather than no number.
    for (const hgeVector& v : {hgeVector(3, 4), hgeVector(1, 1), hgeVector(2, 0), hgeVector(7, 13)}) {
        const hgeVector twice = v * 2;
        // Near a cosine of 1 the angle is very sensitive: a cosine short by 0.002 already gives
        // about sqrt(0.004) = 0.063 radians, which the tolerance has to admit.
        EXPECT_NEAR(v.Angle(&twice), 0.0f, 0.1f);
    }
    const hgeVector overshoot(1, 17);
    const hgeVector overshootTwice = overshoot * 2;
    EXPECT_EQ(overshoot.Angle(&overshootTwice), 0.0f);
}

}  // namespace
