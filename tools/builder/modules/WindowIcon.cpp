// The window's icon, "Icon\107.png" (the game names its icon 107): the
// title's golden star on a round plate, drawn at the size window systems
// show a program's icon at.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

constexpr int kIconSide = 64;

Bytes MakeIcon() {
    CPicture picture(kIconSide, kIconSide);
    CCanvas c(picture);
    const float middle = kIconSide / 2.0f;
    c.Disc(middle, middle, 30, Argb(255, 120, 160, 230), Argb(255, 70, 90, 170));
    c.Ring(middle, middle, 29, 3, Argb(255, 250, 240, 210));
    c.Star(middle, middle + 1, 22, 9, 5, Argb(255, 250, 200, 60));
    return WritePng(picture);
}

const CContentModule kWindowIconModule{"window_icon", {}, {}, {{"Icon\\107.png", &MakeIcon}}};

QX_CONTENT_MODULE(kWindowIconModule);

}  // namespace
}  // namespace QX::Content
