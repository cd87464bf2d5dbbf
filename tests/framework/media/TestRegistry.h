#pragma once
// Animation data put straight into the program's registry by module and
// name, for tests that need a hosted animation without a description.

#include <string>

#include "framework/core/IAnimationData.h"
#include "framework/core/Holder.h"

namespace QX::Testing {

void RegisterAnimation(const std::string& module, const std::string& name, const THolder<IAnimationData>& data);

}  // namespace QX::Testing
