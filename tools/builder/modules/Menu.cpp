// The pieces every menu screen is built of: the screen background, a panel,
// button faces in two sizes, and the list box, edit field and slider parts.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

void PaintBackground(CCanvas& c) {
    c.RoundedRect(0, 0, 512, 512, 0, Argb(255, 70, 42, 26), Argb(255, 34, 20, 14));
    // A scatter of faint stars, as on a tablecloth.
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 8; ++col) {
            const float x = 32.0f + 64.0f * static_cast<float>(col) + (row % 2 ? 32.0f : 0.0f);
            const float y = 32.0f + 64.0f * static_cast<float>(row);
            c.Star(x, y, 9, 4, 5, Argb(40, 255, 220, 150));
        }
}

void PaintPanel(CCanvas& c) {
    // Opaque, so that what lies under a popup does not show through its page.
    c.RoundedRect(4, 4, 504, 504, 36, Argb(255, 132, 80, 44), Argb(255, 84, 44, 24));
    c.RoundedFrame(4, 4, 504, 504, 36, 6, Argb(255, 232, 186, 96));
    c.RoundedFrame(18, 18, 476, 476, 26, 2, Argb(140, 255, 230, 170));
}

// One face: a rounded bar with a top and bottom colour and a frame.
void Face(CCanvas& c, float y, float w, float h, std::uint32_t top, std::uint32_t bottom, std::uint32_t frame) {
    const float x = (256.0f - w) * 0.5f;
    c.RoundedRect(x + 1, y + 1, w - 2, h - 2, h * 0.45f, top, bottom);
    c.RoundedFrame(x + 1, y + 1, w - 2, h - 2, h * 0.45f, 2, frame);
}

// Up, over, down and disabled, large (240 x 52) from the top, then small
// (160 x 44), one every 64 rows.
void PaintButtons(CCanvas& c) {
    const struct { float w, h; } sizes[] = {{240, 52}, {160, 44}};
    for (int size = 0; size < 2; ++size) {
        const float base = 256.0f * static_cast<float>(size);
        const float w = sizes[size].w, h = sizes[size].h;
        Face(c, base + 0, w, h, Argb(255, 76, 128, 56), Argb(255, 36, 76, 28), Argb(255, 22, 52, 18));
        Face(c, base + 64, w, h, Argb(255, 96, 150, 70), Argb(255, 50, 100, 40), Argb(255, 250, 240, 170));
        Face(c, base + 128, w, h, Argb(255, 40, 84, 30), Argb(255, 70, 124, 52), Argb(255, 250, 240, 170));
        Face(c, base + 192, w, h, Argb(255, 120, 116, 110), Argb(255, 84, 80, 76), Argb(255, 60, 56, 52));
    }
}

// The list box (320 x 240), the edit field (320 x 48) and the name field
// (174 x 48) on light paper,
// the selected row's marker, the text cursor, the slider's track and knob,
// and a dark veil for popups.
void PaintBoxes(CCanvas& c) {
    c.RoundedRect(0, 0, 320, 240, 10, Argb(255, 250, 242, 222), Argb(255, 232, 220, 192));
    c.RoundedFrame(0, 0, 320, 240, 10, 3, Argb(255, 120, 74, 40));
    c.RoundedRect(0, 256, 320, 48, 10, Argb(255, 250, 242, 222), Argb(255, 232, 220, 192));
    c.RoundedFrame(0, 256, 320, 48, 10, 3, Argb(255, 120, 74, 40));
    c.RoundedRect(2, 322, 300, 32, 8, Argb(255, 246, 200, 90), Argb(255, 226, 168, 60));
    c.RoundedRect(328, 256, 4, 30, 1, Argb(255, 60, 30, 10), Argb(255, 60, 30, 10));
    c.RoundedRect(344, 0, 16, 240, 8, Argb(255, 110, 70, 40), Argb(255, 150, 100, 60));
    c.Disc(382, 14, 13, Argb(255, 255, 230, 150), Argb(255, 214, 150, 40));
    c.RoundedRect(400, 256, 64, 64, 0, Argb(150, 0, 0, 0), Argb(150, 0, 0, 0));
    // The name field, 174 x 48; its paper inside the frame, 150 x 40 from
    // (12, 372), is the part that takes clicks and text.
    c.RoundedRect(0, 368, 174, 48, 10, Argb(255, 250, 242, 222), Argb(255, 232, 220, 192));
    c.RoundedFrame(0, 368, 174, 48, 10, 3, Argb(255, 120, 74, 40));
}

const CContentModule kMenuModule{
    "menu",
    {
        {"menu.background", 512, 512, &PaintBackground},
        {"menu.panel", 512, 512, &PaintPanel},
        {"menu.buttons", 256, 512, &PaintButtons},
        {"menu.boxes", 512, 512, &PaintBoxes},
    },
    {
        {"menu.blank", " "},
        {"item_ok", "OK"},
    },
};

QX_CONTENT_MODULE(kMenuModule);

}  // namespace
}  // namespace QX::Content
