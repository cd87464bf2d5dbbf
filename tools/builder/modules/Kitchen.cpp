// The first stage's restaurant: the kitchen wall with its floor, the wall
// clock on the computer's time, and the plate the dishes are served on.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

// 256 x 256: the wall and the tiled floor in the upper half, the clock face,
// its three hands and the plate in the lower half.
void PaintKitchen(CCanvas& c) {
    c.RoundedRect(0, 0, 256, 80, 0, Argb(255, 230, 200, 150), Argb(255, 200, 160, 110));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 8; ++col) {
            const bool dark = (row + col) % 2 == 1;
            const std::uint32_t tile = dark ? Argb(255, 150, 110, 80) : Argb(255, 220, 200, 170);
            c.RoundedRect(static_cast<float>(col * 32), static_cast<float>(80 + row * 16), 32, 16, 0, tile, tile);
        }
    }
    // Clock face.
    c.Disc(32, 160, 30, Argb(255, 250, 246, 230), Argb(255, 210, 200, 180));
    c.Ring(32, 160, 29, 3, Argb(255, 90, 60, 30));
    // Hands: hour, minute, second, each pointing up from its bottom end.
    c.RoundedRect(72, 136, 6, 24, 2, Argb(255, 40, 30, 20), Argb(255, 40, 30, 20));
    c.RoundedRect(84, 130, 4, 30, 2, Argb(255, 40, 30, 20), Argb(255, 40, 30, 20));
    c.RoundedRect(94, 128, 2, 32, 1, Argb(255, 200, 40, 30), Argb(255, 200, 40, 30));
    // The plate.
    c.Disc(160, 176, 44, Argb(255, 255, 255, 250), Argb(255, 210, 210, 205));
    c.Ring(160, 176, 34, 2, Argb(255, 170, 190, 220));
}

const CContentModule kKitchenModule{
    "kitchen",
    {
        {"back_1.kitchen", 256, 256, &PaintKitchen},
    },
    {},
};

QX_CONTENT_MODULE(kKitchenModule);

}  // namespace
}  // namespace QX::Content
