// The basic actions on the demo content: the walk, the wait and its pose,
// the reveal sweep, the pulse, waiting for an animation part, the delegate
// and the hint.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/Delegate.h"
#include "framework/media/GameSound.h"
#include "game/data/ObjectDescript.h"
#include "game/level/actions/BasicActions.h"
#include "game/level/field/GameFieldBase.h"
#include "tests/game/level/LevelFixture.h"

namespace leveltest {
namespace {

// Four x, y pairs forming a trapezoid: the edge at y 330 runs from x 150 to 650 (500 px), the one
// at y 590 from 60 to 740 (680 px).
constexpr float kQuad[8] = {150, 330, 650, 330, 60, 590, 740, 590};

// Hosts a bare field and the objects a test places. The heroine is left empty until a test calls
// CreatePers, so tests that need only objects go without her.
class BasicActionsTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        std::copy(std::begin(kQuad), std::end(kQuad), CurrentLevelParams.FloorQuad);
        LoadObjectDescripts();
        field = FieldHolder(new CGameFieldBase());
    }
    void TearDown() override {
        // Detached while the field still exists; the base fixture is torn down last, after the
        // heroine, the objects and the field have been let go.
        if (pers) pers->Detach();
        pers.Reset();
        for (const VeskObjectHolder& object : objects) object->Clear();
        objects.clear();
        field->ClearActions();
        field.Reset();
        LevelTest::TearDown();
    }

    std::vector<::Engine::CChannelRecord> MoveSoundChannels() const {
        std::vector<::Engine::CChannelRecord> found;
        for (const auto& channel : engine->Sounds().ActiveChannels())
            if (channel.name.find("action_move") != std::string::npos) found.push_back(channel);
        return found;
    }

    // Only the height varies, since the sweep reveals by y. The object also joins the objects
    // list, which TearDown clears and the sweep test passes to its action.
    VeskObjectHolder Place(const std::string& name, float y) {
        CLevelObjectEntry entry;
        entry.Name = name;
        entry.X = 200.0f;
        entry.Y = y;
        entry.ScaleX = entry.ScaleY = 1.0f;
        entry.Opacity = 1.0f;
        entry.Layer = 3;
        VeskObjectHolder object = CreateVeskObject(entry);
        objects.push_back(object);
        return object;
    }
    static std::uint32_t Colour(const VeskObjectHolder& object) {
        const auto sprite = FirstSprite(object->GetAnimation());
        // The fallback matches none of the colours expected below, and its top byte is 0xDE, so a
        // missing sprite fails the alpha check too instead of passing as transparent.
        return sprite ? sprite->GetColor() : 0xDEADBEEFu;
    }
    // Frames of dt until the action has finished; -1 when it never does.
    static int RunToEnd(const ActionHolder& action, float dt, int limit = 1000) {
        // Counts from 1 and updates before it checks, so the result is the number of updates made:
        // 1500 ms in steps of 100 gives 15. An action already finished in Start would still return
        // 1.
        for (int frame = 1; frame <= limit; ++frame) {
            action->Update(dt);
            if (action->IsFinished()) return frame;
        }
        return -1;
    }

    FieldHolder field;
    PersHolder pers;
    VeskObjectList objects;
};

struct Counter {
    void Hit() { ++hits; }
    int hits = 0;
};

TEST_F(BasicActionsTest, TheWalkTargetsTheTruncatedCellAndEndsWhenSheStands) {
    CreatePers(pers, field);
    // Truncation and rounding part here: 7.9 becomes cell 7, where rounding would give 8.
    ActionHolder walk = CPersMoveAction::Create(pers, 7.9f, 3.2f);
    walk->Start();
    EXPECT_FALSE(pers->IsIdle());
    // The steps loop for the walk.
    QX::HGENS::CGameSound::GetInstance()->Update(1.0f);
    const auto steps = MoveSoundChannels();
    // any_of is false for an empty list, so this also proves that a step sound is playing.
    EXPECT_TRUE(std::any_of(steps.begin(), steps.end(), [](const auto& channel) { return channel.loop; }));
    int frames = 0;
    for (; frames < 1000 && !walk->IsFinished(); ++frames) {
        // The heroine moves first, so the walk judges her state of the same frame.
        pers->Update(61.0f);
        walk->Update(61.0f);
    }
    ASSERT_TRUE(walk->IsFinished());
    EXPECT_GT(frames, 1);
    EXPECT_TRUE(MoveSoundChannels().empty()) << "the steps go on after she stands";
    EXPECT_EQ(pers->GetCell(), (QX::TPoint<int>{7, 3}));

    // Idle at the target already: still one frame.
    ActionHolder again = CPersMoveAction::Create(pers, 7.0f, 3.0f);
    again->Start();
    while (!pers->IsIdle()) pers->Update(61.0f);
    // Start alone does not finish the walk, even with her idle on the target; that is decided in
    // Update.
    EXPECT_FALSE(again->IsFinished());
    again->Update(1.0f);
    EXPECT_TRUE(again->IsFinished());
}

TEST_F(BasicActionsTest, TheWaitPosesUnlessSheWorksAndStandsHerAtTheEnd) {
    CreatePers(pers, field);
    ActionHolder wait = CWaitAction::Create(1000.0f, pers, CPers::Cancel);
    wait->Start();
    EXPECT_EQ(pers->GetState(), CPers::Cancel);
    // 999 + 1 ms reaches the 1000 exactly, which pins the end to the full time and not to the
    // frame after it.
    wait->Update(999.0f);
    EXPECT_FALSE(wait->IsFinished());
    wait->Update(1.0f);
    EXPECT_TRUE(wait->IsFinished());
    EXPECT_TRUE(pers->IsIdle());

    pers->Pose(CPers::Work);
    ActionHolder atWork = CWaitAction::Create(100.0f, pers, CPers::Cancel);
    atWork->Start();
    // Work is kept over the requested Cancel pose, yet the end of the wait still makes her idle.
    EXPECT_EQ(pers->GetState(), CPers::Work);
    EXPECT_EQ(RunToEnd(atWork, 50.0f), 2);
    EXPECT_TRUE(pers->IsIdle());

    // Without a heroine it only waits.
    ActionHolder plain = CWaitAction::Create(1500.0f, PersHolder(), CWaitAction::kNoPose);
    plain->Start();
    EXPECT_EQ(RunToEnd(plain, 100.0f), 15);
}

TEST_F(BasicActionsTest, TheSweepRevealsHiddenObjectsFromTheTopDown) {
    VeskObjectHolder high = Place("Objects.tomato", 150.0f);
    VeskObjectHolder low = Place("Objects.bread", 600.0f);
    VeskObjectHolder shown = Place("Objects.cheese", 300.0f);
    // The third object stays shown, to prove that the sweep leaves visible objects alone.
    for (const VeskObjectHolder& o : {high, low}) {
        o->Visible = false;
        o->GetAnimation()->SetShown(false);
        o->GetAnimation()->SetVisible(false);
    }
    ActionHolder reveal = CShowObjectAction::Create(objects);
    reveal->Start();
    EXPECT_EQ(Colour(high), 0u);
    EXPECT_FALSE(high->GetAnimation()->IsShown());
    EXPECT_TRUE(shown->Visible);
    EXPECT_TRUE(shown->GetAnimation()->IsShown());

    // At 500 ms the sweep is at 225: 75 px past the high object, q = 0.25.
    reveal->Update(500.0f);
    EXPECT_TRUE(high->GetAnimation()->IsShown());
    EXPECT_EQ(Colour(high), hgeColor(0.8f, 0.3f, 0.3f, 0.5f).GetARGB());
    // Only the alpha byte is checked: the sweep at 225 has not come near y 600, so the object must
    // still be transparent.
    EXPECT_EQ(Colour(low) >> 24, 0u);
    // The animation is shown as soon as the sweep passes, but the object's own Visible flag waits
    // for the end of the action.
    EXPECT_FALSE(high->Visible);

    // 500 + 1499 = 1999 ms, one short of the end.
    reveal->Update(1499.0f);
    EXPECT_FALSE(reveal->IsFinished());
    reveal->Update(1.0f);
    EXPECT_TRUE(reveal->IsFinished());
    EXPECT_TRUE(high->Visible && low->Visible);
    EXPECT_TRUE(low->GetAnimation()->IsVisible());
    EXPECT_EQ(Colour(high), 0xFF000000u);

    // Nothing hidden: the sweep still takes its 2000 ms.
    ActionHolder idle = CShowObjectAction::Create(objects);
    idle->Start();
    EXPECT_EQ(RunToEnd(idle, 100.0f), 20);
}

TEST_F(BasicActionsTest, ThePulseScalesOnceAndEndsEarlyWhenTheObjectIsTaken) {
    VeskObjectHolder tomato = Place("Objects.tomato", 250.0f);
    ActionHolder pulse = CLightObjectAction::Create(tomato, 0.2f, 3000.0f, true);
    pulse->Start();
    EXPECT_EQ(Colour(tomato), 0xFF663333u);
    pulse->Update(1500.0f);
    // Half of the 3000 ms is the peak of the single pulse: 1 + 0.2 = 1.2.
    EXPECT_NEAR(tomato->GetAnimation()->GetScale().x, 1.2f, 1e-4f);
    // Disabling stands for the object being taken. The next update must end the pulse at 1501 of
    // 3000 ms and restore scale and colour, or the object would stay enlarged.
    tomato->Enabled = false;
    pulse->Update(1.0f);
    EXPECT_TRUE(pulse->IsFinished());
    EXPECT_FLOAT_EQ(tomato->GetAnimation()->GetScale().x, 1.0f);
    EXPECT_FLOAT_EQ(tomato->GetAnimation()->GetScale().y, 1.0f);
    EXPECT_EQ(Colour(tomato), 0xFF000000u);

    // The animation form knows no flags and runs its whole time.
    ActionHolder plain = CLightObjectAction::Create(tomato->GetAnimation(), 0.5f, 1000.0f, false);
    plain->Start();
    // The tomato is still disabled here, yet the pulse takes its full 1000 / 100 = 10 updates.
    EXPECT_EQ(RunToEnd(plain, 100.0f), 10);
    EXPECT_FLOAT_EQ(tomato->GetAnimation()->GetScale().x, 1.0f);
}

TEST_F(BasicActionsTest, AnimationWaitExecuteAndHint) {
    VeskObjectHolder stove = Place("Objects.stove", 360.0f);
    QX::AnimationHolder animation = stove->GetAnimation();
    // Hidden first, so that the check after Start proves the wait itself shows the animation.
    animation->SetShown(false);
    ActionHolder wait = CAnimationWaitAction::Create(animation, "all", 1, false);
    wait->Start();
    EXPECT_TRUE(animation->IsShown());
    int frames = 0;
    for (; frames < 100 && !wait->IsFinished(); ++frames) {
        // The test advances the animation itself; the wait watches for the part to end.
        animation->Update(100.0f);
        wait->Update(100.0f);
    }
    EXPECT_TRUE(wait->IsFinished());
    EXPECT_GE(frames, 10);

    // An empty delegate calls nothing; a given one runs once, at Start.
    ActionHolder none = CExecuteAction::Create(nullptr);
    none->Start();
    EXPECT_TRUE(none->IsFinished());
    Counter counter;
    ActionHolder call = CExecuteAction::Create(QX::MakeDelegate(&counter, &Counter::Hit));
    field->AddAction(CWaitAction::Create(100.0f, PersHolder(), CWaitAction::kNoPose));
    field->AddAction(call);
    // The call is queued behind a 100 ms wait. After 50 ms it has not run; 50 + 60 passes the 100,
    // and the third, short update gives the queue the frame in which the successor starts.
    field->Update(50.0f);
    EXPECT_EQ(counter.hits, 0);
    field->Update(60.0f);
    field->Update(1.0f);
    EXPECT_EQ(counter.hits, 1);

    ActionHolder hint = CShowHintAction::Create(3, scene, animation);
    hint->Start();
    EXPECT_TRUE(hint->IsFinished());
    EXPECT_EQ(TutorialState.CurrentRow, 3);
    // Compares the pointers: the tutorial must point at this very animation, not at another of the
    // same name.
    EXPECT_EQ(TutorialState.Target.Get(), animation.Get());
}

}  // namespace
}  // namespace leveltest
