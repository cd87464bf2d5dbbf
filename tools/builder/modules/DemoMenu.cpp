// The demo menu's texts, until the game's own menu replaces it.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

const CContentModule kDemoMenuModule{
    "demo_menu",
    {},
    {
        {"title_demo_menu", "Quendolin"},
        {"demo_menu.player", "Cuisinier : "},
        {"demo_menu.no_player", "Aucun cuisinier choisi"},
        {"item_players", "Joueurs"},
        {"item_new_player", "Nouveau joueur"},
        {"item_quit", "Quitter"},
        {"hint_players", "Choisir, ajouter ou supprimer un joueur"},
        {"hint_new_player", "Ajouter un joueur et cuisiner"},
        {"hint_quit", "Quitter la cuisine"},
    },
};

QX_CONTENT_MODULE(kDemoMenuModule);

}  // namespace
}  // namespace QX::Content
