#include "engine/gl/GlWarmUp.h"

#include <cstdint>
#include <string>

#include "engine/gl/X11Window.h"

namespace Engine {

bool CGlWarmUp::Start(SDL_Window* window, SDL_GLContext current) {
    if (m_thread.joinable() || !window || !current) return false;
    // A surface of its own: some drivers let a window's surface be current
    // on one thread only.
    m_surface = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!m_surface) return false;
    X11::WatchWindow(m_surface);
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
        // A stop (the game ends) waits for one combination at most.
        bool warm = false;
        while (!warm && !m_stop.load(std::memory_order_acquire)) warm = !renderer->WarmUpStep();
        if (warm) {
            WarmUpTransfers();
            // What was sent is drawn, so that nothing of it is left to the frames.
            m_gl.Finish();
            m_renderer = std::move(renderer);
        }
    }
    if (renderer) renderer->Destroy();
    SDL_GL_MakeCurrent(m_surface, nullptr);
    if (m_renderer) m_ready.store(true, std::memory_order_release);
}

void CGlWarmUp::WarmUpTransfers() {
    // What else the engine asks of a context beside drawing, which a driver
    // may draw with shaders of its own: the copy of the picture into the
    // window, exact and scaled, and its showing; reading texels and pixels
    // back. A software rasterizer compiles these apart for sides that are
    // powers of two and sides that are not (the screen's picture is 800x600),
    // so each shape is copied once.
    constexpr int kShapes[4][2] = {{4, 4}, {6, 6}, {4, 6}, {6, 4}};
    constexpr int kMostTexels = 6 * 6;
    std::uint32_t texels[kMostTexels] = {};
    m_gl.ActiveTexture(kWorkTextureUnit);
    m_gl.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    m_gl.PixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    m_gl.PixelStorei(GL_PACK_ALIGNMENT, 4);
    m_gl.PixelStorei(GL_PACK_ROW_LENGTH, 0);
    m_gl.Disable(GL_SCISSOR_TEST);
    for (const auto& [width, height] : kShapes) {
        GLuint texture = 0, framebuffer = 0;
        m_gl.GenTextures(1, &texture);
        m_gl.BindTexture(GL_TEXTURE_2D, texture);
        m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
        m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels);
        m_gl.TexSubImage2D(GL_TEXTURE_2D, 0, 1, 1, 2, 2, GL_BGRA, GL_UNSIGNED_BYTE, texels);
        m_gl.GetTexImage(GL_TEXTURE_2D, 0, GL_BGRA, GL_UNSIGNED_BYTE, texels);
        m_gl.GenFramebuffers(1, &framebuffer);
        m_gl.BindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        m_gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
        if (m_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
            m_gl.ReadPixels(0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, texels);
            m_gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
            m_gl.BlitFramebuffer(0, 0, width, height, 0, height, width, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            m_gl.BlitFramebuffer(0, 0, width, height, 0, 1, 1, 0, GL_COLOR_BUFFER_BIT, GL_LINEAR);
        }
        m_gl.BindFramebuffer(GL_FRAMEBUFFER, 0);
        m_gl.DeleteFramebuffers(1, &framebuffer);
        m_gl.BindTexture(GL_TEXTURE_2D, 0);
        m_gl.DeleteTextures(1, &texture);
    }
    m_gl.ClearColor(0, 0, 0, 1);
    m_gl.Clear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(m_surface);
}

SDL_GLContext CGlWarmUp::TakeContext() {
    if (!Ready()) return nullptr;
    if (m_thread.joinable()) m_thread.join();
    SDL_GLContext context = m_context;
    m_context = nullptr;
    return context;
}

void CGlWarmUp::Stop() {
    m_stop.store(true, std::memory_order_release);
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
    m_stop.store(true, std::memory_order_release);
    if (m_thread.joinable()) m_thread.join();
    // Its objects went with the display; only the records are let go.
    m_renderer.reset();
    m_context = nullptr;
    m_surface = nullptr;
    m_ready.store(false, std::memory_order_release);
}

}  // namespace Engine
