/*
 * Decodes numbers, variable-length counts and length-prefixed strings from a byte source. The
 * decoders all read through Bytes, which, like Skip, refuses when m_ok is false or too little
 * remains. They assign their output only once the whole value has been read, so a failed call
 * leaves the caller's variable as it was.
 */
#include "game/data/FieldReader.h"

#include <cstring>
#include <vector>

namespace {
constexpr int kMaxVarUIntBytes = 5;
}  // namespace

bool CFieldReader::Bytes(void* out, unsigned count) {
    if (!m_ok || m_source.Remaining() < count) return Fail();
    // An empty read succeeds without touching the source or the pointer, which may be null for an
    // empty vector.
    if (count == 0) return true;
    return m_source.Read(out, count) == count || Fail();
}

bool CFieldReader::Skip(unsigned count) {
    if (!m_ok || m_source.Remaining() < count) return Fail();
    return m_source.Skip(count) == count || Fail();
}

bool CFieldReader::Int8(int& out) {
    std::int8_t value = 0;
    if (!Bytes(&value, 1)) return false;
    out = value;
    return true;
}

bool CFieldReader::Int16LE(int& out) {
    std::uint8_t b[2];
    if (!Bytes(b, 2)) return false;
    // Narrowing to 16 bits brings in the sign: FF FF gives -1 here and 65535 in UInt16LE.
    out = static_cast<std::int16_t>(static_cast<std::uint16_t>(b[0] | (b[1] << 8)));
    return true;
}

bool CFieldReader::UInt16LE(int& out) {
    std::uint8_t b[2];
    if (!Bytes(b, 2)) return false;
    out = b[0] | (b[1] << 8);
    return true;
}

bool CFieldReader::Int32LE(int& out) {
    std::uint8_t b[4];
    if (!Bytes(b, 4)) return false;
    out = static_cast<std::int32_t>(std::uint32_t{b[0]} | (std::uint32_t{b[1]} << 8) | (std::uint32_t{b[2]} << 16) |
                                    (std::uint32_t{b[3]} << 24));
    return true;
}

bool CFieldReader::FloatLE(float& out) {
    int bits = 0;
    if (!Int32LE(bits)) return false;
    std::memcpy(&out, &bits, sizeof out);
    return true;
}

bool CFieldReader::Int32BE(int& out) {
    std::uint8_t b[4];
    if (!Bytes(b, 4)) return false;
    out = static_cast<std::int32_t>((std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
                                    (std::uint32_t{b[2]} << 8) | std::uint32_t{b[3]});
    return true;
}

bool CFieldReader::VarUInt(unsigned& out) {
    unsigned value = 0;
    for (int i = 0; i < kMaxVarUIntBytes; ++i) {
        std::uint8_t byte = 0;
        if (!Bytes(&byte, 1)) return false;
        // Each byte adds seven bits, lowest first: AC 02 gives 44 + (2 << 7) = 300.
        value |= static_cast<unsigned>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) {
            out = value;
            return true;
        }
    }
    // A sixth byte would be needed: no count of 32 bits is written so.
    return Fail();
}

bool CFieldReader::String(std::string& out) {
    unsigned count = 0;
    if (!VarUInt(count)) return false;
    // Tested before the string is allocated, so a damaged count cannot demand gigabytes.
    if (m_source.Remaining() < count) return Fail();
    std::string text(count, '\0');
    if (!Bytes(text.data(), count)) return false;
    out = std::move(text);
    return true;
}

// One read for all the units: a file stream asks the file for what is left
// at every read.
bool CFieldReader::WString(std::wstring& out) {
    unsigned count = 0;
    if (!VarUInt(count)) return false;
    // Halving what remains avoids doubling the count, which could wrap: 0x80000000 * 2 is 0 in 32
    // bits. It also keeps count * 2 below in range.
    if (m_source.Remaining() / 2 < count) return Fail();
    std::vector<std::uint8_t> bytes(std::size_t{count} * 2);
    if (!Bytes(bytes.data(), count * 2)) return false;
    std::wstring text(count, L'\0');
    // The high byte comes first, so 00 41 is 'A'; surrogate pairs stay two elements.
    for (std::size_t i = 0; i < count; ++i) text[i] = static_cast<wchar_t>((bytes[2 * i] << 8) | bytes[2 * i + 1]);
    out = std::move(text);
    return true;
}
