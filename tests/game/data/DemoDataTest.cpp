// The demo pack's tables and level files, read by the game's own loaders: no
// level the game can ask for is missing, and every name in them resolves.
#include "game/data/DataFiles.h"
#include "game/data/LevelDescript.h"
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
    for (const auto& [name, descript] : ObjectDescripts()) {
        EXPECT_EQ(name.compare(0, 8, "Objects."), 0) << name;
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

}  // namespace
