// Builds the demo content pack:
//   quendolin_content CONTENT_FOLDER FONT_FOLDER MODULE_FOLDER OUTPUT_PACK
#include <cstdio>

#include "tools/builder/ContentPack.h"

// Returns 2 for a wrong number of arguments, 1 when building or writing fails and 0 on success. A
// failed build returns before WriteContentPack is called with the output path.
int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s CONTENT_FOLDER FONT_FOLDER MODULE_FOLDER OUTPUT_PACK\n",
                     argc > 0 ? argv[0] : "quendolin_content");
        return 2;
    }
    std::vector<QX::Content::CPackEntry> entries;
    if (!QX::Content::BuildContentPack({argv[1], argv[2], argv[3]}, entries)) return 1;
    return QX::Content::WriteContentPack(argv[4], entries) ? 0 : 1;
}
