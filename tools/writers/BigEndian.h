#pragma once
// Byte buffers that the content writers fill.

#include <cstdint>
#include <string>
#include <vector>

namespace QX::Content {

using Bytes = std::vector<std::uint8_t>;

inline void PutUInt16BE(Bytes& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
}

inline void PutInt16BE(Bytes& out, std::int16_t value) { PutUInt16BE(out, static_cast<std::uint16_t>(value)); }

inline void PutUInt32BE(Bytes& out, std::uint32_t value) {
    PutUInt16BE(out, static_cast<std::uint16_t>(value >> 16));
    PutUInt16BE(out, static_cast<std::uint16_t>(value & 0xFFFF));
}

// A count of 7 bits per byte, low group first, the high bit set while more follow.
inline void PutVarUInt(Bytes& out, std::uint32_t value) {
    do {
        std::uint8_t byte = value & 0x7F;
        value >>= 7;
        if (value != 0) byte |= 0x80;
        out.push_back(byte);
    } while (value != 0);
}

// A count of bytes, then the bytes.
inline void PutString(Bytes& out, const std::string& text) {
    PutVarUInt(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// A count of UTF-16 units, then each unit high byte first.
inline void PutWString(Bytes& out, const std::u16string& text) {
    PutVarUInt(out, static_cast<std::uint32_t>(text.size()));
    for (const char16_t unit : text) PutUInt16BE(out, static_cast<std::uint16_t>(unit));
}

}  // namespace QX::Content
