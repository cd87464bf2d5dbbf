#include "engine/gl/SystemDialogs.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/core/Platform.h"

namespace Engine {

namespace {

// The desktop is asked about before the engine opens SDL. The video
// subsystem then stays open until the engine holds it too: when the last
// client of a bare X server leaves, the server resets itself, and a
// connection made during the reset (the engine's, a moment later) is refused.
bool g_videoHeld = false;

bool DesktopMode(SDL_DisplayMode& mode) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // As the engine asks: termination signals stay the program's.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
        g_videoHeld = true;
    }
    return SDL_GetDesktopDisplayMode(0, &mode) == 0;
}

}  // namespace

bool NoDisplay() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return !(x11 && *x11) && !(wayland && *wayland);
}

int ShowSystemMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
    if (NoDisplay()) return QX::Platform::IDOK;
    Uint32 kind = SDL_MESSAGEBOX_INFORMATION;
    if ((flags & 0xF0u) == QX::Platform::MB_ICONEXCLAMATION) kind = SDL_MESSAGEBOX_WARNING;
    if ((flags & 0x0Fu) != QX::Platform::MB_OKCANCEL) {
        SDL_ShowSimpleMessageBox(kind, caption.c_str(), text.c_str(), nullptr);
        return QX::Platform::IDOK;
    }
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, QX::Platform::IDCANCEL, "Cancel"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, QX::Platform::IDOK, "OK"},
    };
    const SDL_MessageBoxData data{kind, nullptr, caption.c_str(), text.c_str(), 2, buttons, nullptr};
    int pressed = QX::Platform::IDOK;
    if (SDL_ShowMessageBox(&data, &pressed) != 0 || pressed < 0) return QX::Platform::IDOK;
    return pressed;
}

void ReleaseDesktopQueries() {
    if (g_videoHeld) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    g_videoHeld = false;
}

int QueryDesktopBitsPerPixel() {
    SDL_DisplayMode mode{};
    if (!DesktopMode(mode)) return 32;
    const int bits = static_cast<int>(SDL_BITSPERPIXEL(mode.format));
    if (bits == 24 || bits <= 0) return 32;
    return bits;
}

int QueryDesktopHeight() {
    SDL_DisplayMode mode{};
    if (!DesktopMode(mode) || mode.h <= 0) return 768;
    return mode.h;
}

}  // namespace Engine
