// The operating-system services shared by both engines.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/common/EngineLog.h"
#include "framework/core/Platform.h"

namespace {

namespace fs = std::filesystem;

// Holds one environment variable at a given value, or unset when value is null, until the end of
// the scope, then puts the earlier state back. It keeps the name as a bare pointer, so the name
// must outlive the object; the tests pass string literals.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // The old value is copied before the change, since setenv or unsetenv may invalidate the
        // pointer that getenv returned. m_had keeps a variable that was set to empty text apart
        // from one that was not set, which the destructor must unset again.
        if (const char* old = std::getenv(name)) m_old = old, m_had = true;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedEnv() {
        if (m_had) setenv(m_name, m_old.c_str(), 1);
        else unsetenv(m_name);
    }

private:
    const char* m_name;
    std::string m_old;
    bool m_had = false;
};

TEST(Platform, UserFoldersFollowXdgThenHome) {
    ScopedEnv home("HOME", "/home/cook");
    {
        ScopedEnv data("XDG_DATA_HOME", "/data/here/");
        ScopedEnv cache("XDG_CACHE_HOME", "/cache/here");
        // The slash at the end of the variable is dropped: "/data/here/" comes back as
        // "/data/here".
        EXPECT_EQ(QX::Platform::GetUserDataFolder(), "/data/here");
        EXPECT_EQ(QX::Platform::GetUserCacheFolder(), "/cache/here");
    }
    // Relative values do not count.
    ScopedEnv data("XDG_DATA_HOME", "relative");
    // Null unsets the variable, so the cache folder takes the HOME fallback because its variable
    // is absent, while the data folder takes it because its value is relative.
    ScopedEnv cache("XDG_CACHE_HOME", nullptr);
    EXPECT_EQ(QX::Platform::GetUserDataFolder(), "/home/cook/.local/share");
    EXPECT_EQ(QX::Platform::GetUserCacheFolder(), "/home/cook/.cache");
    // The nine characters between "Qu" and "endolin" cannot all stand in file names, so the title
    // loses them before it becomes a folder name.
    EXPECT_EQ(Engine::SaveFolderFor("Qu\\/:*?\"<>|endolin"), "/home/cook/.local/share/Quendolin");
    EXPECT_EQ(Engine::CleanTitle("a:b"), "ab");
    // A folder named ".." would lead out of the data folder, so this title gives way to the
    // default name.
    EXPECT_EQ(Engine::CleanTitle(".."), "Quendolin");
}

TEST(Platform, ProgramPathAndFolder) {
    const std::string path = QX::Platform::GetProgramPath();
    EXPECT_TRUE(fs::exists(path));
    const std::string folder = QX::Platform::GetProgramDirectory();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // path begins with the folder.
    EXPECT_EQ(path.rfind(folder, 0), 0u);
}

TEST(Platform, MakeFoldersMakesParents) {
    const fs::path base = fs::temp_directory_path() / ("quendolin-folders-" + std::to_string(getpid()));
    EXPECT_TRUE(QX::Platform::MakeFolders((base / "a" / "b").string()));
    EXPECT_TRUE(fs::is_directory(base / "a" / "b"));
    // A folder that is already there counts as success.
    EXPECT_TRUE(QX::Platform::MakeFolders((base / "a").string()));
    fs::remove_all(base);
    EXPECT_FALSE(QX::Platform::MakeFolders(""));
}

TEST(Platform, SingleInstanceLockKeepsOutASecondProcess) {
    const fs::path runtime = fs::temp_directory_path() / ("quendolin-runtime-" + std::to_string(getpid()));
    fs::create_directories(runtime);
    ScopedEnv env("XDG_RUNTIME_DIR", runtime.c_str());
    // Tries the lock from a forked child and reports whether the child got it. The child starts
    // with a copy of this process's memory, including any note that the lock is held, yet must
    // still be refused while the parent holds it. _exit ends it without running the test program's
    // exit handlers.
    const auto otherProcessGetsIt = [] {
        const pid_t child = fork();
        if (child == 0) _exit(QX::Platform::AcquireSingleInstance("Quen/dolin") ? 0 : 1);
        int status = 0;
        waitpid(child, &status, 0);
        // A child that was killed by a signal counts as not having got the lock.
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    };
    ASSERT_TRUE(QX::Platform::AcquireSingleInstance("Quen/dolin"));
    EXPECT_TRUE(QX::Platform::IsSingleInstanceHeld());
    EXPECT_TRUE(QX::Platform::AcquireSingleInstance("Quen/dolin"));  // already ours
    // The slash in "Quen/dolin" is left out of the file name, so the lock needs no subfolder.
    EXPECT_TRUE(fs::exists(runtime / "Quendolin.lock"));
    EXPECT_FALSE(otherProcessGetsIt());
    QX::Platform::ReleaseSingleInstance();
    EXPECT_FALSE(QX::Platform::IsSingleInstanceHeld());
    EXPECT_TRUE(otherProcessGetsIt());
    QX::Platform::ReleaseSingleInstance();
    fs::remove_all(runtime);
}

// Another local user must not be able to keep the game from starting: the
// lock lies in the runtime folder when only this user may write it, else in
// the user's own cache folder, never in a shared one.
TEST(Platform, TheInstanceLockLiesInAFolderOnlyTheUserWrites) {
    const fs::path base = fs::temp_directory_path() / ("quendolin-lock-" + std::to_string(getpid()));
    fs::create_directories(base / "own");
    // Mode 0700: nobody but the owner may write here.
    fs::permissions(base / "own", fs::perms::owner_all);
    fs::create_directories(base / "shared");
    // Mode 1777, as a system's temporary folder has: every user may create files here.
    fs::permissions(base / "shared", fs::perms::all | fs::perms::sticky_bit);
    ScopedEnv cache("XDG_CACHE_HOME", (base / "cache").c_str());
    struct Case {
        const char* runtime;  // null: unset
        fs::path lock;
    };
    const Case kCases[] = {
        {nullptr, base / "cache" / "Quendolin" / "Quendolin.lock"},
        {"shared", base / "cache" / "Quendolin" / "Quendolin.lock"},
        {"own", base / "own" / "Quendolin.lock"},
    };
    for (const Case& c : kCases) {
        const std::string runtimePath = c.runtime ? (base / c.runtime).string() : std::string();
        ScopedEnv runtime("XDG_RUNTIME_DIR", c.runtime ? runtimePath.c_str() : nullptr);
        ASSERT_TRUE(QX::Platform::AcquireSingleInstance("Quendolin")) << (c.runtime ? c.runtime : "unset");
        EXPECT_TRUE(fs::exists(c.lock)) << c.lock;
        EXPECT_FALSE(fs::exists(base / "shared" / "Quendolin.lock"));
        // A second copy says why it ends.
        const fs::path errors = base / "errors.txt";
        const pid_t child = fork();
        if (child == 0) {
            // The refusal goes to stderr, so the child sends it to a file the parent can read.
            // Exit code 2 keeps a failed redirect apart from 0, lock taken, and 1, lock refused.
            if (!freopen(errors.c_str(), "w", stderr)) _exit(2);
            const bool taken = QX::Platform::AcquireSingleInstance("Quendolin");
            // _exit does not flush stdio buffers, so without this the message could be lost.
            std::fflush(stderr);
            _exit(taken ? 0 : 1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
        std::ifstream file(errors);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("Another copy of Quendolin is running (it holds " + c.lock.string() + "); this one ends"),
                  std::string::npos)
            << text;
        QX::Platform::ReleaseSingleInstance();
        // The first two cases expect the same lock path, so a file left over from one would
        // satisfy the next one's check.
        fs::remove(c.lock);
    }
    fs::remove_all(base);
}

}  // namespace
