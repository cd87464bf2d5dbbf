#pragma once
// A screen that only hosts controls on a layout, for the control tests: the
// screen base's factories and control list, without its phases.

#include <string>
#include <vector>

#include "framework/app/EditControl.h"
#include "framework/app/ListBoxControl.h"
#include "framework/app/RadioGroupControl.h"
#include "framework/app/ScreenAbstract.h"
#include "framework/media/Scene.h"

namespace QX::Testing {

class CControlScreen : public HGENS::CScreenAbstract {
public:
    // The layout at (400, 300), with no part played.
    void Load(const std::string& layout, const THolder<HGENS::CScene>& scene, const char* extra) override;
    void Render() override {}
    // Updates the controls, then the scene.
    bool Update(const float& dt) override;

    // What the screen does when its layout has been shown.
    void UpdateRects();
    const std::vector<THolder<HGENS::CBaseControl>>& Controls() const { return m_controls; }
};

}  // namespace QX::Testing
