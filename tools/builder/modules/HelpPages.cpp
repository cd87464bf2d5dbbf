// The help pages and the new-ingredient cards: the panel, a page's plate,
// the saucepan, griddle and stove of page 5 with their smoke, the card and
// four ingredient shapes, with the pages' texts.
#include "tools/builder/ContentModule.h"
#include "tools/writers/GamePresetFile.h"

namespace QX::Content {
namespace {

void PaintPieces(CCanvas& c) {
    c.RoundedRect(0, 0, 256, 192, 18, Argb(245, 250, 240, 215), Argb(245, 225, 205, 165));
    c.RoundedFrame(0, 0, 256, 192, 18, 4, Argb(255, 150, 110, 60));
    c.RoundedRect(260, 0, 240, 120, 14, Argb(255, 255, 255, 255), Argb(255, 225, 225, 225));
    // The saucepan, the griddle and the stove.
    c.RoundedRect(264, 140, 40, 28, 6, Argb(255, 190, 190, 200), Argb(255, 120, 120, 130));
    c.RoundedRect(256 + 4, 136, 8, 6, 2, Argb(255, 60, 60, 60), Argb(255, 60, 60, 60));
    c.RoundedRect(316, 150, 48, 14, 4, Argb(255, 90, 90, 90), Argb(255, 40, 40, 40));
    c.RoundedRect(372, 130, 48, 40, 6, Argb(255, 240, 240, 240), Argb(255, 180, 180, 180));
    c.Ring(386, 144, 7, 2, Argb(255, 200, 60, 40));
    c.Ring(406, 144, 7, 2, Argb(255, 200, 60, 40));
    // The card, and the ingredients' shapes: a disc, a star, a square, a tall bottle.
    c.RoundedRect(0, 196, 100, 56, 10, Argb(235, 255, 252, 240), Argb(235, 235, 225, 200));
    c.RoundedFrame(0, 196, 100, 56, 10, 2, Argb(255, 170, 140, 90));
    c.Disc(280, 200, 18, Argb(255, 255, 255, 255), Argb(255, 200, 200, 200));
    c.Star(324, 200, 19, 9, 5, Argb(255, 240, 240, 240));
    c.RoundedRect(350, 182, 36, 36, 6, Argb(255, 255, 255, 255), Argb(255, 210, 210, 210));
    c.RoundedRect(402, 182, 20, 56, 6, Argb(255, 255, 255, 255), Argb(255, 200, 200, 200));
}

// Grey puffs rising from a device.
Bytes Fog(float width, float rise) { return WriteGamePreset(PuffPreset({230, 230, 235, 200}, 30.0f, width, rise)); }

Bytes Fog1() { return Fog(10.0f, 40.0f); }
Bytes Fog3() { return Fog(18.0f, 55.0f); }

const CContentModule kHelpPagesModule{
    "help",
    {
        {"help.pieces", 512, 256, &PaintPieces},
    },
    {
        {"help.page_1", "1. Les clients entrent\\net passent commande."},
        {"help.page_2", "2. Prenez les ingredients\\nsur les etageres."},
        {"help.page_3", "3. Suivez la recette\\nsur la carte de commande."},
        {"help.page_4", "4. Servez vite:\\nles clients s'impatientent."},
        {"help.page_5", "5. Les appareils cuisent:\\npoele, casserole, cuisiniere."},
        {"help.page_6", "6. Gagnez de l'argent\\net ouvrez d'autres restaurants."},
        {"help.caption_1", "Vos premiers ingrédients"},
        {"help.caption_2", "Nouveaux ingrédients"},
        // "item_skip" comes with the dialogs' texts.
        {"item_next_2", "Commencer"},
    },
    {
        {"Particle\\fog1.fgp", &Fog1},
        {"Particle\\fog3.fgp", &Fog3},
    },
};

QX_CONTENT_MODULE(kHelpPagesModule);

}  // namespace
}  // namespace QX::Content
