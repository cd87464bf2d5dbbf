#pragma once
// The resource description the game reads, joined from a shared head and
// one script per content module.
//
// The game numbers textures, sprite infos, fonts, text styles and sounds in
// the order the description adds them. The builder reads the same order off
// the text and writes it down as constants (TEX_, SPR_, FONT_, STYLE_, SND_,
// and TEXT_ for the text table's lines), so no script counts by hand and a
// new module never renumbers another's. For the numbers to hold, each kind
// is added with a string literal name, in straight-line code, inside its own
// step function; the joined FillResource runs one step for every part before
// the next step.

#include <string>
#include <vector>

namespace QX::Content {

struct CDescriptionPart {
    std::string name;  // the step functions' prefix: "Splash" gives Splash_Fill
    std::string text;
};

// A texture the game asks for by a fixed id rather than by its constant.
struct CPinnedTexture {
    std::string name;
    int id;
};

// Textures that fill the ids below a pinned one; they have no file and are
// never drawn.
inline constexpr const char* kFillerTexturePrefix = "unused.texture_";

// The step functions a part may define, in the order they run: the head's
// are unprefixed (AddFonts), a module's carry its name (Splash_AddTextures).
const std::vector<std::string>& DescriptionSteps();

// The names given as a string literal to `call` ("AddTexture", ...), in the
// order they stand in the text. Comments are skipped.
std::vector<std::string> DescriptionCallNames(const std::string& description, const std::string& call);

// The head, the numbers, the modules' parts and FillResource, in that order.
// Pinned textures are added after every module's textures, with filler
// textures before each so that it gets its id. False with a message on
// standard error when two things would get one constant, a module's name is
// no script name, or a pinned id is already taken.
bool JoinDescription(const std::string& head, const std::vector<CDescriptionPart>& modules,
                     const std::vector<std::string>& textKeys, std::string& out,
                     const std::vector<CPinnedTexture>& pinned = {});

}  // namespace QX::Content
