#pragma once
// The engine log: one line per call on standard error and in "Quendolin.log"
// inside the save folder. The folder is made on the first line; when it
// cannot be made the log stays on standard error alone.

#include <cstdarg>
#include <cstdio>
#include <string>

namespace Engine {

// The title with the characters that cannot stand in a folder name removed
// (\ / : * ? " < > |); "Quendolin" when nothing is left.
std::string CleanTitle(const std::string& title);

// The save folder of a program with this window title:
// $XDG_DATA_HOME/<clean title>, default ~/.local/share/<clean title>.
// Empty when no per-user data folder is known.
std::string SaveFolderFor(const std::string& title);

// The line with one trailing line feed dropped and every other control
// character but the tab written out (\n, \r, \x1b), so that a name or text
// read from a file can never begin a line of its own in the log.
std::string EscapeControls(const std::string& line);

// printf-style formatting into a string of any length.
std::string FormatV(const char* format, va_list args);

class CEngineLog {
public:
    CEngineLog() = default;
    CEngineLog(const CEngineLog&) = delete;
    CEngineLog& operator=(const CEngineLog&) = delete;
    ~CEngineLog();

    // The title names the save folder; it counts until the first line opens the file.
    void SetTitle(const std::string& title) { m_title = title; }

    // Writes one line; a trailing line feed of the text is not doubled.
    void Write(const std::string& line);

    // The file the lines go to, or empty while it is not open.
    const std::string& FilePath() const { return m_path; }

private:
    void Open();

    std::string m_title = "Quendolin";
    std::string m_path;
    std::FILE* m_file = nullptr;
    bool m_opened = false;
};

}  // namespace Engine
