#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/Delegate.h"
#include "framework/core/Service.h"
#include "game/level/actions/FlyObject.h"
#include "game/level/actions/FlyObjectWorker.h"
#include "tests/framework/core/RecordingAnimation.h"

namespace {

using QX::TPoint;
using QX::Testing::CRecordingAnimation;
using Lines = std::vector<std::string>;

class FlyObjectTest : public testing::Test {
protected:
    void SetUp() override {
        QX::ReleaseAllServices();
        item = CFlyObject::Create();
        anim = QX::THolder<CRecordingAnimation>(new CRecordingAnimation("", &log));
        item->AddAnimation(anim);
    }
    void TearDown() override { QX::ReleaseAllServices(); }

public:
    void OnArrival(FlyObjectHolder arrived) {
        EXPECT_EQ(arrived, item);
        log.push_back("arrived");
    }
    void OnSecondArrival(FlyObjectHolder arrived) {
        EXPECT_EQ(arrived, item);
        log.push_back("arrived again");
    }
    void OnEnd(QX::THolder<QX::ICurve> ended) {
        EXPECT_EQ(ended.Get(), item.Get());
        log.push_back("end");
    }
protected:
    // Advances the item and returns the calls it made in that frame.
    Lines Step(float dt) {
        log.clear();
        item->Update(dt);
        return log;
    }

    Lines log;
    FlyObjectHolder item;
    QX::THolder<CRecordingAnimation> anim;
};

TEST_F(FlyObjectTest, StartsRunningWithNothingSet) {
    EXPECT_TRUE(item->IsRunning());
    EXPECT_EQ(item->value, 0);
    EXPECT_EQ(item->delay, 0.0f);
    EXPECT_EQ(item->GetDuration(), 0.0f);
    EXPECT_EQ(CFlyObject::Create()->GetFirstAnimation().Get(), nullptr);
    EXPECT_EQ(item->GetFirstAnimation().Get(), static_cast<QX::IAnimation*>(anim.Get()));
}

struct SStrategyCase {
    const char* name;
    float duration;
    void (*setup)(const FlyObjectHolder&);
    float time;
    Lines calls;  // what the animation is told at that time
};

const SStrategyCase kStrategyCases[] = {
    {"scale 0.5 to 1 over 400 ms, at 200", 400, [](const FlyObjectHolder& i) { SetLineScale(i, 0.5f, 1.0f); }, 200,
     {"SetScaleX 0.75", "SetScaleY 0.75"}},
    {"rotation 0 to -10 over 2000 ms, at 500", 2000,
     [](const FlyObjectHolder& i) { SetLineRotation(i, 0.0f, -10.0f); }, 500, {"SetRotation -2.5"}},
    {"opacity 1 to 0 over 200 ms, at 50", 200, [](const FlyObjectHolder& i) { SetLineOpacity(i, 1.0f, 0.0f); }, 50,
     {"SetOpacity 0.75"}},
    // The strategy gives -25 (see below); the curve places on whole pixels
    // by truncating value + 0.5.
    {"free fall from (100, 100) to (300, 100), at 500", 1000,
     [](const FlyObjectHolder& i) { SetFreeFallMotion(i, {100, 100}, {300, 100}, {0, 0.001f}); }, 500,
     {"SetPosition 200 -24"}},
    {"free fall at its end", 1000,
     [](const FlyObjectHolder& i) { SetFreeFallMotion(i, {100, 100}, {300, 100}, {0, 0.001f}); }, 1000,
     {"SetPosition 300 100"}},
    {"line from (0, 0) to (100, 50), half way", 100,
     [](const FlyObjectHolder& i) { SetLineMotion(i, {0, 0}, {100, 50}); }, 50, {"SetPosition 50 25"}},
    // Through (50, 0) from (0, 100) to (100, 100): the top of the arc half way.
    {"parabola through its via point", 1000,
     [](const FlyObjectHolder& i) { SetParabolaMotion(i, {0, 100}, {50, 0}, {100, 100}); }, 500,
     {"SetPosition 50 0"}},
};

TEST_F(FlyObjectTest, SetUpFunctionsGiveTheExpectedValues) {
    for (const SStrategyCase& c : kStrategyCases) {
        SCOPED_TRACE(c.name);
        item = CFlyObject::Create();
        anim = QX::THolder<CRecordingAnimation>(new CRecordingAnimation("", &log));
        item->AddAnimation(anim);
        item->SetDuration(c.duration);
        c.setup(item);
        EXPECT_EQ(Step(c.time), c.calls);
    }
}

// Initial velocity (0.2, -0.5): through (200, -25) at half time, at the end
// when the duration has passed.
TEST(FreeFallTest, FitsItsStartVelocityToReachTheEndAtTheDuration) {
    TFreeFall<TPoint<float>> fall;
    fall.SetDuration(1000);
    fall.Setup({100, 100}, {300, 100}, {0, 0.001f});
    TPoint<float> p;
    fall.Calc(p, 500);
    EXPECT_FLOAT_EQ(p.x, 200);
    EXPECT_FLOAT_EQ(p.y, -25);
    fall.Calc(p, 1000);
    EXPECT_FLOAT_EQ(p.x, 300);
    EXPECT_FLOAT_EQ(p.y, 100);
    fall.Calc(p, 1);
    EXPECT_FLOAT_EQ(p.x, 100.2f);
    EXPECT_FLOAT_EQ(p.y, 99.5005f);
}

// The strategies copy the duration they are built with.
TEST_F(FlyObjectTest, ALaterDurationDoesNotReachBuiltStrategies) {
    item->SetDuration(400);
    SetLineRotation(item, 0.0f, 4.0f);
    item->SetDuration(800);
    EXPECT_EQ(Step(400), Lines{"SetRotation 4"});
}

// Delay 300: with dt 50 the item stands for six frames and moves in the
// seventh; with dt 40 it stands for eight.
TEST_F(FlyObjectTest, DelayHoldsTheItemAtItsStart) {
    for (float dt : {50.0f, 40.0f}) {
        SCOPED_TRACE(dt);
        item = CFlyObject::Create();
        anim = QX::THolder<CRecordingAnimation>(new CRecordingAnimation("", &log));
        item->AddAnimation(anim);
        item->SetDuration(1000);
        SetLineMotion(item, {10, 0}, {1010, 0});
        item->delay = 300;
        const int still = dt == 50.0f ? 6 : 8;
        EXPECT_EQ(Step(dt), Lines{"SetPosition 10 0"});  // shown at its start
        for (int frame = 2; frame <= still; ++frame) EXPECT_EQ(Step(dt), Lines{}) << frame;
        EXPECT_EQ(item->GetTime(), 0.0f);
        const Lines moved = {"SetPosition " + std::to_string(10 + static_cast<int>(dt)) + " 0"};
        EXPECT_EQ(Step(dt), moved);
    }
}

// Reaching the duration in frame N draws the end in N; the end event and
// the arrival delegates, in their order, fire in N + 1, once; the worker
// drops the item at its call in N + 2.
TEST_F(FlyObjectTest, ArrivesOneFrameAfterTheEndAndLeavesTheWorkerAfterThat) {
    item->SetDuration(100);
    SetLineMotion(item, {0, 0}, {100, 0});
    item->GetEndEvent().push_back(QX::MakeDelegate<FlyObjectTest>(this, &FlyObjectTest::OnEnd));
    item->GetArrivalEvent().push_back(QX::MakeDelegate<FlyObjectTest>(this, &FlyObjectTest::OnArrival));
    item->GetArrivalEvent().push_back(QX::MakeDelegate<FlyObjectTest>(this, &FlyObjectTest::OnSecondArrival));
    CFlyObjectWorker worker;
    worker.AddFlyObject(item);
    const auto frame = [&] {
        log.clear();
        worker.UpdateFlyObjects(50.0f);
        return log;
    };
    EXPECT_EQ(frame(), Lines{"SetPosition 50 0"});
    EXPECT_EQ(frame(), Lines{"SetPosition 100 0"});  // frame N
    EXPECT_EQ(frame(), (Lines{"end", "arrived", "arrived again"}));
    EXPECT_FALSE(item->IsRunning());
    EXPECT_EQ(worker.GetFlyObjectCount(), 1);
    EXPECT_EQ(frame(), Lines{});
    EXPECT_TRUE(worker.IsFlyListEmpty());
    EXPECT_EQ(item->GetRefCount(), 1);
}

TEST_F(FlyObjectTest, AnItemNotRunningWhenAddedIsDroppedWithoutAnUpdate) {
    item->SetDuration(100);
    SetLineMotion(item, {0, 0}, {100, 0});
    item->SetRunning(false);
    CFlyObjectWorker worker;
    worker.AddFlyObject(item);
    worker.UpdateFlyObjects(50.0f);
    EXPECT_TRUE(worker.IsFlyListEmpty());
    EXPECT_EQ(log, Lines{});
    EXPECT_EQ(item->GetTime(), 0.0f);
}

// An arrival handler that starts another flight, and one that empties the
// worker, while the worker walks its list.
class CChainingField : public CFlyObjectWorker {
public:
    void Chain(FlyObjectHolder) {
        const FlyObjectHolder next = CFlyObject::Create();
        next->SetDuration(0);
        AddFlyObject(next);
        ++chained;
    }
    void Empty(FlyObjectHolder) { TakeFlyObjects(); }
    int chained = 0;
};

TEST_F(FlyObjectTest, ArrivalHandlersMayAddItemsOrEmptyTheWorker) {
    CChainingField field;
    item->SetDuration(0);
    item->GetArrivalEvent().push_back(QX::MakeDelegate(&field, &CChainingField::Chain));
    const FlyObjectHolder emptier = CFlyObject::Create();
    emptier->GetArrivalEvent().push_back(QX::MakeDelegate(&field, &CChainingField::Empty));
    field.AddFlyObject(item);
    field.UpdateFlyObjects(10);  // item arrives and chains a new one, which arrives in the same walk
    EXPECT_EQ(field.chained, 1);
    EXPECT_EQ(field.GetFlyObjectCount(), 2);
    field.AddFlyObject(emptier);
    field.UpdateFlyObjects(10);  // both gone items leave; the emptier arrives and empties the list
    EXPECT_TRUE(field.IsFlyListEmpty());
    EXPECT_EQ(item->GetRefCount(), 1);
}

}  // namespace
