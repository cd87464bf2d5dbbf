/*
 * Writes the bitmap-font file in one forward pass and builds the names for it and its page
 * textures.
 */
#include "tools/writers/FontFile.h"

#include <cstdio>

namespace QX::Content {

Bytes WriteFontFile(const FontFile& font) {
    Bytes out;
    PutString(out, font.magic);
    for (std::int16_t v : {font.value1, font.value2, font.value3, font.value4, font.pageCount}) PutInt16BE(out, v);
    // The count is cut to 16 bits, so a font can hold at most 65535 glyphs.
    PutUInt16BE(out, static_cast<std::uint16_t>(font.glyphs.size()));
    for (const FontGlyph& g : font.glyphs) {
        PutUInt16BE(out, g.code);
        PutUInt16BE(out, g.page);
        for (std::int16_t v : {g.left, g.advanceTo, g.top, g.x, g.y, g.width, g.height}) PutInt16BE(out, v);
    }
    return out;
}

std::string FontFileName(int font) { return "Font\\" + std::to_string(font) + ".fnt"; }

std::string FontPageName(int font, int page) {
    char name[64];
    // Font 2, page 7 gives Font\2\2_007.
    std::snprintf(name, sizeof name, "Font\\%d\\%d_%03d", font, font, page);
    return name;
}

}  // namespace QX::Content
