#include "tests/framework/app/ControlScreen.h"

#include "framework/app/EditControl.h"
#include "framework/app/ListBoxControl.h"
#include "framework/app/RadioGroupControl.h"
#include "framework/core/AnimationData.h"
#include "framework/media/Resource.h"

namespace QX::Testing {

void CControlScreen::Load(const std::string& layout, const THolder<HGENS::CScene>& scene, const char*) {
    m_scene = scene ? scene : THolder<HGENS::CScene>(new HGENS::CScene());
    const THolder<IAnimationData> data = HGENS::GetResource()->GetAnimationDataByPath(layout);
    if (!data) return;
    m_root = AnimationHolder(data->CreateAnimation());
    m_root->SetScene(SceneHolder(m_scene));
    m_root->SetDrawablesScene(SceneHolder(m_scene));
    m_root->SetX(400.0f);
    m_root->SetY(300.0f);
    m_root->UpdateTransform();
}

bool CControlScreen::Update(const float& dt) {
    const THolder<IScreen> keep(this);
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        const THolder<HGENS::CBaseControl> control = m_controls[i];
        control->Update(dt);
        if (!m_scene) return false;
    }
    m_scene->Update(dt);
    return true;
}

void CControlScreen::Destroy() {
    for (const auto& control : m_controls) control->Detach();
    if (m_root) m_root->ReleaseAll();
    if (m_scene) m_scene->Clear();
    m_scene.Reset();
    m_root.Reset();
}

void CControlScreen::UpdateRects() {
    for (const auto& control : m_controls) control->UpdateRect();
}

template <class T>
THolder<T> CControlScreen::Adopt(const THolder<T>& control, const std::string& name) {
    control->Attach(name, THolder<IScreen>(this));
    control->Reset(THolder<HGENS::CBaseControl>(control.Get()), THolder<IScreen>(this));
    return control;
}

THolder<HGENS::CButtonControl> CControlScreen::CreateButton(const std::string& name) {
    THolder<HGENS::CButtonControl> control = Adopt(THolder<HGENS::CButtonControl>(new HGENS::CButtonControl()), name);
    Append(control);
    return control;
}

THolder<HGENS::CCheckBoxControl> CControlScreen::CreateCheckBox(const std::string& name, bool checked) {
    auto control = Adopt(THolder<HGENS::CCheckBoxControl>(new HGENS::CCheckBoxControl()), name);
    control->SetChecked(checked);
    Append(control);
    return control;
}

THolder<HGENS::CSliderControl> CControlScreen::CreateSlider(const std::string& name, int value, int minimum,
                                                            int maximum, bool horizontal) {
    auto control = Adopt(THolder<HGENS::CSliderControl>(new HGENS::CSliderControl()), name);
    control->SetRange(minimum, maximum);
    control->SetHorizontal(horizontal);
    control->SetValue(value, false);
    Append(control);
    return control;
}

THolder<HGENS::CEditControl> CControlScreen::CreateEdit(const std::string& name, int maxLength) {
    auto control = Adopt(THolder<HGENS::CEditControl>(new HGENS::CEditControl()), name);
    control->SetMaxLength(maxLength);
    Append(control);
    return control;
}

THolder<HGENS::CListBoxControl> CControlScreen::CreateListBox(const std::string& name, bool withSlider) {
    auto control = Adopt(THolder<HGENS::CListBoxControl>(new HGENS::CListBoxControl()), name);
    control->SetScrollSlider(withSlider, THolder<IScreen>(this));
    Append(control);
    return control;
}

THolder<HGENS::CRadioGroupControl> CControlScreen::CreateRadioGroup(const std::string& name, int selection) {
    auto control = Adopt(THolder<HGENS::CRadioGroupControl>(new HGENS::CRadioGroupControl()), name);
    control->SetSelection(selection);
    Append(control);
    return control;
}

}  // namespace QX::Testing
