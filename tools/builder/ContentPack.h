#pragma once
// Puts the demo pack together: the resource description joined from its
// head and the modules' scripts, a picture for every texture it names, the
// bitmap fonts and the text table.

#include <string>
#include <vector>

#include "tools/writers/BigEndian.h"

namespace QX::Content {

inline constexpr const char* kDescriptionName = "Animation\\effects.as";

// The names given to AddTexture("...") in a description, in the order the
// calls stand in the text. Comments are skipped.
std::vector<std::string> DescriptionTextureNames(const std::string& description);

// "Texture\<id>" for texture id n.
std::string TextureFileName(int id);

struct CPackEntry {
    std::string name;
    Bytes data;
};

struct CPackSources {
    std::string contentFolder;  // holds Animation/effects.as, the description's head
    std::string fontFolder;     // holds the TrueType files of the fonts
    std::string moduleFolder;   // holds the modules' scripts, Name.as; none when empty
};

// False with a message on standard error when something is missing.
bool BuildContentPack(const CPackSources& sources, std::vector<CPackEntry>& entries);

// Writes the entries as a zip archive; the file appears only when it is complete.
bool WriteContentPack(const std::string& path, const std::vector<CPackEntry>& entries);

}  // namespace QX::Content
