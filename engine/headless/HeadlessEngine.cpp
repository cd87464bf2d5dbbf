/*
 * Runs the engine contract without a window: drawing calls are recorded in m_calls and, while
 * drawing is on, also rasterized in memory. The window's picture is m_screen, and each texture has
 * a store in m_stores, which a render target shares with its texture. Gfx_BeginScene pushes a
 * scene with its own clipping and transform, drawing goes to the innermost one, and Gfx_EndScene
 * pops it. Time advances by a fixed step per frame, and input, focus changes and close requests
 * come from the Push and Call methods and RequestClose, so a run can be repeated exactly.
 */
#include "engine/headless/HeadlessEngine.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/common/DrawGeometry.h"
#include "framework/core/Platform.h"

namespace Headless {

namespace {

::Engine::CEngineBase* MakeHeadlessEngine() { return new CHeadlessEngine(); }

}  // namespace

CHeadlessEngine::CHeadlessEngine() { SetSound(::Engine::CreateSoundBackend(Files())); }

// Shuts down here because the stores and this class's overrides are gone by the time the base
// destructor runs. After an earlier shutdown the call returns at once.
CHeadlessEngine::~CHeadlessEngine() { System_Shutdown(); }

// Drops one trailing newline, since the echo adds its own and stored lines are kept without one.
void CHeadlessEngine::LogLine(const std::string& text) {
    std::string line = text;
    if (!line.empty() && line.back() == '\n') line.pop_back();
    if (m_echoLog) std::fprintf(stderr, "%s\n", line.c_str());
    m_logLines.push_back(std::move(line));
}

bool CHeadlessEngine::HasLogLine(const std::string& part) const {
    return std::any_of(m_logLines.begin(), m_logLines.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

bool CHeadlessEngine::System_Initiate() {
    if (!Alive()) {
        m_error = "The engine was shut down";
        return false;
    }
    // A planned failure is used up by the exchange: this call fails with its text and the next one
    // can succeed. It is tested before IsInitiated(), so it also strikes an engine that is already
    // running.
    if (!m_initiateFailure.empty()) {
        m_error = std::exchange(m_initiateFailure, std::string());
        Log(m_error);
        return false;
    }
    if (IsInitiated()) return true;
    m_screen.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), 0xFF000000u);
    StartSound();
    MarkInitiated();
    return true;
}

// Scenes go before the textures they may draw into. Sound is stopped only if System_Initiate got
// as far as starting it.
void CHeadlessEngine::System_Shutdown() {
    if (!Alive()) return;
    if (IsInitiated()) StopSound();
    m_scenes.clear();
    FreeAllTextures();
    MarkShutDown();
}

// Ends at the frame limit, when the hook returns false, when the frame function returns true, or
// once the engine is no longer alive. All of these return true; false means that the loop could
// not start.
bool CHeadlessEngine::System_Start() {
    if (!CanStartFrameLoop(Alive() && IsInitiated())) return false;
    // Frames skipped for lack of focus still count towards the limit, so an unfocused run ends
    // too: with a limit of 10 and 4 frames unfocused, the frame function runs 6 times and the time
    // grows by 6 steps.
    for (int frame = 0; frame < m_frameLimit && Alive(); ++frame) {
        if (!RunFrameHook(frame)) break;
        Input().StartFrame();
        // As the real window, no frame runs while another window has the
        // focus, and the time away is no game time; a termination signal
        // still reaches the frame function, which ends the game.
        if (m_unfocused && !QX::Platform::TerminationRequested()) continue;
        m_delta = m_frameDelta;
        m_time += m_frameDelta;
        ++m_framesRun;
        if (CallFunc(HGE_FRAMEFUNC)) break;
    }
    return true;
}

// Nothing is opened; the path is only noted in m_launches.
bool CHeadlessEngine::System_Launch(const char* path) {
    if (!Alive() || !path || !*path) return false;
    m_launches.emplace_back(path);
    return true;
}

void* CHeadlessEngine::System_GetStateHwnd(hgeHwndState state) {
    // Only its presence counts, so the engine object itself stands in for the window.
    return state == HGE_HWND && m_windowPresent && Alive() ? this : nullptr;
}

// Adds an entry stamped with the target being drawn into, and returns it for the caller to fill in
// at once.
SCall& CHeadlessEngine::Record(ECall kind) {
    m_calls.emplace_back();
    m_calls.back().kind = kind;
    m_calls.back().target = SceneTarget();
    return m_calls.back();
}

bool CHeadlessEngine::Gfx_BeginScene(HTARGET target) {
    if (!Alive() || !IsInitiated()) return false;
    // Handle 0 means the window and needs no lookup; any other handle must name a known target.
    if (target && !FindTarget(target)) return false;
    // Each scene starts unclipped and untransformed, as in the GL engine.
    m_scenes.push_back(SScene{target, {}});
    // Only the size is needed here, so the surface is taken untouched and opening a scene
    // allocates no texels. The push comes first so that both the surface and the record below
    // belong to the new target.
    m_scenes.back().raster = SRasterState::For(SceneSurface(false));
    Record(ECall::BeginScene);
    // As the GL engine, each frame into the window starts from black, so
    // tests see no more of the frame before than a player does.
    // Unpainted frames leave the picture alone unless a clear wrote into it.
    if (!target && (m_drawPixels || m_screenWritten)) {
        std::fill(m_screen.begin(), m_screen.end(), ::Engine::kWindowClearColor);
        m_screenWritten = false;
    }
    return true;
}

void CHeadlessEngine::Gfx_EndScene() {
    if (!Alive() || m_scenes.empty()) return;
    // Recorded before the pop, so the entry still names the scene that ends.
    Record(ECall::EndScene);
    m_scenes.pop_back();
}

// Gives the texels behind a target, or null for an unknown one. `stride` is the texture's width
// and can exceed the target's: a target 100 wide in a texture 128 wide has row y starting at y *
// 128, with 100 texels in use. With `touch` false the store of an untouched target comes back
// empty.
std::vector<std::uint32_t>* CHeadlessEngine::ScenePicture(HTARGET target, int& stride, int& width, int& height,
                                                          bool touch) {
    if (target == 0) {
        stride = width = m_width;
        height = m_height;
        return &m_screen;
    }
    const ::Engine::STargetRecord* found = FindTarget(target);
    const ::Engine::STextureRecord* texture = found ? FindTexture(found->texture) : nullptr;
    if (!texture) return nullptr;
    stride = texture->width;
    width = found->width;
    height = found->height;
    return touch ? &TouchStore(*texture) : &m_stores[texture->device];
}

// Three results are told apart: no width means no picture, a width with null pixels means a
// picture not yet allocated, and otherwise the pixels are usable. With `touch`, the window's
// picture can still be empty before System_Initiate, which gives the first.
SSurface CHeadlessEngine::SceneSurface(bool touch) {
    int stride = 0, width = 0, height = 0;
    std::vector<std::uint32_t>* texels = ScenePicture(SceneTarget(), stride, width, height, touch);
    if (!texels || (touch && texels->empty())) return {};
    return {texels->empty() ? nullptr : texels->data(), width, height, stride};
}

// An empty store stands for a texture of all zeros; the memory is taken only when something draws,
// samples or writes.
std::vector<std::uint32_t>& CHeadlessEngine::TouchStore(const ::Engine::STextureRecord& texture) {
    std::vector<std::uint32_t>& store = m_stores[texture.device];
    if (store.empty()) store.assign(static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height), 0);
    return store;
}

void CHeadlessEngine::Gfx_Clear(std::uint32_t color) {
    if (!Alive()) return;
    // Recorded ahead of the early returns below, so the list also holds clears that change no
    // pixel.
    Record(ECall::Clear).color = color;
    // A picture nothing was drawn into yet is all zero already.
    if (const SSurface untouched = SceneSurface(false); color == 0 && untouched.width > 0 && !untouched.pixels) return;
    const SSurface surface = SceneSurface();
    if (!surface.pixels) return;
    // A clear writes even while drawing is off, so the next window scene has to know that the
    // picture needs blackening again.
    if (SceneTarget() == 0) m_screenWritten = true;
    // Clipping holds clears too, as a scissor does.
    const SRasterState state = m_scenes.empty() ? SRasterState::For(surface) : m_scenes.back().raster;
    // The right and bottom edges are exclusive, so an empty clip rectangle fills nothing.
    for (int y = state.top; y < state.bottom; ++y) {
        std::fill(surface.pixels + static_cast<ptrdiff_t>(y) * surface.stride + state.left,
                  surface.pixels + static_cast<ptrdiff_t>(y) * surface.stride + state.right, color);
    }
}

void CHeadlessEngine::Gfx_RenderLine(float x1, float y1, float x2, float y2, std::uint32_t color, float z) {
    if (!Alive()) return;
    SCall& call = Record(ECall::Line);
    call.x1 = x1, call.y1 = y1, call.x2 = x2, call.y2 = y2, call.color = color, call.z = z;
    if (Drawing()) RasterLine(SceneSurface(), m_scenes.back().raster, x1, y1, x2, y2, color);
}

// Cull mode and clamping belong to the engine and are copied into the scene's state for each quad,
// so they last from scene to scene, while clipping and transform start afresh in each. A texture
// handle that is 0 or unknown draws the quad untextured.
void CHeadlessEngine::RasterWith(const hgeQuad& quad) {
    SRasterState& state = m_scenes.back().raster;
    state.cullMode = m_cullMode;
    state.clamp = m_clamp;
    const ::Engine::STextureRecord* texture = quad.tex ? FindTexture(quad.tex) : nullptr;
    if (!texture) {
        RasterQuad(SceneSurface(), state, quad, nullptr);
        return;
    }
    const STexels texels{TouchStore(*texture).data(), texture->width, texture->height};
    RasterQuad(SceneSurface(), state, quad, &texels);
}

void CHeadlessEngine::Gfx_RenderQuad(const hgeQuad* quad) {
    if (!Alive() || !quad) return;
    Record(ECall::Quad).quad = *quad;
    if (Drawing()) RasterWith(*quad);
}

// The sprites are copied, so the record outlives the caller's array. A batch is one Points entry:
// the quads made from it are drawn but not recorded, and Quads() doesn't list them.
void CHeadlessEngine::Gfx_RenderPoints(HTEXTURE texture, int blend, const hgePointSprite* points, int count) {
    if (!Alive() || !points || count <= 0) return;
    SCall& call = Record(ECall::Points);
    call.texture = texture;
    call.blend = blend;
    call.points.assign(points, points + count);
    if (!Drawing()) return;
    for (const hgePointSprite& point : call.points) RasterWith(::Engine::PointSpriteQuad(point, texture, blend));
}

void CHeadlessEngine::Gfx_SetClipping(int x, int y, int w, int h) {
    if (!Alive()) return;
    SCall& call = Record(ECall::Clipping);
    // Kept as given, before any cutting to the picture. Outside a scene the call is recorded and
    // has no other effect.
    call.clip[0] = x, call.clip[1] = y, call.clip[2] = w, call.clip[3] = h;
    const SSurface surface = SceneSurface(false);
    // Cut to the picture; an empty result lets nothing through.
    if (!m_scenes.empty() && surface.width > 0) m_scenes.back().raster.SetClipping(surface, x, y, w, h);
}

void CHeadlessEngine::Gfx_SetTransform(float x, float y, float dx, float dy, float rot, float hscale,
                                       float vscale) {
    if (!Alive()) return;
    SCall& call = Record(ECall::Transform);
    // The record keeps the arguments in their own order; the scene gets the transform built from
    // them.
    const float values[7] = {x, y, dx, dy, rot, hscale, vscale};
    std::copy(values, values + 7, call.transform);
    if (!m_scenes.empty())
        m_scenes.back().raster.transform = ::Engine::STransform::From(x, y, dx, dy, rot, hscale, vscale);
}

void CHeadlessEngine::Gfx_SetCullMode(int mode) {
    if (!Alive()) return;
    Record(ECall::CullMode).cullMode = mode;
    m_cullMode = mode;
}

void CHeadlessEngine::Gfx_SetTextureClamp(bool clamp) {
    if (!Alive()) return;
    Record(ECall::TextureClamp).clamp = clamp;
    m_clamp = clamp;
}

std::vector<SCall> CHeadlessEngine::CallsOf(ECall kind) const {
    std::vector<SCall> out;
    for (const SCall& call : m_calls) {
        if (call.kind == kind) out.push_back(call);
    }
    return out;
}

std::vector<hgeQuad> CHeadlessEngine::Quads() const {
    std::vector<hgeQuad> out;
    for (const SCall& call : m_calls) {
        if (call.kind == ECall::Quad) out.push_back(call.quad);
    }
    return out;
}

// Copies the overlap of the two sizes, packing rows at the caller's `width`. Texels outside it are
// left as they were: reading a target 64 wide into a buffer 100 wide leaves columns 64 to 99
// alone.
bool CHeadlessEngine::Target_ReadPixels(HTARGET target, std::uint32_t* pixels, int width, int height) {
    if (!Alive() || !pixels || width <= 0 || height <= 0) return false;
    int stride = 0, sourceWidth = 0, sourceHeight = 0;
    const std::vector<std::uint32_t>* source = ScenePicture(target, stride, sourceWidth, sourceHeight, false);
    if (!source) return false;
    if (source->empty()) {
        // The window's picture is empty only until System_Initiate fills it, so there is nothing
        // to read yet.
        if (target == 0) return false;
        // A target nothing was drawn into: all zero.
        for (int y = 0; y < std::min(height, sourceHeight); ++y)
            std::fill_n(pixels + static_cast<ptrdiff_t>(y) * width, std::min(width, sourceWidth), 0u);
        return true;
    }
    for (int y = 0; y < std::min(height, sourceHeight); ++y) {
        std::copy_n(source->begin() + static_cast<ptrdiff_t>(y) * stride, std::min(width, sourceWidth),
                    pixels + static_cast<ptrdiff_t>(y) * width);
    }
    return true;
}

// The smallest power of two not below `side`: 100 gives 128, 64 stays 64, and 0 gives 1.
int CHeadlessEngine::StoredSide(int side) const {
    if (!m_powerOfTwo) return side;
    int rounded = 1;
    while (rounded < side) rounded *= 2;
    return rounded;
}

// Store numbers count up and are not handed out again when a texture is freed. Without texels the
// store is left empty, which reads as all zeros.
bool CHeadlessEngine::CreateTextureStore(::Engine::STextureRecord& texture, const std::uint32_t* texels) {
    const size_t count = static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height);
    texture.device = m_nextStore++;
    std::vector<std::uint32_t>& store = m_stores[texture.device];
    if (texels) store.assign(texels, texels + count);
    return true;
}

void CHeadlessEngine::FreeTextureStore(const ::Engine::STextureRecord& texture) { m_stores.erase(texture.device); }

void CHeadlessEngine::ReadTextureStore(const ::Engine::STextureRecord& texture, std::uint32_t* texels) {
    const std::vector<std::uint32_t>& store = m_stores[texture.device];
    if (store.empty()) std::fill_n(texels, static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height), 0u);
    else std::copy(store.begin(), store.end(), texels);
}

// `texels` is laid out as the whole texture, not as the rectangle alone, so one offset serves both
// sides: at width 128, row 2 and left 10 it is 266. The rectangle must lie within the texture.
void CHeadlessEngine::WriteTextureStore(const ::Engine::STextureRecord& texture, const std::uint32_t* texels,
                                        const ::Engine::STexelRect& rect) {
    std::vector<std::uint32_t>& store = TouchStore(texture);
    for (int y = rect.top; y < rect.top + rect.height; ++y) {
        const size_t row = static_cast<size_t>(y) * static_cast<size_t>(texture.width) + static_cast<size_t>(rect.left);
        std::copy_n(texels + row, rect.width, store.begin() + static_cast<ptrdiff_t>(row));
    }
}

// Sharing the texture's store makes whatever is drawn into the target show in the texture without
// a copy.
bool CHeadlessEngine::CreateTargetStore(::Engine::STargetRecord& target, const ::Engine::STextureRecord& texture) {
    target.device = texture.device;
    return true;
}

// Looks through all open scenes, not just the innermost, since an outer one goes on drawing once
// the inner ends.
bool CHeadlessEngine::DrawsInto(HTARGET target) const {
    return std::any_of(m_scenes.begin(), m_scenes.end(), [&](const SScene& scene) { return scene.target == target; });
}

// Null for an unknown texture; an empty vector for one whose texels were never touched.
const std::vector<std::uint32_t>* CHeadlessEngine::TexturePixels(HTEXTURE texture) const {
    const ::Engine::STextureRecord* found = FindTexture(texture);
    if (!found) return nullptr;
    const auto it = m_stores.find(found->device);
    return it == m_stores.end() ? nullptr : &it->second;
}

void CHeadlessEngine::AddFile(const std::string& name, std::vector<std::uint8_t> bytes) {
    Files().AddMemoryFile(name, std::move(bytes));
}

void CHeadlessEngine::AddFile(const std::string& name, const std::string& bytes) {
    Files().AddMemoryFile(name, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void CHeadlessEngine::SetFileFolders(std::vector<std::string> folders) { Files().SetFolders(std::move(folders)); }

void CHeadlessEngine::SetFrameDelta(float seconds) {
    m_frameDelta = seconds;
    // Also sets the current delta, so code that asks before the next frame sees the new step.
    m_delta = seconds;
}

void CHeadlessEngine::PushEvent(const hgeInputEvent& event) {
    if (Alive()) Input().Push(event);
}

// A key event carries the mouse position as of the events pushed so far, which may be ahead of
// what the game has processed.
void CHeadlessEngine::PushKey(int vk, bool down, bool repeat, int flags) {
    hgeInputEvent event{};
    event.type = down ? INPUT_KEYDOWN : INPUT_KEYUP;
    event.key = vk;
    event.flags = flags | (repeat ? HGEINP_REPEAT : 0);
    event.x = Input().PushedMouseX();
    event.y = Input().PushedMouseY();
    PushEvent(event);
}

void CHeadlessEngine::PushMouseButton(int vk, bool down, float x, float y) {
    hgeInputEvent event{};
    event.type = down ? INPUT_MBUTTONDOWN : INPUT_MBUTTONUP;
    event.key = vk;
    event.x = x;
    event.y = y;
    PushEvent(event);
}

void CHeadlessEngine::PushMouseMove(float x, float y) {
    hgeInputEvent event{};
    event.type = INPUT_MOUSEMOVE;
    event.x = x;
    event.y = y;
    PushEvent(event);
}

void CHeadlessEngine::PushWheel(int steps) {
    hgeInputEvent event{};
    event.type = INPUT_MOUSEWHEEL;
    event.wheel = steps;
    event.x = Input().PushedMouseX();
    event.y = Input().PushedMouseY();
    PushEvent(event);
}

void CHeadlessEngine::SendText(const std::string& utf8) { DeliverText(utf8); }

// From here System_Start skips the frame function until CallFocusGain or a refused RequestClose
// clears the flag.
void CHeadlessEngine::CallFocusLost() {
    m_unfocused = true;
    FocusLost();
}

void CHeadlessEngine::CallFocusGain() {
    m_unfocused = false;
    FocusGained();
}

// Asks the game first. Only a yes stops the loop, and the answer is returned.
bool CHeadlessEngine::RequestClose() {
    const bool close = CloseAllowed();
    if (close) StopFrameLoop();
    // As the real window: the question it opened needs frames to be seen.
    else m_unfocused = false;
    return close;
}

// The cast is unchecked, so the current engine must be one made by the hgeCreate below.
CHeadlessEngine* Engine() { return static_cast<CHeadlessEngine*>(::Engine::CurrentEngine()); }

// hgeCreate has to run before CurrentEngine() is read. Members are initialized in the order the
// class declares them, so m_hge must stay declared ahead of m_engine.
CScopedEngine::CScopedEngine()
    : m_hge(hgeCreate(HGE_VERSION)), m_engine(static_cast<CHeadlessEngine*>(::Engine::CurrentEngine())) {}

CScopedEngine::~CScopedEngine() { m_hge->Release(); }

}  // namespace Headless

// The contract's entry point; handing over this factory is what makes the engine a headless one.
HGE* hgeCreate(int version) { return ::Engine::AcquireEngine(version, &Headless::MakeHeadlessEngine); }
