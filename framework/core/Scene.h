#pragma once
// The scene interface, as far as the animation runtime passes scenes on.
// Its operations come with the scene itself.

#include "framework/core/RefCount.h"

namespace QX {

class IScene : public CRefCount {};

}  // namespace QX
