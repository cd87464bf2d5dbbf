// The compiled description: saved after the first build, loaded on later
// starts, rebuilt when it is damaged, cut short, from another library
// version or from another description source, and never saved from a broken
// build. The compile mode writes the same byte code to a file of its own.
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "framework/core/Platform.h"

#include "framework/media/ByteCodeStream.h"
#include "tests/framework/media/MediaFixture.h"

namespace QX::Testing {
namespace {

// The body of a description; r is the reader that the entry function receives.
constexpr const char* kModuleScript = R"(r.CreateModule("from_source");)";
constexpr const char* kDamaged = "Animation\\effects.bs is damaged or cut short; building from source";

// A file that cannot be opened gives an empty vector, so a missing file shows up as a failed
// comparison and not as an exception.
std::vector<char> ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The stream closes on return, so the bytes are on disk before the next load reads them.
void WriteAll(const std::filesystem::path& path, const std::vector<char>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The cast to unsigned char keeps bytes from 0x80 up from spreading their sign over the higher
// bits. The bytes 00 00 01 02 give 258. Reading past the end throws through at().
std::uint64_t BigEndianAt(const std::vector<char>& bytes, std::size_t at, int count) {
    std::uint64_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

// A new file is a new inode: the byte code was written again.
ino_t Inode(const std::filesystem::path& path) {
    struct stat info {};
    // A missing file gives 0, so two missing files would look like the same one; the callers check
    // that the file exists before they rely on this.
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

class ByteCodeTest : public CMediaTest {
protected:
    // The byte code of the description that makes the module "from_source",
    // saved by a first start.
    std::vector<char> SaveByteCode() {
        // The load builds and saves. Releasing the registry afterwards makes the next load a start
        // of its own, and clearing the log makes later counts cover that start alone.
        LoadScript(kModuleScript);
        ReleaseRegistry();
        ClearLog();
        return ReadAll(ByteCodePath());
    }

    bool HasModule(const char* name) { return HGENS::CResource::GetInstance()->FindModule(name) != nullptr; }
    // One start's load of the description into a fresh registry.
    static bool Load() { return HGENS::CResource::GetInstance()->LoadDescription(); }
};

TEST_F(ByteCodeTest, FirstStartSavesByteCodeThatLaterStartsLoad) {
    // Without this check, byte code left by an earlier run could pass for the one saved here.
    EXPECT_FALSE(std::filesystem::exists(ByteCodePath()));
    const std::vector<char> bytes = SaveByteCode();
    // The header: tag, library version, then the body's length.
    ASSERT_GT(bytes.size(), HGENS::kByteCodeHeaderBytes);
    EXPECT_EQ(std::string(bytes.data(), 4), "QXBC");
    EXPECT_EQ(BigEndianAt(bytes, 4, 4), static_cast<std::uint64_t>(ANGELSCRIPT_VERSION));
    // The length covers the body alone, so a file that is too short or too long is noticed from
    // its size.
    EXPECT_EQ(BigEndianAt(bytes, 8, 4), bytes.size() - HGENS::kByteCodeHeaderBytes);
    // The temporary file must be gone once the byte code has its final name.
    EXPECT_FALSE(std::filesystem::exists(ByteCodePath().string() + ".tmp"));
    const ino_t saved = Inode(ByteCodePath());

    EXPECT_TRUE(Load());
    EXPECT_TRUE(HasModule("from_source"));
    // Loaded, not built and written again.
    EXPECT_EQ(CountLogged("Animation\\effects.bs"), 0);
    EXPECT_EQ(Inode(ByteCodePath()), saved);
    // Equal bytes alone would not prove a load, since a rebuild gives the same ones; the inode
    // check above settles it.
    EXPECT_EQ(ReadAll(ByteCodePath()), bytes);
}

// The lambdas below capture nothing, which lets them convert to the plain function pointer.
struct DamageCase {
    const char* what;
    void (*damage)(std::vector<char>& bytes);
    const char* log;
};

// XOR with a value other than 0 changes every byte it touches, whatever was there. The second
// bound keeps short files from being written past their end.
void Flip4(std::vector<char>& b, std::size_t at) {
    for (std::size_t i = at; i < at + 4 && i < b.size(); ++i) b[i] = static_cast<char>(b[i] ^ 0x5A);
}

// The damage aims at known places in the header: byte 7 is the lowest byte of the version, byte 11
// that of the body's length, the body hash begins at 12, and byte 20 lies in the mark of the
// description source. A wrong version or source is no damage, so those two cases expect messages
// of their own.
const DamageCase kDamage[] = {
    {"cut in half", [](std::vector<char>& b) { b.resize(b.size() / 2); }, kDamaged},
    {"last byte cut", [](std::vector<char>& b) { b.pop_back(); }, kDamaged},
    {"a byte added", [](std::vector<char>& b) { b.push_back('\0'); }, kDamaged},
    {"garbage after the header",
     [](std::vector<char>& b) {
         // The header stays whole, including the right length, so only the check of the body's
         // content can reject this file.
         for (std::size_t i = HGENS::kByteCodeHeaderBytes; i < b.size(); ++i) b[i] = static_cast<char>(0xA5 ^ i);
     },
     kDamaged},
    {"wrong length", [](std::vector<char>& b) { b[11] = static_cast<char>(b[11] + 1); }, kDamaged},
    {"flip in the body hash", [](std::vector<char>& b) { Flip4(b, 12); }, kDamaged},
    {"flip at the body's start", [](std::vector<char>& b) { Flip4(b, HGENS::kByteCodeHeaderBytes); }, kDamaged},
    {"flip in the middle", [](std::vector<char>& b) { Flip4(b, b.size() / 2); }, kDamaged},
    {"flip at the end", [](std::vector<char>& b) { Flip4(b, b.size() - 4); }, kDamaged},
    {"header alone", [](std::vector<char>& b) { b.resize(HGENS::kByteCodeHeaderBytes); }, kDamaged},
    {"empty file", [](std::vector<char>& b) { b.clear(); }, kDamaged},
    {"another library version", [](std::vector<char>& b) { b[7] = static_cast<char>(b[7] + 1); },
     "Animation\\effects.bs was saved by another script library version; building from source"},
    {"another description source", [](std::vector<char>& b) { Flip4(b, 20); },
     "Animation\\effects.bs was built from another Animation\\effects.as; building from source"},
};

TEST_F(ByteCodeTest, BadByteCodeIsRebuiltFromSourceAndSavedAgain) {
    const std::vector<char> good = SaveByteCode();
    for (const DamageCase& c : kDamage) {
        SCOPED_TRACE(c.what);
        // Each case starts from the good bytes, so the damages do not add up.
        std::vector<char> bytes = good;
        c.damage(bytes);
        WriteAll(ByteCodePath(), bytes);

        EXPECT_TRUE(Load());
        EXPECT_TRUE(Logged(c.log));
        EXPECT_TRUE(HasModule("from_source"));
        // The file is the rebuilt description's again, and loads cleanly.
        EXPECT_EQ(ReadAll(ByteCodePath()), good);
        ReleaseRegistry();
        ClearLog();
        // A second start proves that the repair lasts: it finds the module and logs nothing about
        // the file.
        LoadDescription();
        EXPECT_TRUE(HasModule("from_source"));
        EXPECT_EQ(CountLogged("Animation\\effects.bs"), 0);
        ReleaseRegistry();
        ClearLog();
    }
}

// Whatever one byte changed or wherever the file was cut, the start goes on
// with the description rebuilt from source.
TEST_F(ByteCodeTest, NoCutAndNoChangedByteStopsAStart) {
    const std::vector<char> good = SaveByteCode();
    // Writes the bytes, makes one start and cleans up after it. The registry is released on
    // success and failure alike, or a module from one pass would hide a failure in the next.
    auto startsWith = [&](const std::vector<char>& bytes) {
        WriteAll(ByteCodePath(), bytes);
        const bool loaded = Load() && HasModule("from_source");
        ReleaseRegistry();
        return loaded;
    };
    // Runs from the empty file up to one byte short of the whole. Each pass overwrites what the
    // pass before had rebuilt and saved.
    for (std::size_t length = 0; length < good.size(); ++length)
        EXPECT_TRUE(startsWith(std::vector<char>(good.begin(), good.begin() + length))) << "cut at " << length;
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::vector<char> bytes = good;
        // Inverting all eight bits always gives a different byte, 0x00 becoming 0xFF for instance.
        // Every start rebuilds the description, so the time this test takes grows with the size of
        // the file.
        bytes[at] = static_cast<char>(~bytes[at]);
        EXPECT_TRUE(startsWith(bytes)) << "byte " << at << " changed";
    }
}

TEST_F(ByteCodeTest, ANewSourceIsBuiltAlthoughByteCodeLies) {
    SaveByteCode();
    // Replaces the source while the byte code of the old one is still on disk and otherwise
    // intact.
    LoadScript(R"(r.CreateModule("changed");)");
    EXPECT_TRUE(HasModule("changed"));
    EXPECT_FALSE(HasModule("from_source"));
    ReleaseRegistry();
    ClearLog();
    // The new byte code is the new description's.
    LoadDescription();
    // This start has to take the module from the file that the rebuild saved.
    EXPECT_TRUE(HasModule("changed"));
    EXPECT_EQ(CountLogged("Animation\\effects.bs"), 0);
}

TEST_F(ByteCodeTest, BrokenScriptIsLoggedAndSavesNoByteCode) {
    // The first call is valid by itself, but the script has to build as a whole before any of it
    // runs, so no module may appear.
    LoadScript("r.CreateModule(\"m\")\n  r.NoSuchMethod(1);");
    bool logged = false;
    // Only the start of the line and the error mark are compared, because the position in the
    // brackets depends on the text put around the body.
    for (const std::string& line : LogLines())
        if (line.rfind("ANGELSCRIPT: animation (", 0) == 0 && line.find(" | ERR  | ") != std::string::npos)
            logged = true;
    EXPECT_TRUE(logged);
    EXPECT_FALSE(std::filesystem::exists(ByteCodePath()));
    EXPECT_EQ(HGENS::CResource::GetInstance()->GetModuleCount(), 0);
}

TEST_F(ByteCodeTest, MissingDescriptionLeavesTheRegistryEmptyAndSaysSo) {
    auto registry = HGENS::CResource::GetInstance();
    // No source was added and no byte code saved, so there is nothing to load from.
    EXPECT_FALSE(registry->LoadDescription());
    EXPECT_EQ(registry->GetModuleCount(), 0);
    EXPECT_EQ(registry->GetDescriptionError(), "Animation\\effects.as is not found");
    EXPECT_TRUE(Logged("The resource description cannot be loaded: Animation\\effects.as is not found"));
    EXPECT_FALSE(std::filesystem::exists(ByteCodePath()));
}

TEST_F(ByteCodeTest, DescriptionsThatCannotRunSayWhy) {
    struct Case {
        const char* what;
        std::string source;
        std::string error;
    };
    const Case kCases[] = {
        {"does not build", Description("r.CreateModule(;"), "Animation\\effects.as does not build; the log says why"},
        {"no entry function", "void Other() {}\n",
         "Animation\\effects.as has no function \"void FillResource(CResourceReader@)\""},
        {"stops while it runs", Description("r.CreateModule(\"m\");\nint zero = 0;\nint x = 1 / zero;"),
         "Animation\\effects.as stopped while it ran: Divide by zero in line 5"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Only the source is put in place here; the load is called directly because its result
        // matters.
        AddFile("Animation\\effects.as", c.source);
        auto registry = HGENS::CResource::GetInstance();
        EXPECT_FALSE(registry->LoadDescription());
        EXPECT_EQ(registry->GetDescriptionError(), c.error);
        EXPECT_TRUE(Logged("The resource description cannot be loaded: " + c.error));
        ReleaseRegistry();
        // Each case has to start without byte code from the one before. Where none was written,
        // remove just returns false.
        std::filesystem::remove(ByteCodePath());
    }
}

TEST_F(ByteCodeTest, UnwritableFolderIsLoggedAndTheGameRunsOn) {
    // A file where the folder "Animation" should be.
    std::filesystem::create_directories(ByteCodeFolder());
    // A file of that name keeps the folder from being made even when the tests run with full
    // rights, which a read-only folder would not ensure.
    std::ofstream(ByteCodeFolder() / "Animation") << "in the way";
    LoadScript(kModuleScript);
    // A failed save costs only the time of the next build; the description just built is in use
    // all the same.
    EXPECT_TRUE(HasModule("from_source"));
    EXPECT_TRUE(Logged("Can't write Animation\\effects.bs; it is built from source again at the next start"));
}

// A read-only program folder keeps the byte code in the cache, and a new
// description in the pack still gets built from there.
TEST_F(ByteCodeTest, FallsBackToTheNextFolderWhereTheLoaderFindsIt) {
    // The trailing slash is needed because file names are appended to the folder as plain text, as
    // with the cached path below.
    const std::string blocked = (ByteCodeFolder() / "program").string() + "/";
    const std::string cache = (ByteCodeFolder() / "cache").string() + "/";
    // Only the blocked folder is made here. The cache folder does not exist yet, so saving has to
    // create it.
    std::filesystem::create_directories(blocked);
    std::ofstream(blocked + "Animation") << "in the way";
    // The writer and the engine's file search need the same folders in the same order, or byte
    // code saved in the second would not be found at the next start.
    HGENS::SetByteCodeFolders({blocked, cache});
    engine->SetFileFolders({blocked, cache});

    LoadScript(kModuleScript);
    ReleaseRegistry();
    const std::string cached = cache + "Animation/effects.bs";
    ASSERT_TRUE(std::filesystem::exists(cached));
    const ino_t saved = Inode(cached);
    ClearLog();
    LoadDescription();
    EXPECT_TRUE(HasModule("from_source"));
    // The same inode shows that the cached file was loaded and not written again.
    EXPECT_EQ(Inode(cached), saved);
    EXPECT_EQ(CountLogged("Animation\\effects.bs"), 0);
    ReleaseRegistry();

    LoadScript(R"(r.CreateModule("new_pack");)");
    EXPECT_TRUE(HasModule("new_pack"));
    // The file was found in the cache and turned down for its source, so the fallback does not
    // keep a new description from being built.
    EXPECT_TRUE(Logged("Animation\\effects.bs was built from another Animation\\effects.as; building from source"));
    EXPECT_NE(Inode(cached), saved);
}

TEST_F(ByteCodeTest, DefaultFoldersAreTheProgramFolderThenTheGamesCache) {
    // An empty list brings the default folders back.
    HGENS::SetByteCodeFolders({});
    const char* old = std::getenv("XDG_CACHE_HOME");
    // Copied at once, since the pointer from getenv may no longer be valid after setenv. Later the
    // pointer serves only to tell whether the variable was set.
    const std::string saved = old ? old : "";
    setenv("XDG_CACHE_HOME", "/tmp/cache-home", 1);
    // The colon, slash and question mark must drop out of the title, because it becomes the name
    // of a folder.
    hge->System_SetStateString(HGE_TITLE, "Quen:do/lin?");
    // Asked for while the changed environment holds. The comparison waits until the variable is
    // restored, so a failure cannot leave it altered.
    const std::vector<std::string> folders = HGENS::ByteCodeFolders();
    if (old)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(folders, (std::vector<std::string>{Platform::GetProgramDirectory(), "/tmp/cache-home/Quendolin/"}));
}

class CompileModeTest : public CMediaTest {
protected:
    // Both files lie outside the folder where the loader looks, so a load finds the output only
    // after it has been copied there.
    std::filesystem::path Source() const { return ByteCodeFolder() / "source.as"; }
    std::filesystem::path Output() const { return ByteCodeFolder() / "out.bs"; }

    // Hands back the result, and in out whatever was printed to standard output.
    bool Compile(const std::string& body, std::string& out) {
        std::filesystem::create_directories(ByteCodeFolder());
        // The temporary stream closes at the end of this statement, so the compiler reads a
        // complete file.
        std::ofstream(Source()) << Description(body);
        testing::internal::CaptureStdout();
        const bool ok = HGENS::CompileDescriptionScript(Source().string(), Output().string());
        out = testing::internal::GetCapturedStdout();
        return ok;
    }
};

TEST_F(CompileModeTest, WritesByteCodeTheGameLoads) {
    std::string out;
    ASSERT_TRUE(Compile(R"(r.CreateModule("compiled");)", out));
    // Success prints nothing.
    EXPECT_EQ(out, "");
    std::filesystem::create_directories(ByteCodePath().parent_path());
    std::filesystem::copy_file(Output(), ByteCodePath());

    // No source has been added yet, so the module can only come from the compiled file.
    LoadDescription();
    EXPECT_NE(HGENS::CResource::GetInstance()->FindModule("compiled"), nullptr);
    ReleaseRegistry();

    // It records the source it came from: beside that source it is loaded
    // as it stands.
    AddFile("Animation\\effects.as", Description(R"(r.CreateModule("compiled");)"));
    ClearLog();
    LoadDescription();
    EXPECT_NE(HGENS::CResource::GetInstance()->FindModule("compiled"), nullptr);
    EXPECT_EQ(CountLogged("Animation\\effects.bs"), 0);
}

TEST_F(CompileModeTest, FailedBuildWritesNothingAndPrintsTheMessages) {
    std::string out;
    EXPECT_FALSE(Compile("r.CreateModule(;", out));
    EXPECT_NE(out.find("ANGELSCRIPT: animation ("), std::string::npos) << out;
    EXPECT_NE(out.find("| ERR  |"), std::string::npos) << out;
    // The output must not exist even as an empty file, or a later step could take it for a result.
    EXPECT_FALSE(std::filesystem::exists(Output()));
}

TEST_F(CompileModeTest, MissingFilesArePrinted) {
    // The capture is started by hand because Compile has fixed paths, and here one of them has to
    // be wrong.
    testing::internal::CaptureStdout();
    EXPECT_FALSE(HGENS::CompileDescriptionScript("/nonexistent/source.as", Output().string()));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR can't open source file /nonexistent/source.as for read \n");

    std::string out;
    std::filesystem::create_directories(ByteCodeFolder());
    // The source is valid this time, so the destination is the only thing that can fail.
    std::ofstream(Source()) << Description("");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(HGENS::CompileDescriptionScript(Source().string(), "/nonexistent/out.bs"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR can't open destination file /nonexistent/out.bs for write \n");
}

}  // namespace
}  // namespace QX::Testing
