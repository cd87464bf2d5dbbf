/*
 * Checks a store of named wide-text values that can also be read and written as integers, the
 * default screen size, and a bounded text formatter. Numbers are kept as decimal text, so GetInt
 * parses on reading and SetInt formats on writing. Only At creates a missing key; the getters
 * leave the store unchanged.
 */
#include <gtest/gtest.h>

#include <climits>
#include <iterator>
#include <string>

#include "framework/core/GameProperties.h"

namespace {

// Leading blanks and one sign are accepted, and parsing stops at the first character that is not a
// digit, so "0x1F" reads as 0. Numbers out of range stop at INT_MAX or INT_MIN instead of
// wrapping.
TEST(GamePropertiesTest, GetIntReadsTheLeadingDecimalNumber) {
    QX::CGameProperties props;
    struct Case {
        const wchar_t* text;
        int expect;
    };
    const Case kCases[] = {
        {L"", 0},          {L"-7", -7},          {L"12ab", 12},          {L" 42", 42},
        {L"\t+5", 5},      {L"abc", 0},          {L"0x1F", 0},           {L"2147483647", INT_MAX},
        {L"99999999999", INT_MAX},               {L"-99999999999", INT_MIN},
        {L"999999999999999999999999", INT_MAX},  {L"-2147483648", INT_MIN},
    };
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        props.At("k") = kCases[i].text;
        EXPECT_EQ(props.GetInt("k"), kCases[i].expect) << "case " << i;
    }
}

TEST(GamePropertiesTest, MissingKeysReadAsZeroAndEmptyWithoutBeingCreated) {
    QX::CGameProperties props;
    EXPECT_EQ(props.GetInt("missing"), 0);
    EXPECT_EQ(props.GetString("missing"), L"");
    EXPECT_FALSE(props.Has("missing"));
    props.SetInt("other", 3);
    // At creates the key with an empty value; it still reads as 0.
    std::wstring& value = props.At("missing");
    EXPECT_TRUE(props.Has("missing"));
    EXPECT_TRUE(value.empty());
    EXPECT_EQ(props.GetInt("missing"), 0);
    // At gives a reference into the store, so this assignment changes what GetInt reads next.
    value = L"15";
    EXPECT_EQ(props.GetInt("missing"), 15);
    EXPECT_EQ(props.GetString("other"), L"3");
}

TEST(GamePropertiesTest, SetIntStoresDecimalText) {
    QX::CGameProperties props;
    for (const int v : {-7, 0, 75, INT_MAX, INT_MIN}) {
        props.SetInt("k", v);
        EXPECT_EQ(props.GetString("k"), std::to_wstring(v));
        EXPECT_EQ(props.GetInt("k"), v);
    }
}

TEST(GamePropertiesTest, DefaultScreenSizeAndOneSharedStore) {
    const QX::THolder<QX::CGameProperties> a = QX::GetGameProperties();
    const QX::THolder<QX::CGameProperties> b = QX::GetGamePropertiesInstance();
    // Both functions hand out the same object, so a value set through one is seen through the
    // other.
    EXPECT_EQ(a.Get(), b.Get());
    EXPECT_EQ(QX::CGameProperties().m_width, 640);
    EXPECT_EQ(QX::CGameProperties().m_height, 480);
}

// A buffer of 32 holds 31 characters and the terminator. The 40-character text is cut to fit and
// reported as -1, not as a length.
TEST(GamePropertiesTest, FormatWideIsBoundedAndTerminated) {
    wchar_t buffer[32];
    EXPECT_EQ(QX::FormatWide(buffer, L"%d/%d", 3, -4), 4);
    EXPECT_EQ(std::wstring(buffer), L"3/-4");
    EXPECT_EQ(QX::FormatWide(buffer, L"%ls", L"0123456789012345678901234567890123456789"), -1);
    EXPECT_EQ(std::wstring(buffer), L"0123456789012345678901234567890");
}

}  // namespace
