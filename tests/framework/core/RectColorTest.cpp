/*
 * Checks rectangle validation, intersection and union, a countdown timer, and colours kept as
 * floats but packed into 32-bit ARGB. Most tests run a table of inputs and expected results
 * through one loop. The rectangle functions report success by their return value and write the
 * result through a reference, so both are compared. Expected floats are compared exactly, which
 * pins the rounding as well as the formula.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "framework/core/CountDown.h"
#include "framework/core/HgeColor.h"
#include "framework/core/Rect.h"

namespace QX {
namespace {

using Rect = TRect<int>;
// What a rectangle function writes when it has no result: {5, 5, 5, 10} comes out as four zeros,
// not as it went in.
constexpr Rect kEmpty{0, 0, 0, 0};

TEST(RectTest, EmptyOnlyWithoutPositiveExtent) {
    struct Case {
        Rect rect;
        bool empty;
    };
    // In the last two cases INT_MAX - INT_MIN is 2^32 - 1, which wraps to -1 and counts as empty,
    // while INT_MIN - INT_MAX wraps to 1 and counts as a width.
    const Case kCases[] = {
        {{0, 0, 10, 10}, false},
        {{5, 5, 5, 10}, true},    // right equals left
        {{5, 5, 10, 5}, true},    // bottom equals top
        {{10, 0, 0, 10}, true},   // reversed
        {{-3, -3, -1, -1}, false},
        // The extents wrap as 32-bit differences do.
        {{INT_MIN, 0, INT_MAX, 10}, true},
        {{INT_MAX, 0, INT_MIN, 10}, false},
    };
    for (const Case& c : kCases) {
        // The nines match no expected result, so a call that returns false without writing its
        // output fails here.
        Rect out{9, 9, 9, 9};
        EXPECT_EQ(ValidateRect(out, c.rect), !c.empty);
        EXPECT_EQ(out, c.empty ? kEmpty : c.rect);
    }
}

TEST(RectTest, IntersectAndUnite) {
    struct Case {
        Rect a, b;
        bool intersects;
        Rect common;
        bool unites;
        Rect united;
    };
    const Rect r1234{1, 2, 3, 4};
    const Case kCases[] = {
        // Touching rectangles have no common part.
        {{0, 0, 10, 10}, {10, 0, 20, 10}, false, kEmpty, true, {0, 0, 20, 10}},
        {{0, 0, 10, 10}, {5, 5, 20, 20}, true, {5, 5, 10, 10}, true, {0, 0, 20, 20}},
        {{0, 0, 10, 10}, {0, 10, 10, 20}, false, kEmpty, true, {0, 0, 10, 20}},
        {{0, 0, 10, 10}, {2, 3, 4, 5}, true, {2, 3, 4, 5}, true, {0, 0, 10, 10}},
        {{0, 0, 10, 10}, {20, 20, 30, 30}, false, kEmpty, true, {0, 0, 30, 30}},
        // An empty one adds nothing, in either order.
        {kEmpty, r1234, false, kEmpty, true, r1234},
        {r1234, kEmpty, false, kEmpty, true, r1234},
        {{7, 7, 7, 9}, r1234, false, kEmpty, true, r1234},
        {kEmpty, {4, 4, 2, 2}, false, kEmpty, false, kEmpty},
    };
    for (const Case& c : kCases) {
        Rect out{9, 9, 9, 9};
        EXPECT_EQ(IntersectRects(c.a, c.b, out), c.intersects);
        EXPECT_EQ(out, c.common);
        // Filled again so that the union cannot pass on what the intersection left behind.
        out = Rect{9, 9, 9, 9};
        EXPECT_EQ(UniteRects(out, c.a, c.b), c.unites);
        EXPECT_EQ(out, c.united);
    }
}

// The output is the first input of both calls, so a result written field by field before the
// inputs are read would spoil it. The union joins {5, 5, 10, 10} with {0, 0, 1, 1} into {0, 0, 10,
// 10}.
TEST(RectTest, OutMayBeAnInput) {
    Rect a{0, 0, 10, 10};
    EXPECT_TRUE(IntersectRects(a, Rect{5, 5, 20, 20}, a));
    EXPECT_EQ(a, (Rect{5, 5, 10, 10}));
    EXPECT_TRUE(UniteRects(a, a, Rect{0, 0, 1, 1}));
    EXPECT_EQ(a, (Rect{0, 0, 10, 10}));
}

TEST(CountDownTest, FalseExactlyOnceWhenItRunsOut) {
    float timer = 100.0f;
    const float step = 40.0f;
    struct Step {
        bool result;
        float left;
    };
    // The third step takes 20 to -20 and is the one that returns false. After that the timer is
    // left at -20 and the result is true again, so true does not mean that time remains.
    const Step kSteps[] = {{true, 60.0f}, {true, 20.0f}, {false, -20.0f}, {true, -20.0f}, {true, -20.0f}};
    for (const Step& s : kSteps) {
        EXPECT_EQ(CountDown(timer, step), s.result);
        EXPECT_EQ(timer, s.left);
    }
    // A timer that starts at zero counts as already run out: it is not lowered and gives no false.
    float idle = 0.0f;
    EXPECT_TRUE(CountDown(idle, step));
    EXPECT_EQ(idle, 0.0f);
}

TEST(HgeColorTest, PacksByTruncation) {
    struct Case {
        hgeColor colour;
        std::uint32_t argb;
    };
    // Each channel is multiplied by 255 and cut: 0.999 gives 254.745 and so FE, 0.004 gives 1.02
    // and so 01, 0.0039 gives 0.9945 and so 00. A red of 2 gives 510, or 0x1FE, whose top bit
    // carries into alpha.
    const Case kCases[] = {
        {{1, 1, 1, 1}, 0xFFFFFFFFu},
        {{0.5f, 0, 0, 1}, 0xFF7F0000u},  // 127.5 truncates to 127
        {{0, 0, 0, 0}, 0x00000000u},
        {{0.999f, 0.004f, 0.0039f, 0.25f}, 0x3FFE0100u},
        // Outside 0 to 1 nothing clamps: the channels add up modulo 2^32.
        {{2, 0, 0, 0}, 0x01FE0000u},
        {{0, 0, 0, 2}, 0xFE000000u},
        {{0, 0, -1.0f, 0}, 0xFFFFFF01u},          // -255
        {{0, 0, 0, 1e30f}, 0x00000000u},  // 255e30 is a multiple of 2^32
        {{0, 0, 0, -1e30f}, 0x00000000u},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(c.colour.GetARGB(), c.argb) << c.colour.r << " " << c.colour.g << " " << c.colour.b << " "
                                               << c.colour.a;
    }
}

TEST(HgeColorTest, UnpacksEveryByteAndPacksItBack) {
    hgeColor colour;
    colour.SetARGB(0x80000000u);
    EXPECT_EQ(colour.a, static_cast<float>(128.0 / 255.0));
    EXPECT_EQ(colour.r, 0.0f);
    EXPECT_EQ(colour.g, 0.0f);
    EXPECT_EQ(colour.b, 0.0f);
    for (std::uint32_t v = 0; v < 256; ++v) {
        // Each channel runs through all 256 values; v = 1 gives 0x01FE015B. Since packing
        // truncates, a byte divided by 255 and multiplied back must not land even slightly below
        // itself, or it would come back one lower.
        const std::uint32_t argb = (v << 24) | ((255 - v) << 16) | (v << 8) | (v ^ 0x5A);
        colour.SetARGB(argb);
        EXPECT_EQ(colour.GetARGB(), argb);
    }
    const hgeColor& white = WhiteColor();
    EXPECT_EQ(white, hgeColor(1, 1, 1, 1));
}

TEST(HgeColorTest, ScalesAddsAndCompares) {
    // Blue goes to 2 and back to 1, so neither scaling nor adding clamps. The last comparison
    // differs in alpha alone, which must therefore take part in equality.
    hgeColor sum = hgeColor(0.5f, 0.25f, 1, 0) * 2.0f;
    EXPECT_EQ(sum, hgeColor(1, 0.5f, 2, 0));
    sum += hgeColor(0, 0.5f, -1, 0.5f);
    EXPECT_EQ(sum, hgeColor(1, 1, 1, 0.5f));
    EXPECT_EQ(hgeColor(), hgeColor(0, 0, 0, 0));
    EXPECT_NE(sum, hgeColor(1, 1, 1, 0.4f));
}

}  // namespace
}  // namespace QX
