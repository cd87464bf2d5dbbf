// Menu screens and the confirmation screen: buttons that close with their
// flags, hints, the yes/no flows of a button that asks, the phrase lines, and
// a confirmation whose layout is missing.
#include <gtest/gtest.h>

#include "framework/app/shell/Keyset.h"
#include "framework/app/shell/Mouse.h"
#include "framework/core/Drawable.h"
#include "framework/core/ObjectAnimation.h"
#include "framework/media/Resource.h"
#include "tests/framework/app/ScreenFixture.h"

namespace QX::Testing {
namespace {

using HGENS::SF_ACTIVE;
using HGENS::SF_PLAY_HIDE;
using HGENS::SF_REPLAY_SHOW;
using Lines = std::vector<std::string>;

// Opens a menu with two buttons, clicks them and answers the popup, then compares the recorded
// events with the exact order expected and checks which screen the manager has on top. OpenMenu
// runs the menu until it takes input and empties the record, so each list of expected events
// starts at the test's own first action. Answer carries a click on "remove" through the popup
// until that popup is gone. A popup needs its own run of frames to become active before a key or
// click is given to it.
class MenuScreenTest : public ScreenTest {
protected:
    // A menu with "play" and "remove" buttons, active.
    THolder<IScreen> OpenMenu(int playFlags, bool removeAsks = true, int removeFlags = SF_ACTIVE) {
        THolder<IScreen> menu = Open("menu");
        menu->AddMenuButton("play", "play", false, playFlags);
        menu->AddMenuButton("remove", "remove", removeAsks, removeFlags);
        RunFrames(kFramesToActive);
        // Drops the events of opening, which would otherwise head the list in each test's first
        // Take().
        Take();
        return menu;
    }
    // Clicks "remove" and answers the popup with the key.
    void Answer(const THolder<IScreen>& menu, int key) {
        ClickAt(kSecondX, kButtonY);
        const THolder<IScreen> popup = manager->GetTopScreen();
        // A failed ASSERT leaves only this helper; the calling test goes on to its own checks.
        ASSERT_NE(popup, menu);
        RunFrames(kFramesToActive);
        Press(key);
        FramesUntilGone(popup);
    }
};

TEST_F(MenuScreenTest, AButtonWithFlags02FinishesWithoutHideAndResumesWithoutShow) {
    // Keeps the finished menu so that it can be begun again. With the fixture's default, no screen
    // is left on top after the finish, as the "yes" tests below expect.
    destroyFinished = false;
    const THolder<IScreen> menu = OpenMenu(SF_ACTIVE);
    ClickAt(kFirstX, kButtonY);
    EXPECT_EQ(Take(), (Lines{"menu Close play", "menu result play"}));
    // The click's own frame goes on; the next active update finishes.
    Frame();
    // Neither SF_PLAY_HIDE nor SF_REPLAY_SHOW is set, so no "Hide" stands before "Deactivated" and
    // no "Show" after "Activated".
    EXPECT_EQ(Take(), (Lines{"menu Deactivated", "menu Activated"}));
    EXPECT_EQ(menu->GetResult(), "play");
    RunFrames(3);
    EXPECT_TRUE(Take().empty()) << "begun again, it stays active";
    EXPECT_EQ(manager->GetTopScreen(), menu);
}

TEST_F(MenuScreenTest, AButtonWithFlags32HidesFinishesAndReplaysShowWhenBegunAgain) {
    destroyFinished = false;
    const THolder<IScreen> menu = OpenMenu(SF_ACTIVE | SF_REPLAY_SHOW | SF_PLAY_HIDE);
    ClickAt(kFirstX, kButtonY);
    Frame();
    // With SF_PLAY_HIDE the same single frame gets only as far as "Hide"; "Deactivated" has to
    // wait for the frames below.
    EXPECT_EQ(Take(), (Lines{"menu Close play", "menu result play", "menu Hide"}));
    RunFrames(3);
    EXPECT_EQ(Take(), (Lines{"menu Deactivated", "menu Activated", "menu Show"}));
    EXPECT_EQ(menu->GetResult(), "") << "Show empties the result";
}

TEST_F(MenuScreenTest, HoveringShowsTheHintAndLeavingShowsASpace) {
    const THolder<IScreen> menu = OpenMenu(SF_ACTIVE);
    const THolder<CMouse> mouse = GetMouse();
    // Copies the text into a wstring, so the checks compare characters and not pointers, and reads
    // it anew on each call.
    const auto hint = [&] { return std::wstring(menu->GetAnimation()->GetText("_hint")); };
    mouse->m_x = kFirstX;
    mouse->m_y = kButtonY;
    Frame();
    EXPECT_EQ(hint(), L"AB");
    mouse->m_x = 5;
    Frame();
    // A space, not an empty text: that tells "no button under the pointer" from a button without a
    // hint, which gives L"" below.
    EXPECT_EQ(hint(), L" ");
    // "remove" has no hint text.
    mouse->m_x = kSecondX;
    Frame();
    EXPECT_EQ(hint(), L"");
}

TEST_F(MenuScreenTest, TheResultIsPostedBeforeTheAnswerAndNoKeepsTheScreen) {
    const THolder<IScreen> menu = OpenMenu(SF_ACTIVE);
    ClickAt(kSecondX, kButtonY);
    EXPECT_EQ(Take(), (Lines{"menu Close remove", "menu result remove"}));
    const THolder<IScreen> popup = manager->GetTopScreen();
    ASSERT_EQ(popup->GetName(), "confirm_screen");
    EXPECT_EQ(popup->GetScene(), menu->GetScene());
    RunFrames(kFramesToActive);
    Press(KEY_ESCAPE);
    FramesUntilGone(popup);
    RunFrames(3);
    // "No" adds no second "menu Close" and no "Deactivated": the menu is only activated again, and
    // without SF_REPLAY_SHOW it isn't shown anew.
    EXPECT_EQ(Take(), (Lines{"confirm_screen result no", "menu Activated"}));
    EXPECT_EQ(manager->GetTopScreen(), menu);
    EXPECT_EQ(menu->GetResult(), "remove") << "kept until the next Show or Close";
}

TEST_F(MenuScreenTest, NoWithReplayShowShowsTheMenuAgain) {
    const THolder<IScreen> menu = OpenMenu(SF_ACTIVE, true, SF_ACTIVE | SF_REPLAY_SHOW);
    Answer(menu, KEY_ESCAPE);
    RunFrames(kFramesToActive);
    // Answer doesn't empty the record, so the list runs from the click on "remove" to the end of
    // the replayed show.
    EXPECT_EQ(Take(), (Lines{"menu Close remove", "menu result remove", "confirm_screen result no", "menu Activated",
                             "menu Show", "menu Shown"}));
    EXPECT_EQ(manager->GetTopScreen(), menu);
}

TEST_F(MenuScreenTest, YesWithFlags02FinishesInTheFirstUpdateAfterThePopupWithTwoResults) {
    const THolder<IScreen> menu = OpenMenu(SF_ACTIVE);
    Answer(menu, KEY_ENTER);
    // Begun and updated in the frame the popup went, it finishes in the next.
    Frame();
    EXPECT_EQ(manager->GetTopScreen(), THolder<IScreen>());
    // Close and result come twice, once for the click that opens the popup and once when "yes"
    // carries the close out. Only the second pair is followed by "Deactivated".
    EXPECT_EQ(Take(), (Lines{"menu Close remove", "menu result remove", "confirm_screen result yes", "menu Activated",
                             "menu Close remove", "menu result remove", "menu Deactivated"}));
    EXPECT_EQ(menu->GetResult(), "remove");
}

TEST_F(MenuScreenTest, ThePhraseShowsTheLinesThatHaveTexts) {
    const THolder<IScreen> menu = OpenMenu(SF_ACTIVE);
    ClickAt(kSecondX, kButtonY);
    const AnimationHolder popup = manager->GetTopScreen()->GetAnimation();
    ASSERT_TRUE(popup);
    // A line counts as shown only if the object is found and visible; a line absent from the
    // layout reads the same as a hidden one.
    const auto shown = [&](const char* line) {
        const TSmartIPtr<IDrawable, IID_IDrawable> drawable(popup->FindObject(line));
        return drawable && drawable->IsVisible();
    };
    // "confirm_remove_01" and "_03" exist, "_02" does not.
    EXPECT_TRUE(shown("_phrase_1"));
    // STREQ compares the characters; EXPECT_EQ on two wide C strings would compare their
    // addresses.
    EXPECT_STREQ(popup->GetText("_phrase_1"), L"A");
    EXPECT_FALSE(shown("_phrase_2"));
    EXPECT_TRUE(shown("_phrase_3"));
    EXPECT_STREQ(popup->GetText("_phrase_3"), L"B");
}

TEST_F(MenuScreenTest, AQuestionWithoutItsFirstLineIsLoggedByItsKey) {
    const THolder<IScreen> menu = Open("menu");
    // OpenMenu adds "play" as a button that doesn't ask, so this test builds its own menu in which
    // both ask.
    menu->AddMenuButton("play", "play", true, SF_ACTIVE);
    menu->AddMenuButton("remove", "remove", true, SF_ACTIVE);
    RunFrames(kFramesToActive);
    // Only the first line is needed: "confirm_remove_02" may be missing.
    Answer(menu, KEY_ESCAPE);
    EXPECT_EQ(CountLogged("Text \"confirm_remove_0"), 0);
    RunFrames(kFramesToActive);
    ClickAt(kFirstX, kButtonY);
    // The popup opens even though its question has no text; the missing key only shows up in the
    // log.
    EXPECT_NE(manager->GetTopScreen(), menu);
    EXPECT_TRUE(Logged("Text \"confirm_play_01\" not found"));
}

TEST_F(MenuScreenTest, TheAnswerButtonsClickToo) {
    const THolder<IScreen> menu = OpenMenu(SF_ACTIVE);
    ClickAt(kSecondX, kButtonY);
    const THolder<IScreen> popup = manager->GetTopScreen();
    RunFrames(kFramesToActive);
    // Forgets the sounds of the click on the menu, so that only those of the popup are counted
    // below.
    engine->Sounds().ClearCalls();
    // The popup's "yes" lies where the menu's "play" lies.
    ClickAt(kFirstX, kButtonY);
    EXPECT_EQ(popup->GetResult(), "yes");
    // Hovering and clicking an answer ask for their sounds by name (each
    // then falls back to a numbered one, since these have no sound files).
    Lines sounds;
    for (const auto& call : engine->Sounds().Calls(Engine::ESoundCall::StreamLoad)) {
        // The numbered fallbacks are stream loads too; the ending filters them out and leaves one
        // name for hovering and one for the click, in that order.
        if (call.name.ends_with(".ogg")) sounds.push_back(call.name);
    }
    EXPECT_EQ(sounds, (Lines{"Sound\\mouse_over.ogg", "Sound\\click_menu.ogg"}));
    // "_hide" plays before the answer is read.
    EXPECT_EQ(manager->GetTopScreen(), popup);
    FramesUntilGone(popup);
    Frame();
    EXPECT_EQ(manager->GetTopScreen(), THolder<IScreen>());
    EXPECT_EQ(menu->GetResult(), "remove");
}

TEST_F(MenuScreenTest, AConfirmationWithoutItsLayoutAnswersNo) {
    // Has to happen before the click on "remove", since that click creates the popup that would
    // use the layout.
    HGENS::CResource::GetInstance()->CreateModule("main_menu").Get().erase("confirm_screen");
    const THolder<IScreen> menu = OpenMenu(SF_ACTIVE);
    ClickAt(kSecondX, kButtonY);
    const THolder<IScreen> popup = manager->GetTopScreen();
    ASSERT_EQ(popup->GetName(), "confirm_screen");
    // No key or click is given here: the popup without a layout closes by itself.
    FramesUntilGone(popup);
    RunFrames(3);
    EXPECT_EQ(popup->GetResult(), "no");
    EXPECT_TRUE(Logged("Confirmation screen without layout: answered \"no\""));
    EXPECT_EQ(manager->GetTopScreen(), menu) << "nothing asked for is done";
}

}  // namespace
}  // namespace QX::Testing
