#pragma once
// What one screen or resource module brings to the demo pack: the pictures
// for the textures that its description names, the texts of the text table
// and any other files it makes by code (data tables, sounds). Each module
// lives in its own files under modules/: Name.cpp holds what it makes and
// registers it with QX_CONTENT_MODULE, Name.as beside it holds the module's
// part of the resource description. Adding a module needs no edit anywhere
// else.

#include <string>
#include <vector>

#include "tools/builder/Canvas.h"
#include "tools/builder/Description.h"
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

struct CPackFile {
    std::string name;  // its name in the pack: "Binary\\objects.dat"
    Bytes (*make)();
};

struct CContentModule {
    std::string name;
    std::vector<CPainting> paintings;
    std::vector<CText> texts;
    std::vector<CPackFile> files = {};
    // Textures the game reads by a fixed id; each also needs its painting.
    std::vector<CPinnedTexture> pinnedTextures = {};
};

// Every registered module, ordered by name: the order their texts go into
// the text table. Registration order across files is not defined, so the
// name gives the order.
const std::vector<const CContentModule*>& ContentModules();

// Adds a module to ContentModules() while the program starts.
class CContentModuleRegistrar {
public:
    explicit CContentModuleRegistrar(const CContentModule& module);
};

#define QX_CONTENT_MODULE(module) \
    const ::QX::Content::CContentModuleRegistrar module##Registrar { module }

// A bitmap font of the pack: font number n is "Font\<n>.fnt".
struct CFontSpec {
    int number;
    std::string file;  // a file of the font folder given to the builder
    int pixelSize;
};

const std::vector<CFontSpec>& ContentFonts();

}  // namespace QX::Content
