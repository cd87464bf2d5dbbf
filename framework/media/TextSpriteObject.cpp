/*
 * Draws a text through a font chosen by a text style. A new style number makes Update fetch style
 * and font, and Layout then picks the text to show and measures its bounds. Setting a text or
 * number runs Layout again at once. Render uses the text and line count left by the last layout,
 * so whatever affects them has to pass through Layout first.
 */
#include "framework/media/TextSpriteObject.h"

#include <algorithm>
#include <utility>

#include "framework/media/Resource.h"

namespace QX::HGENS {

namespace {

// Vertical alignments of a text style.
constexpr int kAlignBelow = 0x10;
constexpr int kAlignTop = 0x20;
constexpr int kAlignMiddle = 0x40;
// Horizontal alignments.
constexpr int kAlignCentre = 1;
constexpr int kAlignRight = 2;
// A colour set by the game is drawn with normal alpha blending.
constexpr int kSetColorBlend = 2;

}  // namespace

// Counts the two characters backslash and n, not a real line feed. Text holding two such pairs
// gives 3, and an empty text still gives 1. Comparing i + 1 with the size avoids the wrap that
// size() - 1 would have on an empty text.
int CountTextLines(const std::wstring& text) {
    int lines = 1;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == L'\\' && text[i + 1] == L'n') {
            ++lines;
            ++i;
        }
    }
    return lines;
}

ElementHolder CTextSpriteObject::Create() { return ElementHolder(new CTextSpriteObject()); }

CTextSpriteObject::~CTextSpriteObject() = default;

void CTextSpriteObject::ApplyProperties() {
    if (m_modifier) SwayPosition(*m_modifier, m_transform);
}

bool CTextSpriteObject::Update(const float& dt) {
    if (!m_owner) return true;
    // No hold of its own: whoever updates an element holds it for the call.
    CDrawableAbstract::Update(dt);
    const bool styleChanged = m_resourceIdPlayer.changed;
    // The low 16 bits name the style.
    if (styleChanged) SetTextDescription(static_cast<std::int16_t>(m_resourceIdPlayer.Value() & 0xFFFF));
    // The bounds hold absolute, scaled coordinates, so a move or a change of scale needs a new
    // layout; a change of opacity or angle does not.
    if ((m_transform.changeMask & (CTransform::kChangePosition | CTransform::kChangeScale)) || styleChanged) Layout();
    if (!m_colorSet && m_colorPlayer.changed) m_color = m_colorPlayer.Value();
    return true;
}

void CTextSpriteObject::SetTextDescription(int number) {
    THolder<IResource> registry = GetResource();
    m_style = registry ? registry->GetTextDescription(number) : THolder<ITextDescrition>();
    // Without a style the old font stays here until Layout, which Update calls next, lets it go.
    if (m_style) m_font = registry->GetFont(m_style->GetFontNumber());
}

void CTextSpriteObject::Layout() {
    // Text set before a style arrives is kept and gets measured when Update takes the style.
    if (!m_style) {
        m_font.Reset();
        return;
    }
    if (!m_font) return;
    m_font->SetTracking(m_style->GetTracking());
    m_font->SetSpacing(m_style->GetSpacing());
    m_font->SetScale(m_transform.scale.x, m_transform.scale.y);
    // The style's text shows only while no text is set, so setting an empty text brings it back.
    if (m_sourceText.empty()) {
        const wchar_t* own = m_style->GetText();
        m_shownText = own ? own : L"";
    }
    MeasureBounds();
}

void CTextSpriteObject::MeasureBounds() {
    const float x = m_transform.position.x;
    const float y = m_transform.position.y;
    const float sx = m_transform.scale.x;
    const float sy = m_transform.scale.y;
    const float height = m_font->GetHeight();
    const float ascent = static_cast<float>(m_font->GetAscent());

    // The first line's width only.
    const int width = TruncateToInt(m_font->GetTextWidth(m_shownText.c_str()) * sx);
    // With x = 100 and width = 51, right alignment starts at 49 and centre at 75, as 51 / 2 is cut
    // to 25.
    int left = TruncateToInt(x);
    switch (m_style->GetHorizontalAlign()) {
        case kAlignRight: left = TruncateToInt(x - static_cast<float>(width)); break;
        case kAlignCentre: left = TruncateToInt(x - static_cast<float>(width / 2)); break;
        default: break;
    }
    int right = left + width;

    m_lineCount = CountTextLines(m_shownText);
    const float lines = static_cast<float>(m_lineCount);
    float top = 0.0f;
    float bottom = 0.0f;
    // Examples with height 20, ascent 16, scale 1, two lines and y = 100: kAlignBelow gives 104 to
    // 144, kAlignTop 84 to 124, kAlignMiddle 78 to 118 and the default 96 to 136.
    switch (m_style->GetVerticalAlign()) {
        case kAlignBelow: {
            const float py = height * sy + y - ascent;
            // Here bottom is the smaller value; the swap after the switch puts the pair in order.
            bottom = py;
            top = height * lines + py;
            break;
        }
        case kAlignTop: {
            const float py = y - ascent;
            top = py;
            bottom = height * sy * lines + py;
            break;
        }
        case kAlignMiddle: {
            const float py = y - (ascent + height * (lines - 2.0f) * sy) * 0.5f;
            top = py - (height * sy - ascent) - height * sy * (lines - 1.0f) * 0.5f;
            bottom = ascent + py + height * sy * (lines - 1.0f) * 0.5f;
            break;
        }
        default: {
            const float py = y;
            top = py - (height * sy - ascent);
            bottom = ascent + py + height * sy * (lines - 1.0f);
            break;
        }
    }
    int topInt = TruncateToInt(top);
    int bottomInt = TruncateToInt(bottom);
    if (left > right) std::swap(left, right);
    if (topInt > bottomInt) std::swap(topInt, bottomInt);
    m_bounds = TRect<int>{left, topInt, right, bottomInt};
}

void CTextSpriteObject::Render() {
    if (!m_font || !m_style) return;
    // Every setting is given again before drawing, since the font comes from the registry and may
    // have been set differently since Layout.
    m_font->SetTracking(m_style->GetTracking());
    m_font->SetSpacing(m_style->GetSpacing());
    m_font->SetColor(m_color);
    m_font->SetOpacity(m_transform.opacity);
    m_font->SetBlendMode(m_colorSet ? kSetColorBlend : m_blendPlayer.Value());
    m_font->SetScale(m_transform.scale.x, m_transform.scale.y);
    m_font->SetRotation(m_transform.angle);
    m_font->Render(m_transform, m_shownText.c_str(), m_style->GetHorizontalAlign(), m_style->GetVerticalAlign(),
                   m_lineCount);
}

void CTextSpriteObject::SetWideText(const std::wstring& text) {
    // GetText returns a reference to m_shownText, so the argument may be this element's own
    // string; the copy keeps it apart from the assignments.
    const std::wstring copy = text;
    m_sourceText = copy;
    m_shownText = copy;
    Layout();
}

void CTextSpriteObject::SetText(const wchar_t* text) { SetWideText(text ? std::wstring(text) : std::wstring()); }

void CTextSpriteObject::SetNumber(int number) {
    m_sourceText = std::to_wstring(number);
    m_shownText = m_sourceText;
    Layout();
}

void CTextSpriteObject::SetColor(std::uint32_t argb) {
    // Stops Update from overwriting the colour with the track's value; nothing in this class
    // clears it.
    m_colorSet = true;
    m_color.SetARGB(argb);
}

}  // namespace QX::HGENS
