#pragma once
// A resource registry of the tests' own: animation data registered by module
// and name, found as the registry finds them. Until the program has a
// registry of its own, this one answers GetResource in the media tests.

#include <string>

#include "framework/core/AnimationData.h"
#include "framework/core/Holder.h"

namespace QX::Testing {

void RegisterAnimation(const std::string& module, const std::string& name, const THolder<IAnimationData>& data);
// Forgets every registered animation.
void ClearRegistry();

}  // namespace QX::Testing
