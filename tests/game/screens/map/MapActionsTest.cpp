// The new building's fade-in on a code-built building of a known box: its
// sparkle is fitted to the box, and the building's opacity follows the
// elapsed time.
#include <gtest/gtest.h>

#include "framework/media/Scene.h"
#include "game/screens/map/MapActions.h"
#include "tests/framework/media/MediaFixture.h"
#include "tools/writers/PngFile.h"

namespace gamescreens {
namespace {

// Runs the fade-in action on a one-sprite building placed in a scene of its own, so that its box
// is known to the pixel. Each test creates the action on the building, starts it and then calls
// Update with milliseconds, reading the building's opacity and the action's finished state after
// it. The sparkle exists once Start has run, and its emitter is compared with the building's
// bounding box.
class MapShowActionTest : public QX::Testing::CMediaTest {
protected:
    void SetUp() override {
        CMediaTest::SetUp();
        AddFile("Texture\\0.png", QX::Content::WritePng(QX::Content::CPicture(64, 64, 0xFFFFFFFF)));
        // A building of 201 by 101 pixels whose box starts at its position.
        LoadScript(R"(r.AddTexture("t"); r.AddHGESpriteInfo("box", 0, 0, 0, 201, 101);
                      r.CreateModule("m"); r.CreateAnimationData("building"); r.AddNamedPart("all", 0, 1000, 0);
                      r.CreateSpriteObjectData("house"); r.AddSpriteIDResource(0, 1000);)");
        scene = new QX::HGENS::CScene();
        building = scene->CreateAnimation("m.building");
        ASSERT_TRUE(building);
        building->SetPositionXY(100.0f, 50.0f);
        building->PlayPart("all", 0, false);
    }
    // The building is released before its scene is cleared, and both go before the base fixture is
    // taken down.
    void TearDown() override {
        building.Reset();
        if (scene) scene->Clear();
        scene.Reset();
        CMediaTest::TearDown();
    }

    QX::THolder<QX::HGENS::CScene> scene;
    QX::AnimationHolder building;
};

TEST_F(MapShowActionTest, TheSparkleCoversTheBoxAndTheBuildingFadesInOverASecond) {
    const ActionHolder action = CMapShowAction::Create(building);
    action->Start();
    // Right and bottom are position plus size: 100 + 201 = 301 and 50 + 101 = 151.
    const QX::TRect<int> box = building->GetBoundingRect();
    ASSERT_EQ(box.left, 100);
    ASSERT_EQ(box.top, 50);
    ASSERT_EQ(box.right, 301);
    ASSERT_EQ(box.bottom, 151);
    const GameParticleHolder& effect = static_cast<CMapShowAction*>(action.Get())->GetEffect();
    ASSERT_TRUE(effect);
    // Each sum halved in integers.
    EXPECT_EQ(effect->GetEmitterX(), 200.0f);
    // (50 + 151) / 2 drops its half and gives 100, while the half sizes below keep theirs: 101 / 2
    // = 50.5.
    EXPECT_EQ(effect->GetEmitterY(), 100.0f);
    EXPECT_EQ(effect->GetSettings().halfWidth, 100.5f);
    EXPECT_EQ(effect->GetSettings().halfHeight, 50.5f);
    EXPECT_FLOAT_EQ(effect->GetSettings().emissionRate, 253.7625f);
    EXPECT_EQ(effect->GetScene().Get(), static_cast<QX::IScene*>(scene.Get()));

    struct Step {
        float dt, opacity;
        bool finished;
    };
    // The opacity is the elapsed time over 1000 ms. It is full at 1000 ms, but the action reports
    // its end only in the update after that.
    for (const Step& step : {Step{250, 0.25f, false}, Step{250, 0.5f, false}, Step{500, 1.0f, false},
                             Step{50, 1.0f, true}}) {
        action->Update(step.dt);
        EXPECT_FLOAT_EQ(building->GetOpacity(), step.opacity);
        EXPECT_EQ(action->IsFinished(), step.finished);
    }
}

TEST_F(MapShowActionTest, ABuildingThatHasGoneEndsTheFadeAtOnce) {
    const ActionHolder action = CMapShowAction::Create(building);
    action->Start();
    // Playing the part again and stopping it makes the building expire, which the assertion
    // confirms before the action is updated.
    building->PlayPart("all", 1, true);
    building->Stop();
    ASSERT_TRUE(building->IsExpired());
    action->Update(100.0f);
    // Only 100 ms of the second have passed, so it is the expired building that ends the action,
    // not the time.
    EXPECT_TRUE(action->IsFinished());
}

}  // namespace
}  // namespace gamescreens
