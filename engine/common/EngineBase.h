#pragma once
// What both engines share behind the HGE contract: the one engine object and
// its count, the states and callbacks, the log, the files, the random
// numbers, the input queue and the sound piece. Every call after
// System_Shutdown is a harmless no-op: drawing, loading and sound do nothing
// and answer 0, while states, the log and the random numbers keep working.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/common/EngineLog.h"
#include "engine/common/InputQueue.h"
#include "engine/common/Random.h"
#include "engine/common/ResourceStore.h"
#include "engine/common/SoundBackend.h"
#include "framework/core/Hge.h"

namespace Engine {

class CEngineBase;

// The engine object of the process: made on the first call, one reference
// per call; null for an interface version other than HGE_VERSION.
HGE* AcquireEngine(int version, CEngineBase* (*make)());
// The live engine object, or null.
CEngineBase* CurrentEngine();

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

    // The engine's own sound piece (silent until set).
    void SetSound(std::unique_ptr<ISoundBackend> sound);
    // Starts and stops the sound piece; the engines call these from
    // System_Initiate and System_Shutdown.
    void StartSound();
    void StopSound();
    void MarkInitiated() { m_initiated = true; }
    void MarkShutDown();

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

    int m_refs = 0;
    bool m_initiated = false;
    bool m_shutDown = false;
    CEngineLog m_log;
    CResourceStore m_files;
    CRandom m_random;
    CInputQueue m_input;
    std::unique_ptr<ISoundBackend> m_sound;
    std::function<void(int)> m_frameHook;
    std::function<void(const std::string&)> m_logListener;
    bool m_stopRequested = false;
};

}  // namespace Engine
