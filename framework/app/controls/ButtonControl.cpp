/*
 * Ties a button to one animation of its screen's layout and turns control events into parts played
 * on it. Attach finds that animation, through the layout itself or through one hosted in its first
 * element, and BindTo then sets text, look and clickable area. The event handlers play their part
 * and pass the event on to CBaseControl, moving `self` in that last call. PlayPart and SetText do
 * nothing while no animation is bound.
 */
#include "framework/app/controls/ButtonControl.h"

#include "framework/app/screens/Screen.h"
#include "framework/media/Resource.h"

namespace QX::HGENS {

AnimationHolder LayoutOf(const ScreenHolder& screen) {
    if (!screen) return AnimationHolder();
    return AnimationHolder(screen->GetAnimation());
}

AnimationHolder FirstHosted(const TSmartIPtr<IDrawable, IID_IDrawable>& element) {
    const TSmartIPtr<ISubstitutedContainer, IID_ISubstitutedContainer> container(element);
    if (!container) return AnimationHolder();
    return container->GetSubstituted(0);
}

void CButtonControl::PlayPart(const char* part) {
    if (m_animation) m_animation->PlayPart(part, 0, false);
}

void CButtonControl::Reset(ControlHolder self, ScreenHolder screen) {
    SetState(THolder<ControlState>(new CBaseControlInitState()));
    FireEvent(ResetEvent, std::move(self), std::move(screen));
    PlayPart("_up");
}

void CButtonControl::OnOver(ControlHolder self) {
    PlayPart("_over");
    // OnUp leaves the flag at 0, so the first over after a release plays "_over", sets the flag
    // back to 1 and stops before the base handler. With the flag at 1 the call goes through to
    // CBaseControl.
    if (m_overEventFlag == 0) {
        m_overEventFlag = 1;
        return;
    }
    CBaseControl::OnOver(std::move(self));
}

void CButtonControl::OnLeave(ControlHolder self) {
    PlayPart("_leave");
    CBaseControl::OnLeave(std::move(self));
}

void CButtonControl::OnDown(ControlHolder self, const TPoint<int>& mouse, int buttons) {
    m_overEventFlag = 1;
    PlayPart("_down");
    CBaseControl::OnDown(std::move(self), mouse, buttons);
}

void CButtonControl::OnUp(ControlHolder self, const TPoint<int>& mouse, int buttons) {
    m_overEventFlag = 0;
    PlayPart("_up");
    CBaseControl::OnUp(std::move(self), mouse, buttons);
}

void CButtonControl::OnVisibleChanged(ControlHolder self) {
    if (m_animation) m_animation->SetShown(m_visible);
    CBaseControl::OnVisibleChanged(std::move(self));
}

void CButtonControl::OnEnabledChanged(ControlHolder self) {
    // Cleared before UpdateLook, which is virtual: the check box's override picks its part by
    // m_hover.
    m_hover = false;
    UpdateLook();
    CBaseControl::OnEnabledChanged(std::move(self));
}

void CButtonControl::OnDetach(ControlHolder self) {
    if (m_animation) m_animation->Clear();
    CBaseControl::OnDetach(std::move(self));
}

// The "_button_rect" element wins over the whole animation. With neither, m_clickRect keeps its
// last value.
void CButtonControl::UpdateRect() {
    if (m_rectElement) {
        m_clickRect = m_rectElement->GetBoundingRect();
    } else if (m_animation) {
        m_clickRect = m_animation->GetBoundingRect();
    }
}

void CButtonControl::Attach(const std::string& name, const ScreenHolder& screen) {
    CBaseControl::Attach(name, screen);
    const AnimationHolder layout = LayoutOf(screen);
    if (!layout) return;
    if (BindTo(layout)) return;
    const AnimationHolder inner = FirstHosted(layout->GetDrawable(0));
    if (inner) BindTo(inner);
}

bool CButtonControl::BindTo(const AnimationHolder& layout) {
    const AnimationHolder hosted = FirstHosted(layout->FindDrawable("_item_" + m_name));
    if (hosted) m_animation = hosted;
    // Tests the member, not `hosted`: an animation bound earlier stays in place when this layout
    // lacks the part, and counts as success.
    if (!m_animation) return false;

    const wchar_t* text = GetResource()->GetOptionalText("item_" + m_name);
    SetText(text ? std::wstring(text) : std::wstring());
    UpdateLook();
    m_animation->UpdateTransform();
    m_clickRect = m_animation->GetBoundingRect();

    // Stored even when null, which makes UpdateRect fall back to the animation's own rectangle.
    m_rectElement = m_animation->FindDrawable("_button_rect");
    if (m_rectElement) m_clickRect = m_rectElement->GetBoundingRect();
    return true;
}

void CButtonControl::UpdateLook() { PlayPart(m_enabled ? "_up" : "_disabled"); }

void CButtonControl::SetText(const std::wstring& text) {
    if (m_animation) m_animation->SetText("_text", text.c_str());
}

const wchar_t* CButtonControl::GetText() { return m_animation ? m_animation->GetText("_text") : nullptr; }

AnimationHolder CButtonControl::GetAnimation() { return m_animation; }

}  // namespace QX::HGENS
