/*
 * Builds small grids of nodes, moves or colours some of them, and checks the quads the engine
 * receives. A grid of columns by rows nodes yields (columns - 1) x (rows - 1) quads, so an inner
 * node appears in up to four of them. The texture rectangle gives both the size of the cells and
 * the texture coordinates, and the tests set it before they displace nodes. Quads are recorded on
 * each Render, and the node checks go through a helper that maps a node back to a corner of one
 * drawn quad.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "framework/media/HgeDistortionMesh.h"
#include "tests/framework/media/DrawingFixture.h"

namespace QX {
namespace {

class HgeDistortionMeshTest : public Testing::CDrawingTest {
protected:
    // Where node (column, row) of a grid was drawn: a corner of a cell that holds it.
    static const hgeVertex& DrawnNode(const std::vector<hgeQuad>& quads, int columns, int rows, int column, int row) {
        // A node in the last column or row has no cell to its right or below, so the cell before
        // it is taken. In a 5 x 5 grid node (4, 4) falls to cell (3, 3), quad 3 x 4 + 3 = 15,
        // corner [1][1], which is vertex 2. At least two columns and two rows are needed, or the
        // index goes negative.
        const int cellColumn = std::min(column, columns - 2);
        const int cellRow = std::min(row, rows - 2);
        const int corner[2][2] = {{0, 3}, {1, 2}};  // [right][down]
        const hgeQuad& quad = quads[static_cast<size_t>(cellRow * (columns - 1) + cellColumn)];
        return quad.v[corner[column - cellColumn][row - cellRow]];
    }
};

TEST_F(HgeDistortionMeshTest, TwoByTwoDrawsOneTexturedQuad) {
    hgeDistortionMesh mesh(2, 2);
    // A mesh holds one reference to the engine for itself.
    EXPECT_EQ(engine->RefCount(), references + 1);
    mesh.SetTexture(kTexture);
    mesh.SetTextureRect(64, 0, 64, 64);
    mesh.Render(10, 20);
    ASSERT_EQ(Quads().size(), 1u);
    // The coordinates are shares of a texture of 256 by 128: 64 / 256 = 0.25, 128 / 256 = 0.5 and
    // 64 / 128 = 0.5.
    Testing::ExpectDefaultQuad(Quads()[0],
                               {{10, 20, 0.25f, 0}, {74, 20, 0.5f, 0}, {74, 84, 0.5f, 0.5f}, {10, 84, 0.25f, 0.5f}},
                               kTexture, BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_ZWRITE);
}

TEST_F(HgeDistortionMeshTest, GridsWithoutCellsDrawNothing) {
    struct Case {
        int columns, rows;
    };
    // A single row or column has nodes but no cell between them; zero and negative sizes have no
    // nodes at all. Each call that touches nodes is made on every grid, since none may assume that
    // there is one.
    const Case kCases[] = {{1, 3}, {3, 1}, {1, 1}, {0, 0}, {-2, 4}};
    for (const Case& c : kCases) {
        hgeDistortionMesh mesh(c.columns, c.rows);
        mesh.SetTextureRect(0, 0, 64, 64);
        mesh.SetDisplacement(0, 0, 5, 5, HGEDISP_CENTER);
        mesh.SetColor(0, 0, 0);
        mesh.Clear(0xFF000000u, 0.1f);
        mesh.Render(0, 0);
        EXPECT_TRUE(Quads().empty()) << c.columns << " x " << c.rows;
    }
}

TEST_F(HgeDistortionMeshTest, CellsAreDrawnRowByRow) {
    hgeDistortionMesh mesh(3, 3);
    // Three nodes span two cells, so 20 pixels make cells of 10 and the middle node has the
    // texture coordinate 0.5.
    mesh.SetTextureRect(0, 0, 20, 20);  // no texture: the rectangle is the texture
    mesh.SetBlendMode(BLEND_DEFAULT);
    mesh.Render(0, 0);
    ASSERT_EQ(Quads().size(), 4u);
    const float origins[4][2] = {{0, 0}, {10, 0}, {0, 10}, {10, 10}};
    for (int q = 0; q < 4; ++q) {
        const hgeQuad& quad = Quads()[static_cast<size_t>(q)];
        EXPECT_EQ(quad.v[0].x, origins[q][0]);
        EXPECT_EQ(quad.v[0].y, origins[q][1]);
        EXPECT_EQ(quad.v[2].x, origins[q][0] + 10);
        EXPECT_EQ(quad.v[2].y, origins[q][1] + 10);
        EXPECT_EQ(quad.v[2].tx, (origins[q][0] + 10) / 20);
        EXPECT_EQ(quad.v[2].ty, (origins[q][1] + 10) / 20);
        EXPECT_EQ(quad.tex, 0u);
        EXPECT_EQ(quad.blend, BLEND_DEFAULT);
    }
}

TEST_F(HgeDistortionMeshTest, DisplacementsColoursAndClear) {
    hgeDistortionMesh mesh(5, 5);
    mesh.SetTextureRect(0, 0, 40, 40);  // cells of 10
    struct Case {
        int column, row;
        float dx, dy;
        int reference;
        float x, y;
    };
    // The reference decides what the offset is added to. The centre is (20, 20), so (2, -1) gives
    // (22, 19); node (2, 1) rests at (20, 10), so (3, 4) gives (23, 14); from the top-left the
    // offset is the position itself.
    const Case kCases[] = {
        {0, 0, 0, 0, HGEDISP_CENTER, 20, 20},  // whichever node
        {4, 4, 0, 0, HGEDISP_CENTER, 20, 20},
        {1, 3, 2, -1, HGEDISP_CENTER, 22, 19},
        {2, 1, 3, 4, HGEDISP_NODE, 23, 14},
        {3, 2, 7, 8, HGEDISP_TOPLEFT, 7, 8},
        {4, 0, 7, 8, 5, 7, 8},  // any other reference: from the top-left
    };
    for (const Case& c : kCases) mesh.SetDisplacement(c.column, c.row, c.dx, c.dy, c.reference);
    // Each index needs its own range check: column 5 of row 0 would otherwise land on node (0, 1)
    // in row-by-row storage.
    mesh.SetDisplacement(5, 0, 99, 99, HGEDISP_TOPLEFT);   // outside: nothing
    mesh.SetDisplacement(0, -1, 99, 99, HGEDISP_TOPLEFT);  // outside: nothing
    mesh.SetColor(2, 2, 0x12345678u);
    // Unchecked, column -1 of row 2 would colour node (4, 1), and the sweep over all vertices
    // below would find the stray zero.
    mesh.SetColor(-1, 2, 0);
    mesh.SetColor(2, 5, 0);
    mesh.Render(100, 0);
    ASSERT_EQ(Quads().size(), 16u);
    for (const Case& c : kCases) {
        const hgeVertex& node = DrawnNode(Quads(), 5, 5, c.column, c.row);
        EXPECT_EQ(node.x, 100 + c.x) << c.column << "," << c.row;
        EXPECT_EQ(node.y, c.y) << c.column << "," << c.row;
    }
    EXPECT_EQ(DrawnNode(Quads(), 5, 5, 2, 2).col, 0x12345678u);
    for (const hgeQuad& quad : Quads()) {
        for (const hgeVertex& v : quad.v) {
            EXPECT_TRUE(v.col == 0xFFFFFFFFu || v.col == 0x12345678u);
            // A stray displacement of 99 from the top-left would be drawn at 100 + 99 = 199 or at
            // y 99.
            EXPECT_TRUE(v.x != 199.0f && v.y != 99.0f);
        }
    }

    engine->ClearCalls();
    // Clear must undo the displacements as well as set colour and depth, so every node is checked
    // at its resting place on the grid of 10.
    mesh.Clear(0x80808080u, 0.25f);
    mesh.Render(0, 0);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 5; ++column) {
            const hgeVertex& node = DrawnNode(Quads(), 5, 5, column, row);
            EXPECT_EQ(node.x, column * 10.0f);
            EXPECT_EQ(node.y, row * 10.0f);
            EXPECT_EQ(node.col, 0x80808080u);
            EXPECT_EQ(node.z, 0.25f);
        }
    }
}

// The rectangle starts with no size, so the cells have none either and all nodes fall on the
// position given to Render. The quads are still sent: 2 x 1 cells make two.
TEST_F(HgeDistortionMeshTest, WithoutARectangleEveryQuadIsOnePoint) {
    hgeDistortionMesh mesh(3, 2);
    mesh.Render(5, 6);
    ASSERT_EQ(Quads().size(), 2u);
    for (const hgeQuad& quad : Quads()) {
        for (const hgeVertex& v : quad.v) {
            EXPECT_EQ(v.x, 5);
            EXPECT_EQ(v.y, 6);
            EXPECT_EQ(v.tx, 0);
            EXPECT_EQ(v.ty, 0);
        }
    }
}

}  // namespace
}  // namespace QX
