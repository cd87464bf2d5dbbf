// What the normal level shows around serving: the sign over a target, the
// information balloons over hovered objects, the level-complete banners and
// the three dishes of the demo recipes, and the revolving door.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

// 256 x 128: the sign, the balloon, the banner's star and the three dishes
// in the top half; the banner below.
void PaintServing(CCanvas& c) {
    c.Disc(12, 12, 10, Argb(255, 255, 230, 80), Argb(255, 230, 150, 20));
    c.RoundedRect(34, 2, 92, 44, 12, Argb(240, 255, 255, 240), Argb(240, 230, 225, 200));
    c.RoundedFrame(34, 2, 92, 44, 12, 2, Argb(255, 120, 90, 50));
    c.Star(144, 16, 15, 6, 5, Argb(255, 255, 220, 60));
    // Salad, cheese toast, pizza.
    c.Disc(176, 16, 14, Argb(255, 140, 220, 90), Argb(255, 60, 150, 40));
    c.RoundedRect(194, 6, 28, 20, 4, Argb(255, 240, 200, 90), Argb(255, 200, 140, 50));
    c.Disc(240, 16, 14, Argb(255, 250, 190, 80), Argb(255, 210, 70, 40));
    c.RoundedRect(2, 66, 188, 44, 14, Argb(245, 170, 40, 40), Argb(245, 110, 20, 20));
    c.RoundedFrame(2, 66, 188, 44, 14, 3, Argb(255, 255, 215, 100));
    // The door: a glass pane in a brass frame.
    c.RoundedRect(198, 66, 52, 60, 4, Argb(200, 180, 220, 240), Argb(200, 120, 170, 200));
    c.RoundedFrame(198, 66, 52, 60, 4, 3, Argb(255, 190, 150, 60));
}

const CContentModule kServingModule{
    "serving",
    {
        {"interfaces.serving", 256, 128, &PaintServing},
    },
    {
        {"interfaces.balon_text", ""},
    },
};

QX_CONTENT_MODULE(kServingModule);

}  // namespace
}  // namespace QX::Content
