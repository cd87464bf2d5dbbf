// Feeds the level file reader arbitrary level files.
#include <cstdlib>

#include "fuzz/GameDataFuzz.h"
#include "game/data/GameRandom.h"
#include "game/data/LevelDescript.h"

// Bad content alone must not make the loader report failure, since a false return aborts here just
// as a broken record does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gamedatafuzz::Serve("Binary\\level_1.bin", data, size);
    SeedGameRandom(static_cast<unsigned>(size));
    CLevelDescript record;
    if (!LoadLevelFile("Binary\\level_1.bin", record)) std::abort();
    for (const CLevelZacazEntry& entry : record.Zacazes) {
        const bool kept = entry.Kind == kZacazOrdinary || entry.Kind == kZacazSilver || entry.Kind == kZacazGold ||
                          entry.Kind == kZacazSpecialGold;
        // Silver and gold must have Special set, and the other two kinds must not, so a
        // kZacazSpecialGold entry passes only with Special false.
        if (!kept || entry.Special != (entry.Kind == kZacazSilver || entry.Kind == kZacazGold)) std::abort();
    }
    if (record.HomeCell.x != 8) std::abort();
    return 0;
}
