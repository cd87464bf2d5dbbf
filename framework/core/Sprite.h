#pragma once
// What the game changes on sprites and texts: colour, and the text shown.
// The sprite and text-sprite elements are media classes.

#include <cstdint>
#include <string>

#include "framework/core/IFont.h"
#include "framework/core/Holder.h"
#include "framework/core/RefCount.h"
#include "framework/core/TextDescrition.h"

namespace QX {

class ISprite : public virtual IBase {
public:
    virtual std::uint32_t GetColor() = 0;  // ARGB
    // An explicit colour with an engine blend mode, used unchanged.
    virtual void SetColor(std::uint32_t argb, int blend) = 0;

protected:
    ~ISprite() = default;
};

class ITextSprite : public virtual IBase {
public:
    // The text shown.
    virtual const std::wstring& GetText() = 0;
    virtual void SetWideText(const std::wstring& text) = 0;
    virtual void SetText(const wchar_t* text) = 0;
    virtual void SetNumber(int number) = 0;
    virtual std::uint32_t GetColor() = 0;  // ARGB
    virtual void SetColor(std::uint32_t argb) = 0;
    virtual THolder<ITextDescrition> GetTextDescription() = 0;
    virtual THolder<IFont> GetFont() = 0;

protected:
    ~ITextSprite() = default;
};

}  // namespace QX
