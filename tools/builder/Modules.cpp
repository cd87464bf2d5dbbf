#include "tools/builder/ContentModule.h"

namespace QX::Content {

extern const CContentModule kInterfacesModule;
extern const CContentModule kSplashModule;

const std::vector<const CContentModule*>& ContentModules() {
    static const std::vector<const CContentModule*> modules = {&kInterfacesModule, &kSplashModule};
    return modules;
}

const std::vector<CFontSpec>& ContentFonts() {
    static const std::vector<CFontSpec> fonts = {{0, "DejaVuSans.ttf", 22}};
    return fonts;
}

}  // namespace QX::Content
