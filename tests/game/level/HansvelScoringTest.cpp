// The bonus field's catching and scoring on the demo bonus level: flying
// items launched and caught, the rank by items with its bar, the countdown
// that turns the time left into coins, the stage bonus, the result map.
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "tests/game/level/BonusFixture.h"

namespace leveltest {
namespace {

using BonusScoringTest = BonusTest;

// The fraction is how far the count has come from the goal of the current rank to the next one,
// held between 0 and 1. Rank 0 starts from 0 and rank 3 is full. With goals 3, 6, 9, a count of 4
// at rank 1 gives (4 - 3) / (6 - 3) = 1/3.
TEST(BonusRankTest, TheFractionFillsBetweenGoalsAndNeverGoesNaN) {
    struct Case {
        int got, rank;
        int goals[3];
        float expect;
    };
    // The last row needs its differences taken outside int: INT_MAX - INT_MIN overflows, while the
    // right answer for 0 is halfway.
    const Case cases[] = {
        {0, 0, {3, 6, 9}, 0.0f},
        {2, 0, {3, 6, 9}, 2.0f / 3.0f},
        {4, 1, {3, 6, 9}, 1.0f / 3.0f},
        {8, 2, {3, 6, 9}, 2.0f / 3.0f},
        {12, 2, {3, 6, 9}, 1.0f},
        {9, 3, {3, 6, 9}, 1.0f},
        // Equal or zero goals: no span, so the part counts as full.
        {1, 1, {5, 5, 5}, 1.0f},
        {0, 0, {0, 0, 0}, 1.0f},
        // Goals that fall, or lie at the ends of int.
        {7, 1, {6, 3, 9}, 0.0f},
        {0, 1, {INT_MIN, INT_MAX, INT_MAX}, 0.5f},
    };
    for (const Case& c : cases) {
        const float f = RankFraction(c.got, c.rank, c.goals);
        EXPECT_FALSE(std::isnan(f)) << c.got << " " << c.rank;
        EXPECT_NEAR(f, c.expect, 1e-5f) << c.got << " " << c.rank;
    }
}

// The bonus depends on the stage a level belongs to, not on the level itself: 1 and 5 both give
// 100, 44 and 50 both give 700, and level 0 has no stage and gives 0.
TEST(BonusRankTest, TheStageBonusIsAHundredPerStage) {
    struct Case {
        int level, bonus;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 100}, Case{5, 100}, Case{11, 200}, Case{18, 300}, Case{23, 400},
                          Case{33, 500}, Case{41, 600}, Case{44, 700}, Case{50, 700}})
        EXPECT_EQ(StageBonus(c.level), c.bonus) << c.level;
}

TEST_F(BonusScoringTest, TheRankStepsAtEachGoalAndTheBarFillsByThirds) {
    Open(5, 1);
    QX::AnimationHolder progress = FindHosted(layout, "level_progres");
    ASSERT_TRUE(progress);
    const float start = progress->GetStartTime();
    const float full = 2999.0f;
    field->Level.Goals[0] = 3;
    field->Level.Goals[1] = 6;
    field->Level.Goals[2] = 9;
    field->Total = 9;
    // One more than Total, because each UpdateRang takes one item off Remaining. The call before
    // the loop brings the count got to 0, so in the loop it equals the loop variable.
    field->Remaining = 10;
    field->Rang = 0;
    field->UpdateRang();
    std::vector<int> ranks;
    for (int got = 1; got <= 9; ++got) {
        field->UpdateRang();
        ranks.push_back(field->Rang);
        if (got == 4) {
            // Each rank owns a third of the bar. Four items are rank 1 plus a third of the way
            // from 3 to 6, so 1/3 + 1/3 * 1/3 = 4/9 of the span.
            EXPECT_NEAR(progress->GetEndTime(), start + (1.0f / 3 + 1.0f / 9) * (full - start), 1.0f);
        }
    }
    EXPECT_EQ(ranks, (std::vector<int>{0, 0, 1, 1, 1, 2, 2, 2, 3}));
    EXPECT_FLOAT_EQ(progress->GetEndTime(), full);
    // The count blanks once nothing is left.
    EXPECT_STREQ(FindHosted(layout, "_text_dish")->GetText("_count"), L" ");
}

TEST_F(BonusScoringTest, ACatchingLevelStartsOneItemAheadAndFliesItsObjects) {
    Open(23, 3);
    EXPECT_EQ(field->LevelNumber, 4);
    EXPECT_FALSE(field->Pers);
    EXPECT_TRUE(field->Panel.Zacazes.empty());
    EXPECT_EQ(field->Total, 5);
    // One less than Total, so the count got is already 1 before anything is caught.
    EXPECT_EQ(field->Remaining, 4);
    EXPECT_FALSE(field->RandomScale);
    std::vector<std::string> names = field->FlyNames;
    // Sorted so that the check covers which names are present and not their order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Objects.bread", "Objects.cheese", "Objects.cup", "Objects.lettuce",
                                               "Objects.tomato"}));

    // A second level in one test needs the first field cleared and its holder dropped before Open
    // runs again.
    field->Clear();
    holder.Reset();
    Open(41, 3);
    EXPECT_EQ(field->LevelNumber, 6);
    EXPECT_TRUE(field->RandomScale);
    EXPECT_EQ(field->FlyNames, std::vector<std::string>{"bonus.bonus_plate"});
    for (int i = 0; i < 4; ++i) field->LaunchFlyer();
    ASSERT_EQ(field->Flyers.size(), 4u);
    for (const FlyObjectHolder& item : field->Flyers) {
        const float scale = item->GetFirstAnimation()->GetScale().x;
        EXPECT_GE(scale, 0.5f);
        EXPECT_LT(scale, 1.0f);
        EXPECT_EQ(item->GetFirstAnimation()->GetLayer(), 1975);
    }
}

TEST_F(BonusScoringTest, NoMoreItemsFlyThanRemainAndNoNamesFlyNothing) {
    Open(23, 3);
    // Remaining caps the items in the air, so the last two of the four launches must add nothing.
    field->Remaining = 2;
    for (int i = 0; i < 4; ++i) field->LaunchFlyer();
    EXPECT_EQ(field->Flyers.size(), 2u);
    // Each starts off one side and crosses to the other.
    for (const FlyObjectHolder& item : field->Flyers) {
        const float x = item->GetFirstAnimation()->GetPosition().x;
        EXPECT_TRUE(x == -100.0f || x == 900.0f) << x;
    }
    // An item not caught reaches the far side and leaves the list.
    ASSERT_TRUE(RunUntil([&] { return field->Flyers.empty(); }, 400));

    field->FlyNames.clear();
    field->LaunchFlyer();
    EXPECT_TRUE(field->Flyers.empty());
}

TEST_F(BonusScoringTest, OneClickCatchesEveryItemUnderItAndEachPaysFiveCoins) {
    Open(23, 3);
    field->LaunchFlyer();
    field->LaunchFlyer();
    ASSERT_EQ(field->Flyers.size(), 2u);
    const QX::TPoint<float> at{300.0f, 200.0f};
    for (const FlyObjectHolder& item : field->Flyers) {
        // Both items are put on one point, so a single click lies over both.
        item->GetFirstAnimation()->SetPosition(at);
        item->GetFirstAnimation()->Update(0.0f);
    }
    // Taken before the click, so the check below counts just the coins it adds: 2 items * 5 coins
    // = 10.
    const int flying = field->GetFlyObjectCount();
    MouseAt(at);
    Press();
    field->CatchFlyers();
    EXPECT_TRUE(field->Flyers.empty());
    EXPECT_EQ(field->Remaining, 2);
    EXPECT_EQ(field->GetFlyObjectCount(), flying + 10);
    EXPECT_EQ(SoundLoads("face_click"), 1);
    // A click is handled once.
    EXPECT_EQ(QX::GetKeyset()->KeyState(18), 0);
    ASSERT_TRUE(RunUntil([&] { return field->IsFlyListEmpty(); }, 200));
    // The money is checked once the coins have landed: 10 coins at 2 each make 20.
    EXPECT_EQ(field->Money, 20);
}

TEST_F(BonusScoringTest, TheCountdownTurnsTheTimeLeftIntoCoins) {
    struct Case {
        float dt;
        int coins;  // 30000 ms left: 1500 ms of countdown, a coin every 100 ms or a frame more
    };
    // A coin falls due after 100 ms plus a frame, so frame length changes the count: at 20 ms,
    // 1500 / 120 = 12.5 gives 12; at 4 ms, 1500 / 104 = 14.4 gives 14. At 50 ms the tenth interval
    // would end exactly with the countdown, and 9 are expected.
    for (const Case& c : {Case{20.0f, 12}, Case{4.0f, 14}, Case{50.0f, 9}}) {
        Open(5, 1);
        ASSERT_TRUE(RunUntil([&] { return Playing(); }));
        field->Level.LevelTime = 60000.0f;
        field->PlayTime = 30000.0f;
        field->FinishLevel();
        EXPECT_EQ(field->Results["bonus_time_left"], 30000);
        // Nothing got: still rank 1, and the share is the whole list.
        EXPECT_EQ(field->Results["rang"], 1);
        EXPECT_EQ(field->Results["bonus_procent"], 5);
        float countdown = 0.0f;
        // The countdown runs PlayTime up to LevelTime, here 30000 ms of level time in about 1500
        // ms of frames. The predicate adds up those frames, hence the tolerance of one frame
        // below.
        ASSERT_TRUE(RunUntil(
            [&] {
                if (field->PlayTime >= field->Level.LevelTime) return true;
                countdown += c.dt;
                return false;
            },
            5000, c.dt));
        EXPECT_NEAR(countdown, 1500.0f, c.dt + 1.0f) << c.dt;
        EXPECT_EQ(CountdownCoins(30000, static_cast<int>(c.dt)), c.coins);
        ASSERT_TRUE(RunUntil([&] { return field->Finished; }, 20000, c.dt));
        EXPECT_EQ(field->CoinCount, c.coins) << c.dt;
        // Rank 1: no stage bonus.
        EXPECT_EQ(field->Results["score"], 2 * c.coins) << c.dt;
        // The cases share one fixture, so each must take its field down before the next Open.
        field->Clear();
        holder.Reset();
    }
}

TEST_F(BonusScoringTest, RankThreePaysTheStageBonusWithItsPlaque) {
    struct Case {
        int level, kind, rank, bonus;
    };
    for (const Case& c : {Case{33, 2, 3, 500}, Case{33, 2, 2, 0}, Case{5, 1, 3, 100}}) {
        Open(c.level, c.kind);
        ASSERT_TRUE(RunUntil([&] { return Playing(); }));
        // Called directly to inspect the plaque, which starts hidden, then cleared before the
        // level is finished for real.
        const QX::AnimationHolder plaque = field->ShowStageBonus();
        ASSERT_TRUE(plaque);
        EXPECT_STREQ(plaque->GetText("_text"), (L"$" + std::to_wstring(StageBonus(c.level))).c_str());
        EXPECT_EQ(plaque->GetLayer(), 15000);
        EXPECT_FALSE(plaque->IsShown());
        plaque->Clear();

        field->SetRang(c.rank);
        // With no time left the countdown yields no coins, so the score is the stage bonus alone.
        field->PlayTime = field->Level.LevelTime;
        field->FinishLevel();
        ASSERT_TRUE(RunUntil([&] { return field->Phase == &CHansvelGameField::StateWaitEnd; }));
        // Asked to finish again, the level does not end twice.
        field->FinishLevel();
        EXPECT_EQ(field->Phase, &CHansvelGameField::StateWaitEnd);
        ASSERT_TRUE(RunUntil([&] { return field->Finished; }, 20000));
        EXPECT_EQ(field->Results["rang"], c.rank);
        EXPECT_EQ(field->Results["score"], c.bonus) << c.level << " " << c.rank;
        field->Clear();
        holder.Reset();
    }
}

TEST_F(BonusScoringTest, AnItemCaughtInTheCountdownRaisesTheRankShownButNotTheRankWritten) {
    Open(23, 3);
    ASSERT_TRUE(RunUntil([&] { return Playing() && !field->Flyers.empty(); }));
    field->FinishLevel();
    EXPECT_EQ(field->Results["rang"], 1);
    // Lowered after FinishLevel has written rank 1. One item already counts as got, so a single
    // catch makes 2 and reaches this goal.
    field->Level.Goals[1] = 2;
    const FlyObjectHolder item = field->Flyers.front();
    MouseAt(item->GetFirstAnimation()->GetPosition());
    Press();
    // A frame of no length handles the click before the item can move from under the mouse.
    Frame(0.0f);
    EXPECT_EQ(field->Rang, 2);
    // No new item starts in the countdown.
    ASSERT_TRUE(RunUntil([&] { return field->Finished; }, 20000));
    EXPECT_TRUE(field->Flyers.empty());
    EXPECT_EQ(field->Rang, 2);
    EXPECT_EQ(field->Results["rang"], 1);
    // The score, unlike the rank, is settled at the end: it includes the late catch's coins, and
    // the raised rank adds no stage bonus.
    EXPECT_EQ(field->Results["score"], field->Money);
}

TEST_F(BonusScoringTest, ACatchingLevelIsPlayedToItsEndAndPaysItsScore) {
    Open(23, 3);
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    int caught = 0;
    // The cap of 10 stops the loop if catches ever fail to lower Remaining.
    while (field->Remaining > 0 && caught < 10) {
        // Also ends when play stops, or running out of time would leave this waiting for an item
        // that never starts.
        ASSERT_TRUE(RunUntil([&] { return !field->Flyers.empty() || !Playing(); }));
        if (!Playing()) break;
        // Wait until the item is over the screen, then click it.
        const FlyObjectHolder item = field->Flyers.front();
        ASSERT_TRUE(RunUntil([&] {
            const QX::TPoint<float> p = item->GetFirstAnimation()->GetPosition();
            return p.x > 50.0f && p.x < 750.0f;
        }));
        ClickAt(item->GetFirstAnimation()->GetPosition(), 0.0f);
        ++caught;
    }
    // Four catches suffice for a total of 5, since the level starts one ahead. The last one starts
    // the countdown without a call to FinishLevel here.
    EXPECT_EQ(caught, 4);
    EXPECT_EQ(field->Phase, &CHansvelGameField::StateCountdown);
    EXPECT_EQ(field->Results["rang"], 3);
    // The time left depends on how the items flew, so it is read back and the expected coins are
    // worked out from it.
    const int left = field->Results["bonus_time_left"];
    EXPECT_GT(left, 0);
    ASSERT_TRUE(RunUntil([&] { return field->Finished; }, 20000));
    // Five coins of 2 per item, the coins of the time left, stage 4's bonus.
    EXPECT_EQ(field->CoinCount, 4 * 5 + CountdownCoins(left, 20));
    // If 30000 ms were left, the countdown would give 12 coins and the score would be 40 + 24 +
    // 400 = 464.
    EXPECT_EQ(field->Results["score"], 4 * 10 + 2 * CountdownCoins(left, 20) + 400);
    EXPECT_EQ(field->Results["rang"], 3);
}

// With a Total of 0 there is nothing to take a share of, so the share must come out as 0, while
// the rank still has its floor of 1.
TEST_F(BonusScoringTest, ALevelWithNothingToGetScoresNoShare) {
    Open(5, 1);
    field->Total = 0;
    field->Remaining = 0;
    field->FinishLevel();
    EXPECT_EQ(field->Results["bonus_procent"], 0);
    EXPECT_EQ(field->Results["rang"], 1);
}

}  // namespace
}  // namespace leveltest
