/*
 * Gathers the modules that register themselves during program start into one list kept in name
 * order. The list is created on first use, so it exists whichever registrar runs first. It holds
 * pointers, so a module must live as long as the list is read.
 */
#include "tools/builder/ContentModule.h"

#include <algorithm>

namespace QX::Content {
namespace {

std::vector<const CContentModule*>& Registry() {
    static std::vector<const CContentModule*> modules;
    return modules;
}

}  // namespace

const std::vector<const CContentModule*>& ContentModules() { return Registry(); }

CContentModuleRegistrar::CContentModuleRegistrar(const CContentModule& module) {
    auto& modules = Registry();
    const auto at = std::upper_bound(modules.begin(), modules.end(), module.name,
                                     [](const std::string& name, const CContentModule* m) { return name < m->name; });
    modules.insert(at, &module);
}

const std::vector<CFontSpec>& ContentFonts() {
    static const std::vector<CFontSpec> fonts = {{0, "DejaVuSans.ttf", 22}, {1, "DejaVuSans.ttf", 14}};
    return fonts;
}

}  // namespace QX::Content
