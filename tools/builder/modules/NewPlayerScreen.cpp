// The name-entry popup's texts.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

const CContentModule kNewPlayerScreenModule{
    "newplayer_screen",
    {},
    {
        {"title_new_player_menu", "Entrez votre nom"},
        {"item_cancel", "Annuler"},
    },
};

QX_CONTENT_MODULE(kNewPlayerScreenModule);

}  // namespace
}  // namespace QX::Content
