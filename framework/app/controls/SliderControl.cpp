/*
 * Turns a knob's place on a track into an int value and back. Attach finds the knob, the progress
 * animation and the step buttons; the first visible Update measures the track's ends, after which
 * SetValue can place the knob by coordinate instead of by frame. A press on the knob starts a drag
 * that Update follows through Drag until the left button is up. While dragging, and on a press
 * beside the knob, the knob moves first, ValueFromKnob reads the value from its place, and
 * SetValue stores it.
 */
#include "framework/app/controls/SliderControl.h"

#include <algorithm>

#include "framework/app/shell/Mouse.h"
#include "framework/app/screens/Screen.h"
#include "framework/core/IAnimationData.h"

namespace QX::HGENS {

CSliderControl::~CSliderControl() {
    DropStepButtons();
    m_progress.Reset();
    m_knob.Reset();
}

void CSliderControl::Attach(const std::string& name, const ScreenHolder& screen) {
    CButtonControl::Attach(name, screen);
    CreateStepButtons(screen);
    if (!m_animation) return;
    // The knob's place at the start of "all" is the track's start, and its place at the end time
    // is the track's end. The delta keeps its sign, so a track running left or up has a negative
    // one.
    m_animation->StartPart("all", 0, false);
    m_knob = FirstHosted(m_animation->FindDrawable("_cursor"));
    if (m_knob) {
        m_knob->PlayPart("_idle", 0, false);
        m_trackStart = m_knob->GetPosition();
        m_animation->SetFrame(m_animation->GetEndTime());
        m_trackEnd = m_knob->GetPosition();
        m_trackDelta = {m_trackEnd.x - m_trackStart.x, m_trackEnd.y - m_trackStart.y};
    }
    m_animation->SetSpeed(4.0f);
    m_progress = FirstHosted(m_animation->FindDrawable("_progress"));
    if (m_progress) {
        m_progress->Stop();
        m_progress->SetSpeed(4.0f);
    }
}

bool CSliderControl::Update(const float& dt) {
    // A hidden slider is neither dragged nor measured; the measuring waits for the first visible
    // update.
    if (!m_visible) return true;
    const auto keepAlive = KeepAlive(this);
    Drag();
    if (!m_measured) Measure();
    return UpdateState(dt);
}

// The knob's places are taken again once the layout stands where it is shown.
void CSliderControl::Measure() {
    m_measured = true;
    if (m_animation) {
        m_animation->SetVisible(true);
        m_animation->StartPart("all", 0, false);
        // The elements' tracks run again from this update on.
        m_animation->UpdateTransform();
        if (m_knob) m_trackStart = m_knob->GetPosition();
        m_animation->SetFrame(m_animation->GetEndTime());
        if (m_knob) m_trackEnd = m_knob->GetPosition();
        m_trackDelta = {m_trackEnd.x - m_trackStart.x, m_trackEnd.y - m_trackStart.y};
    }
    // Measuring leaves the animation at its end frame. Setting the held value by frame brings the
    // look back to it without firing ValueChangedEvent.
    SetValue(m_value, true);
}

void CSliderControl::OnOver(ControlHolder self) { CBaseControl::OnOver(std::move(self)); }

void CSliderControl::OnLeave(ControlHolder self) { CBaseControl::OnLeave(std::move(self)); }

void CSliderControl::OnDown(ControlHolder self, const TPoint<int>& mouse, int buttons) {
    if (m_knob) {
        const TRect<int> knob = m_knob->GetBoundingRect();
        const TPoint<float> at{static_cast<float>(mouse.x), static_cast<float>(mouse.y)};
        if (mouse.x >= knob.left && mouse.x <= knob.right && mouse.y >= knob.top && mouse.y <= knob.bottom) {
            m_dragging = true;
            // The places of both mouse and knob are kept, so that a drag moves the knob by the
            // mouse's travel and the knob does not jump to the pointer.
            m_grabPoint = at;
            m_grabKnob = m_knob->GetPosition();
            m_knob->PlayPart("_down", 0, false);
        } else {
            PlaceKnob(ClampToTrack(Axis(at)));
            SetValue(ValueFromKnob(), false);
            OnValueChanged(self);
        }
    }
    CBaseControl::OnDown(std::move(self), mouse, buttons);
}

void CSliderControl::OnDetach(ControlHolder self) {
    DropStepButtons();
    CButtonControl::OnDetach(std::move(self));
}

void CSliderControl::EndDrag() {
    if (!m_dragging) return;
    // Cleared before the event, so a handler that hides or disables the slider does not end the
    // same drag twice.
    m_dragging = false;
    OnValueChanged(Self());
}

void CSliderControl::OnVisibleChanged(ControlHolder self) {
    EndDrag();
    if (m_decrease) m_decrease->SetVisible(m_visible);
    if (m_increase) m_increase->SetVisible(m_visible);
    CButtonControl::OnVisibleChanged(std::move(self));
}

void CSliderControl::OnEnabledChanged(ControlHolder self) {
    EndDrag();
    UpdateStepButtons();
    if (m_animation) {
        const THolder<IAnimationData> data = m_animation->GetAnimationData();
        const THolder<INamedPart> look = data ? data->FindNamedPart(m_enabled ? "_enabled" : "_disabled") : nullptr;
        // A layout without the named part keeps the look it has.
        if (look) m_animation->PlayFrom(look->GetX());
    }
    CButtonControl::OnEnabledChanged(std::move(self));
}

void CSliderControl::OnValueChanged(ControlHolder self) { FireEvent(ValueChangedEvent, std::move(self)); }

float CSliderControl::Fraction(int value) const {
    const float range = static_cast<float>(m_maximum - m_minimum);
    // Value 30 in the range 20 to 60 gives 10 / 40 = 0.25.
    return range > 0.0f ? static_cast<float>(value - m_minimum) / range : 0.0f;
}

void CSliderControl::ShowFrame(const AnimationHolder& animation, float fraction) {
    if (!animation) return;
    animation->PlayPart("all", 0, false);
    const THolder<IAnimationData> data = animation->GetAnimationData();
    const THolder<INamedPart> all = data ? data->FindNamedPart("all") : nullptr;
    // For a part from 0 to 40, a fraction of 0.25 shows frame 10. Without the part the length is 0
    // and so is the frame.
    const float length = all ? all->GetY() - all->GetX() : 0.0f;
    animation->SetFrame(length * fraction);
}

void CSliderControl::SetValue(int value, bool byFrame) {
    const auto keepAlive = KeepAlive(this);
    m_value = std::clamp(value, m_minimum, m_maximum);
    const float fraction = Fraction(m_value);
    // This path leaves the step buttons alone; the next visible Update refreshes them, as Drag
    // ends with UpdateStepButtons.
    if (m_measured && !byFrame) {
        if (m_knob) {
            PlaceKnob(Axis(m_trackStart) + Axis(m_trackDelta) * fraction);
            // During a drag, Drag fires the event itself after this call, so firing here as well
            // would report each move twice. Outside a drag it fires even when the clamped value
            // equals the one held before.
            if (!m_dragging) OnValueChanged(Self());
        }
        ShowFrame(m_progress, fraction);
        return;
    }
    ShowFrame(m_animation, fraction);
    ShowFrame(m_progress, fraction);
    UpdateStepButtons();
}

// The held value is not clamped to the new limits here; that happens at the next SetValue.
void CSliderControl::SetRange(int minimum, int maximum) {
    if (minimum > maximum) std::swap(minimum, maximum);
    // A range of 5 to 5 becomes 5 to 6, which keeps the divisor in ValueFromKnob from being zero.
    if (minimum == maximum) maximum = minimum + 1;
    m_minimum = minimum;
    m_maximum = maximum;
}

int CSliderControl::ValueFromKnob() const {
    if (!m_knob) return m_minimum;
    const float delta = Axis(m_trackDelta);
    // A track of no length has one place: the minimum's.
    if (delta == 0.0f) return m_minimum;
    const float range = static_cast<float>(m_maximum - m_minimum);
    const float p = Axis(m_knob->GetPosition());
    // On a track from 50 to 250 with the range 0 to 10, one step is 200 / 10 = 20 units. A knob at
    // 115 gives 65 / 20 + 0.5 = 3.75, truncated to 3, and a measured SetValue then puts the knob
    // at 110. On a track that runs backwards both the distance and the step are negative, so the
    // quotient stays positive.
    return m_minimum + TruncateToInt((p - Axis(m_trackStart)) / (delta / range) + 0.5f);
}

float CSliderControl::ClampToTrack(float coordinate) const {
    // Raised to the start, then lowered to the end, whichever way the track runs.
    const float start = Axis(m_trackStart);
    const float end = Axis(m_trackEnd);
    return std::min(std::max(coordinate, std::min(start, end)), std::max(start, end));
}

void CSliderControl::PlaceKnob(float coordinate) {
    if (!m_knob) return;
    // Just the coordinate along the track is written; the other one stays as the animation left
    // it.
    if (m_horizontal) {
        m_knob->SetX(coordinate);
    } else {
        m_knob->SetY(coordinate);
    }
}

void CSliderControl::Drag() {
    if (m_dragging) {
        // The button state is polled, so a release is noticed wherever the pointer is by then.
        if (!(GetMouseButtons() & kMouseLeft)) {
            if (m_knob) m_knob->PlayPart("_idle", 0, false);
            m_dragging = false;
        } else {
            const THolder<CMouse> mouse = GetMouse();
            const TPoint<float> at{static_cast<float>(mouse->m_x), static_cast<float>(mouse->m_y)};
            const float moved = Axis(at) - Axis(m_grabPoint);
            // The new place is counted from where the knob was grabbed, not from its last place,
            // so snapping to values does not add up. Grabbed at mouse 120 with the knob at 110, a
            // mouse at 137 asks for 127.
            PlaceKnob(ClampToTrack(Axis(m_grabKnob) + moved));
            SetValue(ValueFromKnob(), false);
            OnValueChanged(Self());
        }
    }
    UpdateStepButtons();
}

void CSliderControl::UpdateStepButtons() {
    // Each button goes off at its own end of the range, and both are off while the slider is
    // disabled.
    if (m_decrease) m_decrease->SetEnabled(m_enabled && m_value > m_minimum);
    if (m_increase) m_increase->SetEnabled(m_enabled && m_value < m_maximum);
}

// SetValue clamps the result, so a step of 10 down from 5 with a minimum of 0 lands on 0.
void CSliderControl::StepDown(ControlHolder, const TPoint<int>&, int) { SetValue(m_value - m_step, false); }

void CSliderControl::StepUp(ControlHolder, const TPoint<int>&, int) { SetValue(m_value + m_step, false); }

void CSliderControl::CreateStepButtons(const ScreenHolder& screen) {
    const AnimationHolder layout = LayoutOf(screen);
    if (!layout) return;
    // The "_up" part belongs to the button that lowers the value and the "_down" part to the one
    // that raises it. Either may be absent, and its holder then stays empty.
    const bool hasDecrease = static_cast<bool>(FindDrawableDeep(layout, "_item_" + m_name + "_up"));
    const bool hasIncrease = static_cast<bool>(FindDrawableDeep(layout, "_item_" + m_name + "_down"));
    if (hasDecrease) {
        m_decrease = screen->CreateButton(m_name + "_up");
        m_stepDown = MakeDelegate(this, &CSliderControl::StepDown);
        if (m_decrease) m_decrease->ClickEvent.push_back(m_stepDown);
    }
    if (hasIncrease) {
        m_increase = screen->CreateButton(m_name + "_down");
        m_stepUp = MakeDelegate(this, &CSliderControl::StepUp);
        if (m_increase) m_increase->ClickEvent.push_back(m_stepUp);
    }
    UpdateStepButtons();
}

// The step buttons stay in the screen's list; their click events must not
// keep a delegate that points at this slider.
void CSliderControl::DropStepButtons() {
    if (m_decrease && m_stepDown) UnsubscribeDelegate(m_decrease->ClickEvent, m_stepDown);
    if (m_increase && m_stepUp) UnsubscribeDelegate(m_increase->ClickEvent, m_stepUp);
}

TSmartIPtr<IDrawable, IID_IDrawable> CSliderControl::FindDrawableDeep(const AnimationHolder& animation,
                                                                      const std::string& name) {
    TSmartIPtr<IDrawable, IID_IDrawable> found = animation->FindDrawable(name);
    if (found) return found;
    // When the layout itself lacks the part, the search goes one level down, into the animation
    // hosted by its first drawable and no further.
    const AnimationHolder inner = FirstHosted(animation->GetDrawable(0));
    return inner ? inner->FindDrawable(name) : found;
}

}  // namespace QX::HGENS
