#pragma once
// The engine callbacks and the window's message hook.

#include <cstdint>

namespace QX::HGENS {

// Engine frame callback; true ends the frame loop.
bool FrameFunc();
// Engine exit request; true lets the window close.
bool ExitFunc();
bool FocusLostFunc();
bool FocusGainFunc();
// The window's messages: characters typed, moving and resizing, activation.
void WindowProc(int message, std::uint32_t param);
// Fills the table from virtual keys to the game's key ids.
void BuildKeyTable();

}  // namespace QX::HGENS
