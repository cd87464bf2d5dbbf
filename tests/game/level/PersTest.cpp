// The heroine's walk over the floor grid, without a scene: which cells she
// steps through, where she ends, and how she is turned on the way.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/headless/HeadlessEngine.h"
#include "framework/core/Service.h"
#include "game/level/field/GameFieldBase.h"
#include "game/level/kitchen/Pers.h"

namespace {

using Cell = QX::TPoint<int>;
using Path = std::vector<Cell>;

// Four x, y pairs in the order back left, back right, front left, front right. The back edge is
// 500 wide and the front edge 680, so columns spread apart towards the front.
constexpr float kQuad[8] = {150, 330, 650, 330, 60, 590, 740, 590};

// SetUp and TearDown are also called by hand inside the table-driven tests, once per case, so both
// must stand being run again. After such a loop gtest still calls its own TearDown.
class PersTest : public testing::Test {
protected:
    void SetUp() override {
        // The services and CurrentLevelParams outlive a single test, so both are put back here.
        // One test below moves a corner of FloorQuad, which would otherwise leak into the next.
        QX::ReleaseAllServices();
        std::copy(std::begin(kQuad), std::end(kQuad), CurrentLevelParams.FloorQuad);
        field = FieldHolder(new CGameFieldBase());
    }
    void TearDown() override {
        // The check is needed because a test that ends its cases with TearDown gets here a second
        // time with no heroine. She is detached and dropped before the field she was created with.
        if (pers) pers->Detach();
        pers.Reset();
        field.Reset();
        QX::ReleaseAllServices();
    }

public:
    // The grid is stored column by column, 16 cells to a column: cell (10, 15) is index 10 * 16 +
    // 15 = 175. There is no range check, so x and y must be 0 to 15. The method is public because
    // a lambda taking a PersTest& could not reach a protected member from a test's derived class.
    void Block(int x, int y, std::uint8_t value = 1) { field->Level.FloorGrid[x * 16 + y] = value; }
    void BlockRow(int y) {
        for (int x = 0; x < 16; ++x) Block(x, y);
    }

protected:
    // Tests place their walls first and then call this. Without walls she stands at (8, 9).
    void Start() { CreatePers(pers, field); }

    // Walks to the target and returns the cells stepped onto, in order.
    Path Walk(float x, float y) {
        pers->MoveTo(x, y);
        Path path;
        // The limit of 2000 frames ends the loop even if she never becomes idle, so callers check
        // the final cell or state themselves.
        for (int frame = 0; frame < 2000 && !pers->IsIdle(); ++frame) {
            // The cell is read before the update because MoveTo already sets the first cell of the
            // walk. Her starting cell is therefore not in the path.
            path.push_back(pers->GetCell());
            // A step lasts 60 and ends on the first frame beyond that, so 61 moves her on by
            // exactly one cell per frame and no cell is missed or listed twice.
            pers->Update(61.0f);
        }
        return path;
    }

    // Declared first, so it is destroyed after the holders below it.
    Headless::CScopedEngine engine;
    FieldHolder field;
    PersHolder pers;
};

TEST_F(PersTest, StartsIdleAtHomeAndMapsTheFloorCorners) {
    Start();
    EXPECT_TRUE(pers->IsIdle());
    EXPECT_EQ(pers->GetState(), CPers::Idle);
    EXPECT_EQ(pers->GetPosition(), (QX::TPoint<float>{8.0f, 9.0f}));

    struct Case {
        float x, y;
        QX::TPoint<float> screen;
    };
    // The four corners and the middle. At (8, 8) the left and right edges are at x 105 and 695,
    // which gives 400, and y is halfway from 330 to 590, which gives 460: plain interpolation,
    // without perspective.
    for (const Case& c : {Case{0, 0, {150, 330}}, Case{16, 0, {650, 330}}, Case{0, 16, {60, 590}},
                          Case{16, 16, {740, 590}}, Case{8, 8, {400, 460}}}) {
        const QX::TPoint<float> p = FloorToScreen(kQuad, {c.x, c.y});
        EXPECT_FLOAT_EQ(p.x, c.screen.x) << c.x << "," << c.y;
        EXPECT_FLOAT_EQ(p.y, c.screen.y) << c.x << "," << c.y;
        // ScreenToFloor is not given a quad, so the round trip relies on SetUp having copied the
        // same corners into CurrentLevelParams.
        const QX::TPoint<float> back = ScreenToFloor(p);
        EXPECT_NEAR(back.x, c.x, 1e-4f);
        EXPECT_NEAR(back.y, c.y, 1e-4f);
    }
    // The front edge is at full size whatever the quad; the back edge is
    // smaller by the ratio of the edges' widths.
    EXPECT_FLOAT_EQ(GetFloorScale({400, 590}), 1.1f);
    // 500 and 680 are the widths of the back and front edges: (0.7 * 0.735 + 0.3) * 1.1 is about
    // 0.896.
    EXPECT_FLOAT_EQ(GetFloorScale({400, 330}), (0.7f * 500.0f / 680.0f + 0.3f) * 1.1f);
    // Moves the back right corner from 650 to 500. The back edge shrinks to 350, yet the front
    // edge must keep its scale of 1.1.
    CurrentLevelParams.FloorQuad[2] = 500;
    EXPECT_FLOAT_EQ(GetFloorScale({123, 590}), 1.1f);
}

TEST_F(PersTest, TargetsAreClampedAndMovedToTheNearestFreeCellOfTheirRow) {
    struct Case {
        const char* what;
        std::vector<Cell> walls;
        float x, y;
        Cell end;
    };
    // The wall from 6 to 10 leaves 5 and 11 as the nearest free cells of row 5. From 8.0 both are
    // 3 away and 11 wins; from 8.5 it is 2.5 against 3.5; from 7.9 cell 5 wins with 2.9 against
    // 3.1.
    const std::vector<Case> cases = {
        {"outside the grid", {}, 20.0f, -3.0f, {15, 0}},
        {"clamped onto a wall", {{15, 0}, {14, 0}}, 20.0f, -3.0f, {13, 0}},
        {"a tie takes the larger x", {{6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}}, 8.0f, 5.0f, {11, 5}},
        {"nearer the right", {{6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}}, 8.5f, 5.0f, {11, 5}},
        {"nearer the left", {{6, 5}, {7, 5}, {8, 5}, {9, 5}, {10, 5}}, 7.9f, 5.0f, {5, 5}},
        {"free only to the left", {{13, 2}, {14, 2}, {15, 2}}, 14.0f, 2.0f, {12, 2}},
    };
    for (const Case& c : cases) {
        // Each case gets a new field, so the walls of one case don't remain for the next.
        SetUp();
        for (const Cell& w : c.walls) Block(w.x, w.y);
        Start();
        Walk(c.x, c.y);
        EXPECT_TRUE(pers->IsIdle()) << c.what;
        EXPECT_EQ(pers->GetCell(), c.end) << c.what;
        EXPECT_EQ(pers->GetPosition(), (QX::TPoint<float>{float(c.end.x), float(c.end.y)})) << c.what;
        TearDown();
    }
}

TEST_F(PersTest, UnreachableTargetsLeaveHerStandingAtOnce) {
    struct Case {
        const char* what;
        void (*walls)(PersTest&);
        float x, y;
    };
    // In the last case 8.3, 9.9 falls in cell (8, 9), where she already stands, since fractions
    // are cut off and not rounded.
    const Case cases[] = {
        {"a full row sends x to 8, a wall", [](PersTest& t) { t.BlockRow(3); }, 4.0f, 3.0f},
        {"a walled-off target",
         [](PersTest& t) {
             // Rings the free cell (2, 2) with eight walls. The target itself is free, so it isn't
             // moved along its row and the search has to fail.
             for (int x = 1; x <= 3; ++x)
                 for (int y = 1; y <= 3; ++y)
                     if (x != 2 || y != 2) t.Block(x, y);
         },
         2.0f, 2.0f},
        {"standing on a wall", [](PersTest& t) { t.Block(8, 9); }, 2.0f, 12.0f},
        {"her own cell", [](PersTest&) {}, 8.3f, 9.9f},
    };
    for (const Case& c : cases) {
        SetUp();
        c.walls(*this);
        Start();
        // MoveTo is called without any Update, so she must be idle as soon as it returns, not
        // after a frame.
        pers->MoveTo(c.x, c.y);
        EXPECT_TRUE(pers->IsIdle()) << c.what;
        EXPECT_EQ(pers->GetPosition(), (QX::TPoint<float>{8.0f, 9.0f})) << c.what;
        TearDown();
    }
}

TEST_F(PersTest, StepsDiagonallyFirstThenStraightTakingTheFirstOfEqualCells) {
    Start();
    // The target is cut to (3, 12), 5 columns and 3 rows away: three diagonal steps use up the
    // rows, then two straight ones finish the columns.
    const Path path = Walk(3.5f, 12.5f);
    EXPECT_EQ(path, (Path{{7, 10}, {6, 11}, {5, 12}, {4, 12}, {3, 12}}));
}

TEST_F(PersTest, EveryNonZeroLevelValueIsAWall) {
    // A column of walls with values that a path search could take for
    // distances; the only way round is the front row.
    for (int y = 0; y < 15; ++y) Block(10, y, static_cast<std::uint8_t>(y % 2 == 0 ? 2 : 200 + y));
    Start();
    const Path path = Walk(12.0f, 9.0f);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(pers->GetCell(), (Cell{12, 9}));
    // Her way must pass through (10, 15), the one open cell of the column.
    for (const Cell& c : path) EXPECT_FALSE(c.x == 10 && c.y < 15) << c.x << "," << c.y;
}

TEST_F(PersTest, LongWindingPathsAreFollowedToTheEnd) {
    // Walls on the odd columns, open at the back and the front by turns: one
    // corridor of more than 130 cells, longer than a byte can count.
    for (int x = 1; x <= 13; x += 2) {
        // Columns 1, 5, 9 and 13 are open at row 0, columns 3, 7 and 11 at row 15, so she has to
        // walk the length of each corridor to reach the next gap.
        const int gap = x % 4 == 1 ? 0 : 15;
        for (int y = 0; y < 16; ++y)
            if (y != gap) Block(x, y);
    }
    Start();
    Walk(14.0f, 15.0f);
    ASSERT_EQ(pers->GetCell(), (Cell{14, 15}));
    const Path path = Walk(0.0f, 15.0f);
    EXPECT_EQ(pers->GetCell(), (Cell{0, 15}));
    EXPECT_GE(path.size(), 110u);
    // (15, 15) is beside the start of this walk and far from its target, so a value above 127
    // shows that distances count from the target and don't wrap as in a signed byte.
    EXPECT_GT(pers->GetDistance(15, 15), 127);
}

TEST_F(PersTest, DiagonalOnlyGapsAreCrossed) {
    // The target's straight neighbours are walls; the wave goes on through
    // its diagonal one.
    Block(0, 1);
    // With (0, 1) and (1, 0) blocked, (1, 1) is the remaining way into the corner.
    Block(1, 0);
    Start();
    Walk(0.0f, 0.0f);
    EXPECT_EQ(pers->GetCell(), (Cell{0, 0}));
}

TEST_F(PersTest, IsMirroredWalkingDownColumnFiveAndUpColumnTen) {
    struct Case {
        int column, from, to;
        int state;
        bool mirrored;
    };
    // The mirroring agrees with her drift on screen. Column 5 runs from x 306.25 at the back to
    // 272.5 at the front, so walking down it leads left; column 10 runs from 462.5 to 485, so
    // there walking up leads left.
    const Case cases[] = {
        {5, 2, 12, CPers::WalkDown, true},
        {5, 12, 2, CPers::WalkUp, false},
        {10, 2, 12, CPers::WalkDown, false},
        {10, 12, 2, CPers::WalkUp, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Start();
        Walk(float(c.column), float(c.from));
        pers->MoveTo(float(c.column), float(c.to));
        EXPECT_EQ(pers->GetState(), c.state) << c.column << " from " << c.from;
        EXPECT_EQ(pers->IsMirrored(), c.mirrored) << c.column << " from " << c.from;
        EXPECT_EQ(pers->GetCell().x, c.column);
        TearDown();
    }
    // Sideways: left is mirrored, right is not.
    Start();
    pers->MoveTo(2.0f, 9.0f);
    EXPECT_EQ(pers->GetState(), CPers::WalkSide);
    EXPECT_TRUE(pers->IsMirrored());
}

TEST_F(PersTest, AStepTakesTheFirstFrameBeyondTheStepTime) {
    Start();
    pers->MoveTo(8.0f, 12.0f);
    pers->Update(30.0f);
    EXPECT_FLOAT_EQ(pers->GetPosition().y, 9.5f);
    pers->Update(30.0f);
    // Exactly the step time: on the next cell, still in the same step.
    EXPECT_FLOAT_EQ(pers->GetPosition().y, 10.0f);
    EXPECT_EQ(pers->GetCell(), (Cell{8, 10}));
    pers->Update(1.0f);
    EXPECT_EQ(pers->GetCell(), (Cell{8, 11}));
    // The time beyond 60 is dropped, not carried over: the new step starts exactly at 10.0.
    EXPECT_FLOAT_EQ(pers->GetPosition().y, 10.0f);
}

TEST_F(PersTest, HiddenSheIgnoresWalksAndPosesHoldHer) {
    Start();
    pers->Pose(CPers::Hide);
    // A pose counts as not idle, which is why a walk loop waiting for IsIdle would run to its
    // limit here.
    EXPECT_FALSE(pers->IsIdle());
    pers->MoveTo(2.0f, 2.0f);
    EXPECT_EQ(pers->GetState(), CPers::Hide);
    pers->Update(1000.0f);
    EXPECT_EQ(pers->GetPosition(), (QX::TPoint<float>{8.0f, 9.0f}));
    pers->Stand();
    EXPECT_TRUE(pers->IsIdle());
    EXPECT_EQ(pers->GetState(), CPers::Idle);
}

TEST_F(PersTest, TenIdleSecondsCallForCustomersOnce) {
    Start();
    auto calls = [&] {
        int count = 0;
        // The log is never cleared in this test, so the result is a running total, and the last
        // check expects it to stay at 1.
        for (const auto& call : engine->Sounds().Calls(::Engine::ESoundCall::StreamLoad))
            if (call.name.rfind("Sound\\L_Speech_", 0) == 0) ++count;
        return count;
    };
    pers->Update(5000.0f);
    // This makes exactly 10000, which is not enough yet; the call comes with the first time beyond
    // it.
    pers->Update(5000.0f);
    EXPECT_EQ(calls(), 0);
    pers->Update(1.0f);
    EXPECT_EQ(calls(), 1);
    // The count starts again.
    pers->Update(9999.0f);
    EXPECT_EQ(calls(), 1);
}

}  // namespace
