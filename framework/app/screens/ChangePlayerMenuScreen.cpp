/*
 * Lets the player choose, add or remove a name in a list box. OnLoaded ties buttons and keys to
 * result strings, and OnDeactivated acts on the result: "new" opens the name screen, "back" stores
 * the selected name as PlayerName, and "remove" deletes the row. m_awaitingName links two visits:
 * it is set when the name screen is opened, and the next OnActivated then takes the entered name
 * from the game properties.
 */
#include "framework/app/screens/ChangePlayerMenuScreen.h"

#include "framework/app/controls/ButtonControl.h"
#include "framework/app/shell/GameManager.h"
#include "framework/app/shell/Keyset.h"
#include "framework/app/controls/ListBoxControl.h"
#include "framework/app/screens/NewPlayerMenuScreen.h"
#include "framework/core/GameProperties.h"

namespace QX::HGENS {

namespace {

// Finishes at once and stays on the stack, to be begun again without "_show".
constexpr int kStayFlags = SF_ACTIVE;
constexpr int kLeaveFlags = SF_ACTIVE | SF_REPLAY_SHOW | SF_PLAY_HIDE;
constexpr const char* kNewPlayerLayout = "main_menu.newplayer_screen";
constexpr const char* kTitleKey = "title_change_player_menu";

THolder<CButtonControl> AsButton(const THolder<CBaseControl>& control) {
    // A control that is not a button gives an empty holder, which is why UpdateButtons tests each
    // one.
    return THolder<CButtonControl>(dynamic_cast<CButtonControl*>(control.Get()));
}

}  // namespace

CChangePlayerMenuScreen::CChangePlayerMenuScreen() = default;

CChangePlayerMenuScreen::~CChangePlayerMenuScreen() {
    m_listBox.Reset();
    m_newButton.Reset();
    m_okButton.Reset();
    m_removeButton.Reset();
}

void CChangePlayerMenuScreen::OnLoaded() {
    FireScreenEvent(m_loaded);
    AddMenuButton("new", "new", false, kStayFlags);
    // The ok button, Enter and Escape all give "back", so leaving by any of the three stores the
    // selected name.
    AddMenuButton("ok", "back", false, kLeaveFlags);
    AddHotkey(KEY_ENTER, "back", false, kLeaveFlags);
    AddHotkey(KEY_ESCAPE, "back", false, kLeaveFlags);
    AddMenuButton("remove", "remove", true, kStayFlags);
    m_newButton = AsButton(FindControl("new"));
    m_okButton = AsButton(FindControl("ok"));
    m_removeButton = AsButton(FindControl("remove"));
    m_listBox = CreateListBox("listbox", true);
    if (m_listBox) {
        m_listBox->SetEnabled(true);
        m_listBox->ItemsChangedEvent.push_back(MakeDelegate(this, &CChangePlayerMenuScreen::UpdateButtons));
    }
    m_awaitingName = false;
    SetTitle(THolder<IScreen>(this), kTitleKey);
    // Sets the buttons for the list as it stands now; later changes reach them through
    // ItemsChangedEvent.
    UpdateButtons(THolder<CBaseControl>());
}

void CChangePlayerMenuScreen::OnActivated() {
    const auto keepAlive = KeepAlive(this);
    m_closing = false;
    FireScreenEvent(m_activated);
    OnNewPlayerName();
}

void CChangePlayerMenuScreen::OnDeactivated() {
    const auto keepAlive = KeepAlive(this);
    const std::string result = GetResult();
    if (result == "new") {
        m_awaitingName = true;
        GetGameManager()->OpenScreen(CNewPlayerMenuScreen::kTypeName, kNewPlayerLayout, m_scene, nullptr);
    } else if (result == "back") {
        // The entries hold the bare names; the number in front is the row's.
        const int selection = ValidSelection();
        // Without a valid selection PlayerName keeps its earlier value.
        if (selection >= 0) {
            GetGameProperties()->At("PlayerName") = m_listBox->m_entries[static_cast<std::size_t>(selection)];
        }
    } else if (result == "remove") {
        RemoveSelected();
    }
    FireScreenEvent(m_deactivated);
    m_confirmed = false;
}

void CChangePlayerMenuScreen::OnNewPlayerName() {
    if (!m_awaitingName) return;
    // Cleared first, so one visit to the name screen is used once and later activations do not add
    // the name again.
    m_awaitingName = false;
    const std::wstring name = GetGameProperties()->GetString(CNewPlayerMenuScreen::kNameProperty);
    if (name.empty() || !m_listBox) return;
    const auto& entries = m_listBox->m_entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A name already in the list is selected instead of added twice. The comparison is exact,
        // so names that differ in case count as two.
        if (entries[i] == name) {
            m_listBox->SetSelection(static_cast<int>(i));
            return;
        }
    }
    m_listBox->AddItemAndSelect(name);
}

int CChangePlayerMenuScreen::ValidSelection() const {
    if (!m_listBox) return -1;
    const int selection = m_listBox->m_selection;
    // With three entries, 0 to 2 are returned as they are and anything else becomes -1.
    return selection >= 0 && selection < static_cast<int>(m_listBox->m_entries.size()) ? selection : -1;
}

void CChangePlayerMenuScreen::RemoveSelected() {
    const int selection = ValidSelection();
    if (selection >= 0) m_listBox->RemoveItem(selection);
}

void CChangePlayerMenuScreen::UpdateButtons(THolder<CBaseControl>) {
    // The buttons depend on the list having entries, not on a row being selected; ValidSelection
    // covers the case of entries without a selection.
    const bool any = m_listBox && !m_listBox->m_entries.empty();
    if (m_removeButton) m_removeButton->SetEnabled(any);
    if (m_okButton) m_okButton->SetEnabled(any);
}

}  // namespace QX::HGENS
