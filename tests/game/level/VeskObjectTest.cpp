/*
 * Checks how a level object tests a point against its mask once it is turned and scaled, and how
 * it puts its animation into the scene and takes it out. The fixture writes a small picture, loads
 * a script that builds an animation on it, and makes a fresh scene the current one. A test then
 * registers a description where it needs a mask, creates the object from a level entry and probes
 * it with screen points. Descriptions live in a shared table, so the fixture empties it before and
 * after a test. The rectangle helper is checked at the end without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/media/Scene.h"
#include "game/data/ObjectDescript.h"
#include "game/level/field/GameScene.h"
#include "game/level/kitchen/VeskObject.h"
#include "tests/framework/media/MediaFixture.h"
#include "tools/writers/PngFile.h"

namespace QX::Testing {
namespace {

class VeskObjectTest : public CMediaTest {
protected:
    void SetUp() override {
        CMediaTest::SetUp();
        ObjectDescripts().clear();
        // "m.shelf": an 8 by 4 picture drawn from its position to the right and down.
        AddFile("Texture\\0.png", Content::WritePng(Content::CPicture(8, 4, 0xFFFFFFFF)));
        std::filesystem::remove(ByteCodePath());
        LoadScript(R"(r.AddTexture("t"); r.AddHGESpriteInfo("img", 0, 0, 0, 8, 4);
            r.CreateModule("m"); r.CreateAnimationData("shelf"); r.AddNamedPart("all", 0, 1000, 1);
            r.CreateSpriteObjectData("s"); r.AddSpriteIDResource(0, 1000);)");
        SetGameScene(scene);
    }
    void TearDown() override {
        // Undoes SetUp in reverse, so the scene and its animations are gone before the base
        // fixture is taken down.
        scene->Clear();
        scene.Reset();
        ObjectDescripts().clear();
        CMediaTest::TearDown();
    }

    // A mask over the picture, 8 by 5: all solid but cell (3, 1); its fifth
    // row is solid too, yet the last row never takes a hit.
    void Describe(const std::string& name) {
        THolder<CObjectDescript> descript(new CObjectDescript());
        descript->Name = name;
        descript->Mask = THolder<CMask>(new CMask());
        descript->Mask->Width = 8;
        descript->Mask->Height = 5;
        // Zero marks a solid cell and 1 a transparent one; 40 is 8 cells by 5 rows.
        descript->Mask->Cells.assign(40, 0);
        // Cells lie row by row, so cell (x, y) is at y * Width + x; here that is index 11.
        descript->Mask->Cells[1 * 8 + 3] = 1;
        ObjectDescripts()[name] = descript;
    }
    static CLevelObjectEntry Entry(const std::string& name, float rotation, float scale) {
        CLevelObjectEntry entry;
        entry.Name = name;
        entry.X = 100;
        entry.Y = 100;
        entry.Rotation = rotation;
        entry.ScaleX = entry.ScaleY = scale;
        entry.Opacity = 1;
        entry.Layer = 5;
        return entry;
    }

    THolder<HGENS::CScene> scene{new HGENS::CScene()};
};

// Turned a quarter and doubled, the picture covers x 92..100, y 100..116 on
// the screen: local (u, v) lies at (100 - 2v, 100 + 2u).
TEST_F(VeskObjectTest, HitsFollowTheMaskInTheObjectsOwnFrame) {
    Describe("m.shelf");
    const VeskObjectHolder object = CreateVeskObject(Entry("m.shelf", 1.5707964f, 2.0f));
    ASSERT_TRUE(object->GetAnimation());
    EXPECT_EQ(object->GetAnimation()->GetLayer(), 5);
    EXPECT_TRUE(object->Visible);
    EXPECT_TRUE(object->Enabled);
    const TRect<std::int32_t> rect = object->GetRect();
    // Doubled, the picture is 16 by 8; the quarter turn swaps the sides and sends local "down" to
    // screen left, so the rectangle ends at x = 100.
    EXPECT_EQ(rect, (TRect<std::int32_t>{92, 100, 100, 116}));
    struct SPoint {
        const char* name;
        int x, y;
        bool hit;
    };
    // Solving for the local point gives u = (y - 100) / 2 and v = (100 - x) / 2, cut to whole
    // cells. So (97, 107) gives (3.5, 1.5), the transparent cell, and (92, 103) gives v = 4, the
    // refused fifth row.
    const SPoint kPoints[] = {
        {"inside, solid cell (0, 0)", 99, 101, true},
        {"the rectangle's corner, cell (0, 0)", 100, 100, true},
        {"transparent cell (3, 1)", 97, 107, false},
        {"next to it, cell (4, 1)", 97, 109, true},
        {"the mask's last row", 92, 103, false},
        {"outside the rectangle", 101, 101, false},
        {"far outside", 10, 10, false},
    };
    for (const SPoint& p : kPoints) EXPECT_EQ(object->HitTest(TPoint<int>{p.x, p.y}), p.hit) << p.name;
}

// Turned by 45 degrees the rectangle holds corners the picture does not cover.
TEST_F(VeskObjectTest, APointInTheRectangleButOffTheTurnedShapeMisses) {
    Describe("m.shelf");
    const VeskObjectHolder object = CreateVeskObject(Entry("m.shelf", 0.7853982f, 2.0f));
    const TRect<std::int32_t> rect = object->GetRect();
    ASSERT_FALSE(rect.IsEmpty());
    // This corner is near (111, 100), which goes back to about local (4, -4), above the picture.
    EXPECT_FALSE(object->HitTest(TPoint<int>{rect.right, rect.top}));
    // Local (4.95, 2.12): cell (4, 2).
    EXPECT_TRUE(object->HitTest(TPoint<int>{104, 110}));
}

// No description, or no animation: no hit and no failure.
TEST_F(VeskObjectTest, AnObjectWithoutMaskOrAnimationTakesNoHit) {
    const VeskObjectHolder bare = CreateVeskObject(Entry("m.shelf", 0.0f, 1.0f));
    EXPECT_FALSE(bare->GetDescript());
    // The point lies on the picture, so the missing mask is what makes it miss.
    EXPECT_FALSE(bare->HitTest(TPoint<int>{101, 101}));

    // The script defines no "ghost" animation, so here the mask exists and the picture does not.
    Describe("m.ghost");
    const VeskObjectHolder ghost = CreateVeskObject(Entry("m.ghost", 0.0f, 1.0f));
    EXPECT_FALSE(ghost->GetAnimation());
    EXPECT_TRUE(ghost->GetDescript());
    EXPECT_FALSE(ghost->HitTest(TPoint<int>{0, 0}));
    EXPECT_TRUE(engine->HasLogLine("m.ghost"));
}

TEST_F(VeskObjectTest, ClearTakesTheAnimationOutOfTheScene) {
    Describe("m.shelf");
    VeskObjectHolder object = CreateVeskObject(Entry("m.shelf", 0.0f, 1.0f));
    EXPECT_EQ(scene->GetAnimationCount(), 1);
    // Nothing is cleared by hand: giving up the test's holder must be enough.
    object.Reset();
    EXPECT_EQ(scene->GetAnimationCount(), 0);
}

TEST(PointInRectTest, BoundsAreIncluded) {
    const TRect<std::int32_t> rect{10, 20, 30, 40};
    EXPECT_TRUE(PointInRect(TPoint<float>{10, 20}, rect));
    EXPECT_TRUE(PointInRect(TPoint<float>{30, 40}, rect));
    EXPECT_TRUE(PointInRect(TPoint<float>{20, 30}, rect));
    // Points are not cut to whole pixels first; 30.5 cut to 30 would lie on the edge and hit.
    EXPECT_FALSE(PointInRect(TPoint<float>{30.5f, 40}, rect));
    EXPECT_FALSE(PointInRect(TPoint<float>{10, 19.9f}, rect));
}

}  // namespace
}  // namespace QX::Testing
