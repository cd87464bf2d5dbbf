/*
 * Keeps a checked flag and shows it through the inherited animation. Clicks and SetChecked change
 * the flag, refresh the look and then fire CheckedChangedEvent, so listeners find the new state in
 * place.
 */
#include "framework/app/controls/CheckBoxControl.h"

#include "framework/app/screens/Screen.h"

#include <string>

namespace QX::HGENS {

void CCheckBoxControl::Reset(ControlHolder self, ScreenHolder screen) {
    SetState(THolder<ControlState>(new CBaseControlInitState()));
    FireEvent(ResetEvent, std::move(self), std::move(screen));
    UpdateLook();
}

void CCheckBoxControl::OnUp(ControlHolder self, const TPoint<int>& mouse, int buttons) {
    m_overEventFlag = 0;
    UpdateLook();
    CBaseControl::OnUp(std::move(self), mouse, buttons);
}

void CCheckBoxControl::OnOver(ControlHolder self) {
    CBaseControl::OnOver(std::move(self));
    UpdateLook();
}

void CCheckBoxControl::OnLeave(ControlHolder self) {
    CBaseControl::OnLeave(std::move(self));
    UpdateLook();
}

void CCheckBoxControl::OnDown(ControlHolder self, const TPoint<int>& mouse, int buttons) {
    CBaseControl::OnDown(std::move(self), mouse, buttons);
}

// `self` is copied for the checked event and moved into the click event, which therefore has to
// come last.
void CCheckBoxControl::OnClick(ControlHolder self, const TPoint<int>& mouse, int buttons) {
    m_checked = !m_checked;
    UpdateLook();
    OnCheckedChanged(self);
    CBaseControl::OnClick(std::move(self), mouse, buttons);
}

void CCheckBoxControl::UpdateLook() {
    // Disabled wins over hover: a disabled, hovered, checked box plays "_disabled_checked"; once
    // enabled and still hovered, "_over_checked".
    const char* prefix = !m_enabled ? "_disabled_" : m_hover ? "_over_" : "_";
    PlayPart((std::string(prefix) + (m_checked ? "checked" : "unchecked")).c_str());
}

void CCheckBoxControl::OnCheckedChanged(ControlHolder self) { FireEvent(CheckedChangedEvent, std::move(self)); }

void CCheckBoxControl::SetChecked(bool checked) {
    if (checked == m_checked) return;
    // Listeners run inside this call and may let go of the box, so it is held until the end.
    const auto keepAlive = KeepAlive(this);
    m_checked = checked;
    UpdateLook();
    OnCheckedChanged(Self());
}

}  // namespace QX::HGENS
