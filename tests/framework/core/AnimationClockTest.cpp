// The animation object's clock: parts, loops, speed, the end event and the
// visibility timer, frame by frame.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "tests/framework/core/AnimationFixtures.h"

namespace QX::Testing {
namespace {

// 100, 200, ... up to `last`.
std::vector<float> Steps(float first, float last, float step) {
    std::vector<float> times;
    for (float t = first; t <= last; t += step) times.push_back(t);
    return times;
}

std::vector<float> Join(std::initializer_list<std::vector<float>> parts) {
    std::vector<float> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

struct ClockCase {
    const char* name;
    int loops;      // given to PlayPart
    int partLoops;  // the part's own count
    float speed;
    std::vector<float> times;  // the clock after each update of dt 100
    std::vector<int> ends;     // the updates in which the end event fired
};

void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }

const std::vector<ClockCase>& ClockCases() {
    static const std::vector<ClockCase> cases = {
        // The end time (999) is shown for one frame; the end comes in the next.
        {"once", 1, 0, 1.0f, Join({Steps(100, 900, 100), {999, 999, 999}}), {11}},
        // At the first end the clock jumps back without adding the step.
        {"twice", 2, 0, 1.0f, Join({Steps(100, 900, 100), {999, 0}, Steps(100, 900, 100), {999, 999, 999}}), {22}},
        {"for ever", -1, 0, 1.0f, Join({Steps(100, 900, 100), {999, 0}, Steps(100, 900, 100), {999, 0, 100}}), {}},
        // Loops 0 takes the part's count; a count of 0 at the end becomes -1.
        {"own count 0", 0, 0, 1.0f, Join({Steps(100, 900, 100), {999, 0}, Steps(100, 900, 100), {999, 0}}), {}},
        {"own count 1", 0, 1, 1.0f, Join({Steps(100, 900, 100), {999, 999}}), {11}},
        {"speed 2", 1, 0, 2.0f, {200, 400, 600, 800, 999, 999, 999}, {6}},
        {"speed 0", 1, 0, 0.0f, {0, 0, 0, 0, 0}, {}},
    };
    return cases;
}

class ClockTest : public AnimationTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockTest, FollowsTheSchedule) {
    const ClockCase& c = GetParam();
    THolder<CTestData> data = MakeData("clock");
    data->Part("_show", 0, 1000, c.partLoops).Element("sprite");
    THolder<IAnimation> animation = data->CreateAnimation();
    CountLife(*animation);
    CEndRecorder ends;
    ends.Attach(*animation);
    animation->SetSpeed(c.speed);
    ASSERT_TRUE(animation->PlayPart("_show", c.loops, false));
    EXPECT_EQ(animation->GetStartTime(), 0.0f);
    EXPECT_EQ(animation->GetEndTime(), 999.0f);

    std::vector<float> times;
    for (size_t i = 0; i < c.times.size(); ++i) {
        ends.frame = static_cast<int>(i) + 1;
        EXPECT_TRUE(animation->Update(100.0f));
        times.push_back(animation->GetTime());
    }
    EXPECT_EQ(times, c.times);
    EXPECT_EQ(ends.frames, c.ends);
    EXPECT_EQ(animation->IsFinished(), !c.ends.empty());
    // The drawables are updated in every frame, finished or not, at speed 0 too.
    EXPECT_EQ(ElementOf(*animation, "sprite")->updates, static_cast<int>(c.times.size()));
    animation->Clear();
}

INSTANTIATE_TEST_SUITE_P(Parts, ClockTest, ::testing::ValuesIn(ClockCases()),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

// A fixture of one playing animation of a part [0, 1000) with one drawable
// and one sound element.
class PlayingTest : public AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        data = MakeData("anim");
        data->Part("_show", 0, 1000).Part("_idle", 2000, 2300).Element("sprite").Element("voice", EKind::Sound);
        animation = data->CreateAnimation();
        CountLife(*animation);
        sprite = ElementOf(*animation, "sprite");
        voice = ElementOf(*animation, "voice");
    }
    void TearDown() override {
        animation->Clear();
        animation.Reset();
        data.Reset();
        AnimationTest::TearDown();
    }

    THolder<CTestData> data;
    THolder<IAnimation> animation;
    CTestElement* sprite = nullptr;
    CTestElement* voice = nullptr;
};

TEST_F(PlayingTest, SoundsAndClockStandStillOnceFinished) {
    ASSERT_TRUE(animation->PlayPart("_show", 1, false));
    for (int i = 0; i < 11; ++i) animation->Update(100.0f);
    ASSERT_TRUE(animation->IsFinished());
    EXPECT_EQ(voice->updates, 11);  // the frame that processes the end still updates them
    animation->Update(100.0f);
    EXPECT_EQ(voice->updates, 11);
    EXPECT_EQ(sprite->updates, 12);
    EXPECT_EQ(animation->GetTime(), 999.0f);
}

TEST_F(PlayingTest, StopLoopingMakesThePassUnderWayTheLast) {
    CEndRecorder ends;
    ends.Attach(*animation);
    ASSERT_TRUE(animation->PlayPart("_show", -1, false));
    for (int i = 1; i <= 15; ++i) {
        ends.frame = i;
        animation->Update(100.0f);
    }
    EXPECT_EQ(animation->GetTime(), 400.0f);  // second pass
    animation->StopLooping();
    for (int i = 16; i <= 30; ++i) {
        ends.frame = i;
        animation->Update(100.0f);
    }
    EXPECT_EQ(ends.frames, std::vector<int>{22});
}

TEST_F(PlayingTest, EndHandlerReplaysAPartInTheSameUpdate) {
    std::vector<float> seenByHandler;
    struct CReplay {
        IAnimation* animation;
        std::vector<float>* seen;
        void OnEnd(AnimationHolder ended) {
            seen->push_back(ended->GetTime());
            animation->PlayPart("_idle", 1, false);
        }
    } replay{animation.Get(), &seenByHandler};
    animation->GetEndEvent().push_back(MakeDelegate(&replay, &CReplay::OnEnd));

    ASSERT_TRUE(animation->PlayPart("_show", 1, false));
    for (int i = 0; i < 10; ++i) animation->Update(100.0f);
    EXPECT_EQ(sprite->lastTime, 999.0f);
    animation->Update(100.0f);
    // The end fired at 999; the same frame's element update follows "_idle".
    EXPECT_EQ(seenByHandler, std::vector<float>{999.0f});
    EXPECT_EQ(sprite->lastTime, 2000.0f);
    EXPECT_FALSE(animation->IsFinished());
    animation->Update(100.0f);
    animation->Update(100.0f);
    animation->Update(100.0f);
    EXPECT_EQ(animation->GetTime(), 2299.0f);
    animation->Update(100.0f);
    EXPECT_EQ(seenByHandler, (std::vector<float>{999.0f, 2299.0f}));
    // The handler replayed "_idle" again inside its own end.
    EXPECT_EQ(sprite->lastTime, 2000.0f);
    animation->GetEndEvent().clear();
}

TEST_F(PlayingTest, MissingPartStopsAndExpiresWhenAutoRemoveWasSet) {
    ASSERT_TRUE(animation->PlayPart("_show", 1, true));
    animation->Update(100.0f);
    Journal().clear();
    EXPECT_FALSE(animation->PlayPart("_nothing", 1, false));
    // Stop: a still frame at the end time, every element evaluated there.
    EXPECT_EQ(animation->GetTime(), 999.0f);
    EXPECT_TRUE(animation->IsFinished());
    EXPECT_TRUE(animation->IsExpired());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"stop voice", "update@999/0 sprite", "update@999/0 voice"}));
    EXPECT_FALSE(animation->Update(100.0f));
    // A later PlayPart does not clear the expiry.
    EXPECT_TRUE(animation->PlayPart("_show", 1, false));
    EXPECT_FALSE(animation->Update(100.0f));
}

TEST_F(PlayingTest, AutoRemoveExpiresAfterTheEndEvent) {
    CEndRecorder ends;
    ends.Attach(*animation);
    ASSERT_TRUE(animation->PlayPart("_show", 1, true));
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(animation->Update(100.0f));
    ends.frame = 11;
    EXPECT_FALSE(animation->Update(100.0f));
    EXPECT_EQ(ends.frames, std::vector<int>{11});
}

TEST_F(PlayingTest, StillFramesAndPartialPlayback) {
    animation->SetFrame(300.0f);
    EXPECT_TRUE(animation->IsFinished());
    EXPECT_EQ(sprite->lastTime, 300.0f);
    EXPECT_EQ(animation->GetStartTime(), 300.0f);
    EXPECT_EQ(animation->GetEndTime(), 300.0f);

    // PlayFrom keeps the end and plays once from the given time.
    animation->SetEndTime(600.0f);
    animation->PlayFrom(400.0f);
    animation->Update(100.0f);
    animation->Update(100.0f);
    EXPECT_EQ(animation->GetTime(), 600.0f);
    animation->Update(100.0f);
    EXPECT_TRUE(animation->IsFinished());

    // StartPart brings the elements up to date at once.
    const int before = sprite->updates;
    ASSERT_TRUE(animation->StartPart("_idle", 1, false));
    EXPECT_EQ(sprite->updates, before + 1);
    EXPECT_EQ(sprite->lastTime, 2000.0f);
}

struct TimerCase {
    const char* name;
    bool hide;
    std::vector<float> times;
    std::vector<bool> visible;
};

void PrintTo(const TimerCase& c, std::ostream* os) { *os << c.name; }

class VisibilityTimerTest : public PlayingTest, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(VisibilityTimerTest, FlipsAfterTheDelay) {
    const TimerCase& c = GetParam();
    ASSERT_TRUE(animation->PlayPart("_show", 1, false));
    animation->SetVisibilityTimer(500.0f, c.hide);
    // The elements were evaluated at the start once.
    EXPECT_EQ(sprite->updates, 1);
    std::vector<float> times;
    std::vector<bool> visible;
    for (size_t i = 0; i < c.times.size(); ++i) {
        animation->Update(100.0f);
        times.push_back(animation->GetTime());
        visible.push_back(animation->IsVisible());
    }
    EXPECT_EQ(times, c.times);
    EXPECT_EQ(visible, c.visible);
}

INSTANTIATE_TEST_SUITE_P(
    Delays, VisibilityTimerTest,
    ::testing::Values(
        // Frozen for 500 ms; the frame in which the timer runs out updates nothing.
        TimerCase{"hide", true, {0, 0, 0, 0, 0, 100, 200}, {false, false, false, false, true, true, true}},
        TimerCase{"show", false, {100, 200, 300, 400, 400, 400}, {true, true, true, true, false, false}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayingTest, PlayPartUnfreezes) {
    animation->SetVisible(false);
    ASSERT_TRUE(animation->PlayPart("_show", 1, false));
    EXPECT_TRUE(animation->IsVisible());
    animation->Update(100.0f);
    EXPECT_EQ(animation->GetTime(), 100.0f);
}

TEST_F(PlayingTest, HideOnEndTwiceAddsTwoHandlers) {
    animation->HideOnEnd();
    animation->HideOnEnd();
    CEndRecorder ends;
    ends.Attach(*animation);
    ASSERT_TRUE(animation->PlayPart("_show", 1, false));
    for (int i = 0; i < 11; ++i) animation->Update(100.0f);
    EXPECT_FALSE(animation->IsVisible());
    EXPECT_EQ(ends.frames.size(), 1u);
    // Frozen: not even the drawables are updated any more.
    const int before = sprite->updates;
    animation->Update(100.0f);
    EXPECT_EQ(sprite->updates, before);
    // Life counter, two hide handlers and the recorder.
    EXPECT_EQ(animation->GetEndEvent().size(), 4u);
    animation->GetEndEvent().clear();
}

}  // namespace
}  // namespace QX::Testing
