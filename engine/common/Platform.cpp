// The operating-system services of QX::Platform that both engines share.
// The message box and the desktop queries are each engine's own.
#include "framework/core/Platform.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/common/EngineLog.h"

namespace QX::Platform {

namespace {

int g_instanceLock = -1;
// A child made by fork shares the descriptor but is not the instance.
pid_t g_lockOwner = 0;

// Written by the signal handler, read by the frame loop.
volatile std::sig_atomic_t g_terminationRequested = 0;

void OnTerminationSignal(int) { g_terminationRequested = 1; }

bool LockIsOurs() { return g_instanceLock >= 0 && g_lockOwner == getpid(); }

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && *home) return home;
    if (const passwd* entry = getpwuid(getuid()); entry && entry->pw_dir && *entry->pw_dir) return entry->pw_dir;
    return {};
}

std::string StripTrailingSlashes(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// An XDG folder variable counts only when it holds an absolute path.
std::string XdgFolder(const char* variable, const char* fallbackUnderHome) {
    const char* value = std::getenv(variable);
    if (value && value[0] == '/') return StripTrailingSlashes(value);
    const std::string home = HomeFolder();
    if (home.empty()) return {};
    return StripTrailingSlashes(home) + "/" + fallbackUnderHome;
}

// An absolute path to a folder of this user that no one else may write.
bool OnlyUserWrites(const std::string& folder) {
    struct stat info {};
    return !folder.empty() && folder[0] == '/' && stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           info.st_uid == geteuid() && (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Flushes a file or a folder to the disk.
bool SyncPath(const std::string& path, int flags) {
    const int fd = open(path.c_str(), flags | O_CLOEXEC);
    if (fd < 0) return false;
    int rc = 0;
    do {
        rc = fsync(fd);
    } while (rc != 0 && errno == EINTR);
    close(fd);
    return rc == 0;
}

}  // namespace

std::string GetProgramPath() {
    std::vector<char> buffer(4096);
    const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
    if (length <= 0) return {};
    return std::string(buffer.data(), static_cast<size_t>(length));
}

std::string GetProgramDirectory() {
    const std::string path = GetProgramPath();
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return {};
    return path.substr(0, slash + 1);
}

bool AcquireSingleInstance(const std::string& name) {
    if (LockIsOurs()) return true;
    // The name is a window title: cleaned so that it cannot point elsewhere.
    const std::string file = Engine::CleanTitle(name) + ".lock";
    std::string folder;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && OnlyUserWrites(runtime)) {
        folder = StripTrailingSlashes(runtime);
    } else if (const std::string cache = GetUserCacheFolder(); !cache.empty()) {
        folder = cache + "/" + Engine::CleanTitle(name);
        if (!MakeFolders(folder) || !OnlyUserWrites(folder)) folder.clear();
    }
    if (folder.empty()) {
        // A shared folder would let another user's file keep the game from starting.
        DebugOutput("No folder only this user can write holds the instance lock; a second copy cannot be told");
        return true;
    }
    const std::string path = folder + "/" + file;
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        // Without a lock file the game still runs; it just cannot tell a second copy.
        DebugOutput("Instance lock " + path + " cannot be opened: " + std::strerror(errno));
        return true;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool heldElsewhere = errno == EWOULDBLOCK;
        close(fd);
        if (heldElsewhere) {
            DebugOutput("Another copy of " + name + " is running (it holds " + path + "); this one ends");
        } else {
            DebugOutput("Instance lock " + path + " cannot be taken");
        }
        return !heldElsewhere;
    }
    g_instanceLock = fd;
    g_lockOwner = getpid();
    return true;
}

void ReleaseSingleInstance() {
    if (!LockIsOurs()) return;
    // The file stays: removing it could let two processes lock two different files.
    flock(g_instanceLock, LOCK_UN);
    close(g_instanceLock);
    g_instanceLock = -1;
}

bool IsSingleInstanceHeld() { return LockIsOurs(); }

std::string GetUserDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

std::string GetUserCacheFolder() { return XdgFolder("XDG_CACHE_HOME", ".cache"); }

bool MakeFolders(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    return std::filesystem::is_directory(path, ec);
}

std::FILE* CreateNewFile(const std::string& path, std::string& reason) {
    // By default the signal would end the program and leave a part-written file.
    std::signal(SIGXFSZ, SIG_IGN);
    struct stat existing {};
    if (lstat(path.c_str(), &existing) == 0) {
        if (S_ISLNK(existing.st_mode)) {
            reason = "it is a symbolic link";
            return nullptr;
        }
        if (S_ISREG(existing.st_mode) && unlink(path.c_str()) != 0) {
            reason = std::strerror(errno);
            return nullptr;
        }
    }
    // O_EXCL with O_NOFOLLOW fails on anything put there since, a link included.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        reason = std::strerror(errno);
        return nullptr;
    }
    std::FILE* file = fdopen(fd, "wb");
    if (!file) {
        reason = std::strerror(errno);
        close(fd);
        unlink(path.c_str());
    }
    return file;
}

bool ReplaceFile(const std::string& temporary, const std::string& path) {
    if (!SyncPath(temporary, O_RDONLY) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    // The new file is in place now; a folder that cannot be flushed (some
    // file systems refuse) only leaves the rename to the system's own time.
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    SyncPath(folder, O_RDONLY | O_DIRECTORY);
    return true;
}

void WatchTerminationSignals() {
    g_terminationRequested = 0;
    struct sigaction action {};
    action.sa_handler = &OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    // A wait cut short by the signal goes on; the loop sees the flag in time.
    action.sa_flags = SA_RESTART;
    // A closed terminal or a logout (SIGHUP) ends the game as a kill does.
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool TerminationRequested() { return g_terminationRequested != 0; }

}  // namespace QX::Platform

namespace Engine {

void RaiseTermination() { QX::Platform::g_terminationRequested = 1; }

}  // namespace Engine

namespace QX::Platform {

void DebugOutput(const std::string& text) {
    if (!text.empty() && text.back() == '\n') std::fputs(text.c_str(), stderr);
    else std::fprintf(stderr, "%s\n", text.c_str());
}

}  // namespace QX::Platform
