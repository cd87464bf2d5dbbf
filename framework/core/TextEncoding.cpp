/*
 * Converts text between UTF-8 bytes and UTF-16 units held in wide characters. Going to wide,
 * DecodeOne checks one sequence at a time, and a byte it refuses is stored as a lone low
 * surrogate. Going back, surrogate pairs are joined first, then those lone surrogates become their
 * bytes again, and AppendUtf8 encodes the rest.
 */
#include "framework/core/TextEncoding.h"

#include <cstdint>

namespace QX {

namespace {

// Does not check the code: the caller keeps out surrogates and values above 0x10FFFF. U+20AC
// becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else if (code < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (code >> 18)));
        out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

void AppendUnits(std::wstring& out, std::uint32_t code) {
    if (code < 0x10000) {
        out.push_back(static_cast<wchar_t>(code));
    } else {
        code -= 0x10000;
        out.push_back(static_cast<wchar_t>(0xD800 | (code >> 10)));
        out.push_back(static_cast<wchar_t>(0xDC00 | (code & 0x3FF)));
    }
}

// Length and value of the well-formed UTF-8 sequence at `i`, or 0.
int DecodeOne(const std::string& text, std::size_t i, std::uint32_t& code) {
    const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
    const std::uint8_t lead = byte(i);
    int length;
    std::uint32_t minimum;
    if (lead < 0x80) {
        code = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    // Overlong forms and encoded surrogates are refused to keep the round trip exact. ED B2 80
    // would decode to U+DC80, which WideToUtf8 would write as the single byte 80.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::wstring Utf8ToWide(const std::string& text) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size();) {
        std::uint32_t code = 0;
        const int length = DecodeOne(text, i, code);
        if (length == 0) {
            // Only bytes from 0x80 up get here, since a smaller one decodes as itself. Just one
            // byte is skipped, so the next gets its own try: E2 41 becomes DCE2 and 'A'.
            out.push_back(static_cast<wchar_t>(0xDC00 | static_cast<std::uint8_t>(text[i])));
            ++i;
        } else {
            AppendUnits(out, code);
            i += length;
        }
    }
    return out;
}

std::string WideToUtf8(const std::wstring& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        auto code = static_cast<std::uint32_t>(text[i]);
        // Pairs are tried before the raw-byte case below, because the low half of a real pair may
        // also lie in DC80..DCFF. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size()) {
            const auto low = static_cast<std::uint32_t>(text[i + 1]);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        if (code >= 0xDC80 && code <= 0xDCFF) {
            out.push_back(static_cast<char>(code & 0xFF));  // a byte that was not UTF-8
        } else if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, code);
        }
    }
    return out;
}

}  // namespace QX
