/*
 * Keeps the value command players hold before any key.
 */
#include "framework/core/Param.h"

namespace QX {

const CCommandSubst& DefaultCommandSubst() {
    // Built on first call, then shared by reference.
    static const CCommandSubst instance;
    return instance;
}

}  // namespace QX
