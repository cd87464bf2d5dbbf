#pragma once
// The engine callbacks (frame, exit request, focus changes), the window's
// messages, the window fit and the table from virtual keys to key ids.

#include <cstdint>

namespace QX::HGENS {

// Engine frame callback; true ends the frame loop.
bool FrameFunc();
// Engine exit request; true lets the window close.
bool ExitFunc();
// Both return false.
bool FocusLostFunc();
bool FocusGainFunc();
// The window's messages (hgeMessageCallback): characters typed, moving and
// resizing, activation.
void WindowProc(int message, std::uint32_t param);
// Fits the window to the desktop in windowed mode.
void FitWindow();
// Clears the held keys and fills the table from virtual keys to key ids.
void BuildKeyTable();
// The key id of a virtual key; 0 for keys without an entry.
int KeyIdForVirtualKey(int virtualKey);

}  // namespace QX::HGENS
