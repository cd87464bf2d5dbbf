#pragma once
// The table of display texts: wide texts numbered in the order they were
// added and found by their narrow keys. Text styles take their text by
// number; everything else asks by key.

#include <string>

namespace QX::HGENS {

// Appends a text and returns its number (the count before the append). A
// repeated key keeps finding its first text; the new one still takes a number.
int AddText(const std::string& key, const std::wstring& text);

// The text of the key; an empty text, never null, when the key is missing.
const wchar_t* FindText(const std::string& key);
// Whether the table holds the key (its text may be empty).
bool HasText(const std::string& key);

// The text of that number; an empty text when the number names none.
const wchar_t* GetTextByNumber(int number);

// How many texts the table holds.
int GetTextCount();

// Reads "Binary\textdata.txt" from the pack and appends its pairs: UTF-16
// little-endian after U+FEFF, a key line, then a text line whose first 8
// units are not part of the text. A missing or malformed file adds nothing.
void LoadTextTable();

}  // namespace QX::HGENS
