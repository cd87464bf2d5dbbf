#pragma once
// Reads the fields of the game's data files and saved profiles and notices
// when the data ends inside one: every read checks the bytes left first, so
// a count or length taken from a file never makes it allocate or wait for
// bytes that are not there. Once a read has failed, every later one fails
// too, and no output is touched by a failed read.

#include <cstdint>
#include <string>

#include "framework/core/DataStream.h"

class CFieldReader {
public:
    explicit CFieldReader(QX::CInputStream& source) : m_source(source) {}

    bool Ok() const { return m_ok; }
    unsigned Remaining() { return m_ok ? m_source.Remaining() : 0; }

    bool Bytes(void* out, unsigned count);
    bool Skip(unsigned count);

    // Little-endian, the byte order of the game's tables and level files.
    bool Int8(int& out);
    bool Int16LE(int& out);
    bool UInt16LE(int& out);
    bool Int32LE(int& out);
    bool FloatLE(float& out);

    // Big-endian, the byte order of the settings file.
    bool Int32BE(int& out);

    // A count of 7 bits per byte, low group first; at most five bytes.
    bool VarUInt(unsigned& out);
    // A count of bytes, then the bytes.
    bool String(std::string& out);
    // A count of UTF-16 units, then each unit high byte first.
    bool WString(std::wstring& out);

private:
    bool Fail() { return m_ok = false; }

    QX::CInputStream& m_source;
    bool m_ok = true;
};
