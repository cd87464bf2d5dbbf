#pragma once
// The slider: an int value in a range, shown by a knob (the animation hosted
// in "_cursor") that moves along a straight track. The track is measured from
// the slider's own part "all", through which the knob moves from its place
// for the minimum to its place for the maximum. The value changes by dragging
// the knob, by pressing on the track and with two optional step buttons; an
// optional "_progress" shows it as a frame of its own part "all".

#include <string>

#include "framework/app/controls/ButtonControl.h"

namespace QX::HGENS {

class CSliderControl : public CButtonControl {
public:
    CSliderControl() = default;
    ~CSliderControl() override;

    void Attach(const std::string& name, const ScreenHolder& screen) override;
    bool Update(const float& dt) override;
    // Over and leave fire their events only: the button's looks and its
    // over-event flag are not used.
    void OnOver(ControlHolder self) override;
    void OnLeave(ControlHolder self) override;
    // A press on the knob starts a drag; one on the track moves the knob there.
    void OnDown(ControlHolder self, const TPoint<int>& mouse, int buttons) override;
    void OnDetach(ControlHolder self) override;
    void OnVisibleChanged(ControlHolder self) override;
    void OnEnabledChanged(ControlHolder self) override;
    void UpdateLook() override {}
    virtual void OnValueChanged(ControlHolder self);

    // Clamps and stores the value. A measured slider moves its knob and
    // notifies (unless dragging); otherwise, or by frame, the look comes from
    // the frame of "all" and nobody is notified.
    void SetValue(int value, bool byFrame);
    int GetValue() const { return m_value; }
    // A minimum above the maximum swaps them; equal ones widen the range by one.
    void SetRange(int minimum, int maximum);
    int GetMinimum() const { return m_minimum; }
    int GetMaximum() const { return m_maximum; }
    void SetHorizontal(bool horizontal) { m_horizontal = horizontal; }
    void SetStep(int step) { m_step = step; }
    int GetStep() const { return m_step; }
    bool IsDragging() const { return m_dragging; }
    // The value for the knob's place, rounded half up.
    int ValueFromKnob() const;
    const THolder<CButtonControl>& GetDecreaseButton() const { return m_decrease; }
    const THolder<CButtonControl>& GetIncreaseButton() const { return m_increase; }
    const AnimationHolder& GetKnob() const { return m_knob; }

    TControlEvent ValueChangedEvent;

private:
    using StepDelegate = THolder<IDelegate3<void, ControlHolder, const TPoint<int>&, int>>;

    void Measure();
    void Drag();
    void UpdateStepButtons();
    void StepDown(ControlHolder button, const TPoint<int>& mouse, int buttons);
    void StepUp(ControlHolder button, const TPoint<int>& mouse, int buttons);
    void CreateStepButtons(const ScreenHolder& screen);
    void DropStepButtons();
    static TSmartIPtr<IDrawable, IID_IDrawable> FindDrawableDeep(const AnimationHolder& animation,
                                                                 const std::string& name);
    // A point's coordinate on the slider's axis: x when horizontal, else y.
    float Axis(const TPoint<float>& point) const { return m_horizontal ? point.x : point.y; }
    float ClampToTrack(float coordinate) const;
    void PlaceKnob(float coordinate);
    float Fraction(int value) const;
    // Plays "all" of `animation` and shows the frame for the fraction.
    static void ShowFrame(const AnimationHolder& animation, float fraction);
    void EndDrag();

    int m_minimum = 0;
    int m_maximum = 100;
    int m_value = 0;
    TPoint<float> m_grabPoint{0.0f, 0.0f};
    TPoint<float> m_grabKnob{0.0f, 0.0f};
    TPoint<float> m_trackStart{0.0f, 0.0f};
    TPoint<float> m_trackEnd{0.0f, 0.0f};
    TPoint<float> m_trackDelta{0.0f, 0.0f};
    bool m_measured = false;
    AnimationHolder m_knob;
    AnimationHolder m_progress;
    bool m_dragging = false;
    bool m_horizontal = true;
    THolder<CButtonControl> m_decrease;
    THolder<CButtonControl> m_increase;
    int m_step = 10;
    StepDelegate m_stepDown;
    StepDelegate m_stepUp;
};

}  // namespace QX::HGENS
