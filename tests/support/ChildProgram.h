#pragma once
// Runs the real program once in a child process, as a fresh start would,
// with the user's data, cache and runtime folders under a folder of the test.

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "framework/app/shell/Application.h"

namespace QX::Testing {

// `prepare` runs in the child before the program starts; the child exits
// with what `exitCode` answers (0 without it). The child's exit code, or -1
// when it did not exit.
inline int RunProgramInChild(const std::filesystem::path& home, const QX::HGENS::tagApplicationSettings& settings,
                             const std::function<void()>& prepare = {}, const std::function<int()>& exitCode = {}) {
    const pid_t child = fork();
    if (child == 0) {
        setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
        // The instance lock lies there too, apart from a game the user runs.
        setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
        if (prepare) prepare();
        char program[] = "quendolin";
        char* argv[] = {program, nullptr};
        QX::HGENS::ProgramMain(settings, 1, argv);
        std::_Exit(exitCode ? exitCode() : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace QX::Testing
