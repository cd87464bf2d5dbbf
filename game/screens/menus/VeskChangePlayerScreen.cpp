/*
 * Keeps the list box, the selected row and the profile store in step. Additions and removals go to
 * both the store and the list, and FillPlayerList rebuilds the rows from the store in sorted
 * order. The base screen opens the popup and the question; this class reacts to their answers. The
 * row selected at the end becomes the current player in OnDestroyed, before the settings are
 * saved.
 */
#include "game/screens/menus/VeskChangePlayerScreen.h"

#include <algorithm>
#include <vector>

#include "framework/app/controls/ButtonControl.h"
#include "framework/app/shell/GameManager.h"
#include "framework/app/controls/ListBoxControl.h"
#include "game/data/PlayerProfiles.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/menus/CreditsScreen.h"
#include "game/screens/menus/NewPlayerName.h"

namespace {

// The credits screen doubles as the plain message box.
constexpr const char* kExistsLayout = "main_menu.exist_screen";

// The UTF-16 code units of a character: one, or a surrogate pair.
void AppendUtf16(std::u16string& out, wchar_t c) {
    // Where wchar_t has 16 bits the first branch takes every unit, surrogates included, as it is.
    // With 32 bits U+1F600 becomes 0xF600 after the subtraction, then the pair D83D, DE00.
    const auto code = static_cast<std::uint32_t>(c);
    if (code < 0x10000u) {
        out.push_back(static_cast<char16_t>(code));
    } else {
        const std::uint32_t v = code - 0x10000u;
        out.push_back(static_cast<char16_t>(0xD800u + (v >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00u + (v & 0x3FFu)));
    }
}

std::u16string Utf16Of(const std::wstring& text) {
    std::u16string out;
    for (const wchar_t c : text) AppendUtf16(out, c);
    return out;
}

}  // namespace

// Differs from comparing code points: U+1F600 starts with the unit D83D and so sorts before
// U+FF21, although its code point is higher.
bool LessByUtf16(const std::wstring& a, const std::wstring& b) { return Utf16Of(a) < Utf16Of(b); }

void CVeskChangePlayerScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CVeskChangePlayerScreen(); }

CVeskChangePlayerScreen::~CVeskChangePlayerScreen() = default;

void CVeskChangePlayerScreen::OnLoaded() {
    m_removeClicked = false;
    CChangePlayerMenuScreen::OnLoaded();
    const int row = FillPlayerList();
    if (m_listBox) m_listBox->SetSelection(row);
    m_rememberedRow = row;
    UpdateButtons(QX::THolder<QX::HGENS::CBaseControl>());
    const QX::THolder<QX::IScreen> self(this);
    for (const char* name : {"new", "ok", "remove"}) AddButtonSounds(name, self);
    // After the base's own handler: the question is open when this runs.
    if (m_removeButton) {
        m_removeButton->ClickEvent.push_back(QX::MakeDelegate(this, &CVeskChangePlayerScreen::OnRemoveClick));
    }
}

// Only reports the row; callers must select it themselves. Row 0 also stands for a missing current
// player, an empty list and a missing list box.
int CVeskChangePlayerScreen::FillPlayerList() {
    if (!m_listBox) return 0;
    m_listBox->Clear();
    const QX::THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
    std::vector<std::wstring> names;
    for (const auto& entry : profiles->GetPlayers()) names.push_back(entry.first);
    std::sort(names.begin(), names.end(), &LessByUtf16);
    int row = 0;
    for (std::size_t i = 0; i < names.size(); ++i) {
        m_listBox->AddItem(names[i]);
        if (names[i] == profiles->GetCurrentName()) row = static_cast<int>(i);
    }
    return row;
}

void CVeskChangePlayerScreen::OnActivated() {
    CChangePlayerMenuScreen::OnActivated();
    // The click flag tells a declined deletion from a return from the name popup or the message
    // box, which must leave the selection alone. The remembered row is the one set by the last
    // load, addition or removal.
    if (!m_confirmed && m_removeClicked) {
        // The deletion was declined: back to the remembered row. The list
        // scrolls to it, so no page arithmetic is needed, and an empty list
        // (no visible rows) divides nothing.
        m_removeClicked = false;
        if (m_listBox && m_rememberedRow >= 0 && m_rememberedRow < static_cast<int>(m_listBox->m_entries.size())) {
            m_listBox->SetSelection(m_rememberedRow);
        }
    }
}

void CVeskChangePlayerScreen::OnNewPlayerName() {
    if (!m_awaitingName) return;
    m_awaitingName = false;
    // A name of spaces only is taken as cancelled.
    const std::wstring name = TakeNewPlayerName();
    if (name.empty() || !m_listBox) return;
    // The name has lost its trailing spaces by now, so "Anna" typed with a space after it is found
    // as the existing "Anna".
    const int existing = m_listBox->FindItem(name);
    if (existing < 0) {
        const QX::THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
        profiles->AddPlayer(name);
        // Selected before the refill, because FillPlayerList returns the row of the current player
        // and that has to be the new one.
        profiles->SelectPlayer(name);
        const int row = FillPlayerList();
        m_rememberedRow = row;
        m_listBox->SetSelection(row);
        return;
    }
    m_listBox->SetSelection(existing);
    QX::HGENS::GetGameManager()->OpenScreen(CCreditsScreen::kTypeName, kExistsLayout, m_scene, nullptr);
}

// The list box is used unchecked, so a non-negative ValidSelection has to mean that the box exists
// and the row is in range.
std::wstring CVeskChangePlayerScreen::SelectedName() const {
    const int selection = ValidSelection();
    return selection >= 0 ? m_listBox->m_entries[static_cast<std::size_t>(selection)] : std::wstring();
}

void CVeskChangePlayerScreen::RemoveSelected() {
    // Read before the row is removed; afterwards the selection can only name another player.
    const std::wstring name = SelectedName();
    const int selection = ValidSelection();
    if (selection >= 0) m_listBox->RemoveItem(selection);
    if (name.empty()) return;
    const QX::THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
    profiles->RemovePlayer(name);
    // Before any player is selected again, so nothing is captured for the removed name.
    profiles->ClearCurrentName();
    // Asked again because the list has changed. If no row is selected now, the current name stays
    // cleared.
    const int next = ValidSelection();
    if (next >= 0) {
        m_rememberedRow = next;
        profiles->SelectPlayer(SelectedName());
    }
}

void CVeskChangePlayerScreen::OnDeactivated() {
    CChangePlayerMenuScreen::OnDeactivated();
    m_removeClicked = false;
}

void CVeskChangePlayerScreen::OnDestroyed() {
    // The choice must reach the store before SaveSettings writes it. The base's OnDestroyed is not
    // called, so the event is fired here, last.
    GetPlayerProfiles()->SelectPlayer(SelectedName());
    QX::HGENS::GetGameManager()->SaveSettings();
    FireScreenEvent(m_destroyed);
}

void CVeskChangePlayerScreen::OnRemoveClick(QX::THolder<QX::HGENS::CBaseControl>, const QX::TPoint<int>&, int) {
    m_removeClicked = true;
}
