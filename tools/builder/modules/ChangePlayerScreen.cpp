// The player list's texts: its title, buttons and hints, and the question
// before a player is removed.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

const CContentModule kChangePlayerScreenModule{
    "changeplayer_screen",
    {},
    {
        {"title_change_player_menu", "Who is cooking?"},
        {"item_new", "New"},
        {"item_remove", "Remove"},
        {"hint_new", "Add a player"},
        {"hint_remove", "Remove the chosen player"},
        {"hint_ok", "Cook as the chosen player"},
        {"confirm_remove_01", "Remove this player?"},
        {"confirm_remove_02", "All of the player's progress"},
        {"confirm_remove_03", "will be lost."},
    },
};

QX_CONTENT_MODULE(kChangePlayerScreenModule);

}  // namespace
}  // namespace QX::Content
