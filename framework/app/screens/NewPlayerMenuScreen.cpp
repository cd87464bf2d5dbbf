/*
 * Keeps the "ok" button and the Return binding in step with the edit field, and hands the name
 * over while closing. Both ways out pass through Hide, which turns a cancel into the accepted
 * result with an empty name, so a reader of the property tells the two apart by the name alone.
 */
#include "framework/app/screens/NewPlayerMenuScreen.h"

#include <string>

#include "framework/app/controls/ButtonControl.h"
#include "framework/app/controls/EditControl.h"
#include "framework/app/shell/Keyset.h"
#include "framework/core/GameProperties.h"
#include "framework/media/GameSound.h"

namespace QX::HGENS {

namespace {

// SF_PLAY_HIDE is essential here: without it the active phase finishes the screen without calling
// Hide, and the name is never handed over.
constexpr int kCloseFlags = SF_ACTIVE | SF_REPLAY_SHOW | SF_PLAY_HIDE;
constexpr const char* kAccepted = "back";
constexpr const char* kCancelled = "back2";

// Null and empty text give false, and so does L"   ". Only the space character is skipped, so a
// tab counts as a name.
bool HasNonSpace(const wchar_t* text) {
    for (; text && *text; ++text) {
        if (*text != L' ') return true;
    }
    return false;
}

}  // namespace

void CNewPlayerMenuScreen::Create(THolder<IScreen>& screen) { screen = new CNewPlayerMenuScreen(); }

CNewPlayerMenuScreen::~CNewPlayerMenuScreen() {
    m_okButton.Reset();
    m_edit.Reset();
}

void CNewPlayerMenuScreen::OnLoaded() {
    FireScreenEvent(m_loaded);
    AddMenuButton("ok", kAccepted, false, kCloseFlags);
    AddMenuButton("cancel", kCancelled, false, kCloseFlags);
    m_okButton = THolder<CButtonControl>(dynamic_cast<CButtonControl*>(FindControl("ok").Get()));
    if (m_okButton) {
        m_okButton->ClickEvent.push_back(MakeDelegate(this, &CNewPlayerMenuScreen::PlayMenuClickSound));
        m_okButton->OverEvent.push_back(MakeDelegate(this, &CNewPlayerMenuScreen::PlayMouseOverSound));
    }
    m_edit = CreateEdit("edit", -1);
    if (m_edit) {
        // A click on a button must not take the typing away from the name.
        m_edit->m_keepFocus = true;
        m_edit->TextChangedEvent.push_back(MakeDelegate(this, &CNewPlayerMenuScreen::OnNameChanged));
    }
    // Called once by hand to set the starting state, since no text change has happened yet.
    OnNameChanged(THolder<CBaseControl>());
}

void CNewPlayerMenuScreen::OnNameChanged(THolder<CBaseControl>) {
    const bool accepted = m_edit && HasNonSpace(m_edit->GetText());
    if (m_okButton) m_okButton->SetEnabled(accepted);
    // Only the first of several equal bindings acts, so adding again is harmless.
    if (accepted) {
        AddHotkey(KEY_ENTER, kAccepted, false, kCloseFlags);
    } else {
        // Takes away every binding of Return at once, however many accepted text changes have
        // piled up.
        RemoveHotkey(KEY_ENTER);
    }
}

void CNewPlayerMenuScreen::Hide() {
    const auto keepAlive = KeepAlive(this);
    const bool cancelled =
        m_result == kCancelled || (m_result == kAccepted && !(m_edit && HasNonSpace(m_edit->GetText())));
    if (cancelled) {
        // A name of nothing but spaces is no name: it closes as a cancel
        // would, rather than leaving the popup waiting.
        if (m_edit) m_edit->SetText(L"");
        // Both must change: PhaseClosing copies m_command into m_result at the end, which would
        // otherwise bring "back2" back.
        m_command = kAccepted;
        m_result = kAccepted;
    }
    CMenuScreenAbstract::Hide();
    // Written as "_hide" starts, so the name is in place before the screen finishes. An empty name
    // is written too, replacing one left by an earlier popup.
    GetGameProperties()->At(kNameProperty) = m_edit ? m_edit->GetText() : L"";
}

void CNewPlayerMenuScreen::PlayMouseOverSound(THolder<CBaseControl>) {
    CGameSound::GetInstance()->Play("mouse_over");
}

void CNewPlayerMenuScreen::PlayMenuClickSound(THolder<CBaseControl>, const TPoint<int>&, int) {
    CGameSound::GetInstance()->Play("click_menu");
}

}  // namespace QX::HGENS
