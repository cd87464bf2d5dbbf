// The headless engine as tests of the framework use it: what was drawn,
// input fed in and read back, frames, messages and the engine's life.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <vector>

#include "engine/common/TextInput.h"
#include "engine/headless/HeadlessEngine.h"
#include "framework/core/Platform.h"

namespace {

// Gives every vertex its own x, y, colour and tx, so a recorder that swapped or dropped vertices
// would be noticed. With x = 10, vertex 3 becomes x 13, y 6, z 0.5, colour 0xFF000003, tx 0.75 and
// ty 1.
hgeQuad MakeQuad(HTEXTURE tex, int blend, float x) {
    hgeQuad q{};
    for (int i = 0; i < 4; ++i) q.v[i] = {x + static_cast<float>(i), 2.0f * static_cast<float>(i), 0.5f, 0xFF000000u + static_cast<std::uint32_t>(i), 0.25f * static_cast<float>(i), 1};
    q.tex = tex;
    q.blend = blend;
    return q;
}

TEST(HeadlessEngine, RecordsDrawingInOrder) {
    Headless::CScopedEngine engine;
    HGE* hge = engine.Hge();
    ASSERT_TRUE(hge->System_Initiate());
    const HTARGET target = hge->Target_Create(32, 16, false);
    const HTEXTURE texture = hge->Texture_Create(8, 8);

    // The first scene draws into the target and the second, begun without an argument, into the
    // screen. The target checks on the two quads below depend on that difference.
    ASSERT_TRUE(hge->Gfx_BeginScene(target));
    hge->Gfx_Clear(0xFF102030);
    hge->Gfx_SetClipping(1, 2, 3, 4);
    const hgeQuad first = MakeQuad(texture, BLEND_COLORADD | BLEND_ALPHABLEND, 10);
    hge->Gfx_RenderQuad(&first);
    hge->Gfx_EndScene();
    ASSERT_TRUE(hge->Gfx_BeginScene());
    hge->Gfx_SetTransform(1, 2, 3, 4, 0.5f, 2, 3);
    const hgeQuad second = MakeQuad(0, BLEND_DEFAULT, 20);
    hge->Gfx_RenderQuad(&second);
    hge->Gfx_RenderLine(0, 0, 5, 5, 0xFFFFFFFF, 0.25f);
    const hgePointSprite points[] = {{1, 2, 3, 0xFF00FF00}};
    hge->Gfx_RenderPoints(texture, 1, points, 1);
    hge->Gfx_SetCullMode(3);
    hge->Gfx_SetTextureClamp(true);
    hge->Gfx_EndScene();

    using Headless::ECall;
    // The kinds are compared as one whole list, so a missing, extra or reordered record fails the
    // test, not just a wrong value inside one.
    std::vector<ECall> kinds;
    for (const auto& call : engine->Calls()) kinds.push_back(call.kind);
    EXPECT_EQ(kinds, (std::vector<ECall>{ECall::BeginScene, ECall::Clear, ECall::Clipping, ECall::Quad,
                                         ECall::EndScene, ECall::BeginScene, ECall::Transform, ECall::Quad,
                                         ECall::Line, ECall::Points, ECall::CullMode, ECall::TextureClamp,
                                         ECall::EndScene}));
    const std::vector<hgeQuad> quads = engine->Quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].tex, texture);
    EXPECT_EQ(quads[0].blend, BLEND_COLORADD | BLEND_ALPHABLEND);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(quads[0].v[i].x, first.v[i].x);
        EXPECT_FLOAT_EQ(quads[0].v[i].y, first.v[i].y);
        EXPECT_EQ(quads[0].v[i].col, first.v[i].col);
        EXPECT_FLOAT_EQ(quads[0].v[i].tx, first.v[i].tx);
    }
    // Indices 3 and 7 are the two quads in the list above. Each quad record carries the target of
    // the scene it was drawn in, and 0 stands for the screen.
    EXPECT_EQ(engine->Calls()[3].target, target);
    EXPECT_EQ(engine->Calls()[7].target, 0u);
    const auto clip = engine->CallsOf(ECall::Clipping).at(0);
    EXPECT_EQ(std::vector<int>(clip.clip, clip.clip + 4), (std::vector<int>{1, 2, 3, 4}));
    const auto transform = engine->CallsOf(ECall::Transform).at(0);
    // The seven floats are kept in the order of the Gfx_SetTransform arguments; the clip rectangle
    // above likewise keeps its four.
    EXPECT_EQ(std::vector<float>(transform.transform, transform.transform + 7),
              (std::vector<float>{1, 2, 3, 4, 0.5f, 2, 3}));
    EXPECT_FLOAT_EQ(engine->CallsOf(ECall::Line).at(0).z, 0.25f);
    EXPECT_EQ(engine->CallsOf(ECall::Points).at(0).points.at(0).col, 0xFF00FF00u);

    // The clear filled the target, which reads back top row first.
    std::vector<std::uint32_t> pixels(32 * 16);
    // The clear came before Gfx_SetClipping, so it covers the whole target. The first and last
    // pixels lie outside the quad, whose vertices have x from 10 to 13, so both must still hold
    // the clear colour.
    ASSERT_TRUE(hge->Target_ReadPixels(target, pixels.data(), 32, 16));
    EXPECT_EQ(pixels[0], 0xFF102030u);
    EXPECT_EQ(pixels.back(), 0xFF102030u);
}

TEST(HeadlessEngine, FedInputComesBackThroughTheEngineCalls) {
    Headless::CScopedEngine engine;
    HGE* hge = engine.Hge();
    engine->PushKey(HGEK_ENTER, true);
    // The last argument marks an auto-repeat. It arrives as a second key-down event that differs
    // by HGEINP_REPEAT in its flags.
    engine->PushKey(HGEK_ENTER, true, true);
    engine->PushMouseButton(HGEK_LBUTTON, true, 30, 40);
    // A wheel turn is pushed without a position; its event takes the one left by the mouse button
    // before it, hence the y of 40 expected below.
    engine->PushWheel(-2);

    // Nothing is handed out before the frame is prepared, but held keys count at once.
    hgeInputEvent event{};
    EXPECT_FALSE(hge->Input_GetEvent(&event));
    EXPECT_TRUE(hge->Input_GetKeyState(HGEK_ENTER));

    // Moves what was pushed into the queue that Input_GetEvent drains. Four pushes give four
    // events, in the order they were pushed.
    hge->Input_PrepareFrame();
    std::vector<hgeInputEvent> events;
    while (hge->Input_GetEvent(&event)) events.push_back(event);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].type, INPUT_KEYDOWN);
    EXPECT_EQ(events[0].key, HGEK_ENTER);
    EXPECT_EQ(events[1].flags & HGEINP_REPEAT, HGEINP_REPEAT);
    EXPECT_EQ(events[2].type, INPUT_MBUTTONDOWN);
    EXPECT_EQ(events[2].key, HGEK_LBUTTON);
    EXPECT_FLOAT_EQ(events[2].x, 30);
    EXPECT_EQ(events[3].type, INPUT_MOUSEWHEEL);
    EXPECT_EQ(events[3].wheel, -2);
    EXPECT_FLOAT_EQ(events[3].y, 40);
    // The mouse press came after Enter but does not replace it as the frame's key.
    EXPECT_EQ(hge->Input_GetKey(), HGEK_ENTER);
    float x = 0, y = 0;
    hge->Input_GetMousePos(&x, &y);
    EXPECT_FLOAT_EQ(x, 30);
    EXPECT_FLOAT_EQ(y, 40);

    engine->PushKey(HGEK_ENTER, false);
    // A new frame forgets the last pressed key, so Input_GetKey gives 0 when only a release came
    // in. The left button was never released and stays held.
    hge->Input_PrepareFrame();
    EXPECT_FALSE(hge->Input_GetKeyState(HGEK_ENTER));
    EXPECT_TRUE(hge->Input_GetKeyState(HGEK_LBUTTON));
    EXPECT_EQ(hge->Input_GetKey(), 0);
    // Focus loss lets go of everything held.
    engine->CallFocusLost();
    EXPECT_FALSE(hge->Input_GetKeyState(HGEK_LBUTTON));
}

// The engine takes its callbacks as plain functions that cannot capture, so they report to the
// tests through these globals. They outlive a test, which is why each test clears or sets the ones
// it uses before running the loop or sending messages.
std::vector<float> g_deltas;
std::vector<std::uint32_t> g_messages;
bool g_exitAnswer = false;

// Frame function that notes the frame's delta and ends the loop by returning true on the third
// call. hgeCreate hands back the running engine with its count raised, so the Release is needed to
// keep the count balanced.
bool RecordFrame() {
    HGE* hge = hgeCreate(HGE_VERSION);
    g_deltas.push_back(hge->Timer_GetDelta());
    const bool done = g_deltas.size() == 3;
    hge->Release();
    return done;
}
bool NeverDone() { return false; }
bool Exit() { return g_exitAnswer; }
// Packs a message and its parameter into one number, the message in the upper 16 bits: message 1
// with parameter 0x61 becomes 0x10061.
void OnMessage(int message, std::uint32_t param) { g_messages.push_back(static_cast<std::uint32_t>(message) * 0x10000u + param); }

TEST(HeadlessEngine, FramesRunWithTheSetTimeUntilTheCallbackOrTheLimitStops) {
    Headless::CScopedEngine engine;
    HGE* hge = engine.Hge();
    EXPECT_FALSE(hge->System_Start());  // not started yet
    ASSERT_TRUE(hge->System_Initiate());
    EXPECT_FALSE(hge->System_Start());  // no frame function
    // RecordFrame decides when to stop by the size of this list, so entries left from before would
    // end the loop at the wrong frame.
    g_deltas.clear();
    hge->System_SetStateFunc(HGE_FRAMEFUNC, &RecordFrame);
    engine->SetFrameDelta(0.025f);
    ASSERT_TRUE(hge->System_Start());
    EXPECT_EQ(g_deltas, (std::vector<float>{0.025f, 0.025f, 0.025f}));
    // Engine time is the sum of the set deltas, not real time: 3 * 0.025 = 0.075.
    EXPECT_FLOAT_EQ(hge->Timer_GetTime(), 0.075f);

    hge->System_SetStateFunc(HGE_FRAMEFUNC, &NeverDone);
    engine->SetFrameLimit(5);
    ASSERT_TRUE(hge->System_Start());
    // FramesRun adds up over all starts, while the limit applies to each start anew: 3 frames from
    // the first run plus 5 here.
    EXPECT_EQ(engine->FramesRun(), 8);

    // A close request during a frame asks the exit callback; refused, the loop goes on.
    hge->System_SetStateFunc(HGE_EXITFUNC, &Exit);
    engine->SetFrameHook([&](int frame) {
        // The number given to the hook begins again with each System_Start, so the request is made
        // in both of the runs below.
        if (frame == 1) engine->RequestClose();
    });
    g_exitAnswer = false;
    ASSERT_TRUE(hge->System_Start());
    // The refused request costs no frames, so the run goes to its limit: 8 + 5 = 13.
    EXPECT_EQ(engine->FramesRun(), 13);
    g_exitAnswer = true;
    ASSERT_TRUE(hge->System_Start());
    // With the exit accepted, the loop ends after a single frame instead of five: 13 + 1 = 14.
    EXPECT_EQ(engine->FramesRun(), 14);
}

std::vector<float> g_times;
// Never asks to stop, so the frame limit is what ends the loop.
bool RecordTime() {
    HGE* hge = hgeCreate(HGE_VERSION);
    g_times.push_back(hge->Timer_GetTime());
    hge->Release();
    return false;
}

// From a focus loss to the next gain the loop turns (its hook runs) but no
// frame runs and no time passes.
TEST(HeadlessEngine, NoFrameRunsAndNoTimePassesWithoutTheFocus) {
    Headless::CScopedEngine engine;
    HGE* hge = engine.Hge();
    ASSERT_TRUE(hge->System_Initiate());
    g_times.clear();
    hge->System_SetStateFunc(HGE_FRAMEFUNC, &RecordTime);
    engine->SetFrameDelta(0.025f);
    // The limit counts turns of the loop, including those in which no frame runs.
    engine->SetFrameLimit(6);
    engine->SetFrameHook([&](int turn) {
        if (turn == 1) engine->CallFocusLost();
        if (turn == 4) engine->CallFocusGain();
    });
    ASSERT_TRUE(hge->System_Start());
    // Loss and gain are three turns apart, so 6 - 3 = 3 frames run. The times go up by one delta
    // each, with no jump for the idle turns, and the first is already 0.025 because time moves on
    // before the frame function is called.
    EXPECT_EQ(g_times, (std::vector<float>{0.025f, 0.05f, 0.075f}));
    EXPECT_EQ(engine->FramesRun(), 3);
}

TEST(HeadlessEngine, MessagesLogAndStates) {
    Headless::CScopedEngine engine;
    HGE* hge = engine.Hge();
    g_messages.clear();
    hge->System_SetMessageFunc(&OnMessage);
    engine->SendText("a\xC3\xA9");
    engine->CallFocusGain();
    // The two UTF-8 bytes of the second letter arrive as one unit, 0xE9. The text comes as message
    // 1, one call for each unit, and the focus gain as message 4 with parameter 1.
    EXPECT_EQ(g_messages, (std::vector<std::uint32_t>{0x10061, 0x100E9, 0x40001}));

    hge->System_Log("ANGELSCRIPT: %s (%d, %d)\n", "section", 3, 4);
    // The line is stored formatted and without its final newline.
    EXPECT_EQ(engine->LogLines().back(), "ANGELSCRIPT: section (3, 4)");

    // These states are addressed by bare number through a cast. The engine has to hand back
    // whatever was stored under such a number.
    hge->System_SetStateInt(static_cast<hgeIntState>(14), 7);
    hge->System_SetStateBool(static_cast<hgeBoolState>(18), true);
    EXPECT_EQ(hge->System_GetStateInt(static_cast<hgeIntState>(14)), 7);
    EXPECT_TRUE(hge->System_GetStateBool(static_cast<hgeBoolState>(18)));
    EXPECT_EQ(hge->System_GetStateInt(HGE_SCREENBPP), 32);
    hge->System_SetStateInt(HGE_SCREENWIDTH, 1024);
    EXPECT_EQ(hge->System_GetStateInt(HGE_SCREENWIDTH), 1024);

    EXPECT_NE(hge->System_GetStateHwnd(HGE_HWND), nullptr);
    engine->SetWindowPresent(false);
    EXPECT_EQ(hge->System_GetStateHwnd(HGE_HWND), nullptr);

    // The failure applies to the next System_Initiate only. The call after it succeeds, even
    // though the window is still set as absent.
    engine->FailInitiate("Can't create window");
    EXPECT_FALSE(hge->System_Initiate());
    EXPECT_STREQ(hge->System_GetErrorMessage(), "Can't create window");
    EXPECT_TRUE(hge->System_Initiate());
    EXPECT_TRUE(hge->System_Launch("/usr/games/quendolin"));
    EXPECT_EQ(engine->Launches(), (std::vector<std::string>{"/usr/games/quendolin"}));

    // The recorded boxes belong to the namespace and not to the scoped engine, so earlier ones are
    // cleared first; otherwise the count of one below could fail.
    Headless::ClearMessageBoxes();
    Headless::SetMessageBoxAnswer(QX::Platform::IDCANCEL);
    EXPECT_EQ(QX::Platform::ShowMessageBox("The game must restart", "Quendolin", 0x1021), QX::Platform::IDCANCEL);
    // The answer is not tied to the scoped engine either. It is changed back to IDOK before the
    // ASSERT, which could leave the test early and let later code meet a cancelling box.
    Headless::SetMessageBoxAnswer(QX::Platform::IDOK);
    ASSERT_EQ(Headless::MessageBoxes().size(), 1u);
    EXPECT_EQ(Headless::MessageBoxes()[0].caption, "Quendolin");
    EXPECT_EQ(Headless::MessageBoxes()[0].flags, 0x1021u);
}

TEST(HeadlessEngine, OneObjectPerProcessCountedByHgeCreate) {
    // Holds only if everything that ran earlier in this process gave back its references,
    // including those taken inside frame functions.
    EXPECT_EQ(Headless::Engine(), nullptr);
    // A wrong version gives null and takes no reference; the counts returned by Release below
    // would otherwise be one too high.
    EXPECT_EQ(hgeCreate(0x100), nullptr);
    HGE* a = hgeCreate(HGE_VERSION);
    HGE* b = hgeCreate(HGE_VERSION);
    EXPECT_EQ(a, b);
    a->System_SetStateString(HGE_TITLE, "kept");
    // Release returns the references that remain. The object and its state live on until that
    // reaches 0.
    EXPECT_EQ(b->Release(), 1);
    EXPECT_STREQ(a->System_GetStateString(HGE_TITLE), "kept");
    EXPECT_EQ(a->Release(), 0);
    EXPECT_EQ(Headless::Engine(), nullptr);
    HGE* fresh = hgeCreate(HGE_VERSION);
    // The title is back at its default, which shows that the last Release destroyed the object and
    // that this is a new one.
    EXPECT_STREQ(fresh->System_GetStateString(HGE_TITLE), "Quendolin");
    fresh->Release();
}

TEST(HeadlessEngine, EverythingAfterShutdownIsAHarmlessNoOp) {
    Headless::CScopedEngine engine;
    HGE* hge = engine.Hge();
    ASSERT_TRUE(hge->System_Initiate());
    // The file and the texture exist before the shutdown, so the failed lookups below come from
    // the shutdown and not from missing data.
    engine->AddFile("a.txt", std::string("a"));
    const HTEXTURE texture = hge->Texture_Create(4, 4);
    hge->System_Shutdown();
    // A shutdown is final for this object: it cannot be initiated again.
    EXPECT_FALSE(hge->System_Initiate());
    EXPECT_FALSE(hge->Gfx_BeginScene());
    const hgeQuad quad{};
    hge->Gfx_RenderQuad(&quad);
    EXPECT_TRUE(engine->Quads().empty());
    EXPECT_EQ(hge->Texture_Lock(texture), nullptr);
    EXPECT_EQ(hge->Texture_GetWidth(texture), 0);
    EXPECT_EQ(hge->Resource_Load("a.txt"), nullptr);
    EXPECT_EQ(hge->Stream_Load("Sound\\a.ogg"), 0u);
    EXPECT_FALSE(hge->Input_GetKeyState(HGEK_A));
    EXPECT_EQ(hge->System_GetStateHwnd(HGE_HWND), nullptr);
    hge->System_Log("still logged");
    EXPECT_TRUE(engine->HasLogLine("still logged"));
    hge->System_Shutdown();
}

TEST(HeadlessEngine, TexturesLockAndLoadAsArgb) {
    Headless::CScopedEngine engine;
    HGE* hge = engine.Hge();
    ASSERT_TRUE(hge->System_Initiate());

    // A 3x2 PNG made here: red, green, blue over half-transparent white, black, clear.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface, nullptr);
    const std::uint32_t texels[6] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0x80FFFFFF, 0xFF000000, 0x00000000};
    // Copied row by row because the surface's pitch may be larger than the 12 bytes that three
    // 4-byte pixels take.
    for (int y = 0; y < 2; ++y) {
        std::memcpy(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch, texels + y * 3, 12);
    }
    std::vector<std::uint8_t> png(4096);
    SDL_RWops* out = SDL_RWFromMem(png.data(), static_cast<int>(png.size()));
    ASSERT_EQ(IMG_SavePNG_RW(surface, out, 0), 0);
    // The stream position after saving is the length of the PNG, so the buffer is cut to it. It
    // has to be read before the stream is closed, and the 0 passed to the save call is what keeps
    // the stream open until then.
    png.resize(static_cast<size_t>(SDL_RWtell(out)));
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    engine->AddFile("Texture\\0.png", png);

    engine->SetPowerOfTwoTextures(true);
    // The file was added with a backslash and a capital letter; the lookup ignores both
    // differences.
    const HTEXTURE loaded = hge->Texture_Load("texture/0.png");
    ASSERT_NE(loaded, 0u);
    EXPECT_EQ(hge->Texture_GetWidth(loaded, true), 3);
    EXPECT_EQ(hge->Texture_GetHeight(loaded, true), 2);
    // The width of 3 is rounded up to 4, while passing true asks for the size of the image itself.
    // The height of 2 is a power of two already.
    EXPECT_EQ(hge->Texture_GetWidth(loaded), 4);
    const std::uint32_t* locked = hge->Texture_Lock(loaded, true);
    ASSERT_NE(locked, nullptr);
    const int stride = hge->Texture_GetWidth(loaded);
    // Rows in the locked memory are as wide as the texture, not the image. Texel 4 is row 1,
    // column 1, and so is found at 1 * 4 + 1 = 5.
    for (int i = 0; i < 6; ++i) EXPECT_EQ(locked[(i / 3) * stride + i % 3], texels[i]) << i;
    hge->Texture_Unlock(loaded);

    // A correct 8-byte PNG signature followed by 6 bytes that are no PNG data. The load gives 0
    // and names the file in the log.
    engine->AddFile("broken.png", std::string("\x89PNG\r\n\x1a\nbroken", 14));
    EXPECT_EQ(hge->Texture_Load("broken.png"), 0u);
    EXPECT_TRUE(engine->HasLogLine("broken.png"));
    EXPECT_EQ(hge->Texture_Load("missing.png"), 0u);

    // A target's texture is freed only with its target.
    const HTARGET target = hge->Target_Create(8, 8, false);
    hge->Texture_Free(hge->Target_GetTexture(target));
    EXPECT_NE(hge->Texture_GetWidth(hge->Target_GetTexture(target)), 0);
    hge->Target_Free(target);
    EXPECT_EQ(engine->TargetCount(), 0);
}

TEST(HeadlessEngine, RandomNumbersRepeatForASeedAndStayInRange) {
    Headless::CScopedEngine engine;
    HGE* hge = engine.Hge();
    hge->Random_Seed(42);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(hge->Random_Int(-3, 3));
    hge->Random_Seed(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 20; ++i) EXPECT_EQ(hge->Random_Int(-3, 3), first[static_cast<size_t>(i)]);
    // Both ends of the integer range can be drawn. With seven possible values, 2000 draws are far
    // more than enough to meet each end, and the fixed seed makes every run draw the same numbers.
    // The float range leaves its upper end out.
    for (int i = 0; i < 2000; ++i) {
        const int v = hge->Random_Int(-3, 3);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 3);
        sawLow |= v == -3;
        sawHigh |= v == 3;
        const float f = hge->Random_Float(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LT(f, 1.5f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // Equal bounds are allowed and give the bound itself.
    EXPECT_EQ(hge->Random_Int(5, 5), 5);
    EXPECT_FLOAT_EQ(hge->Random_Float(2, 2), 2);
}

// What a window receives along with a key press, and typed text, both
// through the message callback in the order they were delivered.
TEST(HeadlessEngine, DeliveredKeysSendTheirControlCharactersTextItsUnits) {
    // Static so that the lambda below can reach it without a capture, which a plain callback
    // cannot have. It keeps its contents when the test is repeated in one process, hence the
    // clear.
    static std::vector<std::uint32_t> received;
    received.clear();
    Headless::CScopedEngine engine;
    ASSERT_TRUE(engine.Hge()->System_Initiate());
    engine.Hge()->System_SetMessageFunc([](int message, std::uint32_t param) {
        if (message == HGE_MSG_CHAR) received.push_back(param);
    });
    struct Case {
        int vk;
        int flags;
        int chr;
    };
    // A chr of 0 means that the key sends no character. Shift leaves Escape's 27 alone, while Ctrl
    // with Enter and Alt with Escape suppress theirs. The A and space keys give 0 too, since
    // printable characters come as text.
    const Case cases[] = {
        {HGEK_BACKSPACE, 0, 8},       {HGEK_ENTER, 0, 13},          {HGEK_ESCAPE, HGEINP_SHIFT, 27},
        {HGEK_ENTER, HGEINP_CTRL, 0}, {HGEK_ESCAPE, HGEINP_ALT, 0}, {HGEK_A, 0, 0},
        {HGEK_SPACE, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Engine::ControlCharForVirtualKey(c.vk, c.flags), c.chr) << c.vk;
        hgeInputEvent event{};
        event.type = INPUT_KEYDOWN;
        event.key = c.vk;
        event.flags = c.flags;
        event.chr = Engine::ControlCharForVirtualKey(c.vk, c.flags);
        engine->DeliverInput(event);
    }
    engine->DeliverText("A\xC3\xA9");
    // Seven keys were delivered but only the three with a character reached the callback, followed
    // by the two units of the text.
    EXPECT_EQ(received, (std::vector<std::uint32_t>{8, 13, 27, 'A', 0xE9}));
    // The keys went to the queue as well, held until released.
    EXPECT_TRUE(engine.Hge()->Input_GetKeyState(HGEK_A));
}

}  // namespace
