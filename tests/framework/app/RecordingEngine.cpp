/*
 * Holds the shared test engine, its reset, and weak platform services that answer from one
 * recorded struct. Both shared objects are function-local statics, built on first use and kept
 * until the program ends, so what one test leaves in them is seen by the next. Clear resets the
 * engine alone; message boxes, debug output and the instance flag keep their values.
 */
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
    // The map was just emptied and a missing entry reads as false, so windowed mode is set again
    // last. The field initialisers do not set it, so a new engine reports it only after Clear.
    m_bools[HGE_WINDOWED] = true;
}

// Weak, like the platform services below, so that an engine linked into
// this program takes precedence; these tests then fail loudly.
__attribute__((weak)) HGE* hgeCreate(int) { return &CRecordingEngine::Get(); }

tagRecordingPlatform& RecordingPlatform() {
    static tagRecordingPlatform platform;
    return platform;
}

namespace QX::Platform {

__attribute__((weak)) int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    RecordingPlatform().messageBoxes.push_back({text, caption, flags});
    return RecordingPlatform().messageBoxAnswer;
}
__attribute__((weak)) int GetDesktopBitsPerPixel() { return RecordingPlatform().desktopDepth; }
__attribute__((weak)) int GetDesktopHeight() { return RecordingPlatform().desktopHeight; }
__attribute__((weak)) std::string GetProgramPath() { return "/opt/quendolin/quendolin"; }
__attribute__((weak)) std::string GetProgramDirectory() { return "/opt/quendolin/"; }
__attribute__((weak)) bool AcquireSingleInstance(const std::string&) { return RecordingPlatform().instanceHeld = true; }
__attribute__((weak)) void ReleaseSingleInstance() { RecordingPlatform().instanceHeld = false; }
__attribute__((weak)) bool IsSingleInstanceHeld() { return RecordingPlatform().instanceHeld; }

__attribute__((weak)) std::string GetUserDataFolder() {
    // A variable that is set but empty counts as unset. With HOME=/home/x alone the answer is
    // /home/x/.local/share; with neither it is empty.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return data;
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share";
    return {};
}
__attribute__((weak)) std::string GetUserCacheFolder() { return {}; }

__attribute__((weak)) bool MakeFolders(const std::string& path) {
    // The search skips a leading slash, so no empty name is tried. "/a/b" makes "/a", then find
    // gives npos, substr takes the whole path, and the loop ends after "/a/b".
    for (std::size_t slash = 1; slash != std::string::npos;) {
        slash = path.find('/', slash + 1);
        const std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    // mkdir also reports EEXIST for a plain file, so the end of the path is checked to be a
    // folder.
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

__attribute__((weak)) void DebugOutput(const std::string& text) { RecordingPlatform().debugOutput.push_back(text); }

}  // namespace QX::Platform
