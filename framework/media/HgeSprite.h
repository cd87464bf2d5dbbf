#pragma once
// A textured rectangle with a hot spot: the point placed at the drawing
// position and around which the sprite turns.

#include <cstdint>

#include "framework/core/Hge.h"
#include "framework/core/RefCount.h"
#include "framework/media/HgeRect.h"

class hgeSprite {
public:
    // A rectangle in texture pixels; without a texture the texture counts as
    // 1 by 1.
    hgeSprite(HTEXTURE texture, float x, float y, float width, float height);
    hgeSprite(const hgeSprite&) = delete;
    hgeSprite& operator=(const hgeSprite&) = delete;
    ~hgeSprite();

    void Render(float x, float y);
    // A vertical scale of 0 stands for the horizontal scale.
    void RenderEx(float x, float y, float rotation, float hscale = 1.0f, float vscale = 0.0f);
    // The corners in the order top-left, top-right, bottom-right, bottom-left.
    void Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3);
    // The corners RenderEx would draw, enclosed; here a vertical scale of 0
    // is taken as it is.
    hgeRect* GetBoundingBoxEx(float x, float y, float rotation, float hscale, float vscale, hgeRect* rect) const;

    // One vertex (0 to 3), or all four for -1. Other indices change nothing.
    void SetColor(std::uint32_t color, int index = -1);
    void SetZ(float z, int index = -1);
    void SetHotSpot(float x, float y) {
        m_hotX = x;
        m_hotY = y;
    }
    void SetBlendMode(int blend) { m_quad.blend = blend; }

    void GetHotSpot(float* x, float* y) const {
        *x = m_hotX;
        *y = m_hotY;
    }
    int GetBlendMode() const { return m_quad.blend; }
    HTEXTURE GetTexture() const { return m_quad.tex; }
    float GetWidth() const { return m_width; }
    float GetHeight() const { return m_height; }
    // The rectangle in texture pixels.
    void GetTextureRect(float* x, float* y, float* width, float* height) const {
        *x = m_tx;
        *y = m_ty;
        *width = m_width;
        *height = m_height;
    }
    // 0 for an index outside 0 to 3.
    std::uint32_t GetColor(int index = 0) const { return IsVertex(index) ? m_quad.v[index].col : 0; }
    float GetZ(int index = 0) const { return IsVertex(index) ? m_quad.v[index].z : 0.0f; }

protected:
    static bool IsVertex(int index) { return index >= 0 && index < 4; }
    // The corners of RenderEx, relative to the drawing position and turned.
    void Corners(float rotation, float hscale, float vscale, float (&cx)[4], float (&cy)[4]) const;

    // Shared by all sprites; each live sprite holds one reference.
    static HGE* s_hge;

    hgeQuad m_quad{};
    float m_tx;
    float m_ty;
    float m_width;
    float m_height;
    float m_texWidth;
    float m_texHeight;
    float m_hotX = 0.0f;
    float m_hotY = 0.0f;
    bool m_xFlip = false;
    bool m_yFlip = false;
};

namespace QX::HGENS {

// The engine sprite as a counted object, so that holders can share it.
class CHGESprite : public hgeSprite, public CRefCount {
public:
    using hgeSprite::hgeSprite;
};

}  // namespace QX::HGENS
