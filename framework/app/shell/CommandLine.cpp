/*
 * Cuts a command line into a list of tokens, either from one raw text or from a ready argv array,
 * and answers questions about that list. Both constructors fill the same vector; the readers take
 * token 0 for the program name and start at token 1.
 */
#include "framework/app/shell/CommandLine.h"

#include <cctype>

namespace QX::HGENS {
namespace {

// The cast is needed because std::isspace is undefined for the negative values that bytes above
// 127 give where char is signed.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

CCommandLine::CCommandLine(const std::string& text) {
    const std::size_t length = text.size();
    std::size_t pos = 0;
    while (pos < length) {
        while (pos < length && IsSpace(text[pos])) ++pos;
        std::size_t end = length;
        std::size_t next = length;
        if (pos < length && text[pos] == '"') {
            const std::size_t start = pos + 1;
            for (std::size_t i = start; i < length; ++i) {
                // A quote inside a token is kept: "a"b" c gives a"b, then c. Without a closing
                // quote the token runs to the end of the text.
                if (text[i] == '"' && (i + 1 == length || IsSpace(text[i + 1]))) {
                    end = i;
                    next = i + 2;  // past the quote and the white space after it
                    break;
                }
            }
            m_tokens.push_back(text.substr(start, end - start));
        } else {
            for (std::size_t i = pos; i < length; ++i) {
                if (IsSpace(text[i])) {
                    end = i;
                    next = i + 1;
                    break;
                }
            }
            // An empty start at the end of the text is a token too.
            m_tokens.push_back(text.substr(pos, end - pos));
        }
        pos = next;
    }
}

CCommandLine::CCommandLine(int argc, char** argv) {
    for (int i = 0; i < argc; ++i) m_tokens.emplace_back(argv[i] ? argv[i] : "");
}

// The size is tested first, so token 1 exists when it is compared.
bool CCommandLine::IsCompileMode() const { return m_tokens.size() >= 4 && m_tokens[1] == "/cr"; }

std::string CCommandLine::Argument() const {
    std::string joined;
    for (std::size_t i = 1; i < m_tokens.size(); ++i) {
        if (i > 1) joined += ' ';
        joined += m_tokens[i];
    }
    return joined;
}

}  // namespace QX::HGENS
