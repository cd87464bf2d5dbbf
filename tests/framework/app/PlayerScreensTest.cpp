// The player list and the name-entry popup on the demo pack's layouts,
// driven frame by frame through the game manager with the mouse, keys and
// typed characters; finished screens are handled as the game does: a popup
// that ends with "back" is destroyed and the screen under it comes back.
#include <gtest/gtest.h>

#include "framework/app/controls/ButtonControl.h"
#include "framework/app/screens/ChangePlayerMenuScreen.h"
#include "framework/app/screens/ConfirmMenuScreen.h"
#include "framework/app/controls/EditControl.h"
#include "framework/app/shell/GameManager.h"
#include "framework/app/shell/Keyset.h"
#include "framework/app/controls/ListBoxControl.h"
#include "framework/app/shell/Mouse.h"
#include "framework/app/screens/NewPlayerMenuScreen.h"
#include "framework/core/Delegate.h"
#include "framework/core/GameProperties.h"
#include "tests/framework/media/MediaFixture.h"

namespace {

using namespace QX;
using namespace QX::HGENS;

// Plays the player list and the popups over it as a user would, through simulated mouse, keys and
// typed characters. SetUp registers the screen types before it creates the list, and the input
// helpers then set a state and run frames until the screens have settled. Finished records each
// screen's name and result and destroys a popup that ended with "back", which uncovers the list. A
// typed name travels from the popup to the list in the property "NewPlayerName", and the chosen
// one leaves the list in "PlayerName".
constexpr const char* kListType = "test_change_player";
// The time step given to the manager in each frame, so Frames(30) lets 30 * 20 = 600 ms pass for
// the screens to show, hide or close.
constexpr float kFrameMs = 20.0f;

// Adds only the factory function that RegisterScreen takes, so that the list screen can be created
// under kListType.
class CTestChangePlayer : public CChangePlayerMenuScreen {
public:
    static void Create(THolder<IScreen>& screen) { screen = new CTestChangePlayer(); }
};

class PlayerScreensTest : public Testing::CMediaTest {
protected:
    void SetUp() override {
        CMediaTest::SetUp();
        ASSERT_TRUE(hge->Resource_AttachPack(QUENDOLIN_TEST_PACK));
        LoadDescription();
        const THolder<CGameProperties> properties = GetGameProperties();
        properties->m_width = 800;
        properties->m_height = 600;
        manager = GetGameManager();
        manager->RegisterScreen(CConfirmMenuScreen::kTypeName, &CConfirmMenuScreen::Create);
        manager->RegisterScreen(CNewPlayerMenuScreen::kTypeName, &CNewPlayerMenuScreen::Create);
        manager->RegisterScreen(kListType, &CTestChangePlayer::Create);
        // Subscribed before the first screen is created, so no finish can be missed.
        manager->GetScreenFinishedEvent().push_back(MakeDelegate(this, &PlayerScreensTest::Finished));
        manager->CreateScreen(kListType, "main_menu.changeplayer_screen", nullptr, nullptr);
        // The cast holds because the screen just created under kListType comes from
        // CTestChangePlayer::Create.
        list = static_cast<CTestChangePlayer*>(manager->GetTopScreen().Get());
        Frames(30);
    }
    void TearDown() override {
        // The test lets go of its list before the manager shuts down, and the base class takes its
        // own part down last.
        list.Reset();
        manager->Shutdown();
        manager.Reset();
        CMediaTest::TearDown();
    }

    void Finished(THolder<IScreen> screen) {
        finished.push_back(screen->GetName() + " " + screen->GetResult());
        // The list ends with "back" too, when "ok" or Escape leaves it. Comparing the pointers
        // spares it, so a test can still look at its entries afterwards.
        if (screen->GetResult() == "back" && screen.Get() != list.Get()) {
            manager->DestroyScreen(manager->GetTopScreen()->GetName());
        }
    }

    void Frame(bool left = false) {
        // The button state is set before Input_PrepareFrame, so this frame's input already has it.
        // The default of false makes any plain Frame() a release.
        engine->SetKeyState(HGEK_LBUTTON, left);
        hge->Input_PrepareFrame();
        const float dt = kFrameMs;
        manager->Frame(&dt);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Over, press, release, then time for what follows to settle.
    void Click(const THolder<IScreen>& screen, const std::string& control) {
        const THolder<CBaseControl> found = screen->FindControl(control);
        ASSERT_TRUE(found) << control;
        const TRect<int>& r = found->GetClickRect();
        const THolder<CMouse> mouse = GetMouse();
        // Aims at the middle of the click rectangle, so the tests don't depend on where the layout
        // puts the control.
        mouse->m_x = (r.left + r.right) / 2;
        mouse->m_y = (r.top + r.bottom) / 2;
        Frame();
        Frame(true);
        Frame();
        Frames(30);
    }
    // Held for one frame, as a key goes down and up.
    void Press(int key) {
        GetKeyset()->KeyState(key) = 1;
        Frame();
        // Cleared before the 30 frames that follow; otherwise the key would stay down through all
        // of them and could reach the next screen as well.
        GetKeyset()->KeyState(key) = 0;
        Frames(30);
    }
    void Type(const std::wstring& text) {
        // Characters go straight to the manager and not through the key states that Press sets.
        // All of them arrive before the one frame that follows.
        for (const wchar_t c : text) manager->FireChar(c);
        Frame();
    }
    void Backspace() {
        // Goes through the engine's key events, unlike Press, which writes to the keyset.
        engine->PushKey(HGEK_BACKSPACE, true);
        Frame();
    }

    std::string TopName() {
        const THolder<IScreen> top = manager->GetTopScreen();
        // The placeholder makes a comparison fail with a readable name when no screen is left,
        // instead of reading through an empty holder.
        return top ? top->GetName() : "(none)";
    }
    bool Enabled(const THolder<IScreen>& screen, const std::string& control) {
        const THolder<CBaseControl> found = screen->FindControl(control);
        // A control that isn't found counts as disabled.
        return found && found->IsEnabled();
    }
    std::vector<std::wstring> Entries() {
        const auto& entries = list->GetListBox()->m_entries;
        return {entries.begin(), entries.end()};
    }
    std::wstring Property(const char* key) { return GetGameProperties()->GetString(key); }
    // Opens the popup with "new" and returns it.
    THolder<IScreen> OpenPopup() {
        Click(THolder<IScreen>(list.Get()), "new");
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_EQ(TopName(), CNewPlayerMenuScreen::kTypeName);
        return manager->GetTopScreen();
    }

    THolder<CGameManager> manager;
    THolder<CTestChangePlayer> list;
    std::vector<std::string> finished;
};

TEST_F(PlayerScreensTest, ANewNameTypedAndConfirmedIsAddedSelectedAndHandedOut) {
    const THolder<IScreen> self(list.Get());
    EXPECT_FALSE(Enabled(self, "ok"));
    EXPECT_FALSE(Enabled(self, "remove"));
    EXPECT_TRUE(Enabled(self, "new"));

    const THolder<IScreen> popup = OpenPopup();
    // The list finished at once, without "_hide", and waits for the name.
    EXPECT_EQ(finished, std::vector<std::string>{std::string(kListType) + " new"});
    EXPECT_TRUE(list->IsAwaitingName());
    EXPECT_FALSE(Enabled(popup, "ok"));
    Type(L"Ann");
    EXPECT_TRUE(Enabled(popup, "ok"));
    Press(KEY_ENTER);

    EXPECT_EQ(TopName(), kListType);
    EXPECT_EQ(Property("NewPlayerName"), L"Ann");
    EXPECT_EQ(Entries(), std::vector<std::wstring>{L"Ann"});
    EXPECT_EQ(list->GetListBox()->m_selection, 0);
    EXPECT_TRUE(Enabled(self, "ok"));
    EXPECT_TRUE(Enabled(self, "remove"));

    // The same name again selects it instead of adding it twice.
    list->GetListBox()->AddItem(L"Bob");
    // Moves the selection to "Bob" at 1, so that the 0 expected below can only come from "Ann"
    // being selected again.
    list->GetListBox()->SetSelection(1);
    const THolder<IScreen> again = OpenPopup();
    Type(L"Ann");
    Click(again, "ok");
    EXPECT_EQ(Entries(), (std::vector<std::wstring>{L"Ann", L"Bob"}));
    EXPECT_EQ(list->GetListBox()->m_selection, 0);

    // "ok" hands the selected name out; the entries carry no row number.
    Click(self, "ok");
    // The "ok" button finishes the list with the result "back", so the result doesn't tell that a
    // name was chosen; the property below does.
    EXPECT_EQ(finished.back(), std::string(kListType) + " back");
    EXPECT_EQ(Property("PlayerName"), L"Ann");
}

TEST_F(PlayerScreensTest, ANameOfSpacesIsRefusedAndCancelHandsOverNothing) {
    const THolder<IScreen> popup = OpenPopup();
    Type(L" ");
    EXPECT_FALSE(Enabled(popup, "ok"));
    // Enter is refused just as the disabled "ok" is: the popup stays on top.
    Press(KEY_ENTER);
    EXPECT_EQ(TopName(), CNewPlayerMenuScreen::kTypeName);
    Type(L"x");
    EXPECT_TRUE(Enabled(popup, "ok"));
    // The field held " x"; without the "x" only the space is left, and "ok" is disabled again.
    Backspace();
    EXPECT_FALSE(Enabled(popup, "ok"));
    Type(L"Bob ");
    Click(popup, "cancel");
    EXPECT_EQ(finished.back(), std::string(CNewPlayerMenuScreen::kTypeName) + " back");
    EXPECT_EQ(TopName(), kListType);
    // A cancel ends with "back" as an accept does, so the empty property is what shows that the
    // typed name was not handed over.
    EXPECT_TRUE(Property("NewPlayerName").empty());
    EXPECT_TRUE(Entries().empty());
}

TEST_F(PlayerScreensTest, LeadingAndTrailingSpacesAreKept) {
    const THolder<IScreen> popup = OpenPopup();
    Type(L" Ann ");
    Press(KEY_ENTER);
    EXPECT_EQ(Entries(), std::vector<std::wstring>{L" Ann "});
}

TEST_F(PlayerScreensTest, AnAcceptWithoutANameClosesAsACancel) {
    const THolder<IScreen> popup = OpenPopup();
    // Planted so that the test can tell a property that was emptied from one that was never
    // touched.
    GetGameProperties()->At("NewPlayerName") = L"stale";
    // An accept that reaches the popup while the field is empty.
    popup->Close("back", SF_ACTIVE | SF_REPLAY_SHOW | SF_PLAY_HIDE);
    Frames(30);
    EXPECT_EQ(TopName(), kListType);
    EXPECT_TRUE(Property("NewPlayerName").empty());
    EXPECT_TRUE(Entries().empty());
}

TEST_F(PlayerScreensTest, RemoveAsksAndOnlyYesRemovesTheSelectedEntry) {
    const THolder<IScreen> self(list.Get());
    list->GetListBox()->AddItem(L"Ann");
    list->GetListBox()->AddItem(L"Bob");
    list->GetListBox()->SetSelection(1);

    Click(self, "remove");
    EXPECT_EQ(TopName(), CConfirmMenuScreen::kTypeName);
    Press(KEY_ESCAPE);
    EXPECT_EQ(TopName(), kListType);
    EXPECT_EQ(Entries(), (std::vector<std::wstring>{L"Ann", L"Bob"}));

    Click(self, "remove");
    Press(KEY_ENTER);
    EXPECT_EQ(TopName(), kListType);
    EXPECT_EQ(Entries(), std::vector<std::wstring>{L"Ann"});
    // "Bob" was selected at 1; with him gone the selection falls back to "Ann" at 0, and "ok"
    // stays enabled.
    EXPECT_EQ(list->GetListBox()->m_selection, 0);
    EXPECT_TRUE(Enabled(self, "ok"));

    Click(self, "remove");
    Press(KEY_ENTER);
    EXPECT_TRUE(Entries().empty());
    // Removing the last entry leaves nothing to choose or remove, so both buttons go back to their
    // state for an empty list.
    EXPECT_FALSE(Enabled(self, "ok"));
    EXPECT_FALSE(Enabled(self, "remove"));

    // With nobody listed, Escape still leaves, and hands no name out.
    Press(KEY_ESCAPE);
    EXPECT_EQ(finished.back(), std::string(kListType) + " back");
    // Has() is asked because an empty string would not show whether the property had been set at
    // all.
    EXPECT_FALSE(GetGameProperties()->Has("PlayerName"));
}

}  // namespace
