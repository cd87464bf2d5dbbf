// The demo content's controls: every kind made on the pack's sampler layout
// finds its parts and looks and works with the pack's font.
#include <gtest/gtest.h>

#include "framework/app/shell/GameManager.h"
#include "framework/core/IAnimationData.h"
#include "tests/framework/app/ControlFixture.h"

namespace QX::Testing {
namespace {

class ControlContentTest : public ControlTest {
protected:
    std::string LoadContent() override {
        EXPECT_TRUE(hge->Resource_AttachPack(QUENDOLIN_TEST_PACK));
        LoadDescription();
        return "controls.sampler";
    }
    // The parts of `names` that the control's animation lacks.
    static std::vector<std::string> Missing(const AnimationHolder& animation, const std::vector<std::string>& names) {
        std::vector<std::string> missing;
        const THolder<IAnimationData> data = animation ? animation->GetAnimationData() : nullptr;
        for (const std::string& name : names)
            if (!data || !data->FindNamedPart(name.c_str())) missing.push_back(name);
        return missing;
    }
};

using Names = std::vector<std::string>;
const Names kNone;

TEST_F(ControlContentTest, EveryKindBindsToTheSampler) {
    const auto button = screen->CreateButton("controls_ok");
    const auto box = screen->CreateCheckBox("controls_cursor", true);
    const auto edit = screen->CreateEdit("controls_name", 12);
    const auto list = screen->CreateListBox("controls_players", true);
    const auto slider = screen->CreateSlider("controls_volume", 0, 0, 100, true);
    const auto group = screen->CreateRadioGroup("controls_mode", 1);
    Show();

    EXPECT_EQ(Missing(button->GetAnimation(), {"_up", "_over", "_leave", "_down", "_disabled"}), kNone);
    EXPECT_STREQ(button->GetText(), L"OK");
    const Names checkLooks = {"_checked",        "_unchecked",        "_over_checked",
                              "_over_unchecked", "_disabled_checked", "_disabled_unchecked"};
    EXPECT_EQ(Missing(box->GetAnimation(), checkLooks), kNone);
    EXPECT_EQ(Missing(edit->GetAnimation(), {"_enabled", "_disabled"}), kNone);
    EXPECT_EQ(Missing(list->GetAnimation(), {"_enabled", "_disabled"}), kNone);
    ASSERT_EQ(group->GetOptions().size(), 3u);
    for (const auto& option : group->GetOptions()) EXPECT_EQ(Missing(option->GetAnimation(), checkLooks), kNone);
    for (const HGENS::CBaseControl* control :
         {static_cast<HGENS::CBaseControl*>(button.Get()), static_cast<HGENS::CBaseControl*>(box.Get()),
          static_cast<HGENS::CBaseControl*>(edit.Get()), static_cast<HGENS::CBaseControl*>(list.Get()),
          static_cast<HGENS::CBaseControl*>(slider.Get()), static_cast<HGENS::CBaseControl*>(group.Get())})
        EXPECT_FALSE(control->GetClickRect().IsEmpty()) << control->GetName();

    // The field types in the pack's font, with its cursor moving along.
    const int origin = edit->GetCursorPosition().x;
    for (const wchar_t c : std::wstring(L"Zoé")) HGENS::GetGameManager()->FireChar(c);
    EXPECT_STREQ(edit->GetText(), L"Zoé");
    EXPECT_GT(edit->GetCursorPosition().x, origin);

    // Five rows of 30 pixels; the scroll bar comes with the sixth entry.
    EXPECT_EQ(list->GetRowCount(), 5);
    EXPECT_EQ(list->GetRowHeight(), 30);
    for (int i = 0; i < 8; ++i) list->AddItem(L"Joueur");
    EXPECT_TRUE(list->GetScrollSlider()->IsVisible());
    ASSERT_TRUE(list->GetScrollSlider()->GetDecreaseButton() && list->GetScrollSlider()->GetIncreaseButton());

    // The slider's knob runs 200 pixels; a press at the track's end gives the maximum.
    ASSERT_TRUE(slider->GetDecreaseButton() && slider->GetIncreaseButton());
    Frame(640, 300, false);
    Frame(640, 300, true);
    EXPECT_EQ(slider->GetValue(), 100);
    EXPECT_EQ(TruncateToInt(slider->GetKnob()->GetPosition().x), 640);
}

}  // namespace
}  // namespace QX::Testing
