// The bonus levels: the still picture they are played on (with the plate),
// the cup that only they place, the overlay that hides the picture around
// the mouse, the plate that flies in the last catching level, the banner
// that opens a bonus level, the stage-bonus plaque, and their texts.
#include <algorithm>
#include <cmath>

#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

// The overlay's cell: dark all over, clear in a soft disc at its centre, so
// that scaled up it leaves a round window around the mouse.
void PaintHider(CCanvas& c, int left, int top, int size) {
    const float centre = static_cast<float>(size) / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - centre, static_cast<float>(y) + 0.5f - centre);
            const float cover = std::clamp((d - 5.0f) / 4.0f, 0.0f, 1.0f);
            if (cover > 0.0f) c.Blend(left + x, top + y, Argb(240, 20, 16, 40), cover);
        }
    }
}

// 256 x 256: the wall with its shelves and the tiled floor in the upper
// half; the cup, the flying plate, the overlay, the plaque and the banner
// below.
void PaintBonus(CCanvas& c) {
    c.RoundedRect(0, 0, 256, 80, 0, Argb(255, 150, 210, 200), Argb(255, 90, 160, 160));
    // A window and two shelves.
    c.RoundedRect(100, 6, 56, 30, 3, Argb(255, 210, 235, 255), Argb(255, 160, 200, 240));
    c.RoundedFrame(100, 6, 56, 30, 3, 2, Argb(255, 250, 250, 250));
    c.RoundedRect(10, 50, 236, 4, 1, Argb(255, 140, 90, 50), Argb(255, 100, 60, 30));
    c.RoundedRect(10, 63, 236, 4, 1, Argb(255, 140, 90, 50), Argb(255, 100, 60, 30));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 8; ++col) {
            const bool dark = (row + col) % 2 == 1;
            const std::uint32_t tile = dark ? Argb(255, 150, 120, 190) : Argb(255, 235, 225, 245);
            c.RoundedRect(static_cast<float>(col * 32), static_cast<float>(80 + row * 16), 32, 16, 0, tile, tile);
        }
    }
    // The cup: a red body with its handle.
    c.RoundedRect(8, 142, 28, 26, 4, Argb(255, 240, 80, 70), Argb(255, 180, 30, 30));
    c.Ring(38, 154, 6, 3, Argb(255, 180, 30, 30));
    c.RoundedRect(6, 138, 32, 5, 2, Argb(255, 255, 240, 230), Argb(255, 230, 210, 200));
    // The flying plate: blue with a golden rim.
    c.Disc(72, 152, 22, Argb(255, 120, 170, 255), Argb(255, 40, 80, 200));
    c.Ring(72, 152, 21, 3, Argb(255, 250, 210, 60));
    PaintHider(c, 96, 128, 64);
    // The stage-bonus plaque.
    c.RoundedRect(162, 130, 92, 36, 10, Argb(250, 255, 230, 110), Argb(250, 220, 160, 30));
    c.RoundedFrame(162, 130, 92, 36, 10, 2, Argb(255, 150, 90, 10));
    // The banner.
    c.RoundedRect(2, 194, 188, 44, 14, Argb(245, 40, 150, 170), Argb(245, 20, 90, 120));
    c.RoundedFrame(2, 194, 188, 44, 14, 3, Argb(255, 255, 240, 150));
}

const CContentModule kBonusModule{
    "bonus",
    {
        {"bonus.pieces", 256, 256, &PaintBonus},
    },
    {
        {"bonus.banner", "Niveau bonus !"},
        {"bonus.stage_bonus", ""},
        {"bonus_ispy", "À trouver"},
        {"bonus_help", "Des objets traversent la cuisine.\\nCliquez dessus avant qu'ils disparaissent !"},
        {"bonus_help_2", "Trouvez dans l'image les objets\\nde la liste et cliquez dessus."},
    },
};

QX_CONTENT_MODULE(kBonusModule);

}  // namespace
}  // namespace QX::Content
