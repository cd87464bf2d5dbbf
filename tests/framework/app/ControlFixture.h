#pragma once
// The control tests: a code-built layout of every control kind on the
// headless engine, a small screen that hosts it, scripted frames of mouse
// position, left button and key, and a journal of the controls' events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/controls/BaseControl.h"
#include "framework/app/controls/ButtonControl.h"
#include "framework/app/controls/CheckBoxControl.h"
#include "framework/app/controls/EditControl.h"
#include "framework/app/controls/ListBoxControl.h"
#include "framework/app/controls/RadioGroupControl.h"
#include "framework/app/controls/SliderControl.h"
#include "tests/framework/app/ControlScreen.h"
#include "tests/framework/media/MediaFixture.h"

namespace QX::Testing {

// Lines such as "ok over", "ok click 105 110", "check checked 0".
class CControlJournal {
public:
    // Subscribes to every event of the control that its kind has.
    void Watch(HGENS::CBaseControl& control);
    void Watch(HGENS::CCheckBoxControl& control);
    void Watch(HGENS::CEditControl& control);
    void Watch(HGENS::CListBoxControl& control);
    void Watch(HGENS::CRadioGroupControl& control);
    void Watch(HGENS::CSliderControl& control);
    // The lines since the last call.
    std::vector<std::string> Take();

private:
    void Note(const HGENS::ControlHolder& control, const std::string& what);
    void Over(HGENS::ControlHolder c) { Note(c, "over"); }
    void Leave(HGENS::ControlHolder c) { Note(c, "leave"); }
    void Down(HGENS::ControlHolder c, const TPoint<int>&, int) { Note(c, "down"); }
    void Up(HGENS::ControlHolder c, const TPoint<int>&, int) { Note(c, "up"); }
    void Click(HGENS::ControlHolder c, const TPoint<int>&, int) { Note(c, "click"); }
    void Checked(HGENS::ControlHolder c);
    void Text(HGENS::ControlHolder c);
    void Selection(HGENS::ControlHolder c);
    // Named after the sender: the scroll slider.
    void Scroll(HGENS::ControlHolder c) { Note(c, "scroll"); }
    void Items(HGENS::ControlHolder c) { Note(c, "items"); }
    void Value(HGENS::ControlHolder c);

    std::vector<std::string> m_lines;
};

class ControlTest : public CMediaTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Loads the description and answers the layout the screen shows.
    virtual std::string LoadContent();

    // One frame: the mouse at (x, y) with the left button held or not, a key
    // pressed in this frame (0: none), then the screen's update.
    void Frame(int x, int y, bool left, int key = 0);
    // Ends the screen's appearing phase with the pointer away from everything.
    void Show();
    // The frames of a click at (x, y): over, press, release.
    void ClickAt(int x, int y);
    // The look being played: the part of `names` whose start is the
    // animation's start time.
    static std::string LookOf(const AnimationHolder& animation, const std::vector<std::string>& names);
    static TPoint<int> Centre(const HGENS::CBaseControl& control);

    THolder<CControlScreen> screen;
    CControlJournal journal;
};

}  // namespace QX::Testing
