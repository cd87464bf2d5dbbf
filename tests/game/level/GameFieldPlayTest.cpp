// The normal field on the demo level: the opening sequence, a customer, the
// heroine fetching and cooking, serving and payment, the rank, closing time
// and the result; the refusals, the hint button and the customers' entry.
#include <string>
#include <vector>

#include "framework/app/shell/Keyset.h"
#include "framework/app/shell/Mouse.h"
#include "framework/core/HgeColor.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/actions/BasicActions.h"
#include "game/level/field/GameField.h"
#include "game/level/actions/ServeActions.h"
#include "tests/game/level/LevelFixture.h"

namespace leveltest {
namespace {

// Runs a normal level as a player would see it: frames advance the scene and the field, and mouse
// and key state stand in for input. Open builds a field with its layout, level and background,
// RunUntil lets the opening, the action queue and the day pass, and ClickAt turns a position into
// a click. The tests then read the field's public state, such as its phase, queue, panel, rank and
// results. The two plain tests need no field and check the payment sums and the choice of the next
// customer entry.
class GameFieldPlayTest : public LevelTest {
protected:
    // The order matters: the level has to be loaded before the background can be created, because
    // its name comes from the level record, and SetupScene needs that animation. A failed ASSERT
    // here returns from Open only, so the calling test still goes on.
    void Open(int level) {
        GetPlayerProfiles()->GetCurrentPlayer().SelectedLevel = level;
        holder = CreateGameField();
        field = static_cast<CGameField*>(holder.Get());
        layout = scene->CreateAnimation("interfaces.interface");
        ASSERT_TRUE(layout);
        field->Init(layout, nullptr);
        ASSERT_TRUE(field->LoadLevel(level));
        background = scene->CreateAnimation(field->Level.Background);
        ASSERT_TRUE(background);
        background->PlayPart("all", 0, false);
        field->SetupScene(background);
    }
    // The checks on holder allow for a test that stopped before Open created the field. The raw
    // pointer looks into the held object, so it is dropped together with it, and the animations
    // are released before the base fixture takes down its own state.
    void TearDown() override {
        if (holder) holder->Clear();
        field = nullptr;
        holder.Reset();
        layout.Reset();
        background.Reset();
        LevelTest::TearDown();
    }

    // Both get the same step, the scene first, so the field works on animations that have already
    // moved in this frame.
    void Frame(float dt = 20.0f) {
        scene->Update(dt);
        field->Update(dt);
    }
    // Frames until the condition holds; false when it never does.
    template <class F>
    bool RunUntil(F condition, int limit = 5000) {
        // The condition is tested before each frame, so one that already holds costs no time. The
        // default limit of 5000 frames at 20 ms allows 100 seconds of game time.
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    // Positions are cut to whole pixels, as the mouse has integer coordinates. The frame run here
    // is the one in which the field sees the click, so its first effects can be checked right
    // after the call.
    void ClickAt(const QX::TPoint<float>& at) {
        QX::GetMouse()->m_x = static_cast<int>(at.x);
        QX::GetMouse()->m_y = static_cast<int>(at.y);
        QX::GetKeyset()->KeyState(18) = 1;
        Frame();
    }
    // The phase is a pointer to the member function that handles it, so comparing pointers tells
    // which state is active.
    bool Playing() const { return field->Phase == &CGameField::StatePlay; }

    FieldHolder holder;
    CGameField* field = nullptr;
    QX::AnimationHolder layout;
    QX::AnimationHolder background;
};

TEST(PaymentTest, PriceTipAndStageFactor) {
    // 44 x 1.2 is 52.8 and 7 x 1.2 is 8.4; the expected 55 and 10 are the next multiples of five.
    // With a second argument of 0 the tip vanishes altogether.
    const Payment full = ComputePayment(44, 1.0f, 7, 1.2f);
    EXPECT_EQ(full.money, 55);
    EXPECT_EQ(full.tip, 10);
    EXPECT_EQ(ComputePayment(44, 0.0f, 7, 1.2f).tip, 0);
    struct Case {
        int level;
        int stage;
    };
    // The pairs 5 and 6, and 43 and 44, lie on either side of a stage change. Level 0 has stage 0,
    // and level 50 is still in stage 7.
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{5, 1}, Case{6, 2}, Case{43, 6}, Case{44, 7}, Case{50, 7}})
        EXPECT_EQ(StageOfLevel(c.level), c.stage) << c.level;
    EXPECT_FLOAT_EQ(PaymentFactor(6), 1.4f);
}

TEST(ZacazEntryTest, TheListWrapsSkipsTheSpentSpecialAndEndsWhenNothingIsLeft) {
    auto Entry = [](int kind) {
        CLevelZacazEntry e;
        e.Kind = kind;
        return e;
    };
    int next = 0;
    // An empty list gives -1 at once, with no index to wrap around.
    EXPECT_EQ(PickZacazEntry({}, next, false), -1);
    const std::vector<CLevelZacazEntry> list = {Entry(0), Entry(kZacazSpecialGold), Entry(3)};
    next = 1;
    EXPECT_EQ(PickZacazEntry(list, next, false), 1);
    next = 1;
    // Entry 1 is the special one and already spent, so the pick moves on to 2. The call also
    // advances next, which is why the same arguments then wrap round to 0.
    EXPECT_EQ(PickZacazEntry(list, next, true), 2);
    EXPECT_EQ(PickZacazEntry(list, next, true), 0);
    const std::vector<CLevelZacazEntry> special = {Entry(kZacazSpecialGold), Entry(kZacazSpecialGold)};
    next = 0;
    // With nothing but spent specials the search has to stop after going round the list, not
    // circle for ever.
    EXPECT_EQ(PickZacazEntry(special, next, true), -1);
}

TEST_F(GameFieldPlayTest, SetUpHidesTheObjectsAndTheOpeningRevealsThemAndLetsACustomerIn) {
    Open(1);
    EXPECT_EQ(CurrentGameField, field);
    EXPECT_EQ(field->MaxZacaz, 1);
    EXPECT_FALSE(field->LastStage);
    ASSERT_EQ(field->VeskObjects.size(), field->Level.Objects.size());
    ASSERT_FALSE(field->VeskObjects.empty());
    EXPECT_FALSE(field->VeskObjects[0]->Visible);
    ASSERT_TRUE(field->Pers);
    EXPECT_EQ(field->Pers->GetPosition(), (QX::TPoint<float>{8.0f, 9.0f}));
    EXPECT_EQ(field->Phase, &CGameField::StateWaitStart);

    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    for (const VeskObjectHolder& object : field->VeskObjects) EXPECT_TRUE(object->Visible);
    EXPECT_EQ(field->Panel.Zacazes.size(), 1u);
    ASSERT_TRUE(field->Door);
    EXPECT_FALSE(field->Door->IsFinished());  // it turned for the customer
    // One customer at a time in level 1.
    field->SpawnNextZacaz();
    EXPECT_EQ(field->Panel.Zacazes.size(), 1u);
    // The first customer used entry 0. The refused spawn must leave the index alone, or a customer
    // would be skipped.
    EXPECT_EQ(field->NextEntry, 1);

    // The plate hosts the dish in its third drawable; art without one says so.
    EXPECT_TRUE(HostAtDrawable(field->Plate, CShowZacazAction::kDishDrawable));
    // Emptied first, so the line found below can only come from the call that follows.
    engine->ClearLog();
    EXPECT_FALSE(HostAtDrawable(field->VeskObjects[0]->GetAnimation(), 2));
    EXPECT_TRUE(engine->HasLogLine("has no drawable 2"));

    EXPECT_TRUE(field->FindObject("Objects.tomato", true));
    EXPECT_FALSE(field->FindObject("Objects.nothing", false));
}

TEST_F(GameFieldPlayTest, ALevelIsPlayedServedAndFinishedWithItsResult) {
    Open(1);
    ASSERT_TRUE(RunUntil([&] { return Playing() && field->Panel.GetCurrentZacaz(); }));
    int served = 0;
    // Serves customers until the first goal is reached. The cap of eight keeps a level that pays
    // too little from looping without end; the rank check after the loop then reports it.
    while (field->Rang < 1 && served < 8) {
        // The queue has to be empty as well, because clicks made while the heroine is busy could
        // be refused and the order would not advance.
        ASSERT_TRUE(RunUntil([&] { return field->Panel.GetCurrentZacaz() && field->IsQueueEmpty(); }));
        const ZacazHolder order = field->Panel.GetCurrentZacaz();
        for (int step = 0; step < 10 && !order->IsReadyToServe(); ++step) {
            // A taken ingredient comes back with the next shine of the shelves.
            ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(field->FindNeededObject(true)); }))
                << "step " << step << " of " << order->GetRecept()->Id;
            // Looked up again, as the wait above only tested that such an object exists.
            const VeskObjectHolder needed = field->FindNeededObject(true);
            ClickAt(needed->GetAnimation()->GetPosition());
            // Waits for both the queued and the parallel actions, so the next step sees the order
            // with this ingredient already counted.
            ASSERT_TRUE(RunUntil([&] { return field->IsQueueEmpty() && field->IsParallelEmpty(); }));
        }
        ASSERT_TRUE(order->IsReadyToServe());
        ClickAt(field->Plate->GetPosition());
        // The click's own frame must already have queued the serving; without this check the wait
        // below could succeed at once with nothing served.
        ASSERT_FALSE(field->IsQueueEmpty());
        // Coins in flight add their value on landing, so the flights have to end before the rank
        // is read again.
        ASSERT_TRUE(RunUntil([&] { return field->IsQueueEmpty() && field->IsFlyListEmpty(); }));
        ++served;
    }
    EXPECT_GE(field->Rang, 1);
    EXPECT_GT(field->Money, 0);
    EXPECT_EQ(field->ZacazCompleteCount, served);
    EXPECT_GT(field->IngridientCount, 0);

    // The day ends: the restaurant closes, the last customer may still wait.
    field->DayTime = field->Level.LevelTime;
    ASSERT_TRUE(RunUntil([&] { return field->Closed; }));
    // Walks a copy, because RemoveZacaz changes the very list that is being read.
    for (const ZacazHolder& order : std::vector<ZacazHolder>(field->Panel.Zacazes.begin(), field->Panel.Zacazes.end()))
        field->Panel.RemoveZacaz(order);
    ASSERT_TRUE(RunUntil([&] { return field->Finished; }, 20000));
    // Presence is tested with count, since reading a missing key with [] would insert a zero and
    // hide the gap.
    for (const char* key : {"zacaz_count", "score", "ingridient_count", "zacaz_complete_count", "int_time_zacaz",
                            "zacaz_complete_cost", "quick_zacaz_count", "heart_count", "rang", "hint_count"})
        EXPECT_EQ(field->Results.count(key), 1u) << key;
    EXPECT_GE(field->Results["rang"], 1);
    EXPECT_EQ(field->Results["zacaz_complete_count"], served);
    // Counts the customers the level lists, not those who were served before closing.
    EXPECT_EQ(field->Results["zacaz_count"], static_cast<int>(field->Level.Zacazes.size()));
}

TEST_F(GameFieldPlayTest, WrongClicksAreRefusedAndTheHintNeedsItsCharge) {
    Open(2);
    ASSERT_TRUE(RunUntil([&] { return Playing() && field->Panel.GetCurrentZacaz() && field->IsQueueEmpty(); }));
    // The plate while the order is not ready: the heroine shakes her head.
    ClickAt(field->Plate->GetPosition());
    EXPECT_EQ(field->Pers->GetState(), CPers::Cancel);
    // A refusal is dropped while she is busy.
    field->RefuseClick(false, false);
    // Lets the first refusal run out. Otherwise the Cancel state checked next could be left over
    // from it.
    ASSERT_TRUE(RunUntil([&] { return field->IsQueueEmpty(); }));

    // An object the order does not want, and a busy device, are refused too.
    const ZacazHolder order = field->Panel.GetCurrentZacaz();
    for (const VeskObjectHolder& object : field->VeskObjects) {
        const auto d = object->GetDescript();
        if (d->Kind == 0 && order->FindWantedItem(d->Name) < 0) {
            field->ClickObject(object);
            EXPECT_EQ(field->Pers->GetState(), CPers::Cancel) << d->Name;
            // A refused object stays enabled, so it can still be clicked when a later order wants
            // it.
            EXPECT_TRUE(object->Enabled);
            ASSERT_TRUE(RunUntil([&] { return field->IsQueueEmpty(); }));
            break;
        }
    }
    for (const VeskObjectHolder& object : field->VeskObjects) {
        if (object->GetDescript()->Kind == 0) continue;
        // Disabled stands for a device at work. ClickObject is called directly, so the refusal is
        // tested apart from finding the object under the mouse.
        object->Enabled = false;
        field->ClickObject(object);
        EXPECT_EQ(field->Pers->GetState(), CPers::Cancel);
        object->Enabled = true;
        ASSERT_TRUE(RunUntil([&] { return field->IsQueueEmpty(); }));
        break;
    }

    // One below the 30000 needed: the click must neither count as a hint nor use the charge. At
    // exactly 30000 it does both, and the hint runs as a parallel action.
    field->HintCharge = 29999.0f;
    field->OnHintClick();
    EXPECT_EQ(field->HintCount, 0);
    field->HintCharge = 30000.0f;
    field->OnHintClick();
    EXPECT_EQ(field->HintCount, 1);
    EXPECT_EQ(field->HintCharge, 0.0f);
    EXPECT_FALSE(field->IsParallelEmpty());
}

TEST_F(GameFieldPlayTest, TheObjectUnderTheMouseGlowsInAndOutAndGetsItsBalloon) {
    Open(2);
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    const VeskObjectHolder object = field->VeskObjects[0];
    const auto sprite = FirstSprite(object->GetAnimation());
    ASSERT_TRUE(sprite);
    const QX::TPoint<float> at = object->GetAnimation()->GetPosition();
    QX::GetMouse()->m_x = static_cast<int>(at.x);
    QX::GetMouse()->m_y = static_cast<int>(at.y);
    // 15 frames of 20 ms are 300 ms, enough for the glow to reach its full 0.3 in each colour
    // channel.
    for (int i = 0; i < 15; ++i) Frame(20.0f);
    EXPECT_EQ(field->GlowObject.Get(), object.Get());
    EXPECT_EQ(sprite->GetColor(), hgeColor(0.3f, 0.3f, 0.3f, 1.0f).GetARGB());
    // The mouse rests: the balloon names the object.
    for (int i = 0; i < 60; ++i) Frame(20.0f);
    // 75 frames, or 1500 ms, have passed with the mouse still, more than the second of rest a
    // hover needs.
    ASSERT_TRUE(field->Balloon);
    QX::GetMouse()->m_x = 5;
    QX::GetMouse()->m_y = 5;
    Frame(20.0f);
    EXPECT_FALSE(field->Balloon);
    // Leaving hands the object over to the fade, which darkens it over the next frames and lets go
    // of it at plain opaque black.
    EXPECT_EQ(field->FadeObject.Get(), object.Get());
    for (int i = 0; i < 15; ++i) Frame(20.0f);
    EXPECT_FALSE(field->FadeObject);
    EXPECT_EQ(sprite->GetColor(), 0xFF000000u);
}

TEST_F(GameFieldPlayTest, TheSeventhStageStartsAtRankTwoAndLosesWithoutTheThirdGoal) {
    Open(44);
    EXPECT_TRUE(field->LastStage);
    EXPECT_EQ(field->Rang, 2);
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    field->FinishLevel();
    // The level starts at rank 2 and ends there, yet the result is 0: in this stage anything short
    // of the third goal counts as lost. FinishLevel writes the result at once, while Finished
    // follows some frames later.
    EXPECT_EQ(field->Results["rang"], 0);
    ASSERT_TRUE(RunUntil([&] { return field->Finished; }));
}

}  // namespace
}  // namespace leveltest
