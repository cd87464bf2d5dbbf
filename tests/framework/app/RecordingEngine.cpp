#include "tests/framework/app/RecordingEngine.h"

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

#include "framework/core/Platform.h"
#include "tests/framework/app/RecordingPlatform.h"

CRecordingEngine& CRecordingEngine::Get() {
    static CRecordingEngine engine;
    return engine;
}

void CRecordingEngine::Clear() {
    log.clear();
    calls.clear();
    events.clear();
    keysHeld.clear();
    mouseX = mouseY = 0.0f;
    delta = 0.016f;
    hasWindow = true;
    launchResult = true;
    messageFunc = nullptr;
    m_bools.clear();
    m_funcs.clear();
    m_ints.clear();
    m_strings.clear();
    m_bools[HGE_WINDOWED] = true;
}

HGE* hgeCreate(int) { return &CRecordingEngine::Get(); }

tagRecordingPlatform& RecordingPlatform() {
    static tagRecordingPlatform platform;
    return platform;
}

namespace QX::Platform {

int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    RecordingPlatform().messageBoxes.push_back({text, caption, flags});
    return RecordingPlatform().messageBoxAnswer;
}
int GetDesktopBitsPerPixel() { return RecordingPlatform().desktopDepth; }
int GetDesktopHeight() { return RecordingPlatform().desktopHeight; }
std::string GetProgramPath() { return "/opt/quendolin/quendolin"; }
std::string GetProgramDirectory() { return "/opt/quendolin/"; }
bool AcquireSingleInstance(const std::string&) { return RecordingPlatform().instanceHeld = true; }
void ReleaseSingleInstance() { RecordingPlatform().instanceHeld = false; }
bool IsSingleInstanceHeld() { return RecordingPlatform().instanceHeld; }

std::string GetUserDataFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share";
    return {};
}
std::string GetUserCacheFolder() { return {}; }

bool MakeFolders(const std::string& path) {
    for (std::size_t slash = 1; slash != std::string::npos;) {
        slash = path.find('/', slash + 1);
        const std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void DebugOutput(const std::string& text) { RecordingPlatform().debugOutput.push_back(text); }

}  // namespace QX::Platform
