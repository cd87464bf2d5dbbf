// Feeds the recipe table loader arbitrary "Binary\recepts.bin" files.
#include <cstdlib>

#include "fuzz/GameDataFuzz.h"
#include "game/data/Recept.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gamedatafuzz::Serve("Binary\\recepts.bin", data, size);
    // Recipes left from the previous input would otherwise be checked again with this one's.
    Recepts().clear();
    LoadRecepts();
    for (const auto& [id, recept] : Recepts()) {
        // Items that are not plain count as steps: two steps and three plain items must cost 10 +
        // 16 + 18 = 44.
        const int steps = static_cast<int>(recept->Items.size()) - recept->CountPlainItems();
        if (recept->Price != 10 + 8 * steps + 6 * recept->CountPlainItems() || FindRecept(id) != recept) std::abort();
    }
    return 0;
}
