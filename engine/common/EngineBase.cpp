#include "engine/common/EngineBase.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdarg>

#include "engine/common/TextInput.h"
#include "framework/core/Platform.h"

extern char** environ;

namespace Engine {

namespace {
CEngineBase* g_engine = nullptr;

bool ValidScreenSide(int value) { return value > 0 && value <= 8192; }
}  // namespace

HGE* AcquireEngine(int version, CEngineBase* (*make)()) {
    if (version != HGE_VERSION) return nullptr;
    if (!g_engine) g_engine = make();
    g_engine->AddRef();
    return g_engine;
}

CEngineBase* CurrentEngine() { return g_engine; }

CEngineBase::CEngineBase() : m_files([this](const std::string& line) { Log(line); }) {
    m_sound = std::make_unique<CSilentSound>();
    UpdateFolders();
}

CEngineBase::~CEngineBase() {
    m_files.FreeAll();
    if (g_engine == this) g_engine = nullptr;
}

int CEngineBase::Release() {
    if (m_refs <= 0) return 0;
    const int count = --m_refs;
    if (count == 0) {
        g_engine = nullptr;
        delete this;
    }
    return count;
}

void CEngineBase::System_Log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = FormatV(format, args);
    va_end(args);
    Log(line);
}

void CEngineBase::Log(const std::string& line) {
    LogLine(line);
    if (m_logListener) m_logListener(line);
}

bool CEngineBase::System_Launch(const char* path) {
    if (m_shutDown) return false;
    if (!path || !*path) return false;
    // Started directly, never through a shell, so the path is only a path.
    char* const argv[] = {const_cast<char*>(path), nullptr};
    pid_t child = 0;
    const int rc = posix_spawn(&child, path, nullptr, nullptr, argv, environ);
    if (rc != 0) {
        Log(std::string("Can't launch ") + path);
        return false;
    }
    return true;
}

void CEngineBase::UpdateFolders() {
    std::vector<std::string> folders{QX::Platform::GetProgramDirectory()};
    // Files the game writes when its own folder is read-only, such as compiled scripts.
    const std::string cache = QX::Platform::GetUserCacheFolder();
    if (!cache.empty()) folders.push_back(cache + "/" + CleanTitle(m_title) + "/");
    m_files.SetFolders(std::move(folders));
}

void CEngineBase::System_SetStateBool(hgeBoolState state, bool value) {
    switch (state) {
        case HGE_WINDOWED:
            if (m_windowed == value) return;
            m_windowed = value;
            if (!m_shutDown) OnWindowedChanged();
            return;
        case HGE_HIDEMOUSE:
            m_hideMouse = value;
            if (!m_shutDown) OnHideMouseChanged();
            return;
        default: m_otherBools[state] = value; return;
    }
}

void CEngineBase::System_SetStateFunc(hgeFuncState state, hgeCallback value) {
    if (state >= HGE_FRAMEFUNC && state <= HGE_EXITFUNC) m_funcs[state] = value;
}

void CEngineBase::System_SetStateInt(hgeIntState state, int value) {
    switch (state) {
        case HGE_SCREENWIDTH:
            // The picture's size is fixed once the window is open.
            if (!m_initiated && ValidScreenSide(value)) m_width = value;
            return;
        case HGE_SCREENHEIGHT:
            if (!m_initiated && ValidScreenSide(value)) m_height = value;
            return;
        case HGE_SCREENBPP: return;
        case HGE_FPS: m_fpsSetting = value; return;
        default: m_otherInts[state] = value; return;
    }
}

void CEngineBase::System_SetStateString(hgeStringState state, const char* value) {
    switch (state) {
        case HGE_TITLE:
            m_title = value ? value : "";
            m_log.SetTitle(m_title);
            UpdateFolders();
            if (!m_shutDown) OnTitleChanged();
            return;
        case HGE_ICON: m_icon = value ? value : ""; return;
        default: return;
    }
}

bool CEngineBase::System_GetStateBool(hgeBoolState state) {
    switch (state) {
        case HGE_WINDOWED: return m_windowed;
        case HGE_HIDEMOUSE: return m_hideMouse;
        default: {
            const auto it = m_otherBools.find(state);
            return it != m_otherBools.end() && it->second;
        }
    }
}

hgeCallback CEngineBase::System_GetStateFunc(hgeFuncState state) {
    return (state >= HGE_FRAMEFUNC && state <= HGE_EXITFUNC) ? m_funcs[state] : nullptr;
}

int CEngineBase::System_GetStateInt(hgeIntState state) {
    switch (state) {
        case HGE_SCREENWIDTH: return m_width;
        case HGE_SCREENHEIGHT: return m_height;
        case HGE_SCREENBPP: return 32;
        case HGE_FPS: return m_fpsSetting;
        default: {
            const auto it = m_otherInts.find(state);
            return it != m_otherInts.end() ? it->second : 0;
        }
    }
}

const char* CEngineBase::System_GetStateString(hgeStringState state) {
    switch (state) {
        case HGE_TITLE: return m_title.c_str();
        case HGE_ICON: return m_icon.c_str();
        default: return "";
    }
}

bool CEngineBase::Resource_AttachPack(const char* filename, const char* password) {
    if (m_shutDown || !filename) return false;
    return m_files.AttachPack(filename, password);
}

void CEngineBase::Resource_RemoveAllPacks() { m_files.RemoveAllPacks(); }

void* CEngineBase::Resource_Load(const char* filename, std::uint32_t* size) {
    if (m_shutDown) {
        if (size) *size = 0;
        return nullptr;
    }
    return m_files.Load(filename, size);
}

void CEngineBase::Resource_Free(void* data) { m_files.Free(data); }

HSTREAM CEngineBase::Stream_Load(const char* filename, std::uint32_t size) {
    return m_shutDown ? 0 : m_sound->StreamLoad(filename, size);
}
void CEngineBase::Stream_Free(HSTREAM stream) {
    if (!m_shutDown) m_sound->StreamFree(stream);
}
HCHANNEL CEngineBase::Stream_Play(HSTREAM stream, bool loop, int volume) {
    return m_shutDown ? 0 : m_sound->StreamPlay(stream, loop, volume);
}
void CEngineBase::Channel_SetVolume(HCHANNEL channel, int volume) {
    if (!m_shutDown) m_sound->ChannelSetVolume(channel, volume);
}
void CEngineBase::Channel_SetValueF(HCHANNEL channel, float value) {
    if (!m_shutDown) m_sound->ChannelSetValueF(channel, value);
}
void CEngineBase::Channel_Pause(HCHANNEL channel) {
    if (!m_shutDown) m_sound->ChannelPause(channel);
}
void CEngineBase::Channel_Resume(HCHANNEL channel) {
    if (!m_shutDown) m_sound->ChannelResume(channel);
}
void CEngineBase::Channel_Stop(HCHANNEL channel) {
    if (!m_shutDown) m_sound->ChannelStop(channel);
}
void CEngineBase::Channel_StopAll() {
    if (!m_shutDown) m_sound->ChannelStopAll();
}
bool CEngineBase::Channel_IsPlaying(HCHANNEL channel) {
    return !m_shutDown && m_sound->ChannelIsPlaying(channel);
}

void CEngineBase::Input_PrepareFrame() {
    if (!m_shutDown) m_input.PrepareFrame();
}

void CEngineBase::DeliverInput(const hgeInputEvent& event) {
    if (m_shutDown) return;
    m_input.Push(event);
    if (event.type == INPUT_KEYDOWN && event.chr != 0) SendMessage(HGE_MSG_CHAR, static_cast<std::uint32_t>(event.chr));
}

void CEngineBase::DeliverText(std::string_view utf8) {
    for (std::uint16_t unit : Utf8ToUtf16(utf8)) SendMessage(HGE_MSG_CHAR, unit);
}

bool CEngineBase::Input_GetEvent(hgeInputEvent* event) { return !m_shutDown && m_input.GetEvent(event); }

void CEngineBase::Input_GetMousePos(float* x, float* y) {
    if (x) *x = m_input.MouseX();
    if (y) *y = m_input.MouseY();
}

bool CEngineBase::Input_GetKeyState(int key) { return !m_shutDown && m_input.KeyHeld(key); }

int CEngineBase::Input_GetKey() { return m_shutDown ? 0 : m_input.KeyPressedThisFrame(); }

void CEngineBase::SendMessage(int message, std::uint32_t param) {
    if (m_messageFunc) m_messageFunc(message, param);
}

bool CEngineBase::CallFunc(hgeFuncState state) {
    const hgeCallback func = System_GetStateFunc(state);
    return func ? func() : false;
}

void CEngineBase::SetSound(std::unique_ptr<ISoundBackend> sound) {
    if (sound) m_sound = std::move(sound);
}

void CEngineBase::StartSound() {
    if (!m_sound->Initiate()) Log("Sound is not available; the game runs silent");
}

void CEngineBase::StopSound() { m_sound->Shutdown(); }

void CEngineBase::MarkShutDown() {
    m_shutDown = true;
    m_input.Clear();
    m_files.RemoveAllPacks();
}

bool CEngineBase::CanStartFrameLoop(bool started) {
    if (!started) {
        m_error = "System_Start: the engine is not started";
        return false;
    }
    if (!System_GetStateFunc(HGE_FRAMEFUNC)) {
        m_error = "System_Start: no frame function";
        Log(m_error);
        return false;
    }
    m_stopRequested = false;
    return true;
}

bool CEngineBase::RunFrameHook(int frame) {
    if (m_stopRequested) return false;
    if (m_frameHook) m_frameHook(frame);
    return !m_stopRequested;
}

}  // namespace Engine
