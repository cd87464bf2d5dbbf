#pragma once
// The small records the resource description makes beside the animation
// data: named parts, text styles, hosted-animation descriptions and sprite
// rectangles. All are immutable once the description has been read.

#include <string>
#include <utility>

#include "framework/core/IAnimationData.h"
#include "framework/core/IObjectData.h"
#include "framework/core/RefCount.h"
#include "framework/core/TextDescrition.h"

namespace QX::HGENS {

class CNamedPart : public INamedPart {
public:
    CNamedPart(std::string name, float start, float end, int loops)
        : m_start(start), m_end(end), m_loops(loops), m_name(std::move(name)) {}

    float GetX() override { return m_start; }
    float GetY() override { return m_end; }
    int GetLoops() override { return m_loops; }
    const char* GetName() override { return m_name.c_str(); }

private:
    float m_start;
    float m_end;
    int m_loops;
    std::string m_name;
};

class CTextDescription : public ITextDescrition {
public:
    CTextDescription(std::string name, int font, int tracking, int spacing, int alignment, int textNumber)
        : m_font(font),
          m_tracking(tracking),
          m_spacing(spacing),
          m_alignment(alignment),
          m_name(std::move(name)),
          m_textNumber(textNumber) {}

    int GetHorizontalAlign() override { return m_alignment & 0x0F; }
    int GetVerticalAlign() override { return m_alignment & 0xF0; }
    int GetFontNumber() override { return m_font; }
    int GetTracking() override { return m_tracking; }
    int GetSpacing() override { return m_spacing; }
    const char* GetName() override { return m_name.c_str(); }
    const wchar_t* GetText() override;

private:
    int m_font;
    int m_tracking;
    int m_spacing;
    int m_alignment;
    std::string m_name;
    int m_textNumber;
};

class CSubstAnimationDescription : public ISubstAnimationDescription {
public:
    // The module and the animation name of the data to host.
    CSubstAnimationDescription(std::string name, std::string substName)
        : m_name(std::move(name)), m_substName(std::move(substName)) {}

    const std::string& GetName() override { return m_name; }
    const std::string& GetSubstName() override { return m_substName; }

private:
    std::string m_name;
    std::string m_substName;
};

// A rectangle on a texture of the texture cache; the registry reads the fields.
class CHGESpriteInfo : public CRefCount {
public:
    std::string name;
    int textureId = -1;
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
};

}  // namespace QX::HGENS
