// The interface controls: button faces, check and radio boxes, the edit
// field with its cursor, the list panel with its row highlight, and the
// slider's track, knobs, fill and step buttons.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

// Draws the sprite sheets of the interface controls and lists them, with the controls' texts, in
// one module record. Each paint function fills one canvas with every look of its control at fixed
// pixel positions, and the record pairs that function with a sheet name and size. The positions
// are literals, so moving or resizing a look means changing whatever cuts the sheet up as well.
// The three colours here are shared by several sheets.
const std::uint32_t kInk = Argb(255, 40, 26, 14);
const std::uint32_t kGold = Argb(255, 232, 186, 96);
const std::uint32_t kGrey = Argb(255, 120, 120, 120);

// Draws one button look in a 128 x 32 row starting at y. The face is 126 x 30 and inset by one
// pixel, so neighbouring rows keep a two pixel gap and do not bleed into each other.
void Face(CCanvas& c, float y, std::uint32_t top, std::uint32_t bottom, std::uint32_t frame) {
    c.RoundedRect(1, y + 1, 126, 30, 14, top, bottom);
    c.RoundedFrame(1, y + 1, 126, 30, 14, 2, frame);
}

// Four rows of 32 fill the 128 pixel sheet exactly. The third look reverses the light and dark
// ends of the second one's gradient, which makes it read as pushed in.
void PaintButton(CCanvas& c) {
    Face(c, 0, Argb(255, 76, 128, 56), Argb(255, 36, 76, 28), Argb(255, 22, 52, 18));
    Face(c, 32, Argb(255, 96, 150, 70), Argb(255, 50, 100, 40), Argb(255, 250, 240, 170));
    Face(c, 64, Argb(255, 46, 94, 36), Argb(255, 96, 150, 70), Argb(255, 250, 240, 170));
    Face(c, 96, Argb(255, 130, 130, 130), Argb(255, 90, 90, 90), Argb(255, 60, 60, 60));
}

// One box per look: unchecked, checked, over, over checked, disabled,
// disabled checked; square boxes above, round ones below.
void PaintCheck(CCanvas& c) {
    // The look number encodes two things: its lowest bit is the check mark, and its half is the
    // state. Look 3 gives x = 96, checked, and 3 / 2 = 1 for over, so it gets a gold edge and a
    // green mark.
    for (int look = 0; look < 6; ++look) {
        const float x = static_cast<float>(look * 32);
        const bool checked = look % 2 == 1;
        const bool over = look / 2 == 1;
        const bool disabled = look / 2 == 2;
        const std::uint32_t edge = disabled ? kGrey : over ? kGold : Argb(255, 250, 240, 200);
        const std::uint32_t mark = disabled ? kGrey : Argb(255, 90, 170, 60);
        c.RoundedRect(x + 4, 4, 24, 24, 5, Argb(230, 70, 44, 26), Argb(230, 40, 24, 14));
        c.RoundedFrame(x + 4, 4, 24, 24, 5, 2, edge);
        if (checked) c.RoundedRect(x + 9, 9, 14, 14, 3, mark, mark);
        c.Disc(x + 16, 48, 12, Argb(230, 70, 44, 26), Argb(230, 40, 24, 14));
        c.Ring(x + 16, 48, 11, 2, edge);
        if (checked) c.Disc(x + 16, 48, 6, mark, mark);
    }
}

void PaintField(CCanvas& c) {
    c.RoundedRect(1, 1, 238, 30, 6, Argb(255, 250, 244, 226), Argb(255, 232, 222, 196));
    c.RoundedFrame(1, 1, 238, 30, 6, 2, Argb(255, 120, 80, 40));
    c.RoundedRect(1, 33, 238, 30, 6, Argb(255, 200, 200, 200), Argb(255, 180, 180, 180));
    c.RoundedFrame(1, 33, 238, 30, 6, 2, kGrey);
    c.RoundedRect(244, 4, 2, 22, 0, kInk, kInk);
}

void PaintList(CCanvas& c) {
    c.RoundedRect(1, 1, 238, 148, 10, Argb(235, 250, 240, 214), Argb(235, 226, 210, 176));
    c.RoundedFrame(1, 1, 238, 148, 10, 3, Argb(255, 120, 80, 40));
    c.RoundedRect(1, 151, 238, 62, 10, Argb(200, 190, 190, 190), Argb(200, 160, 160, 160));
    c.RoundedRect(0, 224, 220, 28, 8, Argb(255, 124, 72, 40), Argb(255, 78, 40, 22));
}

// The second knob swaps the first one's gradient ends. The long upright bar at x = 241 stands
// clear of the 214 wide track, whose right end is at 215.
void PaintSlider(CCanvas& c) {
    c.RoundedRect(1, 1, 214, 10, 5, Argb(255, 78, 40, 22), Argb(255, 124, 72, 40));
    c.RoundedFrame(1, 1, 214, 10, 5, 1.5f, kGold);
    c.RoundedRect(1, 17, 14, 22, 5, Argb(255, 250, 230, 170), Argb(255, 210, 160, 80));
    c.RoundedRect(17, 17, 14, 22, 5, Argb(255, 210, 160, 80), Argb(255, 250, 230, 170));
    c.RoundedRect(41, 17, 14, 22, 5, Argb(255, 250, 230, 170), Argb(255, 210, 160, 80));
    c.RoundedRect(0, 48, 200, 6, 3, Argb(255, 150, 206, 110), Argb(255, 78, 140, 58));
    c.RoundedRect(241, 1, 10, 148, 5, Argb(255, 78, 40, 22), Argb(255, 124, 72, 40));
    c.RoundedRect(1, 65, 22, 22, 6, Argb(255, 76, 128, 56), Argb(255, 36, 76, 28));
    c.RoundedRect(25, 65, 22, 22, 6, Argb(255, 96, 150, 70), Argb(255, 50, 100, 40));
    c.RoundedRect(49, 65, 22, 22, 6, Argb(255, 130, 130, 130), Argb(255, 90, 90, 90));
}

const CContentModule kControlsModule{
    "controls",
    {
        {"controls.button", 128, 128, &PaintButton},
        {"controls.check", 256, 64, &PaintCheck},
        {"controls.field", 256, 64, &PaintField},
        {"controls.list", 256, 256, &PaintList},
        {"controls.slider", 256, 256, &PaintSlider},
    },
    {
        {"controls.blank", " "},
        {"item_controls_ok", "OK"},
        {"item_controls_cursor", "Curseur du jeu"},
        {"item_controls_volume_up", "-"},
        {"item_controls_volume_down", "+"},
        {"item_controls_players_slider_up", "-"},
        {"item_controls_players_slider_down", "+"},
        {"item_controls_mode_radio_1", "Facile"},
        {"item_controls_mode_radio_2", "Normal"},
        {"item_controls_mode_radio_3", "Difficile"},
    },
};

QX_CONTENT_MODULE(kControlsModule);

}  // namespace
}  // namespace QX::Content
