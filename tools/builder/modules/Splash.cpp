// The publisher splash: the logo and the game's title.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

void PaintLogo(CCanvas& c) {
    // A plate under a golden star.
    c.Disc(128, 128, 120, Argb(255, 250, 246, 236), Argb(255, 196, 186, 170));
    c.Ring(128, 128, 104, 3, Argb(255, 170, 120, 60));
    c.Star(128, 128, 84, 40, 5, Argb(255, 236, 176, 40));
    c.Disc(128, 128, 22, Argb(255, 255, 236, 160), Argb(255, 226, 150, 30));
}

const CContentModule kSplashModule{
    "splash",
    {
        {"splash.logo", 256, 256, &PaintLogo},
    },
    {
        {"splash.title", "Quendolin"},
    },
};

QX_CONTENT_MODULE(kSplashModule);

}  // namespace
}  // namespace QX::Content
