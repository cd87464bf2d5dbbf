#pragma once
// A screen that only hosts controls on a layout, for the control tests.

#include <string>
#include <vector>

#include "framework/app/Screen.h"
#include "framework/app/EditControl.h"
#include "framework/app/ListBoxControl.h"
#include "framework/app/RadioGroupControl.h"
#include "framework/media/Scene.h"

namespace QX::Testing {

class CControlScreen : public IScreen {
public:
    void Load(const std::string& layout, const THolder<HGENS::CScene>& scene, const char* extra) override;
    void Render() override {}
    const std::string& GetResult() override { return m_result; }
    const std::string& GetName() override { return m_name; }
    void SetName(const std::string& name) override { m_name = name; }
    // Updates the controls, then the scene.
    bool Update(const float& dt) override;
    void Begin() override {}
    void End() override {}
    void Destroy() override;
    bool IsPopup() override { return false; }
    void SetPopup(bool) override {}

    THolder<HGENS::CButtonControl> CreateButton(const std::string& name) override;
    THolder<HGENS::CCheckBoxControl> CreateCheckBox(const std::string& name, bool checked) override;
    THolder<HGENS::CSliderControl> CreateSlider(const std::string& name, int value, int minimum, int maximum,
                                                bool horizontal) override;
    THolder<HGENS::CEditControl> CreateEdit(const std::string& name, int maxLength);
    THolder<HGENS::CListBoxControl> CreateListBox(const std::string& name, bool withSlider);
    THolder<HGENS::CRadioGroupControl> CreateRadioGroup(const std::string& name, int selection);
    AnimationHolder GetAnimation() override { return m_root; }

    // What the screen does when its layout has been shown.
    void UpdateRects();
    const std::vector<THolder<HGENS::CBaseControl>>& Controls() const { return m_controls; }

private:
    template <class T>
    THolder<T> Adopt(const THolder<T>& control, const std::string& name);
    template <class T>
    void Append(const THolder<T>& control) {
        m_controls.push_back(THolder<HGENS::CBaseControl>(control.Get()));
    }

    std::string m_name;
    std::string m_result;
    THolder<HGENS::CScene> m_scene;
    AnimationHolder m_root;
    std::vector<THolder<HGENS::CBaseControl>> m_controls;
};

}  // namespace QX::Testing
