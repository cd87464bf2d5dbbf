#pragma once
// The mouse-position service: the cursor in game coordinates, written once
// per frame by the frame callback.

#include "framework/core/Holder.h"

namespace QX {

class CMouse : public CRefCount {
public:
    static THolder<CMouse> GetInstance();

    int m_x = 0;
    int m_y = 0;
    float m_fx = 0.0f;
    float m_fy = 0.0f;
};

THolder<CMouse> GetMouse();

}  // namespace QX
