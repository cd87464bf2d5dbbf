// The custom mouse cursor: a golden arrow with a dark edge.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

// The arrow's edges: x = 0 on the left, x = y * 0.6 on the right, down to
// y = 20, where the right edge turns back to a notch for the stem.
bool InArrow(float x, float y) {
    if (y < 0.0f || x < 0.0f) return false;
    if (y <= 20.0f) return x <= y * 0.6f;
    // The stem, slanting down to the right.
    const float stemLeft = 4.0f + (y - 20.0f) * 0.5f;
    return y <= 28.0f && x >= stemLeft && x <= stemLeft + 4.0f;
}

void PaintArrow(CCanvas& c) {
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const float fx = static_cast<float>(x) + 0.5f;
            const float fy = static_cast<float>(y) + 0.5f;
            if (!InArrow(fx, fy)) continue;
            const bool edge = !InArrow(fx - 1.5f, fy) || !InArrow(fx + 1.5f, fy) || !InArrow(fx, fy - 1.5f) ||
                              !InArrow(fx, fy + 1.5f);
            c.Blend(x, y, edge ? Argb(255, 40, 24, 12) : Argb(255, 250, 214, 110));
        }
    }
}

const CContentModule kCursorModule{
    "cursor",
    {
        {"cursor.arrow", 32, 32, &PaintArrow},
    },
    {},
};

QX_CONTENT_MODULE(kCursorModule);

}  // namespace
}  // namespace QX::Content
