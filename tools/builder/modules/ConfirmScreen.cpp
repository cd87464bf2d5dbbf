// The yes/no question asked over another screen: its answers and the phrase
// of the quit question. The questions of other screens come with them.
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
        {"confirm_quit_02", "quitter Quendolin?"},
    },
};

QX_CONTENT_MODULE(kConfirmScreenModule);

}  // namespace
}  // namespace QX::Content
