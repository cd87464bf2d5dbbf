/*
 * Checks the byte layout of counts, integers and strings in a stream, and how reading copes with
 * damaged data. Writers run against a sink that keeps the bytes and the size of each write;
 * readers run against a source over a fixed byte list that notes the largest request made. Strings
 * are a variable-length count followed by their units, so the count tests cover the ground the
 * string tests stand on.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "framework/core/StreamEncoding.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Counts calls, so that the one-byte-per-call rule of the encoding shows.
struct MemorySink : QX::COutputStream {
    Bytes bytes;
    // One entry per Write call, holding its size; Skip adds zero bytes but no entry.
    std::vector<unsigned> writes;
    unsigned Write(const void* buffer, unsigned count) override {
        const auto* p = static_cast<const std::uint8_t*>(buffer);
        bytes.insert(bytes.end(), p, p + count);
        writes.push_back(count);
        return count;
    }
    unsigned Skip(unsigned count) override {
        bytes.insert(bytes.end(), count, 0);
        return count;
    }
};

struct MemorySource : QX::CInputStream {
    explicit MemorySource(Bytes data) : bytes(std::move(data)) {}
    Bytes bytes;
    // Never passes bytes.size(), since Read and Skip cut their step to what is left; the
    // subtractions there rely on it not to wrap.
    std::size_t pos = 0;
    unsigned largestRead = 0;
    unsigned Read(void* buffer, unsigned count) override {
        // Taken before the cut, so it shows what the reader asked for and not what it got.
        largestRead = std::max(largestRead, count);
        const unsigned n = std::min<std::size_t>(count, bytes.size() - pos);
        // An empty vector may have a null data pointer, which memcpy must not be given even for
        // zero bytes.
        if (n != 0) std::memcpy(buffer, bytes.data() + pos, n);
        pos += n;
        return n;
    }
    unsigned Skip(unsigned count) override {
        const unsigned n = std::min<std::size_t>(count, bytes.size() - pos);
        pos += n;
        return n;
    }
    unsigned Remaining() override { return static_cast<unsigned>(bytes.size() - pos); }
};

TEST(StreamEncodingTest, CountsEncodeSevenBitsPerByteAndRoundTrip) {
    struct Case {
        unsigned value;
        Bytes bytes;
    };
    // The lowest seven bits come first, and the high bit marks that more follow. 300 is 2 * 128 +
    // 44, so it becomes 44 + 0x80 = 0xAC, then 0x02. A full 32-bit value leaves four bits for the
    // fifth byte, hence 0x0F.
    const Case kCases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {16383, {0xFF, 0x7F}},
        {16384, {0x80, 0x80, 0x01}},
        {0xFFFFFFFFu, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
    };
    for (const Case& c : kCases) {
        MemorySink sink;
        QX::WriteVarUInt(sink, c.value);
        EXPECT_EQ(sink.bytes, c.bytes) << c.value;
        // As many writes as bytes, each of size 1.
        EXPECT_EQ(sink.writes, std::vector<unsigned>(c.bytes.size(), 1u)) << c.value;
        MemorySource source(c.bytes);
        EXPECT_EQ(QX::ReadVarUInt(source), c.value);
        EXPECT_EQ(source.Remaining(), 0u);
    }
}

TEST(StreamEncodingTest, IntegersAreBigEndian) {
    struct Case {
        int value;
        Bytes bytes;
    };
    const Case kCases[] = {
        {258, {0x00, 0x00, 0x01, 0x02}},
        {-1, {0xFF, 0xFF, 0xFF, 0xFF}},
        {75, {0x00, 0x00, 0x00, 0x4B}},
        {INT32_MIN, {0x80, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : kCases) {
        MemorySink sink;
        QX::WriteInt32BE(sink, c.value);
        EXPECT_EQ(sink.bytes, c.bytes) << c.value;
        EXPECT_EQ(sink.writes, std::vector<unsigned>(4, 1u));
    }
}

TEST(StreamEncodingTest, WideStringsAreUtf16UnitsHighByteFirst) {
    struct Case {
        std::wstring text;
        Bytes bytes;
        std::wstring readBack;
    };
    // The count is in UTF-16 units, not bytes: the fourth text has count 2 and four bytes after
    // it. For U+1F600, subtracting 0x10000 leaves 0xF600, whose upper ten bits 0x3D give D83D and
    // lower ten 0x200 give DE00. Reading keeps the two units apart, so the text read back differs
    // from the one written.
    const Case kCases[] = {
        {L"", {0x00}, L""},
        {L"A", {0x01, 0x00, 0x41}, L"A"},
        {L"\u00E9", {0x01, 0x00, 0xE9}, L"\u00E9"},
        {L"\u20ACb", {0x02, 0x20, 0xAC, 0x00, 0x62}, L"\u20ACb"},
        // wchar_t is 32 bits here: a character beyond the BMP becomes two units.
        {L"\U0001F600", {0x02, 0xD8, 0x3D, 0xDE, 0x00}, {wchar_t(0xD83D), wchar_t(0xDE00)}},
    };
    for (const Case& c : kCases) {
        MemorySink sink;
        QX::WriteWString(sink, c.text);
        EXPECT_EQ(sink.bytes, c.bytes);
        MemorySource source(c.bytes);
        // Old content must be replaced, also by an empty string.
        std::wstring out = L"stale";
        QX::ReadWString(source, out);
        EXPECT_EQ(out, c.readBack);
        EXPECT_EQ(source.Remaining(), 0u);
    }
}

TEST(StreamEncodingTest, NarrowStringsReadInOneCall) {
    // Two strings back to back, "abc" and an empty one; the final 'z' belongs to neither and must
    // stay unread.
    MemorySource source({0x03, 'a', 'b', 'c', 0x00, 'z'});
    std::string out = "stale";
    QX::ReadString(source, out);
    EXPECT_EQ(out, "abc");
    QX::ReadString(source, out);
    EXPECT_EQ(out, "");
    EXPECT_EQ(source.Remaining(), 1u);
}

// Counts in the data are not trusted: they are cut to what is left, nothing
// is allocated or requested beyond it, and a count never runs past five bytes.
TEST(StreamEncodingTest, BadCountsAreCutToTheBytesLeft) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::string narrow;
        std::wstring wide;
        unsigned largestRead;
    };
    // A wide unit needs two bytes, so of 'a', 'b', 'c' only 0x6162 is read. In the run of 64
    // bytes, five go to the count and 59 are left: 59 narrow characters, or 29 wide ones with one
    // byte over. Where no text follows, the limit of 1 is the single-byte read of the count.
    const Case kCases[] = {
        {"huge count, three bytes left", {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a', 'b', 'c'}, "abc", {L'\x6162'}, 3},
        {"count of 5, two bytes left", {0x05, 'x', 'y'}, "xy", {L'\x7879'}, 2},
        {"count whose last byte never comes", {0x80, 0x80}, "", L"", 1},
        {"endless continuation bytes", Bytes(64, 0xFF), std::string(59, '\xFF'), std::wstring(29, L'\xFFFF'), 59},
        {"empty source", {}, "", L"", 1},
    };
    for (const Case& c : kCases) {
        MemorySource narrowSource(c.bytes);
        std::string narrow;
        QX::ReadString(narrowSource, narrow);
        EXPECT_EQ(narrow, c.narrow) << c.what;
        EXPECT_LE(narrowSource.largestRead, c.largestRead) << c.what;
        // Capacity shows whether memory was reserved for the claimed count. The floor of 15, and
        // of 3 for wide text, allows for the buffer that a libstdc++ string has even when empty.
        EXPECT_LE(narrow.capacity(), std::max<std::size_t>(c.bytes.size(), 15)) << c.what;

        MemorySource wideSource(c.bytes);
        std::wstring wide;
        QX::ReadWString(wideSource, wide);
        EXPECT_EQ(wide, c.wide) << c.what;
        EXPECT_LE(wide.capacity(), std::max<std::size_t>(c.bytes.size(), 3)) << c.what;
    }
}

}  // namespace
