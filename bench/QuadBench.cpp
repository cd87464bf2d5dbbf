// Quads per second into a render target: our engine's Gfx_RenderQuad with
// 10,000 sprites of 4 textures in mixed and in sorted texture order, and
// SDL2's own OpenGL renderer drawing the same sprites with SDL_RenderGeometry.
// Each frame ends by reading one pixel back, so the GPU work is counted.
// At the end the engine's rate is given against SDL's for each order, from
// the best repetition of each (--benchmark_repetitions=N), and the engine's
// draw calls per frame beside it.
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/gl/GlEngine.h"

namespace {

// Both renderers draw the same seeded sprites at the same size and tint. Each has one setup
// object, built on first use, that holds its render target and textures; a benchmark function
// checks that setup, prepares its sprites before the timed loop and then draws whole frames. The
// SDL setup asks for the engine's first, so the order of construction is fixed. Results pass
// through a reporter that keeps the fastest run under each benchmark's name and compares the two
// renderers once all runs are done.
constexpr int kSprites = 10000;
constexpr int kTextures = 4;
constexpr int kWidth = 800;
constexpr int kHeight = 600;
constexpr float kSize = 24;
// Texel colours as 0xAARRGGBB, all opaque: what transparency the sprites have comes from their
// tint.
const std::uint32_t kColors[kTextures] = {0xFFE04040, 0xFF40E040, 0xFF4040E0, 0xFFE0E040};

struct Sprite {
    float x, y;
    int texture;
    std::uint32_t tint;
};

// The fixed seed gives the same list on each call, so both renderers and both orders work on the
// same sprites. The sort is stable: sprites sharing a texture keep their relative order.
std::vector<Sprite> MakeSprites(bool sorted) {
    std::mt19937 random(1234);
    // Corners stay within 0 to 776 and 0 to 576, so a 24-pixel sprite lies wholly inside the
    // target and none is clipped.
    std::uniform_real_distribution<float> px(0, kWidth - kSize), py(0, kHeight - kSize);
    std::uniform_int_distribution<int> tex(0, kTextures - 1);
    std::vector<Sprite> sprites(kSprites);
    // Braces evaluate left to right, so the generator is drawn from in a fixed order. The tint is
    // white with alpha 0xC0, 192 of 255, so each sprite has to be blended.
    for (Sprite& s : sprites) s = {px(random), py(random), tex(random), 0xC0FFFFFF};
    if (sorted) std::stable_sort(sprites.begin(), sprites.end(), [](auto& a, auto& b) { return a.texture < b.texture; });
    return sprites;
}

struct EngineSetup {
    HGE* hge = nullptr;
    HTARGET target = 0;
    HTEXTURE textures[kTextures] = {};

    EngineSetup() {
        hge = hgeCreate(HGE_VERSION);
        hge->System_SetStateBool(HGE_WINDOWED, true);
        hge->System_SetStateInt(HGE_SCREENWIDTH, kWidth);
        hge->System_SetStateInt(HGE_SCREENHEIGHT, kHeight);
        // A failed start leaves target at 0, which EngineQuads checks before it draws.
        if (!hge->System_Initiate()) return;
        target = hge->Target_Create(kWidth, kHeight, false);
        for (int i = 0; i < kTextures; ++i) {
            textures[i] = hge->Texture_Create(32, 32);
            std::uint32_t* texels = hge->Texture_Lock(textures[i], false);
            // A texture can be stored wider than its image, so the row length is asked of the
            // engine rather than taken as 32.
            for (int k = 0; k < hge->Texture_GetWidth(textures[i]) * 32; ++k) texels[k] = kColors[i];
            hge->Texture_Unlock(textures[i]);
        }
    }
    ~EngineSetup() {
        hge->System_Shutdown();
        hge->Release();
    }
};

// Built by the first benchmark that needs it, after main has chosen the video driver, and shared
// by the later ones.
EngineSetup& Engine() {
    static EngineSetup setup;
    return setup;
}

void EngineQuads(benchmark::State& state, bool sorted) {
    EngineSetup& e = Engine();
    if (!e.target) {
        state.SkipWithError("engine did not start");
        return;
    }
    const std::vector<Sprite> sprites = MakeSprites(sorted);
    std::uint32_t pixel = 0;
    auto* gl = static_cast<Engine::CGlEngine*>(e.hge);
    // The result is dropped on purpose: the call starts the count afresh, so the counter below
    // covers this run's frames.
    gl->TakeDrawCalls();
    for (auto _ : state) {
        e.hge->Gfx_BeginScene(e.target);
        e.hge->Gfx_Clear(0xFF000000);
        for (const Sprite& s : sprites) {
            hgeQuad q;
            // Corners run clockwise from the top left, with the whole texture across the quad. A
            // sprite at (100, 50) covers 100 to 124 by 50 to 74.
            q.v[0] = {s.x, s.y, 0.5f, s.tint, 0, 0};
            q.v[1] = {s.x + kSize, s.y, 0.5f, s.tint, 1, 0};
            q.v[2] = {s.x + kSize, s.y + kSize, 0.5f, s.tint, 1, 1};
            q.v[3] = {s.x, s.y + kSize, 0.5f, s.tint, 0, 1};
            q.tex = e.textures[s.texture];
            q.blend = BLEND_DEFAULT;
            e.hge->Gfx_RenderQuad(&q);
        }
        e.hge->Gfx_EndScene();
        e.hge->Target_ReadPixels(e.target, &pixel, 1, 1);
        benchmark::DoNotOptimize(pixel);
    }
    // The library turns this into items_per_second, which the reporter reads. A frame of 2 ms
    // gives 10,000 / 0.002 = 5 million quads a second.
    state.SetItemsProcessed(state.iterations() * kSprites);
    state.counters["draw_calls"] =
        benchmark::Counter(gl->TakeDrawCalls() / static_cast<double>(state.iterations()));
}

// The constructor stops at the first step that fails, leaving the later members null.
// SdlRendererQuads tests target, the destructor tests each member.
struct SdlSetup {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    SDL_Texture* textures[kTextures] = {};

    SdlSetup() {
        // The engine's static is thereby finished first, and statics are destroyed in reverse
        // order, so these SDL objects go before the engine shuts down.
        Engine();  // SDL's video is started by the engine
        // SDL reads the driver hint when a renderer is created and the filter hint when a texture
        // is, so both must be set ahead of those calls.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        // Filter like the engine does, so both do the same work per pixel.
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        window = SDL_CreateWindow("sdl renderer", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (!window) return;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!renderer) return;
        target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
        for (int i = 0; i < kTextures; ++i) {
            textures[i] = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 32, 32);
            std::vector<std::uint32_t> texels(32 * 32, kColors[i]);
            SDL_UpdateTexture(textures[i], nullptr, texels.data(), 32 * 4);
            SDL_SetTextureBlendMode(textures[i], SDL_BLENDMODE_BLEND);
        }
    }
    ~SdlSetup() {
        // Textures go before the renderer, because destroying an SDL renderer also frees the
        // textures that belong to it.
        for (SDL_Texture* t : textures) if (t) SDL_DestroyTexture(t);
        if (target) SDL_DestroyTexture(target);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

SdlSetup& Sdl() {
    static SdlSetup setup;
    return setup;
}

// One SDL_RenderGeometry call per run of sprites with the same texture.
void SdlRendererQuads(benchmark::State& state, bool sorted) {
    SdlSetup& s = Sdl();
    if (!s.target) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    struct Run {
        int texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Run> runs;
    for (const Sprite& sprite : MakeSprites(sorted)) {
        // A change of texture starts a new run. Sorted sprites make 4 runs; in mixed order three
        // neighbours in four differ, which makes about 7,500.
        if (runs.empty() || runs.back().texture != sprite.texture) runs.push_back({sprite.texture, {}, {}});
        Run& run = runs.back();
        const SDL_Color tint{255, 255, 255, 0xC0};
        const int base = static_cast<int>(run.vertices.size());
        run.vertices.push_back({{sprite.x, sprite.y}, tint, {0, 0}});
        run.vertices.push_back({{sprite.x + kSize, sprite.y}, tint, {1, 0}});
        run.vertices.push_back({{sprite.x + kSize, sprite.y + kSize}, tint, {1, 1}});
        run.vertices.push_back({{sprite.x, sprite.y + kSize}, tint, {0, 1}});
        // Two triangles, 0-1-2 and 2-3-0, counted from the sprite's first vertex within its run:
        // the third sprite has base 8 and adds 8, 9, 10, 10, 11, 8.
        for (int k : {0, 1, 2, 2, 3, 0}) run.indices.push_back(base + k);
    }
    std::uint32_t pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    for (auto _ : state) {
        SDL_SetRenderTarget(s.renderer, s.target);
        SDL_SetRenderDrawColor(s.renderer, 0, 0, 0, 255);
        SDL_RenderClear(s.renderer);
        for (const Run& run : runs) {
            SDL_RenderGeometry(s.renderer, s.textures[run.texture], run.vertices.data(),
                               static_cast<int>(run.vertices.size()), run.indices.data(),
                               static_cast<int>(run.indices.size()));
        }
        SDL_RenderReadPixels(s.renderer, &one, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
    }
    state.SetItemsProcessed(state.iterations() * kSprites);
    state.counters["geometry_calls"] = benchmark::Counter(static_cast<double>(runs.size()));
}

// Real time is used because waiting for the GPU does not show up as CPU time. The capture names
// end in /mixed and /sorted, which Finalize relies on.
BENCHMARK_CAPTURE(EngineQuads, mixed, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(EngineQuads, sorted, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SdlRendererQuads, mixed, false)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(SdlRendererQuads, sorted, true)->Unit(benchmark::kMillisecond)->UseRealTime();

// Prints as usual and keeps each benchmark's best rate and its draw calls.
class CRatioReporter : public benchmark::ConsoleReporter {
public:
    CRatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With --benchmark_report_aggregates_only only the medians come.
            const bool counted = run.run_type == Run::RT_Iteration || run.aggregate_name == "median";
            if (!counted || run.error_occurred) continue;
            const auto rate = run.counters.find("items_per_second");
            if (rate == run.counters.end()) continue;
            // The function name holds "EngineQuads/mixed" without the suffix for real time, so it
            // matches the keys built in Finalize.
            SBest& best = m_best[run.run_name.function_name];
            if (rate->second.value <= best.rate) continue;
            best.rate = rate->second.value;
            // The draw calls come from the same run as the best rate. SDL's runs have no such
            // counter and get 0, which is not printed.
            const auto calls = run.counters.find("draw_calls");
            best.drawCalls = calls == run.counters.end() ? 0 : calls->second.value;
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* order : {"mixed", "sorted"}) {
            const SBest engine = m_best["EngineQuads/" + std::string(order)];
            const SBest sdl = m_best["SdlRendererQuads/" + std::string(order)];
            // A benchmark that was filtered out or skipped has a rate of 0 here; its pair is left
            // out, which also avoids dividing by zero.
            if (engine.rate <= 0 || sdl.rate <= 0) continue;
            std::printf(
                "%-6s engine %.0f quads/s, SDL_RenderGeometry %.0f quads/s: ratio %.2f, %.0f draw calls a frame\n",
                order, engine.rate, sdl.rate, engine.rate / sdl.rate, engine.drawCalls);
        }
    }

private:
    struct SBest {
        double rate = 0;
        double drawCalls = 0;
    };
    std::map<std::string, SBest> m_best;
};

}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a driver already set in the environment. This must come before the
    // benchmarks, as the first of them starts SDL's video.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    CRatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
