#pragma once
// Text typed by the user arrives as UTF-8 and goes to the game as UTF-16
// code units, the way a Windows window receives its characters.

#include <cstdint>
#include <string_view>
#include <vector>

namespace Engine {

// Malformed bytes give U+FFFD each; characters above U+FFFF give a
// surrogate pair.
std::vector<std::uint16_t> Utf8ToUtf16(std::string_view text);

// The character a Windows window receives along with a key press:
// Backspace 8, Enter 13, Escape 27, none with Ctrl or Alt (HGEINP_* flags);
// 0 for every other key, whose text comes as typed text.
int ControlCharForVirtualKey(int vk, int flags);

}  // namespace Engine
