#pragma once
// What SDL does not tell about a window on an X11 display, asked of Xlib
// itself. SDL loads Xlib at run time, so these reach the copy SDL has
// loaded and add no dependency; with another video driver every call
// answers false and changes nothing.

#include <SDL2/SDL_video.h>

namespace Engine::X11 {

// The window's size as the X server has it.
bool GetWindowSize(SDL_Window* window, int& width, int& height);
// Places and sizes the window as a window manager would.
bool PlaceWindow(SDL_Window* window, const SDL_Rect& bounds);
// From now on a lost connection to the window's display, or an error about
// a window that is gone (the game's own, destroyed from outside), calls
// `lost` and lets the program go on instead of ending it at once; true when
// that could be set.
bool WatchDisplay(SDL_Window* window, void (*lost)());
// A second window of the game's own that the same holds for: one destroyed
// from outside with the game's window would otherwise end the process on
// an error of GLX.
bool WatchWindow(SDL_Window* window);
// Once the window or its display is lost, nothing may wait on them: SDL
// would wait for the window's replies for ever when it takes it down.
bool WindowLost();

}  // namespace Engine::X11
