// The check box: its six looks, the click that toggles before the click
// event, and SetChecked.
#include <gtest/gtest.h>

#include "tests/framework/app/ControlFixture.h"

namespace QX::Testing {
namespace {

using Lines = std::vector<std::string>;
const std::vector<std::string> kLooks = {
    "_checked", "_unchecked", "_over_checked", "_over_unchecked", "_disabled_checked", "_disabled_unchecked", "_up"};

class CheckBoxControlTest : public ControlTest {
protected:
    void Create(bool checked) {
        box = screen->CreateCheckBox("check", checked);
        Show();
        journal.Watch(*box);
        inside = Centre(*box);
    }
    std::string Look() const { return LookOf(box->GetAnimation(), kLooks); }

    THolder<HGENS::CCheckBoxControl> box;
    TPoint<int> inside;
};

TEST_F(CheckBoxControlTest, ACheckedBoxShowsItsCheckedLookFromTheStart) {
    Create(true);
    EXPECT_TRUE(box->IsChecked());
    EXPECT_EQ(Look(), "_checked");
    box->SetChecked(true);
    EXPECT_TRUE(journal.Take().empty());
    box->SetChecked(false);
    EXPECT_EQ(Look(), "_unchecked");
    EXPECT_EQ(journal.Take(), (Lines{"check checked 0"}));
}

TEST_F(CheckBoxControlTest, AClickTogglesThenAnnouncesThenClicks) {
    Create(true);
    Frame(inside.x, inside.y, false);
    EXPECT_EQ(Look(), "_over_checked");
    Frame(inside.x, inside.y, true);
    Frame(inside.x, inside.y, false);
    // The release shows the state's look, not the button's "_up".
    EXPECT_EQ(Look(), "_over_unchecked");
    Frame(inside.x, inside.y, false);
    // The return to Over fires the over event again.
    EXPECT_EQ(journal.Take(),
              (Lines{"check over", "check down", "check up", "check checked 0", "check click", "check over"}));
    Frame(5, 5, false);
    EXPECT_EQ(Look(), "_unchecked");
    box->SetEnabled(false);
    EXPECT_EQ(Look(), "_disabled_unchecked");
}

}  // namespace
}  // namespace QX::Testing
