/*
 * Adds at most one break mark to a long text; the mark is the two-character sequence that
 * CountBalloonLines counts, not a newline.
 */
#include "game/level/talk/TextWrap.h"

namespace {

// A break never comes before the fourth character.
constexpr std::wstring::size_type kFirstBreak = 3;
const wchar_t* const kBreakMark = L"\\n";

}  // namespace

std::wstring WrapTextLines(const std::wstring& text, unsigned int limit) {
    std::wstring result = text;
    if (text.size() <= limit) return result;
    const auto blank = text.find(L' ', kFirstBreak);
    if (blank != std::wstring::npos) {
        result.replace(blank, 1, kBreakMark);
        return result;
    }
    const auto hyphen = text.find(L'-', kFirstBreak);
    // The hyphen stays on the first line: in "well-known" it is at 4, so the mark goes in at 5.
    if (hyphen != std::wstring::npos) result.insert(hyphen + 1, kBreakMark);
    return result;
}
