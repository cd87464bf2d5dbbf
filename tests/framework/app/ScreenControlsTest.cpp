// What the screen base does with controls, scenes and its layout beside the
// phases: the factories and the control list, Destroy of a popup and of its
// parent, the title, and the extra events.
#include <gtest/gtest.h>

#include "framework/app/controls/ListBoxControl.h"
#include "framework/app/controls/SliderControl.h"
#include "framework/app/effects/SmoothShow.h"
#include "framework/core/Drawable.h"
#include "tests/framework/app/ScreenFixture.h"

namespace QX::Testing {
namespace {

using Lines = std::vector<std::string>;

TEST_F(ScreenTest, FactoriesKeepTheirControlsInCreationOrder) {
    const THolder<IScreen> screen = Open("screen");
    const THolder<HGENS::CButtonControl> play = screen->CreateButton("play");
    ASSERT_TRUE(play->GetAnimation()) << "bound to \"_item_play\"";
    // The value comes before the bounds. 10 and 5 are the wrong way round and are swapped to
    // 5..10, and then the value 3 is raised to 5.
    const THolder<HGENS::CSliderControl> swapped = screen->CreateSlider("volume", 3, 10, 5, true);
    // Equal bounds would leave a range without length, so 7..7 becomes 7..8.
    const THolder<HGENS::CSliderControl> widened = screen->CreateSlider("speed", 7, 7, 7, false);
    EXPECT_EQ(swapped->GetMinimum(), 5);
    EXPECT_EQ(swapped->GetMaximum(), 10);
    EXPECT_EQ(swapped->GetValue(), 5) << "clamped to the range";
    EXPECT_EQ(widened->GetMinimum(), 7);
    EXPECT_EQ(widened->GetMaximum(), 8);
    // The list box's scroll slider is made through the screen, before the list.
    screen->CreateListBox("players", true);
    // Five: play, volume, speed, and two from the list box, which are the list itself and its
    // slider.
    EXPECT_EQ(screen->GetControlCount(), 5);
    EXPECT_EQ(screen->FindControl("play"), THolder<HGENS::CBaseControl>(play));
    // The list box names its slider after itself, with "_slider" added.
    EXPECT_TRUE(screen->FindControl("players_slider"));
    EXPECT_FALSE(screen->FindControl("Play")) << "names match exactly";
}

TEST_F(ScreenTest, DestroyingAPopupLeavesTheParentInTheSharedScene) {
    const THolder<IScreen> parent = Open("screen");
    const THolder<HGENS::CButtonControl> button = parent->CreateButton("play");
    // Notes the names of detached controls. The delegate points at this local object, so the
    // screens are destroyed before the test body ends.
    struct Detached {
        void OnDetach(THolder<HGENS::CBaseControl> control) { names.push_back(control->GetName()); }
        Lines names;
    } detached;
    button->DetachEvent.push_back(MakeDelegate(&detached, &Detached::OnDetach));
    const THolder<HGENS::CScene> scene = parent->GetScene();
    // Handing over the parent's scene makes the popup add its animation there, which brings the
    // count to two.
    manager->OpenScreen("screen", "main_menu.confirm_screen", scene, nullptr);
    const THolder<IScreen> popup = manager->GetTopScreen();
    EXPECT_EQ(popup->GetScene(), scene);
    EXPECT_EQ(scene->GetAnimationCount(), 2);

    // Only the popup's own animation may leave the shared scene. The holder keeps the popup object
    // alive, so its getters can still be asked and must come back empty.
    manager->DestroyScreen(popup);
    EXPECT_EQ(scene->GetAnimationCount(), 1);
    EXPECT_FALSE(popup->GetAnimation());
    EXPECT_FALSE(popup->GetScene());

    // The test's own holder keeps the scene for these last counts. A single "play" shows that the
    // button was detached once, although two screens were destroyed.
    manager->DestroyScreen(parent);
    EXPECT_EQ(scene->GetAnimationCount(), 0);
    EXPECT_EQ(scene->GetDrawableCount(), 0);
    EXPECT_EQ(detached.names, (Lines{"play"}));
}

TEST_F(ScreenTest, TheTitleIsWrittenInBothPlaces) {
    const THolder<IScreen> screen = Open("screen", "main_menu.titled");
    HGENS::CScreenAbstract::SetTitle(screen, "title_players");
    // The only element of "titled" is a sprite that hosts the "frame" animation, so it must answer
    // as a container; if it does not, the pointer is empty and the assert stops the test.
    const TSmartIPtr<ISubstitutedContainer, IID_ISubstitutedContainer> frame(screen->GetAnimation()->GetDrawable(0));
    ASSERT_TRUE(frame);
    const AnimationHolder hosted = frame->GetSubstituted(0);
    // The fixture's text table gives L"BA" for the key "title_players".
    EXPECT_STREQ(hosted->GetText("_title"), L"BA");
    // The "_title" text sprite hosts an animation of its own, "caption", and the "_title" in there
    // must get the same text.
    const TSmartIPtr<ISubstitutedContainer, IID_ISubstitutedContainer> title(hosted->FindDrawable("_title"));
    ASSERT_TRUE(title);
    EXPECT_STREQ(title->GetSubstituted(0)->GetText("_title"), L"BA");
    // A layout without those links is left alone.
    HGENS::CScreenAbstract::SetTitle(Open("screen", "main_menu.nothing"), "title_players");
    // This layout has an animation, but its first element hosts a button, which has "_text" and no
    // "_title". The call above had no animation at all.
    HGENS::CScreenAbstract::SetTitle(Open("screen"), "title_players");
}

TEST_F(ScreenTest, TheSecondExtraEventPutsThePlainEffectBack) {
    const THolder<IScreen> screen = Open("screen");
    struct Heard {
        void One(THolder<IScreen>) { lines.push_back("extra 1"); }
        void Two(THolder<IScreen>) { lines.push_back("extra 2"); }
        Lines lines;
    } heard;
    screen->GetExtraEvent1().push_back(MakeDelegate(&heard, &Heard::One));
    screen->GetExtraEvent2().push_back(MakeDelegate(&heard, &Heard::Two));
    THolder<HGENS::CSmoothShow> show(new HGENS::CSmoothShow());
    show->Start(screen->GetScene(), 1000.0f);
    manager->SetEffect(THolder<HGENS::IGfxEffect>(show.Get()));
    // The test gives up its own reference, because the destructor line checked below is logged
    // only when the last holder lets go.
    show.Reset();
    screen->RaiseExtraEvent1();
    screen->RaiseExtraEvent2();
    EXPECT_EQ(heard.lines, (Lines{"extra 1", "extra 2"}));
    // The smooth show was replaced by the plain effect, and went.
    EXPECT_TRUE(Logged("CSmoothShow::~CSmoothShow()"));
}

}  // namespace
}  // namespace QX::Testing
