#pragma once
// Breaks a short display text into two lines for balloons and labels.

#include <string>

// A text longer than `limit` characters gets one line break: the first blank
// from the fourth character on becomes the break mark (backslash, "n"), or,
// without such a blank, the mark goes right after the first hyphen from
// there. The limit decides only whether a break is made, not where.
std::wstring WrapTextLines(const std::wstring& text, unsigned int limit);
