#pragma once
// A bitmap font as the text sprites and the game draw with it.

#include "framework/core/HgeColor.h"
#include "framework/core/RefCount.h"
#include "framework/core/Transform.h"

namespace QX {

class IFont : public CRefCount {
public:
    // Draws a zero-terminated text through a transform. Horizontal alignment
    // 0 left, 1 centre, 2 right; vertical 0x10, 0x20 or 0x40 (which alone
    // uses the line count).
    virtual void Render(const CTransform& transform, const wchar_t* text, int horizontalAlign, int verticalAlign,
                        int lineCount) = 0;
    // Draws at a point with the font's own scale and rotation.
    virtual void RenderAt(float x, float y, const wchar_t* text, int horizontalAlign) = 0;
    // Formats into at most 255 units and draws left-aligned.
    virtual void Printf(float x, float y, const wchar_t* format, ...) = 0;
    // The width of the first line, unscaled.
    virtual float GetTextWidth(const wchar_t* text) = 0;
    virtual float GetMaxLineWidth(const wchar_t* text) = 0;
    virtual float GetHeight() = 0;
    virtual int GetAscent() = 0;
    virtual void SetTracking(int tracking) = 0;
    virtual void SetSpacing(int spacing) = 0;
    virtual void SetOpacity(float opacity) = 0;
    virtual float GetOpacity() = 0;
    virtual bool Load(int number) = 0;
    // Always true.
    virtual bool IsValid() = 0;
    virtual void SetColor(const hgeColor& color) = 0;
    virtual hgeColor GetColor() = 0;
    virtual void SetScale(float horizontal, float vertical) = 0;
    virtual void SetBlendMode(int mode) = 0;
    virtual void SetRotation(float radians) = 0;
    virtual float GetRotation() = 0;
    virtual int GetTracking() = 0;
    virtual int GetSpacing() = 0;
};

}  // namespace QX
