// Start-up cost of the resource description: loading the saved byte code
// against compiling the demo description from source. Both fill a fresh
// registry from the demo pack on the headless engine.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "engine/headless/HeadlessEngine.h"
#include "framework/media/Resource.h"
#include "framework/media/ResourceReader.h"

namespace {

class CDemoPack {
public:
    CDemoPack()
        : m_folder(std::filesystem::temp_directory_path() / ("quendolin_bench_" + std::to_string(getpid()))) {
        std::filesystem::create_directories(m_folder);
        m_engine->Resource_AttachPack(QUENDOLIN_BENCH_PACK);
        m_engine->SetFileFolders({m_folder.string() + "/"});
        QX::HGENS::SetByteCodeFolders({m_folder.string() + "/"});
    }
    ~CDemoPack() {
        QX::HGENS::SetByteCodeFolders({});
        std::filesystem::remove_all(m_folder);
    }

    void RemoveByteCode() { std::filesystem::remove(m_folder / "Animation" / "effects.bs"); }
    bool HasByteCode() const { return std::filesystem::exists(m_folder / "Animation" / "effects.bs"); }

    // One start: the description into a fresh registry, then the shutdown.
    static int LoadOnce() {
        auto registry = QX::HGENS::GetResource();
        registry->LoadDescription();
        const int modules = registry->GetModuleCount();
        registry->ReleaseAll();
        return modules;
    }

    Headless::CScopedEngine& Engine() { return m_engine; }

private:
    Headless::CScopedEngine m_engine;
    std::filesystem::path m_folder;
};

void StartWithByteCode(benchmark::State& state) {
    CDemoPack pack;
    CDemoPack::LoadOnce();  // the first start saves the byte code
    if (!pack.HasByteCode()) state.SkipWithError("no byte code was saved");
    for (auto _ : state) benchmark::DoNotOptimize(CDemoPack::LoadOnce());
}
BENCHMARK(StartWithByteCode)->Unit(benchmark::kMicrosecond);

void StartWithCompile(benchmark::State& state) {
    CDemoPack pack;
    for (auto _ : state) {
        state.PauseTiming();
        pack.RemoveByteCode();
        state.ResumeTiming();
        benchmark::DoNotOptimize(CDemoPack::LoadOnce());
    }
}
BENCHMARK(StartWithCompile)->Unit(benchmark::kMicrosecond);

}  // namespace
