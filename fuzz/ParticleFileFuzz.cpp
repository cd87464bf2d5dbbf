// libFuzzer target for particle-system description files: the bytes are
// read as the pack's "Particle\0.psi", and the system made from them is
// fired, moved, run for a second of steps and drawn, so that whatever the
// fields hold reaches the simulation and the drawing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/headless/HeadlessEngine.h"
#include "framework/media/HgeParticleSystem.h"

namespace {

constexpr const char* kName = "Particle\\0.psi";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Headless::CScopedEngine engine;
    static hgeSprite sprite(0, 0.0f, 0.0f, 16.0f, 16.0f);
    engine->AddFile(kName, std::vector<std::uint8_t>(data, data + size));
    engine.Hge()->Random_Seed(1);

    hgeParticleSystemInfo info;
    const bool complete = ReadParticleSystemInfo(data, size, info);
    if (complete != (size >= hgeParticleSystemInfo::kFileSize)) __builtin_trap();

    hgeParticleSystem system(kName, &sprite, 50.0f);
    system.MoveTo(10.0f, 20.0f);
    system.Fire();
    for (int step = 0; step < 50; ++step) {
        system.MoveTo(10.0f + static_cast<float>(step) * 3.0f, 20.0f, step % 7 == 0);
        system.Update(step % 5 == 0 ? 0.05f : 0.02f);
        if (system.GetParticlesAlive() < 0 || system.GetParticlesAlive() > hgeParticleSystem::kMaxParticles)
            __builtin_trap();
        if (step == 30) system.Stop(false);
    }
    system.Render();
    system.Stop(true);
    // The engine keeps what is drawn and logged; a long run must not pile it up.
    engine->ClearCalls();
    engine->ClearLog();
    return 0;
}
