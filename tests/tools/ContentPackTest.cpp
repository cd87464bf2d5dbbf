// The demo content builder: which textures the description names, what the
// pack holds, and that the archive reads back through minizip.
#include <gtest/gtest.h>
#include <minizip/unzip.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>

#include "tools/builder/ContentModule.h"
#include "tools/builder/ContentPack.h"
#include "tools/builder/Description.h"
#include "tools/writers/PackFile.h"

namespace QX::Content {
namespace {

// A piece of description script and the texture names expected from it, in order.
struct NamesCase {
    const char* description;
    std::vector<std::string> names;
};

// Together the cases fix what counts as a call: spaces around the bracket are allowed, both kinds
// of comment are skipped, slashes inside a string open no comment, the function name must match as
// a whole, and an argument that is not a string literal gives no name.
const NamesCase kNamesCases[] = {
    {R"(r.AddTexture("a"); r.AddTexture ( "b" );)", {"a", "b"}},
    {"// r.AddTexture(\"commented\");\nr.AddTexture(\"kept\");", {"kept"}},
    {"/* r.AddTexture(\"x\");\n r.AddTexture(\"y\"); */ r.AddTexture(\"z\");", {"z"}},
    {R"(Log("// not a comment"); r.AddTexture("after");)", {"after"}},
    {R"(r.MyAddTexture("other"); r.AddTextureSet("no"); r.AddTexture("yes");)", {"yes"}},
    {R"(r.AddTexture(name); r.AddTexture("literal");)", {"literal"}},
};

TEST(ContentPack, DescriptionTextureNamesInTextOrder) {
    for (const NamesCase& c : kNamesCases) EXPECT_EQ(DescriptionTextureNames(c.description), c.names) << c.description;
}

// Every kind counts on from the head through the modules in their order, the
// texts count in the table's order, and FillResource runs each step for every
// part before the next step, skipping the steps a part does not define.
TEST(ContentPack, JoinedDescriptionNumbersAndStepsInPartOrder) {
    // The head's function has no module prefix, yet it must be called in its own step's place,
    // between the sprite infos and the text styles.
    const std::string head = "void AddFonts(CResourceReader@ r) { r.AddFont(\"main\"); }\n";
    // The two modules define different steps, so the result shows both the order and the skipping.
    // Shop names its sound step only in a comment, which must not count as a definition.
    const std::vector<CDescriptionPart> modules = {
        {"Menu",
         "void Menu_AddTextures(CResourceReader@ r) { r.AddTexture(\"menu.back\"); }\n"
         "void Menu_AddSpriteInfos(CResourceReader@ r) { r.AddHGESpriteInfo(\"menu.back\", TEX_MENU_BACK, 0, 0, 1, 1); "
         "}\n"
         "void Menu_Fill(CResourceReader@ r) { r.CreateModule(\"menu\"); }"},
        {"Shop",
         "// void Shop_AddSounds(CResourceReader@ r) is not written yet\n"
         "void Shop_AddTextures(CResourceReader@ r) { r.AddTexture(\"shop.shelf\"); r.AddTexture(\"shop.till\"); }\n"
         "void Shop_AddTextStyles(CResourceReader@ r) { r.AddTextInfo(\"shop.price\", FONT_MAIN, 0, 0, 0, "
         "TEXT_SHOP_PRICE); }\n"},
    };
    std::string joined;
    ASSERT_TRUE(JoinDescription(head, modules, {"menu.title", "shop.price"}, joined));

    // A constant is the kind's prefix and the name in capitals with dots turned to underscores.
    // Each kind has its own counter: Menu's one texture takes 0, so Shop's two get 1 and 2, while
    // the sprite, font and style each start at 0 again.
    for (const char* constant :
         {"const int TEX_MENU_BACK = 0;", "const int TEX_SHOP_SHELF = 1;", "const int TEX_SHOP_TILL = 2;",
          "const int SPR_MENU_BACK = 0;", "const int FONT_MAIN = 0;", "const int STYLE_SHOP_PRICE = 0;",
          "const int TEXT_MENU_TITLE = 0;", "const int TEXT_SHOP_PRICE = 1;"})
        EXPECT_NE(joined.find(constant), std::string::npos) << constant;
    // The search is for the call, with its plain (r). The commented declaration has a type in its
    // brackets and so does not match.
    EXPECT_EQ(joined.find("Shop_AddSounds(r)"), std::string::npos);
    // Takes everything from FillResource to the end of the text, so the comparison also requires
    // that nothing follows it.
    const std::string fill = joined.substr(joined.find("void FillResource(CResourceReader@ r)"));
    EXPECT_EQ(fill,
              "void FillResource(CResourceReader@ r)\n{\n"
              "    Menu_AddTextures(r);\n    Shop_AddTextures(r);\n    Menu_AddSpriteInfos(r);\n"
              "    AddFonts(r);\n    Shop_AddTextStyles(r);\n    Menu_Fill(r);\n}\n");
    // The joined text must itself read back as a description, with each name at the position that
    // is its texture id.
    EXPECT_EQ(DescriptionTextureNames(joined), (std::vector<std::string>{"menu.back", "shop.shelf", "shop.till"}));
}

TEST(ContentPack, PinnedTexturesGetTheirIdsAfterEveryModulesTextures) {
    const std::vector<CDescriptionPart> modules = {
        {"Menu", "void Menu_AddTextures(CResourceReader@ r) { r.AddTexture(\"menu.back\"); }\n"},
    };
    std::string joined;
    // The pins are given with id 5 before id 3, so the join has to sort them by id and not keep
    // the order of the list.
    ASSERT_TRUE(JoinDescription("", modules, {}, joined, {{"book.back_mask", 5}, {"book.front_mask", 3}}));
    // The position in this list is the id. The module's texture takes 0, the pins sit at 3 and 5,
    // and the gaps at 1, 2 and 4 are closed by fillers that carry their id in the name.
    EXPECT_EQ(DescriptionTextureNames(joined),
              (std::vector<std::string>{"menu.back", "unused.texture_1", "unused.texture_2", "book.front_mask",
                                        "unused.texture_4", "book.back_mask"}));
    for (const char* constant : {"const int TEX_BOOK_FRONT_MASK = 3;", "const int TEX_BOOK_BACK_MASK = 5;"})
        EXPECT_NE(joined.find(constant), std::string::npos) << constant;
    // They are added right after the modules' own textures.
    const std::string fill = joined.substr(joined.find("void FillResource(CResourceReader@ r)"));
    EXPECT_NE(fill.find("Menu_AddTextures(r);\n    ContentBuilder_AddPinnedTextures(r);"), std::string::npos) << fill;

    // An id that the modules' textures already use cannot be pinned.
    testing::internal::CaptureStderr();
    // Here menu.back already holds id 0, so the first id free for a pin would be 1.
    EXPECT_FALSE(JoinDescription("", modules, {}, joined, {{"book.mask", 0}}));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("the texture \"book.mask\" cannot have the id 0: 1 textures come before it"),
              std::string::npos)
        << log;
}

TEST(ContentPack, JoinRefusesSharedConstantsAndBadModuleNames) {
    // Three separate faults in one call: \"a.b\" and \"a_b\" both become A_B, one name has a
    // hyphen, and A appears twice. All three messages are expected, so the join must not stop at
    // the first fault.
    const std::vector<CDescriptionPart> modules = {
        {"A", "void A_AddTextures(CResourceReader@ r) { r.AddTexture(\"a.b\"); }"},
        {"B", "void B_AddTextures(CResourceReader@ r) { r.AddTexture(\"a_b\"); }"},
        {"bad-name", ""},
        {"A", ""},
    };
    std::string joined;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(JoinDescription("", modules, {}, joined));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("two resources would share the constant TEX_A_B: \"a.b\" in A and \"a_b\" in B"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("the module name \"bad-name\" cannot prefix script functions"), std::string::npos) << log;
    EXPECT_NE(log.find("two module scripts are named A"), std::string::npos) << log;
}

// The PNG header's width and height.
std::pair<int, int> PngSize(const Bytes& png) {
    // A PNG starts with an 8-byte signature, then the header chunk's 4-byte length and 4-byte
    // type, which puts the width at byte 16 and the height at byte 20. Shorter data gives 0 by 0,
    // which matches no real picture.
    if (png.size() < 24) return {0, 0};
    auto be32 = [&png](std::size_t at) {
        return static_cast<int>((png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3]);
    };
    // Both numbers are big-endian: the bytes 0, 0, 1, 0 read as 256.
    return {be32(16), be32(20)};
}

// Builds the pack once and shares it between the tests of the suite, which must therefore leave
// the entries unchanged. The set-up only records whether the build succeeded, so each test asserts
// s_built before it looks at the entries.
class DemoPack : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_entries = new std::vector<CPackEntry>();
        s_built = BuildContentPack({QUENDOLIN_TEST_CONTENT_DIR, QUENDOLIN_TEST_FONT_DIR, QUENDOLIN_TEST_MODULE_DIR},
                                   *s_entries);
    }
    static void TearDownTestSuite() {
        delete s_entries;
        s_entries = nullptr;
    }

    // The map points into s_entries and copies no data, so the pointers stay good after the map is
    // gone, until the suite is torn down. If two entries shared a name, only the later one would
    // be seen here.
    static std::map<std::string, const Bytes*> ByName() {
        std::map<std::string, const Bytes*> byName;
        for (const CPackEntry& e : *s_entries) byName[e.name] = &e.data;
        return byName;
    }

    static std::vector<CPackEntry>* s_entries;
    static bool s_built;
};

std::vector<CPackEntry>* DemoPack::s_entries = nullptr;
bool DemoPack::s_built = false;

TEST_F(DemoPack, HoldsEveryFileTheGameAsksFor) {
    ASSERT_TRUE(s_built);
    std::set<std::string> names;
    for (const auto& [name, data] : ByName()) names.insert(name);
    // A missing description makes at() throw, which fails the test.
    const auto description = ByName().at("Animation\\effects.as");
    const std::vector<std::string> textures =
        DescriptionTextureNames(std::string(description->begin(), description->end()));
    ASSERT_GE(textures.size(), 2u);

    // The expected names are worked out from the same description, fonts and modules that the
    // builder uses, so a new module needs no change here.
    std::set<std::string> expected = {"Animation\\effects.as", "Binary\\textdata.txt"};
    for (const CFontSpec& font : ContentFonts()) {
        // Font 0, for example, needs Font\\0.fnt and its picture Font\\0\\0_000.png.
        const std::string n = std::to_string(font.number);
        expected.insert({"Font\\" + n + ".fnt", "Font\\" + n + "\\" + n + "_000.png"});
    }
    // Fillers only hold the ids below a pinned texture: they have no file.
    for (std::size_t id = 0; id < textures.size(); ++id)
        if (textures[id].rfind(kFillerTexturePrefix, 0) != 0) expected.insert("Texture\\" + std::to_string(id) + ".png");
    for (const CContentModule* module : ContentModules())
        for (const CPackFile& file : module->files) expected.insert(file.name);
    // The game's tables and a file for every level and bonus level it can ask for.
    for (const char* table : {"Binary\\objects.obj", "Binary\\recepts.bin"}) EXPECT_TRUE(names.count(table)) << table;
    for (int level = 1; level <= 50; ++level) EXPECT_TRUE(names.count("Binary\\level_" + std::to_string(level) + ".bin"));
    for (int bonus = 1; bonus <= 6; ++bonus) EXPECT_TRUE(names.count("Binary\\bonus_" + std::to_string(bonus) + ".bin"));
    // The sets must be equal, so a file that nobody declared fails the test just as a missing one
    // does.
    EXPECT_EQ(names, expected);
}

TEST_F(DemoPack, EffectsAreAParticleDescriptionAndOggSounds) {
    ASSERT_TRUE(s_built);
    EXPECT_EQ(ByName().at("Particle\\0.psi")->size(), 128u);
    for (const char* name : {"Sound\\click_menu.ogg", "Sound\\mouse_over.ogg", "Sound\\music_game_menu.ogg"}) {
        const Bytes& ogg = *ByName().at(name);
        // The size is asserted first because the next line reads four bytes from the start. Every
        // Ogg page begins with the letters OggS.
        ASSERT_GT(ogg.size(), 4u) << name;
        EXPECT_EQ(std::string(ogg.begin(), ogg.begin() + 4), "OggS") << name;
    }
}

TEST_F(DemoPack, EveryTexturePictureHasItsPaintingsSize) {
    ASSERT_TRUE(s_built);
    // Paintings are found by texture name but pictures by number, so the description's order has
    // to link the two: the name at position id belongs to Texture\\<id>.png.
    std::map<std::string, const CPainting*> paintings;
    for (const CContentModule* module : ContentModules())
        for (const CPainting& p : module->paintings) paintings[p.texture] = &p;
    const auto byName = ByName();
    const Bytes& description = *byName.at("Animation\\effects.as");
    const auto textures = DescriptionTextureNames(std::string(description.begin(), description.end()));
    for (std::size_t id = 0; id < textures.size(); ++id) {
        // Fillers have neither a painting nor a file. Searching backwards from position 0 can only
        // match at the start, so this tests for the prefix.
        if (textures[id].rfind(kFillerTexturePrefix, 0) == 0) continue;
        ASSERT_TRUE(paintings.count(textures[id])) << textures[id];
        const CPainting* painting = paintings.at(textures[id]);
        const auto size = PngSize(*byName.at("Texture\\" + std::to_string(id) + ".png"));
        EXPECT_EQ(size, std::make_pair(painting->width, painting->height)) << textures[id];
    }
}

TEST_F(DemoPack, ArchiveReadsBackWithForwardSlashes) {
    ASSERT_TRUE(s_built);
    const std::string path = testing::TempDir() + "demo_pack_test.dat";
    // Writing through the pack writer and reading through minizip checks the archive with a reader
    // that shares no code with this test's entries.
    ASSERT_TRUE(WriteContentPack(path, *s_entries));

    unzFile zip = unzOpen64(path.c_str());
    ASSERT_NE(zip, nullptr);
    std::map<std::string, Bytes> read;
    for (int r = unzGoToFirstFile(zip); r == UNZ_OK; r = unzGoToNextFile(zip)) {
        char name[256];
        unz_file_info64 info;
        ASSERT_EQ(unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0), UNZ_OK);
        // The buffer takes its size from the archive's own record, and the read must then return
        // exactly that many bytes.
        Bytes data(info.uncompressed_size);
        ASSERT_EQ(unzOpenCurrentFile(zip), UNZ_OK);
        EXPECT_EQ(unzReadCurrentFile(zip, data.data(), static_cast<unsigned>(data.size())),
                  static_cast<int>(data.size()));
        unzCloseCurrentFile(zip);
        read[name] = std::move(data);
    }
    unzClose(zip);
    std::filesystem::remove(path);

    // Names are unique in the map, so two entries that ended up under one archive name would make
    // the counts differ.
    ASSERT_EQ(read.size(), s_entries->size());
    for (const CPackEntry& e : *s_entries) {
        ASSERT_TRUE(read.count(PackEntryName(e.name))) << e.name;
        EXPECT_EQ(read[PackEntryName(e.name)], e.data) << e.name;
    }
    // Spelled out by hand, without PackEntryName, so that the forward slashes are checked even if
    // that function changes.
    EXPECT_TRUE(read.count("Font/0/0_000.png"));
}

// The font and module folders are the usual ones, so only the content folder can cause the
// failure.
TEST(ContentPack, MissingDescriptionFailsTheBuild) {
    std::vector<CPackEntry> entries;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(
        BuildContentPack({"/nonexistent-content", QUENDOLIN_TEST_FONT_DIR, QUENDOLIN_TEST_MODULE_DIR}, entries));
    EXPECT_NE(testing::internal::GetCapturedStderr().find("cannot read /nonexistent-content/Animation/effects.as"),
              std::string::npos);
}

}  // namespace
}  // namespace QX::Content
