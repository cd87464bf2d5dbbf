#pragma once
// The engine for tests: the whole HGE contract with no window. It records
// what is drawn (quads with their vertices, texture and blend, lines, point
// sprites, clipping, transforms, cull mode, addressing, scenes and clears)
// and every log line; serves files from memory, from a folder and from packs;
// keeps textures and targets as memory; and lets a test set the frame time,
// feed input and run frames. Message boxes are recorded and answered. On
// request it also draws the pixels (SetDrawPixels), so that a frame can be
// read back and looked at. Texture locks, target lifetimes and clipped clears behave as the real
// engine's do (tests/engine/contract holds both engines to it).
//
// Tests include this header; the framework never does. Typical use:
//
//   Headless::CScopedEngine engine;          // hgeCreate + Release
//   HGE* hge = engine.Hge();
//   engine->AddFile("Data\\table.bin", bytes);
//   engine->SetFrameDelta(0.02f);
//   engine->PushKey(HGEK_ENTER, true);
//   ... code under test draws ...
//   EXPECT_EQ(engine->Quads().size(), 1u);
//   EXPECT_EQ(engine->Sounds().Calls(::Engine::ESoundCall::StreamPlay).size(), 1u);

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/common/EngineBase.h"
#include "engine/headless/SoftwareRaster.h"
#include "engine/headless/SoundRecorder.h"

namespace Headless {

enum class ECall { BeginScene, EndScene, Clear, Quad, Line, Points, Clipping, Transform, CullMode, TextureClamp };

// One recorded drawing call; only the fields of its kind are filled.
struct SCall {
    ECall kind = ECall::Quad;
    HTARGET target = 0;    // the scene's target (0: the screen) when it was made
    hgeQuad quad{};        // Quad, as given
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0, z = 0;  // Line
    std::uint32_t color = 0;                      // Line, Clear
    HTEXTURE texture = 0;                         // Points
    int blend = 0;                                // Points
    std::vector<hgePointSprite> points;           // Points
    int clip[4] = {};      // Clipping: x, y, w, h as given
    float transform[7] = {};  // Transform: x, y, dx, dy, rot, hscale, vscale as given
    int cullMode = 0;      // CullMode
    bool clamp = false;    // TextureClamp
};

struct SMessageBox {
    std::string text;
    std::string caption;
    unsigned flags = 0;
};

class CHeadlessEngine final : public ::Engine::CEngineBase {
public:
    CHeadlessEngine();
    ~CHeadlessEngine() override;

    bool System_Initiate() override;
    void System_Shutdown() override;
    bool System_Start() override;
    bool System_Launch(const char* path) override;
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

    // --- Drawing records ---
    const std::vector<SCall>& Calls() const { return m_calls; }
    std::vector<SCall> CallsOf(ECall kind) const;
    std::vector<hgeQuad> Quads() const;
    void ClearCalls() { m_calls.clear(); }
    // Also draw the pixels of every quad, line and point sprite (off by
    // default: then only Gfx_Clear changes pixels), so that
    // Target_ReadPixels shows the frame.
    void SetDrawPixels(bool on) { m_drawPixels = on; }

    // --- Log ---
    const std::vector<std::string>& LogLines() const { return m_logLines; }
    // True when a line contains `part`.
    bool HasLogLine(const std::string& part) const;
    void ClearLog() { m_logLines.clear(); }
    // Also print the lines on standard error (off by default).
    void SetEchoLog(bool echo) { m_echoLog = echo; }

    // --- Files ---
    void AddFile(const std::string& name, std::vector<std::uint8_t> bytes);
    void AddFile(const std::string& name, const std::string& bytes);
    // The folders searched after memory and packs, replacing the program folder.
    void SetFileFolders(std::vector<std::string> folders);

    // --- Time and frames ---
    // The frame time System_Start gives each frame (default 1/60 s); also
    // what Timer_GetDelta answers from now on.
    void SetFrameDelta(float seconds);
    void SetTime(float seconds) { m_time = seconds; }
    // System_Start stops after this many frames (default 1000).
    void SetFrameLimit(int frames) { m_frameLimit = frames; }
    int FramesRun() const { return m_framesRun; }
    // SetFrameHook (of the engine base) runs before each frame callback.

    // --- Input (waits for the next Input_PrepareFrame) ---
    void PushEvent(const hgeInputEvent& event);
    void PushKey(int vk, bool down, bool repeat = false, int flags = 0);
    void PushMouseButton(int vk, bool down, float x, float y);
    void PushMouseMove(float x, float y);
    void PushWheel(int steps);
    void SetKeyState(int vk, bool held) { Input().SetKeyHeld(vk, held); }
    void SetMousePos(float x, float y) { Input().SetMouse(x, y); }

    // --- Window messages and callbacks ---
    // Sends the text as UTF-16 units through the message callback.
    void SendText(const std::string& utf8);
    void SendWindowMessage(int message, std::uint32_t param) { SendMessage(message, param); }
    // What the window's focus changes do: the callbacks run, and from a
    // focus loss to the next gain System_Start calls no frame function and
    // lets no time pass (the frame hook still runs at every turn of the
    // loop, which counts towards the frame limit).
    void CallFocusLost();
    void CallFocusGain();
    // What a click on the window's close box does: true when the exit
    // callback lets it close (or there is none); System_Start then stops.
    bool RequestClose();

    // System_GetStateHwnd answers a stand-in window (default) or null, so
    // that code for both cases can be tested.
    void SetWindowPresent(bool present) { m_windowPresent = present; }

    // --- Start-up and programs ---
    // The next System_Initiate fails with this text.
    void FailInitiate(const std::string& message) { m_initiateFailure = message; }
    const std::vector<std::string>& Launches() const { return m_launches; }

    // --- Sound ---
    // Every sound call made so far and the state of every channel.
    ::Engine::CSoundRecorder& Sounds() { return static_cast<::Engine::CSoundRecorder&>(Sound()); }

    // --- Textures ---
    // Texture_Create and Texture_Load round sizes up to powers of two, as
    // old graphics cards did, so that code must use the texture's own width.
    void SetPowerOfTwoTextures(bool on) { m_powerOfTwo = on; }
    using CEngineBase::TargetCount;
    using CEngineBase::TextureCount;
    // The texels as last unlocked (rows of the texture's width), or null for
    // an unknown handle; empty for a texture made empty and never touched.
    const std::vector<std::uint32_t>* TexturePixels(HTEXTURE texture) const;

protected:
    void LogLine(const std::string& line) override;

    int StoredSide(int side) const override;
    bool CreateTextureStore(::Engine::STextureRecord& texture, const std::uint32_t* texels) override;
    void FreeTextureStore(const ::Engine::STextureRecord& texture) override;
    void ReadTextureStore(const ::Engine::STextureRecord& texture, std::uint32_t* texels) override;
    void WriteTextureStore(const ::Engine::STextureRecord& texture, const std::uint32_t* texels,
                           const ::Engine::STexelRect& rect) override;
    bool CreateTargetStore(::Engine::STargetRecord& target, const ::Engine::STextureRecord& texture) override;
    void FreeTargetStore(const ::Engine::STargetRecord&) override {}
    bool DrawsInto(HTARGET target) const override;

private:
    // A scene drawn into the screen (target 0) or a target, with the
    // clipping (cut to its size) and the transform it was given.
    struct SScene {
        HTARGET target = 0;
        SRasterState raster;
    };

    bool Alive() const { return !IsShutDown(); }
    HTARGET SceneTarget() const { return m_scenes.empty() ? 0 : m_scenes.back().target; }
    // The scene's picture: its texels, their row length and its size. The
    // texels of a target nothing was drawn into yet may still be empty:
    // with `touch` they are made (all zero) first.
    std::vector<std::uint32_t>* ScenePicture(HTARGET target, int& stride, int& width, int& height,
                                             bool touch = true);
    // The open scene's picture as a surface to draw into; empty when there is
    // none. Without `touch` only its size is sure; its pixels may be null.
    SSurface SceneSurface(bool touch = true);
    // The texels of a store, made all zero when nothing was put there yet.
    std::vector<std::uint32_t>& TouchStore(const ::Engine::STextureRecord& texture);
    bool Drawing() const { return m_drawPixels && !m_scenes.empty(); }
    void RasterWith(const hgeQuad& quad);
    SCall& Record(ECall kind);

    std::vector<SCall> m_calls;
    std::vector<std::string> m_logLines;
    bool m_echoLog = false;
    std::vector<SScene> m_scenes;
    bool m_drawPixels = false;
    // A clear painted the window's picture since its last frame began.
    bool m_screenWritten = false;
    int m_cullMode = 1;
    bool m_clamp = false;
    // Texels of every texture by its store number. A texture made empty
    // (a new target, Texture_Create) keeps none until it is drawn into or
    // written, and reads as all zero: without painting, clearing megabytes
    // that nothing ever paints would be most of a screen change's time.
    std::map<std::uint32_t, std::vector<std::uint32_t>> m_stores;
    std::uint32_t m_nextStore = 1;
    std::vector<std::uint32_t> m_screen;
    bool m_powerOfTwo = false;
    float m_frameDelta = 1.0f / 60.0f;
    int m_frameLimit = 1000;
    int m_framesRun = 0;
    std::string m_initiateFailure;
    bool m_windowPresent = true;
    bool m_unfocused = false;
    std::vector<std::string> m_launches;
};

// The live engine object, or null when none exists.
CHeadlessEngine* Engine();

// Holds a reference to the engine for one test: hgeCreate on construction,
// Release on destruction (the engine dies with the last reference).
class CScopedEngine {
public:
    CScopedEngine();
    ~CScopedEngine();
    CScopedEngine(const CScopedEngine&) = delete;
    CScopedEngine& operator=(const CScopedEngine&) = delete;

    HGE* Hge() const { return m_hge; }
    CHeadlessEngine* operator->() const { return m_engine; }
    CHeadlessEngine& operator*() const { return *m_engine; }

private:
    HGE* m_hge;
    CHeadlessEngine* m_engine;
};

// --- Platform message boxes and desktop ---
const std::vector<SMessageBox>& MessageBoxes();
void ClearMessageBoxes();
// The answer every later message box gives (default IDOK).
void SetMessageBoxAnswer(int answer);
void SetDesktopBitsPerPixel(int bits);  // default 32
void SetDesktopHeight(int height);      // default 1080

}  // namespace Headless
