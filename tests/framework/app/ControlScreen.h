#pragma once
// A screen that only hosts controls on a layout, for the control tests.

#include <vector>

#include "framework/app/screens/ScreenAbstract.h"

namespace QX::Testing {

class CControlScreen : public HGENS::CScreenAbstract {
public:
    CControlScreen() = default;

    const std::vector<THolder<HGENS::CBaseControl>>& Controls() const { return m_controls; }
};

}  // namespace QX::Testing
