#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "framework/app/shell/GameManager.h"
#include "framework/core/GameProperties.h"
#include "framework/core/StreamEncoding.h"
#include "tests/framework/app/AppTestSupport.h"
#include "tools/writers/BigEndian.h"

// The file-system calls that make a save durable, recorded in order while a
// test asks for them, with the sound volume of each file renamed into
// place; they go on to the C library's own. The saves make them on a
// thread of their own, which a test reads after the saves are finished.
std::vector<std::string> g_fileCalls;
std::vector<int> g_renamedVolumes;
bool g_recordFileCalls = false;

// While the gate is shut, a flush waits for it to open (5 s at most), as on
// a slow disk.
std::mutex g_gateMutex;
std::condition_variable g_gateOpened;
bool g_gateShut = false;

void ShutGate() {
    const std::lock_guard lock(g_gateMutex);
    g_gateShut = true;
}

void OpenGate() {
    {
        const std::lock_guard lock(g_gateMutex);
        g_gateShut = false;
    }
    g_gateOpened.notify_all();
}

std::string DescriptorPath(int fd) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error).string();
}

extern "C" int fsync(int fd) {
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    {
        std::unique_lock lock(g_gateMutex);
        g_gateOpened.wait_for(lock, std::chrono::seconds(5), [] { return !g_gateShut; });
    }
    if (g_recordFileCalls) g_fileCalls.push_back("fsync " + DescriptorPath(fd));
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    if (g_recordFileCalls) {
        g_fileCalls.push_back(std::string("rename ") + from + " " + to);
        const std::vector<unsigned char> bytes = QX::Testing::ReadFileBytes(from);
        g_renamedVolumes.push_back(bytes.size() >= 4 ? bytes[3] : -1);
    }
    return real(from, to);
}

namespace {

using QX::Testing::FileExists;
using QX::Testing::ReadFileBytes;
using QX::Testing::WriteFileBytes;
using Bytes = std::vector<unsigned char>;
using QX::THolder;

// Stands for the game's profile store: a version, then one name.
struct ProfileStore {
    int version = 36;
    std::wstring name = L"Anna";
    std::vector<std::string> heard;
    unsigned leftAtLoad = 0;

    void OnSave(THolder<QX::IDataOutputStream> stream) {
        heard.push_back("save");
        QX::WriteInt32BE(*stream, version);
        QX::WriteWString(*stream, name);
    }
    void OnLoad(THolder<QX::IDataInputStream> stream) {
        heard.push_back("load");
        leftAtLoad = stream->Remaining();
        std::uint8_t bytes[4] = {0, 0, 0, 0};
        stream->Read(bytes, 4);
        version = (bytes[0] << 24) | (bytes[1] << 16) | (bytes[2] << 8) | bytes[3];
        QX::ReadWString(*stream, name);
    }
    void OnReset() { heard.push_back("reset"); }

    void Forget(int newVersion, const std::wstring& newName) {
        version = newVersion;
        name = newName;
        heard.clear();
        leftAtLoad = 0;
    }
};

class SettingsTest : public QX::Testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        properties = QX::GetGameProperties();
        manager->GetSaveEvent().push_back(QX::MakeDelegate(&store, &ProfileStore::OnSave));
        manager->GetLoadEvent().push_back(QX::MakeDelegate(&store, &ProfileStore::OnLoad));
        manager->GetSettingsResetEvent().push_back(QX::MakeDelegate(&store, &ProfileStore::OnReset));
        SetValues(75, 60, 1, 0);
    }

    void SetValues(int sound, int music, int cursor, int fullScreen) {
        properties->SetInt("SoundVolume", sound);
        properties->SetInt("MusicVolume", music);
        properties->SetInt("CustomCursor", cursor);
        properties->SetInt("FullScreen", fullScreen);
    }
    std::vector<int> Values() const {
        return {properties->GetInt("SoundVolume"), properties->GetInt("MusicVolume"),
                properties->GetInt("CustomCursor"), properties->GetInt("FullScreen")};
    }

    std::string SettingPath() const { return dataFolder + "/Quendolin/Setting"; }

    // A save, and the wait for it to be on the disk.
    void Save() {
        manager->SaveSettings();
        manager->WaitForSaves();
    }

    ProfileStore store;
    THolder<QX::CGameProperties> properties;
};

// The format written out by hand: four big-endian integers (sound, music,
// cursor, full screen), then what the save event's subscribers write.
const Bytes kSavedWindowed = {
    0x00, 0x00, 0x00, 0x4B,                          // "SoundVolume" 75
    0x00, 0x00, 0x00, 0x3C,                          // "MusicVolume" 60
    0x00, 0x00, 0x00, 0x01,                          // "CustomCursor" 1
    0x00, 0x00, 0x00, 0x00,                          // windowed, so not full screen
    0x00, 0x00, 0x00, 0x24,                          // the profile store's version 36
    0x04, 0x00, 0x41, 0x00, 0x6E, 0x00, 0x6E, 0x00, 0x61,  // L"Anna"
};

TEST_F(SettingsTest, SaveWritesTheFormatByteForByte) {
    // "FullScreen" is not consulted: the engine's windowed state is.
    properties->SetInt("FullScreen", 1);
    Save();
    EXPECT_EQ(ReadFileBytes(SettingPath()), kSavedWindowed);
    EXPECT_FALSE(FileExists(SettingPath() + ".tmp"));
    EXPECT_EQ(store.heard, (std::vector<std::string>{"save"}));

    engine.Hge()->System_SetStateBool(HGE_WINDOWED, false);
    Save();
    Bytes fullScreen = kSavedWindowed;
    fullScreen[15] = 0x01;
    EXPECT_EQ(ReadFileBytes(SettingPath()), fullScreen);
}

// A power loss at any moment leaves the old file or the new one: the new
// file is on the disk before it is renamed, and the rename after.
TEST_F(SettingsTest, SaveReachesTheDiskBeforeAndAfterTheRename) {
    Save();
    const std::string folder = std::filesystem::canonical(dataFolder + "/Quendolin").string();
    g_fileCalls.clear();
    g_recordFileCalls = true;
    Save();
    g_recordFileCalls = false;
    EXPECT_EQ(g_fileCalls,
              (std::vector<std::string>{"fsync " + folder + "/Setting.tmp",
                                        "rename " + SettingPath() + ".tmp " + SettingPath(), "fsync " + folder}));
    EXPECT_EQ(ReadFileBytes(SettingPath()), kSavedWindowed);
}

// The disk is slow here: a save hands its bytes over and returns while the
// file is still being written, and what is written is the game as it stood
// when the save was asked for, not as it is when the disk is ready.
TEST_F(SettingsTest, ASaveReturnsBeforeTheDiskAndWritesTheGameAsItWasAskedFor) {
    SetValues(9, 9, 0, 0);
    store.name = L"Bob";
    Save();
    const Bytes old = ReadFileBytes(SettingPath());
    ASSERT_FALSE(old.empty());
    ASSERT_NE(old, kSavedWindowed);

    ShutGate();
    SetValues(75, 60, 1, 0);
    store.name = L"Anna";
    manager->SaveSettings();
    EXPECT_EQ(ReadFileBytes(SettingPath()), old) << "the save waited for the disk";
    SetValues(1, 2, 0, 0);
    store.name = L"Cid";
    OpenGate();
    manager->WaitForSaves();
    EXPECT_EQ(ReadFileBytes(SettingPath()), kSavedWindowed);
    EXPECT_FALSE(FileExists(SettingPath() + ".tmp"));
}

// Saves asked for in a row are written one at a time and in order: the file
// renamed into place never goes back to an older save, each is whole on the
// disk before the next starts, and the last one asked for is what stays.
TEST_F(SettingsTest, SavesInARowReachTheDiskOneAtATimeInTheOrderAskedFor) {
    Save();
    const std::string folder = std::filesystem::canonical(dataFolder + "/Quendolin").string();
    g_fileCalls.clear();
    g_renamedVolumes.clear();
    g_recordFileCalls = true;
    // The first save waits at its flush while the others are asked for.
    ShutGate();
    for (int volume = 1; volume <= 5; ++volume) {
        SetValues(volume, 60, 1, 0);
        manager->SaveSettings();
    }
    OpenGate();
    manager->WaitForSaves();
    g_recordFileCalls = false;

    ASSERT_FALSE(g_renamedVolumes.empty());
    EXPECT_TRUE(std::is_sorted(g_renamedVolumes.begin(), g_renamedVolumes.end()) &&
                std::adjacent_find(g_renamedVolumes.begin(), g_renamedVolumes.end()) == g_renamedVolumes.end())
        << testing::PrintToString(g_renamedVolumes);
    EXPECT_EQ(g_renamedVolumes.back(), 5);
    const std::vector<std::string> oneSave = {"fsync " + folder + "/Setting.tmp",
                                              "rename " + SettingPath() + ".tmp " + SettingPath(), "fsync " + folder};
    ASSERT_EQ(g_fileCalls.size(), oneSave.size() * g_renamedVolumes.size()) << testing::PrintToString(g_fileCalls);
    for (std::size_t i = 0; i < g_fileCalls.size(); ++i)
        EXPECT_EQ(g_fileCalls[i], oneSave[i % oneSave.size()]) << "call " << i;
    Bytes last = kSavedWindowed;
    last[3] = 5;
    EXPECT_EQ(ReadFileBytes(SettingPath()), last);
}

TEST_F(SettingsTest, LoadReadsTheFourValuesAndHandsTheRestToTheLoadEvent) {
    Bytes file = kSavedWindowed;
    file[15] = 0x01;  // full screen
    WriteFileBytes(SettingPath(), file);
    SetValues(0, 0, 0, 0);
    store.Forget(0, L"");
    manager->LoadSettings();
    EXPECT_EQ(Values(), (std::vector<int>{75, 60, 1, 1}));
    EXPECT_EQ(store.heard, (std::vector<std::string>{"load"}));
    EXPECT_EQ(store.leftAtLoad, file.size() - 16);
    EXPECT_EQ(store.version, 36);
    EXPECT_EQ(store.name, L"Anna");
    EXPECT_FALSE(engine.Hge()->System_GetStateBool(HGE_WINDOWED));

    // Saved while windowed: loading makes the engine windowed.
    WriteFileBytes(SettingPath(), kSavedWindowed);
    manager->LoadSettings();
    EXPECT_TRUE(engine.Hge()->System_GetStateBool(HGE_WINDOWED));
}

TEST_F(SettingsTest, NoFileGivesTheDefaultsAndTheResetEvent) {
    manager->LoadSettings();
    EXPECT_EQ(Values(), (std::vector<int>{50, 50, 0, 1}));
    EXPECT_EQ(store.heard, (std::vector<std::string>{"reset"}));
    EXPECT_FALSE(engine.Hge()->System_GetStateBool(HGE_WINDOWED));
}

// A file that is there but cannot be read holds players: the game plays on
// the defaults, says why, and no save writes over it.
TEST_F(SettingsTest, AFileThatCannotBeReadIsNeverWrittenOver) {
    struct Case {
        const char* name;
        std::function<void(const std::string&)> make;  // makes the unreadable "Setting"
        const char* reason;
    };
    const Case kCases[] = {
        {"no permission",
         [](const std::string& path) {
             WriteFileBytes(path, kSavedWindowed);
             std::filesystem::permissions(path, std::filesystem::perms::none);
         },
         "Permission denied"},
        {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); },
         "it is a folder, not a file"},
        {"a link to itself", [](const std::string& path) { std::filesystem::create_symlink("Setting", path); },
         "Too many levels of symbolic links"},
    };
    for (const Case& c : kCases) {
        // Mode 000 does not stop a privileged user from reading.
        if (geteuid() == 0 && std::string(c.reason) == "Permission denied") {
            std::cout << "(the case of " << c.name << " is left out: as root any file can be read)\n";
            continue;
        }
        std::filesystem::remove_all(SettingPath());
        std::filesystem::create_directories(dataFolder + "/Quendolin");
        c.make(SettingPath());
        engine->ClearLog();
        store.Forget(0, L"");
        SetValues(7, 7, 7, 7);
        manager->LoadSettings();
        EXPECT_EQ(Values(), (std::vector<int>{50, 50, 0, 1})) << c.name;
        EXPECT_EQ(store.heard, (std::vector<std::string>{"reset"})) << c.name;
        EXPECT_TRUE(engine->HasLogLine("Can't read the settings file \"" + SettingPath() + "\": " + c.reason +
                                       "; the game plays on the defaults and does not write over the file"))
            << c.name;

        const auto kind = std::filesystem::symlink_status(SettingPath()).type();
        engine->ClearLog();
        Save();
        EXPECT_TRUE(engine->HasLogLine("could not be read at the start; it is not written over")) << c.name;
        EXPECT_EQ(std::filesystem::symlink_status(SettingPath()).type(), kind) << c.name;
        EXPECT_FALSE(FileExists(SettingPath() + ".tmp")) << c.name;
        if (kind == std::filesystem::file_type::regular) {
            std::filesystem::permissions(SettingPath(), std::filesystem::perms::owner_all);
            EXPECT_EQ(ReadFileBytes(SettingPath()), kSavedWindowed) << c.name;
        }
    }
    // Once the file reads again, saving goes on as before.
    std::filesystem::remove_all(SettingPath());
    manager->LoadSettings();
    Save();
    const Bytes saved = ReadFileBytes(SettingPath());
    ASSERT_GE(saved.size(), 16u);
    EXPECT_EQ(saved[3], 50);  // the default sound volume
}

TEST_F(SettingsTest, ValuesOutsideTheirRangeAreBroughtIntoItAndLogged) {
    struct Case {
        std::vector<int> file;  // sound, music, cursor, full screen
        std::vector<int> loaded;
        const char* log;
    };
    const Case kCases[] = {
        {{-5, 60, 1, 0}, {0, 60, 1, 0}, "Setting \"SoundVolume\" is -5, outside 0 to 100; it is now 0"},
        {{75, 250, 0, 1}, {75, 100, 0, 1}, "Setting \"MusicVolume\" is 250, outside 0 to 100; it is now 100"},
        {{75, 60, 0, 7}, {75, 60, 0, 1}, "Setting \"FullScreen\" is 7, outside 0 to 1; it is now 1"},
        {{75, 60, 0, -1}, {75, 60, 0, 0}, "Setting \"FullScreen\" is -1, outside 0 to 1; it is now 0"},
    };
    for (const Case& c : kCases) {
        Bytes file;
        for (const int value : c.file) QX::Content::PutUInt32BE(file, static_cast<std::uint32_t>(value));
        WriteFileBytes(SettingPath(), file);
        engine->ClearLog();
        manager->LoadSettings();
        EXPECT_EQ(Values(), c.loaded) << c.log;
        EXPECT_TRUE(engine->HasLogLine(c.log)) << c.log;
    }
    // A value in range says nothing.
    WriteFileBytes(SettingPath(), kSavedWindowed);
    engine->ClearLog();
    manager->LoadSettings();
    EXPECT_FALSE(engine->HasLogLine("outside"));
}

// A file cut at any byte loads the values that are whole; the others take
// their defaults, and the subscribers hear of a reset instead of a load.
TEST_F(SettingsTest, FileCutAtEveryByteLoadsAsFarAsItIsWhole) {
    const std::vector<int> saved = {75, 60, 1, 0};
    const std::vector<int> defaults = {50, 50, 0, 1};
    for (std::size_t cut = 0; cut <= kSavedWindowed.size(); ++cut) {
        WriteFileBytes(SettingPath(), Bytes(kSavedWindowed.begin(), kSavedWindowed.begin() + cut));
        SetValues(-1, -1, -1, -1);
        store.Forget(0, L"stale");
        manager->LoadSettings();
        const std::size_t whole = std::min<std::size_t>(cut / 4, 4);
        std::vector<int> expected = defaults;
        for (std::size_t i = 0; i < whole; ++i) expected[i] = saved[i];
        EXPECT_EQ(Values(), expected) << "cut at " << cut;
        EXPECT_EQ(store.heard, (std::vector<std::string>{whole == 4 ? "load" : "reset"})) << "cut at " << cut;
        if (cut == 16) {
            EXPECT_EQ(store.leftAtLoad, 0u);
        }
        // The subscriber reads as far as the data goes and never past it.
        if (cut >= 20) {
            EXPECT_EQ(store.version, 36) << "cut at " << cut;
        }
        if (cut == kSavedWindowed.size()) {
            EXPECT_EQ(store.name, L"Anna");
        }
        if (cut > 20 && cut < kSavedWindowed.size()) {
            EXPECT_EQ(store.name, std::wstring(L"Anna").substr(0, (cut - 21) / 2)) << "cut at " << cut;
        }
    }
}

TEST_F(SettingsTest, GarbageNeverCrashes) {
    std::mt19937 random(1234);
    for (int round = 0; round < 200; ++round) {
        Bytes garbage(random() % 64);
        for (auto& byte : garbage) byte = static_cast<unsigned char>(random());
        WriteFileBytes(SettingPath(), garbage);
        store.Forget(36, L"Anna");
        manager->LoadSettings();
        ASSERT_EQ(store.heard.size(), 1u);
    }
}

// A save that fails half way leaves the old file whole.
TEST_F(SettingsTest, FailedSaveKeepsTheOldFile) {
    Save();
    const Bytes old = ReadFileBytes(SettingPath());
    ASSERT_EQ(old, kSavedWindowed);

    // The profile store has grown past what the file system will take.
    store.name = std::wstring(200000, L'x');
    SetValues(1, 2, 0, 0);
    struct rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 64 * 1024;
    setrlimit(RLIMIT_FSIZE, &small);
    engine->ClearLog();
    Save();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadFileBytes(SettingPath()), old);
    EXPECT_FALSE(FileExists(SettingPath() + ".tmp"));
    ASSERT_FALSE(engine->LogLines().empty());
    EXPECT_EQ(engine->LogLines().front(), "Cant't Save Setting");
}

// A link planted where the temporary file goes must not make the save
// write into the file it points to.
TEST_F(SettingsTest, ALinkInPlaceOfTheTemporaryFileIsNeverFollowed) {
    Save();
    const Bytes old = ReadFileBytes(SettingPath());
    const std::string victim = dataFolder + "/victim";
    const Bytes victimBytes = {'k', 'e', 'e', 'p'};
    WriteFileBytes(victim, victimBytes);
    std::filesystem::create_symlink(victim, SettingPath() + ".tmp");
    SetValues(1, 2, 0, 0);
    engine->ClearLog();
    Save();
    EXPECT_EQ(ReadFileBytes(victim), victimBytes);
    EXPECT_EQ(ReadFileBytes(SettingPath()), old);
    EXPECT_TRUE(engine->HasLogLine("Can't create \"" + SettingPath() + ".tmp\": it is a symbolic link"));
    EXPECT_TRUE(engine->HasLogLine("Cant't Save Setting"));

    // A plain file left by a save that was cut off is replaced.
    std::filesystem::remove(SettingPath() + ".tmp");
    WriteFileBytes(SettingPath() + ".tmp", Bytes(100, 0xEE));
    Save();
    EXPECT_FALSE(FileExists(SettingPath() + ".tmp"));
    EXPECT_EQ(ReadFileBytes(SettingPath()).size(), old.size());
    EXPECT_EQ(ReadFileBytes(SettingPath())[3], 1);
}

// Past the file-size limit the system sends SIGXFSZ, which by default ends
// the program with the temporary file left behind.
TEST_F(SettingsTest, ASaveOverTheFileSizeLimitFailsWithALogLineAndNoLeftovers) {
    store.name = std::wstring(200000, L'x');
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_DFL);
        struct rlimit small {};
        getrlimit(RLIMIT_FSIZE, &small);
        small.rlim_cur = 64 * 1024;
        setrlimit(RLIMIT_FSIZE, &small);
        engine->ClearLog();
        Save();
        const bool logged = engine->HasLogLine("Setting.tmp\" failed (File too large); the old settings are kept");
        std::_Exit(FileExists(SettingPath() + ".tmp") ? 2 : logged ? 0 : 3);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "the save ended the program with signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "2: the temporary file is left, 3: no log line";
    EXPECT_FALSE(FileExists(SettingPath()));
}

TEST_F(SettingsTest, NoSaveFolderMeansNoSaveAndTheDefaults) {
    // The data folder lies under a plain file, so the save folder cannot be made.
    WriteFileBytes(dataFolder + "/blocker", {1});
    setenv("XDG_DATA_HOME", (dataFolder + "/blocker/data").c_str(), 1);
    engine->ClearLog();
    Save();
    EXPECT_EQ(engine->LogLines().back(), "Cant't Save Setting");
    EXPECT_TRUE(store.heard.empty());  // the save event is not fired
    EXPECT_FALSE(FileExists("Setting"));
    EXPECT_FALSE(FileExists("/Setting"));

    manager->LoadSettings();
    EXPECT_EQ(Values(), (std::vector<int>{50, 50, 0, 1}));
    EXPECT_EQ(store.heard, (std::vector<std::string>{"reset"}));

}

TEST_F(SettingsTest, SaveFolderIsNamedAfterTheCleanedTitle) {
    struct Case {
        const char* title;
        std::string folder;  // empty: no save folder
    };
    const Case kCases[] = {
        {"Quendolin", "Quendolin"},
        {"Q:z", "Qz"},
        {"a\\b/c:d*e?f\"g<h>i|j", "abcdefghij"},
        {"..", ""},
        {"/:", ""},
    };
    for (const Case& c : kCases) {
        settings.title = c.title;
        const std::wstring path = manager->GetSavePath(L"Setting");
        if (c.folder.empty()) {
            EXPECT_TRUE(path.empty()) << c.title;
            continue;
        }
        const std::string folder = dataFolder + "/" + c.folder;
        EXPECT_EQ(path, std::wstring(folder.begin(), folder.end()) + L"/Setting") << c.title;
        EXPECT_TRUE(std::filesystem::is_directory(folder)) << c.title;
    }
}

TEST_F(SettingsTest, ResetStoresTheDefaultsAndFiresTheResetEvent) {
    manager->ResetSettings();
    EXPECT_EQ(Values(), (std::vector<int>{50, 50, 0, 1}));
    EXPECT_EQ(store.heard, (std::vector<std::string>{"reset"}));
}

}  // namespace
