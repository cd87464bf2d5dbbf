#pragma once
// Reads the fields of binary files: the settings file, saved profiles, the
// game's tables and level files, fonts, the text table and particle files.
// A count or length taken from a file is held against the bytes left, so it
// never makes the reader allocate or wait for bytes that are not there.
//
// Counts are 7 bits per byte, low group first, the high bit set while more
// bytes follow: a 32-bit count takes at most five bytes, the fifth holding
// its top four bits. Strings are a count and then the bytes (narrow) or the
// UTF-16 units, each high byte first (wide).
//
// What happens when the data ends inside a field is chosen per reader:
// - EMissingBytes::Fail: the read fails and leaves its output untouched, and
//   every later read fails too. A count of more than 32 bits fails as well.
// - EMissingBytes::Zero: the missing bytes read as zero and reading goes on;
//   a string count is cut to the bytes left, and a count stops after five
//   bytes whatever its fifth byte says. Ok() then tells whether any field
//   came short.

#include <cstdint>
#include <string>

#include "framework/core/ByteSource.h"
#include "framework/core/DataStream.h"

namespace QX {

enum class EMissingBytes { Fail, Zero };

class CFieldReader {
public:
    explicit CFieldReader(CInputStream& source, EMissingBytes missing = EMissingBytes::Fail)
        : m_source(source), m_missing(missing) {}
    // Reads bytes in memory, which must outlive the reader.
    CFieldReader(const std::uint8_t* data, std::size_t size, EMissingBytes missing = EMissingBytes::Fail)
        : m_memory(data, size), m_source(m_memory), m_missing(missing) {}
    CFieldReader(const CFieldReader&) = delete;
    CFieldReader& operator=(const CFieldReader&) = delete;

    // False once a field ran past the end of the data.
    bool Ok() const { return m_ok; }
    // 0 once a strict read has failed.
    unsigned Remaining();

    bool Bytes(void* out, unsigned count);
    bool Skip(unsigned count);

    // Little-endian: the game's tables, level files and particle files.
    bool Int8(int& out);
    bool Int16LE(int& out);
    bool UInt16LE(int& out);
    bool Int32LE(int& out);
    bool FloatLE(float& out);

    // Big-endian: the settings file, saved profiles, fonts and the byte
    // code's header.
    bool Int16BE(int& out);
    bool UInt16BE(int& out);
    bool Int32BE(int& out);
    bool UInt64BE(std::uint64_t& out);

    bool VarUInt(unsigned& out);
    bool String(std::string& out);
    bool WString(std::wstring& out);

private:
    bool Strict() const { return m_missing == EMissingBytes::Fail; }
    // `count` bytes, at most eight, as one number in the given byte order.
    bool Unsigned(unsigned count, bool bigEndian, std::uint64_t& out);
    // The same taken as T; a failed read leaves `out` as it was.
    template <typename T>
    bool Number(unsigned count, bool bigEndian, int& out);
    bool Fail() { return m_ok = false; }
    // The count of a string of `unitBytes`-byte units; the lenient mode cuts
    // it to the units left.
    bool StringCount(unsigned unitBytes, unsigned& count);

    CByteSource m_memory;
    CInputStream& m_source;
    EMissingBytes m_missing;
    bool m_ok = true;
};

}  // namespace QX
