// One game particle effect with 1000 live particles: a frame's update (the
// simulation with its step transform, a waypoint and a collision line) and
// its drawing (one point-sprite call), on the headless engine, which only
// records the points it is given. Times are per frame.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/headless/HeadlessEngine.h"
#include "framework/core/Service.h"
#include "game/level/particles/Particle.h"

namespace {

// Long-lived particles from a disc, spread, twinkling, steered and bounced.
std::vector<std::uint8_t> BusyPreset() {
    SParticleSettings s;
    s.velocityMatrix[0] = 0.99f;
    s.velocityMatrix[4] = 0.99f;
    s.spreadX = 50.0f;
    s.lifeMin = 1000.0f;
    s.lifeMax = 1000.0f;
    s.halfWidth = 100.0f;
    s.halfHeight = 100.0f;
    s.spawnShape = 1;
    s.sizeA = 8.0f;
    s.sizeB = 16.0f;
    s.startColour[3] = 255.0f;
    s.endColour[3] = 255.0f;
    s.emissionRate = 1.0e6f;
    s.collisionLineCount = 1;
    s.waypointCount = 2;
    std::vector<std::uint8_t> bytes(sizeof s);
    std::memcpy(bytes.data(), &s, sizeof s);  // the benchmarks run on little-endian hosts
    const float line[6] = {-400, 500, 1200, 500, 0, -1};
    const float waypoints[10] = {0, 0, 0.1f, 0, 0, 400, 300, 100, 0, 0};
    bytes.insert(bytes.end(), reinterpret_cast<const std::uint8_t*>(line),
                 reinterpret_cast<const std::uint8_t*>(line) + sizeof line);
    bytes.insert(bytes.end(), reinterpret_cast<const std::uint8_t*>(waypoints),
                 reinterpret_cast<const std::uint8_t*>(waypoints) + sizeof waypoints);
    return bytes;
}

struct SBusyEffect {
    SBusyEffect() {
        engine->AddFile("Particle\\busy.fgp", BusyPreset());
        effect = CreateParticle("Particle\\busy.fgp", CParticle::kUnlimited, false);
        effect->SetPosition(400.0f, 300.0f);
        effect->Update(20.0f);
    }
    ~SBusyEffect() {
        effect.Reset();
        QX::ReleaseAllServices();
    }
    Headless::CScopedEngine engine;
    GameParticleHolder effect;
};

void BM_UpdateThousandParticles(benchmark::State& state) {
    SBusyEffect busy;
    for (auto _ : state) {
        busy.effect->Update(20.0f);
        benchmark::DoNotOptimize(busy.effect->GetPoints());
    }
    if (busy.effect->GetLiveCount() != CParticleManager::kMaxParticles) state.SkipWithError("not 1000 live");
}
BENCHMARK(BM_UpdateThousandParticles)->Unit(benchmark::kMicrosecond);

void BM_RenderThousandParticles(benchmark::State& state) {
    SBusyEffect busy;
    for (auto _ : state) {
        busy.effect->Render();
        busy.engine->ClearCalls();
    }
}
BENCHMARK(BM_RenderThousandParticles)->Unit(benchmark::kMicrosecond);

}  // namespace
