// Twenty customers' faces for the order cards, each happy and unhappy.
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

void PaintFaces(CCanvas& c) {
    for (int i = 0; i < kPortraits; ++i) {
        Face(c, i, true);
        Face(c, i, false);
    }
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
