// The field base on the demo level: the layout's parts it finds, loading,
// the mouse-rest detection, the money counter and coins, the rank display
// and the wall clock.
#include <cmath>
#include <string>
#include <vector>

#include "framework/app/shell/Mouse.h"
#include "framework/core/GameProperties.h"
#include "framework/media/GameSound.h"
#include "game/level/field/GameFieldBase.h"
#include "tests/game/level/LevelFixture.h"

namespace leveltest {
namespace {

// Exercises the field base alone, with a small subclass that turns its two hover callbacks into
// lines of text. The fixture binds a layout, loads level 1 and sets up its background before each
// test; the tests then pass time by hand through Update, or UpdateIdle for the state under a hint.
// Results are read from the field's members, from the text shown in the layout, from the hands of
// the clock and from the count of sound loads. Mouse position and local time are set by the tests,
// so the outcome depends on neither the real mouse nor the real clock.
class CRecordingField : public CGameFieldBase {
public:
    void OnHoverBegin(const QX::TPoint<float>& p) override { log.push_back(Line("begin", p)); }
    void OnHoverEnd(const QX::TPoint<float>& p) override { log.push_back(Line("end", p)); }

    // Coordinates are cut to integers, which keeps the lines easy to compare: a hover at (100,
    // 100) gives "begin 100,100".
    static std::string Line(const char* what, const QX::TPoint<float>& p) {
        return std::string(what) + " " + std::to_string(int(p.x)) + "," + std::to_string(int(p.y));
    }
    std::vector<std::string> log;
};

class GameFieldTest : public LevelTest {
protected:
    // The base set-up comes first because it provides the scene used below. A failed ASSERT in
    // SetUp makes the test framework skip the test body, so the tests can rely on the layout,
    // level and background.
    void SetUp() override {
        LevelTest::SetUp();
        field = QX::THolder<CRecordingField>(new CRecordingField());
        layout = scene->CreateAnimation("interfaces.interface");
        ASSERT_TRUE(layout);
        field->Init(layout, nullptr);
        ASSERT_TRUE(field->LoadLevel(1));
        background = scene->CreateAnimation(field->Level.Background);
        ASSERT_TRUE(background) << field->Level.Background;
        background->PlayPart("all", 0, false);
        field->SetupScene(background);
    }
    // Clear goes before Reset because the tutorial state also holds the field; resetting this
    // holder alone would leave it alive there.
    void TearDown() override {
        if (field) field->Clear();
        field.Reset();
        layout.Reset();
        background.Reset();
        LevelTest::TearDown();
    }

    // A missing element or a null text becomes "(none)", so a comparison fails with a readable
    // message instead of building a string from a null pointer.
    std::wstring Text(const char* element, const char* sprite) {
        QX::AnimationHolder hosted = FindHosted(layout, element);
        const wchar_t* text = hosted ? hosted->GetText(sprite) : nullptr;
        return text ? text : L"(none)";
    }
    void MouseAt(int x, int y) {
        QX::GetMouse()->m_x = x;
        QX::GetMouse()->m_y = y;
    }

    QX::THolder<CRecordingField> field;
    QX::AnimationHolder layout;
    QX::AnimationHolder background;
};

TEST_F(GameFieldTest, InitAndLoadingBindTheLayoutTheLevelAndThePlate) {
    EXPECT_EQ(TutorialState.Field.Get(), static_cast<CGameFieldBase*>(field.Get()));
    EXPECT_EQ(field->LevelNumber, 1);
    EXPECT_EQ(field->Level.Background, "back_1.background");
    EXPECT_EQ(Text("_score", "_score"), L"0");
    ASSERT_TRUE(field->GetPlate());
    EXPECT_TRUE(field->GetPlate()->IsFinished());
    EXPECT_EQ(field->GetLayout().Get(), layout.Get());

    // The level editor's file wins over the number, which is still kept.
    const int goal = field->Level.Goals[0];
    // While this property names a file, LoadLevel reads that file whatever number it is given. The
    // differing first goal proves that another level was read, while LevelNumber still becomes 7.
    QX::GetGameProperties()->At("TestLevelFromLevelEditor") = L"Binary\\level_5.bin";
    EXPECT_TRUE(field->LoadLevel(7));
    EXPECT_EQ(field->LevelNumber, 7);
    EXPECT_NE(field->Level.Goals[0], goal);
    QX::GetGameProperties()->At("TestLevelFromLevelEditor") = L"";
    EXPECT_FALSE(field->LoadLevel(99));
    // The number is kept even when loading fails, so it does not show that a level is loaded; the
    // return value does.
    EXPECT_EQ(field->LevelNumber, 99);

    // TearDown calls Clear again, so a second call on a cleared field has to be harmless.
    field->Clear();
    EXPECT_FALSE(TutorialState.Field);
}

TEST_F(GameFieldTest, AHoverStartsAfterMoreThanASecondOfRest) {
    MouseAt(100, 100);
    field->Update(16.0f);  // the mouse moved here: the count starts
    field->Update(500.0f);
    // The rest now adds up to exactly 1000 ms, which is not enough. The 16 ms of the frame that
    // noticed the move are not counted, or the hover would have begun here.
    field->Update(500.0f);
    EXPECT_TRUE(field->log.empty());
    field->Update(1.0f);
    EXPECT_EQ(field->log, (std::vector<std::string>{"begin 100,100"}));
    // A hover begins once per rest, however long the mouse then stays.
    field->Update(5000.0f);
    EXPECT_EQ(field->log.size(), 1u);

    MouseAt(101, 100);
    field->Update(1.0f);
    // One pixel is enough to end the hover, and the callback gets the new position, not the one
    // where the hover began.
    EXPECT_EQ(field->log.back(), "end 101,100");
    field->Update(1000.0f);
    EXPECT_EQ(field->log.size(), 2u);
    // Again the frame of the move does not count: 1000 ms since then gave nothing, and 1000.5 ms
    // start the hover.
    field->Update(0.5f);
    EXPECT_EQ(field->log.back(), "begin 101,100");
}

TEST_F(GameFieldTest, TheCounterClimbsTowardTheMoneyAndStopsThere) {
    field->AddMoney(150);
    EXPECT_EQ(field->Money, 150);
    // AddMoney changes the real sum at once; the shown figure follows only with the updates.
    EXPECT_EQ(Text("_score", "_score"), L"0");
    field->Update(10.0f);
    EXPECT_EQ(Text("_score", "_score"), L"2");
    // The counter gains 2 in each step of 10 ms, so 1 + 74 steps reach 75 x 2 = 150. The further
    // step below shows that it does not run past the sum.
    for (int i = 0; i < 74; ++i) field->Update(10.0f);
    EXPECT_EQ(Text("_score", "_score"), L"150");
    field->Update(10.0f);
    EXPECT_FLOAT_EQ(field->ShownMoney, 150.0f);
    EXPECT_EQ(Text("_score", "_score"), L"150");
}

TEST_F(GameFieldTest, EveryThirdCoinRings) {
    std::vector<int> rings;
    for (int i = 1; i <= 7; ++i) {
        FlyObjectHolder coin = CFlyObject::Create();
        coin->value = 5;
        field->OnCoinArrived(coin);
        rings.push_back(SoundLoads("coin"));
        // The frame that starts the sound, so that the next request is not
        // taken for a repeat of this one.
        QX::HGENS::CGameSound::GetInstance()->Update(10.0f);
    }
    // The list holds the sound loads so far after each coin, so it rises at the third and the
    // sixth: 0, 0, 1, 1, 1, 2, 2. Each coin still pays its 5, which makes 35.
    EXPECT_EQ(rings, (std::vector<int>{0, 0, 1, 1, 1, 2, 2}));
    EXPECT_EQ(field->Money, 35);
    // An empty holder is ignored: it neither raises the coin count nor fails on the missing value.
    field->OnCoinArrived(FlyObjectHolder());
    EXPECT_EQ(field->CoinCount, 7);
}

TEST_F(GameFieldTest, CoinsInTheAirLandBeforeAResetZeroesTheMoney) {
    FlyObjectHolder coin = CFlyObject::Create();
    coin->value = 100;
    coin->SetDuration(1000.0f);
    // The base class is named explicitly because the handler is a member of CGameFieldBase while
    // the pointer is to the derived field.
    coin->GetArrivalEvent().push_back(QX::MakeDelegate<CGameFieldBase>(field.Get(), &CGameFieldBase::OnCoinArrived));
    field->AddFlyObject(coin);
    field->Update(10.0f);
    // The coin is 10 ms into a flight of 1000. The reset makes it arrive now and only then clears
    // the money; in the opposite order the new start would already hold 100.
    field->ResetLevel();
    EXPECT_EQ(field->CoinCount, 1);
    EXPECT_EQ(field->Money, 0);
    EXPECT_FLOAT_EQ(field->ShownMoney, 0.0f);
    EXPECT_TRUE(field->IsFlyListEmpty());
    // Nothing left to fire a second time.
    field->ResetLevel();
    EXPECT_EQ(field->CoinCount, 1);
}

TEST_F(GameFieldTest, TheRankDishShowsTheNextGoal) {
    const int* goals = field->Level.Goals;
    QX::AnimationHolder progress = FindHosted(layout, "level_progres");
    ASSERT_TRUE(progress);
    struct Case {
        int rank;
        std::wstring text;
        float progressEnd;  // < 0: as it was
    };
    const float full = 2999.0f;
    // The rank is also the index of the next goal, so rank 1 shows goals[1]. Ranks 3 and 4 have no
    // goal left: the text is a single space and the progress is full.
    const Case cases[] = {
        {0, L"$" + std::to_wstring(goals[0]), 0.0f},
        {1, L"$" + std::to_wstring(goals[1]), -1.0f},
        {2, L"$" + std::to_wstring(goals[2]), -1.0f},
        {3, L" ", full},
        {4, L" ", full},
    };
    for (const Case& c : cases) {
        // A value that no case expects by itself, so an end time left untouched can be told from
        // one that was set.
        progress->SetEndTime(123.0f);
        field->SetRang(c.rank);
        field->ShowRang();
        EXPECT_EQ(Text("_text_dish", "_count"), c.text) << c.rank;
        EXPECT_FLOAT_EQ(progress->GetEndTime(), c.progressEnd < 0 ? 123.0f : c.progressEnd) << c.rank;
    }
}

TEST_F(GameFieldTest, AGoalReachedShowsItsPanelStarAndEffect) {
    field->SetRang(4);
    field->ShowGoalPanel(0);
    ASSERT_TRUE(field->GoalPanel);
    EXPECT_STREQ(field->GoalPanel->GetName(), "star_text_1");
    EXPECT_EQ(field->GoalPanel->GetLayer(), 2022);
    // The timer starts with the panel's own length, so the panel can play to its end.
    EXPECT_FLOAT_EQ(field->GoalTimer, field->GoalPanel->GetEndTime());
    ASSERT_TRUE(field->GoalStar);
    EXPECT_STREQ(field->GoalStar->GetName(), "star_kovpak_b");
    EXPECT_TRUE(field->GoalEffect);
    EXPECT_EQ(SoundLoads("goal3"), 1);

    // The next goal while the first still plays: a new panel and star.
    QX::AnimationHolder first = field->GoalPanel;
    field->SetRang(1);
    field->ShowGoalPanel(1);
    EXPECT_STREQ(field->GoalPanel->GetName(), "star_text_1_b");
    EXPECT_STREQ(field->GoalStar->GetName(), "star_bronz_b");
    // The first panel is still held here, so its address cannot have been reused and different
    // pointers really mean a new panel.
    EXPECT_NE(field->GoalPanel.Get(), first.Get());
    EXPECT_EQ(SoundLoads("goal1"), 1);
}

// Counts the updates it receives and does nothing to end itself, so it is still in the field when
// normal updates resume.
class CCountingAction : public CActionBase {
public:
    void Start() override {}
    void Update(const float&) override { ++updates; }
    int updates = 0;
};

TEST_F(GameFieldTest, UnderAHintOnlyTheFlightsMoneyAndClockGoOn) {
    QX::THolder<CCountingAction> action(new CCountingAction());
    field->AddAction(action);
    field->AddMoney(100);
    MouseAt(5, 5);
    field->UpdateIdle(2000.0f);
    // The mouse has rested well over a second by now. The empty log below shows that idle updates
    // do not run the hover detection, although the money counter still climbs.
    field->UpdateIdle(2000.0f);
    EXPECT_EQ(action->updates, 0);
    EXPECT_TRUE(field->log.empty());
    EXPECT_EQ(Text("_score", "_score"), L"100");
    field->Update(10.0f);
    EXPECT_EQ(action->updates, 1);
}

// Plain functions, as the time source is set by function pointer. The late hour tests the wrap to
// a twelve-hour dial.
CLocalTime LateEvening() { return {23, 45, 30}; }
CLocalTime Noon() { return {12, 10, 0}; }

TEST_F(GameFieldTest, TheWallClockShowsTheLocalTime) {
    QX::AnimationHolder clock = FindHosted(background, "_clock");
    ASSERT_TRUE(clock);
    auto angle = [&](const char* hand) { return FindHosted(clock, hand)->GetRotation(); };
    const float pi = 3.14159265f;

    SetLocalTimeSource(&LateEvening);
    field->Update(0.0f);
    // 23 becomes 11, and 45 minutes add 0.75. The 30 seconds do not move this hand: they would add
    // about 0.004, well above the tolerance. The minute hand does count them, as 45.5.
    EXPECT_NEAR(angle("_hour"), 11.75f * pi / 6.0f, 1e-4f);
    EXPECT_NEAR(angle("_min"), 45.5f * pi / 30.0f, 1e-4f);
    EXPECT_NEAR(angle("_second"), 30.0f * pi / 30.0f, 1e-4f);

    SetLocalTimeSource(&Noon);
    // A step of zero is enough, as the hands follow the time source and not the elapsed time. Noon
    // counts as 0, so only the ten minutes move the hour hand.
    field->UpdateIdle(0.0f);
    EXPECT_NEAR(angle("_hour"), (10.0f / 60.0f) * pi / 6.0f, 1e-4f);
    EXPECT_NEAR(angle("_min"), 10.0f * pi / 30.0f, 1e-4f);
}

}  // namespace
}  // namespace leveltest
