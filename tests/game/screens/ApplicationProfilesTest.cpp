// The game's application keeps the profiles in the settings file: what it
// writes behind the framework's values, what it does with other versions,
// and a real start and quit that leaves a saved file as it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/headless/HeadlessEngine.h"
#include "framework/app/shell/DataOutputStream.h"
#include "framework/core/GameProperties.h"
#include "framework/core/Service.h"
#include "framework/core/TextEncoding.h"
#include "framework/media/BlobReader.h"
#include "framework/media/ResourceReader.h"
#include "game/data/PlayerProfiles.h"
#include "game/screens/Application.h"
#include "tests/support/ChildProgram.h"
#include "tests/support/FileBytes.h"
#include "tests/support/MemoryStreams.h"
#include "tools/writers/TextTable.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

void Put32(Bytes& out, std::uint32_t v) { QX::Content::PutUInt32BE(out, v); }
void PutName(Bytes& out, const std::string& name) { QX::Content::PutWString(out, QX::Content::Utf8ToUtf16(name)); }

using QX::Testing::ReadFileBytes;
using QX::Testing::WriteFileBytes;

// A saved store: "Ann" current with a windowed screen and volumes 60 and
// 100, "Bob" at stage 3 (and any other players); the high scores follow.
// `count` is the player count written, when it is not the true one.
Bytes ProfileBlock(std::uint32_t version, const std::vector<const char*>& names = {"Ann", "Bob"}, int count = -1) {
    CPlayerProfiles store;
    Bytes out;
    Put32(out, version);
    PutName(out, "Ann");
    Put32(out, static_cast<std::uint32_t>(count < 0 ? static_cast<int>(names.size()) : count));
    for (const char* name : names) {
        CPlayerRecord record;
        record.FullScreen = false;
        record.TrophyMoney = 4321;
        if (name[0] == 'B') record.CurrentStage = 3;
        PutName(out, name);
        QX::Testing::CMemoryOutput sink;
        record.Write(sink);
        out.insert(out.end(), sink.bytes.begin(), sink.bytes.end());
    }
    for (const CHighScoreEntry& entry : store.GetHighScores()) {
        Put32(out, static_cast<std::uint32_t>(entry.Score));
        PutName(out, QX::WideToUtf8(entry.Name));
    }
    return out;
}

class ApplicationProfilesTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine.Hge()->System_Initiate());
        QX::ReleaseAllServices();
        properties = QX::GetGameProperties();
        properties->SetInt("MusicVolume", 50);
        properties->SetInt("SoundVolume", 50);
    }
    void TearDown() override {
        properties.Reset();
        QX::ReleaseAllServices();
    }

    void Load(const Bytes& bytes) {
        engine->AddFile("Setting", bytes);
        const QX::THolder<QX::IDataInputStream> stream = QX::HGENS::CreateBlobReader();
        ASSERT_TRUE(stream->Open("Setting"));
        application.OnLoad(stream);
    }

    Headless::CScopedEngine engine;
    ::CApplication application{engine.Hge()};
    QX::THolder<QX::CGameProperties> properties;
};

TEST_F(ApplicationProfilesTest, AFileOfAnotherVersionGivesTheGameVolumesAndNoPlayers) {
    for (const std::uint32_t version : {35u, 37u, 0x24000000u}) {
        QX::TService<CPlayerProfiles>::Release();
        properties->SetInt("MusicVolume", 50);
        Load(ProfileBlock(version));
        EXPECT_TRUE(GetPlayerProfiles()->GetPlayers().empty()) << version;
        EXPECT_EQ(properties->GetInt("MusicVolume"), 60) << version;
        EXPECT_EQ(properties->GetInt("SoundVolume"), 100) << version;
        EXPECT_TRUE(engine->HasLogLine("are ignored")) << version;
    }
    // A file that ends with the framework's values.
    Load({});
    EXPECT_TRUE(engine->HasLogLine("holds no saved profiles"));
    EXPECT_TRUE(GetPlayerProfiles()->GetPlayers().empty());
}

TEST_F(ApplicationProfilesTest, Version36LoadsThePlayersAndSavingWritesTheSameBlock) {
    const Bytes block = ProfileBlock(36);
    Load(block);
    const QX::THolder<CPlayerProfiles> store = GetPlayerProfiles();
    ASSERT_EQ(store->GetPlayers().size(), 2u);
    EXPECT_EQ(store->GetCurrentName(), L"Ann");
    EXPECT_EQ(store->GetPlayers().at(L"Bob").CurrentStage, 3);
    EXPECT_TRUE(engine.Hge()->System_GetStateBool(HGE_WINDOWED));

    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("quendolin-profiles-" + std::to_string(getpid()));
    {
        const QX::THolder<QX::IDataOutputStream> stream = QX::HGENS::CreateDataOutputStream();
        ASSERT_TRUE(stream->Open(QX::Utf8ToWide(path.string())));
        application.OnSave(stream);
        ASSERT_TRUE(stream->Close());
    }
    EXPECT_EQ(ReadFileBytes(path), block);
    std::filesystem::remove(path);
}

// --- A real start and quit, in a child process as a fresh program would run ---

constexpr int kFramesToRun = 3;

class CQuittingApplication : public ::CApplication {
public:
    using ::CApplication::CApplication;
    bool Frame(float milliseconds) override { return ::CApplication::Frame(milliseconds) && ++m_frames < kFramesToRun; }

private:
    int m_frames = 0;
};

QX::HGENS::CApplication* CreateQuittingApplication(HGE* engine) { return new CQuittingApplication(engine); }

const QX::HGENS::tagApplicationSettings kSettings{"Quendolin", true, &CreateQuittingApplication, 1, 5};

class RealStartTest : public testing::Test {
protected:
    void SetUp() override {
        m_home = std::filesystem::temp_directory_path() / ("quendolin-profile-start-" + std::to_string(getpid()));
        std::filesystem::remove_all(m_home);
        std::filesystem::create_directories(m_home);
    }
    void TearDown() override {
        std::error_code error;
        std::filesystem::remove_all(m_home, error);
    }

    std::filesystem::path SettingPath() const { return m_home / "data" / "Quendolin" / "Setting"; }

    // `asUser` runs the program as that user (the test runs as root).
    int Start(uid_t asUser = 0) {
        // Byte code compiled here stays apart from the program folder.
        const std::filesystem::path cache = m_home / "cache";
        return QX::Testing::RunProgramInChild(m_home, kSettings, [cache, asUser] {
            QX::HGENS::SetByteCodeFolders({cache.string()});
            if (asUser != 0 && (setgid(asUser) != 0 || setuid(asUser) != 0)) std::_Exit(99);
        });
    }

    std::filesystem::path m_home;
};

TEST_F(RealStartTest, ASavedFileComesBackByteForByteAfterAStartAndAQuit) {
    Bytes file;
    Put32(file, 100);  // sound volume
    Put32(file, 60);   // music volume
    Put32(file, 0);    // custom cursor
    Put32(file, 0);    // windowed
    const Bytes block = ProfileBlock(36);
    file.insert(file.end(), block.begin(), block.end());
    WriteFileBytes(SettingPath(), file);

    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(ReadFileBytes(SettingPath()), file);
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(ReadFileBytes(SettingPath()), file);
}

TEST_F(RealStartTest, AFileNotReadWholeIsKeptBesideTheNewOne) {
    Bytes header = {0, 0, 0, 100, 0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0};
    Bytes other = header;
    const Bytes old = ProfileBlock(35);
    other.insert(other.end(), old.begin(), old.end());
    Bytes damaged = header;
    const Bytes block = ProfileBlock(36);
    // Bob's record is cut short.
    damaged.insert(damaged.end(), block.begin(), block.begin() + 4 + 7 + 4 + 672 + 7 + 600);
    for (const bool isDamaged : {false, true}) {
        const Bytes& file = isDamaged ? damaged : other;
        std::filesystem::remove(SettingPath().string() + ".unread");
        WriteFileBytes(SettingPath(), file);
        ASSERT_EQ(Start(), 0);
        EXPECT_EQ(ReadFileBytes(SettingPath().string() + ".unread"), file);
        const Bytes saved = ReadFileBytes(SettingPath());
        ASSERT_GT(saved.size(), 40u);
        // Ann, who read whole, is kept as the one current player; the old
        // version's players are not read.
        const Bytes oneAnn = {0, 0, 0, 36, 3, 0, 'A', 0, 'n', 0, 'n', 0, 0, 0, 1};
        const Bytes none = {0, 0, 0, 36, 0, 0, 0, 0, 0};
        const Bytes& expect = isDamaged ? oneAnn : none;
        EXPECT_EQ(Bytes(saved.begin() + 16, saved.begin() + 16 + static_cast<std::ptrdiff_t>(expect.size())), expect);
    }
    // A file that reads whole leaves no copy.
    std::filesystem::remove(SettingPath().string() + ".unread");
    Bytes whole = header;
    whole.insert(whole.end(), block.begin(), block.end());
    WriteFileBytes(SettingPath(), whole);
    ASSERT_EQ(Start(), 0);
    EXPECT_FALSE(std::filesystem::exists(SettingPath().string() + ".unread"));
}

// Three players whose count was changed by one byte: all three are read
// past the count, and the copy beside the new file holds the file as it was.
TEST_F(RealStartTest, AChangedPlayerCountKeepsTheWholeFileAsACopy) {
    const Bytes header = {0, 0, 0, 100, 0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0};
    for (const int count : {1, 2, 4, 0x01000003}) {
        Bytes file = header;
        const Bytes block = ProfileBlock(36, {"Ann", "Bob", "Cid"}, count);
        file.insert(file.end(), block.begin(), block.end());
        std::filesystem::remove(SettingPath().string() + ".unread");
        WriteFileBytes(SettingPath(), file);
        ASSERT_EQ(Start(), 0) << count;
        EXPECT_EQ(ReadFileBytes(SettingPath().string() + ".unread"), file) << count;
        // The three players are read past the count and saved again.
        const Bytes saved = ReadFileBytes(SettingPath());
        ASSERT_GT(saved.size(), 16u + 4 + 7 + 4) << count;
        EXPECT_EQ(Bytes(saved.begin() + 27, saved.begin() + 31), (Bytes{0, 0, 0, 3})) << count;
        EXPECT_EQ(saved.size(), file.size()) << count;
    }
}

// A file the game may not read holds players: it is left as it is.
TEST_F(RealStartTest, AFileThatCannotBeReadIsLeftWhole) {
    Bytes file = {0, 0, 0, 100, 0, 0, 0, 60, 0, 0, 0, 0, 0, 0, 0, 0};
    const Bytes block = ProfileBlock(36, {"Ann", "Bob", "Cid"});
    file.insert(file.end(), block.begin(), block.end());
    WriteFileBytes(SettingPath(), file);
    std::filesystem::permissions(SettingPath(), std::filesystem::perms::none);
    // Root reads any file: the program then runs as an ordinary user, in
    // folders that user may write.
    const uid_t nobody = 65534;
    const uid_t user = geteuid() == 0 ? nobody : 0;
    if (user != 0) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_home))
            if (entry.is_directory()) std::filesystem::permissions(entry.path(), std::filesystem::perms::all);
        std::filesystem::permissions(m_home, std::filesystem::perms::all);
    }
    ASSERT_EQ(Start(user), 0);
    std::filesystem::permissions(SettingPath(), std::filesystem::perms::owner_all);
    EXPECT_EQ(ReadFileBytes(SettingPath()), file);
    EXPECT_FALSE(std::filesystem::exists(SettingPath().string() + ".tmp"));
}

TEST_F(RealStartTest, ASaveThatCannotBeWrittenLeavesTheOldFileWhole) {
    Bytes file = {0, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0, 0};
    const Bytes block = ProfileBlock(36);
    file.insert(file.end(), block.begin(), block.end());
    WriteFileBytes(SettingPath(), file);
    // The new file is written beside the old one; here it cannot be made.
    std::filesystem::create_directories(SettingPath().string() + ".tmp");
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(ReadFileBytes(SettingPath()), file);
}

TEST_F(RealStartTest, AFirstStartSavesNoPlayersAndTheGameVolumes) {
    ASSERT_EQ(Start(), 0);
    Bytes expect;
    Put32(expect, 100);
    Put32(expect, 60);
    Put32(expect, 0);
    Put32(expect, 1);  // the reset settings ask for full screen
    Put32(expect, 36);
    expect.push_back(0);
    Put32(expect, 0);
    const Bytes saved = ReadFileBytes(SettingPath());
    ASSERT_GE(saved.size(), expect.size());
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + static_cast<std::ptrdiff_t>(expect.size())), expect);
}

}  // namespace
