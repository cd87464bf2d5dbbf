#pragma once
// The text table "Binary\textdata.txt": UTF-16 little-endian after the unit
// U+FEFF, lines in pairs: a key line, then a text line whose first 8 units
// are a prefix outside the text.

#include <string>
#include <vector>

#include "tools/writers/BigEndian.h"

namespace QX::Content {

inline constexpr const char* kTextTableName = "Binary\\textdata.txt";
inline constexpr std::size_t kTextPrefixUnits = 8;

struct TextEntry {
    std::string key;
    std::u16string text;  // "\\n" (backslash, n) marks a line break
};

// The signature, then every line followed by `lineEnd` (the last one too).
Bytes WriteUtf16Lines(const std::vector<std::u16string>& lines, const std::u16string& lineEnd = u"\r\n");

// What would not read back as written, one message per fault naming its
// key: a line break (or carriage return) in a key or a text, which the
// reader would take for the next line; a tab or a character outside ASCII
// in a key, which the reader keeps or narrows; an empty or repeated key,
// which hides a text from lookups by key; bytes that were no UTF-8 (U+FFFD).
// Empty when the table is sound.
std::vector<std::string> TextTableFaults(const std::vector<TextEntry>& entries);

// The entries in order; each text line starts with its number, zero-padded
// to 7 digits, and a tab, so that a reader of the file sees the number that
// the resource description uses.
Bytes WriteTextTable(const std::vector<TextEntry>& entries, const std::u16string& lineEnd = u"\r\n");

// UTF-8 to UTF-16; bytes that are no UTF-8 come through as U+FFFD.
std::u16string Utf8ToUtf16(const std::string& text);

}  // namespace QX::Content
