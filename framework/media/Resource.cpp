#include "framework/media/Resource.h"

namespace QX::HGENS {

// Until the registry itself is built from the resource description there is
// none: lookups through it find nothing. Weak, so that the registry's own
// definition, or a test's, replaces this one.
__attribute__((weak)) THolder<IResource> GetResource() { return THolder<IResource>(); }

}  // namespace QX::HGENS
