// One frame of a busy screen: update and drawing of a scene of 2,000 sprite
// elements in 8 layers (250 animations of 8 moving sprites, one per layer),
// on the headless engine, which only records the quads it is given.
#include <string>
#include <benchmark/benchmark.h>

#include "engine/headless/HeadlessEngine.h"
#include "framework/media/AnimationData.h"
#include "framework/media/DescriptionRecords.h"
#include "framework/media/ObjectData.h"
#include "framework/media/Resource.h"
#include "framework/media/Scene.h"

namespace {

using namespace QX;

constexpr int kAnimations = 250;
constexpr int kLayers = 8;
constexpr int kElements = kAnimations * kLayers;

template <class Track, class T>
void AddKey(const THolder<Track>& track, T value, int kind, float duration) {
    track->Get().push_back({value, kind, duration});
}

// "bench.field": 8 sprites sliding and fading over a looping part of 1 s.
void RegisterField() {
    THolder<HGENS::CResource> registry = HGENS::CResource::GetInstance();
    THolder<HGENS::CHGESpriteInfo> info(new HGENS::CHGESpriteInfo());
    info->width = 32.0f;
    info->height = 32.0f;
    registry->AddSpriteInfo(info);

    THolder<HGENS::CAnimationData> data(new HGENS::CAnimationData("field"));
    data->AddNamedPart(THolder<INamedPart>(new HGENS::CNamedPart("all", 0.0f, 1000.0f, 0)));
    for (int layer = 0; layer < kLayers; ++layer) {
        // Appended, not "s" + to_string: GCC 12 warns falsely on that form in Release.
        std::string name = "s";
        name += std::to_string(layer);
        THolder<HGENS::CSpriteObjectData> sprite(new HGENS::CSpriteObjectData(name));
        AddKey(sprite->GetResourceIdTrack(), 0, kKeyHold, 1000.0f);
        AddKey(sprite->GetLayerTrack(), kLayers - 1 - layer, kKeyHold, 1000.0f);
        AddKey(sprite->GetHotspotTrack(), TPoint<float>{5000.0f, 5000.0f}, kKeyHold, 1000.0f);
        AddKey(sprite->GetOffsetTrack(), TPoint<float>{0.0f, 0.0f}, kKeyLinear, 1000.0f);
        AddKey(sprite->GetOffsetTrack(), TPoint<float>{40.0f, 10.0f * static_cast<float>(layer)}, kKeyHold, 0.0f);
        AddKey(sprite->GetOpacityTrack(), 1.0f, kKeyLinear, 1000.0f);
        AddKey(sprite->GetOpacityTrack(), 0.5f, kKeyHold, 0.0f);
        data->AddObjectData(THolder<IObjectData>(static_cast<IObjectData*>(sprite.Get())));
    }
    registry->CreateModule("bench").Get()["field"] = THolder<IAnimationData>(data.Get());
}

// One frame, on its own so that profilers can find it.
[[gnu::noinline]] void RunFrame(HGENS::CScene& scene) {
    scene.Update(16.7f);
    scene.Render();
}

void SceneFrame(benchmark::State& state) {
    Headless::CScopedEngine engine;
    RegisterField();
    THolder<HGENS::CScene> scene(new HGENS::CScene());
    for (int i = 0; i < kAnimations; ++i) {
        const float x = static_cast<float>(i % 25) * 32.0f;
        const float y = static_cast<float>(i / 25) * 60.0f;
        scene->CreateAnimationAt("bench.field", x, y, "all", -1, 0.0f);
    }
    scene->Update(16.7f);
    if (scene->GetDrawableCount() != kElements) state.SkipWithError("the scene did not fill");

    for (auto _ : state) {
        RunFrame(*scene);
        state.PauseTiming();
        engine->ClearCalls();
        state.ResumeTiming();
    }
    state.counters["ns_per_element"] =
        benchmark::Counter(static_cast<double>(kElements),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    scene->Clear();
    scene.Reset();
    HGENS::CResource::GetInstance()->ReleaseAll();
}
BENCHMARK(SceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
