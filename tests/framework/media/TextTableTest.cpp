// The text table read from "Binary\textdata.txt".
#include "framework/media/TextTable.h"
#include "tests/framework/media/MediaFixture.h"
#include "tools/writers/TextTable.h"

namespace QX::Testing {
namespace {

using TextTableTest = CMediaTest;

// The prefix is seven digits and a tab, 8 units in all. The loader drops the first 8 units of a
// value whatever they are, as "tt.short" below shows.
std::u16string Prefixed(const std::u16string& text) { return u"0000000\t" + text; }

TEST_F(TextTableTest, PairsWithCrlfAndTheFirstOfTwoKeys) {
    // Counts and numbers are checked relative to this, so entries already in the table do not
    // matter.
    const int base = HGENS::GetTextCount();
    AddFile("Binary\\textdata.txt", Content::WriteUtf16Lines({u"tt.hello", Prefixed(u"Hello\\nworld"), u"tt.dup",
                                                              Prefixed(u"first"), u"tt.dup", Prefixed(u"second"),
                                                              u"tt.short", u"1234567890123"},
                                                             u"\r\n"));
    HGENS::LoadTextTable();
    // The repeated key adds an entry too: tt.hello is base, the two tt.dup are base + 1 and base +
    // 2, and tt.short is base + 3.
    EXPECT_EQ(HGENS::GetTextCount(), base + 4);
    // The backslash and the n stay two characters; loading does not turn them into a line break.
    EXPECT_STREQ(HGENS::FindText("tt.hello"), L"Hello\\nworld");
    EXPECT_STREQ(HGENS::FindText("tt.dup"), L"first");
    EXPECT_STREQ(HGENS::GetTextByNumber(base + 2), L"second");  // still numbered
    EXPECT_STREQ(HGENS::FindText("tt.short"), L"90123");          // 13 units less the prefix of 8
    EXPECT_STREQ(HGENS::FindText("tt.missing"), L"");
    EXPECT_STREQ(HGENS::GetTextByNumber(-1), L"");
}

TEST_F(TextTableTest, LineFeedsAloneAndKeysNarrowedToBytes) {
    const int base = HGENS::GetTextCount();
    // The unit U+0141 narrows to its low byte 0x41.
    AddFile("Binary\\textdata.txt",
            Content::WriteUtf16Lines({u"tt.\u0141", Prefixed(u"\u00e9t\u00e9"), u"tt.tiny", u"abc"}, u"\n"));
    HGENS::LoadTextTable();
    EXPECT_EQ(HGENS::GetTextCount(), base + 2);
    EXPECT_STREQ(HGENS::FindText("tt.A"), L"\u00e9t\u00e9");
    // FindText also gives an empty string for an unknown key, so it is the count of base + 2 that
    // shows this pair was stored.
    EXPECT_STREQ(HGENS::FindText("tt.tiny"), L"");  // shorter than the prefix
}

TEST_F(TextTableTest, MalformedFilesAddNothing) {
    const int before = HGENS::GetTextCount();
    HGENS::LoadTextTable();  // no file at all
    EXPECT_EQ(HGENS::GetTextCount(), before);

    struct Case {
        const char* what;
        Content::Bytes bytes;
    };
    Content::Bytes noSignature = Content::WriteUtf16Lines({u"tt.x", Prefixed(u"x")});
    // Removes the two signature bytes and leaves the rest well formed, so the missing signature
    // alone must make the loader refuse the file.
    noSignature.erase(noSignature.begin(), noSignature.begin() + 2);
    const Case cases[] = {
        {"empty", {}},
        {"no signature", noSignature},
        {"big-endian signature", {0xFE, 0xFF, 0, 'k', 0, '\n'}},
        {"key without its line feed", {0xFF, 0xFE, 't', 0, 't', 0, '.', 0, 'k', 0}},
    };
    for (const Case& c : cases) {
        const int base = HGENS::GetTextCount();
        AddFile("Binary\\textdata.txt", c.bytes);
        HGENS::LoadTextTable();
        EXPECT_EQ(HGENS::GetTextCount(), base) << c.what;
    }
}

TEST_F(TextTableTest, TheWritersTableReadsBackInOrder) {
    const int base = HGENS::GetTextCount();
    // The writer is given bare texts and they come back whole, so it supplies the 8-unit prefix
    // itself.
    AddFile("Binary\\textdata.txt", Content::WriteTextTable({{"tt.w0", u"zero"}, {"tt.w1", u"one"}}));
    HGENS::LoadTextTable();
    EXPECT_STREQ(HGENS::GetTextByNumber(base), L"zero");
    EXPECT_STREQ(HGENS::FindText("tt.w1"), L"one");
}

}  // namespace
}  // namespace QX::Testing
