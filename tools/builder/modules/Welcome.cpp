// The first screen: a panel with the greeting, and a window in it through
// which a row of dishes slides by.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

constexpr int kDishSpacing = 128;

void PaintDishes(CCanvas& c) {
    // Green plates with golden stars, one every kDishSpacing pixels, so the
    // row looks the same after sliding by one spacing.
    for (int x = kDishSpacing / 2; x < 1024; x += kDishSpacing) {
        const float cx = static_cast<float>(x);
        c.Disc(cx, 32, 28, Argb(255, 110, 210, 90), Argb(255, 40, 130, 40));
        c.Ring(cx, 32, 24, 2, Argb(255, 20, 80, 20));
        c.Star(cx, 32, 16, 7, 5, Argb(255, 240, 200, 60));
    }
}

const CContentModule kWelcomeModule{
    "welcome",
    {
        {"welcome.dishes", 1024, 64, &PaintDishes},
    },
    {},
};

QX_CONTENT_MODULE(kWelcomeModule);

}  // namespace
}  // namespace QX::Content
