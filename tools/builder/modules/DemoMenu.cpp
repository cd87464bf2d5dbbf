// The demo menu's texts, until the game's own menu replaces it.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

const CContentModule kDemoMenuModule{
    "demo_menu",
    {},
    {
        {"title_demo_menu", "Quendolin"},
        {"demo_menu.player", "Cook: "},
        {"demo_menu.no_player", "No cook chosen"},
        {"item_players", "Players"},
        {"item_new_player", "New player"},
        {"item_quit", "Quit"},
        {"hint_players", "Choose, add or remove a player"},
        {"hint_new_player", "Add a player and cook as them"},
        {"hint_quit", "Leave the kitchen"},
        {"confirm_quit_01", "Do you really want to quit?"},
    },
};

QX_CONTENT_MODULE(kDemoMenuModule);

}  // namespace
}  // namespace QX::Content
