#pragma once
// The bitmap-font file "Font\<n>.fnt": a magic string, four font values, the
// page count, then one 18-byte record per glyph; every 16-bit value is
// big-endian. The page textures are separate files, "Font\<n>\<n>_<page>".

#include <cstdint>
#include <string>
#include <vector>

#include "tools/writers/BigEndian.h"

namespace QX::Content {

inline constexpr const char* kFontMagic = "HGEFN10";

struct FontGlyph {
    std::uint16_t code = 0;  // UTF-16 unit the glyph draws
    std::uint16_t page = 0;
    std::int16_t left = 0;     // drawn this many pixels left of the pen
    std::int16_t advanceTo = 0;  // |advanceTo - left| is the advance
    std::int16_t top = 0;      // drawn this many pixels above the pen's line
    std::int16_t x = 0, y = 0, width = 0, height = 0;  // rectangle on the page
};

struct FontFile {
    std::string magic = kFontMagic;
    // Line height is |value3 - value1|, ascent |value3 - value2|; value4 is
    // added after every glyph.
    std::int16_t value1 = 0, value2 = 0, value3 = 0, value4 = 0;
    std::int16_t pageCount = 0;
    std::vector<FontGlyph> glyphs;
};

Bytes WriteFontFile(const FontFile& font);

// "Font\<n>.fnt" and "Font\<n>\<n>_<page, three digits>" (without extension).
std::string FontFileName(int font);
std::string FontPageName(int font, int page);

}  // namespace QX::Content
