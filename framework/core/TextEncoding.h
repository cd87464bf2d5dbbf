#pragma once
// Conversions between the program's wide strings (UTF-16 units, one per
// wchar_t) and the UTF-8 of file paths. Bytes that are not UTF-8 travel as
// the lone surrogates U+DC80..U+DCFF, so a path survives the round trip.

#include <string>

namespace QX {

std::wstring Utf8ToWide(const std::string& text);
std::string WideToUtf8(const std::wstring& text);

}  // namespace QX
