/*
 * Shows a menu that names the current player, and a list for choosing, adding and removing
 * players. Both screens meet in the player profiles and the game properties, and Choose writes a
 * picked name to both. Asking for a new name from the menu spans two calls: OnDeactivated sets
 * m_awaitingName and opens the popup, and the next OnActivated takes up the name. The list leaves
 * the row handling to the framework's class and carries the result over to the profiles.
 */
#include "game/screens/DemoScreens.h"

#include "framework/app/GameManager.h"
#include "framework/app/Keyset.h"
#include "framework/app/ListBoxControl.h"
#include "framework/app/NewPlayerMenuScreen.h"
#include "framework/core/GameProperties.h"
#include "framework/media/Music.h"
#include "framework/media/Resource.h"
#include "game/data/PlayerProfiles.h"

using namespace QX;
using namespace QX::HGENS;

namespace {

constexpr const char* kPlayerProperty = "PlayerName";
constexpr const char* kNewPlayerLayout = "main_menu.newplayer_screen";
constexpr const char* kMenuMusic = "music_game_menu";
// "players" hides the menu on its way out; "new_player" keeps it, to be
// begun again without "_show" when the popup has gone.
constexpr int kLeaveFlags = SF_ACTIVE | SF_PLAY_HIDE;
constexpr int kStayFlags = SF_ACTIVE;

bool Listed(const std::wstring& name) { return GetPlayerProfiles()->GetPlayers().count(name) != 0; }

// Makes the player current, for the game and for the property.
void Choose(const std::wstring& name) {
    GetPlayerProfiles()->SelectPlayer(name);
    GetGameProperties()->At(kPlayerProperty) = name;
}

}  // namespace

void CDemoMenuScreen::Create(THolder<IScreen>& screen) { screen = new CDemoMenuScreen(); }

void CDemoMenuScreen::OnLoaded() {
    FireScreenEvent(m_loaded);
    AddMenuButton("players", "players", false, kLeaveFlags);
    AddMenuButton("new_player", "new_player", false, kStayFlags);
    AddMenuButton("quit", "quit", true, kLeaveFlags);
    AddHotkey(KEY_ESCAPE, "quit", true, kLeaveFlags);
    // Fades in, or goes on when it already plays.
    GetMusic()->Play(kMenuMusic, true);
    ShowPlayer();
}

void CDemoMenuScreen::OnActivated() {
    CMenuScreenAbstract::OnActivated();
    // The flag falls before the name is used, so a later activation does not add the same player
    // again. An empty name adds nobody and leaves the current player as it was.
    if (m_awaitingName) {
        m_awaitingName = false;
        const THolder<CGameProperties> properties = GetGameProperties();
        const std::wstring name = properties->GetString(CNewPlayerMenuScreen::kNameProperty);
        if (!name.empty()) {
            GetPlayerProfiles()->AddPlayer(name);
            Choose(name);
        }
    }
    ShowPlayer();
}

void CDemoMenuScreen::OnDeactivated() {
    const auto keepAlive = KeepAlive(this);
    if (GetResult() == "new_player") {
        m_awaitingName = true;
        GetGameManager()->OpenScreen(CNewPlayerMenuScreen::kTypeName, kNewPlayerLayout, m_scene, nullptr);
    }
    CMenuScreenAbstract::OnDeactivated();
}

void CDemoMenuScreen::ShowPlayer() {
    if (!m_root) return;
    // A removed player no longer cooks.
    std::wstring name = GetPlayerProfiles()->GetCurrentName();
    // Only the local copy is cleared, so a current name that is no longer listed shows the
    // "no_player" label alone.
    if (!name.empty() && !Listed(name)) name.clear();
    const THolder<IResource> registry = GetResource();
    const wchar_t* label = registry->GetText(name.empty() ? "demo_menu.no_player" : "demo_menu.player");
    const std::wstring line = (label ? label : L"") + name;
    m_root->SetText("_player", line.c_str());
}

void CDemoChangePlayerScreen::Create(THolder<IScreen>& screen) { screen = new CDemoChangePlayerScreen(); }

void CDemoChangePlayerScreen::OnLoaded() {
    CChangePlayerMenuScreen::OnLoaded();
    if (!m_listBox) return;
    const THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
    int index = 0;
    for (const auto& [name, record] : profiles->GetPlayers()) {
        m_listBox->AddItem(name);
        // index is the place of the row just added if the box began empty: the third name gets 2.
        if (name == profiles->GetCurrentName()) m_listBox->SetSelection(index);
        ++index;
    }
}

void CDemoChangePlayerScreen::OnDeactivated() {
    const auto keepAlive = KeepAlive(this);
    // The result and the selection are read before the base call, but the name after it, so that a
    // name the base stores in the property on the way out is the one chosen.
    const bool chosen = GetResult() == "back" && ValidSelection() >= 0;
    CChangePlayerMenuScreen::OnDeactivated();
    if (chosen) Choose(GetGameProperties()->GetString(kPlayerProperty));
}

void CDemoChangePlayerScreen::OnNewPlayerName() {
    const std::wstring name = GetGameProperties()->GetString(CNewPlayerMenuScreen::kNameProperty);
    // Decided before the base handler runs, so that nothing it does to the flag or the property
    // changes the answer.
    const bool taken = m_awaitingName && !name.empty();
    CChangePlayerMenuScreen::OnNewPlayerName();
    if (taken) GetPlayerProfiles()->AddPlayer(name);
}

void CDemoChangePlayerScreen::RemoveSelected() {
    const int selection = ValidSelection();
    if (selection < 0) return;
    // Copied before the base call, because the index may name another player once the row is gone:
    // with A, B and C listed, removing row 1 can leave C there.
    const std::wstring name = m_listBox->m_entries[static_cast<std::size_t>(selection)];
    CChangePlayerMenuScreen::RemoveSelected();
    const THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
    profiles->RemovePlayer(name);
    if (profiles->GetCurrentName() == name) profiles->ClearCurrentName();
}
