#pragma once
// The radio group: a run of check boxes "<name>_radio_1", "<name>_radio_2",
// ... of which at most one is selected. It has no animation of its own; its
// click rectangle is the union of its options'. The options are controls of
// the screen as well, made by the screen before the group is appended.

#include <string>
#include <vector>

#include "framework/app/controls/BaseControl.h"

namespace QX::HGENS {

class CCheckBoxControl;

class CRadioGroupControl : public CBaseControl {
public:
    CRadioGroupControl();
    ~CRadioGroupControl() override;

    // Has the screen make one check box per "_item_<name>_radio_<n>" part.
    void Attach(const std::string& name, const ScreenHolder& screen) override;
    void OnVisibleChanged(ControlHolder self) override;
    void OnEnabledChanged(ControlHolder self) override;
    void UpdateRect() override;
    virtual void OnSelectionChanged(ControlHolder self);

    // -1 selects none; anything outside -1 to the last option is ignored.
    void SetSelection(int index);
    // Keeps the clicked option checked and unchecks the one before it.
    void OnOptionClick(ControlHolder option, const TPoint<int>& mouse, int buttons);

    int GetSelection() const { return m_selection; }
    const std::vector<THolder<CCheckBoxControl>>& GetOptions() const { return m_options; }

    TControlEvent SelectionChangedEvent;

private:
    bool IsOption(int index) const { return index >= 0 && index < static_cast<int>(m_options.size()); }
    void DropOptions();

    std::vector<THolder<CCheckBoxControl>> m_options;
    int m_selection = -1;
    THolder<IDelegate3<void, ControlHolder, const TPoint<int>&, int>> m_optionDelegate;
};

}  // namespace QX::HGENS
