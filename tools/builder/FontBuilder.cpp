/*
 * Renders the wanted characters one by one with FreeType, packs their bitmaps onto square pages
 * and records for each where it lies and how it is placed against the pen. BuildFont drives this:
 * it reads the line measures, then loads a glyph, lets CShelfPacker find a spot and copies the
 * pixels. One character that fails makes the whole font fail.
 */
#include "tools/builder/FontBuilder.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <memory>

namespace QX::Content {
namespace {

// Glyphs sit on shelves with one clear pixel around each, so that filtering
// never picks up a neighbour.
constexpr int kGap = 1;

// Releases on every return path, also when only the library was opened. The face goes first,
// because closing the library destroys its faces as well.
struct CFreeType {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    ~CFreeType() {
        if (face) FT_Done_Face(face);
        if (library) FT_Done_FreeType(library);
    }
};

// Fills a page left to right in rows as high as their tallest glyph. Earlier pages are not
// revisited. On a page of 256 a first glyph of 10 x 20 lands at 1, 1; the next starts at x 12, and
// the next row at y 22 if none is taller.
struct CShelfPacker {
    int pageSize;
    int x = kGap, y = kGap, shelf = 0;
    int page = -1;

    // Places a w x h rectangle; starts a new page when the current one is full.
    bool Place(int w, int h, int& outX, int& outY, int& outPage) {
        // The gap on both sides leaves at most 254 of 256 pixels. Anything larger would not fit an
        // empty page either.
        if (w + 2 * kGap > pageSize || h + 2 * kGap > pageSize) return false;
        if (page < 0 || x + w + kGap > pageSize) {
            x = kGap;
            y += shelf + kGap;
            shelf = 0;
        }
        if (page < 0 || y + h + kGap > pageSize) {
            ++page;
            x = y = kGap;
            shelf = 0;
        }
        outX = x, outY = y, outPage = page;
        x += w + kGap;
        if (h > shelf) shelf = h;
        return true;
    }
};

}  // namespace

std::vector<char16_t> DemoCharacters() {
    std::vector<char16_t> chars;
    for (char16_t c = 0x20; c <= 0x7E; ++c) chars.push_back(c);
    // The control codes from 0x7F to 0x9F are left out, which makes 95 + 96 = 191 characters.
    for (char16_t c = 0xA0; c <= 0xFF; ++c) chars.push_back(c);
    return chars;
}

bool BuildFont(const std::string& ttfPath, int pixelSize, const std::vector<char16_t>& characters, int pageSize,
               CBuiltFont& out) {
    CFreeType ft;
    if (FT_Init_FreeType(&ft.library) != 0 || FT_New_Face(ft.library, ttfPath.c_str(), 0, &ft.face) != 0 ||
        FT_Set_Pixel_Sizes(ft.face, 0, static_cast<FT_UInt>(pixelSize)) != 0) {
        std::fprintf(stderr, "cannot read the font %s\n", ttfPath.c_str());
        return false;
    }
    const FT_Size_Metrics& metrics = ft.face->size->metrics;
    // FreeType gives these in 1/64 pixel: 1344 >> 6 is 21.
    const int ascent = static_cast<int>(metrics.ascender >> 6);
    const int lineHeight = static_cast<int>(metrics.height >> 6);

    // The pen's line is the baseline: value3 - value1 is the line height and
    // value3 - value2 the ascent.
    out = {};
    // With a line height of 26 and an ascent of 21, value1 to value3 become 0, 5 and 26.
    out.file.value1 = 0;
    out.file.value3 = static_cast<std::int16_t>(lineHeight);
    out.file.value2 = static_cast<std::int16_t>(lineHeight - ascent);
    out.file.value4 = 0;

    CShelfPacker packer{pageSize};
    for (char16_t code : characters) {
        if (FT_Load_Char(ft.face, code, FT_LOAD_RENDER) != 0) {
            std::fprintf(stderr, "no glyph for U+%04X in %s\n", static_cast<unsigned>(code), ttfPath.c_str());
            return false;
        }
        // The slot belongs to the face and the next load overwrites it, so its pixels are copied
        // within this pass.
        const FT_GlyphSlot slot = ft.face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        const int w = static_cast<int>(bitmap.width), h = static_cast<int>(bitmap.rows);
        FontGlyph glyph;
        glyph.code = code;
        // The sign is turned: a bitmap_left of 2 gives left -2, and an advance of 13 pixels then
        // gives advanceTo 11.
        glyph.left = static_cast<std::int16_t>(-slot->bitmap_left);
        glyph.advanceTo = static_cast<std::int16_t>(glyph.left + (slot->advance.x >> 6));
        glyph.top = static_cast<std::int16_t>(slot->bitmap_top);
        // A blank such as the space has no bitmap and takes no room on a page, but it is still
        // recorded for its advance.
        if (w > 0 && h > 0) {
            int x = 0, y = 0, page = 0;
            if (!packer.Place(w, h, x, y, page)) {
                std::fprintf(stderr, "glyph U+%04X does not fit a page\n", static_cast<unsigned>(code));
                return false;
            }
            // Place opens at most one page per call, so adding one is enough.
            if (static_cast<int>(out.pages.size()) <= page) out.pages.emplace_back(pageSize, pageSize, 0x00FFFFFFu);
            CPicture& picture = out.pages[static_cast<std::size_t>(page)];
            for (int row = 0; row < h; ++row)
                for (int col = 0; col < w; ++col) {
                    // Rows lie pitch bytes apart, which can be more than w.
                    const unsigned coverage = bitmap.buffer[row * bitmap.pitch + col];
                    // Coverage 128 gives 0x80FFFFFF. Clear pixels are white too, so filtering does
                    // not darken the edges.
                    picture.At(x + col, y + row) = (coverage << 24) | 0x00FFFFFFu;
                }
            glyph.page = static_cast<std::uint16_t>(page);
            glyph.x = static_cast<std::int16_t>(x);
            glyph.y = static_cast<std::int16_t>(y);
            glyph.width = static_cast<std::int16_t>(w);
            glyph.height = static_cast<std::int16_t>(h);
        }
        out.file.glyphs.push_back(glyph);
    }
    // Even a font of blanks alone gets one page.
    if (out.pages.empty()) out.pages.emplace_back(pageSize, pageSize, 0x00FFFFFFu);
    out.file.pageCount = static_cast<std::int16_t>(out.pages.size());
    return true;
}

}  // namespace QX::Content
