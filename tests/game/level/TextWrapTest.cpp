/*
 * Runs a table of texts through WrapTextLines and compares each result with the expected text,
 * which has at most one break.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/level/talk/TextWrap.h"

namespace {

struct SWrapCase {
    const char* name;
    const wchar_t* text;
    unsigned limit;
    const wchar_t* expected;
};

// The break is a backslash followed by the letter n, not a newline character. It replaces a blank
// but is put after a hyphen, which stays.
const SWrapCase kCases[] = {
    {"11 characters stay", L"Fresh bread", 14, L"Fresh bread"},
    {"the first blank, at 8, breaks", L"Tomatoes with creams", 14, L"Tomatoes\\nwith creams"},
    {"no blank: after the first hyphen, at 5", L"Sweet-andsourpork!", 14, L"Sweet-\\nandsourpork!"},
    {"a blank before the fourth character is passed over", L"A bi cake of rice", 14, L"A bi\\ncake of rice"},
    {"15 characters with no blank or hyphen stay", L"Superlongwordxy", 14, L"Superlongwordxy"},
    {"exactly the limit stays", L"Grilled fish 1", 14, L"Grilled fish 1"},
    {"empty text", L"", 0, L""},
};

TEST(TextWrapTest, BreaksOnceAtTheFirstBlankOrAfterTheFirstHyphen) {
    // The case name is printed on failure, since the loop shares one check.
    for (const SWrapCase& c : kCases) {
        EXPECT_EQ(WrapTextLines(c.text, c.limit), c.expected) << c.name;
    }
}

}  // namespace
