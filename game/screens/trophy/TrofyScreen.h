#pragma once
// The trophy room: the room furnished with what the current player owns and
// the shop strip of the furnishings still to buy.

#include <vector>

#include "game/screens/standins/StandInScreens.h"
#include "game/screens/trophy/TrofyItem.h"

class CTrofyScreen : public CStandInScreen {
public:
    static void Create(QX::THolder<QX::IScreen>& screen) { CreateStandIn<CTrofyScreen>(screen); }
    CTrofyScreen() : CStandInScreen("escape") {}

    // Marks every item the current player owns sold and applies its changes,
    // in catalogue order: the furnishing of the player's room.
    static void ApplyOwnedItems(std::vector<CTrofyItem>& catalogue, TrofyComposition& composition);
};
