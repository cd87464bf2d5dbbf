/*
 * Turns counts, integers and strings into bytes and back. The readers hand the work to a temporary
 * CFieldReader over the caller's stream, while the writers split values into single bytes by
 * shifting, so the result does not depend on the machine's byte order.
 */
#include "framework/core/StreamEncoding.h"

#include <cstdint>

#include "framework/core/FieldReader.h"

namespace QX {

namespace {

void WriteByte(COutputStream& sink, std::uint8_t byte) { sink.Write(&byte, 1); }

void WriteUnit(COutputStream& sink, std::uint16_t unit) {
    WriteByte(sink, static_cast<std::uint8_t>(unit >> 8));
    WriteByte(sink, static_cast<std::uint8_t>(unit & 0xFF));
}

// The UTF-16 units of one wide character.
int ToUnits(wchar_t c, std::uint16_t (&units)[2]) {
    const auto code = static_cast<std::uint32_t>(c);
    if (code <= 0xFFFF) {
        units[0] = static_cast<std::uint16_t>(code);
        return 1;
    }
    if (code <= 0x10FFFF) {
        // The 20 bits left after the subtraction are split ten and ten: U+1F600 gives v = 0xF600
        // and the units D83D DE00.
        const std::uint32_t v = code - 0x10000;
        units[0] = static_cast<std::uint16_t>(0xD800 | (v >> 10));
        units[1] = static_cast<std::uint16_t>(0xDC00 | (v & 0x3FF));
        return 2;
    }
    units[0] = 0xFFFD;
    return 1;
}

}  // namespace

unsigned ReadVarUInt(CInputStream& source) {
    unsigned value = 0;
    CFieldReader(source, EMissingBytes::Zero).VarUInt(value);
    return value;
}

void ReadString(CInputStream& source, std::string& out) {
    out.clear();
    CFieldReader(source, EMissingBytes::Zero).String(out);
}

void ReadWString(CInputStream& source, std::wstring& out) {
    out.clear();
    CFieldReader(source, EMissingBytes::Zero).WString(out);
}

void WriteVarUInt(COutputStream& sink, unsigned count) {
    // The test comes last so that a count of 0 still writes one byte. 300 is written as AC 02.
    do {
        std::uint8_t byte = count & 0x7F;
        count >>= 7;
        if (count != 0) byte |= 0x80;
        WriteByte(sink, byte);
    } while (count != 0);
}

void WriteInt32BE(COutputStream& sink, int value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 24; shift >= 0; shift -= 8) WriteByte(sink, static_cast<std::uint8_t>(bits >> shift));
}

// Goes over the text twice because the count precedes the units and counts units, not characters:
// 'a' followed by U+1F600 has a count of 3.
void WriteWString(COutputStream& sink, const std::wstring& text) {
    unsigned count = 0;
    std::uint16_t units[2];
    for (const wchar_t c : text) count += ToUnits(c, units);
    WriteVarUInt(sink, count);
    for (const wchar_t c : text) {
        const int n = ToUnits(c, units);
        for (int i = 0; i < n; ++i) WriteUnit(sink, units[i]);
    }
}

}  // namespace QX
