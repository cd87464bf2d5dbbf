// The yes/no question asked over another screen: its answers, the phrase of
// the quit question and those of the pause menu's choices. The questions of
// other screens come with them.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

const CContentModule kConfirmScreenModule{
    "confirm_screen",
    {},
    {
        {"item_yes", "Oui"},
        {"item_no", "Non"},
        {"confirm_quit_01", "Voulez-vous vraiment"},
        {"confirm_quit_02", "quitter Quendolin ?"},
        // The pause menu's choices that leave the level being played.
        {"confirm_replay_01", "Recommencer ce niveau ?"},
        {"confirm_replay_02", "Le service en cours"},
        {"confirm_replay_03", "sera perdu."},
        {"confirm_main_menu_01", "Revenir \xC3\xA0 l'\xC3\xA9" "cran titre ?"},
        {"confirm_main_menu_02", "Le service en cours"},
        {"confirm_main_menu_03", "sera perdu."},
        {"confirm_map_01", "Revenir \xC3\xA0 la carte ?"},
        {"confirm_map_02", "Le service en cours"},
        {"confirm_map_03", "sera perdu."},
    },
};

QX_CONTENT_MODULE(kConfirmScreenModule);

}  // namespace
}  // namespace QX::Content
