/*
 * Turns typed UTF-8 into UTF-16 units and picks out the few keys that count as characters too. The
 * decoder keeps no state between calls, so a sequence split over two calls is malformed in both.
 */
#include "engine/common/TextInput.h"

#include "framework/core/Hge.h"

namespace Engine {

std::vector<std::uint16_t> Utf8ToUtf16(std::string_view text) {
    std::vector<std::uint16_t> units;
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const size_t size = text.size();
    size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        std::uint32_t code = 0;
        size_t length = 0;
        // The least code a sequence of this length may carry. C0 80 decodes to 0, below 0x80, so
        // it is refused and gives two U+FFFD, one for each byte.
        std::uint32_t minimum = 0;
        if (lead < 0x80) {
            code = lead, length = 1;
        } else if ((lead & 0xE0) == 0xC0) {
            code = lead & 0x1Fu, length = 2, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            code = lead & 0x0Fu, length = 3, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            code = lead & 0x07u, length = 4, minimum = 0x10000;
        } else {
            units.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool valid = i + length <= size;
        for (size_t k = 1; valid && k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80) valid = false;
            else code = (code << 6) | (bytes[i + k] & 0x3Fu);
        }
        if (!valid || code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            units.push_back(0xFFFD);
            // Steps over the lead byte alone, so a good character right after a broken sequence is
            // still read.
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            // U+1F600 leaves 0xF600 here, which splits into D83D and DE00.
            code -= 0x10000;
            units.push_back(static_cast<std::uint16_t>(0xD800 + (code >> 10)));
            units.push_back(static_cast<std::uint16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            units.push_back(static_cast<std::uint16_t>(code));
        }
        i += length;
    }
    return units;
}

int ControlCharForVirtualKey(int vk, int flags) {
    if (flags & (HGEINP_CTRL | HGEINP_ALT)) return 0;
    switch (vk) {
        case HGEK_BACKSPACE: return 8;
        case HGEK_ENTER: return 13;
        case HGEK_ESCAPE: return 27;
        default: return 0;
    }
}

}  // namespace Engine
