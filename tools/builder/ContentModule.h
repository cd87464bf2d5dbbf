#pragma once
// What one screen or resource module brings to the demo pack: the pictures
// for the textures that the resource description names, the texts of the
// text table, and binary files of its own. Each module lives in its own file under modules/ and is
// listed in Modules.cpp.

#include <string>
#include <vector>

#include "tools/builder/Canvas.h"
#include "tools/writers/BigEndian.h"

namespace QX::Content {

struct CPainting {
    std::string texture;  // the name given to AddTexture in the description
    int width;
    int height;
    void (*paint)(CCanvas& canvas);
};

struct CText {
    std::string key;
    std::string text;  // UTF-8; "\\n" (backslash, n) breaks the line
};

struct CDataFile {
    std::string name;  // the pack's name, such as "Binary\\objects.obj"
    Bytes data;
};

struct CContentModule {
    std::string name;
    std::vector<CPainting> paintings;
    std::vector<CText> texts;
    // Appends the module's binary files; null when it has none.
    void (*dataFiles)(std::vector<CDataFile>& files) = nullptr;
};

// Every module, in the order their texts go into the text table.
const std::vector<const CContentModule*>& ContentModules();

// A bitmap font of the pack: font number n is "Font\<n>.fnt".
struct CFontSpec {
    int number;
    std::string file;  // a file of the font folder given to the builder
    int pixelSize;
};

const std::vector<CFontSpec>& ContentFonts();

}  // namespace QX::Content
