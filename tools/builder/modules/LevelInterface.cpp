// The level screen's interface: the money counter, the delivery bar, the
// flip clock of the working day, the dollar sign, the rank dish with the
// next goal and the level progress with its three medals.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

// One 256 x 160 sheet: a row of 64 x 64 cells above, two bars below, and
// the three medals apart from the bar, so that a medal shown alone (the
// rank's big star) carries no piece of the bar with it.
void PaintParts(CCanvas& c) {
    // Score box: wide and low, the coin on its left end.
    c.RoundedRect(2, 14, 60, 36, 10, Argb(245, 90, 60, 34), Argb(245, 60, 36, 20));
    c.RoundedFrame(2, 14, 60, 36, 10, 2, Argb(255, 232, 186, 96));
    // Dollar coin.
    c.Disc(96, 32, 28, Argb(255, 250, 220, 90), Argb(255, 200, 150, 30));
    c.Ring(96, 32, 24, 2, Argb(255, 140, 100, 20));
    // Rank dish: dark, for the light goal colours the field gives by rank.
    c.Disc(160, 32, 28, Argb(255, 96, 62, 36), Argb(255, 56, 32, 18));
    c.Ring(160, 32, 27, 2, Argb(255, 232, 186, 96));
    // Clock face and its hand.
    c.Disc(224, 32, 28, Argb(255, 240, 236, 220), Argb(255, 190, 180, 160));
    c.Ring(224, 32, 27, 2, Argb(255, 60, 40, 20));
    // Bars: the delivery bar, then the level progress.
    c.RoundedRect(2, 68, 252, 24, 10, Argb(255, 110, 200, 90), Argb(255, 40, 120, 40));
    c.RoundedRect(2, 100, 252, 24, 10, Argb(255, 240, 200, 80), Argb(255, 170, 120, 30));
    // Medals: bronze, silver, gold, each on a dark rim that shows on the bar.
    const std::uint32_t medals[] = {Argb(255, 205, 125, 60), Argb(255, 215, 215, 225), Argb(255, 255, 215, 40)};
    for (int i = 0; i < 3; ++i) {
        const float cx = 12.0f + 24.0f * static_cast<float>(i);
        c.Star(cx, 140, 11.5f, 5.5f, 5, Argb(255, 90, 55, 20));
        c.Star(cx, 140, 9.5f, 4.0f, 5, medals[i]);
    }
}

const CContentModule kLevelInterfaceModule{
    "levelinterface",
    {
        {"interfaces.level_parts", 256, 160, &PaintParts},
    },
    {
        {"interfaces.score", "0"},
        {"interfaces.goal", "$0"},
    },
};

QX_CONTENT_MODULE(kLevelInterfaceModule);

}  // namespace
}  // namespace QX::Content
