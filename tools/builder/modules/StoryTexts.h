#pragma once
// The written lines of the story dialogs, in French, by their text keys.

#include <span>
#include <string_view>

namespace QX::Content {

struct CStoryLine {
    const char* key;
    const char* text;
};

// Every written line, in the order the story tells them.
std::span<const CStoryLine> StoryLines();

// The line written for the key; null when there is none.
const char* StoryLine(std::string_view key);

}  // namespace QX::Content
