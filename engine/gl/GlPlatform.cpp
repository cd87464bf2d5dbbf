// The real engine answers QX::Platform's desktop questions through SDL.
#include "engine/gl/SystemDialogs.h"
#include "framework/core/Platform.h"

namespace QX::Platform {

int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    return Engine::ShowSystemMessageBox(text, caption, flags);
}

int GetDesktopBitsPerPixel() { return Engine::QueryDesktopBitsPerPixel(); }

int GetDesktopHeight() { return Engine::QueryDesktopHeight(); }

}  // namespace QX::Platform
