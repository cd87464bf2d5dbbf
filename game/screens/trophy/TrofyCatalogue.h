#pragma once
// The trophy room's 25 items, built from constants whenever they are needed:
// 0 the room as it starts, 1 to 19 the shop, 20 an empty record, 21 to 24
// the trophies won at milestones of the game.

#include <vector>

#include "game/screens/trophy/TrofyItem.h"

// Fills an empty vector. With a room picture the shop icons are created in
// its scene; an empty holder gives no icons. Marks the starting room owned
// in the current player's record.
void BuildTrofyCatalogue(std::vector<CTrofyItem>& catalogue, const QX::AnimationHolder& room);

// Item i's price for trophy i; the profile store's price source.
std::vector<int> GetTrofyPrices();
