#pragma once
// A textured grid whose nodes can be moved and coloured one by one.

#include <cstdint>
#include <vector>

#include "framework/core/Hge.h"

// References of SetDisplacement: what (dx, dy) is measured from.
constexpr int HGEDISP_NODE = 0;     // the node's own place in the grid
constexpr int HGEDISP_TOPLEFT = 1;  // the mesh's top-left corner
constexpr int HGEDISP_CENTER = 2;   // the mesh's centre

class hgeDistortionMesh {
public:
    hgeDistortionMesh(int columns, int rows);
    hgeDistortionMesh(const hgeDistortionMesh&) = delete;
    hgeDistortionMesh& operator=(const hgeDistortionMesh&) = delete;
    ~hgeDistortionMesh();

    void SetTexture(HTEXTURE texture) { m_quad.tex = texture; }
    void SetBlendMode(int blend) { m_quad.blend = blend; }
    // Lays the nodes out evenly over the rectangle, with their texture
    // coordinates.
    void SetTextureRect(float x, float y, float width, float height);
    // Every node back to its place in the grid, with the colour and z.
    void Clear(std::uint32_t color = 0xFFFFFFFFu, float z = 0.5f);
    // A node outside the grid changes nothing.
    void SetColor(int column, int row, std::uint32_t color);
    void SetDisplacement(int column, int row, float dx, float dy, int reference);
    // 0 for a node outside the grid.
    std::uint32_t GetColor(int column, int row) const;
    // The node's position measured from the reference; (0, 0) outside the grid.
    void GetDisplacement(int column, int row, float* dx, float* dy, int reference) const;
    HTEXTURE GetTexture() const { return m_quad.tex; }
    // One quad per cell, row by row.
    void Render(float x, float y);

private:
    hgeVertex* Node(int column, int row);
    const hgeVertex* Node(int column, int row) const;
    bool IsNode(int column, int row) const { return column >= 0 && column < m_columns && row >= 0 && row < m_rows; }

    // Shared by all meshes; each live mesh holds one reference.
    static HGE* s_hge;

    std::vector<hgeVertex> m_nodes;  // row by row
    int m_rows;
    int m_columns;
    float m_cellWidth = 0.0f;
    float m_cellHeight = 0.0f;
    float m_tx = 0.0f;
    float m_ty = 0.0f;
    float m_width = 0.0f;
    float m_height = 0.0f;
    hgeQuad m_quad{};
};
