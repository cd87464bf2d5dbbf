#pragma once
// What both engines share behind the HGE contract: the one engine object and
// its count, the states and callbacks, the log, the files, the random
// numbers, the input queue, the sound piece, the tables of textures and
// render targets with their locks, and what focus changes and the close box
// do. Every call after System_Shutdown is a harmless no-op: drawing, loading
// and sound do nothing and answer 0, while states, the log and the random
// numbers keep working.
//
// Each engine keeps texels its own way (GL objects, plain memory) behind the
// small device hooks of the class; handles, sizes, ownership and what a lock
// hands out and takes back are decided here, once.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/common/EngineLog.h"
#include "engine/common/InputQueue.h"
#include "engine/common/Random.h"
#include "engine/common/ResourceStore.h"
#include "engine/common/SoundBackend.h"
#include "engine/common/TexturePrefetch.h"
#include "framework/core/Hge.h"

namespace Engine {

class CEngineBase;

// No picture of the game comes near this; larger textures are refused.
constexpr int kMaxTextureSide = 8192;
// Every scene drawn into the window starts from this colour.
constexpr std::uint32_t kWindowClearColor = 0xFF000000u;
// Decoded pictures kept ahead of their textures: the whole demo pack, and a
// fair share of a large one, whose later pictures then decode on first use.
constexpr std::size_t kPrefetchBudgetBytes = std::size_t{64} << 20;

struct STexelRect {
    int left = 0, top = 0, width = 0, height = 0;
};

struct STextureRecord {
    HTEXTURE handle = 0;
    int width = 0, height = 0;            // as stored (an engine may round up)
    int imageWidth = 0, imageHeight = 0;  // as asked for or loaded
    HTARGET owner = 0;                    // the render target it belongs to, or 0
    std::uint32_t device = 0;             // the engine's own name for the texels
    // While locked: a copy of the whole texture, of which only the locked
    // rectangle goes back, and only through a lock for writing.
    bool locked = false;
    bool lockReadOnly = true;
    STexelRect lockRect;
    // Not cleared first: the texels are read over it whole.
    std::unique_ptr<std::uint32_t[]> lockTexels;
    std::size_t lockCapacity = 0;  // texels lockTexels has room for
};

struct STargetRecord {
    HTARGET handle = 0;
    HTEXTURE texture = 0;
    int width = 0, height = 0;  // as asked for
    std::uint32_t device = 0;   // the engine's own name for what it draws into
};

// The engine object of the process: made on the first call, one reference
// per call; null for an interface version other than HGE_VERSION.
HGE* AcquireEngine(int version, CEngineBase* (*make)());
// The live engine object, or null.
CEngineBase* CurrentEngine();

// Raises the flag of a termination signal: the display is gone, and the
// game is to end the way a signal ends it, saving first.
void RaiseTermination();

class CEngineBase : public HGE {
public:
    CEngineBase(const CEngineBase&) = delete;
    CEngineBase& operator=(const CEngineBase&) = delete;

    void AddRef() { ++m_refs; }
    // The references held, for tests that check every one is given back.
    int RefCount() const { return m_refs; }
    int Release() override;

    const char* System_GetErrorMessage() override { return m_error.c_str(); }
    void System_Log(const char* format, ...) override __attribute__((format(printf, 2, 3)));
    bool System_Launch(const char* path) override;

    void System_SetStateBool(hgeBoolState state, bool value) override;
    void System_SetStateFunc(hgeFuncState state, hgeCallback value) override;
    void System_SetStateInt(hgeIntState state, int value) override;
    void System_SetStateString(hgeStringState state, const char* value) override;
    bool System_GetStateBool(hgeBoolState state) override;
    hgeCallback System_GetStateFunc(hgeFuncState state) override;
    int System_GetStateInt(hgeIntState state) override;
    const char* System_GetStateString(hgeStringState state) override;
    void System_SetMessageFunc(hgeMessageCallback callback) override { m_messageFunc = callback; }

    bool Resource_AttachPack(const char* filename, const char* password = nullptr) override;
    void Resource_RemoveAllPacks() override;
    void* Resource_Load(const char* filename, std::uint32_t* size = nullptr) override;
    void Resource_Free(void* data) override;

    void Random_Seed(int seed = 0) override { m_random.Seed(seed); }
    int Random_Int(int min, int max) override { return m_random.Int(min, max); }
    float Random_Float(float min, float max) override { return m_random.Float(min, max); }
    float Timer_GetTime() override { return m_time; }
    float Timer_GetDelta() override { return m_delta; }
    int Timer_GetFPS() override { return m_fps; }

    HSTREAM Stream_Load(const char* filename, std::uint32_t size = 0) override;
    void Stream_Free(HSTREAM stream) override;
    HCHANNEL Stream_Play(HSTREAM stream, bool loop, int volume = 100) override;
    void Channel_SetVolume(HCHANNEL channel, int volume) override;
    void Channel_SetValueF(HCHANNEL channel, float value) override;
    void Channel_Pause(HCHANNEL channel) override;
    void Channel_Resume(HCHANNEL channel) override;
    void Channel_Stop(HCHANNEL channel) override;
    void Channel_StopAll() override;
    bool Channel_IsPlaying(HCHANNEL channel) override;

    HTARGET Target_Create(int width, int height, bool zbuffer) override;
    void Target_Free(HTARGET target) override;
    HTEXTURE Target_GetTexture(HTARGET target) override;

    HTEXTURE Texture_Create(int width, int height) override;
    HTEXTURE Texture_Load(const char* filename, std::uint32_t size = 0, bool mipmap = false) override;
    bool Texture_Prefetch(const char* filename) override;
    void Texture_Free(HTEXTURE texture) override;
    int Texture_GetWidth(HTEXTURE texture, bool original = false) override;
    int Texture_GetHeight(HTEXTURE texture, bool original = false) override;
    std::uint32_t* Texture_Lock(HTEXTURE texture, bool readOnly = true, int left = 0, int top = 0, int width = 0,
                                int height = 0) override;
    void Texture_Unlock(HTEXTURE texture) override;

    void Input_PrepareFrame() override;
    bool Input_GetEvent(hgeInputEvent* event) override;
    void Input_GetMousePos(float* x, float* y) override;
    bool Input_GetKeyState(int key) override;
    int Input_GetKey() override;

    // The text of one log line, for both the log file and recording engines.
    void Log(const std::string& line);

    // --- Driving the frame loop (tests and scripted runs) ---
    // Runs at the start of every frame, before the frame's input is taken
    // in, with the frame's number from 0.
    void SetFrameHook(std::function<void(int)> hook) { m_frameHook = std::move(hook); }
    // Ends the frame loop before the next frame, without asking the exit callback.
    void StopFrameLoop() { m_stopRequested = true; }
    // Sees every log line as it is written.
    void SetLogListener(std::function<void(const std::string&)> listener) { m_logListener = std::move(listener); }
    // Input as the window delivers it: the event goes to the queue, and a
    // key that types a control character also sends it as a character.
    void DeliverInput(const hgeInputEvent& event);
    // Typed text, sent as UTF-16 units through the message callback.
    void DeliverText(std::string_view utf8);

    CResourceStore& Files() { return m_files; }
    CInputQueue& Input() { return m_input; }
    ISoundBackend& Sound() { return *m_sound; }
    bool IsShutDown() const { return m_shutDown; }
    bool IsInitiated() const { return m_initiated; }

protected:
    CEngineBase();
    virtual ~CEngineBase();

    // Sends one message to the callback of System_SetMessageFunc.
    void SendMessage(int message, std::uint32_t param);
    // Calls a state callback; false when there is none.
    bool CallFunc(hgeFuncState state);
    // Whether System_Start may run its loop; `started` is the engine's own
    // readiness. Otherwise the reason becomes the error text.
    bool CanStartFrameLoop(bool started);
    // Runs the frame hook; false when the loop is to stop before this frame.
    bool RunFrameHook(int frame);

    virtual void LogLine(const std::string& line) { m_log.Write(line); }
    virtual void OnWindowedChanged() {}
    virtual void OnHideMouseChanged() {}
    virtual void OnTitleChanged() {}
    virtual void OnIconChanged() {}

    // The engine's own sound piece (silent until set).
    void SetSound(std::unique_ptr<ISoundBackend> sound);
    // Starts and stops the sound piece; the engines call these from
    // System_Initiate and System_Shutdown.
    void StartSound();
    void StopSound();
    void MarkInitiated() { m_initiated = true; }
    void MarkShutDown();

    // The window lost focus: keys held are let go (their up events never
    // come here), then the message callback and the focus callback hear it.
    void FocusLost();
    void FocusGained();
    // The close box was clicked: true when the exit callback lets the
    // window close, or when there is none.
    bool CloseAllowed();

    const STextureRecord* FindTexture(HTEXTURE texture) const;
    const STargetRecord* FindTarget(HTARGET target) const;
    int TextureCount() const { return static_cast<int>(m_textures.size()); }
    int TargetCount() const { return static_cast<int>(m_targets.size()); }
    // Frees every texture and target; the engines call it while their device still exists.
    void FreeAllTextures();
    // Each target with its texture, for an engine that makes their device objects again.
    void ForEachTarget(const std::function<void(STargetRecord&, const STextureRecord&)>& visit);

    // ---- The device side of textures and targets ----
    // Whether textures can be made and used now.
    virtual bool TexturesReady() const { return !m_shutDown; }
    // The side a texture is stored with for a side asked for.
    virtual int StoredSide(int side) const { return side; }
    // Makes storage of the record's stored size from `texels` (rows of the
    // stored width), or cleared when null, and sets the record's device.
    virtual bool CreateTextureStore(STextureRecord& texture, const std::uint32_t* texels) = 0;
    virtual void FreeTextureStore(const STextureRecord& texture) = 0;
    // The whole texture into `texels`, rows of the stored width.
    virtual void ReadTextureStore(const STextureRecord& texture, std::uint32_t* texels) = 0;
    // One rectangle of `texels` (laid out as the whole texture) into storage.
    virtual void WriteTextureStore(const STextureRecord& texture, const std::uint32_t* texels,
                                   const STexelRect& rect) = 0;
    // Makes what draws into the target's texture and sets the record's device.
    virtual bool CreateTargetStore(STargetRecord& target, const STextureRecord& texture) = 0;
    virtual void FreeTargetStore(const STargetRecord& target) = 0;
    // Whether an open scene draws into the target; such a target is not freed.
    virtual bool DrawsInto(HTARGET target) const = 0;
    // Textures are about to change or go: drawing that waits is sent first.
    virtual void BeforeTextureChange() {}

    std::string m_error;
    std::string m_title = "Quendolin";
    std::string m_icon;
    bool m_windowed = false;
    bool m_hideMouse = false;
    int m_width = 800;
    int m_height = 600;
    int m_fps = 0;
    int m_fpsSetting = 0;
    float m_time = 0;
    float m_delta = 0;
    hgeCallback m_funcs[5] = {};
    hgeMessageCallback m_messageFunc = nullptr;
    // States that mean nothing here are kept so that they read back as set.
    std::map<int, int> m_otherInts;
    std::map<int, bool> m_otherBools;

private:
    void UpdateFolders();
    // A texture of the asked-for size from texels of the image's size
    // (rows of `imageWidth`), or cleared when null; 0 on failure.
    HTEXTURE AddTexture(int width, int height, const std::uint32_t* texels);
    STextureRecord* MutableTexture(HTEXTURE texture);

    int m_refs = 0;
    bool m_initiated = false;
    bool m_shutDown = false;
    CEngineLog m_log;
    CResourceStore m_files;
    CTexturePrefetch m_prefetch{kPrefetchBudgetBytes};
    CRandom m_random;
    CInputQueue m_input;
    std::unique_ptr<ISoundBackend> m_sound;
    std::map<HTEXTURE, STextureRecord> m_textures;
    std::map<HTARGET, STargetRecord> m_targets;
    // Copies of unlocked textures, kept for the next locks: a page capture
    // locks two textures of a megabyte each, again at every page turn.
    struct SSpareLock {
        std::size_t capacity;
        std::unique_ptr<std::uint32_t[]> texels;
    };
    std::vector<SSpareLock> m_spareLocks;
    std::uint32_t m_nextTexture = 1;
    std::uint32_t m_nextTarget = 1;
    std::function<void(int)> m_frameHook;
    std::function<void(const std::string&)> m_logListener;
    bool m_stopRequested = false;
};

}  // namespace Engine
