/*
 * Answers whether the level just won teaches recipes, from a table that is built on first use.
 */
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
