// The saved form of the profile store: bytes written out here by hand, a
// round trip of every field, and hostile files that must not lose the
// profiles that read whole.
#include "framework/core/FieldReader.h"
#include "game/data/PlayerProfiles.h"
#include "tests/game/data/DataTestSupport.h"
#include "tools/writers/TextTable.h"

namespace {

using datatest::Bytes;
using datatest::CMemoryInput;
using datatest::CMemoryOutput;
using QX::THolder;

// Numbers in the saved profiles are big-endian, unlike those in the object and recipe tables.
void Put32(Bytes& out, std::uint32_t v) { QX::Content::PutUInt32BE(out, v); }
void PutName(Bytes& out, const std::string& name) { QX::Content::PutWString(out, QX::Content::Utf8ToUtf16(name)); }

// The eight default entries as they are saved.
Bytes DefaultHighScores() {
    const std::pair<std::uint32_t, const char*> entries[] = {
        {42132, "ANNA"},  {38234, "BORIS"}, {35876, "CLARA"}, {31234, "DMITRI"},
        {28345, "ELENA"}, {27456, "FELIX"}, {26234, "GRETA"}, {26131, "HUGO"},
    };
    Bytes out;
    for (const auto& [score, name] : entries) {
        Put32(out, score);
        PutName(out, name);
    }
    return out;
}

// A new player's 665 bytes, field by field.
Bytes NewPlayerRecord() {
    // The sizes add up as 2 + 28 + 8 + 4 + 4 + 450 + 25 + 18 + 102 + 24 = 665. Other tests patch
    // single bytes by their offset in this record: the stage at 30, the level at 34, the music
    // volume at 42, full screen at 45 and the first tutorial flag at 521. Inserting or moving a
    // field here shifts them all.
    Bytes out = {1, 1};                         // first map visit, help before the first level
    for (int i = 0; i < 7; ++i) Put32(out, 0);  // recipes .. quick orders
    Put32(out, 1);                              // stage
    Put32(out, 1);                              // level in stage
    out.insert(out.end(), {0, 0, 0, 0});        // completed, stage finished, just won, comic
    out.insert(out.end(), {0x3C, 0x64, 0, 1});  // music 60, sound 100, cursor, full screen
    // Nine bytes for each of the 50 levels: one for the rank and four each for the best score and
    // the best hearts.
    for (int i = 0; i < 50; ++i) out.insert(out.end(), 9, 0);
    out.insert(out.end(), 25, 0);  // trophies
    out.insert(out.end(), 18, 1);  // tutorials
    // Dialog numbers for the 51 map slots, with -1 where a slot has none. The cast to a byte below
    // stores -1 as 0xFF, so the reader has to take the byte as signed.
    const int map[51] = {0,  1,  -1, 2,  -1, 3,  4,  5,  6,  7,  -1, 8,  10, -1, 11, -1, 12,
                         -1, 13, 14, -1, 15, -1, 16, 17, -1, 18, 19, 20, -1, 21, -1, -1, 22,
                         23, -1, 24, -1, 25, -1, -1, 26, -1, 27, 51, 53, 55, 57, 59, 61, 63};
    int start[51];
    std::fill(std::begin(start), std::end(start), -1);
    const std::pair<int, int> starts[] = {{5, 36},  {11, 37}, {18, 38}, {23, 39}, {33, 40}, {41, 41}, {44, 50},
                                          {45, 52}, {46, 54}, {47, 56}, {48, 58}, {49, 60}, {50, 62}};
    for (const auto& [slot, dialog] : starts) start[slot] = dialog;
    // The two tables are saved interleaved, the map dialog of a slot directly before its
    // level-start dialog, and not one table after the other.
    for (int i = 0; i < 51; ++i) {
        out.push_back(static_cast<std::uint8_t>(map[i]));
        out.push_back(static_cast<std::uint8_t>(start[i]));
    }
    out.insert(out.end(), 24, 0);  // bonus bests
    return out;
}

// The store is not const here because saving first takes the live settings into the current
// player's record.
Bytes Saved(CPlayerProfiles& store) {
    CMemoryOutput out;
    store.Save(out);
    return out.bytes;
}

// Every field away from its default; the byte fields from -1 to 100, the
// volumes at the ends of their range.
void FillEveryField(CPlayerRecord& r, int seed) {
    // The seed goes into a few of the totals, so that two players filled this way differ and a
    // mix-up of their records shows.
    r.MusicVolume = 100;
    r.SoundVolume = 0;
    r.CustomCursor = true;
    r.FullScreen = false;
    r.CheapestPrice = 10000000 + seed;
    r.QuickOrdersTotal = 2 + seed;
    r.ReservedValue = -3;
    r.HeartsTotal = 4 + seed;
    r.TrophyMoney = 0x12345678;
    r.OrdersServedTotal = 6;
    // Stage 4, level 3 is a position that exists. One outside its stage would be corrected on
    // loading and the round trip would fail.
    r.LevelInStage = 3;
    // The chosen level is not saved; 17 is set so that the test can see it return to 1.
    r.SelectedLevel = 17;
    r.CurrentStage = 4;
    r.StageFinished = true;
    r.GameCompleted = true;
    r.LevelJustWon = true;
    for (int i = 0; i < kBonusCount; ++i) r.BonusBest[i] = 1000 * i - 1;
    for (int i = 0; i < kLevelCount; ++i) {
        r.LevelRank[i] = i % 6 - 1;
        r.LevelBestScore[i] = INT32_MIN + i;
        r.LevelBestHearts[i] = INT32_MAX - i;
    }
    r.ComicShown = true;
    for (int i = 0; i < kTrophyCount; ++i) r.TrophyState[i] = i % 3;
    for (int i = 0; i < kTutorialCount; ++i) r.TutorialDue[i] = i % 2 == 0;
    for (int i = 0; i < kDialogSlots; ++i) {
        // Stepping by 7 spreads the values over the whole range: slot 0 gets -1, and slot 29 gets
        // 203 % 102 - 1 = 100.
        r.MapDialog[i] = (i * 7) % 102 - 1;
        r.LevelStartDialog[i] = 100 - i;
    }
    r.RecipesLearned = 1000;
    r.HelpBeforeFirstLevel = false;
    r.FirstMapVisit = false;
}

class SavedProfilesTest : public datatest::DataTest {
protected:
    // True when the store read the bytes whole.
    bool Load(const Bytes& bytes) {
        CMemoryInput in(bytes);
        return store->Load(in);
    }
};

TEST_F(SavedProfilesTest, AnEmptyStoreWritesAnEmptyNameNoPlayersAndTheDefaultScores) {
    // One byte for the length of the empty name and four for the player count of 0.
    Bytes expect = {0, 0, 0, 0, 0};
    const Bytes scores = DefaultHighScores();
    expect.insert(expect.end(), scores.begin(), scores.end());
    EXPECT_EQ(Saved(*store), expect);
}

// Bob was added first and is therefore the current player named at the head of the file, while the
// records follow in the order of the names, Amy before Bob.
TEST_F(SavedProfilesTest, TwoPlayersWriteTheirNamesAndRecordsInListOrder) {
    store->AddPlayer(L"Bob");
    store->AddPlayer(L"Amy");
    Bytes expect;
    PutName(expect, "Bob");
    Put32(expect, 2);
    const Bytes record = NewPlayerRecord();
    ASSERT_EQ(record.size(), 665u);
    // The players are listed by name.
    PutName(expect, "Amy");
    expect.insert(expect.end(), record.begin(), record.end());
    PutName(expect, "Bob");
    // Saving takes the live settings into the current record: windowed now.
    Bytes bob = record;
    bob[45] = 0;
    expect.insert(expect.end(), bob.begin(), bob.end());
    const Bytes scores = DefaultHighScores();
    expect.insert(expect.end(), scores.begin(), scores.end());

    // Saving copies the live volumes into Bob's record, so they are set to a new player's values
    // first. Only his full-screen byte then differs from the plain record.
    QX::GetGameProperties()->SetInt("MusicVolume", 60);
    QX::GetGameProperties()->SetInt("SoundVolume", 100);
    const Bytes saved = Saved(*store);
    // Behind the version: 7 for the name, 4 for the count and 672 per player.
    EXPECT_EQ(saved.size() - scores.size(), 1355u);
    EXPECT_EQ(saved, expect);
}

// Two players with every field changed are saved, loaded into a new store and saved again. Equal
// bytes at the end cover the fields that are not compared one by one.
TEST_F(SavedProfilesTest, EveryFieldButTheChosenLevelSurvivesASaveAndALoad) {
    store->AddPlayer(L"Ann");
    store->AddPlayer(L"B\u00f6b \u4e2d");
    FillEveryField(store->GetCurrentPlayer(), 1);
    // Live, so that selecting the other player takes them back unchanged.
    store->GetCurrentPlayer().ApplySettings();
    store->SelectPlayer(L"B\u00f6b \u4e2d");
    FillEveryField(store->GetCurrentPlayer(), 2);
    // The first player is windowed and this one plays full screen, so both values of the flag make
    // the trip.
    store->GetCurrentPlayer().FullScreen = true;
    store->GetCurrentPlayer().ApplySettings();
    // The money of 0x12345678 is far above the default scores, so this player leads the table and
    // a name outside ASCII is saved there too.
    store->AddHighScore();
    const Bytes saved = Saved(*store);

    Renew();
    EXPECT_TRUE(Load(saved));
    EXPECT_EQ(store->GetCurrentName(), L"B\u00f6b \u4e2d");
    ASSERT_EQ(store->GetPlayers().size(), 2u);
    for (const auto& [name, record] : store->GetPlayers()) {
        EXPECT_EQ(record.SelectedLevel, 1);
        EXPECT_EQ(record.SoundVolume, 0);
        EXPECT_EQ(record.MapDialog[0], -1);
        EXPECT_EQ(record.LevelRank[0], -1);
        EXPECT_EQ(record.LevelBestScore[0], INT32_MIN);
    }
    EXPECT_EQ(store->GetHighScores().front().Name, L"B\u00f6b \u4e2d");
    // Loading has to make the current player's settings live. Otherwise this second save would
    // take over other live values and the bytes would differ.
    EXPECT_EQ(Saved(*store), saved);
    // Applying the custom cursor looks its animation up in a registry that is
    // empty here; nothing else is logged.
    std::vector<std::string> lines = engine->LogLines();
    std::erase(lines, std::string("Module \"cursor\" not found"));
    EXPECT_TRUE(lines.empty()) << ::testing::PrintToString(lines);
}

// The name at the head of the file, Zed, matches neither player. The first one, Kim, becomes
// current, and the changed volume and tutorial flag show that Kim's settings were applied and not
// just the name replaced.
TEST_F(SavedProfilesTest, ACurrentNameNotAmongThePlayersMakesTheFirstCurrentWithItsSettingsLive) {
    Bytes file;
    PutName(file, "Zed");
    Put32(file, 2);
    Bytes quiet = NewPlayerRecord();
    quiet[42] = 7;        // music volume
    // The dialog tables begin at 539 and the 18 tutorial flags stand directly before them, so this
    // is byte 521, the first flag.
    quiet[539 - 18] = 0;  // tutorial 0 done
    PutName(file, "Kim");
    file.insert(file.end(), quiet.begin(), quiet.end());
    PutName(file, "Lee");
    const Bytes record = NewPlayerRecord();
    file.insert(file.end(), record.begin(), record.end());

    std::array<bool, kTutorialCount> flags{};
    // The loader is a plain function and its lambda can capture nothing, so it reaches the local
    // array through a static pointer.
    static std::array<bool, kTutorialCount>* s_flags;
    s_flags = &flags;
    SetTutorialFlagsLoader([](const std::array<bool, kTutorialCount>& due) { *s_flags = due; });
    Load(file);
    EXPECT_EQ(store->GetCurrentName(), L"Kim");
    EXPECT_EQ(QX::GetGameProperties()->GetInt("MusicVolume"), 7);
    EXPECT_FALSE(flags[0]);
    EXPECT_TRUE(flags[1]);
    // The file ended before the scores: they keep their defaults.
    EXPECT_EQ(store->GetHighScores().front().Score, 42132);
    EXPECT_TRUE(engine->HasLogLine("high scores end after 0 of 8"));
}

// The players are those expected to remain, in name order, and the log text is a part of the line
// that must appear.
struct HostileCase {
    const char* what;
    Bytes file;
    std::vector<std::wstring> players;
    std::wstring current;
    const char* log;
};

Bytes Player(const std::string& name, int stage, int level) {
    Bytes out;
    PutName(out, name);
    Bytes record = NewPlayerRecord();
    // Writes both numbers over the new player's values, highest byte first: stage 9 becomes 0, 0,
    // 0, 9. Going through uint32 keeps the shifts well defined for a negative level such as -8.
    for (int i = 0; i < 4; ++i) {
        record[30 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(stage) >> (24 - 8 * i));
        record[34 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(level) >> (24 - 8 * i));
    }
    out.insert(out.end(), record.begin(), record.end());
    return out;
}

// The count is written as given, whatever the number of players that follow, so the two can
// contradict each other.
Bytes File(const std::string& current, std::uint32_t count, const std::vector<Bytes>& players) {
    Bytes out;
    PutName(out, current);
    Put32(out, count);
    for (const Bytes& p : players) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Ann with the music and sound volume bytes set, and the high scores.
Bytes VolumesFile(int music, int sound) {
    Bytes ann = Player("Ann", 1, 1);
    // The terms add up to 49: 7 bytes for the name "Ann" and 42 for the fields before the music
    // volume. The sound volume is the next byte.
    const std::size_t volumes = 1 + 2 * 3 + 2 + 7 * 4 + 2 * 4 + 4;  // past the name, the flags and the counts
    ann[volumes] = static_cast<std::uint8_t>(music);
    ann[volumes + 1] = static_cast<std::uint8_t>(sound);
    Bytes out = File("Ann", 1, {ann});
    const Bytes scores = DefaultHighScores();
    out.insert(out.end(), scores.begin(), scores.end());
    return out;
}

std::vector<HostileCase> HostileCases() {
    Bytes cut = File("Ann", 2, {Player("Ann", 1, 1), Player("Bob", 1, 1)});
    // One byte less makes Bob's record incomplete, and the whole player is dropped rather than
    // filled up with defaults.
    cut.resize(cut.size() - 1);
    Bytes nameCut = File("Ann", 2, {Player("Ann", 1, 1)});
    nameCut.insert(nameCut.end(), {0x85, 0});
    const Bytes scores = DefaultHighScores();
    // Three players whose count lost its low bit: the later two would be
    // read as high scores.
    Bytes countLowered = File("Ann", 1, {Player("Ann", 1, 1), Player("Bob", 2, 1), Player("Cid", 3, 1)});
    // With the high scores at the end, the loader can tell where the players stop, whatever the
    // count says. This is why Bob and Cid are kept here although the count admits one player.
    countLowered.insert(countLowered.end(), scores.begin(), scores.end());
    Bytes countRaised = File("Ann", 5, {Player("Ann", 1, 1), Player("Bob", 2, 1)});
    countRaised.insert(countRaised.end(), scores.begin(), scores.end());
    // A negative count is overruled in the same way when the scores follow. The negative count in
    // the list below has no scores behind it, and there no player is kept.
    Bytes countNegative = File("Ann", 0xFFFFFFFFu, {Player("Ann", 1, 1)});
    countNegative.insert(countNegative.end(), scores.begin(), scores.end());
    Bytes trailing = File("Ann", 1, {Player("Ann", 1, 1)});
    trailing.insert(trailing.end(), scores.begin(), scores.end());
    // A single byte too many does not cost the player or the scores, but the file no longer counts
    // as read whole.
    trailing.push_back(0);
    // Positions out of range move to the nearest one that exists: stage 0 to 1, stage 9 to 7,
    // level 6 of stage 1 to 5, and level -8 to 1. The player stays in each of these cases, and the
    // log line names the corrected position.
    return {
        {"a current name with no players", File("Ghost", 0, {}), {}, L"", "hold no players"},
        {"a negative player count", File("Ghost", 0x80000000u, {Player("Ann", 1, 1)}), {}, L"", "hold no players"},
        {"more players than the bytes hold",
         File("Ann", 100000, {Player("Ann", 1, 1)}),
         {L"Ann"},
         L"Ann",
         "claim 100000 players"},
        {"a record cut short is dropped whole", cut, {L"Ann"}, L"Ann", "player 2 of 2 is cut short"},
        {"a name cut short", nameCut, {L"Ann"}, L"Ann", "player 2 of 2 is cut short"},
        {"a player count lowered",
         countLowered,
         {L"Ann", L"Bob", L"Cid"},
         L"Ann",
         "give a player count of 1, but 3 players stand before the high scores; all are kept"},
        {"a player count raised", countRaised, {L"Ann", L"Bob"}, L"Ann", "a player count of 5, but 2 players"},
        {"a negative player count before the scores",
         countNegative,
         {L"Ann"},
         L"Ann",
         "a player count of -1, but 1 players"},
        {"a byte after the high scores",
         trailing,
         {L"Ann"},
         L"Ann",
         "go on for 1 bytes after the high scores; the player count may be damaged"},
        {"volumes outside 0 to 100", VolumesFile(-1, 101), {L"Ann"}, L"Ann", "volume -1 and sound volume 101"},
        {"a file cut inside the current name", {0x05, 0, 'A'}, {}, L"", "inside the current name"},
        {"a file cut before the count", {0x01, 0, 'A', 0, 0}, {}, L"", "before the player count"},
        {"a twice-listed name keeps the first",
         File("Ann", 2, {Player("Ann", 2, 3), Player("Ann", 1, 1)}),
         {L"Ann"},
         L"Ann",
         "listed twice"},
        {"a player without a name is skipped",
         File("Ann", 2, {Player("", 1, 1), Player("Ann", 1, 1)}),
         {L"Ann"},
         L"Ann",
         "has no name"},
        {"stage 0", File("Ann", 1, {Player("Ann", 0, 1)}), {L"Ann"}, L"Ann", "now stage 1, level 1"},
        {"stage 9", File("Ann", 1, {Player("Ann", 9, 2)}), {L"Ann"}, L"Ann", "now stage 7, level 2"},
        {"a level past its stage", File("Ann", 1, {Player("Ann", 1, 6)}), {L"Ann"}, L"Ann", "now stage 1, level 5"},
        {"level 0", File("Ann", 1, {Player("Ann", 3, -8)}), {L"Ann"}, L"Ann", "now stage 3, level 1"},
    };
}

TEST_F(SavedProfilesTest, HostileFilesKeepEveryProfileThatReadsWhole) {
    for (const HostileCase& c : HostileCases()) {
        Renew();
        engine->ClearLog();
        // Every case must report failure, even those where all players were kept and only a number
        // was corrected.
        EXPECT_FALSE(Load(c.file)) << c.what;
        std::vector<std::wstring> players;
        for (const auto& [name, record] : store->GetPlayers()) {
            players.push_back(name);
            EXPECT_GE(record.CurrentStage, 1) << c.what;
            EXPECT_LE(record.CurrentStage, 7) << c.what;
            EXPECT_GE(record.LevelInStage, 1) << c.what;
            // The table counts stages from 0 and the record from 1. The two checks on the stage
            // above hold the index within the table for valid results.
            EXPECT_LE(record.LevelInStage, LevelsPerStage[record.CurrentStage - 1]) << c.what;
        }
        EXPECT_EQ(players, c.players) << c.what;
        EXPECT_EQ(store->GetCurrentName(), c.current) << c.what;
        // No player's bytes are ever taken for a high score.
        for (const CHighScoreEntry& entry : store->GetHighScores()) EXPECT_LE(entry.Name.size(), 6u) << c.what;
        EXPECT_TRUE(engine->HasLogLine(c.log)) << c.what;
    }
}

// The two listings differ in their progress so that the kept one can be told apart. Stage 2, level
// 3 is level 5 + 3 = 8 of the game, counting the five levels of stage 1.
TEST_F(SavedProfilesTest, TheFirstOfTwoListingsOfOneNameKeepsItsProgress) {
    Load(File("Ann", 2, {Player("Ann", 2, 3), Player("Ann", 1, 1)}));
    EXPECT_EQ(store->GetCurrentPlayer().CurrentStage, 2);
    EXPECT_EQ(store->GetLevelNumber(), 8);
}

}  // namespace

namespace {

// A name read from the file reaches the log with its control characters
// written out, so it cannot end the line and forge another.
TEST_F(SavedProfilesTest, ANameWithALineBreakCannotForgeALogLine) {
    const std::string name = "Ann\n[ERR] forged\x1b[2J";
    // Stage 9 and the double listing are there to bring about two different messages that both
    // quote the name.
    Load(File(name, 2, {Player(name, 9, 1), Player(name, 1, 1)}));
    // The log must show a backslash and a letter in place of the line break, and \x1b spelled out
    // in place of the escape character.
    EXPECT_TRUE(engine->HasLogLine("Saved player \"Ann\\n[ERR] forged\\x1b[2J\" is at stage 9"));
    EXPECT_TRUE(engine->HasLogLine("Saved player \"Ann\\n[ERR] forged\\x1b[2J\" is listed twice"));
    // Checks the rule on every line and not only on the two above: no raw line break, carriage
    // return or escape character gets through.
    for (const std::string& line : engine->LogLines()) {
        EXPECT_EQ(line.find_first_of("\n\r\x1b"), std::string::npos) << line;
    }
}

}  // namespace
