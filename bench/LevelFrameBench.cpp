// The busiest frame of a scripted normal level on the headless engine: the
// panel full of order cards, the heroine walking, coins and an item in the
// air, the shine sweeping and effects running. Each frame is the scene's and
// the field's update and the scene's draw submission; the median and the
// worst frame are reported in microseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/headless/HeadlessEngine.h"
#include "framework/app/shell/Mouse.h"
#include "framework/core/Service.h"
#include "framework/media/Resource.h"
#include "framework/media/Scene.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/field/GameField.h"
#include "game/level/field/GameScene.h"
#include "game/level/talk/Tutorial.h"

namespace {

void BM_BusyLevelFrame(benchmark::State& state) {
    Headless::CScopedEngine engine;
    engine.Hge()->Resource_AttachPack(QUENDOLIN_BENCH_PACK);
    QX::HGENS::CResource::GetInstance()->LoadDescription();
    GetPlayerProfiles()->AddPlayer(L"Bench");
    GetPlayerProfiles()->GetCurrentPlayer().SelectedLevel = 2;
    LoadTutorialFlags();
    for (TutorialRow& row : TutorialTable) row.Due = false;
    QX::THolder<QX::HGENS::CScene> scene(new QX::HGENS::CScene());
    SetGameScene(scene);

    FieldHolder holder = CreateGameField();
    auto* field = static_cast<CGameField*>(holder.Get());
    QX::AnimationHolder layout = scene->CreateAnimation("interfaces.interface");
    field->Init(layout, nullptr);
    field->LoadLevel(2);
    QX::AnimationHolder background = scene->CreateAnimation(field->Level.Background);
    if (background) background->PlayPart("all", 0, false);
    field->SetupScene(background);
    for (int i = 0; i < 2000 && field->Phase != &CGameField::StatePlay; ++i) {
        scene->Update(20.0f);
        field->Update(20.0f);
    }

    std::vector<double> frames;
    // The first round loads the textures and effect presets: it is left out.
    bool warm = false;
    for (auto _ : state) {
        // The scripted busy moment: three cards, a walk, an item on its way,
        // coins flying, the shine and the hint sparkle.
        while (static_cast<int>(field->Panel.Zacazes.size()) < field->MaxZacaz) field->SpawnNextZacaz();
        if (const ZacazHolder order = field->Panel.GetCurrentZacaz()) {
            if (VeskObjectHolder needed = field->FindNeededObject(true)) field->ClickObject(needed);
            order->ShowPayment(60, 10);
        }
        field->ShineTimer = 15000.0f;
        field->ShowHintSparkle();
        for (int frame = 0; frame < 200; ++frame) {
            QX::GetMouse()->m_x = 100 + frame;
            // The headless engine records every call; its growing record is
            // not the game's cost.
            engine->ClearCalls();
            const auto start = std::chrono::steady_clock::now();
            scene->Update(16.0f);
            field->Update(16.0f);
            scene->Render();
            const auto end = std::chrono::steady_clock::now();
            if (warm) frames.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
        warm = true;
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_us"] = frames.empty() ? 0.0 : frames[frames.size() / 2];
    state.counters["worst_us"] = frames.empty() ? 0.0 : frames.back();

    holder->Clear();
    holder.Reset();
    scene->Clear();
    SetGameScene(nullptr);
    scene.Reset();
    QX::ReleaseAllServices();
}

BENCHMARK(BM_BusyLevelFrame)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
