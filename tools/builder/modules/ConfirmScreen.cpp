// The yes/no popup's answers. Its questions come with the screens that ask.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

const CContentModule kConfirmScreenModule{
    "confirm_screen",
    {},
    {
        {"item_yes", "Yes"},
        {"item_no", "No"},
    },
};

QX_CONTENT_MODULE(kConfirmScreenModule);

}  // namespace
}  // namespace QX::Content
