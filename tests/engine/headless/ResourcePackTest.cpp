// Files through Resource_Load: a zip pack built here with minizip, the
// plain folder behind it, and packs that are missing or damaged.
#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/headless/HeadlessEngine.h"

namespace {

namespace fs = std::filesystem;

struct ZipEntry {
    std::string name;
    std::string bytes;
    bool stored = false;  // no compression, so a test can find the bytes in the file
};

// Builds a real zip archive at path. The ASSERT macros return from the function they stand in,
// which is why it must return void.
void WriteZip(const std::string& path, const std::vector<ZipEntry>& entries) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const ZipEntry& e : entries) {
        zip_fileinfo info{};
        // Method and level are both 0 for a stored entry, which puts its bytes into the archive as
        // they are; other entries are deflated.
        ASSERT_EQ(zipOpenNewFileInZip64(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                        e.stored ? 0 : Z_DEFLATED, e.stored ? 0 : Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK);
        // An entry without bytes is opened and closed only. "Data/" uses this to become a
        // directory entry.
        if (!e.bytes.empty()) {
            ASSERT_EQ(zipWriteInFileInZip(zip, e.bytes.data(), static_cast<unsigned>(e.bytes.size())), ZIP_OK);
        }
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

// Makes the parent folders first, since ofstream does not create them. The temporary stream closes
// at the end of its statement, so the bytes can be read back as soon as this returns.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives each test its own engine and an empty temporary folder that the engine searches for plain
// files. Packs are built in that same folder but serve nothing until a test attaches them.
class ResourcePack : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so the pattern must be a writable
        // string and is copied to m_folder only afterwards.
        std::string pattern = (fs::temp_directory_path() / "quendolin-pack-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        m_engine->SetFileFolders({m_folder.string() + "/"});
    }
    void TearDown() override { fs::remove_all(m_folder); }

    // The blob as a string, or "<missing>"; checks the size with and without the size pointer.
    std::string Load(const std::string& name) {
        // Starts at a value other than zero, so the check below proves that a failed load writes
        // the size itself.
        std::uint32_t size = 12345;
        void* blob = m_engine.Hge()->Resource_Load(name.c_str(), &size);
        if (!blob) {
            EXPECT_EQ(size, 0u);
            return "<missing>";
        }
        std::string bytes(static_cast<const char*>(blob), size);
        m_engine.Hge()->Resource_Free(blob);
        void* again = m_engine.Hge()->Resource_Load(name.c_str());
        EXPECT_NE(again, nullptr);
        m_engine.Hge()->Resource_Free(again);
        return bytes;
    }

    // Hge() gives the interface that loads resources and attaches packs; the arrow reaches the
    // headless engine's own controls, such as its folders, log and memory files.
    Headless::CScopedEngine m_engine;
    fs::path m_folder;
};

TEST_F(ResourcePack, NamesMatchWithoutCaseAndWithBackslashes) {
    const std::string pack = (m_folder / "resource.dat").string();
    // The length is given because the first byte is zero: without it the string would stop there
    // and be empty.
    const std::string binary("\x00\x01\x02\xFF", 4);
    WriteZip(pack, {{"Texture/Hero.PNG", "hero"},
                    {"Data/", ""},
                    {"Data/Levels/Level01.BIN", binary},
                    {"Animation/effects.as", "script text"}});
    ASSERT_TRUE(m_engine.Hge()->Resource_AttachPack(pack.c_str()));

    struct Case {
        const char* name;
        std::string expected;
    };
    // The table varies case and slash direction, then asks for names that must fail: a directory
    // with and without its slash, a name without its extension, and the empty name.
    const Case cases[] = {
        {"Texture/Hero.PNG", "hero"},
        {"texture\\hero.png", "hero"},
        {"TEXTURE\\HERO.png", "hero"},
        {"data\\levels\\LEVEL01.bin", binary},
        {"Animation\\effects.as", "script text"},
        {"Data", "<missing>"},   // directories are not files
        {"Data/", "<missing>"},
        {"Texture/Hero", "<missing>"},
        {"", "<missing>"},
    };
    for (const Case& c : cases) EXPECT_EQ(Load(c.name), c.expected) << c.name;

    // Blobs end with a zero byte beyond their size, so text reads as a C string.
    void* text = m_engine.Hge()->Resource_Load("animation\\EFFECTS.AS");
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(static_cast<const char*>(text), "script text");
    m_engine.Hge()->Resource_Free(text);
    m_engine.Hge()->Resource_Free(text);  // a second free is ignored

    m_engine.Hge()->Resource_RemoveAllPacks();
    // The test folder holds only resource.dat itself, so once the pack is gone nothing else can
    // serve the name.
    EXPECT_EQ(Load("Texture/Hero.PNG"), "<missing>");
}

TEST_F(ResourcePack, FolderServesWhatThePackLacks) {
    const std::string pack = (m_folder / "resource.dat").string();
    // The pack and the folder hold the same name with different bytes, so the loaded text shows
    // which of them answered.
    WriteZip(pack, {{"Sound/Click.ogg", "from pack"}});
    WriteFile(m_folder / "Sound" / "Click.ogg", "from folder");
    WriteFile(m_folder / "Animation" / "effects.bs", "byte code");
    ASSERT_TRUE(m_engine.Hge()->Resource_AttachPack(pack.c_str()));

    EXPECT_EQ(Load("sound\\click.ogg"), "from pack");
    EXPECT_EQ(Load("Animation\\effects.bs"), "byte code");
    // Folder names match without regard to case too, even on a file system that tells case apart.
    EXPECT_EQ(Load("ANIMATION\\Effects.BS"), "byte code");
    // A name never reaches outside the folder.
    WriteFile(m_folder.parent_path() / (m_folder.filename().string() + "-outside.txt"), "secret");
    // The file exists beside the test folder, so "<missing>" means that the name was refused, not
    // that nothing was there.
    EXPECT_EQ(Load("../" + m_folder.filename().string() + "-outside.txt"), "<missing>");
    // An absolute path is refused even though it points at a file inside the folder.
    EXPECT_EQ(Load((m_folder / "Animation" / "effects.bs").string()), "<missing>");

    // Whether a file is there is answered as a load would find it, without reading it.
    ::Engine::CResourceStore& files = ::Engine::CurrentEngine()->Files();
    EXPECT_TRUE(files.Exists("SOUND\\click.OGG"));
    EXPECT_TRUE(files.Exists("ANIMATION\\Effects.BS"));
    EXPECT_FALSE(files.Exists("Animation\\missing.bs"));
    EXPECT_FALSE(files.Exists("Animation"));
    EXPECT_FALSE(files.Exists("../" + m_folder.filename().string() + "-outside.txt"));
    EXPECT_FALSE(files.Exists(""));
    // This file lies beside m_folder, so TearDown would leave it behind.
    fs::remove(m_folder.parent_path() / (m_folder.filename().string() + "-outside.txt"));
}

TEST_F(ResourcePack, MissingOrDamagedPacksAreLoggedAndNotFatal) {
    WriteFile(m_folder / "readme.txt", "still here");
    const std::string whole = (m_folder / "whole.dat").string();
    WriteZip(whole, {{"level.bin", std::string(400, 'x')}});
    std::string zipBytes;
    {
        std::ifstream in(whole, std::ios::binary);
        zipBytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    fs::create_directories(m_folder / "folder.dat");
    WriteFile(m_folder / "garbage.dat", std::string(300, 'x'));
    // A zip keeps its directory at the end of the file, so the first half alone has no directory
    // to open it by.
    WriteFile(m_folder / "half.dat", zipBytes.substr(0, zipBytes.size() / 2));
    struct Case {
        std::string name;
        const char* problem;
    };
    const Case kCases[] = {
        {"nowhere/resource.dat", "is not found"},
        {"folder.dat", "is not readable: it is a folder"},
        {"garbage.dat", "is not a zip archive"},
        {"half.dat", "is not a zip archive"},
    };
    for (const Case& c : kCases) {
        const std::string path = (m_folder / c.name).string();
        const std::string line = "Resource pack " + path + " " + c.problem;
        // With the log emptied first, comparing all of it below proves that one failed attach
        // writes exactly one line.
        m_engine->ClearLog();
        EXPECT_FALSE(m_engine.Hge()->Resource_AttachPack(path.c_str()));
        EXPECT_EQ(m_engine->LogLines(), std::vector<std::string>{line});
        EXPECT_EQ(std::string(m_engine.Hge()->System_GetErrorMessage()), line);
    }
    // Four failed attaches have not disturbed the plain folder behind the packs.
    EXPECT_EQ(Load("readme.txt"), "still here");

    // An entry whose bytes were changed fails its checksum: no blob, a log line.
    const std::string damaged = (m_folder / "damaged.dat").string();
    // Stored without compression, so that "original" can be found in the archive's raw bytes.
    WriteZip(damaged, {{"level.bin", "the original level bytes", true}});
    {
        std::ifstream in(damaged, std::ios::binary);
        zipBytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const size_t at = zipBytes.find("original");
    ASSERT_NE(at, std::string::npos);
    // Changes one letter and no length. The archive's structure stays whole, so the pack still
    // attaches and the damage shows only when the entry is read and its checksum compared.
    zipBytes[at] = 'O';
    WriteFile(damaged, zipBytes);
    ASSERT_TRUE(m_engine.Hge()->Resource_AttachPack(damaged.c_str()));
    m_engine->ClearLog();
    EXPECT_EQ(Load("level.bin"), "<missing>");
    EXPECT_TRUE(m_engine->HasLogLine("level.bin"));
}

// Deflated bytes with no header, as a zip entry holds them.
std::string RawDeflate(const std::string& text) {
    z_stream stream{};
    // Negative window bits ask zlib for a bare deflate stream, without its own header and trailer;
    // 15 means a 32 KB window.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives the largest size the output can have, so the single deflate call with
    // Z_FINISH has room to end the stream. The string is cut to total_out afterwards.
    std::string out(deflateBound(&stream, text.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = static_cast<uInt>(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// An entry whose compressed stream ends before the size its header states:
// the archive checks no CRC then, so the reader must see it is short.
TEST_F(ResourcePack, AnEntryWhoseStreamEndsEarlyIsRefusedAndLogged) {
    std::string text;
    // Lines of 7, 8 and 9 bytes: 10 * 7 + 90 * 8 + 346 * 9 = 3904 bytes. Half of that is 1952, so
    // the log line checked below reads "1952 of 3904 bytes".
    for (int i = 0; i < 446; ++i) text += "text " + std::to_string(i) + "\n";
    const std::string pack = (m_folder / "short.dat").string();
    zipFile zip = zipOpen64(pack.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    zip_fileinfo info{};
    // The last argument, 1, selects raw mode: minizip writes the given bytes untouched and takes
    // the uncompressed size and CRC from the caller when the entry is closed.
    ASSERT_EQ(zipOpenNewFileInZip2(zip, "Binary/textdata.txt", &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   Z_DEFAULT_COMPRESSION, 1),
              ZIP_OK);
    // A complete deflate stream of only the first half. It unpacks without an error and simply
    // ends early.
    const std::string half = RawDeflate(text.substr(0, text.size() / 2));
    ASSERT_EQ(zipWriteInFileInZip(zip, half.data(), static_cast<unsigned>(half.size())), ZIP_OK);
    // Size and CRC describe the full text, so the entry's header promises twice what its stream
    // holds.
    const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size()));
    ASSERT_EQ(zipCloseFileInZipRaw(zip, text.size(), crc), ZIP_OK);
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);

    ASSERT_TRUE(m_engine.Hge()->Resource_AttachPack(pack.c_str()));
    m_engine->ClearLog();
    EXPECT_EQ(Load("Binary\\textdata.txt"), "<missing>");
    // The log names the entry as the caller asked for it, backslash included, not as the archive
    // spells it.
    EXPECT_TRUE(m_engine->HasLogLine("Resource Binary\\textdata.txt in " + pack +
                                     ": entry is cut short: " + std::to_string(text.size() / 2) + " of " +
                                     std::to_string(text.size()) + " bytes"));
}

TEST_F(ResourcePack, MemoryFilesComeFirst) {
    // Added with a backslash and mixed case, then asked for with a slash and other case: memory
    // files follow the same name rules as packs and folders.
    m_engine->AddFile("Binary\\textdata.txt", std::string("in memory"));
    WriteFile(m_folder / "Binary" / "textdata.txt", "in folder");
    EXPECT_EQ(Load("binary/TEXTDATA.txt"), "in memory");
}

}  // namespace
