/*
 * Implements the HGE interface in memory, so drawing code can run without a window or files. A
 * test fills in texture sizes, calls a helper and reads the quads back in drawing order. Quads,
 * sizes and the reference count live in one shared instance; CRecordingHgeTest resets the first
 * two before each test but only compares the count, so a test must release every object that holds
 * the engine before it ends.
 */
#pragma once
// An engine for the drawing helpers' tests: it records every quad drawn and
// answers texture sizes from a table. hgeCreate hands it out with a
// reference of its own, so the tests can see that every object gives back
// what it took.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "framework/core/Hge.h"

namespace QX::Testing {

// Outside quads and texture sizes the answers are fixed: loading and creating give 0 or null,
// starting up and beginning a scene succeed, and random numbers are the lower bound, which keeps
// results repeatable.
class CRecordingHge final : public HGE {
public:
    // Gives the same object on each call, the one hgeCreate also hands out, so a test sees what
    // the code under test drew.
    static CRecordingHge& Instance();

    int AddRef() { return ++references; }
    // Only counts and never deletes: the instance is static and stays usable when the count
    // reaches 0.
    int Release() override { return --references; }

    // Stores a copy, so a caller may change and reuse its quad without altering what was recorded
    // earlier.
    void Gfx_RenderQuad(const hgeQuad* quad) override { quads.push_back(*quad); }
    // With original set the answer is the image's width rather than the texture's, 200 instead of
    // 256 for the fixture's texture.
    int Texture_GetWidth(HTEXTURE texture, bool original) override { return Size(texture, original).width; }
    int Texture_GetHeight(HTEXTURE texture, bool original) override { return Size(texture, original).height; }

    // A texture can be larger than the image on it, so both sizes are kept and a helper that mixes
    // them up gives visibly different numbers.
    struct TextureSize {
        int width = 0, height = 0;        // of the texture
        int imageWidth = 0, imageHeight = 0;  // of the image it was made from
    };
    std::map<HTEXTURE, TextureSize> textures;
    std::vector<hgeQuad> quads;
    // Net number of references taken. It carries over from test to test, so only its change within
    // a test has a meaning.
    int references = 0;

    // The rest of the engine does nothing here.
    bool System_Initiate() override { return true; }
    void System_Shutdown() override {}
    bool System_Start() override { return true; }
    const char* System_GetErrorMessage() override { return ""; }
    void System_Log(const char*, ...) override {}
    bool System_Launch(const char*) override { return false; }
    void System_SetStateBool(hgeBoolState, bool) override {}
    void System_SetStateFunc(hgeFuncState, hgeCallback) override {}
    void System_SetStateInt(hgeIntState, int) override {}
    void System_SetStateString(hgeStringState, const char*) override {}
    bool System_GetStateBool(hgeBoolState) override { return false; }
    hgeCallback System_GetStateFunc(hgeFuncState) override { return nullptr; }
    int System_GetStateInt(hgeIntState) override { return 0; }
    const char* System_GetStateString(hgeStringState) override { return ""; }
    void* System_GetStateHwnd(hgeHwndState) override { return nullptr; }
    void System_SetMessageFunc(hgeMessageCallback) override {}
    bool Resource_AttachPack(const char*, const char*) override { return false; }
    void Resource_RemoveAllPacks() override {}
    void* Resource_Load(const char*, std::uint32_t*) override { return nullptr; }
    void Resource_Free(void*) override {}
    void Random_Seed(int) override {}
    int Random_Int(int min, int) override { return min; }
    float Random_Float(float min, float) override { return min; }
    float Timer_GetTime() override { return 0.0f; }
    // Time stands still on this engine: anything that advances by this delta stays where it is.
    float Timer_GetDelta() override { return 0.0f; }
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
    bool Input_GetEvent(hgeInputEvent*) override { return false; }
    void Input_GetMousePos(float* x, float* y) override { *x = *y = 0.0f; }
    bool Input_GetKeyState(int) override { return false; }
    int Input_GetKey() override { return 0; }
    bool Gfx_BeginScene(HTARGET) override { return true; }
    void Gfx_EndScene() override {}
    void Gfx_Clear(std::uint32_t) override {}
    void Gfx_RenderLine(float, float, float, float, std::uint32_t, float) override {}
    void Gfx_RenderPoints(HTEXTURE, int, const hgePointSprite*, int) override {}
    void Gfx_SetClipping(int, int, int, int) override {}
    void Gfx_SetTransform(float, float, float, float, float, float, float) override {}
    void Gfx_SetCullMode(int) override {}
    void Gfx_SetTextureClamp(bool) override {}
    HTARGET Target_Create(int, int, bool) override { return 0; }
    void Target_Free(HTARGET) override {}
    HTEXTURE Target_GetTexture(HTARGET) override { return 0; }
    bool Target_ReadPixels(HTARGET, std::uint32_t*, int, int) override { return false; }
    HTEXTURE Texture_Create(int, int) override { return 0; }
    HTEXTURE Texture_Load(const char*, std::uint32_t, bool) override { return 0; }
    void Texture_Free(HTEXTURE) override {}
    std::uint32_t* Texture_Lock(HTEXTURE, bool, int, int, int, int) override { return nullptr; }
    void Texture_Unlock(HTEXTURE) override {}

private:
    TextureSize Size(HTEXTURE texture, bool original) const {
        const auto found = textures.find(texture);
        // An unlisted handle has size 0 by 0. Looking it up with find adds no entry, so asking for
        // a size never changes the table.
        if (found == textures.end()) return {};
        if (!original) return found->second;
        // The image's size moves into width and height, the two fields the getters read; the image
        // fields of this temporary are not used.
        return {found->second.imageWidth, found->second.imageHeight, 0, 0};
    }
};

// A test on the recording engine: starts with no quads and a 256 by 128
// texture 7 made from a 200 by 100 image, and checks at the end that every
// engine reference taken was given back.
class CRecordingHgeTest : public testing::Test {
protected:
    void SetUp() override {
        engine.quads.clear();
        // Sizes added by one test must not reach the next, since the instance outlives them both.
        engine.textures.clear();
        engine.textures[kTexture] = {256, 128, 200, 100};
        references = engine.references;
    }
    void TearDown() override { EXPECT_EQ(engine.references, references); }

    static constexpr HTEXTURE kTexture = 7;
    CRecordingHge& engine = CRecordingHge::Instance();
    int references = 0;
};

}  // namespace QX::Testing
