#pragma once
// A drawing context warmed up off the frame thread. A driver compiles a
// shader for each new combination of program and state on the thread that
// draws with it, and keeps what it compiled with the context; a software
// rasterizer takes tenths of a second for some. So a second context, sharing
// the game's textures, draws every combination once on a thread of its own
// (CGlRenderer::WarmUpStep) while the frames go on in the first one; once it
// is done, the engine moves its drawing over to it between two frames.

#include <SDL2/SDL.h>

#include <atomic>
#include <memory>
#include <thread>

#include "engine/gl/GlApi.h"
#include "engine/gl/GlRenderer.h"

namespace Engine {

class CGlWarmUp {
public:
    explicit CGlWarmUp(SGlApi& gl) : m_gl(gl) {}
    ~CGlWarmUp() { Stop(); }
    CGlWarmUp(const CGlWarmUp&) = delete;
    CGlWarmUp& operator=(const CGlWarmUp&) = delete;

    // With the game's context current on `window`: makes the second context
    // and starts its thread; false (nothing started) when it cannot be made.
    bool Start(SDL_Window* window, SDL_GLContext current);
    // The context is warm and its thread has let it go.
    bool Ready() const { return m_ready.load(std::memory_order_acquire); }
    // Once ready: the warm context and its renderer, now the caller's.
    SDL_GLContext TakeContext();
    std::unique_ptr<CGlRenderer> TakeRenderer() { return std::move(m_renderer); }
    // Waits for the thread and frees what was not taken; the context that
    // was current before is made current again.
    void Stop();
    // Waits for the thread and forgets the rest, for a display that is gone.
    void Abandon();

private:
    void Run();
    void WarmUpTransfers();

    SGlApi& m_gl;
    SDL_Window* m_surface = nullptr;  // a hidden window the thread draws with
    SDL_GLContext m_context = nullptr;
    std::unique_ptr<CGlRenderer> m_renderer;
    std::thread m_thread;
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_stop{false};
};

}  // namespace Engine
