// The seven restaurants, each its own wall and floor, with the wall clock on
// the computer's time and the plate the dishes are served on, which they
// share.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

// 256 x 256: the wall and the tiled floor in the upper half, the clock face,
// its three hands and the plate in the lower half.
void PaintKitchen(CCanvas& c) {
    c.RoundedRect(0, 0, 256, 80, 0, Argb(255, 230, 200, 150), Argb(255, 200, 160, 110));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 8; ++col) {
            const bool dark = (row + col) % 2 == 1;
            const std::uint32_t tile = dark ? Argb(255, 150, 110, 80) : Argb(255, 220, 200, 170);
            c.RoundedRect(static_cast<float>(col * 32), static_cast<float>(80 + row * 16), 32, 16, 0, tile, tile);
        }
    }
    // Clock face.
    c.Disc(32, 160, 30, Argb(255, 250, 246, 230), Argb(255, 210, 200, 180));
    c.Ring(32, 160, 29, 3, Argb(255, 90, 60, 30));
    // Hands: hour, minute, second, each pointing up from its bottom end.
    c.RoundedRect(72, 136, 6, 24, 2, Argb(255, 40, 30, 20), Argb(255, 40, 30, 20));
    c.RoundedRect(84, 130, 4, 30, 2, Argb(255, 40, 30, 20), Argb(255, 40, 30, 20));
    c.RoundedRect(94, 128, 2, 32, 1, Argb(255, 200, 40, 30), Argb(255, 200, 40, 30));
    // The plate.
    c.Disc(160, 176, 44, Argb(255, 255, 255, 250), Argb(255, 210, 210, 205));
    c.Ring(160, 176, 34, 2, Argb(255, 170, 190, 220));
}

// One restaurant's look: its wall from top to bottom, the wainscot along
// the wall's foot, an optional pattern, and the two colours of its floor.
struct SRestaurant {
    std::uint32_t wallTop, wallBottom, wainscot;
    enum { kPlain, kStripes, kTiles, kPanels } pattern;
    std::uint32_t patternColor;
    std::uint32_t floorLight, floorDark;
    int floorColumns;  // tiles across the floor; planks are one row high
};

const SRestaurant kRestaurants[7] = {
    // The snack bar: warm cream, a brown and beige checker floor.
    {Argb(255, 235, 210, 160), Argb(255, 205, 170, 120), Argb(255, 150, 100, 60), SRestaurant::kTiles,
     Argb(60, 255, 255, 255), Argb(255, 220, 200, 170), Argb(255, 150, 110, 80), 8},
    // The trattoria: terracotta with pale pilasters, wooden planks.
    {Argb(255, 215, 130, 90), Argb(255, 180, 95, 60), Argb(255, 110, 60, 35), SRestaurant::kPanels,
     Argb(90, 255, 235, 200), Argb(255, 190, 140, 90), Argb(255, 160, 110, 65), 4},
    // The fish restaurant: blue and white stripes, sandy tiles.
    {Argb(255, 200, 225, 240), Argb(255, 150, 190, 220), Argb(255, 40, 80, 130), SRestaurant::kStripes,
     Argb(140, 60, 120, 190), Argb(255, 235, 220, 180), Argb(255, 200, 180, 140), 10},
    // The pastry shop: pink with white stripes, a pink and white checker.
    {Argb(255, 250, 205, 215), Argb(255, 235, 170, 190), Argb(255, 190, 90, 120), SRestaurant::kStripes,
     Argb(110, 255, 255, 255), Argb(255, 255, 245, 245), Argb(255, 235, 160, 180), 8},
    // The Asian kitchen: lacquer red with gold panels, dark wood.
    {Argb(255, 190, 50, 40), Argb(255, 140, 25, 25), Argb(255, 60, 20, 15), SRestaurant::kPanels,
     Argb(120, 240, 190, 80), Argb(255, 110, 70, 45), Argb(255, 80, 50, 30), 4},
    // The palace: deep green with gold, white and grey marble.
    {Argb(255, 60, 110, 80), Argb(255, 35, 75, 55), Argb(255, 170, 140, 60), SRestaurant::kPanels,
     Argb(110, 230, 200, 110), Argb(255, 235, 235, 230), Argb(255, 175, 175, 170), 6},
    // The contest hall: violet, a black and white checker.
    {Argb(255, 140, 100, 180), Argb(255, 95, 65, 140), Argb(255, 50, 35, 80), SRestaurant::kTiles,
     Argb(50, 255, 255, 255), Argb(255, 240, 240, 240), Argb(255, 50, 50, 55), 8},
};

// 256 x 512: restaurant s has its wall (256 x 48) at y = 72 s and its
// floor (256 x 24) below it.
void PaintRestaurants(CCanvas& c) {
    for (int s = 0; s < 7; ++s) {
        const SRestaurant& r = kRestaurants[s];
        const float top = static_cast<float>(72 * s);
        c.RoundedRect(0, top, 256, 48, 0, r.wallTop, r.wallBottom);
        switch (r.pattern) {
        case SRestaurant::kStripes:
            for (int x = 0; x < 256; x += 16) c.RoundedRect(static_cast<float>(x), top, 8, 40, 0, r.patternColor, r.patternColor);
            break;
        case SRestaurant::kTiles:
            for (int y = 0; y < 40; y += 8)
                for (int x = (y / 8) % 2 * 8; x < 256; x += 16)
                    c.RoundedRect(static_cast<float>(x), top + static_cast<float>(y), 8, 8, 0, r.patternColor, r.patternColor);
            break;
        case SRestaurant::kPanels:
            for (int x = 8; x < 256; x += 32)
                c.RoundedFrame(static_cast<float>(x), top + 4, 20, 32, 2, 1.5f, r.patternColor);
            break;
        case SRestaurant::kPlain:
            break;
        }
        c.RoundedRect(0, top + 40, 256, 8, 0, r.wainscot, r.wainscot);
        const float floorTop = top + 48;
        const float width = 256.0f / static_cast<float>(r.floorColumns);
        const int rows = r.floorColumns > 4 ? 2 : 3;
        const float height = 24.0f / static_cast<float>(rows);
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < r.floorColumns; ++col) {
                const std::uint32_t tile = (row + col) % 2 == 1 ? r.floorDark : r.floorLight;
                // Planks are staggered by half a plank from row to row.
                const float shift = r.floorColumns > 4 ? 0.0f : (row % 2) * width / 2;
                c.RoundedRect(static_cast<float>(col) * width - shift, floorTop + static_cast<float>(row) * height,
                              width + (col == r.floorColumns - 1 ? shift : 0.0f), height, 0, tile, tile);
            }
    }
}

const CContentModule kKitchenModule{
    "kitchen",
    {
        {"back_1.kitchen", 256, 256, &PaintKitchen},
        {"back.restaurants", 256, 512, &PaintRestaurants},
    },
    {},
};

QX_CONTENT_MODULE(kKitchenModule);

}  // namespace
}  // namespace QX::Content
