#pragma once
// The screen tests: code-built layouts on the headless engine (a layout of
// 100 ms "_show", "_idle" and "_hide" parts with two buttons, hint and
// phrase lines, the same as the confirmation layout; a cursor animation),
// the game manager with the confirmation screen registered, and a journal of
// what the screens do.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/screens/ConfirmMenuScreen.h"
#include "framework/app/shell/GameManager.h"
#include "framework/app/screens/MenuScreenAbstract.h"
#include "tests/framework/media/MediaFixture.h"

namespace QX::Testing {

// "Show", "Shown", "Hide", "Close yes", "Activated", "Deactivated", "result
// no": what the screens of a test did, in order.
std::vector<std::string>& ScreenJournal();

// A screen of the base kind B that notes its phase changes in the journal.
template <class B>
class TJournalScreen : public B {
public:
    void Show() override {
        Note("Show");
        B::Show();
    }
    void OnShown() override {
        Note("Shown");
        B::OnShown();
    }
    void Hide() override {
        Note("Hide");
        B::Hide();
    }
    void OnClose(const std::string& result) override { Note("Close " + result); }
    void OnActivated() override {
        Note("Activated");
        B::OnActivated();
    }
    void OnDeactivated() override {
        Note("Deactivated");
        B::OnDeactivated();
    }

private:
    void Note(const std::string& what) { ScreenJournal().push_back(this->GetName() + " " + what); }
};

using CJournalScreen = TJournalScreen<HGENS::CScreenAbstract>;
using CJournalMenuScreen = TJournalScreen<HGENS::CMenuScreenAbstract>;

class ScreenTest : public CMediaTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Makes a screen of the type "screen" or "menu" on the layout, puts it
    // on top and begins it, as the application does with its screens.
    THolder<IScreen> Open(const std::string& type, const std::string& layout = "main_menu.layout");
    // One frame of the game manager; false when no screen is left.
    bool Frame(float ms = 50.0f);
    // Frames of 50 ms; four take a begun screen through its 100 ms "_show"
    // into the active phase.
    void RunFrames(int count);
    static constexpr int kFramesToActive = 4;
    // Frames until the top screen is no longer `screen`, at most `limit`.
    int FramesUntilGone(const THolder<IScreen>& screen, int limit = 20);
    // The key is down in the next frame.
    static void Press(int key);
    // The three frames of a click at (x, y): over, press, release.
    void ClickAt(int x, int y);
    // Where the layout's two buttons can be clicked.
    static constexpr int kFirstX = 110, kSecondX = 210, kButtonY = 110;
    // The journal lines since the last call.
    static std::vector<std::string> Take();

    THolder<HGENS::CGameManager> manager;
    // False: finished screens stay on the stack.
    bool destroyFinished = true;

private:
    // As the application does: a finished screen is destroyed, except the
    // confirmation popup, which the screen that asked destroys.
    void OnFinished(THolder<IScreen> screen);
};

}  // namespace QX::Testing
