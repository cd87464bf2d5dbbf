/*
 * Lets code written against HGE run without a window, sound or graphics. A test fills the public
 * fields with input, timing and result flags, runs the code, then reads back the log and the
 * calls. States set through the System_SetState methods go into private maps and come out of the
 * matching getters. Resource, texture and sound calls do nothing or return a fixed value. All
 * users share the object from Get, so a test that relies on its contents calls Clear first.
 */
#pragma once
// An engine for the application tests: it keeps the states it is given,
// hands out queued input events, and records log lines and drawing calls.

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/core/Hge.h"

class CRecordingEngine final : public HGE {
public:
    static CRecordingEngine& Get();

    // Back to a fresh engine: windowed, a window, nothing recorded.
    void Clear();

    // One entry for each System_Log call, with the arguments already formatted in.
    std::vector<std::string> log;
    // Drawing and state calls in order: "BeginScene 0", "SetTransform 0 0 0 0 0 1 1",
    // "EndScene", "TextureClamp 1", "Launch <path>".
    std::vector<std::string> calls;
    // Tests push at the back and Input_GetEvent takes from the front. The queue is separate from
    // keysHeld: a queued key event does not make Input_GetKeyState report that key as held.
    std::deque<hgeInputEvent> events;
    std::set<int> keysHeld;
    float mouseX = 0.0f;
    float mouseY = 0.0f;
    // Handed out unchanged on each Timer_GetDelta call. Timer_GetTime stays at zero however many
    // deltas are taken, so code under test has to add up the deltas to see time pass.
    float delta = 0.016f;
    bool hasWindow = true;
    bool launchResult = true;

    int Release() override { return 1; }

    bool System_Initiate() override { return true; }
    void System_Shutdown() override {}
    bool System_Start() override { return true; }
    const char* System_GetErrorMessage() override { return ""; }
    void System_Log(const char* format, ...) override {
        // vsnprintf stops at 1023 characters and still ends the text with a zero, so a longer line
        // is stored cut short.
        char line[1024];
        va_list args;
        va_start(args, format);
        std::vsnprintf(line, sizeof line, format, args);
        va_end(args);
        log.emplace_back(line);
    }
    bool System_Launch(const char* path) override {
        // Recorded before launchResult is returned, so a failed launch leaves its path in calls
        // too.
        calls.push_back(std::string("Launch ") + path);
        return launchResult;
    }

    void System_SetStateBool(hgeBoolState state, bool value) override { m_bools[state] = value; }
    void System_SetStateFunc(hgeFuncState state, hgeCallback value) override { m_funcs[state] = value; }
    void System_SetStateInt(hgeIntState state, int value) override { m_ints[state] = value; }
    // The text is copied into a std::string, so the caller's buffer may go afterwards; value must
    // not be null.
    void System_SetStateString(hgeStringState state, const char* value) override { m_strings[state] = value; }
    // operator[] adds a missing entry, so a state that was never set reads as false here, and as
    // null, 0 or empty text in the getters below.
    bool System_GetStateBool(hgeBoolState state) override { return m_bools[state]; }
    hgeCallback System_GetStateFunc(hgeFuncState state) override { return m_funcs[state]; }
    int System_GetStateInt(hgeIntState state) override { return m_ints[state]; }
    // Points into the stored string: good until the same state is set again or Clear empties the
    // map.
    const char* System_GetStateString(hgeStringState state) override { return m_strings[state].c_str(); }
    // Only null or not null means something here. The engine's own address stands for a window and
    // cannot be used as one.
    void* System_GetStateHwnd(hgeHwndState) override { return hasWindow ? this : nullptr; }
    void System_SetMessageFunc(hgeMessageCallback callback) override { messageFunc = callback; }
    // Public so that a test can call the callback itself; no method of this class does.
    hgeMessageCallback messageFunc = nullptr;

    bool Resource_AttachPack(const char*, const char*) override { return true; }
    void Resource_RemoveAllPacks() override {}
    void* Resource_Load(const char*, std::uint32_t*) override { return nullptr; }
    void Resource_Free(void*) override {}

    void Random_Seed(int) override {}
    // The lower bound makes draws predictable: Random_Int(3, 9) is 3 whatever the seed.
    int Random_Int(int min, int) override { return min; }
    float Random_Float(float min, float) override { return min; }
    float Timer_GetTime() override { return 0.0f; }
    float Timer_GetDelta() override { return delta; }
    int Timer_GetFPS() override { return 0; }

    HSTREAM Stream_Load(const char*, std::uint32_t) override { return 0; }
    void Stream_Free(HSTREAM) override {}
    HCHANNEL Stream_Play(HSTREAM, bool, int) override { return 0; }
    void Channel_SetVolume(HCHANNEL, int) override {}
    void Channel_SetValueF(HCHANNEL, float) override {}
    void Channel_Pause(HCHANNEL) override {}
    void Channel_Resume(HCHANNEL) override {}
    void Channel_Stop(HCHANNEL) override {}
    void Channel_StopAll() override {}
    bool Channel_IsPlaying(HCHANNEL) override { return false; }

    void Input_PrepareFrame() override {}
    bool Input_GetEvent(hgeInputEvent* event) override {
        // With an empty queue *event is left untouched, and a loop that polls until false comes to
        // its end.
        if (events.empty()) return false;
        *event = events.front();
        events.pop_front();
        return true;
    }
    void Input_GetMousePos(float* x, float* y) override {
        *x = mouseX;
        *y = mouseY;
    }
    bool Input_GetKeyState(int key) override { return keysHeld.count(key) != 0; }
    int Input_GetKey() override { return 0; }

    bool Gfx_BeginScene(HTARGET target) override {
        calls.push_back("BeginScene " + std::to_string(target));
        return true;
    }
    void Gfx_EndScene() override { calls.push_back("EndScene"); }
    void Gfx_Clear(std::uint32_t) override {}
    void Gfx_RenderLine(float, float, float, float, std::uint32_t, float) override {}
    void Gfx_RenderQuad(const hgeQuad*) override {}
    void Gfx_RenderPoints(HTEXTURE, int, const hgePointSprite*, int) override {}
    void Gfx_SetClipping(int, int, int, int) override {}
    void Gfx_SetTransform(float x, float y, float dx, float dy, float rot, float hscale, float vscale) override {
        char line[160];
        // %g drops trailing zeros, so 1.0f becomes "1" and 0.5f "0.5"; expected lines must be
        // written that way. A number takes 12 characters at most, as in -1.17549e-38, so seven of
        // them with the name and spaces fit into 160.
        std::snprintf(line, sizeof line, "SetTransform %g %g %g %g %g %g %g", x, y, dx, dy, rot, hscale, vscale);
        calls.emplace_back(line);
    }
    void Gfx_SetCullMode(int) override {}
    void Gfx_SetTextureClamp(bool clamp) override { calls.push_back(clamp ? "TextureClamp 1" : "TextureClamp 0"); }

    HTARGET Target_Create(int, int, bool) override { return 0; }
    void Target_Free(HTARGET) override {}
    HTEXTURE Target_GetTexture(HTARGET) override { return 0; }
    bool Target_ReadPixels(HTARGET, std::uint32_t*, int, int) override { return false; }

    HTEXTURE Texture_Create(int, int) override { return 0; }
    HTEXTURE Texture_Load(const char*, std::uint32_t, bool) override { return 0; }
    void Texture_Free(HTEXTURE) override {}
    int Texture_GetWidth(HTEXTURE, bool) override { return 0; }
    int Texture_GetHeight(HTEXTURE, bool) override { return 0; }
    std::uint32_t* Texture_Lock(HTEXTURE, bool, int, int, int, int) override { return nullptr; }
    void Texture_Unlock(HTEXTURE) override {}

private:
    // Keyed by the enum value as an int. Each kind of state has its own map, so equal numbers from
    // two enums do not collide.
    std::map<int, bool> m_bools;
    std::map<int, hgeCallback> m_funcs;
    std::map<int, int> m_ints;
    std::map<int, std::string> m_strings;
};
