#pragma once
// The real engine: an SDL2 window with an OpenGL 3.3 core context. A frame
// is drawn into a framebuffer of the logical size and then copied to the
// window, scaled and letterboxed into the window's real size, so switching
// between windowed and full screen keeps the context, its textures and its
// targets, and the last picture stays at hand for the window to show again.
//
// While another window has the focus the game is paused for real: after the
// focus-lost callback no frame function runs until the focus comes back; the
// engine sleeps on the window's events, shows the last picture again when
// the window is uncovered or sized, and the time away is no game time.

#include <SDL2/SDL.h>

#include <memory>
#include <vector>

#include "engine/common/EngineBase.h"
#include "engine/gl/FramePacer.h"
#include "engine/gl/GlApi.h"
#include "engine/gl/GlEvents.h"
#include "engine/gl/GlRenderer.h"
#include "engine/gl/GlTextures.h"
#include "engine/gl/GlWarmUp.h"

namespace Engine {

class CGlEngine final : public CEngineBase {
public:
    CGlEngine();
    ~CGlEngine() override;

    bool System_Initiate() override;
    void System_Shutdown() override;
    bool System_Start() override;
    void* System_GetStateHwnd(hgeHwndState state) override;

    bool Gfx_BeginScene(HTARGET target = 0) override;
    void Gfx_EndScene() override;
    void Gfx_Clear(std::uint32_t color) override;
    void Gfx_RenderLine(float x1, float y1, float x2, float y2, std::uint32_t color = 0xFFFFFFFF,
                        float z = 0.5f) override;
    void Gfx_RenderQuad(const hgeQuad* quad) override;
    void Gfx_RenderPoints(HTEXTURE texture, int blend, const hgePointSprite* points, int count) override;
    void Gfx_SetClipping(int x = 0, int y = 0, int w = 0, int h = 0) override;
    void Gfx_SetTransform(float x = 0, float y = 0, float dx = 0, float dy = 0, float rot = 0, float hscale = 0,
                          float vscale = 0) override;
    void Gfx_SetCullMode(int mode) override;
    void Gfx_SetTextureClamp(bool clamp) override;

    bool Target_ReadPixels(HTARGET target, std::uint32_t* pixels, int width, int height) override;

    // Every frame then lasts this long, whatever the clock says, so that a
    // scripted run plays the same on any machine, and frames are not paced;
    // 0 goes back to the clock.
    void SetFixedFrameTime(float seconds) { m_fixedFrameTime = seconds > 0 ? seconds : 0; }

    // Every combination of program and state the drawing uses has been
    // drawn once, so the driver compiles nothing more in a frame.
    bool DrawingWarm() const { return !m_warmUp && !m_warming; }

    // Draw calls sent since the last call (for measuring the batching).
    int TakeDrawCalls() { return m_renderer ? m_renderer->TakeDrawCalls() : 0; }

protected:
    void OnWindowedChanged() override;
    void OnHideMouseChanged() override;
    void OnTitleChanged() override;
    void OnIconChanged() override;

    bool TexturesReady() const override { return Ready(); }
    bool CreateTextureStore(STextureRecord& texture, const std::uint32_t* texels) override;
    void FreeTextureStore(const STextureRecord& texture) override;
    void ReadTextureStore(const STextureRecord& texture, std::uint32_t* texels) override;
    void WriteTextureStore(const STextureRecord& texture, const std::uint32_t* texels, const STexelRect& rect) override;
    bool CreateTargetStore(STargetRecord& target, const STextureRecord& texture) override;
    void FreeTargetStore(const STargetRecord& target) override;
    bool DrawsInto(HTARGET target) const override;
    void BeforeTextureChange() override;

private:
    struct SScene {
        HTARGET target;
        GLuint framebuffer;
        int width, height;
        int clip[4];
        STransform transform;
    };

    bool Fail(const std::string& message);
    void ReleaseWindow();
    bool Ready() const { return m_context != nullptr && !IsShutDown(); }
    bool InScene() const { return Ready() && !m_scenes.empty(); }
    void BindScene(const SScene& scene);
    // Copies the screen framebuffer into the window and shows it.
    void Present();
    // Handles the waiting SDL events; false when the window is to close.
    bool PumpEvents();
    void HandleEvent(const SDL_Event& event, bool& keepRunning);
    // From a focus loss until the focus comes back, a close question needs
    // answering or a termination signal comes: false when the window is to
    // close. Returns the time it waited, in counter ticks, through `away`.
    bool WaitForFocus(Uint64& away);
    // The window's size as the window system has it, in pixels for drawing
    // or else in the units of mouse positions; a full-screen window that no
    // window manager sized reports the desktop's size to SDL while it keeps
    // its own.
    void WindowSize(int& width, int& height, bool pixels) const;
    // Full screen without a window manager: the window is sized to the
    // desktop as a window manager would size it.
    void FillDesktop();
    void UpdateWindowSize();
    SMouseMapping MouseMapping() const;
    // The display's refresh rate as SDL reports it, 0 when unknown.
    void ReadRefreshRate();
    // Asks for the swap interval the pacing wants.
    void ApplySwapInterval();
    void PaceFrame(Uint64 frameStart);
    // Between two frames: the drawing moves to the context warmed up off
    // the frame thread, with the framebuffers the old one held made again.
    void AdoptWarmContext();
    // The texture's record, or an empty one for none.
    const STextureRecord* DrawnTexture(HTEXTURE texture) const;

    bool m_sdlStarted = false;
    SDL_Window* m_window = nullptr;
    SDL_GLContext m_context = nullptr;
    // The context and drawing used before the warmed-up ones took over,
    // kept unused until the window goes.
    SDL_GLContext m_firstContext = nullptr;
    SGlApi m_gl;
    std::unique_ptr<CGlTextures> m_textures;
    std::unique_ptr<CGlRenderer> m_renderer;
    std::unique_ptr<CGlRenderer> m_firstRenderer;
    GLuint m_screenFramebuffer = 0;
    GLuint m_screenTexture = 0;
    // The window's size as last read from the window system (0: not read).
    int m_windowWidth = 0;
    int m_windowHeight = 0;
    // From a focus loss to the next gain: no frames run.
    bool m_paused = false;
    // A close was asked about while paused: frames run so it can be answered.
    bool m_questionAsked = false;
    std::vector<SScene> m_scenes;
    Uint64 m_startCounter = 0;
    int m_framesThisSecond = 0;
    Uint64 m_secondStart = 0;
    int m_swapInterval = -2;  // as last asked for; -2 before the first frame
    int m_refreshRate = 0;
    CFramePacer m_pacer;
    float m_fixedFrameTime = 0;
    // Draws of the combinations the driver has not compiled yet are left,
    // for the frames to make where no context is warmed up off their thread.
    bool m_warming = false;
    std::unique_ptr<CGlWarmUp> m_warmUp;
};

}  // namespace Engine
