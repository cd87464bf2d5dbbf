/*
 * Checks how a byte reader decodes counts, fixed-width numbers and strings, and what it does when
 * the data ends too early. Small adapters turn each read method into one function type, so a
 * single table can run them all. Every table row is read twice from the same bytes: by a strict
 * reader, which fails and keeps the output as it was, and by a lenient one, which fills in zeros
 * and succeeds. Ok tells afterwards whether the lenient reader had to fill anything in.
 */
#include "framework/core/FieldReader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using QX::CFieldReader;
using QX::EMissingBytes;

// Put into the output before each read, so a failed strict read can be told from one that wrote
// zero. It fits an int, so the narrowing in the adapters does not change it.
constexpr long long kUntouched = 0x5EED;

// One field read into a wide integer, so that every kind fits one table.
using ReadField = std::function<bool(CFieldReader&, long long&)>;

// The method is a template argument, so the lambda needs no capture. The local starts from out and
// is always copied back: if the reader leaves it alone, the caller gets its own starting value
// again.
template <bool (CFieldReader::*Read)(int&)>
ReadField Integer() {
    return [](CFieldReader& reader, long long& out) {
        int value = static_cast<int>(out);
        const bool ok = (reader.*Read)(value);
        out = value;
        return ok;
    };
}

ReadField Count() {
    return [](CFieldReader& reader, long long& out) {
        unsigned value = static_cast<unsigned>(out);
        const bool ok = reader.VarUInt(value);
        out = value;
        return ok;
    };
}

ReadField Long() {
    return [](CFieldReader& reader, long long& out) {
        auto value = static_cast<std::uint64_t>(out);
        const bool ok = reader.UInt64BE(value);
        out = static_cast<long long>(value);
        return ok;
    };
}

// Compares floats by their bit pattern, which makes the expected value exact and lets it share the
// integer column. The widening from 32 bits leaves the upper half of out zero.
ReadField FloatBits() {
    return [](CFieldReader& reader, long long& out) {
        float value = 0.0f;
        std::memcpy(&value, &out, sizeof value);
        const bool ok = reader.FloatLE(value);
        std::uint32_t bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        out = bits;
        return ok;
    };
}

// One row of the field table: the bytes, the read to run on them, and the separate results
// expected from the strict and the lenient reader.
struct SFieldCase {
    const char* what;
    ReadField read;
    Bytes bytes;
    // The strict reader: whether the read succeeds, what it gives (the
    // output stays untouched when it fails) and the bytes it leaves (none
    // once it failed).
    bool strictOk;
    long long strictValue;
    unsigned strictLeft;
    // The lenient reader, which always reads: what it gives, whether every
    // byte was there, and the bytes it leaves.
    long long zeroValue;
    bool zeroWhole;
    unsigned zeroLeft;
};

// A count of 0xAC 0x02 is 0x2C + 2 * 128 = 300. The fifth byte may only add bits 28 to 31, so 0x0F
// is its largest value and 0x10 would need a 33rd bit. Such a malformed count reads as 0 in the
// lenient reader, yet Ok stays true, because no byte was missing. The six-byte count leaves one
// byte behind, as reading stops after five.
TEST(FieldReaderTest, FieldsReadAsEncodedAndDataEndingInsideOneIsSeen) {
    const std::uint32_t one = 0x3F800000;  // 1.0f
    const SFieldCase kCases[] = {
        // Counts: 7 bits per byte, low group first, at most five bytes.
        {"count 0", Count(), {0x00}, true, 0, 0, 0, true, 0},
        {"count 127", Count(), {0x7F}, true, 127, 0, 127, true, 0},
        {"count 128", Count(), {0x80, 0x01}, true, 128, 0, 128, true, 0},
        {"count 300", Count(), {0xAC, 0x02}, true, 300, 0, 300, true, 0},
        {"count 16383", Count(), {0xFF, 0x7F}, true, 16383, 0, 16383, true, 0},
        {"count 16384", Count(), {0x80, 0x80, 0x01}, true, 16384, 0, 16384, true, 0},
        {"largest count", Count(), {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 0x2A}, true, 0xFFFFFFFF, 1, 0xFFFFFFFF, true, 1},
        {"count of six bytes", Count(), {0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, false, kUntouched, 0, 0, true, 1},
        {"count of 33 bits", Count(), {0x80, 0x80, 0x80, 0x80, 0x10}, false, kUntouched, 0, 0, true, 0},
        {"count cut short", Count(), {0xAC}, false, kUntouched, 0, 0x2C, false, 0},
        {"count of no bytes", Count(), {}, false, kUntouched, 0, 0, false, 0},
        // Integers of the tables (little-endian) and of the settings and
        // fonts (big-endian).
        {"int8", Integer<&CFieldReader::Int8>(), {0xFF, 0x01}, true, -1, 1, -1, true, 1},
        {"int16 LE", Integer<&CFieldReader::Int16LE>(), {0xFE, 0xFF}, true, -2, 0, -2, true, 0},
        {"uint16 LE", Integer<&CFieldReader::UInt16LE>(), {0xFE, 0xFF}, true, 0xFFFE, 0, 0xFFFE, true, 0},
        {"int32 LE", Integer<&CFieldReader::Int32LE>(), {1, 2, 3, 4}, true, 0x04030201, 0, 0x04030201, true, 0},
        {"int16 BE", Integer<&CFieldReader::Int16BE>(), {0x80, 0x00}, true, -32768, 0, -32768, true, 0},
        {"uint16 BE", Integer<&CFieldReader::UInt16BE>(), {0xFF, 0xFE}, true, 0xFFFE, 0, 0xFFFE, true, 0},
        {"int32 BE", Integer<&CFieldReader::Int32BE>(), {0, 0, 1, 2}, true, 258, 0, 258, true, 0},
        {"int32 BE of -1", Integer<&CFieldReader::Int32BE>(), {0xFF, 0xFF, 0xFF, 0xFF}, true, -1, 0, -1, true, 0},
        {"float LE", FloatBits(), {0x00, 0x00, 0x80, 0x3F}, true, one, 0, one, true, 0},
        {"uint64 BE", Long(), {1, 2, 3, 4, 5, 6, 7, 8}, true, 0x0102030405060708, 0, 0x0102030405060708, true, 0},
        // One byte short: the strict reader fails and has nothing more to
        // read, the lenient one reads the missing byte as zero.
        {"int16 LE short", Integer<&CFieldReader::Int16LE>(), {0xFE}, false, kUntouched, 0, 0xFE, false, 0},
        {"int16 BE short", Integer<&CFieldReader::Int16BE>(), {0x12}, false, kUntouched, 0, 0x1200, false, 0},
        {"int32 BE short", Integer<&CFieldReader::Int32BE>(), {0, 0, 1}, false, kUntouched, 0, 256, false, 0},
        {"int32 LE short", Integer<&CFieldReader::Int32LE>(), {1, 2, 3}, false, kUntouched, 0, 0x030201, false, 0},
        {"uint64 BE short", Long(), {1, 2, 3, 4, 5, 6, 7}, false, kUntouched, 0, 0x0102030405060700, false, 0},
        {"int8 of no bytes", Integer<&CFieldReader::Int8>(), {}, false, kUntouched, 0, 0, false, 0},
    };
    // For data that is cut short, the byte order decides where the zero lands: 0x12 read
    // big-endian gives 0x1200, while 0xFE read little-endian stays 0xFE.
    for (const SFieldCase& c : kCases) {
        CFieldReader strict(c.bytes.data(), c.bytes.size());
        long long value = kUntouched;
        EXPECT_EQ(c.read(strict, value), c.strictOk) << c.what;
        EXPECT_EQ(value, c.strictValue) << c.what;
        EXPECT_EQ(strict.Ok(), c.strictOk) << c.what;
        EXPECT_EQ(strict.Remaining(), c.strictLeft) << c.what;

        CFieldReader lenient(c.bytes.data(), c.bytes.size(), EMissingBytes::Zero);
        // Without setting the marker again, the lenient read would start from whatever the strict
        // read had left.
        value = kUntouched;
        EXPECT_TRUE(c.read(lenient, value)) << c.what;
        EXPECT_EQ(value, c.zeroValue) << c.what;
        EXPECT_EQ(lenient.Ok(), c.zeroWhole) << c.what;
        EXPECT_EQ(lenient.Remaining(), c.zeroLeft) << c.what;
    }
}

struct SStringCase {
    const char* what;
    bool wide;
    Bytes bytes;
    bool strictOk;
    std::wstring strictText;  // "stale" when the read fails
    std::wstring zeroText;
    bool zeroWhole;
};

// A narrow string as wide, byte by byte, so that one table holds both kinds.
bool ReadText(CFieldReader& reader, bool wide, std::wstring& out) {
    if (wide) return reader.WString(out);
    // Starts from the caller's text, so that a failed read, which leaves the narrow string alone,
    // gives the same text back and the "stale" check works for both kinds.
    std::string narrow(out.begin(), out.end());
    const bool ok = reader.String(narrow);
    out.clear();
    // Going through unsigned char keeps a byte of 0x80 or more from being sign-extended into a
    // different wide character.
    for (const char c : narrow) out.push_back(static_cast<wchar_t>(static_cast<unsigned char>(c)));
    return ok;
}

// The count is in units, not bytes: a wide count of 2 covers four bytes, high byte first. When the
// count promises more than there is, the lenient reader keeps only whole units. The huge count
// followed by 61 62 63 therefore gives "abc" as narrow text but the single unit 0x6162 as wide
// text, with the odd last byte dropped.
TEST(FieldReaderTest, StringsAreACountAndTheirUnitsAndBadCountsNeverReachPastTheData) {
    const Bytes hugeCount = {0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'a', 'b', 'c'};
    const SStringCase kCases[] = {
        {"empty narrow", false, {0x00}, true, L"", L"", true},
        {"narrow", false, {0x03, 'a', 'b', 'c', 0x00}, true, L"abc", L"abc", true},
        {"narrow count past the end", false, {0x05, 'x', 'y'}, false, L"stale", L"xy", false},
        {"narrow huge count", false, hugeCount, false, L"stale", L"abc", false},
        {"narrow count of six bytes", false, {0x80, 0x80, 0x80, 0x80, 0x80, 0x01, 'a'}, false, L"stale", L"", true},
        {"narrow without a count", false, {}, false, L"stale", L"", false},
        {"empty wide", true, {0x00}, true, L"", L"", true},
        {"wide", true, {0x01, 0x00, 0xE9}, true, L"\u00E9", L"\u00E9", true},
        {"wide units high byte first", true, {0x02, 0x20, 0xAC, 0x00, 0x62}, true, L"\u20ACb", L"\u20ACb", true},
        {"wide unit cut in half", true, {0x01, 0x00}, false, L"stale", L"", false},
        {"wide huge count", true, hugeCount, false, L"stale", {L'\x6162'}, false},
    };
    for (const SStringCase& c : kCases) {
        CFieldReader strict(c.bytes.data(), c.bytes.size());
        std::wstring text = L"stale";
        EXPECT_EQ(ReadText(strict, c.wide, text), c.strictOk) << c.what;
        EXPECT_EQ(text, c.strictText) << c.what;
        EXPECT_EQ(strict.Ok(), c.strictOk) << c.what;

        CFieldReader lenient(c.bytes.data(), c.bytes.size(), EMissingBytes::Zero);
        text = L"stale";
        EXPECT_TRUE(ReadText(lenient, c.wide, text)) << c.what;
        EXPECT_EQ(text, c.zeroText) << c.what;
        EXPECT_EQ(lenient.Ok(), c.zeroWhole) << c.what;
    }
}

TEST(FieldReaderTest, AStrictReaderStaysFailedOnceAFieldRanPastTheEnd) {
    const Bytes bytes = {0x00, 0x00, 0x01, 0x07};
    CFieldReader reader(bytes.data(), bytes.size());
    int value = 0;
    // The first read takes all four bytes and succeeds, so the second one is what fails. The &&
    // runs them in order.
    EXPECT_FALSE(reader.Int32BE(value) && reader.Int32BE(value));
    EXPECT_FALSE(reader.Ok());
    EXPECT_EQ(reader.Remaining(), 0u);
    int byte = -1;
    EXPECT_FALSE(reader.Int8(byte));
    EXPECT_EQ(byte, -1);
    // Even a skip of nothing, which needs no data, reports the earlier failure.
    EXPECT_FALSE(reader.Skip(0));
}

// After skipping two of three bytes, one is left, so a second strict skip of two fails. The
// lenient skip of five succeeds, but it ends at the last byte and Ok records the shortage.
TEST(FieldReaderTest, SkipsStopAtTheEnd) {
    const Bytes bytes = {1, 2, 3};
    CFieldReader strict(bytes.data(), bytes.size());
    EXPECT_TRUE(strict.Skip(2));
    EXPECT_FALSE(strict.Skip(2));
    CFieldReader lenient(bytes.data(), bytes.size(), EMissingBytes::Zero);
    EXPECT_TRUE(lenient.Skip(5));
    EXPECT_FALSE(lenient.Ok());
    EXPECT_EQ(lenient.Remaining(), 0u);
}

// A null pointer counts as no data whatever length comes with it, so the 16 here must not lead to
// a read. The strict reader keeps the 7; the lenient one replaces it with 0.
TEST(FieldReaderTest, NoDataReadsAsEmpty) {
    CFieldReader strict(nullptr, 16);
    int value = 7;
    EXPECT_FALSE(strict.Int32LE(value));
    EXPECT_EQ(value, 7);
    CFieldReader lenient(nullptr, 16, EMissingBytes::Zero);
    EXPECT_TRUE(lenient.Int32LE(value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(lenient.Ok());
}

}  // namespace
