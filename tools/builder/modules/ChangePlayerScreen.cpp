// The player list's texts: its title, buttons and hints, and the question
// before a player is removed.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

const CContentModule kChangePlayerScreenModule{
    "changeplayer_screen",
    {},
    {
        {"title_change_player_menu", "Qui cuisine ?"},
        {"item_new", "Nouveau"},
        {"item_remove", "Supprimer"},
        {"hint_new", "Ajouter un joueur"},
        {"hint_remove", "Supprimer le joueur choisi"},
        {"hint_ok", "Cuisiner avec le joueur choisi"},
        {"confirm_remove_01", "Supprimer ce joueur ?"},
        {"confirm_remove_02", "Toute sa progression"},
        {"confirm_remove_03", "sera perdue."},
    },
};

QX_CONTENT_MODULE(kChangePlayerScreenModule);

}  // namespace
}  // namespace QX::Content
