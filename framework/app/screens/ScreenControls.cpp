// The screen's control factories: each control is made, bound to the layout
// part of its name, reset, given its kind's own setting and kept by the
// screen from then on.

#include "framework/app/controls/ButtonControl.h"
#include "framework/app/controls/CheckBoxControl.h"
#include "framework/app/controls/EditControl.h"
#include "framework/app/controls/ListBoxControl.h"
#include "framework/app/controls/RadioGroupControl.h"
#include "framework/app/screens/ScreenAbstract.h"
#include "framework/app/controls/SliderControl.h"

namespace QX::HGENS {

template <class T>
THolder<T> CScreenAbstract::KeepControl(const THolder<T>& control) {
    m_controls.push_back(control);
    return control;
}

THolder<CListBoxControl> CScreenAbstract::CreateListBox(const std::string& name, bool withSlider) {
    const THolder<CListBoxControl> listBox(new CListBoxControl());
    BindControl(listBox, name);
    // The scroll slider is made through this screen and kept before the list.
    listBox->SetScrollSlider(withSlider, THolder<IScreen>(this));
    return KeepControl(listBox);
}

THolder<CEditControl> CScreenAbstract::CreateEdit(const std::string& name, int maxLength) {
    const THolder<CEditControl> edit(new CEditControl());
    BindControl(edit, name);
    edit->SetMaxLength(maxLength);
    return KeepControl(edit);
}

THolder<CSliderControl> CScreenAbstract::CreateSlider(const std::string& name, int value, int minimum, int maximum,
                                                      bool horizontal) {
    const THolder<CSliderControl> slider(new CSliderControl());
    BindControl(slider, name);
    slider->SetRange(minimum, maximum);
    slider->SetHorizontal(horizontal);
    slider->SetValue(value, false);
    return KeepControl(slider);
}

THolder<CRadioGroupControl> CScreenAbstract::CreateRadioGroup(const std::string& name, int selected) {
    const THolder<CRadioGroupControl> group(new CRadioGroupControl());
    BindControl(group, name);
    group->SetSelection(selected);
    return KeepControl(group);
}

THolder<CCheckBoxControl> CScreenAbstract::CreateCheckBox(const std::string& name, bool checked) {
    const THolder<CCheckBoxControl> checkBox(new CCheckBoxControl());
    BindControl(checkBox, name);
    checkBox->SetChecked(checked);
    return KeepControl(checkBox);
}

THolder<CButtonControl> CScreenAbstract::CreateButton(const std::string& name) {
    const THolder<CButtonControl> button(new CButtonControl());
    BindControl(button, name);
    return KeepControl(button);
}

}  // namespace QX::HGENS
