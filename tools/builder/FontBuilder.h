#pragma once
// Rasterises a TrueType font into a bitmap font: the font file and its page
// pictures, white glyphs whose alpha is the coverage.

#include <string>
#include <vector>

#include "tools/writers/FontFile.h"
#include "tools/writers/PngFile.h"

namespace QX::Content {

struct CBuiltFont {
    FontFile file;
    std::vector<CPicture> pages;
};

// The characters of the demo fonts: printable ASCII (the backslash among
// them) and printable Latin-1.
std::vector<char16_t> DemoCharacters();

// False with a message on standard error when the font cannot be read.
bool BuildFont(const std::string& ttfPath, int pixelSize, const std::vector<char16_t>& characters,
               int pageSize, CBuiltFont& out);

}  // namespace QX::Content
