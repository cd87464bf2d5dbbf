// Typed text as UTF-16 units, as a Windows window would get it.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/common/TextInput.h"

namespace {

TEST(TextInput, Utf8BecomesUtf16Units) {
    struct Case {
        const char* utf8;
        std::vector<std::uint16_t> units;
    };
    const Case cases[] = {
        {"Ab", {0x41, 0x62}},
        {"\xC3\xA9", {0xE9}},
        {"\xE2\x82\xAC", {0x20AC}},
        {"\xF0\x9F\x98\x80", {0xD83D, 0xDE00}},
        {"\xC3", {0xFFFD}},               // cut short
        {"\xC0\xAF", {0xFFFD, 0xFFFD}},   // overlong '/'
        {"\xED\xA0\x80", {0xFFFD, 0xFFFD, 0xFFFD}},  // a lone surrogate
        {"\xFF" "a", {0xFFFD, 0x61}},
    };
    for (const Case& c : cases) EXPECT_EQ(Engine::Utf8ToUtf16(c.utf8), c.units) << c.utf8;
}

}  // namespace
