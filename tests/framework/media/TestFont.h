#pragma once
// The small bitmap font of the media tests.

#include "tools/writers/FontFile.h"

namespace QX::Testing {

// Height 20, ascent 16. 'A' advances 10 and is drawn 1 pixel right of the
// pen, 'B' advances 12; both stand 15 pixels above the pen's line.
inline Content::FontFile TestFont() {
    Content::FontFile font;
    font.value1 = 0;
    font.value2 = 4;
    font.value3 = 20;
    font.pageCount = 1;
    font.glyphs = {
        {u'A', 0, -1, 9, 15, 0, 0, 8, 16},
        {u'B', 0, 0, 12, 15, 8, 0, 10, 16},
    };
    return font;
}

}  // namespace QX::Testing
