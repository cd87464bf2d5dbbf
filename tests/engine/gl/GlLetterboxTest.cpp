// Where the logical picture lies in a window of another shape, and how the
// mouse maps back into the picture.
#include <gtest/gtest.h>

#include "engine/gl/GlEvents.h"

namespace {

TEST(Letterbox, PictureIsScaledAndCentredAndTheMouseMapsBack) {
    struct Case {
        int logicalW, logicalH, windowW, windowH;
        int mouseX, mouseY;
        float boxX, boxY, scale, expectX, expectY;
    };
    const Case cases[] = {
        {800, 600, 800, 600, 400, 300, 0, 0, 1, 400, 300},
        {800, 600, 1920, 1080, 960, 540, 240, 0, 1.8f, 400, 300},  // bars left and right
        {800, 600, 640, 480, 320, 240, 0, 0, 0.8f, 400, 300},      // a smaller window
        {640, 480, 640, 800, 320, 80, 0, 160, 1, 320, 0},          // in the bar above: the top edge
        {1024, 768, 2048, 1536, 4000, 10, 0, 0, 2, 1023, 5},       // beyond the right: the last column
    };
    for (const Case& c : cases) {
        Engine::SMouseMapping mapping;
        mapping.logicalWidth = c.logicalW;
        mapping.logicalHeight = c.logicalH;
        mapping.box = Engine::SLetterbox::Fit(c.logicalW, c.logicalH, c.windowW, c.windowH);
        EXPECT_FLOAT_EQ(mapping.box.x, c.boxX);
        EXPECT_FLOAT_EQ(mapping.box.y, c.boxY);
        EXPECT_FLOAT_EQ(mapping.box.scale, c.scale);
        float x = 0, y = 0;
        mapping.ToLogical(c.mouseX, c.mouseY, x, y);
        EXPECT_FLOAT_EQ(x, c.expectX) << c.windowW << "x" << c.windowH;
        EXPECT_FLOAT_EQ(y, c.expectY) << c.windowW << "x" << c.windowH;
    }
}

}  // namespace
