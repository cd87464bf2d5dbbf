// Feeds the resource pack reader arbitrary archives: the index built when the
// pack opens, then every entry read whole, its size and CRC checked.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/common/ResourcePack.h"

namespace {

std::string g_path;

void Remove() { std::remove(g_path.c_str()); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (g_path.empty()) {
        g_path = "/tmp/quendolin-fuzz-pack-" + std::to_string(getpid()) + ".dat";
        std::atexit(&Remove);
    }
    std::FILE* file = std::fopen(g_path.c_str(), "wb");
    if (!file) std::abort();
    if (size != 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
    std::string error;
    const std::unique_ptr<Engine::CResourcePack> pack(Engine::CResourcePack::Open(g_path, error));
    if (!pack) return 0;
    for (const std::string& name : pack->Names()) {
        if (!pack->Contains(name)) std::abort();
        std::vector<std::uint8_t> bytes;
        if (!pack->Read(name, bytes, error) && !bytes.empty()) std::abort();
        if (bytes.size() > Engine::kMaxResourceSize) std::abort();
    }
    return 0;
}
