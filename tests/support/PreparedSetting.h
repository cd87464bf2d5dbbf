#pragma once
// The settings file the scripted runs start from, with one player in it.

#include <cstdint>
#include <functional>
#include <vector>

#include "framework/core/StreamEncoding.h"
#include "game/data/PlayerProfiles.h"
#include "tests/support/MemoryStreams.h"

namespace QX::Testing {

// A settings file (volumes 100 and 60, windowed) with one player, Ann, who
// plays windowed, has seen the title's comic and the map and has no dialog
// or help due; `prepare` sets the rest of her record.
inline std::vector<std::uint8_t> SettingWithAnn(const std::function<void(CPlayerRecord&)>& prepare = {}) {
    CPlayerProfiles store;
    store.AddPlayer(L"Ann");
    CPlayerRecord& ann = store.GetCurrentPlayer();
    ann.FullScreen = false;
    ann.HelpBeforeFirstLevel = false;
    ann.ComicShown = true;
    ann.FirstMapVisit = false;
    ann.MapDialog.fill(-1);
    ann.LevelStartDialog.fill(-1);
    if (prepare) prepare(ann);
    CMemoryOutput out;
    for (const int value : {100, 60, 0, 0}) WriteInt32BE(out, value);
    WriteInt32BE(out, CPlayerProfiles::kVersion);
    store.Save(out);
    return out.bytes;
}

}  // namespace QX::Testing
