// The object table: records as the file holds them, the test level's folder,
// and files that lie about their sizes.
#include "game/data/ObjectDescript.h"

#include "tests/game/data/DataTestSupport.h"
#include "tools/writers/GameTables.h"

namespace {

using datatest::Bytes;
using QX::Content::ObjectSpec;

// The cells follow the pattern i % 3, so a 2 by 2 mask holds 0, 1, 2, 0 and a reader that shifts
// or drops a byte is noticed. The sound name and the left origin also derive from the arguments: a
// width of 2 gives an origin of -1, and a width of 0 gives 0 and no cells at all.
ObjectSpec Entry(const std::string& name, int kind, const std::u16string& title, int width, int height) {
    // The cast comes before the multiplication, so the product is computed as size_t and not as
    // int.
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<std::uint8_t>(i % 3);
    return {name, kind, title, "snd_" + name, width, height, -width / 2, 7, cells};
}

// One record's bytes from the reserved int32 on, with the mask sizes given.
Bytes Record(const std::string& name, int width, int height, std::size_t cells) {
    Bytes out;
    QX::Content::PutInt32LE(out, 0);
    QX::Content::PutString(out, name);
    QX::Content::PutInt8(out, 0);
    QX::Content::PutWString(out, u"T");
    QX::Content::PutString(out, "");
    QX::Content::PutInt32LE(out, width);
    QX::Content::PutInt32LE(out, height);
    QX::Content::PutInt32LE(out, 0);
    QX::Content::PutInt32LE(out, 0);
    // The number of cells comes from the caller and not from width times height, which is what
    // lets a record lie about its size: 4 by 4 with 15 cells is one byte short.
    out.insert(out.end(), cells, 0);
    return out;
}

// The count is written as given and never checked against the records, so a test can claim five
// and supply two.
Bytes Table(int count, const std::vector<Bytes>& records) {
    Bytes out;
    QX::Content::PutInt32LE(out, count);
    for (const Bytes& r : records) out.insert(out.end(), r.begin(), r.end());
    return out;
}

class ObjectDescriptTest : public datatest::DataTest {
protected:
    void Serve(const std::string& name, Bytes bytes) { engine->AddFile(name, std::move(bytes)); }
};

// The first and third entries share a name, so three records must give two descripts. Every value
// checked on the pan comes from the third entry; the egg covers a negative kind, a title outside
// ASCII and a mask without cells.
TEST_F(ObjectDescriptTest, ReadsEveryFieldAndTheLaterOfTwoRecordsWithOneNameWins) {
    Serve("Binary\\objects.obj", QX::Content::WriteObjectTable({Entry("Objects.pan", 1, u"Pan", 3, 2),
                                                                Entry("Objects.egg", -1, u"Egg \u00e9", 0, 5),
                                                                Entry("Objects.pan", 0, u"Second pan", 2, 2)}));
    LoadObjectDescripts();
    ASSERT_EQ(ObjectDescripts().size(), 2u);

    const QX::THolder<CObjectDescript> pan = FindObjectDescript("Objects.pan");
    ASSERT_TRUE(pan);
    EXPECT_EQ(pan->Title, L"Second pan");
    EXPECT_EQ(pan->Kind, 0);
    EXPECT_EQ(pan->Mask->Width, 2);
    EXPECT_EQ(pan->Mask->Cells, (std::vector<std::uint8_t>{0, 1, 2, 0}));

    const QX::THolder<CObjectDescript> egg = FindObjectDescript("Objects.egg");
    ASSERT_TRUE(egg);
    EXPECT_EQ(egg->Kind, -1);  // the byte 0xFF
    EXPECT_EQ(egg->Title, L"Egg \u00e9");
    EXPECT_EQ(egg->SoundName, "snd_Objects.egg");
    EXPECT_EQ(egg->Mask->Height, 5);
    // A width of 0 leaves no cells to read, yet the height of 5 is still kept as the file gives
    // it.
    EXPECT_TRUE(egg->Mask->Cells.empty());
    EXPECT_EQ(egg->Mask->OriginX, 0);
    EXPECT_EQ(egg->Mask->OriginY, 7);

    // The lookup is sensitive to case.
    EXPECT_FALSE(FindObjectDescript("Objects.PAN"));
    EXPECT_FALSE(engine->HasLogLine("objects.obj"));
}

// An absent file leaves the table empty without a log line, and the next call looks for it again.
// Only a load that filled the table makes later calls do nothing.
TEST_F(ObjectDescriptTest, LoadsOnceAndAMissingFileIsTriedAgain) {
    LoadObjectDescripts();
    EXPECT_TRUE(ObjectDescripts().empty());
    EXPECT_TRUE(engine->LogLines().empty());

    Serve("Binary\\objects.obj", QX::Content::WriteObjectTable({Entry("a", 0, u"A", 1, 1)}));
    LoadObjectDescripts();
    EXPECT_TRUE(FindObjectDescript("a"));

    // A loaded table stays, whatever the property says later.
    Serve("levels\\objects.obj", QX::Content::WriteObjectTable({Entry("b", 0, u"B", 1, 1)}));
    // With this property set, a fresh load would read the file just served in the levels folder,
    // so finding "a" and not "b" shows that the third call read nothing.
    QX::GetGameProperties()->At("TestLevelFromLevelEditor") = L"levels\\mine.bin";
    LoadObjectDescripts();
    EXPECT_TRUE(FindObjectDescript("a"));
    EXPECT_FALSE(FindObjectDescript("b"));
}

struct PathCase {
    const wchar_t* testLevel;
    const char* file;
};

// The folder is whatever stands up to and including the last separator, a slash or a backslash,
// and the separator is kept as written. A level without a folder gives the bare file name; an
// empty property gives the standard path.
const PathCase kPathCases[] = {
    {L"", "Binary\\objects.obj"},
    {L"levels\\editor\\mine.bin", "levels\\editor\\objects.obj"},
    {L"levels/mine.bin", "levels/objects.obj"},
    {L"mine.bin", "objects.obj"},
};

TEST_F(ObjectDescriptTest, TheTestLevelBringsTheTableFromItsFolder) {
    for (const PathCase& c : kPathCases) {
        // A loaded table stays, so without this the second case would still see the first case's
        // entry and not read its own file.
        Forget();
        QX::GetGameProperties()->At("TestLevelFromLevelEditor") = c.testLevel;
        // The entry is named after the path it is served at, so finding it proves which file was
        // read.
        Serve(c.file, QX::Content::WriteObjectTable({Entry(c.file, 0, u"X", 1, 1)}));
        LoadObjectDescripts();
        EXPECT_TRUE(FindObjectDescript(c.file)) << c.file;
        EXPECT_EQ(ObjectDescripts().size(), 1u) << c.file;
    }
}

// The kept names must be listed in sorted order, because the test sorts what it finds before
// comparing.
struct DamageCase {
    const char* what;
    Bytes file;
    std::vector<std::string> kept;
    bool logged;
};

// In most cases a good record stands before the damaged one, to show that the damage costs only
// what follows it. The two cases that expect no log line have a count of its own accord too small:
// -3 reads nothing, and 1 stops before the extra record.
std::vector<DamageCase> DamageCases() {
    const Bytes good = Record("good", 2, 2, 4);
    Bytes cutName = Record("cut", 1, 1, 1);
    // Six bytes are the reserved int32 and two more, too few for a name of three characters.
    cutName.resize(6);
    // The huge mask is 0x10000 by 0x10000, or 2^32 cells; a product kept in 32 bits would wrap to
    // 0 and pass for an empty mask. The negative height comes with 8 cells, so the refusal must
    // come from the sign and not from a lack of bytes.
    return {
        {"a negative count reads nothing", Table(-3, {good}), {}, false},
        {"a count beyond the records keeps the whole ones",
         Table(5, {good, Record("next", 1, 1, 1)}),
         {"good", "next"},
         true},
        {"cells cut short drop the record", Table(2, {good, Record("short", 4, 4, 15)}), {"good"}, true},
        {"a name cut short drops the record", Table(2, {good, cutName}), {"good"}, true},
        {"a negative width is refused", Table(2, {good, Record("neg", -4, 2, 0)}), {"good"}, true},
        {"a negative height is refused", Table(2, {good, Record("neg", 4, -2, 8)}), {"good"}, true},
        {"a huge mask is refused before allocating",
         Table(2, {good, Record("huge", 0x10000, 0x10000, 16)}),
         {"good"},
         true},
        {"a huge string length is refused",
         Table(2, {good, {0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F, 'x'}}),
         {"good"},
         true},
        {"a count cut short reads nothing", {1, 0}, {}, true},
        {"records after the count's end are not read", Table(1, {good, Record("extra", 1, 1, 1)}), {"good"}, false},
    };
}

TEST_F(ObjectDescriptTest, DamagedFilesKeepTheWholeRecordsBeforeTheDamage) {
    for (const DamageCase& c : DamageCases()) {
        Forget();
        engine->ClearLog();
        Serve("Binary\\objects.obj", c.file);
        LoadObjectDescripts();
        std::vector<std::string> kept;
        for (const auto& [name, descript] : ObjectDescripts()) kept.push_back(name);
        // Sorting frees the comparison from the order in which the table lists its entries.
        std::sort(kept.begin(), kept.end());
        EXPECT_EQ(kept, c.kept) << c.what;
        EXPECT_EQ(engine->HasLogLine("Binary\\objects.obj"), c.logged) << c.what;
    }
}

}  // namespace
