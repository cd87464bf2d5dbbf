// The per-frame costs of the animation runtime: one property-player update
// and one transform combine.
#include <benchmark/benchmark.h>

#include "framework/core/ParamPlayer.h"
#include "framework/core/Transform.h"

namespace {

using QX::kKeyHold;
using QX::kKeyLinear;

// An opacity track of eight linear keys of 100 ms, played at 60 frames a
// second: most updates stay in the current key, every sixth or so moves on
// and makes a new strategy.
void BM_PlayerUpdate(benchmark::State& state) {
    QX::TParamPlayer<float, QX::PARAM_OPACITY> player;
    auto& keys = player.track->Get();
    for (int i = 0; i < 8; ++i) keys.push_back({(i % 2) ? 1.0f : 0.0f, kKeyLinear, 100.0f});
    keys.push_back({0.0f, kKeyHold, 0.0f});
    player.UpdateDuration();
    float time = 0.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(player.Update(time));
        time += 16.6f;
        if (time > player.total) time = 0.0f;
    }
}
BENCHMARK(BM_PlayerUpdate);

// The same track with the time standing still: the cost without a key change.
void BM_PlayerUpdateSameKey(benchmark::State& state) {
    QX::TParamPlayer<float, QX::PARAM_OPACITY> player;
    auto& keys = player.track->Get();
    for (int i = 0; i < 8; ++i) keys.push_back({(i % 2) ? 1.0f : 0.0f, kKeyLinear, 100.0f});
    player.UpdateDuration();
    const float time = 450.0f;
    for (auto _ : state) benchmark::DoNotOptimize(player.Update(time));
}
BENCHMARK(BM_PlayerUpdateSameKey);

void BM_TransformCombine(benchmark::State& state) {
    QX::CTransform host;
    host.position = {100.0f, 50.0f};
    host.SetAngle(0.3f);
    host.scale = {1.5f, 0.75f};
    host.opacity = 0.8f;
    QX::CTransform relative;
    relative.position = {10.0f, -4.0f};
    relative.SetAngle(0.1f);
    for (auto _ : state) {
        QX::CTransform t = relative;
        t.Combine(host);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(BM_TransformCombine);

}  // namespace
