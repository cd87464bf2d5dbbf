// libFuzzer target for the game's particle presets (".fgp"): the bytes are
// read as a preset, and the effect made from them is placed, given a line,
// run for half a second of frames and drawn, so that whatever the fields
// and tables hold reaches the simulation and the drawing.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/headless/HeadlessEngine.h"
#include "framework/core/Service.h"
#include "game/level/particles/Particle.h"

namespace {

constexpr const char* kName = "Particle\\fuzz.fgp";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Headless::CScopedEngine engine;
    engine->AddFile(kName, std::vector<std::uint8_t>(data, data + size));
    engine.Hge()->Random_Seed(1);
    {
        const GameParticleHolder effect = CreateParticle(kName, 0.3f, true);
        effect->SetPosition(100.0f, 100.0f);
        effect->AddLine(0.0f, 150.0f, 200.0f, 150.0f);
        for (int frame = 0; frame < 16; ++frame) {
            effect->Update(frame % 4 == 0 ? 50.0f : 20.0f);
            if (effect->GetLiveCount() < 0 || effect->GetLiveCount() > CParticleManager::kMaxParticles)
                __builtin_trap();
            if (effect->GetEmissionLineCount() > CParticleManager::kMaxTableRecords ||
                effect->GetCollisionLineCount() > CParticleManager::kMaxTableRecords ||
                effect->GetWaypointCount() > CParticleManager::kMaxTableRecords)
                __builtin_trap();
        }
        effect->Render();
    }
    // The global update list holds every effect made.
    QX::ReleaseAllServices();
    engine->ClearCalls();
    engine->ClearLog();
    return 0;
}
