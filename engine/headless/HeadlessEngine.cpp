#include "engine/headless/HeadlessEngine.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/common/ImageDecoder.h"

namespace Headless {

namespace {

::Engine::CEngineBase* MakeHeadlessEngine() { return new CHeadlessEngine(); }

int RoundSide(int side, bool powerOfTwo) {
    if (!powerOfTwo) return side;
    int rounded = 1;
    while (rounded < side) rounded *= 2;
    return rounded;
}

constexpr int kMaxSide = 8192;

}  // namespace

CHeadlessEngine::CHeadlessEngine() { SetSound(::Engine::CreateSoundBackend(Files())); }

CHeadlessEngine::~CHeadlessEngine() { System_Shutdown(); }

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

void CHeadlessEngine::System_Shutdown() {
    if (!Alive()) return;
    if (IsInitiated()) StopSound();
    m_scenes.clear();
    m_sceneStates.clear();
    m_textures.clear();
    m_targets.clear();
    MarkShutDown();
}

bool CHeadlessEngine::System_Start() {
    if (!CanStartFrameLoop(Alive() && IsInitiated())) return false;
    for (int frame = 0; frame < m_frameLimit && Alive(); ++frame) {
        if (!RunFrameHook(frame)) break;
        m_delta = m_frameDelta;
        m_time += m_frameDelta;
        ++m_framesRun;
        if (CallFunc(HGE_FRAMEFUNC)) break;
    }
    return true;
}

bool CHeadlessEngine::System_Launch(const char* path) {
    if (!Alive() || !path || !*path) return false;
    m_launches.emplace_back(path);
    return true;
}

void* CHeadlessEngine::System_GetStateHwnd(hgeHwndState state) {
    // Only its presence counts, so the engine object itself stands in for the window.
    return state == HGE_HWND && m_windowPresent && Alive() ? this : nullptr;
}

SCall& CHeadlessEngine::Record(ECall kind) {
    m_calls.emplace_back();
    m_calls.back().kind = kind;
    m_calls.back().target = SceneTarget();
    return m_calls.back();
}

bool CHeadlessEngine::Gfx_BeginScene(HTARGET target) {
    if (!Alive() || !IsInitiated()) return false;
    if (target && !m_targets.count(target)) return false;
    m_scenes.push_back(target);
    // Each scene starts unclipped and untransformed, as in the GL engine.
    m_sceneStates.push_back(SRasterState::For(SceneSurface()));
    Record(ECall::BeginScene);
    return true;
}

void CHeadlessEngine::Gfx_EndScene() {
    if (!Alive() || m_scenes.empty()) return;
    Record(ECall::EndScene);
    m_scenes.pop_back();
    m_sceneStates.pop_back();
}

void CHeadlessEngine::Gfx_Clear(std::uint32_t color) {
    if (!Alive()) return;
    Record(ECall::Clear).color = color;
    const HTARGET target = SceneTarget();
    if (target == 0) {
        std::fill(m_screen.begin(), m_screen.end(), color);
    } else if (const auto it = m_targets.find(target); it != m_targets.end()) {
        auto& texels = m_textures[it->second.texture].texels;
        std::fill(texels.begin(), texels.end(), color);
    }
}

void CHeadlessEngine::Gfx_RenderLine(float x1, float y1, float x2, float y2, std::uint32_t color, float z) {
    if (!Alive()) return;
    SCall& call = Record(ECall::Line);
    call.x1 = x1, call.y1 = y1, call.x2 = x2, call.y2 = y2, call.color = color, call.z = z;
    if (Drawing()) RasterLine(SceneSurface(), *SceneState(), x1, y1, x2, y2, color);
}

SSurface CHeadlessEngine::SceneSurface() {
    const HTARGET target = SceneTarget();
    if (target == 0) return {m_screen.data(), m_width, m_height, m_width};
    const auto it = m_targets.find(target);
    if (it == m_targets.end()) return {};
    STexture& texture = m_textures[it->second.texture];
    return {texture.texels.data(), it->second.width, it->second.height, texture.width};
}

void CHeadlessEngine::RasterWith(const hgeQuad& quad) {
    SRasterState& state = *SceneState();
    state.cullMode = m_cullMode;
    state.clamp = m_clamp;
    const auto it = quad.tex ? m_textures.find(quad.tex) : m_textures.end();
    if (it == m_textures.end()) {
        RasterQuad(SceneSurface(), state, quad, nullptr);
        return;
    }
    const STexels texels{it->second.texels.data(), it->second.width, it->second.height};
    RasterQuad(SceneSurface(), state, quad, &texels);
}

void CHeadlessEngine::Gfx_RenderQuad(const hgeQuad* quad) {
    if (!Alive() || !quad) return;
    Record(ECall::Quad).quad = *quad;
    if (Drawing()) RasterWith(*quad);
}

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
    call.clip[0] = x, call.clip[1] = y, call.clip[2] = w, call.clip[3] = h;
    if (SRasterState* state = SceneState()) state->SetClipping(SceneSurface(), x, y, w, h);
}

void CHeadlessEngine::Gfx_SetTransform(float x, float y, float dx, float dy, float rot, float hscale,
                                       float vscale) {
    if (!Alive()) return;
    SCall& call = Record(ECall::Transform);
    const float values[7] = {x, y, dx, dy, rot, hscale, vscale};
    std::copy(values, values + 7, call.transform);
    if (SRasterState* state = SceneState())
        state->transform = ::Engine::STransform::From(x, y, dx, dy, rot, hscale, vscale);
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

HTEXTURE CHeadlessEngine::AddTexture(int width, int height, const std::vector<std::uint32_t>* image, int imageWidth,
                                     int imageHeight) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return 0;
    STexture texture;
    texture.width = RoundSide(width, m_powerOfTwo);
    texture.height = RoundSide(height, m_powerOfTwo);
    texture.imageWidth = imageWidth;
    texture.imageHeight = imageHeight;
    texture.texels.assign(static_cast<size_t>(texture.width) * static_cast<size_t>(texture.height), 0);
    if (image) {
        for (int y = 0; y < imageHeight; ++y) {
            std::copy_n(image->begin() + static_cast<ptrdiff_t>(y) * imageWidth, imageWidth,
                        texture.texels.begin() + static_cast<ptrdiff_t>(y) * texture.width);
        }
    }
    const HTEXTURE handle = m_nextTexture++;
    m_textures.emplace(handle, std::move(texture));
    return handle;
}

HTARGET CHeadlessEngine::Target_Create(int width, int height, bool) {
    if (!Alive()) return 0;
    const HTEXTURE texture = AddTexture(width, height, nullptr, width, height);
    if (!texture) return 0;
    const HTARGET handle = m_nextTarget++;
    m_textures[texture].owner = handle;
    m_targets.emplace(handle, STarget{texture, width, height});
    return handle;
}

void CHeadlessEngine::Target_Free(HTARGET target) {
    const auto it = m_targets.find(target);
    if (!Alive() || it == m_targets.end()) return;
    m_textures.erase(it->second.texture);
    m_targets.erase(it);
}

HTEXTURE CHeadlessEngine::Target_GetTexture(HTARGET target) {
    const auto it = m_targets.find(target);
    return Alive() && it != m_targets.end() ? it->second.texture : 0;
}

bool CHeadlessEngine::Target_ReadPixels(HTARGET target, std::uint32_t* pixels, int width, int height) {
    if (!Alive() || !pixels || width <= 0 || height <= 0) return false;
    const std::vector<std::uint32_t>* source = &m_screen;
    int sourceWidth = m_width, sourceHeight = m_height;
    if (target) {
        const auto it = m_targets.find(target);
        if (it == m_targets.end()) return false;
        const STexture& texture = m_textures[it->second.texture];
        source = &texture.texels;
        sourceWidth = texture.width;
        sourceHeight = it->second.height;
    }
    if (source->empty()) return false;
    for (int y = 0; y < std::min(height, sourceHeight); ++y) {
        std::copy_n(source->begin() + static_cast<ptrdiff_t>(y) * sourceWidth, std::min(width, sourceWidth),
                    pixels + static_cast<ptrdiff_t>(y) * width);
    }
    return true;
}

HTEXTURE CHeadlessEngine::Texture_Create(int width, int height) {
    return Alive() ? AddTexture(width, height, nullptr, width, height) : 0;
}

HTEXTURE CHeadlessEngine::Texture_Load(const char* filename, std::uint32_t, bool) {
    if (!Alive() || !filename) return 0;
    std::vector<std::uint8_t> bytes;
    if (!Files().ReadFile(filename, bytes)) return 0;
    ::Engine::SImage image;
    std::string error;
    if (!::Engine::DecodeImage(bytes, image, error)) {
        Log(std::string("Can't decode texture ") + filename + ": " + error);
        return 0;
    }
    return AddTexture(image.width, image.height, &image.texels, image.width, image.height);
}

void CHeadlessEngine::Texture_Free(HTEXTURE texture) {
    const auto it = m_textures.find(texture);
    if (Alive() && it != m_textures.end() && it->second.owner == 0) m_textures.erase(it);
}

int CHeadlessEngine::Texture_GetWidth(HTEXTURE texture, bool original) {
    const auto it = m_textures.find(texture);
    if (!Alive() || it == m_textures.end()) return 0;
    return original ? it->second.imageWidth : it->second.width;
}

int CHeadlessEngine::Texture_GetHeight(HTEXTURE texture, bool original) {
    const auto it = m_textures.find(texture);
    if (!Alive() || it == m_textures.end()) return 0;
    return original ? it->second.imageHeight : it->second.height;
}

std::uint32_t* CHeadlessEngine::Texture_Lock(HTEXTURE texture, bool, int left, int top, int width, int height) {
    const auto it = m_textures.find(texture);
    if (!Alive() || it == m_textures.end() || it->second.locked) return nullptr;
    STexture& t = it->second;
    if (width <= 0 || height <= 0) left = top = 0;
    if (left < 0 || top < 0 || left >= t.width || top >= t.height) return nullptr;
    t.locked = true;
    return t.texels.data() + static_cast<size_t>(top) * static_cast<size_t>(t.width) + static_cast<size_t>(left);
}

void CHeadlessEngine::Texture_Unlock(HTEXTURE texture) {
    const auto it = m_textures.find(texture);
    if (it != m_textures.end()) it->second.locked = false;
}

const std::vector<std::uint32_t>* CHeadlessEngine::TexturePixels(HTEXTURE texture) const {
    const auto it = m_textures.find(texture);
    return it == m_textures.end() ? nullptr : &it->second.texels;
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
    m_delta = seconds;
}

void CHeadlessEngine::PushEvent(const hgeInputEvent& event) {
    if (Alive()) Input().Push(event);
}

void CHeadlessEngine::PushKey(int vk, bool down, bool repeat, int flags) {
    hgeInputEvent event{};
    event.type = down ? INPUT_KEYDOWN : INPUT_KEYUP;
    event.key = vk;
    event.flags = flags | (repeat ? HGEINP_REPEAT : 0);
    event.x = Input().MouseX();
    event.y = Input().MouseY();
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
    event.x = Input().MouseX();
    event.y = Input().MouseY();
    PushEvent(event);
}

void CHeadlessEngine::SendText(const std::string& utf8) { DeliverText(utf8); }

void CHeadlessEngine::CallFocusLost() {
    Input().ReleaseAllKeys();
    SendMessage(HGE_MSG_ACTIVATE, 0);
    CallFunc(HGE_FOCUSLOSTFUNC);
}

void CHeadlessEngine::CallFocusGain() {
    SendMessage(HGE_MSG_ACTIVATE, 1);
    CallFunc(HGE_FOCUSGAINFUNC);
}

bool CHeadlessEngine::RequestClose() {
    const bool close = !System_GetStateFunc(HGE_EXITFUNC) || CallFunc(HGE_EXITFUNC);
    if (close) StopFrameLoop();
    return close;
}

CHeadlessEngine* Engine() { return static_cast<CHeadlessEngine*>(::Engine::CurrentEngine()); }

CScopedEngine::CScopedEngine()
    : m_hge(hgeCreate(HGE_VERSION)), m_engine(static_cast<CHeadlessEngine*>(::Engine::CurrentEngine())) {}

CScopedEngine::~CScopedEngine() { m_hge->Release(); }

}  // namespace Headless

HGE* hgeCreate(int version) { return ::Engine::AcquireEngine(version, &Headless::MakeHeadlessEngine); }
