#include "framework/app/Mouse.h"

namespace QX {

namespace {
// Released by exit-time clean-up.
THolder<CMouse> g_mouse;
}  // namespace

THolder<CMouse> CMouse::GetInstance() {
    if (!g_mouse) g_mouse = new CMouse();
    return g_mouse;
}

THolder<CMouse> GetMouse() { return CMouse::GetInstance(); }

}  // namespace QX
