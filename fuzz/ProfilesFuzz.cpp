// Feeds the profile store arbitrary saved blocks (what follows the version
// in the settings file). What it keeps must save and load back unchanged.
#include <cstdlib>

#include "framework/core/Service.h"
#include "framework/media/BlobReader.h"
#include "fuzz/GameDataFuzz.h"
#include "game/data/PlayerProfiles.h"
#include "tests/support/MemoryStreams.h"

namespace {

// Loads the named file into a new store and saves it again.
std::vector<std::uint8_t> LoadAndSave(const char* name) {
    QX::TService<CPlayerProfiles>::Release();
    const QX::THolder<QX::IDataInputStream> stream = QX::HGENS::CreateBlobReader();
    if (!stream->Open(name)) std::abort();
    const QX::THolder<CPlayerProfiles> store = GetPlayerProfiles();
    store->Load(*stream);
    for (const auto& [player, record] : store->GetPlayers())
        if (player.empty() || record.CurrentStage < 1 || record.CurrentStage > kStageCount || record.LevelInStage < 1 ||
            record.LevelInStage > LevelsPerStage[static_cast<std::size_t>(record.CurrentStage - 1)])
            std::abort();
    if (store->GetHighScores().size() != 8) std::abort();
    if (!store->GetCurrentName().empty() && !store->GetPlayers().count(store->GetCurrentName())) std::abort();
    QX::Testing::CMemoryOutput sink;
    store->Save(sink);
    return sink.bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gamedatafuzz::Serve("Setting", data, size);
    const std::vector<std::uint8_t> saved = LoadAndSave("Setting");
    gamedatafuzz::Serve("Setting", saved.data(), saved.size());
    if (LoadAndSave("Setting") != saved) std::abort();
    return 0;
}
