#include "framework/core/Hash.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The published XXH64 values, so that files saved by one build are read by
// the next; the lengths reach every tail of the 32-byte blocks.
TEST(Hash64, GivesTheStandardValues) {
    struct Case {
        std::size_t length;  // of "ABC...ZABC..."; "abc" for 3
        std::uint64_t expect;
    };
    const Case kCases[] = {
        {0, 0xEF46DB3751D8E999ull},  {3, 0x44BC2CF5AD770999ull},  {31, 0x67C8A75623F38B83ull},
        {32, 0x208D5BED9931592Eull}, {33, 0xDF670AA114FFB566ull}, {39, 0x28B7DCB6D7908C21ull},
        {40, 0x37523D26107DD78Dull}, {64, 0x775D3D73F97690FCull}, {100, 0x90EA05B4DB400364ull},
    };
    for (const Case& c : kCases) {
        std::string text;
        for (std::size_t i = 0; i < c.length; ++i) text.push_back(static_cast<char>('A' + i % 26));
        if (c.length == 3) text = "abc";
        EXPECT_EQ(QX::Hash64(text.data(), text.size()), c.expect) << c.length;
    }
}

}  // namespace
