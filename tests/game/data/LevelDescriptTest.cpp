// Level files: the fields in file order, the order kinds and their groups,
// the home cell, and files that end early.
#include "game/data/LevelDescript.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "framework/core/GameProperties.h"
#include "framework/core/TextEncoding.h"
#include "game/data/DataFiles.h"
#include "game/data/GameRandom.h"
#include "game/data/ObjectDescript.h"
#include "game/data/Recept.h"
#include "tests/game/data/DataTestSupport.h"
#include "tools/writers/GameTables.h"

namespace {

using datatest::Bytes;
using QX::Content::LevelSpec;
using QX::Content::LevelZacazSpec;

// Fixes patience and portrait so that cases differ only in name and kind. Kinds 1 and 2 are group
// marks and get an empty name.
LevelZacazSpec Z(const std::string& recept, int kind) { return {recept, 30, 45, 7, kind}; }

// Builds a level in which the fields have distinct values, so a loader that reads them in the
// wrong order is noticed.
LevelSpec Level(std::vector<LevelZacazSpec> zacazes) {
    LevelSpec level;
    level.background = "back_2.background";
    level.levelTime = 123456.5f;
    level.goals[0] = 100;
    level.goals[1] = 200;
    level.goals[2] = 300;
    // Gives 0.25, 10.25 and so on up to 70.25. These are exact in binary, so the tests can compare
    // floats with plain equality.
    for (int i = 0; i < 8; ++i) level.floorQuad[i] = 10.0f * static_cast<float>(i) + 0.25f;
    // Index 53 is column 5 of row 3 in a grid 16 cells wide; 255 is the last cell, which shows
    // that the grid is read to its end.
    level.floorGrid[3 * 16 + 5] = 1;
    level.floorGrid[255] = 9;
    level.zacazes = std::move(zacazes);
    level.objects = {{"Objects.stove", 100.5f, 200.0f, 0.5f, -1.0f, 2.0f, 4, 0.75f}, {"Objects.tomato"}};
    return level;
}

std::vector<std::string> Names(const CLevelDescript& record) {
    std::vector<std::string> names;
    for (const CLevelZacazEntry& entry : record.Zacazes) names.push_back(entry.Name);
    return names;
}

class LevelDescriptTest : public datatest::DataTest {
protected:
    // Writes the shape under level 7's name and reads it back through the real loader. The record
    // is passed in, so a test can load twice into the same one and see what survives.
    bool Load(const LevelSpec& shape, CLevelDescript& record) {
        engine->AddFile("Binary\\level_7.bin", QX::Content::WriteLevelFile(shape));
        return LoadLevelFile(LevelFilePath(7), record);
    }
};

TEST_F(LevelDescriptTest, ReadsEveryFieldInFileOrder) {
    CLevelDescript record;
    // The first order is spelled out because its portrait, 21, must differ from the 7 that Z
    // gives.
    ASSERT_TRUE(Load(Level({{"soup", 30, 45, 21, 0}, Z("tea", 3), Z("cake", 4)}), record));
    EXPECT_EQ(record.Background, "back_2.background");
    EXPECT_EQ(record.LevelTime, 123456.5f);
    EXPECT_EQ(record.Goals[2], 300);
    EXPECT_EQ(record.FloorQuad[0], 0.25f);
    EXPECT_EQ(record.FloorQuad[7], 70.25f);
    EXPECT_EQ(record.FloorGrid[3 * 16 + 5], 1);
    EXPECT_EQ(record.FloorGrid[255], 9);
    EXPECT_EQ(record.FloorGrid[0], 0);

    ASSERT_EQ(record.Zacazes.size(), 3u);
    const CLevelZacazEntry& first = record.Zacazes[0];
    EXPECT_EQ(first.PatienceOpen, 30);
    EXPECT_EQ(first.PatienceClosed, 45);
    EXPECT_EQ(first.Portrait, 21);
    EXPECT_FALSE(first.Special);
    EXPECT_TRUE(record.Zacazes[1].Special);
    EXPECT_TRUE(record.Zacazes[2].Special);
    // Kinds 3 and 4 mark their own entry as special but do not raise the level's flag, so the home
    // cell stays at the ordinary {8, 9}.
    EXPECT_FALSE(record.SpecialOrderFlag);
    EXPECT_EQ(record.HomeCell, (QX::TPoint<int>{8, 9}));

    ASSERT_EQ(record.Objects.size(), 2u);
    const CLevelObjectEntry& stove = record.Objects[0];
    EXPECT_EQ(stove.Name, "Objects.stove");
    EXPECT_EQ(stove.X, 100.5f);
    EXPECT_EQ(stove.Rotation, 0.5f);
    EXPECT_EQ(stove.ScaleX, -1.0f);
    EXPECT_EQ(stove.ScaleY, 2.0f);
    EXPECT_EQ(stove.Layer, 4);
    EXPECT_EQ(stove.Opacity, 0.75f);
    EXPECT_TRUE(engine->LogLines().empty());
}

// One list of orders as written and what may come out of it. `expect` and `groups` must have the
// same length, since the test indexes both by position.
struct KindCase {
    const char* what;
    std::vector<LevelZacazSpec> zacazes;
    // In file order; a group's members may come in any order among themselves.
    std::vector<std::string> expect;
    std::vector<std::set<std::string>> groups;  // by position in expect: which names may stand there
};

// Kind 1 opens a group and kind 2 closes it, and neither becomes an order: the first case writes
// six entries and loads four. Only members of a group may change places, so "d" after the closing
// mark stays last.
std::vector<KindCase> KindCases() {
    const std::set<std::string> abc = {"a", "b", "c"};
    return {
        {"a group of three, then one",
         {Z("", 1), Z("a", 0), Z("b", 0), Z("c", 0), Z("", 2), Z("d", 0)},
         {"a", "b", "c", "d"},
         {abc, abc, abc, {"d"}}},
        {"a group end without a start does nothing", {Z("a", 0), Z("", 2), Z("b", 0)}, {"a", "b"}, {{"a"}, {"b"}}},
        {"an open group is shuffled at the end",
         {Z("x", 0), Z("", 1), Z("a", 0), Z("b", 0), Z("c", 0)},
         {"x", "a", "b", "c"},
         {{"x"}, abc, abc, abc}},
        {"a second start moves the group start",
         {Z("", 1), Z("x", 0), Z("", 1), Z("a", 0), Z("b", 0), Z("", 2)},
         {"x", "a", "b"},
         {{"x"}, {"a", "b"}, {"a", "b"}}},
        {"other kinds are skipped", {Z("a", 5), Z("b", 99), Z("c", 101), Z("d", -1), Z("e", 0)}, {"e"}, {{"e"}}},
        {"kinds 3, 4 and 100 are kept", {Z("s", 3), Z("g", 4), Z("p", 100)}, {"s", "g", "p"}, {{"s"}, {"g"}, {"p"}}},
        {"a group of one stays", {Z("", 1), Z("a", 0), Z("", 2)}, {"a"}, {{"a"}}},
    };
}

TEST_F(LevelDescriptTest, OrderKindsAndGroups) {
    for (const KindCase& c : KindCases()) {
        // Several seeds, so a group that is never shuffled or shuffled out of its range shows.
        std::set<std::vector<std::string>> orders;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            // Seeded before the load, because the shuffle happens while the file is read.
            SeedGameRandom(seed);
            CLevelDescript record;
            ASSERT_TRUE(Load(Level(c.zacazes), record)) << c.what;
            const std::vector<std::string> names = Names(record);
            // Must stop the test on a mismatch, as the loop below uses the same index into
            // c.groups.
            ASSERT_EQ(names.size(), c.expect.size()) << c.what;
            for (std::size_t i = 0; i < names.size(); ++i)
                EXPECT_TRUE(c.groups[i].count(names[i])) << c.what << " at " << i;
            // The position check alone would accept a, a, c for the group a, b, c; comparing the
            // multisets catches a lost or doubled name.
            EXPECT_EQ(std::multiset<std::string>(names.begin(), names.end()),
                      std::multiset<std::string>(c.expect.begin(), c.expect.end()))
                << c.what;
            orders.insert(names);
        }
        // The largest set of names allowed at one position. Above 1, the forty seeds must give at
        // least two different orders; at 1, they must all give the same one.
        std::size_t possible = 1;
        for (const auto& group : c.groups) possible = std::max(possible, group.size());
        EXPECT_EQ(orders.size() > 1, possible > 1) << c.what;
    }
}

struct HomeCase {
    const char* background;
    bool special;
    QX::TPoint<int> home;
};

// A special order moves the home cell from {8, 9} to {8, 10}, but back_5 gives {8, 12} with or
// without one. The last row shows that the background name must match in full, not just at its
// start.
const HomeCase kHomeCases[] = {
    {"back_2.background", false, {8, 9}}, {"back_2.background", true, {8, 10}},  {"back_5.background", false, {8, 12}},
    {"back_5.background", true, {8, 12}}, {"back_5.backgroundX", false, {8, 9}},
};

TEST_F(LevelDescriptTest, HomeCellFollowsTheSpecialOrderAndTheBasement) {
    for (const HomeCase& c : kHomeCases) {
        LevelSpec shape = Level({Z("a", 0)});
        shape.background = c.background;
        // Kind 100 is the one that raises SpecialOrderFlag, unlike kinds 3 and 4.
        if (c.special) shape.zacazes.push_back(Z("gold", 100));
        CLevelDescript record;
        ASSERT_TRUE(Load(shape, record));
        EXPECT_EQ(record.SpecialOrderFlag, c.special) << c.background;
        EXPECT_EQ(record.HomeCell, c.home) << c.background << " " << c.special;
    }
}

TEST_F(LevelDescriptTest, ANegativeOrderCountGivesNoOrdersButTheObjectsFollow) {
    Bytes file = QX::Content::WriteLevelFile(Level({}));
    // The order count stands right after the grid.
    const std::size_t count = 1 + 17 + 4 + 12 + 32 + 1 + 256;
    // Two bytes of 0xFF read as -1 in a signed 16-bit count.
    file[count] = 0xFF;
    file[count + 1] = 0xFF;
    engine->AddFile("Binary\\level_7.bin", file);
    CLevelDescript record;
    // A leftover entry shows that the list is cleared even when no orders are read.
    record.Zacazes.push_back({"old"});
    ASSERT_TRUE(LoadLevelFile(LevelFilePath(7), record));
    EXPECT_TRUE(record.Zacazes.empty());
    // Both objects can be found only if reading goes on directly after the count, with nothing
    // skipped for the negative number.
    EXPECT_EQ(record.Objects.size(), 2u);
}

TEST_F(LevelDescriptTest, AMissingFileKeepsTheRecordButRecomputesTheHomeCell) {
    CLevelDescript record;
    ASSERT_TRUE(Load(Level({Z("gold", 100)}), record));
    // Changed by hand after the load, so {8, 12} below can only come from working out the home
    // cell again during the failed load. The flag is still set, and back_5 wins over it.
    record.Background = "back_5.background";
    EXPECT_FALSE(LoadLevelFile("Binary\\level_99.bin", record));
    EXPECT_EQ(record.Zacazes.size(), 1u);
    EXPECT_EQ(record.Objects.size(), 2u);
    EXPECT_EQ(record.HomeCell, (QX::TPoint<int>{8, 12}));
    // A second read keeps the flag it set.
    EXPECT_TRUE(Load(Level({}), record));
    // The second file has no special order, so the flag can only be left from the first load. Use
    // a fresh record where that matters.
    EXPECT_TRUE(record.SpecialOrderFlag);
}

TEST_F(LevelDescriptTest, AFileCutAnywhereKeepsTheWholeEntriesAndIsLogged) {
    const LevelSpec shape = Level({Z("a", 0), Z("b", 0), Z("c", 3)});
    const Bytes whole = QX::Content::WriteLevelFile(shape);
    std::size_t lastOrders = 0;
    // Tries each length from 0 to one byte short of the whole file. Even an empty file loads with
    // true, and the log line is the only sign that it was cut.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        // Without this, the line logged for an earlier cut would satisfy the check for this one.
        engine->ClearLog();
        engine->AddFile("Binary\\level_7.bin", Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
        CLevelDescript record;
        ASSERT_TRUE(LoadLevelFile(LevelFilePath(7), record)) << cut;
        EXPECT_TRUE(engine->HasLogLine("Level file Binary\\level_7.bin ends inside")) << cut;
        // Entries come whole and in order, never more as the cut moves on.
        EXPECT_GE(record.Zacazes.size(), lastOrders) << cut;
        lastOrders = record.Zacazes.size();
        for (const CLevelObjectEntry& object : record.Objects) EXPECT_FALSE(object.Name.empty()) << cut;
        // Even the longest cut lacks the final byte, which belongs to the second object, so that
        // object is never whole.
        EXPECT_LT(record.Objects.size(), 2u) << cut;
    }
    // Shows that the later cuts did reach all three orders; the comparison inside the loop would
    // also hold if none were ever read.
    EXPECT_EQ(lastOrders, 3u);
}

}  // namespace

namespace {

// A level file named on the command line may lie anywhere: by its absolute
// path it is read from the file system with the tables beside it, and a
// table missing there is named in the log.
TEST_F(LevelDescriptTest, ALevelFileByItsAbsolutePathBringsTheTablesBesideIt) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quendolin-level-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const auto write = [&folder](const char* name, const Bytes& bytes) {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the loader opens it.
        std::ofstream(folder / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    write("mine.bin", QX::Content::WriteLevelFile(Level({Z("soup", 0)})));
    // Only the object table is written; recepts.bin is left out so that its absence can be checked
    // in the log.
    write("objects.obj", QX::Content::WriteObjectTable({{"Objects.stove", 0, u"Stove", "", 1, 1, 0, 0, {1}}}));
    const std::string level = (folder / "mine.bin").string();
    // Set before the calls below, since TestLevelFilePath and the table loaders depend on it to
    // find this folder.
    QX::GetGameProperties()->At("TestLevelFromLevelEditor") = QX::Utf8ToWide(level);

    CLevelDescript record;
    ASSERT_TRUE(LoadLevelFile(TestLevelFilePath(), record));
    EXPECT_EQ(Names(record), std::vector<std::string>{"soup"});
    LoadObjectDescripts();
    EXPECT_TRUE(FindObjectDescript("Objects.stove"));
    // Checked before LoadRecepts, which adds the line about the missing table.
    EXPECT_TRUE(engine->LogLines().empty());
    LoadRecepts();
    EXPECT_TRUE(engine->HasLogLine("The test level's table \"" + (folder / "recepts.bin").string() +
                                   "\" cannot be opened; it is left empty"));
    // The pack's own names still never reach outside it.
    EXPECT_FALSE(LoadLevelFile("../" + folder.filename().string() + "/mine.bin", record));
    std::filesystem::remove_all(folder);
}

}  // namespace
