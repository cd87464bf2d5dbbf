// The demo pack's tables and level files, read by the game's own loaders: no
// level the game can ask for is missing, and every name in them resolves.
#include <algorithm>
#include <set>

#include "game/data/DataFiles.h"
#include "game/data/LevelDescript.h"
#include "game/screens/level/LevelContent.h"
#include "tests/game/data/DataTestSupport.h"
#include "tools/builder/ContentModule.h"

namespace {

class DemoDataTest : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        for (const QX::Content::CContentModule* module : QX::Content::ContentModules())
            for (const QX::Content::CPackFile& file : module->files) engine->AddFile(file.name, file.make());
    }
};

TEST_F(DemoDataTest, EveryLevelAndBonusLevelLoadsAndNamesOnlyKnownThings) {
    LoadObjectDescripts();
    ASSERT_TRUE(LoadRecepts());
    ASSERT_FALSE(ObjectDescripts().empty());
    ASSERT_GE(Recepts().size(), 2u);
    // Every description names its animation: a kitchen object or an ingredient's picture.
    for (const auto& [name, descript] : ObjectDescripts()) {
        EXPECT_TRUE(name.rfind("Objects.", 0) == 0 || name.rfind("product_", 0) == 0) << name;
        EXPECT_GT(descript->Mask->Width, 0) << name;
        for (const std::uint8_t cell : descript->Mask->Cells) EXPECT_EQ(cell, 0) << name;
    }
    for (const auto& [id, recept] : Recepts())
        for (const CReceptItem& item : recept->Items) EXPECT_TRUE(FindObjectDescript(item.ObjectName)) << id;

    std::vector<std::string> files;
    for (int level = 1; level <= kLevelCount; ++level) files.push_back(LevelFilePath(level));
    for (int bonus = 1; bonus <= kBonusCount; ++bonus) files.push_back(BonusFilePath(bonus));
    int specialOrders = 0;
    for (const std::string& file : files) {
        CLevelDescript level;
        ASSERT_TRUE(LoadLevelFile(file, level)) << file;
        EXPECT_FALSE(level.Background.empty()) << file;
        EXPECT_GT(level.LevelTime, 0.0f) << file;
        EXPECT_GT(level.Goals[2], 0) << file;
        EXPECT_FALSE(level.Objects.empty()) << file;
        for (const CLevelZacazEntry& order : level.Zacazes) EXPECT_TRUE(FindRecept(order.Name)) << file;
        for (const CLevelObjectEntry& object : level.Objects) EXPECT_TRUE(FindObjectDescript(object.Name)) << file;
        specialOrders += level.SpecialOrderFlag ? 1 : 0;
    }
    EXPECT_EQ(specialOrders, kStageCount);
    EXPECT_TRUE(engine->LogLines().empty());
}

// The ingredients a level's new-ingredient screen presents get their names
// from the object table; the recipes its win teaches are in the recipe table,
// made of ingredients met by then; and its customers order what it teaches
// (or the last level taught), from shelves placed in its kitchen.
TEST_F(DemoDataTest, TheLevelsTeachTheirIngredientsAndRecipesAndUseThem) {
    LoadObjectDescripts();
    ASSERT_TRUE(LoadRecepts());
    BuildNewIngridientTable();
    BuildNewReceptTable();
    ASSERT_EQ(g_NewIngridients.size(), static_cast<std::size_t>(kLevelCount));
    std::set<std::string> met;
    std::vector<std::string> taught;
    for (int level = 1; level <= kLevelCount; ++level) {
        const std::size_t index = static_cast<std::size_t>(level - 1);
        for (const std::string& name : g_NewIngridients[index]) {
            const QX::THolder<CObjectDescript> descript = FindObjectDescript(name);
            ASSERT_TRUE(descript) << name;
            EXPECT_FALSE(descript->Title.empty()) << name;
            EXPECT_EQ(descript->Kind, 0) << name;
            met.insert(name);
        }
        if (!g_NewRecepts[index].empty()) taught = g_NewRecepts[index];
        for (const std::string& id : g_NewRecepts[index]) {
            const QX::THolder<CRecept> recept = FindRecept(id);
            ASSERT_TRUE(recept) << id;
            EXPECT_FALSE(recept->Name.empty()) << id;
            for (const CReceptItem& item : recept->Items)
                if (item.WorkTime == 0) EXPECT_TRUE(met.count(item.ObjectName)) << id << " " << item.ObjectName;
        }
        CLevelDescript file;
        ASSERT_TRUE(LoadLevelFile(LevelFilePath(level), file));
        std::set<std::string> placed;
        for (const CLevelObjectEntry& object : file.Objects) placed.insert(object.Name);
        for (const CLevelZacazEntry& order : file.Zacazes) {
            EXPECT_NE(std::find(taught.begin(), taught.end(), order.Name), taught.end()) << level << " " << order.Name;
            for (const CReceptItem& item : FindRecept(order.Name)->Items)
                EXPECT_TRUE(placed.count(item.ObjectName)) << level << " " << item.ObjectName;
        }
    }
}

}  // namespace
