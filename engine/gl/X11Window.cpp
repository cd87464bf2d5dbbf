/*
 * Reads and sets a window's geometry straight through Xlib, and catches Xlib errors that would
 * otherwise end the process. Each call that takes a window first finds the loaded library and the
 * window's X11 handles, and gives up with false if either is missing. The error handlers Xlib
 * calls take no user data, so the watched windows, the callback and the lost flag are file-wide
 * state; the flag is never cleared once set.
 */
#include "engine/gl/X11Window.h"

#include <SDL2/SDL_syswm.h>
#include <dlfcn.h>

#include <type_traits>

namespace Engine::X11 {

namespace {

// Xlib entry points found by name at run time. One the library lacks stays null, so callers check
// those they need.
struct SXlib {
    decltype(&XGetGeometry) getGeometry = nullptr;
    decltype(&XMoveResizeWindow) moveResizeWindow = nullptr;
    decltype(&XFlush) flush = nullptr;
    decltype(&XSetErrorHandler) setErrorHandler = nullptr;
    decltype(&XSetIOErrorHandler) setIOErrorHandler = nullptr;
    // Xlib 1.7 and later: after it, a lost display need not end the process.
    using ExitHandler = void (*)(Display*, void*);
    void (*setIOErrorExitHandler)(Display*, ExitHandler, void*) = nullptr;
};

// The library SDL loaded; never loaded here.
const SXlib* Xlib() {
    // Looked up once, on the first call, and kept even when nothing was found, so SDL must have
    // loaded Xlib by then.
    static const SXlib xlib = [] {
        SXlib found;
        // RTLD_NOLOAD gives a handle only if the library is already in the process. The handle is
        // never closed, which keeps the pointers valid.
        void* library = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
        if (!library) return found;
        const auto load = [library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(library, name));
        };
        load(found.getGeometry, "XGetGeometry");
        load(found.moveResizeWindow, "XMoveResizeWindow");
        load(found.flush, "XFlush");
        load(found.setErrorHandler, "XSetErrorHandler");
        load(found.setIOErrorHandler, "XSetIOErrorHandler");
        load(found.setIOErrorExitHandler, "XSetIOErrorExitHandler");
        return found;
    }();
    // XGetGeometry stands for the whole library here; the other pointers may still be null.
    return xlib.getGeometry ? &xlib : nullptr;
}

// SDL reads the version field to learn which layout of the struct the caller was built with, so it
// is filled in before the query.
bool X11Handles(SDL_Window* window, Display*& display, Window& handle) {
    if (!window) return false;
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    display = info.info.x11.display;
    handle = info.info.x11.window;
    return display != nullptr && handle != 0;
}

// The game's window, and the hidden one its drawing is warmed up in.
Window g_watched[2] = {0, 0};
void (*g_lost)() = nullptr;
bool g_windowLost = false;
XErrorHandler g_previousErrorHandler = nullptr;

// The flag is set before the callback so that WindowLost() already answers true inside it.
int OnIOError(Display*) {
    g_windowLost = true;
    if (g_lost) g_lost();
    return 0;
}

// Xlib ends the process after the handler above unless this one returns.
void OnIOErrorExit(Display*, void*) {}

// A window or drawable that is not there any more is the game's own window
// destroyed from outside (SDL guards the errors it expects with handlers
// of its own); Xlib's default handler would end the process unsaved.
int OnError(Display* display, XErrorEvent* error) {
    // An unset slot of g_watched holds 0, so an error with resource id 0 must not match it. On a
    // watched window any error code counts as a loss.
    const bool watched = error && error->resourceid != 0 &&
                         (error->resourceid == g_watched[0] || error->resourceid == g_watched[1]);
    const bool windowGone = error && (error->error_code == BadWindow || error->error_code == BadDrawable || watched);
    if (windowGone) {
        g_windowLost = true;
        if (g_lost) g_lost();
        return 0;
    }
    // Errors that have nothing to do with a lost window go on to the handler that was set before
    // this one.
    return g_previousErrorHandler ? g_previousErrorHandler(display, error) : 0;
}

}  // namespace

// Asks the server and waits for its reply. `width` and `height` are written only on success.
bool GetWindowSize(SDL_Window* window, int& width, int& height) {
    const SXlib* xlib = Xlib();
    Display* display = nullptr;
    Window handle = 0;
    if (!xlib || !X11Handles(window, display, handle)) return false;
    Window root = 0;
    int x = 0, y = 0;
    unsigned w = 0, h = 0, border = 0, depth = 0;
    if (!xlib->getGeometry(display, handle, &root, &x, &y, &w, &h, &border, &depth) || w == 0 || h == 0) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

bool PlaceWindow(SDL_Window* window, const SDL_Rect& bounds) {
    const SXlib* xlib = Xlib();
    Display* display = nullptr;
    Window handle = 0;
    if (!xlib || !xlib->moveResizeWindow || !X11Handles(window, display, handle)) return false;
    xlib->moveResizeWindow(display, handle, bounds.x, bounds.y, static_cast<unsigned>(bounds.w),
                           static_cast<unsigned>(bounds.h));
    // Xlib queues requests; without the flush the move could wait until something else sends the
    // queue.
    if (xlib->flush) xlib->flush(display);
    return true;
}

bool WindowLost() { return g_windowLost; }

bool WatchDisplay(SDL_Window* window, void (*lost)()) {
    const SXlib* xlib = Xlib();
    Display* display = nullptr;
    Window handle = 0;
    // Everything is checked before anything is set, so a false answer leaves the old handlers in
    // place.
    if (!xlib || !xlib->setIOErrorHandler || !xlib->setIOErrorExitHandler || !xlib->setErrorHandler ||
        !X11Handles(window, display, handle)) {
        return false;
    }
    g_lost = lost;
    g_watched[0] = handle;
    xlib->setIOErrorHandler(&OnIOError);
    xlib->setIOErrorExitHandler(display, &OnIOErrorExit, nullptr);
    const XErrorHandler previous = xlib->setErrorHandler(&OnError);
    // On a second call Xlib hands back OnError itself; keeping that as the previous handler would
    // make OnError call itself without end.
    if (previous != &OnError) g_previousErrorHandler = previous;
    return true;
}

// Only records the window; the handlers that look at it are the ones WatchDisplay sets.
bool WatchWindow(SDL_Window* window) {
    Display* display = nullptr;
    Window handle = 0;
    if (!Xlib() || !X11Handles(window, display, handle)) return false;
    g_watched[1] = handle;
    return true;
}

}  // namespace Engine::X11
