// The furnishing of a player's room, shared with the story dialog's picture
// of the room.
#include <algorithm>

#include "game/data/PlayerProfiles.h"
#include "game/screens/trophy/TrofyScreen.h"

void CTrofyScreen::ApplyOwnedItems(std::vector<CTrofyItem>& catalogue, TrofyComposition& composition) {
    const CPlayerRecord& player = GetPlayerProfiles()->GetCurrentPlayer();
    const std::size_t count = std::min(catalogue.size(), player.TrophyState.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (player.TrophyState[i] != kTrophyOwned) continue;
        catalogue[i].SetSold();
        catalogue[i].ApplyRoomChanges(composition);
    }
}
