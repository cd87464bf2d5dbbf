// The slider on a track measured from its part "all": 200 pixels from x 100
// to x 300 for the range 0 to 100, so one value is 2 pixels. Track presses,
// drags, step buttons, the range rules and a track of no length.
#include <gtest/gtest.h>

#include "tests/framework/app/ControlFixture.h"

namespace QX::Testing {
namespace {

using Lines = std::vector<std::string>;
// A height that lies on the track, shared by the presses and drags so that only x varies.
constexpr int kTrackY = 350;

// A test drives the pointer with Frame(x, y, button down) and reads what the slider announced with
// journal.Take(), which also empties the journal. Create must come first, as it sets the slider
// the helpers use.
class SliderControlTest : public ControlTest {
protected:
    void Create(int value = 30, int minimum = 0, int maximum = 100) {
        slider = screen->CreateSlider("volume", value, minimum, maximum, true);
        Show();
        journal.Watch(*slider);
    }
    int KnobX() const { return TruncateToInt(slider->GetKnob()->GetPosition().x); }
    // The frame with the button up brings the pointer over the slider first, so "over" comes
    // before "down". The button is still held on return: a later frame has to release it.
    void PressAt(int x) {
        Frame(x, kTrackY, false);
        Frame(x, kTrackY, true);
    }

    THolder<HGENS::CSliderControl> slider;
};

TEST_F(SliderControlTest, BeforeItsFirstVisibleFrameTheValueIsAFrameOfAll) {
    Create();
    slider->SetValue(40, false);
    Frame(5, 5, false);
    // The part "all" is 101 ms: the frame for 40 is at 40.4 ms.
    EXPECT_EQ(KnobX(), 180);
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_EQ(slider->GetValue(), 40);
}

struct PressCase {
    // Set silently before the press and different from the expected value, so a press that did
    // nothing would fail.
    int preset;
    int x;
    int value;
    // The knob snaps to the value, not the pointer: value 51 puts it at 100 + 51 * 2 = 202 after a
    // press at 201.
    int knob;
};

const PressCase kPresses[] = {
    // 201 is 50.5 values along: plus one half, truncated, 51.
    {100, 201, 51, 202},
    {100, 150, 25, 150},
    // Left of the start: the minimum, the knob at the start.
    {100, 95, 0, 100},
    {0, 305, 100, 300},
};

TEST_F(SliderControlTest, ATrackPressSetsTheValueThereAndNotifiesTwice) {
    Create();
    Frame(5, 5, false);
    for (const PressCase& c : kPresses) {
        SCOPED_TRACE(c.x);
        slider->SetValue(c.preset, false);
        Frame(5, 5, false);
        journal.Take();
        PressAt(c.x);
        EXPECT_EQ(slider->GetValue(), c.value);
        EXPECT_EQ(KnobX(), c.knob);
        const std::string value = "volume value " + std::to_string(c.value);
        EXPECT_EQ(journal.Take(), (Lines{"volume over", value, value, "volume down"}));
        // Releases the button away from the slider, so the next case starts with a new "over" and
        // a new press.
        Frame(5, 5, false);
    }
}

TEST_F(SliderControlTest, ADragNotifiesEveryFrameAndTheReleaseNothingMore) {
    Create(50);
    Frame(5, 5, false);
    // At value 50 the knob stands at x 200, so this press changes nothing and no value line is
    // expected.
    PressAt(200);
    EXPECT_TRUE(slider->IsDragging());
    EXPECT_EQ(journal.Take(), (Lines{"volume over", "volume down"}));
    // 241 is 70.5 values along, which gives 71 and the knob at 242. The second frame repeats the
    // notice though the pointer has not moved.
    Frame(241, kTrackY, true);
    Frame(241, kTrackY, true);
    EXPECT_EQ(journal.Take(), (Lines{"volume value 71", "volume value 71"}));
    EXPECT_EQ(KnobX(), 242);
    Frame(241, kTrackY, false);
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(journal.Take(), (Lines{"volume up", "volume click", "volume over"}));
    EXPECT_EQ(slider->GetValue(), 71);
}

TEST_F(SliderControlTest, HidingDuringADragEndsItWithOneNotification) {
    Create(50);
    Frame(5, 5, false);
    PressAt(200);
    journal.Take();
    slider->SetVisible(false);
    EXPECT_FALSE(slider->IsDragging());
    EXPECT_EQ(journal.Take(), (Lines{"volume value 50"}));
    EXPECT_FALSE(slider->GetDecreaseButton()->IsVisible());
}

TEST_F(SliderControlTest, StepButtonsStepAndAreDisabledAtTheEnds) {
    Create(0);
    Frame(5, 5, false);
    const auto& decrease = slider->GetDecreaseButton();
    const auto& increase = slider->GetIncreaseButton();
    ASSERT_TRUE(decrease && increase);
    // The button that lowers the value is the one whose name ends in "_up".
    EXPECT_EQ(decrease->GetName(), "volume_up");
    EXPECT_FALSE(decrease->IsEnabled());
    EXPECT_TRUE(increase->IsEnabled());
    const TPoint<int> at = Centre(*increase);
    ClickAt(at.x, at.y);
    EXPECT_EQ(slider->GetValue(), 10);
    Frame(5, 5, false);
    EXPECT_TRUE(decrease->IsEnabled());
    // Beyond the maximum the value is cut to 100, and the knob follows without another frame.
    slider->SetValue(150, false);
    EXPECT_EQ(slider->GetValue(), 100);
    EXPECT_EQ(KnobX(), 300);
    Frame(5, 5, false);
    EXPECT_FALSE(increase->IsEnabled());
    slider->SetValue(50, false);
    slider->SetEnabled(false);
    EXPECT_FALSE(decrease->IsEnabled());
    EXPECT_FALSE(increase->IsEnabled());
}

TEST_F(SliderControlTest, TheRangeIsOrderedAndNeverEmpty) {
    Create(30, 100, 0);
    EXPECT_EQ(slider->GetMinimum(), 0);
    EXPECT_EQ(slider->GetMaximum(), 100);
    // Equal ends push the maximum up by one, giving 5 to 6.
    slider->SetRange(5, 5);
    EXPECT_EQ(slider->GetMinimum(), 5);
    EXPECT_EQ(slider->GetMaximum(), 6);
}

TEST_F(SliderControlTest, ATrackOfNoLengthGivesTheMinimum) {
    slider = screen->CreateSlider("flat", 3, 2, 9, true);
    Show();
    Frame(5, 5, false);
    const TRect<int> r = slider->GetClickRect();
    // Pressed near the right edge, the value still drops from 3 to the minimum 2.
    Frame(r.right - 2, r.top + 2, false);
    Frame(r.right - 2, r.top + 2, true);
    EXPECT_EQ(slider->GetValue(), 2);
    EXPECT_EQ(slider->ValueFromKnob(), 2);
}

}  // namespace
}  // namespace QX::Testing
