/*
 * These tests step a CCurve by hand and check which calls reach the attached animations, in which
 * order, and on which update the end event fires. Scripted strategies supply the values, while the
 * two recording animations and the end handler write to one shared log. Take empties that log, so
 * each expectation covers only the calls since the previous Take. The last test works without the
 * fixture, because there the end handler gives up the curve while it is being updated.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/core/Curve.h"
#include "framework/core/Delegate.h"
#include "framework/core/DoLineCalcStrategy.h"
#include "framework/core/DoParabolaCalcStrategy.h"
#include "tests/framework/core/RecordingAnimation.h"

namespace QX {
namespace {

using Testing::CRecordingAnimation;
using Lines = std::vector<std::string>;

// A strategy that gives what a function of the time says and keeps the
// times it was asked at.
template <class V>
class CScripted : public DoBaseStrategy<V, float> {
public:
    explicit CScripted(std::function<V(float)> script) : m_script(std::move(script)) {}
    void Calc(V& value, const float& time) override {
        times.push_back(time);
        value = m_script(time);
    }
    // An empty list proves the curve never asked. The log cannot show that, since a value that did
    // not change sends nothing either.
    std::vector<float> times;

private:
    std::function<V(float)> m_script;
};

using CScriptedPoint = CScripted<TPoint<float>>;
using CScriptedFloat = CScripted<float>;

class CurveTest : public testing::Test {
protected:
    void SetUp() override {
        curve = THolder<ICurve>(new CCurve());
        first = THolder<CRecordingAnimation>(new CRecordingAnimation("first", &log));
        second = THolder<CRecordingAnimation>(new CRecordingAnimation("second", &log));
        // The end handler writes to the same log as the animations, so the place of "end" among
        // their calls is checked too.
        curve->GetEndEvent().push_back(MakeDelegate(this, &CurveTest::OnEnd));
    }

    void OnEnd(THolder<ICurve> ended) {
        EXPECT_EQ(ended, curve);
        log.push_back("end");
    }

    // Swapping empties the log in place. The vector keeps its address, which the recording
    // animations hold as a pointer.
    Lines Take() {
        Lines lines;
        lines.swap(log);
        return lines;
    }

    // Declared before the animations, so it is destroyed after them and their pointer to it stays
    // valid for their whole life.
    Lines log;
    THolder<ICurve> curve;
    THolder<CRecordingAnimation> first;
    THolder<CRecordingAnimation> second;
};

// With steps of 400 the third update would reach 1200, so the time stops at 1000 and the strategy
// is asked there once more. The fourth update finds the time already at the duration: it fires the
// end, stops the curve and asks nothing. The fifth does nothing, yet Update still returns true.
TEST_F(CurveTest, EvaluatesUpToTheDurationAndEndsOnTheUpdateAfter) {
    const THolder<CScriptedPoint> position(new CScriptedPoint([](float t) { return TPoint<float>{t / 10, 0}; }));
    curve->SetPositionStrategy(position);
    curve->AddAnimation(first);
    curve->SetDuration(1000);
    curve->SetRunning(true);
    struct Step {
        float time;
        Lines calls;
        bool running;
    };
    const Step kSteps[] = {
        {400, {"first.SetPosition 40 0"}, true},
        {800, {"first.SetPosition 80 0"}, true},
        {1000, {"first.SetPosition 100 0"}, true},  // clamped to the duration
        {1000, {"end"}, false},
        {1000, {}, false},
    };
    for (const Step& s : kSteps) {
        EXPECT_TRUE(curve->Update(400.0f));
        EXPECT_EQ(curve->GetTime(), s.time);
        EXPECT_EQ(Take(), s.calls);
        EXPECT_EQ(curve->IsRunning(), s.running);
    }
    EXPECT_EQ(position->times, (std::vector<float>{400, 800, 1000}));

    // Started over, it runs the same schedule again.
    curve->ResetTime();
    // The end cleared the running flag and ResetTime is not relied on to set it, so the curve is
    // started again by hand. The position 40 differs from the last one sent, 100, and so goes out.
    curve->SetRunning(true);
    curve->Update(400.0f);
    EXPECT_EQ(Take(), (Lines{"first.SetPosition 40 0"}));
}

// Two steps of 60 would make 120, so the time is held at 100, and the third update fires the end
// as it would with animations attached. Had the empty holder counted as an animation, the opacity
// strategy would have been asked and its times would not be empty.
TEST_F(CurveTest, WithoutAnimationsTimePassesAndNoStrategyIsAsked) {
    const THolder<CScriptedFloat> opacity(new CScriptedFloat([](float) { return 0.5f; }));
    curve->SetOpacityStrategy(opacity);
    curve->AddAnimation(THolder<IAnimation>());  // ignored
    curve->SetDuration(100);
    curve->SetRunning(true);
    curve->Update(60.0f);
    curve->Update(60.0f);
    EXPECT_EQ(curve->GetTime(), 100.0f);
    EXPECT_TRUE(Take().empty());
    curve->Update(60.0f);
    EXPECT_EQ(Take(), (Lines{"end"}));
    EXPECT_TRUE(opacity->times.empty());
}

// With a duration of 0 the time is at the end from the start, so the first running update fires
// the end without a single evaluation.
TEST_F(CurveTest, IdleAndZeroLengthCurves) {
    const THolder<CScriptedFloat> rotation(new CScriptedFloat([](float) { return 1.0f; }));
    curve->SetRotationStrategy(rotation);
    curve->AddAnimation(first);
    curve->SetDuration(0);
    EXPECT_TRUE(curve->Update(16.0f));  // not running: nothing
    EXPECT_EQ(curve->GetTime(), 0.0f);
    curve->SetRunning(true);
    curve->Update(16.0f);
    EXPECT_EQ(Take(), (Lines{"end"}));
    EXPECT_FALSE(curve->IsRunning());
    EXPECT_TRUE(rotation->times.empty());
}

TEST_F(CurveTest, PositionsAreRoundedToWholePixels) {
    struct Case {
        TPoint<float> value;
        const char* sent;
    };
    // The expected numbers follow from adding 0.5 and cutting toward zero: -2.6 becomes -2.1 and
    // then -2, and 3.5 becomes 4.0 and then 4. For negative values this differs from rounding to
    // the nearest, as -1.7 gives -1. The comparison is made on the whole pixels, so the second
    // case sends nothing although both of its floats moved.
    const Case kCases[] = {
        {{10.4f, -2.6f}, "first.SetPosition 10 -2"},
        {{10.3f, -2.9f}, nullptr},  // rounds to the same point: nothing sent
        {{3.5f, -1.7f}, "first.SetPosition 4 -1"},
        {{3.6f, -0.5f}, "first.SetPosition 4 0"},  // only y changed; the pair is sent
        {{-0.49f, 0.49f}, "first.SetPosition 0 0"},
    };
    // Captured by reference: the script reads the current case when the curve asks, so step must
    // be set before each Update.
    size_t step = 0;
    const THolder<CScriptedPoint> position(new CScriptedPoint([&](float) { return kCases[step].value; }));
    curve->SetPositionStrategy(position);
    curve->AddAnimation(first);
    curve->SetDuration(1000);
    curve->SetRunning(true);
    for (step = 0; step < std::size(kCases); ++step) {
        curve->Update(10.0f);
        const Lines expect = kCases[step].sent ? Lines{kCases[step].sent} : Lines{};
        EXPECT_EQ(Take(), expect) << step;
    }
}

TEST_F(CurveTest, SendsOnlyWhatChangedToEveryAnimationInOrder) {
    int step = 0;
    struct Frame {
        TPoint<float> position;
        float opacity, angle;
        TPoint<float> scale;
    };
    const Frame kFrames[] = {
        {{0, 0}, 0.5f, 0, {1, 2}},   // opacity and scale y
        {{5, 0}, 0.5f, 0.25f, {1, 2}},  // position and rotation
        {{5, 0}, 0.5f, 0.25f, {1, 2}},  // nothing
    };
    curve->SetPositionStrategy(THolder<CScriptedPoint>(new CScriptedPoint([&](float) { return kFrames[step].position; })));
    curve->SetOpacityStrategy(THolder<CScriptedFloat>(new CScriptedFloat([&](float) { return kFrames[step].opacity; })));
    curve->SetRotationStrategy(THolder<CScriptedFloat>(new CScriptedFloat([&](float) { return kFrames[step].angle; })));
    curve->SetScaleStrategy(THolder<CScriptedPoint>(new CScriptedPoint([&](float) { return kFrames[step].scale; })));
    curve->AddAnimation(first);
    curve->AddAnimation(second);
    curve->SetDuration(1000);
    curve->SetRunning(true);
    // The first frame sends no position and no rotation because 0, 0 and 0 match what the curve
    // starts from. Scale goes out as two calls even when one part differs. One animation receives
    // all its calls before the next gets its first.
    const Lines kExpect[] = {
        {"first.SetOpacity 0.5", "first.SetScaleX 1", "first.SetScaleY 2", "second.SetOpacity 0.5",
         "second.SetScaleX 1", "second.SetScaleY 2"},
        {"first.SetPosition 5 0", "first.SetRotation 0.25", "second.SetPosition 5 0", "second.SetRotation 0.25"},
        {},
    };
    for (step = 0; step < 3; ++step) {
        curve->Update(10.0f);
        EXPECT_EQ(Take(), kExpect[step]) << step;
    }

    // This has to come before the next Update. After the loop step is 3, one past the last frame,
    // and a strategy still attached would read beyond the table.
    curve->ClearStrategies();
    curve->Update(10.0f);
    EXPECT_TRUE(Take().empty());
}

// With false the animations are let go without a call; with true each one first gets Clear, in the
// order they were added. The final update would send 9, 9 to any animation still attached, so the
// empty log shows that none is.
TEST_F(CurveTest, ClearAnimationsClearsThemWhenAsked) {
    curve->AddAnimation(first);
    curve->AddAnimation(second);
    curve->ClearAnimations(false);
    EXPECT_TRUE(Take().empty());
    curve->AddAnimation(first);
    curve->AddAnimation(second);
    curve->ClearAnimations(true);
    EXPECT_EQ(Take(), (Lines{"first.Clear", "second.Clear"}));
    // Nothing is attached any more.
    curve->SetPositionStrategy(THolder<CScriptedPoint>(new CScriptedPoint([](float) { return TPoint<float>{9, 9}; })));
    curve->SetDuration(100);
    curve->SetRunning(true);
    curve->Update(10.0f);
    EXPECT_TRUE(Take().empty());
}

TEST_F(CurveTest, DrivesAnimationsWithTheLineAndParabolaStrategies) {
    const THolder<DoParabolaCalcStrategy> flight(new DoParabolaCalcStrategy());
    flight->SetDuration(1000);
    flight->SetPoints({0, 0}, {100, 0}, {50, -50});
    const THolder<DoLineCalcStrategy<float>> fade(new DoLineCalcStrategy<float>());
    fade->SetDuration(1000);
    // Setup takes the end value first and the start value second. The fade therefore runs from 1
    // to 0, giving 0.5 halfway, and the scale grows from 1 to 2, giving 1.5.
    fade->Setup(0.0f, 1.0f);
    const THolder<DoLineCalcStrategy<TPoint<float>>> grow(new DoLineCalcStrategy<TPoint<float>>());
    // Each strategy has its own duration, set apart from the curve's. All are 1000 here so that
    // they reach their end values on the curve's last evaluation.
    grow->SetDuration(1000);
    grow->Setup({2, 2}, {1, 1});
    curve->SetPositionStrategy(flight);
    curve->SetOpacityStrategy(fade);
    curve->SetScaleStrategy(grow);
    curve->AddAnimation(first);
    curve->SetDuration(1000);
    curve->SetRunning(true);
    curve->Update(500.0f);
    // The top of the arc, -50 up to float rounding, goes toward zero after +0.5.
    EXPECT_EQ(Take(), (Lines{"first.SetPosition 50 -49", "first.SetOpacity 0.5", "first.SetScaleX 1.5",
                             "first.SetScaleY 1.5"}));
    curve->Update(500.0f);
    EXPECT_EQ(Take(), (Lines{"first.SetPosition 100 0", "first.SetOpacity 0", "first.SetScaleX 2",
                             "first.SetScaleY 2"}));
}

// An owner that lets go of its curve when the curve ends.
struct COwner {
    THolder<ICurve> curve;
    // No curve time is -1, so a changed value also proves that the handler ran.
    float timeSeen = -1;
    // The holder is passed by value, and after the Reset it is what allows reading from the curve
    // here.
    void OnEnd(THolder<ICurve> ended) {
        curve.Reset();
        timeSeen = ended->GetTime();  // the curve still lives through the firing
    }
};

TEST(CurveLifetimeTest, AHandlerMayDropTheLastOutsideHolder) {
    COwner owner;
    owner.curve = THolder<ICurve>(new CCurve());
    owner.curve->GetEndEvent().push_back(MakeDelegate(&owner, &COwner::OnEnd));
    owner.curve->SetDuration(10);
    owner.curve->SetRunning(true);
    // The owner's holder becomes empty during the second Update, so the calls go through a plain
    // pointer. It must not be used after that call. The first update only brings the time to 10;
    // the second fires.
    ICurve* raw = owner.curve.Get();
    raw->Update(10.0f);
    raw->Update(10.0f);  // fires; the curve is freed once the firing is over
    EXPECT_FALSE(owner.curve);
    EXPECT_EQ(owner.timeSeen, 10.0f);
}

}  // namespace
}  // namespace QX
