// The level screen: a normal level from the demo pack hosted on its field,
// a level that cannot be played left for the map with the record kept, the
// results of a won level written to the properties and the record by level
// type and replay, the lose screen for a lost level, the debug keys heard
// under the screens over the level, and the music of each level.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/media/Scene.h"
#include "game/data/CheatClass.h"
#include "game/level/field/GameField.h"
#include "game/level/talk/Speech.h"
#include "tests/game/screens/level/LevelScreenFixture.h"
#include "tests/support/MemoryStreams.h"

namespace levelscreens {
namespace {

// Each test fills Ann's record first, opens the level screen with OpenLevel, and then lets frames
// run so the screen can act on what it finds. Where the outcome of a level matters, PlayOn swaps
// the real field for a hand-made one whose results and Finished flag the test controls. What
// happened is read back from the record, the game properties, the top screen's name and the
// `finished` list. Tests with several cases call SetUp and TearDown around each case, so one
// case's record and screens do not carry into the next. The sentinel marks properties that nobody
// wrote, so it must differ from the values the cases expect to be written.
constexpr int kSentinel = -7;
// The same list seeds the sentinel and drives the checks, so a property left out of it would go
// unchecked. The first seven share their names with field results; the last one holds the number
// of the played level and has no entry in the results.
constexpr const char* kResultProperties[] = {"score",
                                             "ingridient_count",
                                             "zacaz_complete_count",
                                             "zacaz_complete_cost",
                                             "quick_zacaz_count",
                                             "heart_count",
                                             "rang",
                                             "statistic_level_number"};

// A field that has ended with the given results.
FieldHolder FinishedField(const std::vector<std::pair<const char*, int>>& results) {
    // The base class is enough here: the screen gets just the results listed by the caller. A key
    // that is not listed stays out of Results, and the replay cases expect such a key to be
    // written as 0.
    FieldHolder field(new CGameFieldBase());
    for (const auto& [key, value] : results) field->Results[key] = value;
    // Set from the start, so the screen finds the level already over in the first frame after
    // PlayOn.
    field->Finished = true;
    return field;
}

// Compares records by their saved bytes, so a change to any field that Write stores is noticed
// without naming the field. Take the first copy after the test has filled the record, or the
// test's own changes count as differences.
std::vector<std::uint8_t> Saved(const CPlayerRecord& record) {
    QX::Testing::CMemoryOutput out;
    record.Write(out);
    return out.bytes;
}

TEST_F(LevelScreenTest, ANormalLevelOfThePackIsHostedOnItsField) {
    // Level numbers start at 1, while the tables kept per level are indexed from 0.
    Ann().SelectedLevel = 1;
    CTestGameScreen* screen = OpenLevel(0);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->GetField());
    // The cast tells a real level's field from the bare CGameFieldBase that other tests put in its
    // place.
    EXPECT_NE(dynamic_cast<CGameField*>(screen->GetField().Get()), nullptr);
    EXPECT_EQ(screen->GetLevelNumber(), 1);
    EXPECT_FALSE(screen->IsReplay());
    EXPECT_EQ(GetGameScene().Get(), screen->GetScene().Get());
    EXPECT_EQ(CurrentMusic, "music_1");
    // The level's kitchen and its plate are set up in the screen's scene.
    EXPECT_TRUE(screen->GetField()->GetPlate());
    // The first level brings its ingredients: their screen lies over it.
    EXPECT_EQ(Top(), "NewIngridientScreen ingredients_screen_3");
    // The level must become the top screen again before the checks below say anything about a
    // running level.
    manager->DestroyScreen("NewIngridientScreen");
    RunFrames(2);
    EXPECT_EQ(manager->GetTopScreen().Get(), screen);
    // The level runs while it is the top screen, and not yet ended.
    EXPECT_FALSE(screen->GetField()->Finished);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(finished.empty()) << finished.front();
}

TEST_F(LevelScreenTest, TheNewIngredientsShowOnceOnlyForANormalLevelAtTheProgressPosition) {
    // `shown` serves twice: as the number of ingredient screens expected over the whole case, and
    // as the sign that one has to be closed before going on.
    struct Case {
        const char* what;
        int stage, levelInStage, selected;
        bool completed;
        int shown;
    };
    // The position is a stage and a level within it. Stage 1 has five levels, so stage 2, level 1
    // is level 6 and playing level 1 there is a replay; stage 2, level 6 is level 11, the progress
    // level itself but with no new ingredients. The third case differs from the first only in the
    // completed flag.
    const Case cases[] = {
        {"the progress level", 1, 1, 1, false, 1},
        {"a replay", 2, 1, 1, false, 0},
        {"the game completed", 1, 1, 1, true, 0},
        {"a level without new ingredients", 2, 6, 11, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The framework has already run SetUp once before the body and runs TearDown once more
        // after it. The fixture therefore has to bear two SetUps in a row and two TearDowns in a
        // row.
        SetUp();
        Ann().CurrentStage = c.stage;
        Ann().LevelInStage = c.levelInStage;
        Ann().SelectedLevel = c.selected;
        Ann().GameCompleted = c.completed;
        CTestGameScreen* screen = OpenLevel(0);
        ASSERT_NE(screen, nullptr);
        if (c.shown) manager->DestroyScreen("NewIngridientScreen");
        // Closed for the pause menu and begun again, it shows again without them.
        screen->Close("menu", QX::HGENS::SF_ACTIVE | QX::HGENS::SF_REPLAY_SHOW | QX::HGENS::SF_PLAY_HIDE);
        // Long enough for the screen to hide, end and be begun again, which is when a second
        // ingredient screen could appear.
        RunFrames(10);
        // Counts creations over the whole case, not open screens, so an ingredient screen that
        // came and went still counts.
        EXPECT_EQ(std::count(created.begin(), created.end(), "NewIngridientScreen"), c.shown);
        TearDown();
    }
}

TEST_F(LevelScreenTest, ALevelThatCannotBePlayedIsLeftForTheMapWithTheRecordKept) {
    struct Case {
        const char* what;
        int levelType;
        int selected;
    };
    // Level 51 lies one past the 50 levels. Level 4 exists as a normal level, but the bonus levels
    // played further down lie at 5 and 11.
    const Case cases[] = {
        {"no level file past the last level", 0, 51},
        {"a bonus level where no bonus level lies", 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Ann().CurrentStage = 1;
        Ann().LevelInStage = 5;
        Ann().SelectedLevel = c.selected;
        Ann().TrophyMoney = 1234;
        // Taken before the screen opens, so anything the failed load changed in the record would
        // show.
        const std::vector<std::uint8_t> before = Saved(Ann());
        CTestGameScreen* screen = OpenLevel(c.levelType);
        ASSERT_NE(screen, nullptr);
        RunFrames(2);
        // With no flow to replace it, the screen closes again each time it is begun.
        ASSERT_FALSE(finished.empty());
        EXPECT_EQ(finished.front(), "GameScreen map_screen");
        EXPECT_TRUE(Logged("can't be loaded; back to the map"));
        EXPECT_EQ(Saved(Ann()), before);
        EXPECT_EQ(Ann().SelectedLevel, c.selected);
        TearDown();
    }
}

// One won level. The position fields are set first and `before` runs after them, so it can adjust
// whatever else the record needs; `results` go into the field, and `after` looks at the record
// once the win has been handled.
struct WinCase {
    const char* what;
    int levelType;
    int stage, levelInStage, selected;
    std::function<void(CPlayerRecord&)> before;
    std::vector<std::pair<const char*, int>> results;
    std::vector<std::pair<const char*, int>> properties;  // the others keep the sentinel
    std::function<void(const CPlayerRecord&)> after;
    const char* top;       // the screen over the level afterwards
    const char* finished;  // what the level screen finished with, or ""
};

// The seven values all differ, so a result written under another result's property is caught.
const std::vector<std::pair<const char*, int>> kGoodDay = {
    {"score", 300},          {"heart_count", 7},         {"rang", 2},          {"zacaz_complete_count", 5},
    {"quick_zacaz_count", 1}, {"ingridient_count", 12}, {"zacaz_complete_cost", 250}};

// The level is passed in because the property must name the level that was played, while
// SelectedLevel has already moved on by the time it is checked.
const std::vector<std::pair<const char*, int>> kGoodDayProperties(int level) {
    return {{"score", 300},       {"ingridient_count", 12}, {"zacaz_complete_count", 5},
            {"zacaz_complete_cost", 250}, {"quick_zacaz_count", 1}, {"heart_count", 7},
            {"rang", 2},          {"statistic_level_number", level}};
}

// The rows copy kGoodDay while the program starts up. Objects in one source file are initialised
// in the order they are defined, so kGoodDay has to stay above this table.
const WinCase kWinCases[] = {
    {"the progress level won", 0, 1, 1, 1, [](CPlayerRecord& r) { r.TrophyMoney = 40, r.HeartsTotal = 3; }, kGoodDay,
     kGoodDayProperties(1),
     [](const CPlayerRecord& r) {
         EXPECT_EQ(r.SelectedLevel, 2);
         EXPECT_EQ(r.LevelInStage, 2);
         EXPECT_TRUE(r.LevelJustWon);
         // Level 1 is at index 0 of the per-level tables.
         EXPECT_EQ(r.LevelRank[0], 2);
         EXPECT_EQ(r.LevelBestScore[0], 300);
         EXPECT_EQ(r.LevelBestHearts[0], 7);
         // No earlier best score, so the whole score is paid: 40 + 300 = 340. Hearts work alike: 3
         // + 7 = 10.
         EXPECT_EQ(r.TrophyMoney, 340);
         EXPECT_EQ(r.HeartsTotal, 10);
         EXPECT_EQ(r.OrdersServedTotal, 5);
         EXPECT_EQ(r.QuickOrdersTotal, 1);
         EXPECT_EQ(r.RecipesLearned, 3);  // the first level's three recipes
     },
     "StatisticScreen statistic_screen", ""},
    {"a replay with a better score and fewer hearts", 0, 2, 1, 3,
     [](CPlayerRecord& r) {
         // Index 2 is level 3, the replayed level, with the progress at level 6. The score beats
         // its best while hearts and rank stay below theirs, which shows that the three are
         // compared separately.
         r.LevelBestScore[2] = 200, r.LevelBestHearts[2] = 10, r.LevelRank[2] = 3;
         r.TrophyMoney = 1000, r.HeartsTotal = 50, r.RecipesLearned = 9;
     },
     {{"score", 260}, {"heart_count", 8}, {"rang", 1}, {"zacaz_complete_count", 4}},
     {{"score", 260}, {"ingridient_count", 0}, {"zacaz_complete_count", 4}, {"zacaz_complete_cost", 0},
      {"quick_zacaz_count", 0}, {"heart_count", 8}, {"rang", 1}, {"statistic_level_number", 3}},
     [](const CPlayerRecord& r) {
         // SelectedLevel moves on after a replay too; the progress position and LevelJustWon do
         // not.
         EXPECT_EQ(r.SelectedLevel, 4);
         EXPECT_EQ(r.CurrentStage, 2);
         EXPECT_EQ(r.LevelInStage, 1);
         EXPECT_FALSE(r.LevelJustWon);
         EXPECT_EQ(r.LevelRank[2], 3);
         // A replay pays only the gain over the old best: 260 - 200 = 60, so 1000 becomes 1060.
         EXPECT_EQ(r.TrophyMoney, 1060);
         EXPECT_EQ(r.LevelBestScore[2], 260);
         // 8 hearts do not beat the best of 10, so the total stays at 50.
         EXPECT_EQ(r.HeartsTotal, 50);
         EXPECT_EQ(r.LevelBestHearts[2], 10);
         // Four orders were served, but a replay adds none of them to the total.
         EXPECT_EQ(r.OrdersServedTotal, 0);
         EXPECT_EQ(r.RecipesLearned, 9);
     },
     "StatisticScreen statistic_screen", ""},
    {"a replay with a lower score and more hearts", 0, 2, 1, 3,
     [](CPlayerRecord& r) {
         r.LevelBestScore[2] = 200, r.LevelBestHearts[2] = 10, r.LevelRank[2] = 1;
         r.TrophyMoney = 1000, r.HeartsTotal = 50;
     },
     {{"score", 100}, {"heart_count", 12}, {"rang", 2}},
     {{"score", 100}, {"ingridient_count", 0}, {"zacaz_complete_count", 0}, {"zacaz_complete_cost", 0},
      {"quick_zacaz_count", 0}, {"heart_count", 12}, {"rang", 2}, {"statistic_level_number", 3}},
     [](const CPlayerRecord& r) {
         // 100 is below the best of 200, so nothing is paid and nothing is taken away.
         EXPECT_EQ(r.TrophyMoney, 1000);
         EXPECT_EQ(r.LevelBestScore[2], 200);
         // Only the two hearts above the old best are added: 50 + (12 - 10) = 52.
         EXPECT_EQ(r.HeartsTotal, 52);
         EXPECT_EQ(r.LevelBestHearts[2], 12);
         EXPECT_EQ(r.LevelRank[2], 2);
     },
     "StatisticScreen statistic_screen", ""},
    {"a won level of the last stage ends in its dialog", 0, 7, 2, 45, [](CPlayerRecord&) {}, kGoodDay,
     kGoodDayProperties(45),
     [](const CPlayerRecord& r) {
         // Level 45 is the second level of stage 7. The win is recorded as usual, but the level
         // screen finishes with "dialog" and no statistic screen opens over it.
         EXPECT_EQ(r.SelectedLevel, 46);
         EXPECT_EQ(r.LevelInStage, 3);
         EXPECT_EQ(r.LevelRank[44], 2);
         EXPECT_EQ(r.RecipesLearned, 1);
     },
     "GameScreen interface", "GameScreen dialog"},
    {"a bonus level pays what beats its best", 1, 1, 5, 5, [](CPlayerRecord& r) { r.TrophyMoney = 10; },
     {{"score", 150}, {"heart_count", 3}, {"rang", 1}}, {{"score", 150}},
     [](const CPlayerRecord& r) {
         // With no earlier bonus best the full 150 is paid on top of 10. A bonus win leaves level
         // progress, level scores and hearts alone, and of the eight properties it writes only the
         // score.
         EXPECT_EQ(r.BonusBest[0], 150);
         EXPECT_EQ(r.TrophyMoney, 160);
         EXPECT_EQ(r.SelectedLevel, 5);
         EXPECT_EQ(r.LevelInStage, 5);
         EXPECT_EQ(r.LevelBestScore[4], 0);
         EXPECT_EQ(r.HeartsTotal, 0);
     },
     "StatisticScreen statistic_screen_bonus", ""},
    {"a bonus level below its best pays nothing", 2, 2, 6, 11,
     [](CPlayerRecord& r) { r.TrophyMoney = 10, r.BonusBest[1] = 200; }, {{"score", 150}, {"rang", 2}},
     {{"score", 150}},
     [](const CPlayerRecord& r) {
         // 150 does not beat 200, so both the best and the money stay as they were.
         EXPECT_EQ(r.BonusBest[1], 200);
         EXPECT_EQ(r.TrophyMoney, 10);
     },
     "StatisticScreen statistic_screen_bonus", ""},
    {"a replay past the last level touches no table", 0, 7, 7, 51, [](CPlayerRecord& r) { r.TrophyMoney = 10; },
     kGoodDay, kGoodDayProperties(51),
     [](const CPlayerRecord& r) {
         // Level 51 would need index 50 in tables of 50 levels. The properties are still written
         // and SelectedLevel still moves on, but no score or hearts are added to the record.
         EXPECT_EQ(r.TrophyMoney, 10);
         EXPECT_EQ(r.HeartsTotal, 0);
         EXPECT_EQ(r.SelectedLevel, 52);
     },
     "GameScreen interface", "GameScreen dialog"},
};

TEST_F(LevelScreenTest, AWonLevelWritesItsResultsByLevelTypeAndReplay) {
    for (const WinCase& c : kWinCases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Ann().CurrentStage = c.stage;
        Ann().LevelInStage = c.levelInStage;
        Ann().SelectedLevel = c.selected;
        c.before(Ann());
        // Seeded before the screen opens, so a property still at -7 afterwards was not written at
        // any point of the case.
        for (const char* key : kResultProperties) Props().SetInt(key, kSentinel);
        CTestGameScreen* screen = OpenLevel(c.levelType, false);
        ASSERT_NE(screen, nullptr);
        // The new-ingredient screen of the level is not part of this.
        if (manager->GetTopScreen().Get() != screen) manager->DestroyScreen("NewIngridientScreen");
        // Must come after the ingredient screen is gone: the level handles its ended field while
        // it is the top screen.
        screen->PlayOn(FinishedField(c.results));
        RunFrames(3);
        for (const char* key : kResultProperties) {
            // A property the row does not list must still hold the sentinel. In the bonus rows
            // that is seven of the eight.
            int expected = kSentinel;
            for (const auto& [written, value] : c.properties)
                if (std::string(written) == key) expected = value;
            EXPECT_EQ(Props().GetInt(key), expected) << key;
        }
        c.after(Ann());
        EXPECT_EQ(Top(), c.top);
        // An empty string in the row means that no screen finished at all, not that one finished
        // with an empty name.
        EXPECT_EQ(finished, std::string(c.finished).empty() ? std::vector<std::string>{}
                                                            : std::vector<std::string>{c.finished});
        TearDown();
    }
}

TEST_F(LevelScreenTest, ALostLevelOpensTheLoseScreenAndWritesNothing) {
    Ann().SelectedLevel = 2;
    Ann().LevelInStage = 2;
    Ann().TrophyMoney = 77;
    for (const char* key : kResultProperties) Props().SetInt(key, kSentinel);
    CTestGameScreen* screen = OpenLevel(0);
    ASSERT_NE(screen, nullptr);
    manager->DestroyScreen("NewIngridientScreen");
    RunFrames(1);
    // Taken after the level is open, so only what the loss itself does is compared.
    const std::vector<std::uint8_t> before = Saved(Ann());
    // A rang of 0 makes this a loss, however good the score and hearts are.
    screen->PlayOn(FinishedField({{"score", 500}, {"heart_count", 4}, {"rang", 0}}));
    RunFrames(2);
    EXPECT_EQ(Top(), "LoseScreen lose_screen");
    EXPECT_EQ(Saved(Ann()), before);
    EXPECT_EQ(Ann().SelectedLevel, 2);
    for (const char* key : kResultProperties) EXPECT_EQ(Props().GetInt(key), kSentinel) << key;
    // The level beneath is not run again: the lose screen stays.
    RunFrames(5);
    EXPECT_EQ(Top(), "LoseScreen lose_screen");
    EXPECT_TRUE(finished.empty());
}

TEST_F(LevelScreenTest, DebugKeysWinOnceAndAreHeardUnderTheScreensOverTheLevel) {
    Ann().SelectedLevel = 3;
    Ann().LevelInStage = 3;
    CTestGameScreen* screen = OpenLevel(0);
    ASSERT_NE(screen, nullptr);
    manager->DestroyScreen("NewIngridientScreen");
    RunFrames(1);
    // The test keeps its own holder to read and reset Finished while the screen plays on the same
    // field.
    FieldHolder field(new CGameFieldBase());
    screen->PlayOn(field);

    // Without the typed code the digits do nothing.
    Press(QX::KEY_DIGIT_0 + 9);
    Press(QX::KEY_DIGIT_0 + 1);
    RunFrames(1);
    EXPECT_FALSE(field->Finished);
    EXPECT_EQ(Ann().SelectedLevel, 3);

    // Sets directly what typing the code would switch on.
    GetCheatClass()->CheatEnabled = true;
    // A screen over the level: the level's key listener still hears the keys.
    manager->OpenScreen("NewIngridientScreen", "", screen->GetScene(), nullptr);
    RunFrames(1);
    // Digit 9 only marks the field as ended; the results would be handled by the level in a later
    // frame.
    Press(QX::KEY_DIGIT_0 + 9);
    EXPECT_TRUE(field->Finished);
    // Cleared before another frame runs, so the level does not handle it as an ended field. The
    // last check also needs it false, to show that a later 9 no longer sets it.
    field->Finished = false;

    // Digit 1 wins at once with results of its own; no frame runs between the key and the checks.
    Press(QX::KEY_DIGIT_0 + 1);
    EXPECT_EQ(Ann().SelectedLevel, 4);
    EXPECT_EQ(Ann().LevelRank[2], 2);
    EXPECT_EQ(Ann().TrophyMoney, 200);
    EXPECT_EQ(Ann().HeartsTotal, 40);
    EXPECT_EQ(Ann().OrdersServedTotal, 5);
    EXPECT_EQ(Ann().QuickOrdersTotal, 2);
    EXPECT_EQ(Props().GetInt("statistic_level_number"), 3);
    EXPECT_EQ(Top(), "StatisticScreen statistic_screen");
    // The results are stored: a second win, or finishing, does nothing.
    Press(QX::KEY_DIGIT_0 + 1);
    Press(QX::KEY_DIGIT_0 + 9);
    // A second win would have moved this on to 5.
    EXPECT_EQ(Ann().SelectedLevel, 4);
    EXPECT_EQ(Ann().TrophyMoney, 200);
    EXPECT_FALSE(field->Finished);
}

// A field that keeps what it was told about pausing.
class CPauseField : public CGameFieldBase {
public:
    // Only records the calls, in order, and does not pass them on to the base class.
    void SetPause(bool paused) override { pauses.push_back(paused); }
    std::vector<bool> pauses;
};

TEST_F(LevelScreenTest, MenuAndEscapeCloseThePausedLevelAndItResumesWhenBegunAgain) {
    for (const bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "escape" : "menu button");
        SetUp();
        Ann().SelectedLevel = 2;
        Ann().LevelInStage = 2;
        CTestGameScreen* screen = OpenLevel(0);
        ASSERT_NE(screen, nullptr);
        manager->DestroyScreen("NewIngridientScreen");
        // Held by the test as well, so the recorded calls can still be read after the level has
        // closed and begun again.
        const QX::THolder<CPauseField> field(new CPauseField());
        screen->PlayOn(FieldHolder(field.Get()));
        RunFrames(2);
        if (escape) {
            // Written into the key state instead of being sent as a key event, so the level sees
            // it when it looks at the state in its next frame.
            QX::GetKeyset()->KeyState(QX::KEY_ESCAPE) = 1;
        } else {
            screen->Close("menu", QX::HGENS::SF_ACTIVE | QX::HGENS::SF_REPLAY_SHOW | QX::HGENS::SF_PLAY_HIDE);
        }
        // Covers the whole way round: hiding, ending with "menu", and being begun again.
        RunFrames(40);
        // Ended with its result, then begun again here, as it is when the
        // pause menu over it has gone.
        EXPECT_EQ(finished, std::vector<std::string>{"GameScreen menu"});
        // One pause on closing and one resume on beginning again, in that order and with no
        // repeats.
        EXPECT_EQ(field->pauses, (std::vector<bool>{true, false}));
        // The global updates must be running again as well, or what hangs on them would stay
        // frozen in the resumed level.
        EXPECT_TRUE(QX::HGENS::GetGlobalUpdateList()->enabled);
        TearDown();
    }
}

TEST_F(LevelScreenTest, ALostFocusDrawsOneFrameOfTheLevelUnderThePausePicture) {
    // The rest counts drawing calls, so the test stops here if the engine does not start.
    ASSERT_TRUE(engine.Hge()->System_Initiate());
    Ann().SelectedLevel = 2;
    Ann().LevelInStage = 2;
    CTestGameScreen* screen = OpenLevel(0);
    ASSERT_NE(screen, nullptr);
    manager->DestroyScreen("NewIngridientScreen");
    RunFrames(2);
    engine->ClearCalls();
    screen->Render();
    // The number of quads in the level alone, the measure for the two counts below.
    const std::size_t plain = engine->CallsOf(Headless::ECall::Quad).size();

    engine->ClearCalls();
    // Pausing the manager is what a lost focus does. It draws a complete frame by itself, hence
    // exactly one BeginScene and one EndScene.
    manager->Pause();
    EXPECT_EQ(engine->CallsOf(Headless::ECall::BeginScene).size(), 1u);
    EXPECT_EQ(engine->CallsOf(Headless::ECall::EndScene).size(), 1u);
    // The pause picture lies over the level while that frame is drawn, and
    // is gone again afterwards.
    EXPECT_GT(engine->CallsOf(Headless::ECall::Quad).size(), plain);
    engine->ClearCalls();
    screen->Render();
    EXPECT_EQ(engine->CallsOf(Headless::ECall::Quad).size(), plain);

    // Once the level is gone, a lost focus draws nothing of it.
    manager->DestroyAllScreens();
    // From here on `screen` must not be used, since its screen has been destroyed.
    engine->ClearCalls();
    manager->Pause();
    EXPECT_TRUE(engine->CallsOf(Headless::ECall::BeginScene).empty());
}

TEST(LevelMusic, EachStageHasItsTrackAndTheLastStageWalksThemAll) {
    // Levels 1 to 43 take the track of their stage. In the last stage each level moves one track
    // on, from level 44 with music_1 to level 49 with music_6; level 50 has no track, and neither
    // have numbers outside 1 to 50.
    const std::pair<int, const char*> cases[] = {{1, "music_1"},  {5, "music_1"},  {6, "music_2"}, {18, "music_3"},
                                                 {26, "music_4"}, {34, "music_5"}, {43, "music_6"}, {44, "music_1"},
                                                 {49, "music_6"}, {50, ""},        {0, ""},         {51, ""}};
    for (const auto& [level, music] : cases) EXPECT_EQ(LevelMusic(level), music) << level;
}

}  // namespace
}  // namespace levelscreens
