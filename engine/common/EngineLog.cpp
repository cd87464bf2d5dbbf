#include "engine/common/EngineLog.h"

#include <cstring>
#include <vector>

#include "framework/core/Platform.h"

namespace Engine {

namespace {
// A program run starts a fresh log; later engine objects of the same run
// (one is made at exit to log the lock release) append to it.
bool g_logStartedThisRun = false;
}  // namespace

std::string CleanTitle(const std::string& title) {
    std::string clean;
    for (char c : title) {
        if (std::strchr("\\/:*?\"<>|", c) == nullptr) clean += c;
    }
    // A title of dots only would name the parent or the data folder itself.
    if (clean.empty() || clean.find_first_not_of('.') == std::string::npos) return "Quendolin";
    return clean;
}

std::string SaveFolderFor(const std::string& title) {
    const std::string base = QX::Platform::GetUserDataFolder();
    if (base.empty()) return {};
    return base + "/" + CleanTitle(title);
}

std::string EscapeControls(const std::string& text) {
    const std::size_t end = !text.empty() && text.back() == '\n' ? text.size() - 1 : text.size();
    std::string line;
    line.reserve(end);
    for (std::size_t i = 0; i < end; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // A tab cannot begin a line; some of the log's own lines hold one.
        if ((c >= 0x20 && c != 0x7F) || c == '\t') {
            line += static_cast<char>(c);
        } else if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else {
            static const char kHex[] = "0123456789abcdef";
            line += "\\x";
            line += kHex[c >> 4];
            line += kHex[c & 0xF];
        }
    }
    return line;
}

std::string FormatV(const char* format, va_list args) {
    if (!format) return {};
    va_list copy;
    va_copy(copy, args);
    char small[512];
    const int needed = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (needed < 0) return {};
    if (static_cast<size_t>(needed) < sizeof small) return std::string(small, static_cast<size_t>(needed));
    std::vector<char> big(static_cast<size_t>(needed) + 1);
    std::vsnprintf(big.data(), big.size(), format, args);
    return std::string(big.data(), static_cast<size_t>(needed));
}

CEngineLog::~CEngineLog() {
    if (m_file) std::fclose(m_file);
}

void CEngineLog::Open() {
    m_opened = true;
    const std::string folder = SaveFolderFor(m_title);
    if (folder.empty() || !QX::Platform::MakeFolders(folder)) {
        std::fprintf(stderr, "Log folder cannot be made; logging to standard error only\n");
        return;
    }
    const std::string path = folder + "/Quendolin.log";
    m_file = std::fopen(path.c_str(), g_logStartedThisRun ? "a" : "w");
    if (!m_file) {
        std::fprintf(stderr, "Log file %s cannot be opened; logging to standard error only\n", path.c_str());
        return;
    }
    g_logStartedThisRun = true;
    m_path = path;
}

void CEngineLog::Write(const std::string& text) {
    std::string line = text;
    if (!line.empty() && line.back() == '\n') line.pop_back();
    std::fprintf(stderr, "%s\n", line.c_str());
    if (!m_opened) Open();
    if (m_file) {
        std::fprintf(m_file, "%s\n", line.c_str());
        std::fflush(m_file);
    }
}

}  // namespace Engine
