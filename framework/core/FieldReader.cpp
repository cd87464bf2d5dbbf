/*
 * Decodes numbers, counts and strings from a byte stream, with every field read going through
 * Bytes. A strict reader returns false at the first shortfall and stays failed. A lenient one
 * records the shortfall in m_ok but still returns true, so its callers must ask Ok() to notice.
 */
#include "framework/core/FieldReader.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace QX {

namespace {
constexpr int kMaxVarUIntBytes = 5;
// The bits of a fifth count byte that a 32-bit count leaves unused, with
// the flag that would ask for a sixth byte.
constexpr std::uint8_t kBeyondThirtyTwoBits = 0xF0;

}  // namespace

unsigned CFieldReader::Remaining() { return m_ok || !Strict() ? m_source.Remaining() : 0; }

bool CFieldReader::Bytes(void* out, unsigned count) {
    if (Strict()) {
        // Checking the length before reading means a field that is too short consumes nothing.
        if (!m_ok || m_source.Remaining() < count) return Fail();
        if (count == 0) return true;
        return m_source.Read(out, count) == count || Fail();
    }
    if (count == 0) return true;
    const unsigned got = m_source.Read(out, count);
    if (got < count) {
        std::memset(static_cast<std::uint8_t*>(out) + got, 0, count - got);
        // The result is dropped on purpose: this only marks the shortfall. With 2 of 4 bytes left,
        // the last two become zero and the read still succeeds.
        Fail();
    }
    return true;
}

bool CFieldReader::Skip(unsigned count) {
    if (Strict()) {
        if (!m_ok || m_source.Remaining() < count) return Fail();
        return m_source.Skip(count) == count || Fail();
    }
    if (m_source.Skip(count) < count) Fail();
    return true;
}

// The count must not exceed the 8 bytes of the buffer. Bytes 01 02 give 258 in big-endian order
// and 513 in little-endian order.
bool CFieldReader::Unsigned(unsigned count, bool bigEndian, std::uint64_t& out) {
    std::uint8_t b[8];
    if (!Bytes(b, count)) return false;
    out = 0;
    for (unsigned i = 0; i < count; ++i) out |= std::uint64_t{b[i]} << (8 * (bigEndian ? count - 1 - i : i));
    return true;
}

template <typename T>
bool CFieldReader::Number(unsigned count, bool bigEndian, int& out) {
    std::uint64_t value = 0;
    if (!Unsigned(count, bigEndian, value)) return false;
    // The cast to T settles the sign before widening: FF read as int8 becomes -1, FF FF as uint16
    // becomes 65535.
    out = static_cast<T>(value);
    return true;
}

bool CFieldReader::Int8(int& out) { return Number<std::int8_t>(1, false, out); }

bool CFieldReader::Int16LE(int& out) { return Number<std::int16_t>(2, false, out); }

bool CFieldReader::UInt16LE(int& out) { return Number<std::uint16_t>(2, false, out); }

bool CFieldReader::Int32LE(int& out) { return Number<std::int32_t>(4, false, out); }

bool CFieldReader::FloatLE(float& out) {
    std::uint64_t value = 0;
    if (!Unsigned(4, false, value)) return false;
    const auto bits = static_cast<std::uint32_t>(value);
    std::memcpy(&out, &bits, sizeof out);
    return true;
}

bool CFieldReader::Int16BE(int& out) { return Number<std::int16_t>(2, true, out); }

bool CFieldReader::UInt16BE(int& out) { return Number<std::uint16_t>(2, true, out); }

bool CFieldReader::Int32BE(int& out) { return Number<std::int32_t>(4, true, out); }

bool CFieldReader::UInt64BE(std::uint64_t& out) { return Unsigned(8, true, out); }

// Bytes AC 02 give 44 + (2 << 7) = 300. In lenient mode, the shift by 28 drops whatever a fifth
// byte holds above 32 bits.
bool CFieldReader::VarUInt(unsigned& out) {
    unsigned value = 0;
    for (int i = 0; i < kMaxVarUIntBytes; ++i) {
        std::uint8_t byte = 0;
        if (!Bytes(&byte, 1)) return false;
        const bool last = i == kMaxVarUIntBytes - 1;
        // A sixth byte or bits beyond 32: no count of 32 bits is written so.
        if (last && Strict() && (byte & kBeyondThirtyTwoBits) != 0) return Fail();
        value |= static_cast<unsigned>(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0 || last) break;
    }
    out = value;
    return true;
}

bool CFieldReader::StringCount(unsigned unitBytes, unsigned& count) {
    if (!VarUInt(count)) return false;
    // Dividing the room, rather than multiplying the count, cannot overflow, and it keeps count *
    // 2 in WString within range. A lenient count of 10 two-byte units with 7 bytes left becomes 3.
    const unsigned room = Remaining() / unitBytes;
    if (count <= room) return true;
    if (Strict()) return Fail();
    count = room;
    Fail();
    return true;
}

bool CFieldReader::String(std::string& out) {
    unsigned count = 0;
    if (!StringCount(1, count)) return false;
    // Filled in a local string so that a failed read leaves the caller's text as it was.
    std::string text(count, '\0');
    if (!Bytes(text.data(), count)) return false;
    out = std::move(text);
    return true;
}

// One read for all the units: a file stream asks the file for what is left
// at every read.
bool CFieldReader::WString(std::wstring& out) {
    unsigned count = 0;
    if (!StringCount(2, count)) return false;
    std::vector<std::uint8_t> bytes(std::size_t{count} * 2);
    if (!Bytes(bytes.data(), count * 2)) return false;
    std::wstring text(count, L'\0');
    // Each unit becomes one wchar_t, high byte first: 04 10 gives 0x0410. Surrogate pairs stay two
    // characters.
    for (std::size_t i = 0; i < count; ++i) text[i] = static_cast<wchar_t>((bytes[2 * i] << 8) | bytes[2 * i + 1]);
    out = std::move(text);
    return true;
}

}  // namespace QX
