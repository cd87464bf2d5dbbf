// The radio group: options made from the layout, the event order of a
// click on another option, a click on the selected one, SetSelection, and
// what the group passes on to its options.
#include <gtest/gtest.h>

#include "tests/framework/app/ControlFixture.h"

namespace QX::Testing {
namespace {

using Lines = std::vector<std::string>;

class RadioGroupControlTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        group = screen->CreateRadioGroup("mode", 0);
        Show();
        journal.Watch(*group);
        for (const auto& option : group->GetOptions()) journal.Watch(*option);
    }
    std::vector<bool> Checked() const {
        std::vector<bool> checked;
        for (const auto& option : group->GetOptions()) checked.push_back(option->IsChecked());
        return checked;
    }
    void ClickOption(int index) {
        const TPoint<int> at = Centre(*group->GetOptions()[static_cast<std::size_t>(index)]);
        ClickAt(at.x, at.y);
        Frame(5, 5, false);
    }

    THolder<HGENS::CRadioGroupControl> group;
};

TEST_F(RadioGroupControlTest, OptionsAreNamedFromOneAndTaggedFromZero) {
    ASSERT_EQ(group->GetOptions().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const auto& option = group->GetOptions()[static_cast<std::size_t>(i)];
        EXPECT_EQ(option->GetName(), "mode_radio_" + std::to_string(i + 1));
        EXPECT_EQ(option->GetTag(), i);
    }
    // The options stand in the screen's list before the group.
    EXPECT_EQ(screen->Controls().back().Get(), group.Get());
    EXPECT_EQ(group->GetSelection(), 0);
    EXPECT_EQ(Checked(), (std::vector<bool>{true, false, false}));
    // The group's rectangle unites its options'.
    const TRect<int> first = group->GetOptions().front()->GetClickRect();
    const TRect<int> last = group->GetOptions().back()->GetClickRect();
    EXPECT_EQ(group->GetClickRect(), (TRect<int>{first.left, first.top, last.right, last.bottom}));
}

TEST_F(RadioGroupControlTest, ClickingAnotherOptionMovesTheSelection) {
    journal.Take();
    ClickOption(1);
    // The group's handler is the first subscriber of the option's click
    // event, so it runs before the journal's; the group itself updates after
    // its options.
    EXPECT_EQ(journal.Take(),
              (Lines{"mode_radio_2 over", "mode over", "mode_radio_2 down", "mode down", "mode_radio_2 up",
                     "mode_radio_2 checked 1", "mode_radio_1 checked 0", "mode selection 1", "mode_radio_2 click",
                     "mode_radio_2 over", "mode up", "mode click", "mode over", "mode_radio_2 leave", "mode leave"}));
    EXPECT_EQ(Checked(), (std::vector<bool>{false, true, false}));
}

TEST_F(RadioGroupControlTest, ClickingTheSelectedOptionKeepsItChecked) {
    ClickOption(0);
    Lines checks;
    for (const std::string& line : journal.Take())
        if (line.find("checked") != std::string::npos || line.find("selection") != std::string::npos)
            checks.push_back(line);
    EXPECT_EQ(checks, (Lines{"mode_radio_1 checked 0", "mode_radio_1 checked 1"}));
    EXPECT_EQ(Checked(), (std::vector<bool>{true, false, false}));
}

TEST_F(RadioGroupControlTest, SetSelection) {
    journal.Take();
    group->SetSelection(0);
    group->SetSelection(3);
    group->SetSelection(-2);
    EXPECT_TRUE(journal.Take().empty());
    group->SetSelection(-1);
    EXPECT_EQ(journal.Take(), (Lines{"mode_radio_1 checked 0", "mode selection -1"}));
    group->SetSelection(2);
    EXPECT_EQ(journal.Take(), (Lines{"mode_radio_3 checked 1", "mode selection 2"}));
}

TEST_F(RadioGroupControlTest, HidingAndDisablingReachEveryOption) {
    group->SetEnabled(false);
    group->SetVisible(false);
    for (const auto& option : group->GetOptions()) {
        EXPECT_FALSE(option->IsEnabled());
        EXPECT_FALSE(option->IsVisible());
    }
}

}  // namespace
}  // namespace QX::Testing
