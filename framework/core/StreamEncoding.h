#pragma once
// The framework's binary encoding:
// - a count: 7 bits per byte, least significant group first, the high bit set
//   while more bytes follow (at most five bytes for 32 bits);
// - a 32-bit integer: four bytes, most significant first;
// - a narrow string: a count of bytes, then the bytes;
// - a wide string: a count of UTF-16 units, then each unit high byte first.
//
// The readers read through QX::CFieldReader's lenient mode (FieldReader.h):
// bytes missing at the end of the data read as zero, a count never takes
// more than five bytes, and string counts are cut to what is left.

#include <string>

#include "framework/core/DataStream.h"

namespace QX {

unsigned ReadVarUInt(CInputStream& source);
void ReadString(CInputStream& source, std::string& out);
void ReadWString(CInputStream& source, std::wstring& out);

void WriteVarUInt(COutputStream& sink, unsigned count);
void WriteInt32BE(COutputStream& sink, int value);
// wchar_t is 32 bits here: a character beyond U+FFFF is written as its UTF-16
// surrogate pair, and one beyond U+10FFFF as U+FFFD.
void WriteWString(COutputStream& sink, const std::wstring& text);

}  // namespace QX
