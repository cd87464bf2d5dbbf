// The shared interface pieces: a panel and a button face.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

void PaintPanel(CCanvas& c) {
    // Opaque: a tooltip on it hides what it covers, rather than letting it show faintly.
    c.RoundedRect(2, 2, 252, 124, 18, Argb(255, 124, 72, 40), Argb(255, 78, 40, 22));
    c.RoundedFrame(2, 2, 252, 124, 18, 4, Argb(255, 232, 186, 96));
    c.RoundedFrame(10, 10, 236, 108, 12, 1.5f, Argb(140, 255, 230, 170));
}

void PaintButton(CCanvas& c) {
    // Up face above, the brighter over face below.
    c.RoundedRect(1, 1, 126, 30, 14, Argb(255, 76, 128, 56), Argb(255, 36, 76, 28));
    c.RoundedFrame(1, 1, 126, 30, 14, 2, Argb(255, 22, 52, 18));
    c.RoundedRect(1, 33, 126, 30, 14, Argb(255, 96, 150, 70), Argb(255, 50, 100, 40));
    c.RoundedFrame(1, 33, 126, 30, 14, 2, Argb(255, 250, 240, 170));
}

const CContentModule kInterfacesModule{
    "interfaces",
    {
        {"interfaces.panel", 256, 128, &PaintPanel},
        {"interfaces.button", 128, 64, &PaintButton},
    },
    {
        {"interfaces.hello", "Bienvenue \xC3\xA0 Quendolin !\\nBon app\xC3\xA9tit."},
        {"interfaces.ok", "OK"},
    },
};

QX_CONTENT_MODULE(kInterfacesModule);

}  // namespace
}  // namespace QX::Content
