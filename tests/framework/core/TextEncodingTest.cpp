#include <gtest/gtest.h>

#include <string>

#include "framework/core/TextEncoding.h"

namespace {

TEST(TextEncodingTest, PathsSurviveTheRoundTripThroughWideText) {
    struct Case {
        std::string utf8;
        std::wstring wide;
    };
    const Case kCases[] = {
        {"Setting", L"Setting"},
        {"/home/j\xC3\xA9r\xC3\xB4me", L"/home/j\u00E9r\u00F4me"},
        {"\xE2\x82\xAC", L"\u20AC"},
        {"\xF0\x9F\x98\x80", {wchar_t(0xD83D), wchar_t(0xDE00)}},  // two UTF-16 units
        // Bytes that are not UTF-8 come through as they were.
        {"a\xFF" "b", {L'a', wchar_t(0xDCFF), L'b'}},
        {"\xE2\x82", {wchar_t(0xDCE2), wchar_t(0xDC82)}},
        {"\xC0\xAF", {wchar_t(0xDCC0), wchar_t(0xDCAF)}},  // an overlong slash is not a slash
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(QX::Utf8ToWide(c.utf8), c.wide) << c.utf8;
        EXPECT_EQ(QX::WideToUtf8(c.wide), c.utf8) << c.utf8;
    }
}

TEST(TextEncodingTest, UnpairedSurrogatesBecomeTheReplacementCharacter) {
    EXPECT_EQ(QX::WideToUtf8({wchar_t(0xD800), L'x'}), "\xEF\xBF\xBDx");
    EXPECT_EQ(QX::WideToUtf8({wchar_t(0xDE00)}), "\xEF\xBF\xBD");
    EXPECT_EQ(QX::WideToUtf8({wchar_t(0x1F600)}), "\xF0\x9F\x98\x80");  // a whole character in one wchar_t
}

}  // namespace
