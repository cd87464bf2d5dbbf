#pragma once
// The text-sprite element: draws a text in the font and with the spacing
// and alignment of a text style, at the element's place. The text is the
// style's own text until the game sets one.

#include <cstdint>
#include <string>

#include "framework/core/IFont.h"
#include "framework/core/HgeColor.h"
#include "framework/core/Holder.h"
#include "framework/core/Rect.h"
#include "framework/core/Sprite.h"
#include "framework/core/TextDescrition.h"
#include "framework/media/DrawableObject.h"

namespace QX::HGENS {

class CTextSpriteObject : public TDrawableObject<ITextSprite, IID_ITextSprite> {
public:
    static ElementHolder Create();

    bool Update(const float& dt) override;

    void Render() override;
    // The rectangle of the last layout; it ignores the rotation.
    TRect<int> GetBoundingRect() override { return m_bounds; }

    const std::wstring& GetText() override { return m_shownText; }
    void SetWideText(const std::wstring& text) override;
    void SetText(const wchar_t* text) override;
    void SetNumber(int number) override;
    std::uint32_t GetColor() override { return m_color.GetARGB(); }
    // From then on the colour track is not applied, and the text is drawn
    // with blend 2 whatever the blend track says.
    void SetColor(std::uint32_t argb) override;
    THolder<ITextDescrition> GetTextDescription() override { return m_style; }
    THolder<IFont> GetFont() override { return m_font; }

protected:
    CTextSpriteObject() = default;
    ~CTextSpriteObject() override;

private:
    void ApplyProperties() override;
    void SetTextDescription(int number);
    void Layout();
    void MeasureBounds();

    std::int32_t m_lineCount = 1;
    bool m_colorSet = false;
    hgeColor m_color{1.0f, 1.0f, 1.0f, 1.0f};
    THolder<ITextDescrition> m_style;
    THolder<IFont> m_font;
    std::wstring m_shownText;
    std::wstring m_sourceText;
    TRect<int> m_bounds;
};

// 1 + the number of line breaks (backslash, 'n') in the text.
int CountTextLines(const std::wstring& text);

}  // namespace QX::HGENS
