/*
 * Hands out the one cursor-position object that TService holds for CMouse.
 */
#include "framework/app/shell/Mouse.h"

#include "framework/core/Service.h"

namespace QX {

THolder<CMouse> CMouse::GetInstance() { return TService<CMouse>::Get(); }

THolder<CMouse> GetMouse() { return CMouse::GetInstance(); }

}  // namespace QX
