/*
 * Holds a grid of vertices and draws each cell between four neighbouring nodes as one quad, so
 * moving a node bends the picture around it. Node positions are relative to the mesh's own corner
 * until Render adds the place on the screen. SetTextureRect works out the cell size that Clear and
 * the displacement methods measure with, so it has to come before them; it should follow
 * SetTexture, because texture coordinates are divided by the size of the current texture.
 */
#include "framework/media/HgeDistortionMesh.h"

#include <cstddef>

HGE* hgeDistortionMesh::s_hge = nullptr;

namespace {

// A grid of fewer than two nodes along an axis has no cells there, and its
// cells have no size rather than an infinite one.
float CellSize(float extent, int nodes) { return nodes > 1 ? extent / static_cast<float>(nodes - 1) : 0.0f; }

// Sizes of zero or below become 1, so the texture coordinates never involve a division by zero.
float TextureSize(float size) { return size > 0.0f ? size : 1.0f; }

}  // namespace

hgeDistortionMesh::hgeDistortionMesh(int columns, int rows)
    : m_rows(rows > 0 ? rows : 0), m_columns(columns > 0 ? columns : 0) {
    s_hge = hgeCreate(HGE_VERSION);
    // Both counts are widened before the product, so it is not formed in int. Negative counts have
    // become 0 and give an empty mesh.
    m_nodes.resize(static_cast<std::size_t>(m_rows) * static_cast<std::size_t>(m_columns));
    for (hgeVertex& node : m_nodes) node = hgeVertex{0.0f, 0.0f, 0.5f, 0xFFFFFFFFu, 0.0f, 0.0f};
    m_quad.tex = 0;
    m_quad.blend = BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_ZWRITE;
}

hgeDistortionMesh::~hgeDistortionMesh() { s_hge->Release(); }

// Does no range check: callers test with IsNode or stay within the loop bounds. With 5 columns,
// column 2 of row 3 is entry 17.
hgeVertex* hgeDistortionMesh::Node(int column, int row) {
    return &m_nodes[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(column)];
}

const hgeVertex* hgeDistortionMesh::Node(int column, int row) const {
    return &m_nodes[static_cast<std::size_t>(row) * static_cast<std::size_t>(m_columns) + static_cast<std::size_t>(column)];
}

std::uint32_t hgeDistortionMesh::GetColor(int column, int row) const {
    return IsNode(column, row) ? Node(column, row)->col : 0u;
}

// Example with cells 25 wide and 5 columns: a node of column 1 at x 30 reads as 5 from its own
// place, 30 from the top-left corner and -20 from the centre. Either output pointer may be null.
void hgeDistortionMesh::GetDisplacement(int column, int row, float* dx, float* dy, int reference) const {
    float x = 0.0f, y = 0.0f;
    if (IsNode(column, row)) {
        const hgeVertex* node = Node(column, row);
        x = node->x;
        y = node->y;
        if (reference == HGEDISP_NODE) {
            x -= column * m_cellWidth;
            y -= row * m_cellHeight;
        } else if (reference == HGEDISP_CENTER) {
            x -= (m_columns - 1) * m_cellWidth / 2;
            y -= (m_rows - 1) * m_cellHeight / 2;
        }
    }
    if (dx) *dx = x;
    if (dy) *dy = y;
}

void hgeDistortionMesh::SetTextureRect(float x, float y, float width, float height) {
    m_tx = x;
    m_ty = y;
    m_width = width;
    m_height = height;
    // Without a texture the rectangle's own size is the divisor, so a rectangle at 0 spans
    // coordinates 0 to 1.
    float textureWidth = width;
    float textureHeight = height;
    if (m_quad.tex) {
        textureWidth = static_cast<float>(s_hge->Texture_GetWidth(m_quad.tex));
        textureHeight = static_cast<float>(s_hge->Texture_GetHeight(m_quad.tex));
    }
    textureWidth = TextureSize(textureWidth);
    textureHeight = TextureSize(textureHeight);
    m_cellWidth = CellSize(width, m_columns);
    m_cellHeight = CellSize(height, m_rows);
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            hgeVertex* node = Node(column, row);
            node->x = column * m_cellWidth;
            node->y = row * m_cellHeight;
            // Width 100 over 5 columns gives cells of 25; with x 10 and a texture 200 wide, column
            // 2 gets (50 + 10) / 200 = 0.3.
            node->tx = (column * m_cellWidth + x) / textureWidth;
            node->ty = (row * m_cellHeight + y) / textureHeight;
        }
    }
}

// Texture coordinates are left alone, so the picture returns undistorted.
void hgeDistortionMesh::Clear(std::uint32_t color, float z) {
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            hgeVertex* node = Node(column, row);
            node->x = column * m_cellWidth;
            node->y = row * m_cellHeight;
            node->col = color;
            node->z = z;
        }
    }
}

void hgeDistortionMesh::SetColor(int column, int row, std::uint32_t color) {
    if (IsNode(column, row)) Node(column, row)->col = color;
}

// Sets the position outright instead of adding to it, so repeating a call does not move the node
// further. A reference other than node or centre measures from the top-left corner.
void hgeDistortionMesh::SetDisplacement(int column, int row, float dx, float dy, int reference) {
    if (!IsNode(column, row)) return;
    hgeVertex* node = Node(column, row);
    switch (reference) {
    case HGEDISP_NODE:
        node->x = column * m_cellWidth + dx;
        node->y = row * m_cellHeight + dy;
        break;
    case HGEDISP_CENTER:
        node->x = (m_columns - 1) * m_cellWidth / 2 + dx;
        node->y = (m_rows - 1) * m_cellHeight / 2 + dy;
        break;
    default:
        node->x = dx;
        node->y = dy;
        break;
    }
}

void hgeDistortionMesh::Render(float x, float y) {
    // The last row and column only close the cells before them: 5 columns by 4 rows give 4 x 3 =
    // 12 quads, and fewer than two nodes along an axis give none.
    for (int row = 0; row + 1 < m_rows; ++row) {
        for (int column = 0; column + 1 < m_columns; ++column) {
            const hgeVertex* corners[4] = {Node(column, row), Node(column + 1, row), Node(column + 1, row + 1),
                                           Node(column, row + 1)};
            for (int i = 0; i < 4; ++i) {
                // The screen offset goes on the copy, so the stored nodes stay relative and the
                // mesh can be drawn at several places.
                m_quad.v[i] = *corners[i];
                m_quad.v[i].x = x + corners[i]->x;
                m_quad.v[i].y = y + corners[i]->y;
            }
            s_hge->Gfx_RenderQuad(&m_quad);
        }
    }
}
