// The recipe table: prices, lookups, recipes built at run time and damaged files.
#include "game/data/Recept.h"

#include "tests/game/data/DataTestSupport.h"
#include "tools/writers/GameTables.h"

namespace {

using datatest::Bytes;
using QX::Content::ReceptItemSpec;
using QX::Content::ReceptSpec;

// An item without a device: no effect and no working time, worth 6 in the price.
ReceptItemSpec Plain(const std::string& name) { return {name, "", u"plain", 0}; }
// A step at a device, worth 8 whatever its time; even a time of -5 counts as a step.
ReceptItemSpec Step(const std::string& name, int ms) { return {name, "fire", u"step", ms}; }

class ReceptTest : public datatest::DataTest {
protected:
    void Serve(Bytes bytes) { engine->AddFile("Binary\\recepts.bin", std::move(bytes)); }
};

struct PriceCase {
    std::vector<ReceptItemSpec> items;
    int price;
    int plain;
};

// The last recipe mixes both kinds: 10 + 2 * 8 + 3 * 6 = 44. Its items alternate, so the count of
// plain ones cannot come from a single run at either end.
const PriceCase kPriceCases[] = {
    {{}, 10, 0},
    {{Plain("a")}, 16, 1},
    {{Step("oven", 500)}, 18, 0},
    {{Plain("a"), Step("oven", 1), Plain("b"), Step("pan", -5), Plain("c")}, 44, 3},
};

// The price is worked out from the items, while the special price is read from the file. The
// constant 77 is there to show that the two are not mixed up.
TEST_F(ReceptTest, PriceIsTenPlusEightPerDeviceStepPlusSixPerPlainItem) {
    std::vector<ReceptSpec> specs;
    for (std::size_t i = 0; i < std::size(kPriceCases); ++i)
        specs.push_back({"r" + std::to_string(i), u"Dish", 77, kPriceCases[i].items});
    Serve(QX::Content::WriteReceptTable(specs));
    EXPECT_TRUE(LoadRecepts());
    for (std::size_t i = 0; i < std::size(kPriceCases); ++i) {
        const QX::THolder<CRecept> recept = FindRecept("r" + std::to_string(i));
        ASSERT_TRUE(recept) << i;
        EXPECT_EQ(recept->Price, kPriceCases[i].price) << i;
        EXPECT_EQ(recept->CountPlainItems(), kPriceCases[i].plain) << i;
        EXPECT_EQ(recept->SpecialPrice, 77);
    }
    const QX::THolder<CRecept> mixed = FindRecept("r3");
    ASSERT_EQ(mixed->Items.size(), 5u);
    EXPECT_EQ(mixed->GetItem(1).ObjectName, "oven");
    EXPECT_EQ(mixed->GetItem(1).Effect, "fire");
    EXPECT_EQ(mixed->GetItem(3).WorkTime, -5);
    EXPECT_EQ(mixed->GetItem(4).Title, L"plain");
    EXPECT_EQ(mixed->Name, L"Dish");
}

// FindRecept loads the table by itself while it is empty, so the recipe is found as soon as the
// file exists, without a call to LoadRecepts in between. An absent file is reported by the result
// only, not in the log.
TEST_F(ReceptTest, FindLoadsAnEmptyTableAndAMissingFileIsTriedEveryTime) {
    EXPECT_FALSE(LoadRecepts());
    EXPECT_FALSE(FindRecept("soup"));
    Serve(QX::Content::WriteReceptTable({{"soup", u"Soup", 0, {Plain("pot")}}}));
    EXPECT_TRUE(FindRecept("soup"));
    EXPECT_TRUE(LoadRecepts());
    EXPECT_TRUE(engine->LogLines().empty());
}

TEST_F(ReceptTest, AddReplacesARecipeOfTheSameIdAndCreateTitlesFromTheObjects) {
    engine->AddFile("Binary\\objects.obj",
                    QX::Content::WriteObjectTable({{"Objects.fish", 0, u"Fish", "", 0, 0, 0, 0, {}}}));
    // The object table must be loaded before the recipe is created, because the item titles are
    // looked up there. An object it does not know gets the title "Error".
    LoadObjectDescripts();
    Serve(QX::Content::WriteReceptTable({{"bonus", u"From the file", 0, {}}}));
    LoadRecepts();

    const QX::THolder<CRecept> built = CreateRecept("bonus", L"Search", {"Objects.fish", "Objects.ghost"});
    EXPECT_NE(FindRecept("bonus"), built);  // not registered by its making
    // A recipe built at run time starts at price 0, whereas one read from a file costs at least
    // 10.
    EXPECT_EQ(built->Price, 0);
    ASSERT_EQ(built->Items.size(), 2u);
    EXPECT_EQ(built->Items[0].Title, L"Fish");
    EXPECT_EQ(built->Items[1].Title, L"Error");
    EXPECT_EQ(built->Items[1].WorkTime, 0);

    AddRecept(built);
    EXPECT_EQ(FindRecept("bonus"), built);
    // The id was already taken by the recipe from the file, so the table still holds one entry.
    EXPECT_EQ(Recepts().size(), 1u);
}

TEST_F(ReceptTest, DamagedFilesKeepTheWholeRecipesBeforeTheDamage) {
    const Bytes whole = QX::Content::WriteReceptTable({{"a", u"A", 0, {Plain("x")}}, {"b", u"B", 0, {Plain("y")}}});
    // A negative count and a negative item count read nothing.
    Bytes negative = whole;
    // In little-endian order the bytes FE FF make the int16 -2, in place of the count of 2.
    negative[0] = 0xFE;
    negative[1] = 0xFF;
    Serve(negative);
    LoadRecepts();
    EXPECT_TRUE(Recepts().empty());

    // The cuts start behind the two bytes of the count and stop one short of the full length, so
    // the count always reads whole and at least one recipe never does.
    for (std::size_t cut = 2; cut < whole.size(); ++cut) {
        Forget();
        engine->ClearLog();
        Serve(Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
        EXPECT_TRUE(LoadRecepts());
        // Both recipes take the same number of bytes, so the first ends halfway through what
        // follows the count.
        const bool firstWhole = cut >= 2 + (whole.size() - 2) / 2;
        EXPECT_EQ(Recepts().size(), firstWhole ? 1u : 0u) << cut;
        EXPECT_TRUE(engine->HasLogLine("record 2 of 2") || engine->HasLogLine("record 1 of 2")) << cut;
    }
}

// The record is written by hand: id, three wide strings, three int32 values and the item count. A
// negative count is taken as no items, so the recipe survives at its base price of 10.
TEST_F(ReceptTest, ANegativeItemCountGivesARecipeWithoutItems) {
    Bytes file;
    QX::Content::PutInt16LE(file, 1);
    QX::Content::PutString(file, "empty");
    for (int i = 0; i < 3; ++i) QX::Content::PutWString(file, u"");
    for (int i = 0; i < 3; ++i) QX::Content::PutInt32LE(file, 0);
    QX::Content::PutInt16LE(file, -2);
    Serve(file);
    const QX::THolder<CRecept> recept = FindRecept("empty");
    ASSERT_TRUE(recept);
    EXPECT_TRUE(recept->Items.empty());
    EXPECT_EQ(recept->Price, 10);
}

}  // namespace
