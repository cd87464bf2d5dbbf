#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <sys/resource.h>
#include <vector>

#include "framework/app/GameManager.h"
#include "framework/core/GameProperties.h"
#include "framework/core/StreamEncoding.h"
#include "tests/framework/app/AppTestSupport.h"

// The file-system calls that make a save durable, recorded in order while a
// test asks for them; they go on to the C library's own.
std::vector<std::string> g_fileCalls;
bool g_recordFileCalls = false;

std::string DescriptorPath(int fd) {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error).string();
}

extern "C" int fsync(int fd) {
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    if (g_recordFileCalls) g_fileCalls.push_back("fsync " + DescriptorPath(fd));
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) noexcept {
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    if (g_recordFileCalls) g_fileCalls.push_back(std::string("rename ") + from + " " + to);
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
    manager->SaveSettings();
    EXPECT_EQ(ReadFileBytes(SettingPath()), kSavedWindowed);
    EXPECT_FALSE(FileExists(SettingPath() + ".tmp"));
    EXPECT_EQ(store.heard, (std::vector<std::string>{"save"}));

    engine.Hge()->System_SetStateBool(HGE_WINDOWED, false);
    manager->SaveSettings();
    Bytes fullScreen = kSavedWindowed;
    fullScreen[15] = 0x01;
    EXPECT_EQ(ReadFileBytes(SettingPath()), fullScreen);
}

// A power loss at any moment leaves the old file or the new one: the new
// file is on the disk before it is renamed, and the rename after.
TEST_F(SettingsTest, SaveReachesTheDiskBeforeAndAfterTheRename) {
    manager->SaveSettings();
    const std::string folder = std::filesystem::canonical(dataFolder + "/Quendolin").string();
    g_fileCalls.clear();
    g_recordFileCalls = true;
    manager->SaveSettings();
    g_recordFileCalls = false;
    EXPECT_EQ(g_fileCalls,
              (std::vector<std::string>{"fsync " + folder + "/Setting.tmp",
                                        "rename " + SettingPath() + ".tmp " + SettingPath(), "fsync " + folder}));
    EXPECT_EQ(ReadFileBytes(SettingPath()), kSavedWindowed);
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
    manager->SaveSettings();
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
    manager->SaveSettings();
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(ReadFileBytes(SettingPath()), old);
    EXPECT_FALSE(FileExists(SettingPath() + ".tmp"));
    ASSERT_FALSE(engine->LogLines().empty());
    EXPECT_EQ(engine->LogLines().front(), "Cant't Save Setting");
}

TEST_F(SettingsTest, NoSaveFolderMeansNoSaveAndTheDefaults) {
    // The data folder lies under a plain file, so the save folder cannot be made.
    WriteFileBytes(dataFolder + "/blocker", {1});
    setenv("XDG_DATA_HOME", (dataFolder + "/blocker/data").c_str(), 1);
    engine->ClearLog();
    manager->SaveSettings();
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
