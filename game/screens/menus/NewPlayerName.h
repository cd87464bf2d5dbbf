#pragma once
// The name the name-entry popup left in "NewPlayerName". A name of spaces
// only comes back empty from both: it counts as cancelled.

#include <string>

#include "framework/core/GameProperties.h"

// As it was typed: the title adds the player under exactly this name.
inline std::wstring TakeTypedPlayerName() {
    std::wstring name = QX::GetGameProperties()->GetString("NewPlayerName");
    if (name.find_first_not_of(L' ') == std::wstring::npos) name.clear();
    return name;
}

// Without the spaces at its end, as the change-player list shows names.
inline std::wstring TakeNewPlayerName() {
    std::wstring name = TakeTypedPlayerName();
    name.erase(name.find_last_not_of(L' ') + 1);
    return name;
}
