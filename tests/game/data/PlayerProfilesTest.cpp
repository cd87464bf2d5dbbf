// The profile store's own rules: new players, the current player and its
// settings, the progress after a won level, trophies, bonus levels and the
// high-score table.
#include "game/data/PlayerProfiles.h"

#include <climits>

#include "tests/game/data/DataTestSupport.h"

namespace {

using QX::THolder;

// These are globals because the loader is handed over as a plain function, which cannot carry
// state of its own.
std::array<bool, kTutorialCount> g_loadedFlags;
int g_flagLoads = 0;
// Stands in for the game's tutorial code: it keeps the last flags it was given and counts the
// calls, so a test can tell when a player's settings were made live and how often.
void RecordTutorialFlags(const std::array<bool, kTutorialCount>& due) {
    g_loadedFlags = due;
    ++g_flagLoads;
}

// Trophy i costs 100 * (i + 1).
std::vector<int> Prices() {
    std::vector<int> prices;
    for (int i = 0; i < kTrophyCount; ++i) prices.push_back(100 * (i + 1));
    return prices;
}

class PlayerProfilesTest : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        // The counter outlives a single test, so it goes back to zero before the loader is
        // installed. The recorded flags need no reset as long as a test checks the count before it
        // reads them.
        g_flagLoads = 0;
        SetTutorialFlagsLoader(&RecordTutorialFlags);
    }

    int Property(const char* key) const { return QX::GetGameProperties()->GetInt(key); }
};

// Checks the fresh record field by field, then the same state through the store's getters: with
// level 1 chosen, the map dialog is slot 0 of its table, which holds 0, and there is no
// level-start dialog, shown as -1.
TEST_F(PlayerProfilesTest, ANewPlayerStartsAtTheFirstLevelWithTheDefaultSettings) {
    store->AddPlayer(L"Ann");
    ASSERT_EQ(store->GetCurrentName(), L"Ann");
    const CPlayerRecord& r = store->GetCurrentPlayer();
    EXPECT_EQ(r.CurrentStage, 1);
    EXPECT_EQ(r.LevelInStage, 1);
    EXPECT_EQ(r.SelectedLevel, 1);
    EXPECT_EQ(r.MusicVolume, 60);
    EXPECT_EQ(r.SoundVolume, 100);
    EXPECT_TRUE(r.FullScreen);
    EXPECT_FALSE(r.CustomCursor);
    EXPECT_TRUE(r.HelpBeforeFirstLevel);
    EXPECT_TRUE(r.FirstMapVisit);
    for (const bool due : r.TutorialDue) EXPECT_TRUE(due);
    EXPECT_EQ(store->GetMapDialog(), 0);
    EXPECT_EQ(store->GetLevelStartDialog(), -1);
    EXPECT_EQ(store->GetLevelNumber(), 1);
    EXPECT_EQ(r.MapDialog[12], 10);
    EXPECT_EQ(r.MapDialog[13], -1);
    EXPECT_EQ(r.LevelStartDialog[44], 50);
    // Dialog 9 belongs to neither table: the map dialogs step from 8 in slot 11 to 10 in slot 12.
    EXPECT_EQ(std::count(r.MapDialog.begin(), r.MapDialog.end(), 9), 0);
    EXPECT_EQ(std::count(r.LevelStartDialog.begin(), r.LevelStartDialog.end(), 9), 0);
}

TEST_F(PlayerProfilesTest, AddingPlayersKeepsTheFirstCurrentAndExistingRecords) {
    // An empty name is refused without creating a record.
    store->AddPlayer(L"");
    EXPECT_TRUE(store->GetPlayers().empty());
    store->AddPlayer(L"Ann");
    // The amount marks Ann's record. If adding her a second time replaced the record, the money
    // would be back at 0.
    store->GetCurrentPlayer().TrophyMoney = 77;
    store->AddPlayer(L"Bob");
    store->AddPlayer(L"Ann");
    EXPECT_EQ(store->GetCurrentName(), L"Ann");
    EXPECT_EQ(store->GetPlayers().size(), 2u);
    EXPECT_EQ(store->GetCurrentPlayer().TrophyMoney, 77);
    // Adding makes nothing live.
    EXPECT_EQ(g_flagLoads, 0);

    // The result is the number of players removed, so a second removal of the same name gives 0.
    // Removing a player who is not current leaves the current name alone.
    EXPECT_EQ(store->RemovePlayer(L"Bob"), 1);
    EXPECT_EQ(store->RemovePlayer(L"Bob"), 0);
    EXPECT_EQ(store->GetCurrentName(), L"Ann");
}

// Selecting works in two steps whose order matters: the live settings first go into the outgoing
// player's record, then the incoming record is applied. Applied the other way round, Ann would be
// given Bob's volumes of 11 and 22 instead of the live 33 and 44.
TEST_F(PlayerProfilesTest, SelectingTakesTheOutgoingSettingsAndMakesTheNewOnesLive) {
    store->AddPlayer(L"Ann");
    store->AddPlayer(L"Bob");
    // GetPlayers gives read access only, and GetCurrentPlayer would reach Ann, so the cast is the
    // way to prepare Bob without selecting him.
    CPlayerRecord& bob = const_cast<CPlayerRecord&>(store->GetPlayers().at(L"Bob"));
    bob.MusicVolume = 11;
    bob.SoundVolume = 22;
    bob.CustomCursor = true;
    bob.FullScreen = false;
    bob.TutorialDue[4] = false;

    const THolder<QX::CGameProperties> properties = QX::GetGameProperties();
    properties->SetInt("MusicVolume", 33);
    properties->SetInt("SoundVolume", 44);
    properties->SetInt("CustomCursor", 0);
    // The window mode is set on the engine and not through a property; Ann's FullScreen must turn
    // false from it.
    engine.Hge()->System_SetStateBool(HGE_WINDOWED, true);

    store->SelectPlayer(L"Bob");
    const CPlayerRecord& ann = store->GetPlayers().at(L"Ann");
    EXPECT_EQ(ann.MusicVolume, 33);
    EXPECT_EQ(ann.SoundVolume, 44);
    EXPECT_FALSE(ann.FullScreen);
    EXPECT_EQ(Property("MusicVolume"), 11);
    EXPECT_EQ(Property("SoundVolume"), 22);
    EXPECT_EQ(Property("CustomCursor"), 1);
    EXPECT_EQ(Property("FullScreen"), 0);
    EXPECT_TRUE(engine.Hge()->System_GetStateBool(HGE_WINDOWED));
    // Exactly one call, because adding the two players made nothing live. The flags below mean
    // something only once the loader has run.
    ASSERT_EQ(g_flagLoads, 1);
    EXPECT_FALSE(g_loadedFlags[4]);
    EXPECT_TRUE(g_loadedFlags[5]);

    // Back to Ann, who plays full screen.
    const_cast<CPlayerRecord&>(ann).FullScreen = true;
    store->SelectPlayer(L"Ann");
    EXPECT_FALSE(engine.Hge()->System_GetStateBool(HGE_WINDOWED));
    EXPECT_EQ(store->GetPlayers().at(L"Bob").MusicVolume, 11);
}

// Removing the current player leaves no valid choice. The next request for the current record
// picks the first player left, makes that player's settings live and returns the stored record, so
// writes to it last.
TEST_F(PlayerProfilesTest, TheCurrentRecordFallsBackToTheFirstPlayer) {
    store->AddPlayer(L"Bob");
    store->AddPlayer(L"Ann");
    store->RemovePlayer(L"Bob");
    store->GetCurrentPlayer().ComicShown = true;
    EXPECT_EQ(store->GetCurrentName(), L"Ann");
    EXPECT_TRUE(store->GetPlayers().at(L"Ann").ComicShown);
    // The fallback counts as a selection: it has called the flags loader once.
    EXPECT_EQ(g_flagLoads, 1);

    // With no player at all the request is answered, logged, and lost.
    store->RemovePlayer(L"Ann");
    // With the list empty and the name cleared there is nobody to fall back to. The 5 written next
    // goes into a record outside the list, and the following request shows 0 again.
    store->ClearCurrentName();
    store->GetCurrentPlayer().TrophyMoney = 5;
    EXPECT_EQ(store->GetCurrentPlayer().TrophyMoney, 0);
    EXPECT_TRUE(engine->HasLogLine("no players"));
    EXPECT_TRUE(store->GetPlayers().empty());
}

// The first three values are the state before the win, the others the state expected after it. The
// last field tells whether the win also enters the player's money in the high-score table.
struct AdvanceCase {
    const char* what;
    int stage, level;
    bool completed;
    int expectStage, expectLevel;
    bool stageFinished, expectCompleted, highScore;
};

// Stage 1 has five levels, so winning 1/5 leads to 2/1 and sets the stage-finished flag, while 1/2
// just moves on to 1/3. Winning 7/7 has no next level: the position stays and the game is marked
// as completed. Winning it again changes nothing more and enters no second score.
const AdvanceCase kAdvanceCases[] = {
    {"within a stage", 1, 2, false, 1, 3, false, false, false},
    {"the end of stage 1", 1, 5, false, 2, 1, true, false, false},
    {"the end of stage 6", 6, 9, false, 7, 1, true, false, false},
    {"the last level of the game", 7, 7, false, 7, 7, true, true, true},
    {"after the game's end", 7, 7, true, 7, 7, false, true, false},
};

TEST_F(PlayerProfilesTest, AdvanceLevelCases) {
    for (const AdvanceCase& c : kAdvanceCases) {
        // Each case needs a new store and clean properties. The last one depends on it: the case
        // before it enters a score of 50000, and this one expects none.
        Renew();
        store->AddPlayer(L"Ann");
        CPlayerRecord& r = store->GetCurrentPlayer();
        r.CurrentStage = c.stage;
        r.LevelInStage = c.level;
        r.GameCompleted = c.completed;
        // This is above the highest default score, 42132, so an entered score stands first and
        // looking at the front of the list is enough.
        r.TrophyMoney = 50000;
        store->AdvanceLevel();
        EXPECT_TRUE(r.LevelJustWon) << c.what;
        EXPECT_EQ(r.CurrentStage, c.expectStage) << c.what;
        EXPECT_EQ(r.LevelInStage, c.expectLevel) << c.what;
        EXPECT_EQ(r.StageFinished, c.stageFinished) << c.what;
        EXPECT_EQ(r.GameCompleted, c.expectCompleted) << c.what;
        EXPECT_EQ(store->GetHighScores().front().Score == 50000, c.highScore) << c.what;
        EXPECT_EQ(Property("NewHighScore") == 50000, c.highScore) << c.what;
    }
}

// The place counts from 0, so 4 means fifth in the list.
struct HighScoreCase {
    const char* what;
    int money;
    int place;  // -1: not entered
};

// The default list: 42132, 38234, 35876, 31234, 28345, 27456, 26234, 26131.
const HighScoreCase kHighScoreCases[] = {
    {"above all", 50000, 0},
    {"equal to the third goes in front of it", 35876, 2},
    {"between the fourth and the fifth", 30000, 4},
    {"equal to the last", 26131, 7},
    {"below the last", 26130, -1},
};

// Entering a score inserts it and drops the last entry, so the list keeps its eight places. Only
// the names are compared for the old entries, which is enough because each default name occurs
// once.
TEST_F(PlayerProfilesTest, AddHighScoreCases) {
    for (const HighScoreCase& c : kHighScoreCases) {
        Renew();
        store->AddPlayer(L"Zoe");
        store->GetCurrentPlayer().TrophyMoney = c.money;
        // This has to be a copy, since the list behind the reference taken below is the one
        // AddHighScore changes.
        const std::vector<CHighScoreEntry> before = store->GetHighScores();
        EXPECT_EQ(store->AddHighScore(), c.place >= 0) << c.what;
        const std::vector<CHighScoreEntry>& after = store->GetHighScores();
        ASSERT_EQ(after.size(), 8u) << c.what;
        if (c.place < 0) {
            for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(after[i].Name, before[i].Name) << c.what;
            // A score that is not entered also leaves the property for the new name empty.
            EXPECT_TRUE(QX::GetGameProperties()->GetString("NewHighScoreName").empty()) << c.what;
            continue;
        }
        const auto place = static_cast<std::size_t>(c.place);
        EXPECT_EQ(after[place].Score, c.money) << c.what;
        EXPECT_EQ(after[place].Name, L"Zoe") << c.what;
        for (std::size_t i = 0; i < place; ++i) EXPECT_EQ(after[i].Name, before[i].Name) << c.what;
        // Entries behind the new one move down by one. With a place of 4, the old fifth entry is
        // now sixth and the old eighth is gone.
        for (std::size_t i = place + 1; i < 8; ++i) EXPECT_EQ(after[i].Name, before[i - 1].Name) << c.what;
        EXPECT_EQ(Property("NewHighScore"), c.money) << c.what;
        EXPECT_EQ(QX::GetGameProperties()->GetString("NewHighScoreName"), L"Zoe") << c.what;
    }
}

// Trophies 0 and 3 are owned and cost 100 and 400. Trophy 4 is only new, so its 500 is left out
// and the sum is 1500.
TEST_F(PlayerProfilesTest, TheFinalScoreAddsThePricesOfOwnedTrophies) {
    store->AddPlayer(L"Ann");
    CPlayerRecord& r = store->GetCurrentPlayer();
    r.TrophyMoney = 1000;
    r.TrophyState[0] = kTrophyOwned;
    r.TrophyState[3] = kTrophyOwned;
    r.TrophyState[4] = kTrophyNew;
    EXPECT_EQ(store->GetFinalScore(), 1000);  // no catalogue yet
    SetTrofyPriceSource(&Prices);
    EXPECT_EQ(store->GetFinalScore(), 1000 + 100 + 400);
    // Amounts from a hostile file cannot overflow the sum.
    r.TrophyMoney = INT_MAX;
    // With trophies worth 500 on top, the sum stops at INT_MAX instead of wrapping to a negative
    // number.
    EXPECT_EQ(store->GetFinalScore(), INT_MAX);
}

// There is news when the money reaches the cheapest price or when a trophy is marked new, but
// money alone gives none at stage 1, level 1. The second half checks trophies 21 to 24, which are
// earned by progress.
TEST_F(PlayerProfilesTest, TrophyNewsAndMilestones) {
    store->AddPlayer(L"Ann");
    CPlayerRecord& r = store->GetCurrentPlayer();
    r.CheapestPrice = 10;
    r.TrophyMoney = 500;
    EXPECT_FALSE(store->HasTrophyNews());  // the very first level
    r.LevelInStage = 2;
    EXPECT_TRUE(store->HasTrophyNews());
    // One below the cheapest price of 10, so the money no longer counts and only the trophy marked
    // next can bring news.
    r.TrophyMoney = 9;
    EXPECT_FALSE(store->HasTrophyNews());
    r.TrophyState[17] = kTrophyNew;
    EXPECT_TRUE(store->HasTrophyNews());

    struct Milestone {
        int stage, level, trophy;
    };
    for (const Milestone m : {Milestone{2, 3, 21}, Milestone{3, 3, 22}, Milestone{5, 2, 23}}) {
        // Clearing the states for each milestone shows that one position grants one trophy of the
        // four and that nothing is carried over from the milestone before.
        r.TrophyState.fill(kTrophyNotOwned);
        r.CurrentStage = m.stage;
        r.LevelInStage = m.level;
        store->UpdateMilestoneTrophies();
        for (int t = 21; t <= 24; ++t) EXPECT_EQ(r.TrophyState[t], t == m.trophy ? kTrophyNew : kTrophyNotOwned) << t;
    }

    // Stage 1 is no milestone, so from here on only the level ranks can grant a trophy. Nine
    // levels at rank 3 are one too few; slot 40 makes the tenth.
    r.CurrentStage = 1;
    r.TrophyState.fill(kTrophyNotOwned);
    std::fill(r.LevelRank.begin(), r.LevelRank.begin() + 9, 3);
    store->UpdateMilestoneTrophies();
    EXPECT_EQ(r.TrophyState[24], kTrophyNotOwned);
    r.LevelRank[40] = 3;
    // A trophy already owned must stay owned. Turning it back into a new one would take away what
    // the player has; only one not owned becomes new.
    r.TrophyState[24] = kTrophyOwned;
    store->UpdateMilestoneTrophies();
    EXPECT_EQ(r.TrophyState[24], kTrophyOwned);
    r.TrophyState[24] = kTrophyNotOwned;
    store->UpdateMilestoneTrophies();
    EXPECT_EQ(r.TrophyState[24], kTrophyNew);
}

// A level without a bonus has kind 0 and number -1, and -1 also means that there is no dialog.
struct SelectedCase {
    int selected;
    int bonusKind, bonusNumber, mapDialog, startDialog;
};

// The two dialog tables are read differently: the map dialog uses the slot before the chosen
// level, the level-start dialog the slot of the same number. Level 13 therefore finds 10 in map
// slot 12, and level 5 finds 36 in start slot 5. Level 0 would fall before the map table and gives
// -1.
const SelectedCase kSelectedCases[] = {
    {5, 1, 1, -1, 36},  {13, 0, -1, 10, -1}, {23, 3, 4, -1, 39}, {24, 0, -1, 16, -1},
    {41, 3, 6, -1, 41}, {51, 0, -1, 63, -1},  // after the last level: one past the level-start table
    {0, 0, -1, -1, -1},
};

TEST_F(PlayerProfilesTest, TheChosenLevelsBonusAndDialogs) {
    store->AddPlayer(L"Ann");
    CPlayerRecord& r = store->GetCurrentPlayer();
    for (const SelectedCase& c : kSelectedCases) {
        r.SelectedLevel = c.selected;
        EXPECT_EQ(store->GetBonusKind(), c.bonusKind) << c.selected;
        EXPECT_EQ(store->GetBonusNumber(), c.bonusNumber) << c.selected;
        EXPECT_EQ(store->GetMapDialog(), c.mapDialog) << c.selected;
        EXPECT_EQ(store->GetLevelStartDialog(), c.startDialog) << c.selected;
    }
}

}  // namespace
