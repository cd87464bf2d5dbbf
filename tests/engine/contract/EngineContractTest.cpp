// What both engines must do alike. This one source is built against the
// headless engine and against the real one (on the offscreen driver), so a
// test of the framework on the headless engine cannot pass where the game on
// the real one fails: the same calls give the same answers and the same texels.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/common/EngineBase.h"
#include "framework/core/Hge.h"
#include "tests/support/ImageFiles.h"

namespace {

namespace fs = std::filesystem;

constexpr int kScreenWidth = 320;
constexpr int kScreenHeight = 240;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;

// A fresh engine per test, its log and its cache folder (where loose files
// are found) in a temporary folder of its own.
class EngineContract : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "quendolin-contract-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
        setenv("XDG_DATA_HOME", (m_folder / "data").c_str(), 1);
        setenv("XDG_CACHE_HOME", (m_folder / "cache").c_str(), 1);
        m_hge = hgeCreate(HGE_VERSION);
        m_hge->System_SetStateString(HGE_TITLE, "Contract");
        m_hge->System_SetStateBool(HGE_WINDOWED, true);
        m_hge->System_SetStateInt(HGE_SCREENWIDTH, kScreenWidth);
        m_hge->System_SetStateInt(HGE_SCREENHEIGHT, kScreenHeight);
        ASSERT_TRUE(m_hge->System_Initiate()) << m_hge->System_GetErrorMessage();
    }

    void TearDown() override {
        if (m_hge) {
            m_hge->System_Shutdown();
            m_hge->Release();
        }
        std::error_code ec;
        fs::remove_all(m_folder, ec);
    }

    // A loose file where the engine looks after its packs.
    void WriteFile(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        const fs::path path = m_folder / "cache" / "Contract" / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    std::vector<std::uint32_t> Read(HTARGET target, int width, int height) {
        std::vector<std::uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0xDEADBEEF);
        EXPECT_TRUE(m_hge->Target_ReadPixels(target, pixels.data(), width, height));
        return pixels;
    }

    HGE* m_hge = nullptr;
    fs::path m_folder;
};

TEST_F(EngineContract, CallsAfterShutdownAreHarmless) {
    const HTEXTURE texture = m_hge->Texture_Create(4, 4);
    const HTARGET target = m_hge->Target_Create(8, 8, false);
    ASSERT_NE(texture, 0u);
    ASSERT_NE(target, 0u);
    m_hge->System_Shutdown();

    EXPECT_FALSE(m_hge->System_Initiate());
    EXPECT_FALSE(m_hge->System_Start());
    EXPECT_FALSE(m_hge->Gfx_BeginScene());
    EXPECT_FALSE(m_hge->Gfx_BeginScene(target));
    const hgeQuad quad{};
    m_hge->Gfx_RenderQuad(&quad);
    m_hge->Gfx_Clear(kWhite);
    m_hge->Gfx_SetClipping(1, 1, 2, 2);
    m_hge->Gfx_EndScene();
    std::uint32_t pixel = 0;
    EXPECT_FALSE(m_hge->Target_ReadPixels(0, &pixel, 1, 1));
    EXPECT_FALSE(m_hge->Target_ReadPixels(target, &pixel, 1, 1));

    // What was made before is gone, and nothing new is made.
    EXPECT_EQ(m_hge->Texture_GetWidth(texture), 0);
    EXPECT_EQ(m_hge->Texture_Lock(texture), nullptr);
    m_hge->Texture_Unlock(texture);
    m_hge->Texture_Free(texture);
    EXPECT_EQ(m_hge->Target_GetTexture(target), 0u);
    m_hge->Target_Free(target);
    EXPECT_EQ(m_hge->Texture_Create(4, 4), 0u);
    EXPECT_EQ(m_hge->Target_Create(4, 4, false), 0u);
    EXPECT_EQ(m_hge->Texture_Load("Texture\\0.png"), 0u);
    EXPECT_EQ(m_hge->Resource_Load("anything"), nullptr);
    EXPECT_EQ(m_hge->Stream_Load("Sound\\a.ogg"), 0u);
    EXPECT_EQ(m_hge->Stream_Play(1, false), 0u);
    EXPECT_FALSE(m_hge->Input_GetKeyState(HGEK_A));
    hgeInputEvent event{};
    EXPECT_FALSE(m_hge->Input_GetEvent(&event));
    EXPECT_EQ(m_hge->System_GetStateHwnd(HGE_HWND), nullptr);

    // States and random numbers keep working.
    m_hge->System_SetStateString(HGE_TITLE, "After");
    EXPECT_STREQ(m_hge->System_GetStateString(HGE_TITLE), "After");
    m_hge->Random_Seed(7);
    const int first = m_hge->Random_Int(0, 1000);
    m_hge->Random_Seed(7);
    EXPECT_EQ(m_hge->Random_Int(0, 1000), first);
    m_hge->System_Shutdown();
}

TEST_F(EngineContract, TexturesAndTargetsLiveUntilFreed) {
    const HTEXTURE texture = m_hge->Texture_Create(5, 3);
    ASSERT_NE(texture, 0u);
    EXPECT_EQ(m_hge->Texture_GetWidth(texture, true), 5);
    EXPECT_EQ(m_hge->Texture_GetHeight(texture, true), 3);
    EXPECT_GE(m_hge->Texture_GetWidth(texture), 5);
    EXPECT_GE(m_hge->Texture_GetHeight(texture), 3);
    const int badSizes[][2] = {{0, 4}, {4, -1}, {8193, 1}, {1, 8193}};
    for (const auto& [w, h] : badSizes) {
        EXPECT_EQ(m_hge->Texture_Create(w, h), 0u) << w << "x" << h;
        EXPECT_EQ(m_hge->Target_Create(w, h, false), 0u) << w << "x" << h;
    }

    const HTARGET target = m_hge->Target_Create(16, 8, false);
    ASSERT_NE(target, 0u);
    const HTEXTURE targetTexture = m_hge->Target_GetTexture(target);
    ASSERT_NE(targetTexture, 0u);
    EXPECT_EQ(m_hge->Texture_GetWidth(targetTexture, true), 16);
    EXPECT_EQ(m_hge->Texture_GetHeight(targetTexture, true), 8);
    // A target's texture lives and dies with its target.
    m_hge->Texture_Free(targetTexture);
    EXPECT_EQ(m_hge->Texture_GetWidth(targetTexture, true), 16);
    // A target being drawn into is not freed.
    ASSERT_TRUE(m_hge->Gfx_BeginScene(target));
    m_hge->Target_Free(target);
    EXPECT_EQ(m_hge->Target_GetTexture(target), targetTexture);
    m_hge->Gfx_EndScene();

    m_hge->Target_Free(target);
    EXPECT_EQ(m_hge->Target_GetTexture(target), 0u);
    EXPECT_EQ(m_hge->Texture_GetWidth(targetTexture), 0);
    EXPECT_FALSE(m_hge->Gfx_BeginScene(target));
    m_hge->Target_Free(target);

    m_hge->Texture_Free(texture);
    EXPECT_EQ(m_hge->Texture_GetWidth(texture), 0);
    EXPECT_EQ(m_hge->Texture_Lock(texture), nullptr);
    m_hge->Texture_Free(texture);
    EXPECT_EQ(m_hge->Texture_GetWidth(0), 0);
}

TEST_F(EngineContract, TexturesLoadByNameFromPictureFiles) {
    WriteFile("Texture/pic.png", QX::Testing::MakePng(3, 2, QX::Testing::kPicture3x2));
    WriteFile("Texture/broken.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 'b', 'a', 'd'});

    const HTEXTURE loaded = m_hge->Texture_Load("texture\\PIC.png");
    ASSERT_NE(loaded, 0u);
    EXPECT_EQ(m_hge->Texture_GetWidth(loaded, true), 3);
    EXPECT_EQ(m_hge->Texture_GetHeight(loaded, true), 2);
    const std::uint32_t* texels = m_hge->Texture_Lock(loaded, true);
    ASSERT_NE(texels, nullptr);
    const int stride = m_hge->Texture_GetWidth(loaded);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(texels[(i / 3) * stride + i % 3], QX::Testing::kPicture3x2[i]) << i;
    m_hge->Texture_Unlock(loaded);

    EXPECT_EQ(m_hge->Texture_Load("Texture\\broken.png"), 0u);
    EXPECT_EQ(m_hge->Texture_Load("Texture\\missing.png"), 0u);
    EXPECT_EQ(m_hge->Texture_Load(nullptr), 0u);
    m_hge->Texture_Free(loaded);
}

TEST_F(EngineContract, ANewTargetIsClearUntilSomethingIsDrawnIntoIt) {
    const HTARGET target = m_hge->Target_Create(16, 8, false);
    ASSERT_NE(target, 0u);
    const std::vector<std::uint32_t> clear(16 * 8, 0u);
    EXPECT_EQ(Read(target, 16, 8), clear);
    ASSERT_TRUE(m_hge->Gfx_BeginScene(target));
    m_hge->Gfx_Clear(0);
    m_hge->Gfx_EndScene();
    EXPECT_EQ(Read(target, 16, 8), clear);

    ASSERT_TRUE(m_hge->Gfx_BeginScene(target));
    m_hge->Gfx_Clear(kRed);
    m_hge->Gfx_EndScene();
    EXPECT_EQ(Read(target, 16, 8), std::vector<std::uint32_t>(16 * 8, kRed));
    const HTEXTURE texture = m_hge->Target_GetTexture(target);
    const std::uint32_t* texels = m_hge->Texture_Lock(texture, true);
    ASSERT_NE(texels, nullptr);
    EXPECT_EQ(texels[0], kRed);
    m_hge->Texture_Unlock(texture);
    m_hge->Target_Free(target);
}

TEST_F(EngineContract, PrefetchedTexturesLoadTheSameTexelsAndAgainAfterAFree) {
    WriteFile("Texture/pic.png", QX::Testing::MakePng(3, 2, QX::Testing::kPicture3x2));
    WriteFile("Texture/broken.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 'b', 'a', 'd'});
    ASSERT_TRUE(m_hge->Texture_Prefetch("Texture\\pic.png"));
    EXPECT_TRUE(m_hge->Texture_Prefetch("texture\\PIC.png")) << "found without regard to case";
    EXPECT_FALSE(m_hge->Texture_Prefetch("Texture\\missing.png"));
    EXPECT_FALSE(m_hge->Texture_Prefetch(nullptr));
    EXPECT_TRUE(m_hge->Texture_Prefetch("Texture\\broken.png"));

    // The decoded picture is kept: a texture freed and loaded again is the same.
    for (int load = 0; load < 2; ++load) {
        const HTEXTURE texture = m_hge->Texture_Load("Texture\\pic.png");
        ASSERT_NE(texture, 0u) << load;
        EXPECT_EQ(m_hge->Texture_GetWidth(texture, true), 3);
        const std::uint32_t* texels = m_hge->Texture_Lock(texture, true);
        ASSERT_NE(texels, nullptr);
        const int stride = m_hge->Texture_GetWidth(texture);
        for (int i = 0; i < 6; ++i) EXPECT_EQ(texels[(i / 3) * stride + i % 3], QX::Testing::kPicture3x2[i]) << i;
        m_hge->Texture_Unlock(texture);
        m_hge->Texture_Free(texture);
    }
    EXPECT_EQ(m_hge->Texture_Load("Texture\\broken.png"), 0u);
}

TEST_F(EngineContract, LocksKeepOnlyWhatAWritingLockChangedInsideItsRectangle) {
    const HTEXTURE texture = m_hge->Texture_Create(5, 3);
    ASSERT_NE(texture, 0u);
    const int stride = m_hge->Texture_GetWidth(texture);

    // The pointer is the rectangle's top left; rows keep the texture's stride.
    std::uint32_t* corner = m_hge->Texture_Lock(texture, false, 3, 1, 2, 2);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(m_hge->Texture_Lock(texture, true), nullptr) << "locked twice";
    corner[0] = kRed;             // (3, 1)
    corner[stride + 1] = kGreen;  // (4, 2)
    corner[-1] = kBlue;           // (2, 1): left of the rectangle
    corner[-stride] = kBlue;      // (3, 0): above it
    m_hge->Texture_Unlock(texture);

    std::uint32_t* all = m_hge->Texture_Lock(texture, true);
    ASSERT_NE(all, nullptr);
    EXPECT_EQ(all[1 * stride + 3], kRed);
    EXPECT_EQ(all[2 * stride + 4], kGreen);
    EXPECT_EQ(all[1 * stride + 2], 0u);
    EXPECT_EQ(all[3], 0u);
    EXPECT_EQ(all[0], 0u) << "new textures are clear";
    all[0] = kWhite;  // through a read-only lock
    m_hge->Texture_Unlock(texture);
    const std::uint32_t* again = m_hge->Texture_Lock(texture, true);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again[0], 0u);
    m_hge->Texture_Unlock(texture);
    m_hge->Texture_Unlock(texture);  // not locked: nothing happens

    // A rectangle reaching past the edge is cut to the texture; one starting
    // outside it locks nothing; no size locks the whole texture.
    std::uint32_t* edge = m_hge->Texture_Lock(texture, false, 4, 2, 10, 10);
    ASSERT_NE(edge, nullptr);
    edge[0] = kBlue;
    m_hge->Texture_Unlock(texture);
    struct Rect {
        int left, top, width, height;
    };
    for (const Rect& r : {Rect{5, 0, 1, 1}, Rect{0, 3, 1, 1}, Rect{-1, 0, 2, 2}, Rect{0, -1, 2, 2}}) {
        EXPECT_EQ(m_hge->Texture_Lock(texture, false, r.left, r.top, r.width, r.height), nullptr)
            << r.left << "," << r.top;
    }
    std::uint32_t* whole = m_hge->Texture_Lock(texture, false, 3, 1, 0, 0);
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole[2 * stride + 4], kBlue);
    whole[0] = kGreen;
    m_hge->Texture_Unlock(texture);
    EXPECT_EQ(m_hge->Texture_Lock(texture, true)[0], kGreen);
    m_hge->Texture_Unlock(texture);
    EXPECT_EQ(m_hge->Texture_Lock(0), nullptr);

    // A target's texture locks with what was drawn into it.
    const HTARGET target = m_hge->Target_Create(4, 4, false);
    ASSERT_TRUE(m_hge->Gfx_BeginScene(target));
    m_hge->Gfx_Clear(kRed);
    m_hge->Gfx_EndScene();
    const HTEXTURE targetTexture = m_hge->Target_GetTexture(target);
    const std::uint32_t* drawn = m_hge->Texture_Lock(targetTexture, true);
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn[0], kRed);
    EXPECT_EQ(drawn[3 * m_hge->Texture_GetWidth(targetTexture) + 3], kRed);
    m_hge->Texture_Unlock(targetTexture);
    m_hge->Target_Free(target);
    m_hge->Texture_Free(texture);
}

// Clipping is a rectangle of the scene's own picture, cut to its edges, and
// it holds clears too.
TEST_F(EngineContract, ClippingCutsClearsInLogicalCoordinates) {
    const HTARGET target = m_hge->Target_Create(64, 48, false);
    ASSERT_NE(target, 0u);
    struct Scene {
        HTARGET target;
        int width, height;
    };
    for (const Scene& scene : {Scene{0, kScreenWidth, kScreenHeight}, Scene{target, 64, 48}}) {
        SCOPED_TRACE(scene.target ? "target" : "screen");
        const int w = scene.width, h = scene.height;
        ASSERT_TRUE(m_hge->Gfx_BeginScene(scene.target));
        m_hge->Gfx_Clear(kBlack);
        m_hge->Gfx_SetClipping(10, 20, 30, 5);
        m_hge->Gfx_Clear(kWhite);
        // Past the right and bottom edges, and before the left and top ones.
        m_hge->Gfx_SetClipping(w - 4, h - 3, 100, 100);
        m_hge->Gfx_Clear(kRed);
        m_hge->Gfx_SetClipping(-5, -5, 7, 8);
        m_hge->Gfx_Clear(kGreen);
        // Empty or wholly outside: nothing gets through.
        m_hge->Gfx_SetClipping(30, 30, 0, 5);
        m_hge->Gfx_Clear(kBlue);
        m_hge->Gfx_SetClipping(w + 10, 0, 10, 10);
        m_hge->Gfx_Clear(kBlue);
        const std::vector<std::uint32_t> p = Read(scene.target, w, h);
        struct Probe {
            int x, y;
            std::uint32_t expected;
        };
        const Probe probes[] = {{10, 20, kWhite},       {39, 24, kWhite},     {9, 20, kBlack},
                                {40, 24, kBlack},       {10, 19, kBlack},     {10, 25, kBlack},
                                {w - 1, h - 1, kRed},   {w - 4, h - 3, kRed}, {w - 5, h - 1, kBlack},
                                {w - 1, h - 4, kBlack}, {0, 0, kGreen},       {1, 2, kGreen},
                                {2, 0, kBlack},         {0, 3, kBlack},       {30, 30, kBlack}};
        for (const Probe& probe : probes) {
            EXPECT_EQ(p[static_cast<size_t>(probe.y * w + probe.x)], probe.expected) << probe.x << "," << probe.y;
        }

        // All zeros opens the whole picture again.
        m_hge->Gfx_SetClipping(1, 1, 2, 2);
        m_hge->Gfx_SetClipping();
        m_hge->Gfx_Clear(kBlue);
        EXPECT_EQ(Read(scene.target, w, h)[static_cast<size_t>(h * w - 1)], kBlue);
        m_hge->Gfx_SetClipping(0, 0, 1, 1);
        m_hge->Gfx_EndScene();
    }

    // A new scene starts unclipped; a nested one does not change the clipping
    // of the scene it was opened in.
    ASSERT_TRUE(m_hge->Gfx_BeginScene(target));
    m_hge->Gfx_Clear(kGreen);
    m_hge->Gfx_SetClipping(0, 0, 2, 2);
    ASSERT_TRUE(m_hge->Gfx_BeginScene());
    m_hge->Gfx_Clear(kBlack);
    EXPECT_EQ(Read(0, kScreenWidth, kScreenHeight)[static_cast<size_t>(kScreenWidth * kScreenHeight - 1)], kBlack);
    m_hge->Gfx_EndScene();
    m_hge->Gfx_Clear(kRed);
    m_hge->Gfx_EndScene();
    const std::vector<std::uint32_t> p = Read(target, 64, 48);
    EXPECT_EQ(p[0], kRed);
    EXPECT_EQ(p[1 * 64 + 1], kRed);
    EXPECT_EQ(p[2 * 64 + 2], kGreen);
    EXPECT_EQ(p[47 * 64 + 63], kGreen);
    m_hge->Target_Free(target);
}

TEST_F(EngineContract, EveryFrameIntoTheWindowStartsFromBlack) {
    // A loud frame, then one that covers only a corner: nothing of the loud
    // one may be left around the corner.
    ASSERT_TRUE(m_hge->Gfx_BeginScene());
    m_hge->Gfx_Clear(kRed);
    m_hge->Gfx_EndScene();
    ASSERT_TRUE(m_hge->Gfx_BeginScene());
    m_hge->Gfx_SetClipping(0, 0, 4, 4);
    m_hge->Gfx_Clear(kGreen);
    m_hge->Gfx_SetClipping();
    const std::vector<std::uint32_t> p = Read(0, kScreenWidth, kScreenHeight);
    m_hge->Gfx_EndScene();
    EXPECT_EQ(p[0], kGreen);
    EXPECT_EQ(p[static_cast<size_t>(5 * kScreenWidth + 5)], kBlack);
    EXPECT_EQ(p.back(), kBlack);

    // A render target keeps what was drawn into it.
    const HTARGET target = m_hge->Target_Create(16, 8, false);
    ASSERT_NE(target, 0u);
    ASSERT_TRUE(m_hge->Gfx_BeginScene(target));
    m_hge->Gfx_Clear(kBlue);
    m_hge->Gfx_EndScene();
    ASSERT_TRUE(m_hge->Gfx_BeginScene(target));
    m_hge->Gfx_EndScene();
    EXPECT_EQ(Read(target, 16, 8), std::vector<std::uint32_t>(16 * 8, kBlue));
    m_hge->Target_Free(target);
}

// What each frame of a run saw of the input.
struct SFrameInput {
    std::vector<int> types;  // the frame's events
    bool leftHeld;
    bool aHeld;
    float mouseX;
};
std::vector<SFrameInput> g_frameInput;
std::size_t g_framesWanted = 0;

bool RecordInputFrame() {
    HGE* hge = hgeCreate(HGE_VERSION);
    SFrameInput seen{{}, hge->Input_GetKeyState(HGEK_LBUTTON), hge->Input_GetKeyState(HGEK_A), 0};
    float y = 0;
    hge->Input_GetMousePos(&seen.mouseX, &y);
    hge->Input_PrepareFrame();
    hgeInputEvent event{};
    while (hge->Input_GetEvent(&event)) seen.types.push_back(event.type);
    hge->Release();
    g_frameInput.push_back(seen);
    return g_frameInput.size() >= g_framesWanted;
}

hgeInputEvent Event(int type, int key, float x = 0) {
    hgeInputEvent event{};
    event.type = type;
    event.key = key;
    event.x = x;
    return event;
}

// A press and its release that come between two frames are seen in two:
// pressed in the first, released in the next, and every event keeps its
// place, those after a held-back release going with it. The held state and
// the mouse are read before the frame's events, as the game reads them.
TEST_F(EngineContract, AQuickPressAndItsReleaseAreSeenInTwoFrames) {
    struct Case {
        const char* what;
        std::vector<hgeInputEvent> events;  // all between two frames
        std::vector<SFrameInput> frames;
    };
    const hgeInputEvent move10 = Event(INPUT_MOUSEMOVE, 0, 10), move90 = Event(INPUT_MOUSEMOVE, 0, 90);
    const hgeInputEvent down = Event(INPUT_MBUTTONDOWN, HGEK_LBUTTON, 10), up = Event(INPUT_MBUTTONUP, HGEK_LBUTTON, 10);
    const hgeInputEvent aDown = Event(INPUT_KEYDOWN, HGEK_A), aUp = Event(INPUT_KEYUP, HGEK_A);
    hgeInputEvent aRepeat = aDown;
    aRepeat.flags = HGEINP_REPEAT;
    const Case kCases[] = {
        {"a click",
         {move10, down, up, move90},
         {{{INPUT_MOUSEMOVE, INPUT_MBUTTONDOWN}, true, false, 10},
          {{INPUT_MBUTTONUP, INPUT_MOUSEMOVE}, false, false, 90},
          {{}, false, false, 90}}},
        {"a double click",
         {down, up, down, up},
         {{{INPUT_MBUTTONDOWN}, true, false, 10},
          {{INPUT_MBUTTONUP}, false, false, 10},
          {{INPUT_MBUTTONDOWN}, true, false, 10},
          {{INPUT_MBUTTONUP}, false, false, 10}}},
        {"a key held with repeats, then a quick click",
         {aDown, aRepeat, down, aUp, up},
         {{{INPUT_KEYDOWN, INPUT_KEYDOWN, INPUT_MBUTTONDOWN}, true, true, 10},
          {{INPUT_KEYUP, INPUT_MBUTTONUP}, false, false, 10}}},
    };
    m_hge->System_SetStateFunc(HGE_FRAMEFUNC, &RecordInputFrame);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        g_frameInput.clear();
        g_framesWanted = c.frames.size();
        for (const hgeInputEvent& event : c.events) Engine::CurrentEngine()->DeliverInput(event);
        ASSERT_TRUE(m_hge->System_Start());
        ASSERT_EQ(g_frameInput.size(), c.frames.size());
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(g_frameInput[i].types, c.frames[i].types);
            EXPECT_EQ(g_frameInput[i].leftHeld, c.frames[i].leftHeld);
            EXPECT_EQ(g_frameInput[i].aHeld, c.frames[i].aHeld);
            EXPECT_FLOAT_EQ(g_frameInput[i].mouseX, c.frames[i].mouseX);
        }
    }
}

}  // namespace
