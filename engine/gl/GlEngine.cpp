/*
 * Runs the game in an SDL window with an OpenGL 3.3 context. Scenes are drawn into a texture of
 * logical size, and ending a screen scene copies that picture into the window and swaps.
 * System_Initiate builds the window, context and drawing objects, ReleaseWindow takes down
 * whatever exists of them, and System_Start repeats events, timing, the frame callback and pacing.
 * Open scenes form a stack, and the top one is what the renderer draws into. A second context may
 * replace the first at the start of a frame, and objects that contexts do not share are then made
 * again.
 */
#include "engine/gl/GlEngine.h"

#include <algorithm>

#include "engine/common/ImageDecoder.h"
#include "engine/gl/SystemDialogs.h"
#include "engine/gl/X11Window.h"
#include "framework/core/Platform.h"

namespace Engine {

namespace {
CEngineBase* MakeGlEngine() { return new CGlEngine(); }
}  // namespace

CGlEngine::CGlEngine() { SetSound(CreateSoundBackend(Files())); }

// Shuts down here, while the renderer, the textures and the window members still exist.
CGlEngine::~CGlEngine() { System_Shutdown(); }

// Callers put the text of SDL_GetError into the message before calling, because the SDL calls in
// ReleaseWindow may replace it. The result is false, so that a failing step can return it
// directly.
bool CGlEngine::Fail(const std::string& message) {
    m_error = message;
    Log(message);
    ReleaseWindow();
    return false;
}

bool CGlEngine::System_Initiate() {
    if (IsShutDown()) {
        m_error = "The engine was shut down";
        return false;
    }
    // A second call on a running engine changes nothing. After a failed start the context is null
    // again, so another call begins from the top.
    if (m_context) return true;
    // A termination signal must not become a close request, which asks the
    // player first: the program watches the signals itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        return Fail(std::string("Can't initialise SDL: ") + SDL_GetError());
    }
    // Set as soon as SDL runs, so that a failure in a later step makes ReleaseWindow quit the
    // subsystems again.
    m_sdlStarted = true;
    ReleaseDesktopQueries();
    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both. No depth or stencil bits are asked for, as the window only receives a finished
    // colour picture.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (!m_windowed) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    m_window = SDL_CreateWindow(m_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, m_width, m_height,
                                flags);
    if (!m_window) return Fail(std::string("Can't create window: ") + SDL_GetError());
    // A lost display ends the game the way a termination signal does.
    X11::WatchDisplay(m_window, &RaiseTermination);
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) return Fail(std::string("Can't create OpenGL 3.3 context: ") + SDL_GetError());
    std::string problem;
    // Creating the context also made it current, which looking up the functions relies on. The
    // textures and the renderer call through m_gl and therefore come after it.
    if (!m_gl.Load(problem)) return Fail("OpenGL function " + problem + " is missing");
    m_textures = std::make_unique<CGlTextures>(m_gl);
    m_renderer = std::make_unique<CGlRenderer>(m_gl);
    if (!m_renderer->Create(problem)) return Fail("Can't set up drawing: " + problem);

    // The screen picture of logical size that every frame is drawn into.
    m_gl.GenTextures(1, &m_screenTexture);
    m_gl.BindTexture(GL_TEXTURE_2D, m_screenTexture);
    // The texture has one level. With the highest level left at its default, the default minifying
    // filter would expect smaller levels too and treat the texture as incomplete.
    m_gl.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    m_gl.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
    m_gl.GenFramebuffers(1, &m_screenFramebuffer);
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_screenFramebuffer);
    m_gl.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_screenTexture, 0);
    if (m_gl.CheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        return Fail("Can't create the screen framebuffer");
    }
    m_renderer->BindFramebuffer(m_screenFramebuffer, m_width, m_height);
    // Storage made from a null pointer has undefined content, so the picture starts as opaque
    // black.
    m_renderer->Clear(0xFF000000);
    // What the first frames draw most is compiled before them; the rest on
    // a context of its own, off the frame thread, or else a combination a
    // frame.
    for (int step = 0; step < CGlRenderer::kFirstWarmUpSteps && m_renderer->WarmUpStep(); ++step) {
    }
    m_warmUp = std::make_unique<CGlWarmUp>(m_gl);
    // m_warming is true only when the second context could not be started. Present then takes the
    // warm-up steps; otherwise System_Start keeps asking m_warmUp until its context can be
    // adopted.
    m_warming = !m_warmUp->Start(m_window, m_context);
    if (m_warming) {
        Log("The drawing is warmed up in the frames: no second context can be made");
        m_warmUp.reset();
    }

    // Settings changed before there was a window had no effect on SDL, so they are applied now.
    // The title needs no such call, as the window was created with it.
    OnHideMouseChanged();
    if (!m_icon.empty()) OnIconChanged();
    if (!m_windowed) FillDesktop();
    UpdateWindowSize();
    ReadRefreshRate();
    SDL_StartTextInput();
    StartSound();
    m_startCounter = SDL_GetPerformanceCounter();
    // Comes after every step that can fail: System_Shutdown stops sound and text input only for an
    // engine marked here.
    MarkInitiated();
    Log(std::string("Engine started: ") + reinterpret_cast<const char*>(m_gl.GetString(GL_RENDERER)) + ", " +
        std::to_string(m_width) + "x" + std::to_string(m_height) + (m_windowed ? " windowed" : " full screen"));
    return true;
}

// Works from any half-built state, because each step checks for its own object first. Both
// System_Shutdown and a failed System_Initiate end here, and a repeated call finds nothing left to
// release.
void CGlEngine::ReleaseWindow() {
    m_scenes.clear();
    // The warm-up goes first, since it was started on this window and this context and may still
    // be using them.
    if (m_warmUp) {
        if (X11::WindowLost()) m_warmUp->Abandon();
        else m_warmUp->Stop();
        m_warmUp.reset();
    }
    if (X11::WindowLost()) {
        // The window and its context are gone, or their display is; only
        // the engine's own records are let go.
        if (m_window) Log("The window or its display is gone: the window is left as it is");
        m_renderer.reset();
        m_firstRenderer.reset();
        m_textures.reset();
        m_context = m_firstContext = nullptr;
        m_window = nullptr;
        // SDL is not quit on this path, and with the flag cleared a later call will not quit it
        // either.
        m_sdlStarted = false;
        return;
    }
    if (m_context) {
        // GL deletions act on the current context, so the right one is made current first.
        // Textures go before the renderer, because freeing one tells the renderer to forget it.
        SDL_GL_MakeCurrent(m_window, m_context);
        if (m_textures) FreeAllTextures();
        if (m_renderer) m_renderer->Destroy();
        if (m_screenFramebuffer) m_gl.DeleteFramebuffers(1, &m_screenFramebuffer);
        if (m_screenTexture) m_gl.DeleteTextures(1, &m_screenTexture);
        SDL_GL_DeleteContext(m_context);
        // The first renderer is destroyed with its own context current, as vertex arrays and
        // framebuffers are not shared. If the switch fails, that step is skipped and the context
        // is deleted all the same. The context is released before it is deleted.
        if (m_firstContext && SDL_GL_MakeCurrent(m_window, m_firstContext) == 0) {
            if (m_firstRenderer) m_firstRenderer->Destroy();
            SDL_GL_MakeCurrent(m_window, nullptr);
        }
        if (m_firstContext) SDL_GL_DeleteContext(m_firstContext);
    }
    m_firstContext = nullptr;
    m_firstRenderer.reset();
    m_screenFramebuffer = m_screenTexture = 0;
    m_renderer.reset();
    m_textures.reset();
    m_context = nullptr;
    // The window outlives both contexts, which were current on it until now, and SDL's video part
    // outlives the window.
    if (m_window) SDL_DestroyWindow(m_window);
    m_window = nullptr;
    if (m_sdlStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER);
    m_sdlStarted = false;
}

void CGlEngine::System_Shutdown() {
    if (IsShutDown()) return;
    if (IsInitiated()) {
        StopSound();
        SDL_StopTextInput();
    }
    ReleaseWindow();
    MarkShutDown();
}

// The handle is the SDL_Window pointer, not the window system's own handle. It is null before the
// window exists, after shutdown and for any other state asked for.
void* CGlEngine::System_GetStateHwnd(hgeHwndState state) {
    return state == HGE_HWND && !IsShutDown() ? m_window : nullptr;
}

void CGlEngine::OnWindowedChanged() {
    // Without a window there is nothing to switch: System_Initiate reads m_windowed when it makes
    // one.
    if (!m_window) return;
    SDL_SetWindowFullscreen(m_window, m_windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (m_windowed) SDL_SetWindowSize(m_window, m_width, m_height);
    else FillDesktop();
    // Both are read again because the switch can change the window's size and the display's mode.
    UpdateWindowSize();
    ReadRefreshRate();
}

void CGlEngine::FillDesktop() {
    const int display = SDL_GetWindowDisplayIndex(m_window);
    SDL_Rect bounds{};
    if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) return;
    int w = 0, h = 0;
    // A window manager sizes a full-screen window; without one the window
    // keeps its size, so it is sized here as one would.
    if (!X11::GetWindowSize(m_window, w, h) || (w == bounds.w && h == bounds.h)) return;
    if (X11::PlaceWindow(m_window, bounds)) {
        Log("Full screen without a window manager: the window is sized to the desktop, " + std::to_string(bounds.w) +
            "x" + std::to_string(bounds.h));
    }
}

void CGlEngine::UpdateWindowSize() {
    // Zero means that SDL's size is to be believed. WindowSize uses these fields only when both
    // are above zero, so every early return below falls back to SDL.
    m_windowWidth = m_windowHeight = 0;
    if (!m_window) return;
    int sdlWidth = 0, sdlHeight = 0;
    SDL_GetWindowSize(m_window, &sdlWidth, &sdlHeight);
    int realWidth = 0, realHeight = 0;
    // Only X11 can disagree with SDL; SDL's own size is right elsewhere.
    if (!X11::GetWindowSize(m_window, realWidth, realHeight)) return;
    if (realWidth != sdlWidth || realHeight != sdlHeight) {
        Log("The window is " + std::to_string(realWidth) + "x" + std::to_string(realHeight) + ", not the " +
            std::to_string(sdlWidth) + "x" + std::to_string(sdlHeight) + " SDL reports: the picture follows the window");
        m_windowWidth = realWidth;
        m_windowHeight = realHeight;
    }
}

// Without a window the answer is the logical size. The pixels flag matters on scaled displays: a
// window of 800x600 units at scale 2 has 1600x1200 pixels. Present needs the pixels, while the
// mouse mapping needs the units, in which SDL reports the pointer.
void CGlEngine::WindowSize(int& width, int& height, bool pixels) const {
    width = m_width;
    height = m_height;
    if (m_windowWidth > 0 && m_windowHeight > 0) {
        // X11 windows have as many pixels as units.
        width = m_windowWidth;
        height = m_windowHeight;
    } else if (m_window && pixels) {
        SDL_GL_GetDrawableSize(m_window, &width, &height);
    } else if (m_window) {
        SDL_GetWindowSize(m_window, &width, &height);
    }
}

void CGlEngine::OnHideMouseChanged() {
    if (m_sdlStarted) SDL_ShowCursor(m_hideMouse ? SDL_DISABLE : SDL_ENABLE);
}

void CGlEngine::OnTitleChanged() {
    if (m_window) SDL_SetWindowTitle(m_window, m_title.c_str());
}

// An icon that is missing or cannot be decoded is logged and otherwise ignored, so it never keeps
// the engine from starting.
void CGlEngine::OnIconChanged() {
    if (!m_window || m_icon.empty()) return;
    const std::string name = std::string("Icon\\") + m_icon + ".png";
    std::vector<std::uint8_t> bytes;
    SImage image;
    std::string error;
    if (!Files().ReadFile(name, bytes)) {
        Log("The window icon " + name + " is not found");
        return;
    }
    if (!DecodeImage(bytes, image, error)) {
        Log("The window icon " + name + " can't be decoded: " + error);
        return;
    }
    // The surface borrows the texels instead of copying them, so the image must live until the
    // surface is freed. A row is four bytes a pixel: 32 pixels make a pitch of 128.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.texels.data(), image.width, image.height, 32,
                                                              image.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        Log(std::string("The window icon can't be made: ") + SDL_GetError());
        return;
    }
    SDL_SetWindowIcon(m_window, surface);
    SDL_FreeSurface(surface);
    Log("Window icon: " + name + ", " + std::to_string(image.width) + "x" + std::to_string(image.height));
}

SMouseMapping CGlEngine::MouseMapping() const {
    SMouseMapping mapping;
    mapping.logicalWidth = m_width;
    mapping.logicalHeight = m_height;
    int w = 0, h = 0;
    WindowSize(w, h, false);
    // The same fit as in Present, but in window units, so that a pointer position can be matched
    // to the picture on show.
    mapping.box = SLetterbox::Fit(m_width, m_height, w, h);
    return mapping;
}

// keepRunning is only ever cleared here, never set. A close that was allowed therefore still
// counts after the events that follow it in the queue.
void CGlEngine::HandleEvent(const SDL_Event& event, bool& keepRunning) {
    switch (event.type) {
        case SDL_QUIT:
            // A close refused while paused sets m_questionAsked. That ends WaitForFocus and lets
            // System_Start run frames without the focus, so the game can draw its question and
            // take the answer.
            if (CloseAllowed()) keepRunning = false;
            else if (m_paused) m_questionAsked = true;
            return;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    if (CloseAllowed()) keepRunning = false;
                    else if (m_paused) m_questionAsked = true;
                    return;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // A second loss with no gain between would call FocusLost again and take back
                    // m_questionAsked, which would halt the frames under an open question.
                    if (m_paused) return;
                    // Set first: a picture drawn by the callback is the one kept.
                    m_paused = true;
                    m_questionAsked = false;
                    FocusLost();
                    return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    // m_questionAsked may stay set here, because it is only looked at while paused
                    // and the next loss clears it.
                    m_paused = false;
                    FocusGained();
                    return;
                case SDL_WINDOWEVENT_DISPLAY_CHANGED: ReadRefreshRate(); return;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateWindowSize();
                    // No frames run while paused, so the kept screen picture is fitted to the new
                    // size at once.
                    if (m_paused) Present();
                    return;
                case SDL_WINDOWEVENT_EXPOSED:
                    // Frames redraw the window anyway; a paused one is shown again.
                    if (m_paused) Present();
                    return;
                default: return;
            }
        case SDL_TEXTINPUT: DeliverText(event.text.text); return;
        default: break;
    }
    hgeInputEvent input{};
    if (!TranslateInputEvent(event, MouseMapping(), Input().PushedMouseX(), Input().PushedMouseY(), input)) return;
    DeliverInput(input);
}

bool CGlEngine::PumpEvents() {
    bool keepRunning = true;
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event, keepRunning);
    return keepRunning;
}

bool CGlEngine::WaitForFocus(Uint64& away) {
    const Uint64 start = SDL_GetPerformanceCounter();
    bool keepRunning = true;
    // The timeout only bounds how late a termination signal is seen.
    constexpr int kSignalCheckMs = 100;
    // SDL sleeps on the window system's connection where there is one; on
    // other drivers (offscreen) its wait polls every millisecond, so the
    // engine sleeps in longer steps of its own there.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool sdlSleeps = driver && (SDL_strcmp(driver, "x11") == 0 || SDL_strcmp(driver, "wayland") == 0);
    constexpr Uint32 kPollStepMs = 20;
    // Every condition is tested again after each event, since the callbacks HandleEvent makes can
    // change them. A termination signal ends the wait but leaves keepRunning as it is.
    while (keepRunning && m_paused && !m_questionAsked && Ready() && !QX::Platform::TerminationRequested()) {
        SDL_Event event;
        if (sdlSleeps ? SDL_WaitEventTimeout(&event, kSignalCheckMs) : SDL_PollEvent(&event)) {
            HandleEvent(event, keepRunning);
        } else if (!sdlSleeps) {
            // Sleeps only when the queue is empty, so a burst of events is handled without a pause
            // after each.
            SDL_Delay(kPollStepMs);
        }
    }
    // Events that came with the one that ended the wait.
    if (keepRunning) keepRunning = PumpEvents();
    // Counts the last round of events too, in performance counter ticks, so the caller can take
    // the whole stay out of its clocks.
    away = SDL_GetPerformanceCounter() - start;
    return keepRunning;
}

// The rate is 0 when there is no window or the display does not tell. Only the field is changed
// here: ApplySwapInterval passes it to the pacer at the next frame.
void CGlEngine::ReadRefreshRate() {
    const int display = m_window ? SDL_GetWindowDisplayIndex(m_window) : -1;
    SDL_DisplayMode mode{};
    const int rate = display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0;
    if (rate == m_refreshRate) return;
    m_refreshRate = rate;
    Log(rate > 0 ? "The display refreshes " + std::to_string(rate) + " times a second"
                 : std::string("The display's refresh rate is unknown"));
}

// Runs every frame, because the frame limit, the refresh rate and the pacer's own verdict can all
// change between frames. The driver is asked only when the interval differs or the pacer has
// started afresh.
void CGlEngine::ApplySwapInterval() {
    const bool fresh = m_pacer.Configure(m_fpsSetting, m_refreshRate, m_fixedFrameTime > 0);
    const int interval = m_pacer.SwapInterval();
    if (interval == m_swapInterval && !fresh) return;
    const bool taken = SDL_GL_SetSwapInterval(interval) == 0;
    // Only a taken interval of 1 counts: taking 0 means that the swap does not wait, and the timer
    // has to keep the time.
    m_pacer.SetSwapIntervalTaken(taken && interval == 1);
    if (interval == 1 && !taken) Log("The driver cannot wait for the display's refresh: the timer paces the frames");
    // Reached when the pacer itself gives up on the swap. At 60 Hz with a limit of 100, the
    // interval is 1 until 30 frames in a row take less than 13.3 ms; it then becomes 0, and the
    // timer keeps 1/60 second.
    if (interval == 0 && m_swapInterval == 1 && !fresh)
        Log("The swap does not wait for the display's refresh: the timer paces the frames");
    m_swapInterval = interval;
}

// Waits out the rest of the frame, counted from its start so that the work already done is
// included. At 60 frames a second, after 5 ms of work, 11 whole ms remain: it sleeps 10, then
// yields in short steps until 16.67 ms have passed. Stopping the long sleep early leaves room for
// SDL_Delay to wake late.
void CGlEngine::PaceFrame(Uint64 frameStart) {
    const double least = m_pacer.MinimumFrameTime();
    if (least <= 0) return;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const auto frameTicks = static_cast<Uint64>(least * static_cast<double>(frequency));
    while (true) {
        const Uint64 elapsed = SDL_GetPerformanceCounter() - frameStart;
        if (elapsed >= frameTicks) return;
        const Uint64 remainingMs = (frameTicks - elapsed) * 1000 / frequency;
        if (remainingMs > 1) SDL_Delay(static_cast<Uint32>(remainingMs - 1));
        else SDL_Delay(0);
    }
}

// False means that the loop never began. Once it has begun the answer is true, whether a close,
// the frame hook or the frame callback ended it.
bool CGlEngine::System_Start() {
    if (!CanStartFrameLoop(Ready())) return false;
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    m_secondStart = last;
    m_framesThisSecond = 0;
    for (int frame = 0; Ready(); ++frame) {
        if (!RunFrameHook(frame)) break;
        // Done before the swap interval is applied, so the new context gets its interval within
        // this frame, and before the frame callback draws anything.
        if (m_warmUp && m_warmUp->Ready()) AdoptWarmContext();
        ApplySwapInterval();
        if (!PumpEvents()) break;
        if (m_paused && !m_questionAsked) {
            Uint64 away = 0;
            if (!WaitForFocus(away)) break;
            // The time away is no frame time and no game time.
            last += away;
            // Moving the start forward hides the pause: after 10 seconds of play and 60 away, the
            // game time goes on from 10, not from 70.
            m_startCounter += away;
            m_secondStart += away;
        }
        Input().StartFrame();
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        if (m_fixedFrameTime > 0) {
            m_delta = m_fixedFrameTime;
            // With a fixed step the game time is the sum of the steps, whatever the real clock
            // says, so a scripted run sees the same times on any machine.
            m_time += m_fixedFrameTime;
        } else {
            m_delta = static_cast<float>(static_cast<double>(frameStart - last) / static_cast<double>(frequency));
            // Measured from the start each time rather than summed from the deltas, so rounding
            // errors do not pile up.
            m_time =
                static_cast<float>(static_cast<double>(frameStart - m_startCounter) / static_cast<double>(frequency));
        }
        // The first frame is left out, because no frame came before it: its span runs from the
        // start of the loop.
        if (frame > 0) m_pacer.FrameTook(static_cast<double>(frameStart - last) / static_cast<double>(frequency));
        last = frameStart;
        ++m_framesThisSecond;
        // The frame rate is a plain count, renewed about once a second; until the first second is
        // over m_fps keeps its earlier value.
        if (frameStart - m_secondStart >= frequency) {
            m_fps = m_framesThisSecond;
            m_framesThisSecond = 0;
            m_secondStart = frameStart;
        }
        // A true answer from the callback ends the loop at once, without pacing that last frame.
        if (CallFunc(HGE_FRAMEFUNC)) break;
        PaceFrame(frameStart);
    }
    return true;
}

void CGlEngine::AdoptWarmContext() {
    // Both are taken out before the warm-up is stopped and freed, so that they outlive it.
    SDL_GLContext warm = m_warmUp->TakeContext();
    std::unique_ptr<CGlRenderer> renderer = m_warmUp->TakeRenderer();
    m_warmUp->Stop();
    m_warmUp.reset();
    if (!warm || !renderer) return;
    SDL_GL_MakeCurrent(m_window, m_context);
    // Whatever the old renderer has collected is drawn while its context is current. Cull mode and
    // clamping are read from it as well, since the new renderer has not seen the calls that set
    // them.
    m_renderer->Flush();
    const int cullMode = m_renderer->CullMode();
    const bool clamp = m_renderer->TextureClamp();
    // The switch is tried before anything is deleted, so that on failure the old context still has
    // all its framebuffers and drawing goes on with it.
    if (SDL_GL_MakeCurrent(m_window, warm) != 0) {
        Log(std::string("The warmed-up drawing cannot be used: ") + SDL_GetError());
        SDL_GL_DeleteContext(warm);
        SDL_GL_MakeCurrent(m_window, m_context);
        return;
    }
    // Framebuffers and vertex arrays belong to the context that made them;
    // textures, buffers and programs are shared. Freeing programs and a
    // context frees what the driver compiled for them, which takes a while:
    // the first drawing goes with the window.
    SDL_GL_MakeCurrent(m_window, m_context);
    m_gl.DeleteFramebuffers(1, &m_screenFramebuffer);
    ForEachTarget([&](STargetRecord& target, const STextureRecord&) { m_textures->DeleteFramebuffer(target.device); });
    SDL_GL_MakeCurrent(m_window, warm);
    m_firstContext = m_context;
    m_firstRenderer = std::move(m_renderer);
    m_context = warm;
    m_renderer = std::move(renderer);
    // The picture itself lives in the shared texture, so only the framebuffer around it is new and
    // the last frame is kept.
    m_screenFramebuffer = m_textures->CreateFramebuffer(m_screenTexture);
    ForEachTarget([&](STargetRecord& target, const STextureRecord& texture) {
        target.device = m_textures->CreateFramebuffer(texture.device);
    });
    m_renderer->SetCullMode(cullMode);
    m_renderer->SetTextureClamp(clamp);
    m_renderer->BindFramebuffer(m_screenFramebuffer, m_width, m_height);
    // A value SwapInterval never gives, so the next ApplySwapInterval is sure to ask the driver.
    // The interval belongs to a context, and this one has not been asked yet.
    m_swapInterval = -2;
    Log(m_screenFramebuffer ? "The drawing is warmed up" : "The screen framebuffer cannot be made again");
}

// Handle 0 and unknown handles share one empty record, so callers can read the fields without a
// null check.
const STextureRecord* CGlEngine::DrawnTexture(HTEXTURE texture) const {
    static const STextureRecord kNone;
    const STextureRecord* found = texture ? FindTexture(texture) : nullptr;
    return found ? found : &kNone;
}

// Brings back all that a scene keeps for itself. Cull mode and texture clamping are not part of a
// scene and carry over from one to the next.
void CGlEngine::BindScene(const SScene& scene) {
    m_renderer->BindFramebuffer(scene.framebuffer, scene.width, scene.height);
    m_renderer->SetClipping(scene.clip[0], scene.clip[1], scene.clip[2], scene.clip[3]);
    m_renderer->SetTransform(scene.transform);
}

bool CGlEngine::Gfx_BeginScene(HTARGET target) {
    if (!Ready()) return false;
    // Nesting is bounded: a scene left open by mistake must not grow without end.
    if (m_scenes.size() >= 8) {
        Log("Gfx_BeginScene: too many scenes open");
        return false;
    }
    SScene scene{target, m_screenFramebuffer, m_width, m_height, {0, 0, 0, 0}, STransform{}};
    if (target) {
        const STargetRecord* found = FindTarget(target);
        if (!found) return false;
        scene.framebuffer = found->device;
        scene.width = found->width;
        scene.height = found->height;
    }
    SDL_GL_MakeCurrent(m_window, m_context);
    // The outer scene's transform is saved here because Gfx_SetTransform tells only the renderer,
    // while Gfx_SetClipping already writes to the scene. The flush puts what was collected into
    // the outer picture before another framebuffer is bound.
    if (!m_scenes.empty()) {
        m_scenes.back().transform = m_renderer->Transform();
        m_renderer->Flush();
    }
    m_scenes.push_back(scene);
    BindScene(scene);
    // After a swap the window's picture is undefined (and the screen
    // framebuffer still holds the last frame): a frame that does not cover
    // the whole screen would show what was drawn before it.
    if (!target) m_renderer->Clear(kWindowClearColor);
    return true;
}

void CGlEngine::Gfx_EndScene() {
    if (!InScene()) return;
    m_renderer->Flush();
    const SScene ended = m_scenes.back();
    m_scenes.pop_back();
    // Only a screen scene reaches the window. Present binds framebuffers of its own, so an outer
    // scene is bound again after it, not before.
    if (ended.target == 0) Present();
    if (!m_scenes.empty()) BindScene(m_scenes.back());
}

// Also called from HandleEvent while paused, so it depends on no open scene and shows whatever the
// screen texture holds.
void CGlEngine::Present() {
    if (!Ready()) return;
    SDL_GL_MakeCurrent(m_window, m_context);
    m_renderer->Flush();
    int w = 0, h = 0;
    WindowSize(w, h, true);
    const SLetterbox box = SLetterbox::Fit(m_width, m_height, w, h);
    // The scissor test cuts both the clear and the copy, so clipping left over from drawing would
    // leave parts of the window untouched.
    m_gl.Disable(GL_SCISSOR_TEST);
    m_gl.BindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    m_gl.Viewport(0, 0, w, h);
    m_gl.ClearColor(0, 0, 0, 1);
    // Clears the whole window, bars included, since the copy fills only the box.
    m_gl.Clear(GL_COLOR_BUFFER_BIT);
    m_gl.BindFramebuffer(GL_READ_FRAMEBUFFER, m_screenFramebuffer);
    // The picture's row 0 is its top; the window's row 0 is its bottom.
    const auto x0 = static_cast<GLint>(box.x);
    // The two heights are swapped in the copy to turn the picture over. With a box 600 high at y
    // 60, picture row 0 lands at height 660 and the last row at 60.
    const auto y0 = static_cast<GLint>(box.y);
    const auto x1 = static_cast<GLint>(box.x + box.width);
    const auto y1 = static_cast<GLint>(box.y + box.height);
    // At equal size each texel meets one pixel, and nearest copies it unchanged; any other size is
    // smoothed.
    const bool exact = box.width == static_cast<float>(m_width) && box.height == static_cast<float>(m_height);
    m_gl.BlitFramebuffer(0, 0, m_width, m_height, x0, y1, x1, y0, GL_COLOR_BUFFER_BIT, exact ? GL_NEAREST : GL_LINEAR);
    // Swapped before the warm-up step, so the finished picture is handed over before the driver
    // spends time compiling.
    SDL_GL_SwapWindow(m_window);
    // One combination a frame, from the first frame on (the publisher's
    // splash): each may take the driver long to compile.
    if (m_warming && !m_paused && !(m_warming = m_renderer->WarmUpStep())) Log("The drawing is warmed up");
    m_gl.BindFramebuffer(GL_FRAMEBUFFER, m_screenFramebuffer);
}

void CGlEngine::Gfx_Clear(std::uint32_t color) {
    if (InScene()) m_renderer->Clear(color);
}

// The last parameter has no name and no effect on the line.
void CGlEngine::Gfx_RenderLine(float x1, float y1, float x2, float y2, std::uint32_t color, float) {
    if (InScene()) m_renderer->AddLine(x1, y1, x2, y2, color);
}

void CGlEngine::Gfx_RenderQuad(const hgeQuad* quad) {
    if (!InScene() || !quad) return;
    const STextureRecord* texture = DrawnTexture(quad->tex);
    m_renderer->AddQuad(*quad, texture->device, texture->width, texture->height);
}

void CGlEngine::Gfx_RenderPoints(HTEXTURE texture, int blend, const hgePointSprite* points, int count) {
    if (!InScene()) return;
    const STextureRecord* drawn = DrawnTexture(texture);
    m_renderer->AddPoints(drawn->device, drawn->width, drawn->height, blend, points, count);
}

void CGlEngine::Gfx_SetClipping(int x, int y, int w, int h) {
    if (!InScene()) return;
    SScene& scene = m_scenes.back();
    // Kept in the scene as well, so that BindScene can restore it when a nested scene ends.
    scene.clip[0] = x, scene.clip[1] = y, scene.clip[2] = w, scene.clip[3] = h;
    m_renderer->SetClipping(x, y, w, h);
}

// Works without an open scene, but the next Gfx_BeginScene replaces the transform with the new
// scene's own default.
void CGlEngine::Gfx_SetTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale) {
    if (!Ready()) return;
    m_renderer->SetTransform(STransform::From(x, y, dx, dy, rot, hscale, vscale));
}

void CGlEngine::Gfx_SetCullMode(int mode) {
    if (Ready()) m_renderer->SetCullMode(mode);
}

void CGlEngine::Gfx_SetTextureClamp(bool clamp) {
    if (Ready()) m_renderer->SetTextureClamp(clamp);
}

// Target 0 reads the screen picture at its logical size, not the window with its bars. The width
// and height given belong to the caller's buffer, and the picture's own size is passed beside
// them. The flush makes sure that drawing still waiting is in the picture.
bool CGlEngine::Target_ReadPixels(HTARGET target, std::uint32_t* pixels, int width, int height) {
    if (!Ready() || !pixels || width <= 0 || height <= 0) return false;
    m_renderer->Flush();
    if (target == 0) {
        m_textures->ReadFramebuffer(m_screenFramebuffer, m_width, m_height, pixels, width, height);
        return true;
    }
    const STargetRecord* found = FindTarget(target);
    if (!found) return false;
    m_textures->ReadFramebuffer(found->device, found->width, found->height, pixels, width, height);
    return true;
}

bool CGlEngine::CreateTextureStore(STextureRecord& texture, const std::uint32_t* texels) {
    texture.device = m_textures->Create(texture.width, texture.height, texels);
    return texture.device != 0;
}

void CGlEngine::FreeTextureStore(const STextureRecord& texture) {
    // A deleted texture's name may come back for a new one.
    if (m_renderer) m_renderer->ForgetTexture(texture.device);
    m_textures->Delete(texture.device);
}

void CGlEngine::ReadTextureStore(const STextureRecord& texture, std::uint32_t* texels) {
    m_textures->Read(texture.device, texels);
}

void CGlEngine::WriteTextureStore(const STextureRecord& texture, const std::uint32_t* texels, const STexelRect& rect) {
    m_textures->Write(texture.device, texture.width, texels, rect.left, rect.top, rect.width, rect.height);
}

bool CGlEngine::CreateTargetStore(STargetRecord& target, const STextureRecord& texture) {
    // Only a new framebuffer is made: the target draws into the storage its texture already has.
    target.device = m_textures->CreateFramebuffer(texture.device);
    // Making it bound another framebuffer.
    if (!m_scenes.empty()) BindScene(m_scenes.back());
    return target.device != 0;
}

void CGlEngine::FreeTargetStore(const STargetRecord& target) { m_textures->DeleteFramebuffer(target.device); }

bool CGlEngine::DrawsInto(HTARGET target) const {
    // Looks through all open scenes, not just the top one, because an outer scene is drawn into
    // again when the inner one ends.
    return std::any_of(m_scenes.begin(), m_scenes.end(), [&](const SScene& scene) { return scene.target == target; });
}

// Quads collected so far must be drawn with the old texels, so they are sent before the texture
// changes.
void CGlEngine::BeforeTextureChange() { m_renderer->Flush(); }

}  // namespace Engine

// Passes the maker instead of a finished engine, which leaves it to AcquireEngine to call it.
HGE* hgeCreate(int version) { return Engine::AcquireEngine(version, &Engine::MakeGlEngine); }
