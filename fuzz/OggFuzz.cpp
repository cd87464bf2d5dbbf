// Feeds the real engine's sound loading arbitrary sound files: the mixer,
// on SDL's dummy audio driver, decodes each one whole, as a sound effect.
#include <cstdint>
#include <cstdlib>

#include "engine/common/ResourceStore.h"
#include "engine/gl/Mixer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine::CResourceStore files([](const std::string&) {});
    static Engine::CMixer* mixer = [] {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        auto* made = new Engine::CMixer(files);
        if (!made->Initiate()) std::abort();
        return made;
    }();
    files.AddMemoryFile("Sound\\fuzz.ogg", std::vector<std::uint8_t>(data, data + size));
    if (const HSTREAM stream = mixer->StreamLoad("Sound\\fuzz.ogg", 0)) mixer->StreamFree(stream);
    return 0;
}
