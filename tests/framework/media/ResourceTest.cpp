// The registry's lookups with their log lines, and the blob reader.
#include <algorithm>
#include <cstring>
#include <limits>

#include "framework/media/BlobReader.h"
#include "framework/media/Font.h"
#include "framework/media/Image.h"
#include "framework/media/Snd.h"
#include "tests/framework/media/MediaFixture.h"
#include "tools/writers/FontFile.h"
#include "tools/writers/PngFile.h"

namespace QX::Testing {
namespace {

// Lookups are checked against small registries built from inline scripts, with the files they need
// added beforehand. A test loads its script first and then empties the log where it checks lines,
// so that those written while loading do not count as output of the lookups. Answers and log lines
// are checked together, because a miss may be logged, silent or logged once depending on the call.
// The last test needs no script: it opens one added file through the blob reader and follows its
// position to the end.
class ResourceTest : public CMediaTest {
protected:
    // A CreateAnimationData call fills the module created last, so "Menu" gets two entries, "A"
    // and "Other" one each. "B.C" stands in two modules on purpose, and its own dot makes the
    // splitting of paths visible.
    THolder<HGENS::CResource> LoadModules() {
        return LoadScript(R"(
            r.CreateModule("Menu");
            r.CreateAnimationData("Button");
            r.CreateAnimationData("B.C");
            r.CreateModule("A");
            r.CreateAnimationData("B.C");
            r.CreateModule("Other");
            r.CreateAnimationData("Only");
        )");
    }

    // Adds only the file. The number has to match the one later asked for; names come from the
    // script, where the first AddFont call is number 0.
    void AddFont(int number) {
        Content::FontFile font;
        font.value3 = 10;
        AddFile(Content::FontFileName(number), Content::WriteFontFile(font));
    }
};

TEST_F(ResourceTest, AnimationDataByPath) {
    auto registry = LoadModules();
    ClearLog();
    // A null answer becomes "(none)", so a failed lookup shows up as a readable mismatch instead
    // of a null dereference.
    const auto named = [&](const std::string& path) {
        auto data = registry->GetAnimationDataByPath(path);
        return data ? std::string(data->GetName()) : std::string("(none)");
    };
    EXPECT_EQ(named("Menu.Button"), "Button");
    EXPECT_EQ(named("A.B.C"), "B.C");  // the first dot splits
    EXPECT_EQ(named("Only"), "Only");  // no dot: every module is searched
    // The name alone cannot tell the "B.C" of "A" from the one in "Menu", so the returned objects
    // are compared.
    EXPECT_EQ(registry->GetAnimationData("A", "B.C"), registry->GetAnimationDataByPath("A.B.C"));
    // Successful lookups, including the search through all modules, write nothing to the log.
    EXPECT_TRUE(LogLines().empty());
}

struct MissCase {
    const char* module;
    const char* name;
    const char* log;
};

// The rows differ in what is missing: the module, the entry in a known module, or the entry in any
// module. With an empty module name the log line has no module and no dot in front.
const MissCase kMisses[] = {
    {"Nowhere", "Button", "Module \"Nowhere\" not found"},
    {"Menu", "Missing", "AnimationData \"Menu.Missing\" not found"},
    {"", "Missing", "AnimationData \"Missing\" not found"},
};

TEST_F(ResourceTest, MissesAreLoggedAndAnsweredWithNull) {
    auto registry = LoadModules();
    for (const MissCase& c : kMisses) {
        ClearLog();
        // The expected line is printed on failure to show which row of the table failed.
        EXPECT_FALSE(registry->GetAnimationData(c.module, c.name)) << c.log;
        EXPECT_TRUE(Logged(c.log));
    }
}

TEST_F(ResourceTest, EnumerationOfModulesAndAnimations) {
    auto registry = LoadModules();
    std::vector<std::string> modules = registry->GetModuleNames();
    // Sorted first, so the test does not depend on the order in which the registry lists its
    // modules.
    std::sort(modules.begin(), modules.end());
    EXPECT_EQ(modules, (std::vector<std::string>{"A", "Menu", "Other"}));
    // Stops the test on a wrong count, since the loop below indexes with 0 to 2.
    ASSERT_EQ(registry->GetModuleCount(), 3);
    // Whatever the order is, access by index has to agree with the list of names.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(registry->GetModuleName(i), registry->GetModuleNames()[i]);
    // With three modules the valid indexes are 0 to 2; one past the end and a negative one both
    // give an empty name.
    EXPECT_EQ(registry->GetModuleName(3), "");
    EXPECT_EQ(registry->GetModuleName(-1), "");

    EXPECT_EQ(registry->GetAnimationCount("Menu"), 2);
    std::vector<std::string> menu = {registry->GetAnimationName("Menu", 0), registry->GetAnimationName("Menu", 1)};
    std::sort(menu.begin(), menu.end());
    EXPECT_EQ(menu, (std::vector<std::string>{"B.C", "Button"}));
    EXPECT_EQ(registry->GetAnimationName("Menu", 2), "");

    ClearLog();
    // Asking for the list of an unknown module is silent, unlike the count and the single name
    // below, which log one line each and so make the two counted at the end.
    EXPECT_TRUE(registry->GetAnimationNames("Nowhere").empty());
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(registry->GetAnimationCount("Nowhere"), 0);
    EXPECT_EQ(registry->GetAnimationName("Nowhere", 0), "");
    EXPECT_EQ(CountLogged("Module \"Nowhere\" not found"), 2);
}

TEST_F(ResourceTest, FontsLoadOnceAndMissesAreLogged) {
    AddFont(3);
    AddFont(0);
    // The script declares fonts 0, 1 and 2 only. Font 3 has a file but no name, and still loads by
    // number.
    auto registry = LoadScript(R"(r.AddFont("dup"); r.AddFont("dup"); r.AddFont("gone");)");
    ClearLog();
    auto font = registry->GetFont(3);
    ASSERT_TRUE(font);
    EXPECT_EQ(registry->GetFont(3), font);
    // Two requests but one line with the file name: the second was answered with the font already
    // loaded.
    EXPECT_EQ(CountLogged("Font\\3.fnt"), 1);

    // The first of two equal names wins: font 0 has a file, font 1 not.
    EXPECT_TRUE(registry->GetFontByName("dup"));
    EXPECT_FALSE(Logged("Can't find font 1"));

    ClearLog();
    EXPECT_FALSE(registry->GetFontByName("gone"));
    EXPECT_FALSE(registry->GetFontByName("unknown"));
    // A negative number gives null without a log line, which is why three failed requests leave
    // only two lines.
    EXPECT_FALSE(registry->GetFont(-1));
    EXPECT_TRUE(Logged("Can't find font 2"));
    EXPECT_TRUE(Logged("Can't find font unknown"));
    EXPECT_EQ(CountLogged("Can't find font"), 2);

    // A failed load is tried again on the next request.
    ClearLog();
    EXPECT_FALSE(registry->GetFont(2));
    EXPECT_TRUE(Logged("Can't find font 2"));

    // A style may name any number: one that has no font costs a lookup, not a
    // table as long as the number.
    EXPECT_FALSE(registry->GetFont(std::numeric_limits<int>::max()));
    // The font loaded at the start is still the same object after the failed requests.
    EXPECT_EQ(registry->GetFont(3), font);
}

TEST_F(ResourceTest, EveryImageIsNewOverTheSharedTexture) {
    AddFile("Texture\\0.png", Content::WritePng(Content::CPicture(32, 16, 0xFF00FF00)));
    auto registry = LoadScript(R"(r.AddTexture("t"); r.AddHGESpriteInfo("a", 0, 8, 0, 16, 16);)");
    EXPECT_FALSE(registry->GetImage(-1));
    // The script declares one sprite, so 0 is the only valid number.
    EXPECT_FALSE(registry->GetImage(1));
    EXPECT_FALSE(registry->GetImageByName("missing"));
    auto first = registry->GetImage(0);
    auto second = registry->GetImageByName("a");
    // Both are dereferenced below, so a null one has to end the test here.
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    EXPECT_NE(first->GetSprite(), second->GetSprite());
    // Two images without a texture would also have equal handles; this rules out that the next
    // check passes for that reason.
    EXPECT_NE(first->GetSprite()->GetTexture(), 0u);
    EXPECT_EQ(first->GetSprite()->GetTexture(), second->GetSprite()->GetTexture());
}

TEST_F(ResourceTest, SoundsByNameFallBackToTheirNumber) {
    // Five sounds, numbered 0 to 4, and no sound files: "click" is number 4, and 5 is the first
    // number past the table.
    auto registry = LoadScript(R"(
        r.AddSoundInfo("a"); r.AddSoundInfo("b"); r.AddSoundInfo("c"); r.AddSoundInfo("d");
        r.AddSoundInfo("click");
    )");
    ClearLog();
    // A missing sound is still answered with an object that can be asked for its handle; the
    // handle is 0.
    EXPECT_EQ(registry->GetSoundByName("click")->GetHandle(), 0u);
    EXPECT_EQ(registry->GetSoundByName("absent")->GetHandle(), 0u);
    // A negative number is answered in the same way but logs nothing, so the warnings counted
    // below are two, not three.
    EXPECT_EQ(registry->GetSound(-1)->GetHandle(), 0u);
    EXPECT_TRUE(Logged("[W] SOUND Sound\\4 NOT FOUND"));
    EXPECT_TRUE(Logged("[W] SOUND Sound\\5 NOT FOUND"));
    EXPECT_EQ(CountLogged("[W] SOUND"), 2);
    // The number past the table names nothing: the sound's name is logged.
    EXPECT_TRUE(Logged("Sound \"absent\" is not in the pack"));
    EXPECT_FALSE(Logged("Sound \"click\" is not in the pack"));
}

TEST_F(ResourceTest, MissingTextIsEmpty) {
    auto registry = LoadDescription();
    ClearLog();
    const wchar_t* text = registry->GetText("no.such.key");
    // Callers get a real empty string and not null; the string comparison after this relies on it.
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, L"");
    // Logged once, however often it is asked for; an optional key not at all.
    EXPECT_STREQ(registry->GetText("no.such.key"), L"");
    EXPECT_EQ(CountLogged("Text \"no.such.key\" not found"), 1);
    EXPECT_STREQ(registry->GetOptionalText("item_no_such_button"), L"");
    EXPECT_EQ(CountLogged("Text \"item_no_such_button\""), 0);
}

TEST_F(ResourceTest, ReleaseAllLeavesANewEmptyRegistry) {
    auto registry = LoadModules();
    ClearLog();
    registry->ReleaseAll();
    EXPECT_TRUE(Logged("-------------------------------Texture--------------------------"));
    auto fresh = HGENS::GetResource();
    // The cast brings both pointers to the same interface type before they are compared.
    EXPECT_NE(fresh.Get(), static_cast<IResource*>(registry.Get()));
    EXPECT_EQ(fresh->GetModuleCount(), 0);
    EXPECT_EQ(registry->GetModuleCount(), 3);  // the old one lives while held
}

TEST_F(ResourceTest, BlobReadsAreCutToTheBytesLeft) {
    // Ten bytes read in steps of four give 4, 4, 2 and then 0, so both a short read and a read at
    // the end occur.
    AddFile("Binary\\ten", Content::Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    auto reader = HGENS::CreateBlobReader();
    std::uint8_t buffer[4];
    EXPECT_EQ(reader->Read(buffer, 4), 0u);  // nothing open
    ASSERT_TRUE(reader->OpenW(L"Binary\\ten"));
    EXPECT_EQ(reader->Remaining(), 10u);
    std::vector<unsigned> counts;
    std::vector<std::uint8_t> bytes;
    for (int i = 0; i < 4; ++i) {
        // Refilled before each read, so a count larger than the bytes really written would put
        // 0xEE into the collected data.
        std::memset(buffer, 0xEE, sizeof buffer);
        const unsigned n = reader->Read(buffer, 4);
        counts.push_back(n);
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    EXPECT_EQ(counts, (std::vector<unsigned>{4, 4, 2, 0}));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));

    ASSERT_TRUE(reader->Open("Binary\\ten"));  // reopening starts again
    // Seven of ten skipped leaves three, the most that the next skip can report.
    EXPECT_EQ(reader->Skip(7), 7u);
    EXPECT_EQ(reader->Skip(0xFFFFFFFFu), 3u);  // no wrap-around of position + count
    EXPECT_EQ(reader->Read(buffer, 0xFFFFFFFFu), 0u);
    EXPECT_FALSE(reader->Open("Binary\\missing"));
    EXPECT_EQ(reader->Remaining(), 0u);
}

}  // namespace
}  // namespace QX::Testing
