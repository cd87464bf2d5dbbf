// Twenty customers' faces for the order cards, each happy and unhappy, and
// the heroine's for a bonus level's card.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

constexpr int kFaceCell = 40;
constexpr int kFacesPerRow = 10;
constexpr int kPortraits = 20;

void Face(CCanvas& c, int index, bool happy) {
    const int cell = index + (happy ? 0 : kPortraits);
    const float x = static_cast<float>((cell % kFacesPerRow) * kFaceCell);
    const float y = static_cast<float>((cell / kFacesPerRow) * kFaceCell);
    const int shade = 150 + (index * 37) % 100;
    const std::uint32_t skin = Argb(255, 255, shade, 150 + (index * 53) % 90);
    c.Disc(x + 20, y + 20, 18, skin, Mix(skin, Argb(255, 80, 50, 30), 0.3f));
    c.Disc(x + 14, y + 16, 2.2f, Argb(255, 40, 30, 30), Argb(255, 40, 30, 30));
    c.Disc(x + 26, y + 16, 2.2f, Argb(255, 40, 30, 30), Argb(255, 40, 30, 30));
    if (happy) {
        c.Ring(x + 20, y + 24, 6, 1.8f, Argb(255, 160, 40, 40));
        c.RoundedRect(x + 12, y + 17, 16, 7, 2, skin, skin);
    } else {
        // A small round mouth and a tear.
        c.Disc(x + 20, y + 29, 3.2f, Argb(255, 110, 30, 30), Argb(255, 90, 20, 20));
        c.Disc(x + 27, y + 22, 1.8f, Argb(255, 120, 180, 255), Argb(255, 80, 140, 230));
    }
}

// The heroine of a bonus level's card, below the customers: red hair
// around a smiling face.
void HeroineFace(CCanvas& c) {
    const float x = 0.0f;
    const float y = static_cast<float>(2 * kPortraits / kFacesPerRow * kFaceCell);
    c.Disc(x + 20, y + 20, 19, Argb(255, 200, 70, 40), Argb(255, 150, 40, 20));
    const std::uint32_t skin = Argb(255, 255, 220, 190);
    c.Disc(x + 20, y + 22, 14, skin, Mix(skin, Argb(255, 80, 50, 30), 0.3f));
    c.Disc(x + 15, y + 19, 2.2f, Argb(255, 40, 90, 40), Argb(255, 40, 90, 40));
    c.Disc(x + 25, y + 19, 2.2f, Argb(255, 40, 90, 40), Argb(255, 40, 90, 40));
    c.Ring(x + 20, y + 26, 5, 1.6f, Argb(255, 190, 50, 60));
    c.RoundedRect(x + 13, y + 20, 14, 6, 2, skin, skin);
}

void PaintFaces(CCanvas& c) {
    for (int i = 0; i < kPortraits; ++i) {
        Face(c, i, true);
        Face(c, i, false);
    }
    HeroineFace(c);
}

const CContentModule kPortraitsModule{
    "portraits",
    {
        {"interfaces.zakaz_faces", 512, 256, &PaintFaces},
    },
    {},
};

QX_CONTENT_MODULE(kPortraitsModule);

}  // namespace
}  // namespace QX::Content
