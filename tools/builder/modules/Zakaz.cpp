// The order cards: the card with its list panel and payment panel, the
// patience bars with their hearts, the portrait frame, the title, the group
// tabs, the item and delivery rows, the work indicator, the red blink, the
// coin and the ingredients' icons.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

void Heart(CCanvas& c, float x, float y, std::uint32_t light, std::uint32_t dark) {
    c.Disc(x + 3.5f, y + 4.0f, 3.2f, light, dark);
    c.Disc(x + 8.5f, y + 4.0f, 3.2f, light, dark);
    c.Disc(x + 6.0f, y + 7.5f, 3.0f, light, dark);
}

void PaintParts(CCanvas& c) {
    // Card body and its header strip.
    c.RoundedRect(1, 1, 126, 62, 8, Argb(255, 255, 248, 230), Argb(255, 236, 220, 190));
    c.RoundedFrame(1, 1, 126, 62, 8, 2, Argb(255, 140, 100, 60));
    c.RoundedRect(129, 1, 126, 14, 5, Argb(255, 200, 90, 60), Argb(255, 160, 60, 40));
    // The title's name plate, a little lighter than the card and without a
    // rim, which the title's accents would touch.
    c.RoundedRect(0, 160, 76, 35, 5, Argb(255, 255, 253, 246), Argb(255, 250, 243, 226));
    // The list panel below the card.
    c.RoundedRect(385, 1, 126, 206, 8, Argb(255, 250, 250, 240), Argb(255, 230, 226, 210));
    c.RoundedFrame(385, 1, 126, 206, 8, 2, Argb(255, 140, 100, 60));
    // Hearts: plain, silver, gold.
    Heart(c, 128, 16, Argb(255, 250, 80, 90), Argb(255, 190, 30, 50));
    Heart(c, 140, 16, Argb(255, 235, 235, 245), Argb(255, 150, 150, 170));
    Heart(c, 152, 16, Argb(255, 255, 230, 90), Argb(255, 200, 150, 20));
    // Portrait frame, unhappy background, red blink.
    c.Ring(152, 56, 22, 3, Argb(255, 230, 180, 40));
    c.Disc(200, 56, 22, Argb(200, 240, 90, 80), Argb(120, 200, 40, 40));
    c.Disc(236, 44, 11, Argb(255, 255, 60, 50), Argb(255, 180, 0, 0));
    // Work indicator: its ring and the fill that grows as the device works.
    c.Disc(264, 48, 15, Argb(230, 250, 250, 250), Argb(230, 200, 200, 200));
    c.Ring(296, 48, 14, 3, Argb(255, 60, 170, 60));
    // Tab, strike line (one pixel high, clear above and below).
    c.RoundedRect(1, 65, 38, 12, 4, Argb(255, 250, 200, 110), Argb(255, 220, 160, 70));
    for (int x = 150; x < 270; ++x) c.Blend(x, 85, Argb(255, 90, 60, 40));
    // Delivery button, its disabled veil.
    c.RoundedRect(1, 81, 70, 16, 6, Argb(255, 110, 200, 90), Argb(255, 50, 130, 40));
    c.RoundedRect(73, 81, 70, 16, 6, Argb(170, 160, 160, 160), Argb(170, 120, 120, 120));
    // Coin.
    c.Disc(280, 88, 7.5f, Argb(255, 255, 225, 90), Argb(255, 200, 150, 30));
    // Ingredient and device icons.
    const std::uint32_t colors[] = {Argb(255, 230, 50, 40),  Argb(255, 90, 190, 60),   Argb(255, 220, 170, 90),
                                    Argb(255, 250, 210, 60), Argb(255, 120, 120, 130), Argb(255, 170, 90, 60)};
    for (int i = 0; i < 6; ++i) {
        const float cx = 16.0f + 32.0f * static_cast<float>(i);
        c.Disc(cx, 128, 14, colors[i], Mix(colors[i], Argb(255, 0, 0, 0), 0.35f));
    }
}

const CContentModule kZakazModule{
    "zakaz",
    {
        {"interfaces.zakaz_parts", 512, 256, &PaintParts},
    },
    {
        {"zakaz.blank", " "},
        {"tips_many", "Pourboire :"},
        {"item_item_delivery", "Servir"},
    },
};

QX_CONTENT_MODULE(kZakazModule);

}  // namespace
}  // namespace QX::Content
