// The placed kitchen objects of the demo levels: four shelves of
// ingredients and two cooking devices, each an animation of the "Objects"
// module named as in the object table.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

// 256 x 256: the four 48 x 48 ingredients in the top row, the two 96 x 96
// devices below them.
void PaintObjects(CCanvas& c) {
    // Tomato, lettuce, bread, cheese.
    c.Disc(24, 24, 20, Argb(255, 240, 80, 60), Argb(255, 170, 30, 20));
    c.Disc(72, 24, 21, Argb(255, 150, 220, 100), Argb(255, 60, 140, 40));
    c.RoundedRect(100, 8, 40, 32, 12, Argb(255, 230, 180, 110), Argb(255, 170, 110, 50));
    c.RoundedRect(148, 10, 40, 28, 3, Argb(255, 255, 225, 90), Argb(255, 220, 170, 40));
    // The stove: a dark top with two rings.
    c.RoundedRect(4, 68, 88, 88, 8, Argb(255, 110, 110, 120), Argb(255, 50, 50, 60));
    c.Ring(28, 100, 14, 3, Argb(255, 230, 90, 40));
    c.Ring(68, 100, 14, 3, Argb(255, 230, 90, 40));
    // The oven: a door with a window.
    c.RoundedRect(100, 68, 88, 88, 8, Argb(255, 220, 220, 225), Argb(255, 150, 150, 160));
    c.RoundedRect(114, 96, 60, 40, 6, Argb(255, 60, 40, 30), Argb(255, 110, 60, 30));
}

const CContentModule kKitchenObjectsModule{
    "kitchen_objects",
    {
        {"Objects.objects", 256, 256, &PaintObjects},
    },
    {},
};

QX_CONTENT_MODULE(kKitchenObjectsModule);

}  // namespace
}  // namespace QX::Content
