#include "engine/gl/GlWarmUp.h"

#include <string>

namespace Engine {

bool CGlWarmUp::Start(SDL_Window* window, SDL_GLContext current) {
    if (m_thread.joinable() || !window || !current) return false;
    // A surface of its own: some drivers let a window's surface be current
    // on one thread only.
    m_surface = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!m_surface) return false;
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    m_context = SDL_GL_CreateContext(m_surface);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    SDL_GL_MakeCurrent(window, current);
    if (!m_context) {
        SDL_DestroyWindow(m_surface);
        m_surface = nullptr;
        return false;
    }
    m_thread = std::thread([this] { Run(); });
    return true;
}

void CGlWarmUp::Run() {
    if (SDL_GL_MakeCurrent(m_surface, m_context) != 0) return;
    auto renderer = std::make_unique<CGlRenderer>(m_gl);
    std::string error;
    if (renderer->Create(error)) {
        renderer->BindFramebuffer(0, 1, 1);
        while (renderer->WarmUpStep()) {
        }
        // What was sent is drawn, so that nothing of it is left to the frames.
        m_gl.Finish();
        m_renderer = std::move(renderer);
    } else {
        renderer->Destroy();
    }
    SDL_GL_MakeCurrent(m_surface, nullptr);
    if (m_renderer) m_ready.store(true, std::memory_order_release);
}

SDL_GLContext CGlWarmUp::TakeContext() {
    if (!Ready()) return nullptr;
    if (m_thread.joinable()) m_thread.join();
    SDL_GLContext context = m_context;
    m_context = nullptr;
    return context;
}

void CGlWarmUp::Stop() {
    if (m_thread.joinable()) m_thread.join();
    if (m_context) {
        SDL_Window* window = SDL_GL_GetCurrentWindow();
        SDL_GLContext current = SDL_GL_GetCurrentContext();
        SDL_GL_MakeCurrent(m_surface, m_context);
        if (m_renderer) m_renderer->Destroy();
        SDL_GL_MakeCurrent(m_surface, nullptr);
        SDL_GL_DeleteContext(m_context);
        if (current) SDL_GL_MakeCurrent(window, current);
    }
    m_renderer.reset();
    m_context = nullptr;
    if (m_surface) SDL_DestroyWindow(m_surface);
    m_surface = nullptr;
    m_ready.store(false, std::memory_order_release);
}

}  // namespace Engine

namespace Engine {

void CGlWarmUp::Abandon() {
    if (m_thread.joinable()) m_thread.join();
    // Its objects went with the display; only the records are let go.
    m_renderer.reset();
    m_context = nullptr;
    m_surface = nullptr;
    m_ready.store(false, std::memory_order_release);
}

}  // namespace Engine
