/*
 * Lists the content modules and fonts that the builder walks.
 */
#include "tools/builder/ContentModule.h"

namespace QX::Content {

extern const CContentModule kInterfacesModule;
extern const CContentModule kSplashModule;
extern const CContentModule kGameDataModule;

// This order is also the order of the texts, so moving a module changes the TEXT_ numbers.
const std::vector<const CContentModule*>& ContentModules() {
    static const std::vector<const CContentModule*> modules = {&kInterfacesModule, &kSplashModule,
                                                                  &kGameDataModule};
    return modules;
}

const std::vector<CFontSpec>& ContentFonts() {
    static const std::vector<CFontSpec> fonts = {{0, "DejaVuSans.ttf", 22}};
    return fonts;
}

}  // namespace QX::Content
