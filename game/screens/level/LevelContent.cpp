/*
 * Keeps two constant tables of names, one row a level, and copies them into the global group
 * vectors the first time they are asked for. A build walks the rows in level order, opens one
 * group a row and appends the row's names to the group opened last, so a group's position is its
 * only link to its level. Lookups by index go through one range-checked helper that answers a bad
 * index with an empty group. On top of these lookups, one function picks a layout by the number of
 * new ingredients, and another decides after a win whether there are recipes to announce.
 */
#include "game/screens/level/LevelContent.h"

#include <initializer_list>

#include "framework/core/EngineRef.h"
#include "framework/core/GameProperties.h"
#include "game/data/PlayerProfiles.h"

// An empty vector is the sign that the table has not been built. A group added by hand before the
// first lookup would therefore suppress the build, and a build function called again on a filled
// table would append a second set of rows behind the first.
TNewNameGroups g_NewIngridients;
// Built separately from the ingredient table: asking for one does not fill the other.
TNewNameGroups g_NewRecepts;

namespace {

using TNameRow = std::initializer_list<const char*>;

// One row a level, from level 1 (the global number and the stage-level).
// clang-format off
constexpr TNameRow kNewIngridientRows[kLevelCount] = {
    /*  1, 1-1 */ {"product_meat.meat_133", "product_other.other_012", "product_spicery.spiceri_018",
                   "product_meat.meat_069", "product_other.other_011", "product_vegetables.vegetables_092",
                   "product_vegetables.vegetables_112"},
    /*  2, 1-2 */ {"product_other.other_132b", "product_other.other_122", "product_spicery.spiceri_054"},
    /*  3, 1-3 */ {"product_vegetables.vegetables_086", "product_spicery.spiceri_135", "product_spicery.spiceri_134"},
    /*  4, 1-4 */ {"product_vegetables.vegetables_052", "product_vegetables.vegetables_020",
                   "product_vegetables.vegetables_079", "product_other.other_060", "product_meat.meat_015",
                   "product_vegetables.vegetables_075", "product_vegetables.vegetables_003"},
    /*  5, 1-5 */ {"product_vegetables.vegetables_073", "product_vegetables.vegetables_046",
                   "product_spicery.spiceri_100", "product_vegetables.vegetables_127", "product_meat.meat_009",
                   "product_spicery.spiceri_033"},
    /*  6, 2-1 */ {"product_vegetables.vegetables_031", "product_spicery.spiceri_061", "product_spicery.spiceri_114a",
                   "product_spicery.spiceri_087"},
    /*  7, 2-2 */ {"product_vegetables.vegetables_053", "product_meat.meat_072", "product_other.other_013",
                   "product_other.other_055", "product_vegetables.vegetables_126", "product_spicery.spiceri_106"},
    /*  8, 2-3 */ {"product_spicery.spiceri_064", "product_vegetables.vegetables_095",
                   "product_vegetables.vegetables_131", "product_spicery.spiceri_136", "product_other.other_068",
                   "product_other.other_137"},
    /*  9, 2-4 */ {"product_meat.meat_036", "product_vegetables.vegetables_093", "product_vegetables.vegetables_111",
                   "product_vegetables.vegetables_050", "product_meat.meat_071"},
    /* 10, 2-5 */ {"product_vegetables.vegetables_034", "product_vegetables.vegetables_006",
                   "product_vegetables.vegetables_001", "product_meat.meat_049", "product_vegetables.vegetables_066",
                   "product_spicery.spiceri_062"},
    /* 11, 2-6 */ {},
    /* 12, 3-1 */ {"product_drink.drink_084", "product_fish.fish_119", "product_fish.fish_096",
                   "product_drink.drink_042", "product_other.other_121", "product_fish.fish_051",
                   "product_meat.meat_043", "product_fish.fish_067", "product_meat.meat_041"},
    /* 13, 3-2 */ {"product_vegetables.vegetables_152", "product_drink.drink_037",
                   "product_vegetables.vegetables_130", "product_vegetables.vegetables_128", "product_fish.fish_063",
                   "product_vegetables.vegetables_138"},
    /* 14, 3-3 */ {},
    /* 15, 3-4 */ {},
    /* 16, 3-5 */ {"product_fish.fish_028", "product_vegetables.vegetables_045", "product_other.other_090"},
    /* 17, 3-6 */ {},
    /* 18, 3-7 */ {"product_vegetables.vegetables_123", "product_vegetables.vegetables_109"},
    /* 19, 4-1 */ {"product_vegetables.vegetables_029", "product_other.other_088",
                   "product_vegetables.vegetables_027", "product_vegetables.vegetables_150",
                   "product_vegetables.vegetables_143", "product_spicery.spiceri_026",
                   "product_vegetables.vegetables_140"},
    /* 20, 4-2 */ {"product_vegetables.vegetables_010", "product_vegetables.vegetables_007"},
    /* 21, 4-3 */ {"product_vegetables.vegetables_129", "product_spicery.spiceri_105"},
    /* 22, 4-4 */ {"product_vegetables.vegetables_113"},
    /* 23, 4-5 */ {},
    /* 24, 4-6 */ {},
    /* 25, 4-7 */ {},
    /* 26, 4-8 */ {},
    /* 27, 5-1 */ {"product_vegetables.vegetables_014", "product_vegetables.vegetables_142",
                   "product_other.other_144", "product_vegetables.vegetables_139",
                   "product_vegetables.vegetables_017", "product_spicery.spiceri_141"},
    /* 28, 5-2 */ {"product_spicery.spiceri_065"},
    /* 29, 5-3 */ {"product_vegetables.vegetables_057"},
    /* 30, 5-4 */ {},
    /* 31, 5-5 */ {},
    /* 32, 5-6 */ {"product_vegetables.vegetables_002"},
    /* 33, 5-7 */ {},
    /* 34, 5-8 */ {},
    /* 35, 6-1 */ {"product_spicery.spiceri_023", "product_fish.fish_005", "product_meat.meat_115",
                   "product_vegetables.vegetables_022"},
    /* 36, 6-2 */ {},
    /* 37, 6-3 */ {"product_meat.meat_103"},
    /* 38, 6-4 */ {},
    /* 39, 6-5 */ {},
    /* 40, 6-6 */ {},
    /* 41, 6-7 */ {},
    /* 42, 6-8 */ {},
    /* 43, 6-9 */ {},
    /* 44, 7-1 */ {},
    /* 45, 7-2 */ {},
    /* 46, 7-3 */ {},
    /* 47, 7-4 */ {"product_vegetables.vegetables_144"},
    /* 48, 7-5 */ {},
    /* 49, 7-6 */ {},
    /* 50, 7-7 */ {"product_vegetables.vegetables_149", "product_spicery.spiceri_148"},
};

// A level that teaches nothing still needs its empty row, because the position alone ties a row to
// a level. Level 11 has the empty row at index 10, which keeps the eight recipes of level 12 at
// index 11; dropping the empty row would shift every later level by one. The same holds for the
// ingredient rows above.
constexpr TNameRow kNewReceptRows[kLevelCount] = {
    /*  1, 1-1 */ {"recepts.recepts_001", "recepts.recepts_003", "recepts.recepts_002"},
    /*  2, 1-2 */ {"recepts.recepts_023"},
    /*  3, 1-3 */ {"recepts.recepts_025", "recepts.recepts_021"},
    /*  4, 1-4 */ {"recepts.recepts_020", "recepts.recepts_006", "recepts.recepts_013"},
    /*  5, 1-5 */ {"recepts.recepts_022", "recepts.recepts_014", "recepts.recepts_005", "recepts.recepts_024",
                   "recepts.recepts_019"},
    /*  6, 2-1 */ {"recepts_restoran.rec_res_045", "recepts_restoran.rec_res_062", "recepts_restoran.rec_res_048",
                   "recepts_restoran.rec_res_041", "recepts_restoran.rec_res_051"},
    /*  7, 2-2 */ {"recepts_restoran.rec_res_043", "recepts_restoran.rec_res_042", "recepts_restoran.rec_res_044"},
    /*  8, 2-3 */ {"recepts_restoran.rec_res_050", "recepts_restoran.rec_res_046", "recepts_restoran.rec_res_059"},
    /*  9, 2-4 */ {"recepts_restoran.rec_res_056", "recepts_restoran.rec_res_057", "recepts_restoran.rec_res_060",
                   "recepts_restoran.rec_res_049"},
    /* 10, 2-5 */ {"recepts_restoran.rec_res_054", "recepts_restoran.rec_res_047", "recepts_restoran.rec_res_053",
                   "recepts_restoran.rec_res_052", "recepts_restoran.rec_res_058", "recepts_restoran.rec_res_055"},
    /* 11, 2-6 */ {},
    /* 12, 3-1 */ {"recepts_restoran_3.037", "recepts_restoran_3.030", "recepts_restoran_3.025",
                   "recepts_restoran_3.026", "recepts_restoran_3.027", "recepts_restoran_3.032",
                   "recepts_restoran_3.036", "recepts_restoran_3.029"},
    /* 13, 3-2 */ {"recepts_restoran_3.028", "recepts_restoran_3.039", "recepts_restoran_3.038",
                   "recepts_restoran_3.031", "recepts_restoran_3.041", "recepts_restoran_3.013"},
    /* 14, 3-3 */ {},
    /* 15, 3-4 */ {},
    /* 16, 3-5 */ {"recepts_restoran_3.043", "recepts_restoran_3.033", "recepts_restoran_3.035",
                   "recepts_restoran_3.042", "recepts_restoran_3.034", "recepts_restoran_3.044"},
    /* 17, 3-6 */ {"recepts_restoran_3.045"},
    /* 18, 3-7 */ {"recepts_restoran_3.022", "recepts_restoran_3.046", "recepts_restoran_3.047"},
    /* 19, 4-1 */ {"recepts_restoran_4.024", "recepts_restoran_4.037", "recepts_restoran_4.031",
                   "recepts_restoran_4.028", "recepts_restoran_4.002", "recepts_restoran_4.033"},
    /* 20, 4-2 */ {"recepts_restoran_4.025", "recepts_restoran_4.029", "recepts_restoran_4.027",
                   "recepts_restoran_4.026", "recepts_restoran_4.034", "recepts_restoran_4.004"},
    /* 21, 4-3 */ {"recepts_restoran_4.003", "recepts_restoran_4.030", "recepts_restoran_4.035",
                   "recepts_restoran_4.036"},
    /* 22, 4-4 */ {"recepts_restoran_4.001"},
    /* 23, 4-5 */ {"recepts_restoran_4.032"},
    /* 24, 4-6 */ {},
    /* 25, 4-7 */ {},
    /* 26, 4-8 */ {},
    /* 27, 5-1 */ {"recepts_restoran_5.recepts_026", "recepts_restoran_5.recepts_028",
                   "recepts_restoran_5.recepts_036", "recepts_restoran_5.recepts_027",
                   "recepts_restoran_5.recepts_024", "recepts_restoran_5.recepts_031"},
    /* 28, 5-2 */ {"recepts_restoran_5.recepts_034", "recepts_restoran_5.recepts_023",
                   "recepts_restoran_5.recepts_019", "recepts_restoran_5.recepts_032",
                   "recepts_restoran_5.recepts_018"},
    /* 29, 5-3 */ {"recepts_restoran_5.recepts_037", "recepts_restoran_5.recepts_035",
                   "recepts_restoran_5.recepts_033", "recepts_restoran_5.recepts_038",
                   "recepts_restoran_5.recepts_039"},
    /* 30, 5-4 */ {"recepts_restoran_5.recepts_030", "recepts_restoran_5.recepts_022",
                   "recepts_restoran_5.recepts_029"},
    /* 31, 5-5 */ {"recepts_restoran_5.recepts_020"},
    /* 32, 5-6 */ {"recepts_restoran_5.recepts_021"},
    /* 33, 5-7 */ {"recepts_restoran_5.recepts_025"},
    /* 34, 5-8 */ {},
    /* 35, 6-1 */ {"recepts_restoran_6.016", "recepts_restoran_6.015", "recepts_restoran_6.001",
                   "recepts_restoran_6.014", "recepts_restoran_6.007", "recepts_restoran_6.006",
                   "recepts_restoran_6.002"},
    /* 36, 6-2 */ {"recepts_restoran_6.004", "recepts_restoran_6.012", "recepts_restoran_6.009",
                   "recepts_restoran_6.008", "recepts_restoran_6.013"},
    /* 37, 6-3 */ {"recepts_restoran_6.003", "recepts_restoran_6.005", "recepts_restoran_6.010"},
    /* 38, 6-4 */ {"recepts_restoran_6.011"},
    /* 39, 6-5 */ {},
    /* 40, 6-6 */ {},
    /* 41, 6-7 */ {},
    /* 42, 6-8 */ {},
    /* 43, 6-9 */ {},
    /* 44, 7-1 */ {"recepts_final.010"},
    /* 45, 7-2 */ {"recepts_final.006"},
    /* 46, 7-3 */ {"recepts_final.004"},
    /* 47, 7-4 */ {"recepts_final.008"},
    /* 48, 7-5 */ {"recepts_final.007"},
    /* 49, 7-6 */ {"recepts_final.009"},
    /* 50, 7-7 */ {"recepts_final.005"},
};
// clang-format on

void AddToLastGroup(TNewNameGroups& table, const std::string& name) {
    // Calling back() on an empty vector is undefined behaviour, so a name that comes before the
    // first group is logged and given up instead of stored.
    if (table.empty()) {
        QX::CEngineRef engine;
        engine->System_Log("No group to add \"%s\" to; it is dropped", name.c_str());
        return;
    }
    // Only the newest group can receive names; an earlier group cannot be extended this way once
    // the next one has been opened.
    table.back().push_back(name);
}

// One loop serves both tables; the two function pointers decide which global vector is filled. The
// rows are taken as a reference to an array of exactly kLevelCount elements, so a table declared
// with another length does not compile.
void BuildTable(const TNameRow (&rows)[kLevelCount], void (*addGroup)(), void (*add)(const std::string&)) {
    for (const TNameRow& row : rows) {
        // The group is opened before its names are added, because each name goes into the last
        // group; in the other order the names would land in the previous level's group. It is
        // opened for an empty row too, which keeps the indexes in step with the levels.
        addGroup();
        for (const char* name : row) add(name);
    }
}

// Returns a reference into the table instead of a copy. It stays valid only while no group is
// added, since a growing outer vector may move its groups.
const std::vector<std::string>& GroupAt(const TNewNameGroups& table, int index) {
    // Static, because the function returns a reference and a local vector would be gone by the
    // time the caller reads it. All the failed lookups share this one empty vector.
    static const std::vector<std::string> kNone;
    // The sign is tested before the cast to an unsigned type. With the 50 rows built, the indexes
    // 0 to 49 find a group, while -1 and 50 both give the empty one.
    if (index < 0 || static_cast<std::size_t>(index) >= table.size()) return kNone;
    return table[static_cast<std::size_t>(index)];
}

// Cheap enough to call before each lookup: after the first build it is a single emptiness test.
void EnsureIngridientTable() {
    if (g_NewIngridients.empty()) BuildNewIngridientTable();
}

}  // namespace

// The new, still empty group becomes the target of the following AddNewIngridient calls.
void AddNewIngridientGroup() { g_NewIngridients.emplace_back(); }
void AddNewIngridient(const std::string& name) { AddToLastGroup(g_NewIngridients, name); }
// Appends to whatever the table already holds and does not clear it first, so the lookups call it
// only while the table is empty.
void BuildNewIngridientTable() { BuildTable(kNewIngridientRows, &AddNewIngridientGroup, &AddNewIngridient); }
void AddNewReceptGroup() { g_NewRecepts.emplace_back(); }
void AddNewRecept(const std::string& name) { AddToLastGroup(g_NewRecepts, name); }
// Works like the ingredient build, on the recipe rows and the recipe vector, and does not clear
// the table first either.
void BuildNewReceptTable() { BuildTable(kNewReceptRows, &AddNewReceptGroup, &AddNewRecept); }

// Hands out the global table itself, not a copy: a change made through the reference is seen by
// each later lookup.
TNewNameGroups& GetNewReceptTable() {
    if (g_NewRecepts.empty()) BuildNewReceptTable();
    return g_NewRecepts;
}

const std::vector<std::string>& GetNewIngridientGroup(int index) {
    // Must come before the lookup; in a table not yet built each index is out of range and would
    // quietly give an empty group.
    EnsureIngridientTable();
    return GroupAt(g_NewIngridients, index);
}

// Needs no separate build step, since fetching the table builds it when it is empty.
const std::vector<std::string>& GetNewReceptGroup(int index) { return GroupAt(GetNewReceptTable(), index); }

// The index counts from 0 while SelectedLevel counts from 1, hence the subtraction. For level 1
// the default argument becomes index 0, whose group has seven names, and the result is the
// three-row layout. Only -1 stands for the current level; another negative index finds no group
// and gives an empty string.
std::string GetNewIngridientLayout(int levelIndex) {
    if (levelIndex == -1) levelIndex = GetPlayerProfiles()->GetCurrentPlayer().SelectedLevel - 1;
    const std::size_t names = GetNewIngridientGroup(levelIndex).size();
    // Tested apart because an empty group would come out as (0 + 2) / 3 = 0 rows and fall through
    // to the three-row layout at the end.
    if (names == 0) return "";
    // Integer division rounded up: 3 names give 5 / 3 = 1 row, the 4 names of level 6 give 6 / 3 =
    // 2, and the 9 names of level 12 give 11 / 3 = 3. Nine is the longest row in the table; a
    // tenth name would still select the three-row layout.
    const std::size_t rows = (names + 2) / 3;
    if (rows == 1) return "main_menu.ingredients_screen_1";
    if (rows == 2) return "main_menu.ingredients_screen_2";
    return "main_menu.ingredients_screen_3";
}

// Right after a win at the progress position the played level and the
// progress level are both one past the level won, so the group two below the
// played level is that level's. A replay of the level just below the
// progress position ends the same way; only the progress flag, which a replay
// does not set, tells the two apart.
bool HasNewRecepts() {
    // Called for its effect only: the recipe table is filled even when one of the tests below
    // returns early.
    GetNewReceptTable();
    // The table has rows for normal levels only, which are type 0, so another type ends the
    // question before the level numbers are compared.
    if (QX::GetGameProperties()->GetInt("level_type") != 0) return false;
    const QX::THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
    const int progress = profiles->GetLevelNumber();
    const CPlayerRecord& record = profiles->GetCurrentPlayer();
    // Both conditions are needed. The equal level numbers show that the player stands at the
    // progress position, and the flag shows that a win has just brought him there.
    if (record.SelectedLevel != progress || !record.LevelJustWon) return false;
    // One is taken off for the move to the next level and one for the index counting from 0. After
    // a win of level 5 the selected level is 6 and index 4 holds the five recipes of level 5, so
    // the answer is true; after level 11 it is index 10, which is empty, and the answer is false.
    // A selected level of 1 gives index -1 and so false.
    return !GetNewReceptGroup(record.SelectedLevel - 2).empty();
}
