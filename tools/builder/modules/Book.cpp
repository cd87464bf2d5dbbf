// The recipe book: its pieces (the paper of a page, a dish, a chef and his collar, an
// emblem, a tab, the sign of a recipe not learned, the cover, the desk and
// the tab hint's balloon), the two page outlines that give the captured
// pages their alpha, and the book's texts.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

// Where a page lies in its captured picture, and its size. The sheet that
// shows a page stretches the whole picture, the paper sprite of 296 x 484,
// over its fixed place on the screen; the paper fills only the top
// kPaperHeight of it, so that the left-hand page, which leans down towards
// the screen's bottom edge, ends inside the screen and above the buttons.
constexpr float kPageLeft = 1.0f, kPageTop = 2.0f, kPageWidth = 296.0f;
constexpr float kPaperHeight = 452.0f;

void PaintPieces(CCanvas& c) {
    // The paper: cream with a soft edge and ruled lines; clear below it.
    c.RoundedRect(0, 0, 296, kPaperHeight, 14, Argb(255, 252, 246, 226), Argb(255, 238, 226, 196));
    c.RoundedFrame(0, 0, 296, kPaperHeight, 14, 3, Argb(255, 190, 160, 110));
    for (int y = 60; y < static_cast<int>(kPaperHeight) - 40; y += 36) {
        for (int x = 24; x < 272; ++x) c.Blend(x, y, Argb(90, 150, 170, 200));
    }
    // A dish: a plate with food on it, tinted by each recipe.
    c.Disc(332, 32, 30, Argb(255, 255, 255, 255), Argb(255, 200, 200, 210));
    c.Disc(332, 32, 18, Argb(255, 240, 240, 240), Argb(255, 170, 170, 170));
    // A chef: a face under a tall white hat, and the collar that takes the
    // colour of the chef's restaurant.
    c.Disc(348, 130, 30, Argb(255, 250, 222, 192), Argb(255, 225, 185, 150));
    c.RoundedRect(326, 72, 44, 34, 12, Argb(255, 255, 255, 255), Argb(255, 230, 230, 235));
    c.Disc(338, 126, 4, Argb(255, 40, 40, 40), Argb(255, 40, 40, 40));
    c.Disc(358, 126, 4, Argb(255, 40, 40, 40), Argb(255, 40, 40, 40));
    // A restaurant's emblem: a star in a ring.
    c.Disc(450, 120, 46, Argb(255, 255, 255, 255), Argb(255, 210, 210, 210));
    c.Ring(450, 120, 46, 5, Argb(255, 120, 90, 50));
    c.Star(450, 120, 30, 13, 5, Argb(255, 150, 110, 40));
    // A tab, the sign, the cover, the desk and the hint's balloon.
    c.RoundedRect(300, 180, 56, 40, 8, Argb(255, 230, 90, 80), Argb(255, 170, 50, 50));
    c.Disc(402, 212, 30, Argb(255, 250, 220, 120), Argb(255, 210, 160, 60));
    c.Star(402, 212, 20, 8, 4, Argb(255, 140, 90, 30));
    c.RoundedRect(300, 260, 64, 64, 6, Argb(255, 130, 40, 40), Argb(255, 90, 25, 25));
    c.RoundedRect(380, 260, 32, 32, 0, Argb(255, 140, 100, 60), Argb(255, 110, 75, 45));
    c.RoundedRect(300, 340, 160, 48, 12, Argb(240, 255, 250, 220), Argb(240, 240, 225, 180));
    c.RoundedFrame(300, 340, 160, 48, 12, 2, Argb(255, 150, 120, 70));
    c.RoundedRect(300, 400, 80, 24, 10, Argb(255, 255, 255, 255), Argb(255, 215, 215, 215));
}

// The outline of the paper where the capture puts it: opaque inside, clear
// outside (and below the paper), with rounded corners at the page's outer edge.
void PaintMask(CCanvas& c, bool mirrored) {
    c.RoundedRect(kPageLeft, kPageTop, kPageWidth, kPaperHeight, 14, Argb(255, 255, 255, 255), Argb(255, 255, 255, 255));
    // The spine side is straight.
    const int spine = mirrored ? static_cast<int>(kPageLeft + kPageWidth) - 14 : static_cast<int>(kPageLeft);
    for (int y = static_cast<int>(kPageTop); y < static_cast<int>(kPageTop + kPaperHeight); ++y)
        for (int x = spine; x < spine + 14; ++x) c.Blend(x, y, Argb(255, 255, 255, 255));
}

void PaintFrontMask(CCanvas& c) { PaintMask(c, false); }
void PaintBackMask(CCanvas& c) { PaintMask(c, true); }

const CContentModule kBookModule{
    "cookingbook",
    {
        {"cookingbook.pieces", 512, 512, &PaintPieces},
        {"cookingbook.mask_front", 512, 512, &PaintFrontMask},
        {"cookingbook.mask_back", 512, 512, &PaintBackMask},
    },
    {
        {"cookingbook.chef_1", "Joe"},
        {"cookingbook.chef_2", "O'Neel"},
        {"cookingbook.chef_3", "Gonzales"},
        {"cookingbook.chef_4", "Rakorshi"},
        {"cookingbook.chef_5", "Akira"},
        {"cookingbook.chef_6", "Vincent"},
        {"cookingbook.chef_7", "Lili"},
        {"cookingbook.number", "0"},
        {"devices", "Appareils"},
        {"item_prev", "Précédent"},
        {"map_hint_8", "Les ingrédients"},
        {"map_hint_9", "Restaurant 7\\nle palais"},
    },
    {},
    {{"cookingbook.mask_front", 80}, {"cookingbook.mask_back", 177}},
};

QX_CONTENT_MODULE(kBookModule);

}  // namespace
}  // namespace QX::Content
