#include "game/screens/DemoScreens.h"

#include <algorithm>

#include "framework/app/GameManager.h"
#include "framework/app/Keyset.h"
#include "framework/app/ListBoxControl.h"
#include "framework/app/NewPlayerMenuScreen.h"
#include "framework/core/GameProperties.h"
#include "framework/core/Service.h"
#include "framework/media/Music.h"
#include "framework/media/Resource.h"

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

bool Listed(const std::vector<std::wstring>& names, const std::wstring& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

THolder<CDemoRoster> CDemoRoster::GetInstance() { return TService<CDemoRoster>::Get(); }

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
    if (m_awaitingName) {
        m_awaitingName = false;
        const THolder<CGameProperties> properties = GetGameProperties();
        const std::wstring name = properties->GetString(CNewPlayerMenuScreen::kNameProperty);
        if (!name.empty()) {
            std::vector<std::wstring>& names = CDemoRoster::GetInstance()->names;
            if (!Listed(names, name)) names.push_back(name);
            properties->At(kPlayerProperty) = name;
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
    const THolder<CGameProperties> properties = GetGameProperties();
    std::wstring name = properties->GetString(kPlayerProperty);
    // A removed player no longer cooks.
    if (!name.empty() && !Listed(CDemoRoster::GetInstance()->names, name)) {
        properties->At(kPlayerProperty).clear();
        name.clear();
    }
    const THolder<IResource> registry = GetResource();
    const wchar_t* label = registry->GetText(name.empty() ? "demo_menu.no_player" : "demo_menu.player");
    const std::wstring line = (label ? label : L"") + name;
    m_root->SetText("_player", line.c_str());
}

void CDemoChangePlayerScreen::Create(THolder<IScreen>& screen) { screen = new CDemoChangePlayerScreen(); }

void CDemoChangePlayerScreen::OnLoaded() {
    CChangePlayerMenuScreen::OnLoaded();
    if (!m_listBox) return;
    const std::wstring current = GetGameProperties()->GetString(kPlayerProperty);
    const std::vector<std::wstring>& names = CDemoRoster::GetInstance()->names;
    for (const std::wstring& name : names) m_listBox->AddItem(name);
    const auto found = std::find(names.begin(), names.end(), current);
    if (found != names.end()) m_listBox->SetSelection(static_cast<int>(found - names.begin()));
}

void CDemoChangePlayerScreen::OnNewPlayerName() {
    CChangePlayerMenuScreen::OnNewPlayerName();
    KeepRoster();
}

void CDemoChangePlayerScreen::RemoveSelected() {
    CChangePlayerMenuScreen::RemoveSelected();
    KeepRoster();
}

void CDemoChangePlayerScreen::KeepRoster() {
    if (m_listBox) CDemoRoster::GetInstance()->names.assign(m_listBox->m_entries.begin(), m_listBox->m_entries.end());
}
