#pragma once
// A text style: font, spacing, alignment and a text of its own. The text
// sprites draw by it; the records themselves are made by the resource
// description.

#include "framework/core/RefCount.h"

namespace QX {

class ITextDescrition : public CRefCount {
public:
    virtual int GetHorizontalAlign() = 0;  // 0 left, 1 centre, 2 right
    // Not shifted: 0x10, 0x20, 0x40.
    virtual int GetVerticalAlign() = 0;
    virtual int GetFontNumber() = 0;
    virtual int GetTracking() = 0;
    virtual int GetSpacing() = 0;
    virtual const char* GetName() = 0;
    // The style's own text from the text table; empty when it names none.
    virtual const wchar_t* GetText() = 0;
};

}  // namespace QX
