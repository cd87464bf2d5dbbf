// How the real engine paces its frames: by the display's refresh where the
// swap waits for it, by the timer otherwise, never above the frame limit.
#include <gtest/gtest.h>

#include "engine/gl/FramePacer.h"

namespace {

using Engine::CFramePacer;

TEST(FramePacer, KeepsTheDisplaysRateUnderTheLimitAndTheLimitAboveIt) {
    struct Case {
        int limit, refresh;
        bool fixed, swapTaken;
        int interval;
        double least;  // seconds from one frame's start to the next's
    } const cases[] = {
        {200, 60, false, true, 1, 0.0},          // the swap waits for the refresh
        {200, 60, false, false, 1, 1.0 / 60},    // no swap interval: the timer keeps the refresh
        {200, 0, false, false, 0, 1.0 / 200},    // refresh unknown: the limit
        {200, 240, false, false, 0, 1.0 / 200},  // a display quicker than the limit
        {0, 75, false, true, 1, 0.0},            // no limit: still no more than the display shows
        {0, 0, false, false, 0, 0.0},
        {-1, 144, false, true, 1, 0.0},
        {-1, 0, false, false, 0, 1.0 / 60},
        {200, 60, true, false, 0, 0.0},  // a fixed frame time is not paced
        {-1, 60, true, false, 0, 0.0},
    };
    for (const Case& c : cases) {
        CFramePacer pacer;
        EXPECT_TRUE(pacer.Configure(c.limit, c.refresh, c.fixed));
        EXPECT_EQ(pacer.SwapInterval(), c.interval) << c.limit << " " << c.refresh << " " << c.fixed;
        pacer.SetSwapIntervalTaken(c.swapTaken);
        EXPECT_DOUBLE_EQ(pacer.MinimumFrameTime(), c.least) << c.limit << " " << c.refresh << " " << c.fixed;
    }
}

TEST(FramePacer, TheTimerTakesOverFromASwapThatDoesNotWait) {
    CFramePacer pacer;
    pacer.Configure(200, 60, false);
    pacer.SetSwapIntervalTaken(true);
    // A queue of buffers lets a few frames through quicker; then the swap waits.
    for (int i = 0; i < 3; ++i) pacer.FrameTook(0.002);
    for (int i = 0; i < 200; ++i) pacer.FrameTook(1.0 / 60);
    EXPECT_EQ(pacer.SwapInterval(), 1);
    EXPECT_EQ(pacer.MinimumFrameTime(), 0.0);

    for (int i = 0; i < 40; ++i) pacer.FrameTook(0.005);
    EXPECT_EQ(pacer.SwapInterval(), 0);
    EXPECT_DOUBLE_EQ(pacer.MinimumFrameTime(), 1.0 / 60);

    // The same settings keep it so; new ones start afresh.
    EXPECT_FALSE(pacer.Configure(200, 60, false));
    EXPECT_EQ(pacer.SwapInterval(), 0);
    EXPECT_TRUE(pacer.Configure(200, 75, false));
    EXPECT_EQ(pacer.SwapInterval(), 1);
}

}  // namespace
