/*
 * Turns the polled mouse position and buttons into control events by way of small state objects.
 * Update runs the current state, which tests the click rectangle and, when something changed,
 * installs the next state through SetState; the states call the On methods, and these fire the
 * event lists. A new control has no state and ignores the mouse until one is installed, as Reset
 * and SetEnabled do.
 */
#include "framework/app/controls/BaseControl.h"

#include "framework/app/shell/Mouse.h"
#include "framework/app/screens/Screen.h"
#include "framework/core/EngineRef.h"

namespace QX::HGENS {

CBaseControl::~CBaseControl() { m_state.Reset(); }

bool CBaseControl::UpdateState(const float& dt) {
    // A handler run by the state may drop the last outside holder.
    const auto keepAlive = KeepAlive(this);
    // The local holder keeps the state alive while its own update replaces it in m_state.
    if (THolder<ControlState> state = m_state) state->Update(dt);
    return true;
}

void CBaseControl::OnDetach(ControlHolder self) { FireEvent(DetachEvent, std::move(self)); }

void CBaseControl::Attach(const std::string& name, const ScreenHolder&) {
    m_name = name;
    m_hover = false;
}

void CBaseControl::Detach() { OnDetach(Self()); }

bool CBaseControl::Update(const float& dt) { return m_visible ? UpdateState(dt) : true; }

void CBaseControl::Reset(ControlHolder self, ScreenHolder screen) {
    SetState(THolder<ControlState>(new CBaseControlOutState()));
    FireEvent(ResetEvent, std::move(self), std::move(screen));
}

void CBaseControl::OnOver(ControlHolder self) {
    // Set before the event, so that handlers already see the new hover flag.
    m_hover = true;
    FireEvent(OverEvent, std::move(self));
}

void CBaseControl::OnLeave(ControlHolder self) {
    m_hover = false;
    FireEvent(LeaveEvent, std::move(self));
}

void CBaseControl::OnDown(ControlHolder self, const TPoint<int>& mouse, int buttons) {
    FireEvent(DownEvent, std::move(self), mouse, buttons);
}

void CBaseControl::OnUp(ControlHolder self, const TPoint<int>& mouse, int buttons) {
    FireEvent(UpEvent, std::move(self), mouse, buttons);
}

void CBaseControl::OnClick(ControlHolder self, const TPoint<int>& mouse, int buttons) {
    FireEvent(ClickEvent, std::move(self), mouse, buttons);
}

void CBaseControl::OnVisibleChanged(ControlHolder self) { FireEvent(VisibleChangedEvent, std::move(self)); }

void CBaseControl::OnEnabledChanged(ControlHolder self) { FireEvent(EnabledChangedEvent, std::move(self)); }

void CBaseControl::SetVisible(bool visible) {
    if (visible == m_visible) return;
    m_visible = visible;
    OnVisibleChanged(Self());
}

void CBaseControl::SetEnabled(bool enabled) {
    // Setting the same value again neither fires the event nor restarts the state.
    if (enabled == m_enabled) return;
    const auto keepAlive = KeepAlive(this);
    m_enabled = enabled;
    OnEnabledChanged(Self());
    if (enabled) {
        SetState(THolder<ControlState>(new CBaseControlInitState()));
    } else {
        SetState(THolder<ControlState>(new CBaseControlDisabledState()));
    }
}

bool CBaseControl::SetState(const THolder<ControlState>& state) {
    if (!state) return false;
    // The argument is a reference, and a handler run by Enter could change the holder behind it.
    const THolder<ControlState> next = state;
    const ControlState* before = m_state.Get();
    if (!next->Enter(this)) return false;
    // Suppose Over gives way to Out and a LeaveEvent handler disables the control: Disabled is
    // then current instead of Over, so Out is dropped and Disabled stays.
    if (m_state.Get() != before) return false;
    // The old state may be the caller; the caller keeps it alive itself.
    m_state = next;
    return true;
}

// The position is written even when the answer is false. With left 10 and right 20, both x = 10
// and x = 20 are inside.
bool CBaseControl::HitTest(TPoint<int>& mouse) const {
    const THolder<CMouse> pointer = GetMouse();
    mouse = {pointer->m_x, pointer->m_y};
    return mouse.x >= m_clickRect.left && mouse.x <= m_clickRect.right && mouse.y >= m_clickRect.top &&
           mouse.y <= m_clickRect.bottom;
}

int CBaseControl::GetMouseButtons() {
    CEngineRef hge;
    if (!hge.Get()) return 0;
    // Left and right held together give 1 | 2 = 3.
    int buttons = 0;
    if (hge->Input_GetKeyState(HGEK_LBUTTON)) buttons |= kMouseLeft;
    if (hge->Input_GetKeyState(HGEK_RBUTTON)) buttons |= kMouseRight;
    if (hge->Input_GetKeyState(HGEK_MBUTTON)) buttons |= kMouseMiddle;
    return buttons;
}

void CBaseControl::FireEvent(TControlEvent& list, ControlHolder control) { list.Fire(std::move(control)); }

void CBaseControl::FireEvent(TControlMouseEvent& list, ControlHolder control, const TPoint<int>& mouse, int buttons) {
    list.Fire(std::move(control), mouse, buttons);
}

void CBaseControl::FireEvent(TControlResetEvent& list, ControlHolder control, ScreenHolder screen) {
    list.Fire(std::move(control), std::move(screen));
}

// ---- states ----
//
// A state's update holds itself and its control: a handler it runs may
// disable the control (which replaces the state) or destroy the screen
// (which drops the control). After every handler the state checks that it
// is still the current one before it goes on.

namespace {

template <class TState>
void EnterState(CBaseControl& control) {
    // The result can be ignored: if SetState refuses because a handler chose another state, the
    // caller is no longer current either way.
    control.SetState(THolder<ControlState>(new TState()));
}

// Out and Init: the pointer coming inside goes to Over.
bool StayUnlessInside(ControlState& state, CBaseControl* control) {
    const auto keepState = KeepAlive(&state);
    const ControlHolder owner(control);
    TPoint<int> mouse;
    if (!owner->HitTest(mouse)) return true;
    EnterState<CBaseControlOverState>(*owner);
    return false;
}

}  // namespace

bool CBaseControlOutState::Enter(CBaseControl* owner) {
    ControlState::Enter(owner);
    // Runs while the previous state is still installed, because SetState swaps only after Enter
    // returns.
    owner->OnLeave(ControlHolder(owner));
    return true;
}

bool CBaseControlOutState::Update(const float&) { return StayUnlessInside(*this, m_owner); }

bool CBaseControlOverState::Enter(CBaseControl* owner) {
    // Stores the owner that Update later reads from m_owner.
    ControlState::Enter(owner);
    const ControlHolder keep(owner);
    owner->OnOver(keep);
    m_heldOnArrival = (CBaseControl::GetMouseButtons() & kMouseLeft) != 0;
    return true;
}

bool CBaseControlOverState::Update(const float&) {
    const auto keepState = KeepAlive(this);
    const ControlHolder owner(m_owner);
    const int buttons = CBaseControl::GetMouseButtons();
    const bool leftDown = (buttons & kMouseLeft) != 0;
    // A release arms the control. If the pointer arrives with the button held, the flag starts
    // true, the release clears it here, and the next press passes the test below.
    if (!leftDown) m_heldOnArrival = false;
    TPoint<int> mouse;
    if (!owner->HitTest(mouse)) {
        EnterState<CBaseControlOutState>(*owner);
        return false;
    }
    if (m_heldOnArrival || !leftDown) return true;
    // Set before the handler runs, so that another update of this state meanwhile does not fire
    // DownEvent twice for one press.
    m_heldOnArrival = true;
    owner->OnDown(owner, mouse, buttons);
    if (!owner->IsCurrentState(this)) return false;
    EnterState<CBaseControlDownState>(*owner);
    return false;
}

bool CBaseControlDownState::Update(const float&) {
    const auto keepState = KeepAlive(this);
    const ControlHolder owner(m_owner);
    TPoint<int> mouse;
    if (!owner->HitTest(mouse)) {
        // Leaving while pressed cancels the click.
        EnterState<CBaseControlOutState>(*owner);
        return false;
    }
    const int buttons = CBaseControl::GetMouseButtons();
    if (buttons & kMouseLeft) return true;
    // Up comes before click, and an up handler that changes the state prevents the click.
    owner->OnUp(owner, mouse, buttons);
    if (!owner->IsCurrentState(this)) return false;
    owner->OnClick(owner, mouse, buttons);
    if (!owner->IsCurrentState(this)) return false;
    if (!owner->IsEnabled()) return true;
    // The pointer is still inside, so Over follows directly: OverEvent fires again after a click,
    // with no LeaveEvent between.
    EnterState<CBaseControlOverState>(*owner);
    return false;
}

// Unlike Out, this state has no Enter of its own, so enabling a control fires no LeaveEvent.
bool CBaseControlInitState::Update(const float&) { return StayUnlessInside(*this, m_owner); }

}  // namespace QX::HGENS
