// Feeds the object table loader arbitrary "Binary\objects.obj" files.
#include <cstdlib>

#include "fuzz/GameDataFuzz.h"
#include "game/data/ObjectDescript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gamedatafuzz::Serve("Binary\\objects.obj", data, size);
    // The table outlives a call, so entries of the previous input would otherwise mix with this
    // one's.
    ObjectDescripts().clear();
    LoadObjectDescripts();
    for (const auto& [name, descript] : ObjectDescripts()) {
        const CMask& mask = *descript->Mask;
        // The signs are tested first because a negative side cast to size_t would turn into a huge
        // number and spoil the product.
        if (mask.Width < 0 || mask.Height < 0 ||
            mask.Cells.size() != static_cast<std::size_t>(mask.Width) * static_cast<std::size_t>(mask.Height) ||
            FindObjectDescript(name) != descript)
            std::abort();
    }
    return 0;
}
