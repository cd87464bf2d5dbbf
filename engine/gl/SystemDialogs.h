#pragma once
// The desktop services behind QX::Platform's message box and desktop
// queries. The real engine answers QX::Platform with these; the headless
// engine records and answers on its own.

#include <string>

namespace Engine {

// True when no window can open: SDL_VIDEODRIVER is offscreen or dummy, or
// neither DISPLAY nor WAYLAND_DISPLAY is set.
bool NoDisplay();

// The text goes to standard error; a box opens only where there is a
// display. IDOK when no box could be shown.
int ShowSystemMessageBox(const std::string& text, const std::string& caption, unsigned flags);

// From SDL's desktop mode; 24 counts as 32, and 32 when unknown.
int QueryDesktopBitsPerPixel();
// 768 when unknown, which asks for no smaller window.
int QueryDesktopHeight();
// The video subsystem the queries opened is let go, once the engine holds
// its own.
void ReleaseDesktopQueries();

}  // namespace Engine
