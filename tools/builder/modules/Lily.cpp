// The heroine, Lily: one figure in an apron, drawn by code, which every one
// of her animations shows in its own way.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

// 64 x 128: head, hair, dress and apron, legs.
void PaintLily(CCanvas& c) {
    c.RoundedRect(26, 96, 5, 30, 2, Argb(255, 240, 200, 170), Argb(255, 220, 180, 150));
    c.RoundedRect(34, 96, 5, 30, 2, Argb(255, 240, 200, 170), Argb(255, 220, 180, 150));
    c.RoundedRect(14, 34, 36, 66, 12, Argb(255, 210, 60, 80), Argb(255, 150, 30, 50));
    c.RoundedRect(20, 50, 24, 44, 6, Argb(255, 255, 255, 255), Argb(255, 225, 225, 230));
    c.Disc(32, 18, 16, Argb(255, 120, 70, 30), Argb(255, 90, 50, 20));
    c.Disc(32, 21, 12, Argb(255, 250, 215, 185), Argb(255, 235, 195, 165));
    c.Disc(27, 20, 1.6f, Argb(255, 40, 30, 30), Argb(255, 40, 30, 30));
    c.Disc(37, 20, 1.6f, Argb(255, 40, 30, 30), Argb(255, 40, 30, 30));
}

const CContentModule kLilyModule{
    "lily",
    {
        {"lily.figure", 64, 128, &PaintLily},
    },
    {},
};

QX_CONTENT_MODULE(kLilyModule);

}  // namespace
}  // namespace QX::Content
