#pragma once
// The check box: a two-state toggle. Its look is one of six parts: a prefix
// by enabled and hover ("_disabled_", "_over_" or "_") followed by "checked"
// or "unchecked".

#include "framework/app/controls/ButtonControl.h"

namespace QX::HGENS {

class CCheckBoxControl : public CButtonControl {
public:
    CCheckBoxControl() = default;

    // The look follows the checked state from the start, and again after a
    // release, instead of the button's "_up".
    void Reset(ControlHolder self, ScreenHolder screen) override;
    void OnUp(ControlHolder self, const TPoint<int>& mouse, int buttons) override;
    // Over and leave show the look for the hover flag, down only fires its
    // event; the button's over-event flag is not used.
    void OnOver(ControlHolder self) override;
    void OnLeave(ControlHolder self) override;
    void OnDown(ControlHolder self, const TPoint<int>& mouse, int buttons) override;
    // Toggles, shows the new look and announces it before the click event.
    void OnClick(ControlHolder self, const TPoint<int>& mouse, int buttons) override;
    void UpdateLook() override;
    virtual void OnCheckedChanged(ControlHolder self);

    // An equal value does nothing.
    void SetChecked(bool checked);
    bool IsChecked() const { return m_checked; }

    bool m_checked = true;
    TControlEvent CheckedChangedEvent;
};

}  // namespace QX::HGENS
