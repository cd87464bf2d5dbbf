#include "engine/gl/SystemDialogs.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "framework/core/Platform.h"

namespace Engine {

namespace {

// Holds the video subsystem for one query when the engine has not opened it.
class CVideoScope {
public:
    CVideoScope() : m_ok(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {}
    ~CVideoScope() {
        if (m_ok) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    bool Ok() const { return m_ok; }

private:
    bool m_ok;
};

bool DesktopMode(SDL_DisplayMode& mode) {
    CVideoScope video;
    return video.Ok() && SDL_GetDesktopDisplayMode(0, &mode) == 0;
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
