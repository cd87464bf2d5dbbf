// The compiled description: saved after the first build, loaded on later
// starts, rebuilt when it is damaged, cut short or from another library
// version, and never saved from a broken build. The compile mode writes the
// same byte code to a file of its own.
#include <fstream>
#include <iterator>

#include "framework/core/Platform.h"

#include "tests/framework/media/MediaFixture.h"

namespace QX::Testing {
namespace {

constexpr const char* kModuleScript = R"(r.CreateModule("from_source");)";

std::vector<char> ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void WriteAll(const std::filesystem::path& path, const std::vector<char>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

class ByteCodeTest : public CMediaTest {
protected:
    // Builds the byte code of a description that makes the module
    // "from_bytecode", then serves a source that makes "from_source".
    std::vector<char> SaveByteCodeThenChangeSource() {
        LoadScript(R"(r.CreateModule("from_bytecode");)");
        ReleaseRegistry();
        std::vector<char> bytes = ReadAll(ByteCodePath());
        AddFile("Animation\\effects.as", Description(kModuleScript));
        ClearLog();
        return bytes;
    }

    bool HasModule(const char* name) { return HGENS::CResource::GetInstance()->FindModule(name) != nullptr; }
};

TEST_F(ByteCodeTest, FirstStartSavesByteCodeThatLaterStartsLoad) {
    EXPECT_FALSE(std::filesystem::exists(ByteCodePath()));
    const std::vector<char> bytes = SaveByteCodeThenChangeSource();
    ASSERT_GT(bytes.size(), 8u);

    LoadDescription();
    // The source is not looked at while the byte code loads.
    EXPECT_TRUE(HasModule("from_bytecode"));
    EXPECT_FALSE(HasModule("from_source"));
    EXPECT_EQ(CountLogged("Animation\\effects.bs"), 0);
    EXPECT_EQ(ReadAll(ByteCodePath()), bytes);
}

struct DamageCase {
    const char* what;
    void (*damage)(std::vector<char>& bytes);
    const char* log;
};

const DamageCase kDamage[] = {
    {"cut short", [](std::vector<char>& b) { b.resize(b.size() / 2); },
     "Animation\\effects.bs is damaged or cut short; building from source"},
    {"garbage after the header",
     [](std::vector<char>& b) {
         for (std::size_t i = 8; i < b.size(); ++i) b[i] = static_cast<char>(0xA5 ^ i);
     },
     "Animation\\effects.bs is damaged or cut short; building from source"},
    {"another library version", [](std::vector<char>& b) { b[7] = static_cast<char>(b[7] + 1); },
     "Animation\\effects.bs was saved by another script library version; building from source"},
    {"header alone", [](std::vector<char>& b) { b.resize(8); },
     "Animation\\effects.bs is damaged or cut short; building from source"},
    {"empty file", [](std::vector<char>& b) { b.clear(); },
     "Animation\\effects.bs is damaged or cut short; building from source"},
};

TEST_F(ByteCodeTest, BadByteCodeIsRebuiltFromSourceAndSavedAgain) {
    for (const DamageCase& c : kDamage) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(ByteCodePath());
        std::vector<char> bytes = SaveByteCodeThenChangeSource();
        c.damage(bytes);
        WriteAll(ByteCodePath(), bytes);

        LoadDescription();
        EXPECT_TRUE(Logged(c.log));
        EXPECT_TRUE(HasModule("from_source"));
        EXPECT_FALSE(HasModule("from_bytecode"));
        ReleaseRegistry();

        // The new byte code is the rebuilt description's and loads cleanly.
        AddFile("Animation\\effects.as", Description(R"(r.CreateModule("not_read");)"));
        ClearLog();
        LoadDescription();
        EXPECT_TRUE(HasModule("from_source"));
        EXPECT_EQ(CountLogged("Animation\\effects.bs"), 0);
        ReleaseRegistry();
    }
}

TEST_F(ByteCodeTest, BrokenScriptIsLoggedAndSavesNoByteCode) {
    LoadScript("r.CreateModule(\"m\")\n  r.NoSuchMethod(1);");
    bool logged = false;
    for (const std::string& line : LogLines())
        if (line.rfind("ANGELSCRIPT: animation (", 0) == 0 && line.find(" | ERR  | ") != std::string::npos)
            logged = true;
    EXPECT_TRUE(logged);
    EXPECT_FALSE(std::filesystem::exists(ByteCodePath()));
    EXPECT_EQ(HGENS::CResource::GetInstance()->GetModuleCount(), 0);
}

TEST_F(ByteCodeTest, MissingDescriptionLeavesTheRegistryEmpty) {
    auto registry = LoadDescription();
    EXPECT_EQ(registry->GetModuleCount(), 0);
    EXPECT_FALSE(std::filesystem::exists(ByteCodePath()));
}

TEST_F(ByteCodeTest, UnwritableFolderIsLoggedAndTheGameRunsOn) {
    // A file where the folder "Animation" should be.
    std::filesystem::create_directories(ByteCodeFolder());
    std::ofstream(ByteCodeFolder() / "Animation") << "in the way";
    LoadScript(kModuleScript);
    EXPECT_TRUE(HasModule("from_source"));
    EXPECT_TRUE(Logged("Can't write Animation\\effects.bs; it is built from source again at the next start"));
}

TEST_F(ByteCodeTest, FallsBackToTheNextFolderWhereTheLoaderFindsIt) {
    const std::string blocked = (ByteCodeFolder() / "program").string() + "/";
    const std::string cache = (ByteCodeFolder() / "cache").string() + "/";
    std::filesystem::create_directories(blocked);
    std::ofstream(blocked + "Animation") << "in the way";
    HGENS::SetByteCodeFolders({blocked, cache});
    engine->SetFileFolders({blocked, cache});

    SaveByteCodeThenChangeSource();
    EXPECT_TRUE(std::filesystem::exists(cache + "Animation/effects.bs"));
    LoadDescription();
    EXPECT_TRUE(HasModule("from_bytecode"));
}

TEST_F(ByteCodeTest, DefaultFoldersAreTheProgramFolderThenTheGamesCache) {
    HGENS::SetByteCodeFolders({});
    const char* old = std::getenv("XDG_CACHE_HOME");
    const std::string saved = old ? old : "";
    setenv("XDG_CACHE_HOME", "/tmp/cache-home", 1);
    hge->System_SetStateString(HGE_TITLE, "Quen:do/lin?");
    const std::vector<std::string> folders = HGENS::ByteCodeFolders();
    if (old)
        setenv("XDG_CACHE_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(folders, (std::vector<std::string>{Platform::GetProgramDirectory(), "/tmp/cache-home/Quendolin/"}));
}

class CompileModeTest : public CMediaTest {
protected:
    std::filesystem::path Source() const { return ByteCodeFolder() / "source.as"; }
    std::filesystem::path Output() const { return ByteCodeFolder() / "out.bs"; }

    bool Compile(const std::string& body, std::string& out) {
        std::filesystem::create_directories(ByteCodeFolder());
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
    EXPECT_EQ(out, "");
    std::filesystem::create_directories(ByteCodePath().parent_path());
    std::filesystem::copy_file(Output(), ByteCodePath());

    LoadDescription();
    EXPECT_NE(HGENS::CResource::GetInstance()->FindModule("compiled"), nullptr);
}

TEST_F(CompileModeTest, FailedBuildWritesNothingAndPrintsTheMessages) {
    std::string out;
    EXPECT_FALSE(Compile("r.CreateModule(;", out));
    EXPECT_NE(out.find("ANGELSCRIPT: animation ("), std::string::npos) << out;
    EXPECT_NE(out.find("| ERR  |"), std::string::npos) << out;
    EXPECT_FALSE(std::filesystem::exists(Output()));
}

TEST_F(CompileModeTest, MissingFilesArePrinted) {
    testing::internal::CaptureStdout();
    EXPECT_FALSE(HGENS::CompileDescriptionScript("/nonexistent/source.as", Output().string()));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR can't open source file /nonexistent/source.as for read \n");

    std::string out;
    std::filesystem::create_directories(ByteCodeFolder());
    std::ofstream(Source()) << Description("");
    testing::internal::CaptureStdout();
    EXPECT_FALSE(HGENS::CompileDescriptionScript(Source().string(), "/nonexistent/out.bs"));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "ERROR can't open destination file /nonexistent/out.bs for write \n");
}

}  // namespace
}  // namespace QX::Testing
