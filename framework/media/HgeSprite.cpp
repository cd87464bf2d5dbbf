/*
 * Draws a textured rectangle by keeping one quad per sprite and rewriting its corner positions
 * before each draw. The constructor fills in texture coordinates, blend mode, depth and a white
 * colour; drawing then touches only x and y, so colours and depths set between draws persist.
 * Turned drawing and bounding boxes take their corners from the same helper, so the two agree for
 * equal arguments.
 */
#include "framework/media/HgeSprite.h"

#include <cmath>

HGE* hgeSprite::s_hge = nullptr;

namespace {

// A texture whose size the engine cannot tell counts as 1 pixel, so that
// texture coordinates stay finite.
float TextureSize(int size) { return size > 0 ? static_cast<float>(size) : 1.0f; }

}  // namespace

hgeSprite::hgeSprite(HTEXTURE texture, float x, float y, float width, float height)
    : m_tx(x), m_ty(y), m_width(width), m_height(height) {
    s_hge = hgeCreate(HGE_VERSION);
    if (texture) {
        m_texWidth = TextureSize(s_hge->Texture_GetWidth(texture));
        m_texHeight = TextureSize(s_hge->Texture_GetHeight(texture));
    } else {
        m_texWidth = 1.0f;
        m_texHeight = 1.0f;
    }
    m_quad.tex = texture;
    m_quad.blend = BLEND_COLORMUL | BLEND_ALPHABLEND | BLEND_NOZWRITE;

    // Texture coordinates are fractions of the texture's size: x 32 and width 64 on a texture 256
    // wide give 0.125 and 0.375.
    const float u1 = x / m_texWidth;
    const float v1 = y / m_texHeight;
    const float u2 = (x + width) / m_texWidth;
    const float v2 = (y + height) / m_texHeight;
    // Read in pairs, the arrays run from top-left through top-right and bottom-right to
    // bottom-left. Code that writes positions must keep this order, or the picture is twisted on
    // the quad.
    const float u[4] = {u1, u2, u2, u1};
    const float v[4] = {v1, v1, v2, v2};
    for (int i = 0; i < 4; ++i) {
        m_quad.v[i].tx = u[i];
        m_quad.v[i].ty = v[i];
        m_quad.v[i].z = 0.5f;
        m_quad.v[i].col = 0xFFFFFFFFu;
    }
}

hgeSprite::~hgeSprite() { s_hge->Release(); }

void hgeSprite::Render(float x, float y) {
    // The hot spot lands on the given position: a sprite 32 wide with hot spot 8, drawn at 100,
    // spans 92 to 124.
    const float left = x - m_hotX;
    const float top = y - m_hotY;
    const float right = x + m_width - m_hotX;
    const float bottom = y + m_height - m_hotY;
    Render4V(left, top, right, top, right, bottom, left, bottom);
}

void hgeSprite::Corners(float rotation, float hscale, float vscale, float (&cx)[4], float (&cy)[4]) const {
    // Corners are measured from the hot spot, which puts it at the origin, so scaling and turning
    // leave it in place. Width 32, hot spot 8 and scale 2 give -16 to 48.
    const float tx1 = -m_hotX * hscale;
    const float ty1 = -m_hotY * vscale;
    const float tx2 = (m_width - m_hotX) * hscale;
    const float ty2 = (m_height - m_hotY) * vscale;
    const float ax[4] = {tx1, tx2, tx2, tx1};
    const float ay[4] = {ty1, ty1, ty2, ty2};
    if (rotation != 0.0f) {
        const float cosine = std::cos(rotation);
        const float sine = std::sin(rotation);
        for (int i = 0; i < 4; ++i) {
            cx[i] = ax[i] * cosine - ay[i] * sine;
            cy[i] = ax[i] * sine + ay[i] * cosine;
        }
    } else {
        for (int i = 0; i < 4; ++i) {
            cx[i] = ax[i];
            cy[i] = ay[i];
        }
    }
}

void hgeSprite::RenderEx(float x, float y, float rotation, float hscale, float vscale) {
    // Done before either branch, so both see the same scale. The bounding box function has no such
    // step: for a box that matches a default call, pass the horizontal scale twice.
    if (vscale == 0.0f) vscale = hscale;
    if (rotation != 0.0f) {
        float cx[4];
        float cy[4];
        Corners(rotation, hscale, vscale, cx, cy);
        for (int i = 0; i < 4; ++i) {
            m_quad.v[i].x = cx[i] + x;
            m_quad.v[i].y = cy[i] + y;
        }
    } else {
        // The unturned corners, written straight into the quad: most sprites
        // never turn, and this runs for every sprite drawn.
        const float left = -m_hotX * hscale + x;
        const float top = -m_hotY * vscale + y;
        const float right = (m_width - m_hotX) * hscale + x;
        const float bottom = (m_height - m_hotY) * vscale + y;
        m_quad.v[0].x = left;
        m_quad.v[0].y = top;
        m_quad.v[1].x = right;
        m_quad.v[1].y = top;
        m_quad.v[2].x = right;
        m_quad.v[2].y = bottom;
        m_quad.v[3].x = left;
        m_quad.v[3].y = bottom;
    }
    s_hge->Gfx_RenderQuad(&m_quad);
}

void hgeSprite::Render4V(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) {
    const float xs[4] = {x0, x1, x2, x3};
    const float ys[4] = {y0, y1, y2, y3};
    for (int i = 0; i < 4; ++i) {
        m_quad.v[i].x = xs[i];
        m_quad.v[i].y = ys[i];
    }
    // The corners are used exactly as given, without the hot spot, which is why Render subtracts
    // it before calling.
    s_hge->Gfx_RenderQuad(&m_quad);
}

hgeRect* hgeSprite::GetBoundingBoxEx(float x, float y, float rotation, float hscale, float vscale,
                                     hgeRect* rect) const {
    // Clearing makes the first corner replace whatever the caller's rectangle held. The returned
    // pointer is that same rectangle, not a new one.
    rect->Clear();
    float cx[4];
    float cy[4];
    Corners(rotation, hscale, vscale, cx, cy);
    for (int i = 0; i < 4; ++i) rect->Encapsulate(cx[i] + x, cy[i] + y);
    return rect;
}

void hgeSprite::SetColor(std::uint32_t color, int index) {
    if (index == -1) {
        for (hgeVertex& vertex : m_quad.v) vertex.col = color;
    } else if (IsVertex(index)) {
        m_quad.v[index].col = color;
    }
}

void hgeSprite::SetZ(float z, int index) {
    if (index == -1) {
        for (hgeVertex& vertex : m_quad.v) vertex.z = z;
    } else if (IsVertex(index)) {
        m_quad.v[index].z = z;
    }
}
