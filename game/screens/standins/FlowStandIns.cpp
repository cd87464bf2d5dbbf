#include "game/screens/standins/FlowStandIns.h"

#include "framework/core/GameProperties.h"
#include "game/data/PlayerProfiles.h"

std::vector<std::vector<std::string>> g_NewRecepts;

void BuildNewReceptTable() { g_NewRecepts.assign(kLevelCount, {}); }

bool HasNewRecepts() {
    if (g_NewRecepts.empty()) BuildNewReceptTable();
    if (QX::GetGameProperties()->GetInt("level_type") != 0) return false;
    const QX::THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
    const int played = profiles->GetCurrentPlayer().SelectedLevel;
    if (played != profiles->GetLevelNumber()) return false;
    // Both numbers have moved past the level just won.
    const int index = played - 2;
    if (index < 0 || index >= static_cast<int>(g_NewRecepts.size())) return false;
    return !g_NewRecepts[static_cast<std::size_t>(index)].empty();
}

void ShowNextTutorial(const QX::THolder<QX::HGENS::CScene>&) {}

std::wstring WrapTextLines(const std::wstring& text, unsigned int limit) {
    if (text.size() <= limit) return text;
    constexpr std::size_t kFrom = 3;
    if (const std::size_t blank = text.find(L' ', kFrom); blank != std::wstring::npos) {
        return text.substr(0, blank) + L"\\n" + text.substr(blank + 1);
    }
    if (const std::size_t hyphen = text.find(L'-', kFrom); hyphen != std::wstring::npos) {
        return text.substr(0, hyphen + 1) + L"\\n" + text.substr(hyphen + 1);
    }
    return text;
}
