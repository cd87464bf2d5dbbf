// The screen base: the phases of a begun screen and of one never begun, the
// hotkeys in each phase with their flags, deferral and consumption, and the
// yes/no confirmation of a hotkey.
#include <gtest/gtest.h>

#include "framework/app/shell/Keyset.h"
#include "tests/framework/app/ScreenFixture.h"

namespace QX::Testing {
namespace {

using HGENS::SF_ACTIVE;
using HGENS::SF_APPEARING;
using HGENS::SF_CLOSING;
using HGENS::SF_DEFER;
using HGENS::SF_PLAY_HIDE;
using HGENS::SF_REPLAY_SHOW;
using Lines = std::vector<std::string>;

TEST_F(ScreenTest, LoadPlacesTheLayoutAtTheScreenCentreWithItsOwnScene) {
    const THolder<IScreen> screen = Open("screen");
    ASSERT_TRUE(screen->GetAnimation());
    // Half of the 800 by 600 that SetUp puts into the game properties.
    EXPECT_EQ(screen->GetAnimation()->GetPosition().x, 400.0f);
    EXPECT_EQ(screen->GetAnimation()->GetPosition().y, 300.0f);
    EXPECT_TRUE(screen->GetScene());
    // Open passes no scene, so the screen has to make one and put its animation into that same
    // object.
    EXPECT_EQ(screen->GetScene().Get(), screen->GetAnimation()->GetScene().Get());
}

TEST_F(ScreenTest, ABegunScreenShowsThenIdles) {
    const THolder<IScreen> screen = Open("screen");
    // Both lines come from Begin inside Open, before any frame has run.
    EXPECT_EQ(Take(), (Lines{"screen Activated", "screen Show"}));
    // "_show" lasts 100 ms: it ends in the third frame of 50 ms.
    RunFrames(kFramesToActive - 1);
    EXPECT_TRUE(Take().empty());
    // Three frames pass in silence and the fourth reports the end of "_show", which is why
    // kFramesToActive is 4.
    Frame();
    EXPECT_EQ(Take(), (Lines{"screen Shown"}));
    // Ten frames are 500 ms, five rounds of the 100 ms "_idle".
    RunFrames(10);
    // "_idle" repeats: the screen stays active.
    EXPECT_FALSE(screen->GetAnimation()->IsFinished());
    EXPECT_EQ(manager->GetTopScreen(), screen);
}

TEST_F(ScreenTest, AScreenNeverBegunSkipsShow) {
    // Open is avoided here because it calls Begin.
    manager->CreateScreen("screen", "main_menu.layout", nullptr, nullptr);
    Frame();
    // No activation and no "_show": straight to the active phase.
    EXPECT_EQ(Take(), (Lines{"screen Shown"}));
}

TEST_F(ScreenTest, AMissingLayoutStillLoadsAndFinishesAtOnceWhenClosing) {
    const THolder<IScreen> screen = Open("screen", "main_menu.nothing");
    EXPECT_FALSE(screen->GetAnimation());
    screen->AddHotkey(KEY_ENTER, "ok", false, SF_ACTIVE | SF_PLAY_HIDE);
    // With no animation there is no "_show" to wait for, so a single frame reaches the active
    // phase. After the key, two more frames end the screen although SF_PLAY_HIDE is set, since
    // "_hide" has no length either.
    Frame();
    Press(KEY_ENTER);
    Frame();
    Frame();
    EXPECT_EQ(Take(), (Lines{"screen Activated", "screen Show", "screen Shown", "screen Close ok", "screen result ok",
                             "screen Hide", "screen Deactivated"}));
    EXPECT_EQ(screen->GetResult(), "ok");
}

// One binding of Enter; the key is pressed in one frame of a phase.
enum class EWhen { Show, Active, Hide };

// One row of the table: the flags of the binding, the phase in which Enter goes down, and what
// must follow. An empty result means that the key must not end the screen.
struct HotkeyCase {
    const char* name;
    int flags;
    EWhen when;
    Lines journal;  // from the press on, until the screen has gone
    const char* result;
    bool released = false;  // let go in the frame after the press
};

// SF_APPEARING, SF_ACTIVE and SF_CLOSING name the phases in which the key counts. Without
// SF_PLAY_HIDE there is no Hide line and the screen goes from its result straight to Deactivated.
// SF_DEFER matters when the key is let go early: the press made during "_show" is kept and fires
// after Shown, while the row with SF_ACTIVE alone loses it.
const HotkeyCase kHotkeys[] = {
    {"0x32 while active: result at once, then \"_hide\"",
     SF_ACTIVE | SF_REPLAY_SHOW | SF_PLAY_HIDE,
     EWhen::Active,
     {"screen Close key", "screen result key", "screen Hide", "screen Deactivated"},
     "key"},
    {"0x02 while active: finished in the same frame",
     SF_ACTIVE,
     EWhen::Active,
     {"screen Close key", "screen result key", "screen Deactivated"},
     "key"},
    {"appearing: finished during \"_show\"",
     SF_APPEARING,
     EWhen::Show,
     {"screen Close key", "screen result key", "screen Deactivated"},
     "key"},
    {"active only, pressed and let go during \"_show\": nothing", SF_ACTIVE, EWhen::Show, {"screen Shown"}, "", true},
    {"active only, still held when active: fires then",
     SF_ACTIVE,
     EWhen::Show,
     {"screen Shown", "screen Close key", "screen result key", "screen Deactivated"},
     "key"},
    {"deferred: caught during \"_show\", fired when active though let go",
     SF_APPEARING | SF_ACTIVE | SF_DEFER,
     EWhen::Show,
     {"screen Shown", "screen Close key", "screen result key", "screen Deactivated"},
     "key",
     true},
    {"closing: replaces the result during \"_hide\"",
     SF_CLOSING,
     EWhen::Hide,
     {"screen Close key", "screen result key", "screen Deactivated"},
     "key"},
};

TEST_F(ScreenTest, HotkeyFlagsDecideWhenAKeyCountsAndHowTheScreenEnds) {
    for (const HotkeyCase& c : kHotkeys) {
        SCOPED_TRACE(c.name);
        // The rows share one fixture, so each starts with no screens and with Enter up; a key
        // still at 1 would act on the next row's screen.
        manager->DestroyAllScreens();
        GetKeyset()->KeyState(KEY_ENTER) = 0;
        const THolder<IScreen> screen = Open("screen");
        screen->AddHotkey(KEY_ENTER, "key", false, c.flags);
        // Escape closes with "_hide", so the closing case has a phase to press in.
        screen->AddHotkey(KEY_ESCAPE, "escape", false, SF_ACTIVE | SF_PLAY_HIDE);
        // Right after Open the screen is at the start of "_show", so that case needs no frames.
        // The closing case needs the four frames to become active and one more in which Escape is
        // read.
        if (c.when != EWhen::Show) RunFrames(kFramesToActive);
        if (c.when == EWhen::Hide) {
            Press(KEY_ESCAPE);
            Frame();
        }
        // Drops what led up to the press, such as the lines Escape caused, since the expected
        // journal starts with Enter.
        Take();
        Press(KEY_ENTER);
        Frame();
        // The key was down for one frame only. During "_show" that is well before the active
        // phase, which takes four frames to reach.
        if (c.released) GetKeyset()->KeyState(KEY_ENTER) = 0;
        // With no end to wait for, the test runs long enough to pass into the active phase and
        // checks that the screen is still on top.
        if (c.result[0] == '\0') {
            RunFrames(kFramesToActive);
            EXPECT_EQ(Take(), c.journal);
            EXPECT_EQ(manager->GetTopScreen(), screen);
            continue;
        }
        FramesUntilGone(screen);
        EXPECT_EQ(Take(), c.journal);
        // The holder keeps the screen object after the manager has let it go, so its result can
        // still be read.
        EXPECT_EQ(screen->GetResult(), c.result);
        EXPECT_EQ(GetKeyset()->KeyState(KEY_ENTER), 0) << "the press is consumed";
    }
}

TEST_F(ScreenTest, AResultPostedWithPlayHideStaysThroughHide) {
    const THolder<IScreen> screen = Open("screen");
    screen->AddHotkey(KEY_ENTER, "key", false, SF_ACTIVE | SF_PLAY_HIDE);
    RunFrames(kFramesToActive);
    Press(KEY_ENTER);
    Frame();
    // The result can be read in the frame that takes the key, before "_hide" has played, and the
    // last check makes sure that the end of "_hide" keeps it.
    EXPECT_EQ(screen->GetResult(), "key");
    // "_hide" takes 100 ms, then the command becomes the result.
    EXPECT_EQ(FramesUntilGone(screen), 3);
    EXPECT_EQ(screen->GetResult(), "key");
}

TEST_F(ScreenTest, OnlyTheFirstBindingOfAKeyFiresAndRemoveTakesEveryBinding) {
    const THolder<IScreen> screen = Open("screen");
    screen->AddHotkey(KEY_ENTER, "first", false, SF_ACTIVE);
    screen->AddHotkey(KEY_ENTER, "second", false, SF_ACTIVE);
    RunFrames(kFramesToActive);
    Press(KEY_ENTER);
    Frame();
    // Both bindings fit the key and the phase; the one added first wins, and the same press does
    // not go on to the second.
    EXPECT_EQ(screen->GetResult(), "first");

    const THolder<IScreen> other = Open("screen");
    other->AddHotkey(KEY_ENTER, "a", false, SF_ACTIVE);
    other->AddHotkey(KEY_ENTER, "b", false, SF_ACTIVE);
    // One call removes both "a" and "b". The next one names a key without a binding and must
    // change nothing.
    other->RemoveHotkey(KEY_ENTER);
    other->RemoveHotkey(KEY_SPACE);
    RunFrames(kFramesToActive);
    Press(KEY_ENTER);
    Frame();
    EXPECT_EQ(manager->GetTopScreen(), other);
    EXPECT_EQ(GetKeyset()->KeyState(KEY_ENTER), 1) << "no binding reads the key";
}

// Each test starts with two active screens: the one that asks, with "quit" waiting for an answer,
// and the popup above it. In the popup Enter answers yes and Escape no. The journal is emptied
// last, so it holds only what the answer causes.
class HotkeyConfirmationTest : public ScreenTest {
protected:
    // A screen, active, with Escape bound to "quit" behind a confirmation
    // (flags 0x22), and Escape pressed: the popup is the top screen.
    void SetUp() override {
        ScreenTest::SetUp();
        screen = Open("screen");
        screen->AddHotkey(KEY_ESCAPE, "quit", true, SF_ACTIVE | SF_PLAY_HIDE);
        RunFrames(kFramesToActive);
        Press(KEY_ESCAPE);
        Frame();
        popup = manager->GetTopScreen();
        // A failed assert in SetUp keeps the test body from running, which would have no popup to
        // answer.
        ASSERT_NE(popup, screen);
        // The popup shows and becomes active.
        RunFrames(kFramesToActive);
        Take();
    }
    void TearDown() override {
        // The fixture's own references go first, so they do not keep screens alive past the
        // manager's shutdown in the base class.
        popup.Reset();
        screen.Reset();
        ScreenTest::TearDown();
    }

    THolder<IScreen> screen;
    THolder<IScreen> popup;
};

TEST_F(HotkeyConfirmationTest, ThePopupSharesTheSceneAndAsksWithTheBindingsPhrase) {
    EXPECT_EQ(popup->GetName(), "confirm_screen");
    EXPECT_TRUE(popup->IsPopup());
    EXPECT_EQ(popup->GetScene(), screen->GetScene());
    EXPECT_EQ(screen->GetResult(), "") << "nothing is posted before the answer";
}

TEST_F(HotkeyConfirmationTest, YesRemovesThePopupAndTheScreenHidesWithTheResult) {
    Press(KEY_ENTER);
    FramesUntilGone(popup);
    EXPECT_EQ(manager->FindScreen("confirm_screen"), THolder<IScreen>());
    // Begun again without "_show" (no SF_REPLAY_SHOW), it hides at once.
    EXPECT_EQ(FramesUntilGone(screen), 3);
    // The asking screen has no Close or result line of its own: once confirmed, "quit" becomes its
    // result without either being noted. Activated without Show marks the missing replay.
    EXPECT_EQ(Take(), (Lines{"confirm_screen result yes", "screen Activated", "screen Hide", "screen Deactivated"}));
    EXPECT_EQ(screen->GetResult(), "quit");
}

TEST_F(HotkeyConfirmationTest, AConfirmedHotkeyEndsEveryLaterActivePhaseAtOnce) {
    // Otherwise OnFinished would destroy the screen after its "_hide", and it could not be shown
    // again.
    destroyFinished = false;
    Press(KEY_ENTER);
    FramesUntilGone(popup);
    // "_hide" is over after three frames, so Take below also removes its lines.
    RunFrames(3);
    Take();
    // Shown again, the screen stays active for not even one frame.
    screen->Show();
    // Four frames lead to the active phase, and the fifth leaves room for what happens there.
    RunFrames(kFramesToActive + 1);
    const Lines journal = Take();
    // More lines may follow the three of interest. The check also keeps begin() + 3 inside the
    // list.
    ASSERT_GE(journal.size(), 3u) << ::testing::PrintToString(journal);
    EXPECT_EQ(Lines(journal.begin(), journal.begin() + 3), (Lines{"screen Show", "screen Shown", "screen Hide"}));
}

TEST_F(HotkeyConfirmationTest, AScreenDestroyedBeforeTheAnswerLeavesNoCallToItself) {
    // The one listener belongs to the screen that asked, which waits there for the popup to end.
    EXPECT_EQ(popup->GetDeactivatedEvent().size(), 1u);
    manager->DestroyScreen(screen);
    // The test lets go of the screen too, so its own reference cannot hide a call that still
    // points at it.
    screen.Reset();
    EXPECT_TRUE(popup->GetDeactivatedEvent().empty());
    Press(KEY_ENTER);
    Frame();
    EXPECT_EQ(popup->GetResult(), "yes");
    // The popup hides and ends without calling the screen that asked.
    RunFrames(kFramesToActive);
}

TEST_F(HotkeyConfirmationTest, NoRemovesThePopupPostsNothingAndReplaysShow) {
    Press(KEY_ESCAPE);
    FramesUntilGone(popup);
    EXPECT_EQ(manager->GetTopScreen(), screen);
    // Five frames cover the four that a replayed "_show" needs before Shown is noted.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(Take(), (Lines{"confirm_screen result no", "screen Activated", "screen Show", "screen Shown"}));
    EXPECT_EQ(screen->GetResult(), "");
    EXPECT_EQ(manager->GetTopScreen(), screen);
}

TEST_F(ScreenTest, WithoutAConfirmationScreenAHotkeyThatAsksDoesNothing) {
    // Null takes the place of the factory from SetUp, so no popup can be made when the hotkey asks
    // for one.
    manager->RegisterScreen(HGENS::CConfirmMenuScreen::kTypeName, nullptr);
    const THolder<IScreen> screen = Open("screen");
    screen->AddHotkey(KEY_ESCAPE, "quit", true, SF_ACTIVE);
    RunFrames(kFramesToActive);
    Press(KEY_ESCAPE);
    Frame();
    EXPECT_EQ(GetKeyset()->KeyState(KEY_ESCAPE), 0) << "the press is consumed though nothing fires";
    // Further frames show that the unanswered question has no late effect: the screen stays on top
    // without a result.
    RunFrames(kFramesToActive);
    EXPECT_EQ(manager->GetTopScreen(), screen);
    EXPECT_EQ(screen->GetResult(), "");
}

}  // namespace
}  // namespace QX::Testing
