#pragma once
// Bitmap fonts: "Font\<n>.fnt" with its page textures. Glyphs are found by
// UTF-16 unit in a flat table, so drawing allocates nothing. In a text, the
// two characters backslash and 'n' break the line.

#include <cstdint>
#include <vector>

#include "framework/core/IFont.h"
#include "framework/core/HgeColor.h"
#include "framework/core/Holder.h"
#include "framework/core/RefCount.h"
#include "framework/core/Transform.h"
#include "framework/media/HgeSprite.h"
#include "framework/media/Texture.h"

namespace QX {

// Horizontal alignments of Render and RenderAt.
constexpr int kAlignLeft = 0;
constexpr int kAlignCenter = 1;
constexpr int kAlignRight = 2;

namespace HGENS {

// One glyph: drawn `left` pixels left of the pen and `top` pixels above its
// line; the pen then moves |advanceTo - left|.
class tagChar : public CRefCount {
public:
    std::int32_t left = 0;
    std::int32_t advanceTo = 0;
    std::int32_t top = 0;
    THolder<CHGESprite> sprite;

    float Advance() const;
};

class CFont : public IFont {
public:
    // One entry per UTF-16 unit below 0xFFFF.
    static constexpr std::size_t kGlyphCount = 65535;

    CFont();

    void Render(const CTransform& transform, const wchar_t* text, int horizontal, int vertical, int lines) override;
    void RenderAt(float x, float y, const wchar_t* text, int horizontal) override;
    void Printf(float x, float y, const wchar_t* format, ...) override;
    float GetTextWidth(const wchar_t* text) override;
    float GetMaxLineWidth(const wchar_t* text) override;
    float GetHeight() override;
    int GetAscent() override;
    void SetTracking(int tracking) override { m_tracking = tracking; }
    void SetSpacing(int spacing) override { m_spacing = spacing; }
    void SetOpacity(float opacity) override { m_opacity = opacity; }
    float GetOpacity() override { return m_opacity; }
    bool Load(int number) override;
    // Has the engine decode the page pictures of font `number` ahead of its
    // Load; returns how many pages it found.
    static int PrefetchPages(int number);
    bool IsValid() override { return true; }
    void SetColor(const hgeColor& color) override { m_color = color; }
    hgeColor GetColor() override { return m_color; }
    void SetScale(float horizontal, float vertical) override {
        m_scaleX = horizontal;
        m_scaleY = vertical;
    }
    void SetBlendMode(int mode) override;
    void SetRotation(float radians) override;
    float GetRotation() override { return m_rotation; }
    int GetTracking() override { return m_tracking; }
    int GetSpacing() override { return m_spacing; }

private:
    const tagChar* Glyph(wchar_t unit) const;
    // Advance of a glyph with tracking and the font's extra advance.
    float Step(const tagChar& glyph) const;
    // Pen x of a line of the given width by the alignment, unscaled.
    static float AlignX(int horizontal, float width);
    void PrepareSprite(CHGESprite& sprite) const;

    // The file's header: three lines of the font's line box, in the file's
    // own direction (only their distances count), and the extra advance
    // after every glyph.
    std::int32_t m_extraAdvance = 0;
    std::int32_t m_bottomLine = 0;  // the line height is its distance to the top line
    std::int32_t m_baseline = 0;    // the ascent is its distance to the top line
    std::int32_t m_topLine = 0;
    std::vector<THolder<CTexture>> m_pages;
    std::vector<THolder<tagChar>> m_glyphs;
    std::int32_t m_tracking = 0;
    std::int32_t m_spacing = 0;
    float m_opacity = 1.0f;
    hgeColor m_color{1.0f, 1.0f, 1.0f, 1.0f};
    float m_rotation = 0.0f;
    float m_sine = 0.0f;
    float m_cosine = 1.0f;
    float m_scaleX = 1.0f;
    float m_scaleY = 1.0f;
    // The engine's default mode until SetBlendMode is called.
    std::int32_t m_blend = BLEND_DEFAULT;
};

}  // namespace HGENS

}  // namespace QX
