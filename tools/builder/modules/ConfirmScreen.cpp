// The yes/no question asked over another screen: its answers and the phrase
// of the quit question.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

const CContentModule kConfirmScreenModule{
    "confirm",
    {},
    {
        // The styles' own texts, shown until a line or an answer is set.
        {"confirm.phrase", " "},
        {"confirm.answer", " "},
        {"item_yes", "Oui"},
        {"item_no", "Non"},
        {"confirm_quit_01", "Voulez-vous vraiment"},
        {"confirm_quit_02", "quitter Quendolin?"},
    },
};

QX_CONTENT_MODULE(kConfirmScreenModule);

}  // namespace
}  // namespace QX::Content
