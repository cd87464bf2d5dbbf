// The title screen and the menus over it: a light ray, a comic picture, a
// dish for the carousel, the high-score stripe and the menu selector, with
// the buttons' labels and the pages' texts.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

void PaintPieces(CCanvas& c) {
    // The ray: a pale beam, brightest along its middle.
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 16; ++x) {
            const float edge = 1.0f - static_cast<float>(x > 7 ? x - 8 : 7 - x) / 8.0f;
            c.Blend(x, y, Argb(static_cast<int>(90.0f * edge), 255, 240, 190));
        }
    }
    // The comic picture: a dreamy sky with a golden dish.
    c.RoundedRect(16, 0, 160, 120, 10, Argb(255, 120, 160, 230), Argb(255, 230, 190, 220));
    c.Disc(96, 64, 30, Argb(255, 250, 230, 150), Argb(255, 200, 150, 60));
    c.Star(96, 64, 18, 8, 5, Argb(255, 255, 255, 255));
    // A dish of the carousel.
    c.Disc(208, 32, 30, Argb(255, 250, 250, 245), Argb(255, 190, 190, 200));
    c.Disc(208, 32, 18, Argb(255, 220, 110, 60), Argb(255, 160, 60, 30));
    // The stripe under a new high score, and the selector.
    c.RoundedRect(16, 128, 240, 24, 8, Argb(160, 250, 220, 90), Argb(160, 230, 170, 40));
    c.Star(200, 88, 22, 9, 5, Argb(255, 250, 200, 60));
}

const CContentModule kTitleMenusModule{
    "titlemenus",
    {
        {"titlemenus.pieces", 256, 256, &PaintPieces},
    },
    {
        {"item_next", "Suite"},
        {"item_play", "Jouer"},
        {"item_menu", "Menu"},
        {"item_player", "Joueur"},
        {"item_hight_score", "Scores"},
        {"item_help", "Aide"},
        {"item_back", "Retour"},
        {"item_cooking_book", "Recettes"},
        {"item_options", "Options"},
        {"item_credits", "Credits"},
        {"item_replay", "Rejouer"},
        {"item_continue", "Continuer"},
        {"item_main_menu", "Titre"},
        {"item_map", "Carte"},
        {"item_full_screen", "Plein ecran"},
        {"item_custom_cursor", "Curseur"},
        {"item_quit", "Quitter"},
        {"hint_quit", "Quitter la cuisine"},
        {"titlemenus.credits", "Quendolin\\nUne demo faite de code"},
        {"titlemenus.exists", "Ce nom existe deja."},
    },
};

QX_CONTENT_MODULE(kTitleMenusModule);

}  // namespace
}  // namespace QX::Content
