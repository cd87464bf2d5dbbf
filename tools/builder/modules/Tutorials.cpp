// The heroine's speech balloons for one, two and three lines of text, and
// the texts of her sayings.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

// Fills a 256 by 128 canvas, the size the module table gives; the coordinates below assume it and
// leave a margin of 2 pixels at the left, top and right.
void PaintBalloon(CCanvas& c) {
    c.RoundedRect(2, 2, 252, 108, 24, Argb(245, 255, 255, 250), Argb(245, 235, 235, 225));
    // The same rectangle and corner radius as the fill above, so the rim follows its edge; change
    // both calls together.
    c.RoundedFrame(2, 2, 252, 108, 24, 3, Argb(255, 90, 70, 50));
    // The body ends at 2 + 108 = 110 and this disc spans 118 - 8 = 110 to 126, so it hangs just
    // below the body and inside the 128 rows.
    c.Disc(128, 118, 8, Argb(245, 250, 250, 245), Argb(245, 235, 235, 225));
}

// Line breaks in the texts are a backslash and an n, two characters, not a newline character.
const CContentModule kTutorialsModule{
    "tutorials",
    {
        {"tutorials.balloon", 256, 128, &PaintBalloon},
    },
    {
        {"tutorial_2", "Cliquez sur une étagère\\npour prendre ce que\\nle client a commandé."},
        {"tutorial_3", "Regardez la fiche :\\nelle montre\\nce qui manque."},
        {"tutorial_5", "Tout y est ? Cliquez\\nsur « Servir »."},
        {"tutorial_7", "Bloquée ? Le bouton\\n« Astuce » montre\\nl'étape suivante."},
        {"lilu_phrase_2", "Et voilà !"},
        {"lilu_phrase_3", "Bonne dégustation !"},
        {"lilu_phrase_4", "Bon appétit !"},
        {"lilu_phrase_5", "Tout frais !"},
        {"lilu_phrase_6", "À bientôt !"},
        {"lilu_phrase_7", "Ce n'est pas commandé."},
        {"lilu_phrase_8", "Personne n'a demandé ça."},
        {"lilu_phrase_9", "Pas celui-là."},
        {"lilu_phrase_10", "La commande\\nest déjà complète."},
        {"lilu_phrase_11", "Les clients attendent !"},
        {"lilu_phrase_12", "Au suivant !"},
        {"lilu_phrase_13", "Finissons d'abord\\ncette commande."},
    },
};

QX_CONTENT_MODULE(kTutorialsModule);

}  // namespace
}  // namespace QX::Content
