#pragma once
// The name the name-entry popup left in "NewPlayerName", without the spaces
// at its end. A name of spaces only comes back empty: it counts as cancelled.

#include <string>

#include "framework/core/GameProperties.h"

inline std::wstring TakeNewPlayerName() {
    std::wstring name = QX::GetGameProperties()->GetString("NewPlayerName");
    const std::size_t last = name.find_last_not_of(L' ');
    name.erase(last == std::wstring::npos ? 0 : last + 1);
    return name;
}
