/*
 * Has the registry create the module, then assigns the data holder to its entry for the name.
 */
#include "tests/framework/media/TestRegistry.h"

#include "framework/media/Resource.h"

namespace QX::Testing {

void RegisterAnimation(const std::string& module, const std::string& name, const THolder<IAnimationData>& data) {
    HGENS::CResource::GetInstance()->CreateModule(module).Get()[name] = data;
}

}  // namespace QX::Testing
