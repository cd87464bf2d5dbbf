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

}  // namespace Engine
