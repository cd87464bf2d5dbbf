// The per-level tables of new ingredients and new recipes: their content,
// the layout chosen by a group's size, and when a won level announces its
// recipes.
#include "game/screens/level/LevelContent.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/game/data/DataTestSupport.h"

namespace {

// Checks the two name tables as plain data, then the functions that choose a layout or announce
// recipes from them. A table holds one group of names for each level, with level 1 at index 0; the
// helpers reduce it to the levels that bring nothing and the number of names per resource group.
// Both tables are globals filled when a getter first needs them, so a test that reads one directly
// has to call a getter before, and a test that empties one has to let it be rebuilt or put it
// back. The fixture adds a player because the level being played and the last win are read from
// the current player's record.
std::vector<int> EmptyLevels(const TNewNameGroups& table) {
    std::vector<int> levels;
    for (std::size_t i = 0; i < table.size(); ++i)
        if (table[i].empty()) levels.push_back(static_cast<int>(i) + 1);
    return levels;
}

// Names per resource group (the part before the point), and every name once.
std::map<std::string, int> CountByResourceGroup(const TNewNameGroups& table, std::size_t& total) {
    std::map<std::string, int> counts;
    // Shared by all groups, so a name that turns up in two different levels is reported, not only
    // one repeated within a level.
    std::set<std::string> seen;
    total = 0;
    for (const auto& group : table)
        for (const std::string& name : group) {
            // "product_meat.meat_133" counts under "product_meat". A name without a point would
            // count under its whole text and so break the expected map.
            ++counts[name.substr(0, name.find('.'))];
            EXPECT_TRUE(seen.insert(name).second) << name << " twice";
            ++total;
        }
    return counts;
}

class LevelContentTest : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // Player() needs a current player, so one is added as soon as the base fixture has set up
        // the store.
        store->AddPlayer(L"Ann");
    }
    // Returns a reference, so what a test sets here is what the tested functions read.
    CPlayerRecord& Player() { return store->GetCurrentPlayer(); }
};

TEST_F(LevelContentTest, IngredientTableHoldsItsHundredAndTwoNamesInTheirLevels) {
    // This call comes first because it fills the table; the next line reads the global directly.
    const std::vector<std::string>& first = GetNewIngridientGroup(0);
    ASSERT_EQ(g_NewIngridients.size(), 50u);
    EXPECT_EQ(first.front(), "product_meat.meat_133");
    EXPECT_EQ(GetNewIngridientGroup(49), (std::vector<std::string>{"product_vegetables.vegetables_149",
                                                                   "product_spicery.spiceri_148"}));
    // 24 levels bring nothing, so the 102 names lie in the other 26.
    EXPECT_EQ(EmptyLevels(g_NewIngridients),
              (std::vector<int>{11, 14, 15, 17, 23, 24, 25, 26, 30, 31, 33, 34, 36, 38, 39, 40, 41, 42, 43, 44, 45,
                                46, 48, 49}));
    std::size_t total = 0;
    const std::map<std::string, int> expected = {
        {"product_vegetables", 48}, {"product_spicery", 19}, {"product_other", 13},
        {"product_meat", 12},       {"product_fish", 7},     {"product_drink", 3},
    };
    EXPECT_EQ(CountByResourceGroup(g_NewIngridients, total), expected);
    EXPECT_EQ(total, 102u);
    for (const auto& group : g_NewIngridients) {
        for (const std::string& name : group) {
            // rfind with position 0 looks only at the start of the name, which makes it a test for
            // a prefix. Each name of the spice group must go on with "spiceri_".
            const bool spice = name.rfind("product_spicery.", 0) == 0;
            EXPECT_EQ(spice, name.rfind("product_spicery.spiceri_", 0) == 0) << name;
        }
    }
}

TEST_F(LevelContentTest, RecipeTableHoldsItsHundredAndTwentyTwoNamesOneResourceGroupAStage) {
    const TNewNameGroups& table = GetNewReceptTable();
    ASSERT_EQ(table.size(), 50u);
    // The order within a group is part of the check: 003 stands before 002.
    EXPECT_EQ(table[0], (std::vector<std::string>{"recepts.recepts_001", "recepts.recepts_003", "recepts.recepts_002"}));
    EXPECT_EQ(table[49], std::vector<std::string>{"recepts_final.005"});
    EXPECT_EQ(EmptyLevels(table), (std::vector<int>{11, 14, 15, 24, 25, 26, 34, 39, 40, 41, 42, 43}));
    std::size_t total = 0;
    const std::map<std::string, int> expected = {
        {"recepts", 14},           {"recepts_restoran", 21},   {"recepts_restoran_3", 24}, {"recepts_restoran_4", 18},
        {"recepts_restoran_5", 22}, {"recepts_restoran_6", 16}, {"recepts_final", 7},
    };
    EXPECT_EQ(CountByResourceGroup(table, total), expected);
    EXPECT_EQ(total, 122u);

    // Each stage's recipes come from that stage's resource group.
    const std::vector<std::string> stageGroups = {"recepts",           "recepts_restoran",   "recepts_restoran_3",
                                                  "recepts_restoran_4", "recepts_restoran_5", "recepts_restoran_6",
                                                  "recepts_final"};
    // Runs on across the stages as the index into the table: the five levels of stage 1 take 0 to
    // 4, and stage 2 begins at 5. The level counts of the stages must not add up to more than the
    // table's 50 groups, since the access is not range-checked.
    int level = 0;
    for (int stage = 0; stage < kStageCount; ++stage)
        for (int i = 0; i < LevelsPerStage[static_cast<std::size_t>(stage)]; ++i, ++level)
            for (const std::string& name : table[static_cast<std::size_t>(level)])
                EXPECT_EQ(name.substr(0, name.find('.')), stageGroups[static_cast<std::size_t>(stage)]) << level + 1;
}

TEST_F(LevelContentTest, ATableIsBuiltOnceOnItsFirstUse) {
    // Emptying both puts them back in the state before their first use. Each getter is then called
    // twice: the first call has to fill the table, and the second must not add to it.
    g_NewRecepts.clear();
    g_NewIngridients.clear();
    EXPECT_EQ(GetNewReceptTable().size(), 50u);
    EXPECT_EQ(GetNewReceptTable().size(), 50u);
    // Asking for a layout fills the ingredient table too, as the size checked at the end shows.
    EXPECT_EQ(GetNewIngridientLayout(0), "main_menu.ingredients_screen_3");
    EXPECT_EQ(GetNewIngridientLayout(0), "main_menu.ingredients_screen_3");
    EXPECT_EQ(g_NewIngridients.size(), 50u);
}

TEST_F(LevelContentTest, LayoutHasOneRowForEveryThreeNewIngredients) {
    struct Case {
        int index;
        const char* layout;
    };
    // The number in the layout's name is the group's size divided by three and rounded up: seven
    // names need 3 rows, four need 2, one needs 1. An empty group or an index outside the table
    // gives an empty name; -2 is simply outside, unlike -1.
    const Case cases[] = {
        {11, "main_menu.ingredients_screen_3"},  // level 12: nine names
        {0, "main_menu.ingredients_screen_3"},   // seven
        {6, "main_menu.ingredients_screen_2"},   // six
        {5, "main_menu.ingredients_screen_2"},   // four
        {1, "main_menu.ingredients_screen_1"},   // three
        {21, "main_menu.ingredients_screen_1"},  // one
        {10, ""},                                // level 11: nothing new
        {50, ""},  {1000, ""}, {-2, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GetNewIngridientLayout(c.index), c.layout) << c.index;

    // -1 stands for the level being played.
    Player().SelectedLevel = 1;
    // Selected level 1 is index 0, the group of seven names.
    EXPECT_EQ(GetNewIngridientLayout(-1), "main_menu.ingredients_screen_3");
    Player().SelectedLevel = 2;
    // Called without an argument, which means the same as -1.
    EXPECT_EQ(GetNewIngridientLayout(), "main_menu.ingredients_screen_1");
    Player().SelectedLevel = 0;
    // Level 0 would be index -1, which must not be taken for the level being played a second time.
    EXPECT_EQ(GetNewIngridientLayout(), "");
    Player().SelectedLevel = 51;
    EXPECT_EQ(GetNewIngridientLayout(), "");
}

TEST_F(LevelContentTest, OnlyAWinThatMovedTheProgressOnAnnouncesItsRecipes) {
    // `played` is SelectedLevel after the win, when it has already moved on, so the level that was
    // won is one less.
    struct Case {
        const char* what;
        int levelType, stage, levelInStage, played;
        bool progressWon;
        bool expect;
    };
    // In the first row 2 stands for level 1 just won, which has recipes; 12 stands for level 11,
    // which has none, and 13 for level 12. The replay of the level below the progress has the same
    // numbers as the first row and differs only in progressWon. The last level announces nothing,
    // although its group holds one recipe.
    const Case cases[] = {
        {"level 1 won", 0, 1, 2, 2, true, true},
        {"a bonus level", 1, 1, 2, 2, true, false},
        {"a bonus level of another kind", 3, 1, 2, 2, true, false},
        {"level 11 won, no recipes", 0, 3, 1, 12, true, false},
        {"level 12 won", 0, 3, 2, 13, true, true},
        {"the level below the progress replayed", 0, 1, 2, 2, false, false},
        {"an earlier level replayed", 0, 1, 4, 2, false, false},
        {"the last level won", 0, 7, 7, 51, true, false},
        {"nothing played yet", 0, 1, 1, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row sets all five inputs, so the rows can share one player and do not depend on
        // their order.
        QX::GetGameProperties()->SetInt("level_type", c.levelType);
        Player().CurrentStage = c.stage;
        Player().LevelInStage = c.levelInStage;
        Player().SelectedLevel = c.played;
        Player().LevelJustWon = c.progressWon;
        EXPECT_EQ(HasNewRecepts(), c.expect);
    }
}

TEST_F(LevelContentTest, GroupsOutsideTheTableAreEmptyAndANameWithoutAGroupIsLogged) {
    EXPECT_TRUE(GetNewReceptGroup(-1).empty());
    EXPECT_TRUE(GetNewReceptGroup(50).empty());
    EXPECT_TRUE(GetNewIngridientGroup(-1).empty());
    // 49 is the last valid index. The call also makes sure the table is filled before it is copied
    // below.
    EXPECT_EQ(GetNewReceptGroup(49).size(), 1u);

    // The table is global, so the copy has to be put back at the end for whatever uses it next.
    const TNewNameGroups kept = g_NewRecepts;
    g_NewRecepts.clear();
    // With the table empty there is no group to take the name. It is dropped, and the log line
    // with the name is the only trace of it.
    AddNewRecept("recepts.extra");
    EXPECT_TRUE(g_NewRecepts.empty());
    EXPECT_TRUE(Headless::Engine()->HasLogLine("recepts.extra"));
    g_NewRecepts = kept;
}

}  // namespace
