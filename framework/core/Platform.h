#pragma once
// Services of the operating system that the program needs before or beside
// the engine: message boxes, the desktop, the single-instance lock and the
// program's folders. Implemented in engine/.

#include <cstdio>
#include <string>

namespace QX::Platform {

// Message-box flags, as the callers give them.
constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_OKCANCEL = 0x0001;
constexpr unsigned MB_ICONQUESTION = 0x0020;
constexpr unsigned MB_ICONEXCLAMATION = 0x0030;
constexpr unsigned MB_SYSTEMMODAL = 0x1000;

// Answers of ShowMessageBox.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// Shows the text with the caption and returns the button pressed. The text
// also goes to standard error, so it is seen where no box can open.
int ShowMessageBox(const std::string& text, const std::string& caption, unsigned flags);

// Bits per pixel of the desktop; 24 counts as 32.
int GetDesktopBitsPerPixel();

// Height of the desktop in pixels.
int GetDesktopHeight();

// The running program file's full path, or empty when unknown.
std::string GetProgramPath();

// The program's folder with a trailing '/', or empty when unknown.
std::string GetProgramDirectory();

// Takes the lock named after `name`. False when another process holds it.
bool AcquireSingleInstance(const std::string& name);
// Gives the lock back; nothing when it is not held.
void ReleaseSingleInstance();
// True while this process holds the lock.
bool IsSingleInstanceHeld();

// The per-user data folder ($XDG_DATA_HOME, else ~/.local/share), without a
// trailing '/'; empty when neither can be found.
std::string GetUserDataFolder();

// The per-user cache folder ($XDG_CACHE_HOME, else ~/.cache); empty when unknown.
std::string GetUserCacheFolder();

// Makes the folder and its parents; true when it exists afterwards.
bool MakeFolders(const std::string& path);

// Creates `path` anew for writing and returns it open, or null with `reason`
// set. A plain file left there is removed first; a symbolic link there is
// refused and never followed, so a planted link cannot make the write land
// in another file. A write past the file-size limit fails (EFBIG) instead
// of ending the program.
std::FILE* CreateNewFile(const std::string& path, std::string& reason);

// Puts a finished temporary file in the place of `path`. The file's data
// reach the disk before the rename and the rename reaches it after, so a
// power loss leaves the old file or the new one, never an empty one. False,
// with the temporary removed and `path` untouched, when it cannot be done.
bool ReplaceFile(const std::string& temporary, const std::string& path);

// From now on (the flag lowered first) a termination signal (SIGTERM,
// SIGINT from a terminal, SIGHUP when the terminal closes or the user logs
// out) only raises a flag, as a lost display does, so that the frame loop
// can end the program the way a quit does and nothing is lost.
void WatchTerminationSignals();
// True once such a signal has come.
bool TerminationRequested();

// A line for a debugger; standard error here.
void DebugOutput(const std::string& text);

}  // namespace QX::Platform
