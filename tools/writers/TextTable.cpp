/*
 * Turns keyed texts into the bytes of a UTF-16 table and reports entries that would not read back.
 * WriteTextTable makes two lines per entry, converting keys with Utf8ToUtf16, and WriteUtf16Lines
 * serialises them unit by unit. It does not run TextTableFaults itself, so a caller has to check
 * the entries before writing.
 */
#include "tools/writers/TextTable.h"

#include <set>

namespace QX::Content {
namespace {

// Low byte first whatever the host's byte order, so U+FEFF comes out as FF FE.
void PutUnit(Bytes& out, char16_t unit) {
    out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

bool BreaksLine(char16_t unit) { return unit == u'\n' || unit == u'\r'; }

}  // namespace

std::vector<std::string> TextTableFaults(const std::vector<TextEntry>& entries) {
    std::vector<std::string> faults;
    std::set<std::string> keys;
    for (const TextEntry& e : entries) {
        const std::string named = "the text \"" + e.key + "\" ";
        bool keyBreaks = false, keyTab = false, keyWide = false;
        for (const char c : e.key) {
            keyBreaks = keyBreaks || c == '\n' || c == '\r';
            keyTab = keyTab || c == '\t';
            // Plain char may be signed, which would make bytes from 0x80 up negative and the
            // comparison false.
            keyWide = keyWide || static_cast<unsigned char>(c) >= 0x80;
        }
        if (e.key.empty()) faults.push_back("a text has an empty key");
        if (keyBreaks) faults.push_back(named + "has a line break in its key");
        if (keyTab) faults.push_back(named + "has a tab in its key");
        if (keyWide) faults.push_back(named + "has a character outside ASCII in its key");
        // Empty keys stay out of the set, so several of them are not also reported as repeats.
        if (!e.key.empty() && !keys.insert(e.key).second) faults.push_back(named + "is given twice");
        bool textBreaks = false, undecoded = false;
        for (const char16_t unit : e.text) {
            textBreaks = textBreaks || BreaksLine(unit);
            // The text is already UTF-16 here, so U+FFFD is the only trace of a failed decode; one
            // that the source really contained is reported too.
            undecoded = undecoded || unit == u'\xFFFD';
        }
        if (textBreaks) faults.push_back(named + "has a raw line break (write \"\\\\n\" for one)");
        if (undecoded) faults.push_back(named + "holds bytes that are no UTF-8");
    }
    return faults;
}

Bytes WriteUtf16Lines(const std::vector<std::u16string>& lines, const std::u16string& lineEnd) {
    Bytes out;
    PutUnit(out, u'\xFEFF');
    for (const std::u16string& line : lines) {
        for (char16_t c : line) PutUnit(out, c);
        for (char16_t c : lineEnd) PutUnit(out, c);
    }
    return out;
}

Bytes WriteTextTable(const std::vector<TextEntry>& entries, const std::u16string& lineEnd) {
    std::vector<std::u16string> lines;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::string prefix = std::to_string(i);
        // Index 12 gains five zeros and becomes "0000012"; the substr below keeps the last 7
        // digits, so the prefix with its tab is 8 units for any index.
        prefix.insert(0, prefix.size() < kTextPrefixUnits - 1 ? kTextPrefixUnits - 1 - prefix.size() : 0, '0');
        prefix = prefix.substr(prefix.size() - (kTextPrefixUnits - 1)) + "\t";
        lines.push_back(Utf8ToUtf16(entries[i].key));
        lines.push_back(Utf8ToUtf16(prefix) + entries[i].text);
    }
    return WriteUtf16Lines(lines, lineEnd);
}

std::u16string Utf8ToUtf16(const std::string& text) {
    std::u16string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = -1;
        char32_t code = 0;
        if (lead < 0x80) {
            extra = 0, code = lead;
        } else if ((lead >> 5) == 0x6) {
            extra = 1, code = lead & 0x1F;
        } else if ((lead >> 4) == 0xE) {
            extra = 2, code = lead & 0x0F;
        } else if ((lead >> 3) == 0x1E) {
            extra = 3, code = lead & 0x07;
        }
        // A sequence cut off by the end of the string fails here, before the loop can read past
        // it.
        bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size();
        for (int k = 1; valid && k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Only one byte is skipped on failure, so decoding resumes at the next byte: a lone E2 82
        // gives two U+FFFD.
        if (!valid || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            out.push_back(u'\xFFFD');
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(extra) + 1;
        if (code > 0xFFFF) {
            // Leaves 20 bits, split ten and ten over a surrogate pair: U+1F600 becomes 0xF600,
            // then D83D DE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 | (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 | (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

}  // namespace QX::Content
