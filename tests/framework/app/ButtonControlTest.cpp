// The control base's mouse state machine on a button: the event order of a
// click, of a press cancelled by leaving, of a button already held when the
// pointer arrives, the inclusive rectangle, the looks, and handlers that
// disable the button or destroy its screen during the click.
#include <gtest/gtest.h>

#include "framework/app/shell/GameManager.h"
#include "framework/app/shell/Mouse.h"
#include "tests/framework/app/ControlFixture.h"

namespace QX::Testing {
namespace {

using Lines = std::vector<std::string>;
const std::vector<std::string> kLooks = {"_up", "_over", "_leave", "_down", "_disabled"};

// Finds the screen by the name under which the last test registers it, so the handler needs no
// pointer to the screen it destroys.
struct CScreenDestroyer {
    void Destroy(HGENS::ControlHolder, const TPoint<int>&, int) {
        HGENS::GetGameManager()->DestroyScreen(std::string("controls"));
    }
};

// Each test starts with one bound button named "ok", the pointer outside it and an empty journal.
// The button is made before Show, because controls run from the second update on and Show spends
// the first. The journal then records in the order the events fire, and Take compares and empties
// it.
class ButtonControlTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        button = screen->CreateButton("ok");
        Show();
        journal.Watch(*button);
        inside = Centre(*button);
    }
    std::string Look() const { return LookOf(button->GetAnimation(), kLooks); }

    THolder<HGENS::CButtonControl> button;
    TPoint<int> inside;
    CScreenDestroyer destroyer;
    static constexpr int kOutX = 5, kOutY = 5;
};

TEST_F(ButtonControlTest, BindsToItsPartWithTextAndRectangle) {
    ASSERT_TRUE(button->GetAnimation());
    EXPECT_STREQ(button->GetText(), L"OK");
    // "_button_rect" is a 40 by 20 image at (100, 100).
    EXPECT_EQ(button->GetClickRect(), (TRect<int>{100, 100, 140, 120}));
    EXPECT_EQ(Look(), "_up");
    EXPECT_EQ(button->GetStateId(), HGENS::CS_INIT);
}

TEST_F(ButtonControlTest, AClickFiresOverDownUpClickAndOneOverOnly) {
    Frame(inside.x, inside.y, false);
    EXPECT_EQ(Look(), "_over");
    Frame(inside.x, inside.y, true);
    EXPECT_EQ(Look(), "_down");
    Frame(inside.x, inside.y, false);
    // Up and click have both fired in the release frame. This further frame brings the button back
    // to Over and shows that doing so adds no event.
    Frame(inside.x, inside.y, false);
    EXPECT_EQ(journal.Take(), (Lines{"ok over", "ok down", "ok up", "ok click"}));
    // Back in Over: "_over" again, without a second over event.
    EXPECT_EQ(button->GetStateId(), HGENS::CS_OVER);
    EXPECT_EQ(Look(), "_over");
    Frame(kOutX, kOutY, false);
    EXPECT_EQ(journal.Take(), (Lines{"ok leave"}));
    EXPECT_EQ(Look(), "_leave");
}

TEST_F(ButtonControlTest, ALayoutHostingTheInterfaceInItsFirstElementWorksAsWell) {
    const THolder<CControlScreen> wrapped(new CControlScreen());
    wrapped->Load("t.wrapper", THolder<HGENS::CScene>(), nullptr);
    const auto inner = wrapped->CreateButton("ok");
    // The wrapped screen gets no update at all: animation and rectangle are there as soon as
    // CreateButton returns.
    EXPECT_TRUE(inner->GetAnimation());
    EXPECT_EQ(inner->GetClickRect(), button->GetClickRect());
    // A name without a part leaves the button unbound, clickable at (0, 0) only.
    const auto unbound = wrapped->CreateButton("nothing");
    EXPECT_FALSE(unbound->GetAnimation());
    EXPECT_EQ(unbound->GetText(), nullptr);
    EXPECT_EQ(unbound->GetClickRect(), (TRect<int>{}));
    wrapped->Destroy();
}

struct PathCase {
    const char* name;
    std::vector<std::pair<bool, bool>> frames;  // inside, left held
    Lines events;
};

// A click needs a press that starts inside and stays inside. In the first and third paths leaving
// drops the press, so the release gives neither up nor click, even after a return. In the second
// the button is already held on entry, which gives no down; the down comes from the new press in
// the fifth frame.
const PathCase kPaths[] = {
    {"pressed inside, released outside",
     {{true, false}, {true, true}, {false, true}, {false, false}},
     {"ok over", "ok down", "ok leave"}},
    {"held when the pointer enters, then pressed again",
     {{false, true}, {true, true}, {true, true}, {true, false}, {true, true}, {true, false}},
     {"ok over", "ok down", "ok up", "ok click"}},
    {"out and back in while held",
     {{true, false}, {true, true}, {false, true}, {true, true}, {true, false}},
     {"ok over", "ok down", "ok leave", "ok over"}},
};

TEST_F(ButtonControlTest, OnlyAPressThatBeginsInsideAndEndsInsideClicks) {
    for (const PathCase& c : kPaths) {
        SCOPED_TRACE(c.name);
        // Frames outside with the button released bring the control back from whatever state the
        // last path ended in, and Take drops the leave event this may cause.
        Frame(kOutX, kOutY, false);
        Frame(kOutX, kOutY, false);
        journal.Take();
        for (const auto& [in, left] : c.frames) Frame(in ? inside.x : kOutX, in ? inside.y : kOutY, left);
        EXPECT_EQ(journal.Take(), c.events);
    }
}

TEST_F(ButtonControlTest, EveryEdgeOfTheRectangleIsInside) {
    const TRect<int> r = button->GetClickRect();
    const TPoint<int> edges[] = {{r.left, r.top}, {r.right, r.bottom}, {r.right, r.top}, {r.left, r.bottom}};
    for (const TPoint<int>& p : edges) {
        // Going out first makes the pointer enter afresh at each corner; otherwise the button
        // would still be in Over from the one before.
        Frame(kOutX, kOutY, false);
        Frame(p.x, p.y, false);
        EXPECT_EQ(button->GetStateId(), HGENS::CS_OVER) << p.x << "," << p.y;
    }
    Frame(kOutX, kOutY, false);
    // With the right edge at 140, x = 140 still counts as inside and 141 is the first column
    // outside.
    Frame(r.right + 1, r.bottom, false);
    EXPECT_EQ(button->GetStateId(), HGENS::CS_OUT);
}

TEST_F(ButtonControlTest, RightButtonAndHiddenButtonDoNothing) {
    Frame(inside.x, inside.y, false);
    journal.Take();
    engine->SetKeyState(HGEK_RBUTTON, true);
    Frame(inside.x, inside.y, false);
    engine->SetKeyState(HGEK_RBUTTON, false);
    Frame(inside.x, inside.y, false);
    EXPECT_TRUE(journal.Take().empty());

    button->SetVisible(false);
    EXPECT_FALSE(button->GetAnimation()->IsShown());
    Frame(kOutX, kOutY, false);
    // A hidden button's state stands still: the pointer has left, yet it remains in Over and sends
    // no leave event.
    EXPECT_EQ(button->GetStateId(), HGENS::CS_OVER);
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(ButtonControlTest, DisablingDuringAPressCancelsTheClick) {
    Frame(inside.x, inside.y, false);
    Frame(inside.x, inside.y, true);
    button->SetEnabled(false);
    EXPECT_EQ(Look(), "_disabled");
    // The release now reaches a disabled button, so the press that was begun ends without up or
    // click.
    Frame(inside.x, inside.y, false);
    Frame(inside.x, inside.y, false);
    EXPECT_EQ(journal.Take(), (Lines{"ok over", "ok down"}));
    EXPECT_EQ(button->GetStateId(), HGENS::CS_DISABLED);
    // Enabled with the pointer resting on it: Init first, Over a frame later.
    button->SetEnabled(true);
    EXPECT_EQ(button->GetStateId(), HGENS::CS_INIT);
    Frame(inside.x, inside.y, false);
    EXPECT_EQ(button->GetStateId(), HGENS::CS_OVER);
}

// Handlers that the tests hang on the click event.
struct CClickHandlers {
    void Disable(HGENS::ControlHolder control, const TPoint<int>&, int) { control->SetEnabled(false); }
    // Destroy comes first because Release may drop the last reference, after which the screen must
    // not be touched.
    void DestroyScreen(HGENS::ControlHolder, const TPoint<int>&, int) {
        screen->Destroy();
        screen->Release();
    }
    void DisableOnOver(HGENS::ControlHolder control) { control->SetEnabled(false); }
    IScreen* screen = nullptr;
};

TEST_F(ButtonControlTest, AClickHandlerThatDisablesItsButton) {
    CClickHandlers handlers;
    button->ClickEvent.push_back(MakeDelegate(&handlers, &CClickHandlers::Disable));
    ClickAt(inside.x, inside.y);
    // One more frame after the handler has run shows that the rest of the click does not put the
    // button back into Over.
    Frame(inside.x, inside.y, false);
    EXPECT_EQ(button->GetStateId(), HGENS::CS_DISABLED);
    EXPECT_EQ(Look(), "_disabled");
    // The release cleared the over-event flag: enabled again under the
    // pointer, it plays "_over" without an over event.
    journal.Take();
    button->SetEnabled(true);
    Frame(inside.x, inside.y, false);
    EXPECT_EQ(Look(), "_over");
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(ButtonControlTest, AnOverHandlerThatDisablesItsButtonLeavesItDisabled) {
    CClickHandlers handlers;
    button->OverEvent.push_back(MakeDelegate(&handlers, &CClickHandlers::DisableOnOver));
    Frame(inside.x, inside.y, false);
    EXPECT_EQ(button->GetStateId(), HGENS::CS_DISABLED);
    Frame(inside.x, inside.y, true);
    Frame(inside.x, inside.y, false);
    EXPECT_EQ(journal.Take(), (Lines{"ok over"}));
}

TEST_F(ButtonControlTest, AClickHandlerThatDestroysTheScreen) {
    // The screen's list holds the last reference to the button, and the
    // handler drops the last one to the screen.
    CClickHandlers handlers;
    handlers.screen = screen.Get();
    button->ClickEvent.push_back(MakeDelegate(&handlers, &CClickHandlers::DestroyScreen));
    // A raw pointer, because a holder would keep the button alive and hide the case under test: a
    // control freed while its own Update is still running.
    HGENS::CBaseControl* control = button.Get();
    button.Reset();
    // This reference stands in for the fixture's, which the next line gives up; the handler's
    // Release takes it back during the click.
    screen->AddRef();
    screen.Reset();
    THolder<CMouse> mouse = GetMouse();
    mouse->m_x = inside.x;
    mouse->m_y = inside.y;
    // The control is updated directly, as Frame goes through the screen holder, which is now
    // empty. The release must be the last step, since the pointer to the control is no good after
    // it.
    for (const bool left : {false, true, false}) {
        engine->SetKeyState(HGEK_LBUTTON, left);
        control->Update(10.0f);
    }
    EXPECT_EQ(journal.Take(), (Lines{"ok over", "ok down", "ok up", "ok click"}));
}

void MakeControlScreen(THolder<IScreen>& made) { made = new CControlScreen(); }

TEST_F(ButtonControlTest, AClickHandlerThatDestroysItsScreenThroughTheGameManager) {
    const THolder<HGENS::CGameManager> manager = HGENS::GetGameManager();
    manager->RegisterScreen("controls", &MakeControlScreen);
    manager->CreateScreen("controls", "t.layout", THolder<HGENS::CScene>(), nullptr);
    {
        // Kept in a block of its own so that the holder is gone before the frames run and does not
        // keep the button alive.
        const THolder<HGENS::CButtonControl> ok = manager->GetTopScreen()->CreateButton("ok");
        journal.Watch(*ok);
        ok->ClickEvent.push_back(MakeDelegate(&destroyer, &CScreenDestroyer::Destroy));
    }
    THolder<CMouse> mouse = GetMouse();
    mouse->m_x = inside.x;
    mouse->m_y = inside.y;
    const float dt = 10.0f;
    bool running = true;
    // The first frame plays the part of Show, which this screen did not get. The other three
    // hover, press and release, so the screen is destroyed inside the last UpdateScreens.
    for (const bool left : {false, false, true, false}) {
        engine->SetKeyState(HGEK_LBUTTON, left);
        running = manager->UpdateScreens(&dt);
    }
    EXPECT_EQ(journal.Take(), (Lines{"ok over", "ok down", "ok up", "ok click"}));
    // The frame of the click ends normally; the next finds no screen.
    EXPECT_TRUE(running);
    EXPECT_FALSE(manager->GetTopScreen());
    EXPECT_FALSE(manager->UpdateScreens(&dt));
}

}  // namespace
}  // namespace QX::Testing
