#pragma once
// The program's command line cut into tokens.

#include <string>
#include <vector>

namespace QX::HGENS {

class CCommandLine {
public:
    // Splits a command-line text: white space separates tokens; a token that
    // starts with a double quote runs to the first quote followed by white
    // space or by the end. Two or more white-space characters after the last
    // token leave an extra empty token.
    explicit CCommandLine(const std::string& text);
    // Tokens as the system hands them over (the quotes are already gone).
    CCommandLine(int argc, char** argv);

    const std::vector<std::string>& Tokens() const { return m_tokens; }
    std::size_t Count() const { return m_tokens.size(); }
    const std::string& operator[](std::size_t index) const { return m_tokens[index]; }

    // "/cr" followed by a script source and a byte-code file.
    bool IsCompileMode() const;
    // Every token after the program name, joined by single spaces.
    std::string Argument() const;

private:
    std::vector<std::string> m_tokens;
};

}  // namespace QX::HGENS
