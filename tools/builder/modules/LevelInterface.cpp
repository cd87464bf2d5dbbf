// The level screen's interface: the money counter, the delivery bar, the
// flip clock of the working day, the dollar sign, the rank dish with the
// next goal and the level progress with its three medals.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

// One 256 x 128 sheet: a row of 64 x 64 cells above, and two bars below.
void PaintParts(CCanvas& c) {
    // Score box.
    c.RoundedRect(2, 2, 60, 60, 10, Argb(235, 90, 60, 34), Argb(235, 60, 36, 20));
    c.RoundedFrame(2, 2, 60, 60, 10, 2, Argb(255, 232, 186, 96));
    // Dollar coin.
    c.Disc(96, 32, 28, Argb(255, 250, 220, 90), Argb(255, 200, 150, 30));
    c.Ring(96, 32, 24, 2, Argb(255, 140, 100, 20));
    // Rank dish.
    c.Disc(160, 32, 28, Argb(255, 250, 250, 245), Argb(255, 200, 200, 190));
    c.Ring(160, 32, 20, 1.5f, Argb(255, 160, 160, 150));
    // Clock face and its hand.
    c.Disc(224, 32, 28, Argb(255, 240, 236, 220), Argb(255, 190, 180, 160));
    c.Ring(224, 32, 27, 2, Argb(255, 60, 40, 20));
    // Bars: the delivery bar, then the level progress.
    c.RoundedRect(2, 68, 252, 24, 10, Argb(255, 110, 200, 90), Argb(255, 40, 120, 40));
    c.RoundedRect(2, 100, 252, 24, 10, Argb(255, 240, 200, 80), Argb(255, 170, 120, 30));
    // Medals on the progress bar: bronze, silver, gold.
    c.Star(40, 112, 10, 4, 5, Argb(255, 200, 120, 60));
    c.Star(128, 112, 10, 4, 5, Argb(255, 210, 210, 220));
    c.Star(216, 112, 10, 4, 5, Argb(255, 250, 210, 40));
}

const CContentModule kLevelInterfaceModule{
    "levelinterface",
    {
        {"interfaces.level_parts", 256, 128, &PaintParts},
    },
    {
        {"interfaces.score", "0"},
        {"interfaces.goal", "$0"},
    },
};

QX_CONTENT_MODULE(kLevelInterfaceModule);

}  // namespace
}  // namespace QX::Content
