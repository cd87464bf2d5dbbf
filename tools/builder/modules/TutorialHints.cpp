// The tutorial hints laid over the level, the map and the trophy room:
// their texts. Their layouts extend the module "tutorials".
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

// Supplies the French texts of eighteen tutorial hints as a module table of constant data, with no
// code of its own to run. The first list, which holds pictures in the other modules, is empty
// here. Line breaks are stored as a backslash and an n, and a hint has at most one, so it fills no
// more than two lines. Accented letters stand directly in the literals, so the file's encoding
// matters when it is saved.
const CContentModule kTutorialHintsModule{
    "tutorial_hints",
    {},
    {
        {"tutorial_hint_1", "Voici votre premier client !\\nCliquez sur lui pour prendre sa commande."},
        {"tutorial_hint_2", "Cliquez sur une étagère pour prendre\\nce que le client a commandé."},
        {"tutorial_hint_3", "Le four à micro-ondes réchauffe les plats.\\nPosez-y un plat et attendez."},
        {"tutorial_hint_4", "Servez la commande avant que\\nle client ne perde patience."},
        {"tutorial_hint_5", "Tout y est ? Cliquez sur « Servir »."},
        {"tutorial_hint_6", "Un client impatient perd ses coeurs.\\nServez-le vite !"},
        {"tutorial_hint_7", "Bloquée ? Le bouton « Astuce »\\nmontre l'étape suivante."},
        {"tutorial_hint_8", "Votre argent vous attend dans\\nla salle des trophées."},
        {"tutorial_hint_9", "Cliquez sur « Acheter » pour\\nmeubler votre salle."},
        {"tutorial_hint_10", "Le livre de recettes garde\\ntout ce que vous avez appris."},
        {"tutorial_hint_11", "Tournez les pages pour\\nvoir vos recettes."},
        {"tutorial_hint_12", "Les commandes rapides\\nrapportent un bonus."},
        {"tutorial_hint_13", "Plus de coeurs, plus d'étoiles !"},
        {"tutorial_hint_14", "Choisissez le niveau suivant\\nsur la carte."},
        {"tutorial_hint_15", "La poêle grille la viande.\\nNe la laissez pas brûler !"},
        {"tutorial_hint_16", "La casserole fait cuire les soupes."},
        {"tutorial_hint_17", "La cuisinière électrique\\ncuit deux plats à la fois."},
        {"tutorial_hint_18", "Le mixeur prépare les boissons."},
    },
};

// The only use of the table in this file; it must come after the definition.
QX_CONTENT_MODULE(kTutorialHintsModule);

}  // namespace
}  // namespace QX::Content
