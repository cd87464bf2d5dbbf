/*
 * Builds the content and the game manager that the screen tests run on. Small helpers return
 * pieces of resource script, ScreenDescription joins them, and SetUp loads the result once the
 * texture and font files are added, then registers the screen types and the listeners. Screens and
 * the result listener write to one journal, which tests empty with Take. The order of the script
 * pieces matters, since many calls name no owner and rely on what was created just before them.
 */
#include "tests/framework/app/ScreenFixture.h"

#include "framework/app/shell/Keyset.h"
#include "framework/app/shell/Mouse.h"
#include "framework/core/GameProperties.h"
#include "framework/media/TextTable.h"
#include "tests/framework/media/TestFont.h"
#include "tools/writers/FontFile.h"
#include "tools/writers/PngFile.h"

namespace QX::Testing {
namespace {

// A negative info gives a sprite without a picture, used for elements that only host another
// animation. An AddSubstAnimation appended after this text belongs to the sprite made here.
std::string Sprite(const std::string& name, int info, int x, int y) {
    std::string s = "r.CreateSpriteObjectData(\"" + name + "\");";
    if (info >= 0) s += "r.AddSpriteIDResource(" + std::to_string(info) + ", 1000);";
    return s + "r.AddOffset(" + std::to_string(x) + ", " + std::to_string(y) + ", 0, 1000);";
}

std::string Text(const std::string& name) {
    return "r.CreateTextSpriteObjectData(\"" + name + "\"); r.AddTextSpriteIDResource(0, 1000);";
}

// Parts of 100 ms each, one after the other; "_idle" repeats without end.
std::string Parts(const std::string& animation, const std::vector<std::string>& parts) {
    std::string s = "r.CreateAnimationData(\"" + animation + "\");";
    int start = 0;
    for (const std::string& part : parts) {
        // Zero loops means repeat, one means play once. {"_show", "_idle", "_hide"} gives 0 to
        // 100, 100 to 200 and 200 to 300 ms, with only the middle part repeating.
        const int loops = part == "_idle" ? 0 : 1;
        s += "r.AddNamedPart(\"" + part + "\", " + std::to_string(start) + ", " + std::to_string(start + 100) + ", " +
             std::to_string(loops) + ");";
        start += 100;
    }
    return s;
}

// A layout of two buttons (40 by 20, their left top corners at (100, 100)
// and (200, 100) on an 800 by 600 screen), the hint and three phrase lines.
std::string Layout(const std::string& name, const std::string& first, const std::string& second) {
    std::string s = Parts(name, {"_show", "_idle", "_hide"});
    // Offsets count from the screen's centre, which is (400, 300) on 800 by 600: -300, -200 puts
    // the corner at (100, 100).
    s += Sprite("_item_" + first, -1, -300, -200) + "r.AddSubstAnimation(\"c\", \"button\");";
    s += Sprite("_item_" + second, -1, -200, -200) + "r.AddSubstAnimation(\"c\", \"button\");";
    for (const char* text : {"_hint", "_phrase_1", "_phrase_2", "_phrase_3"}) s += Text(text);
    return s;
}

std::string ScreenDescription() {
    // An empty text of its own, so that a text sprite given "" shows "".
    const int blank = HGENS::AddText("screen_test.empty", L"");
    HGENS::AddText("hint_play", L"AB");
    HGENS::AddText("confirm_remove_01", L"A");
    HGENS::AddText("confirm_remove_03", L"B");
    HGENS::AddText("title_players", L"BA");
    std::string s = R"(r.AddTexture("t"); r.AddFont("f"); r.AddHGESpriteInfo("rect", 0, 0, 0, 40, 20);)";
    // The script needs the number of the blank text, so AddText has to run before this line is put
    // together.
    s += "r.AddTextInfo(\"left\", 0, 0, 0, 0, " + std::to_string(blank) + ");";
    s += "r.CreateModule(\"c\");";
    s += Parts("button", {"_up", "_over", "_leave", "_down", "_disabled"}) + Sprite("_button_rect", 0, 0, 0) +
         Text("_text");
    // A title in two places: the first hosted animation's "_title", and the
    // "_title" of the animation hosted in that element.
    s += Parts("frame", {"all"}) + Text("_title") + "r.AddSubstAnimation(\"c\", \"caption\");";
    s += Parts("caption", {"all"}) + Text("_title");
    // The custom cursor: a 40 by 20 image.
    s += Parts("pointer", {"all"}) + Sprite("arrow", 0, 0, 0);
    // What follows belongs to this module, so tests open "main_menu.layout", while the hosted
    // "button" and "frame" are named with module "c".
    s += "r.CreateModule(\"main_menu\");";
    s += Layout("layout", "play", "remove");
    s += Layout("confirm_screen", "yes", "no");
    s += Parts("titled", {"_show", "_idle", "_hide"}) + Sprite("frame", -1, 0, 0) +
         "r.AddSubstAnimation(\"c\", \"frame\");";
    return s;
}

// One factory for each screen class. It hands the new screen back through its argument, so
// &Create<CJournalScreen> can be registered as a plain function.
template <class T>
void Create(THolder<IScreen>& screen) {
    screen = new T();
}

// Notes every posted result with the screen's result at that moment.
struct CResultListener : public CRefCount {
    void OnResult(THolder<IScreen> screen) {
        ScreenJournal().push_back(screen->GetName() + " result " + screen->GetResult());
    }
};

}  // namespace

std::vector<std::string>& ScreenJournal() {
    static std::vector<std::string> journal;
    return journal;
}

void ScreenTest::SetUp() {
    CMediaTest::SetUp();
    // The journal is static and outlives a test, so lines from the one before are dropped.
    ScreenJournal().clear();
    AddFile("Texture\\0.png", Content::WritePng(Content::CPicture(64, 64, 0xFFFFFFFF)));
    AddFile(Content::FontFileName(0), Content::WriteFontFile(TestFont()));
    AddFile(Content::FontPageName(0, 0) + ".png", Content::WritePng(Content::CPicture(32, 32, 0xFFFFFFFF)));
    LoadScript(ScreenDescription());
    const THolder<CGameProperties> properties = GetGameProperties();
    // Set before a screen is opened, because layouts are placed at the centre of this size.
    properties->m_width = 800;
    properties->m_height = 600;
    const THolder<CMouse> mouse = GetMouse();
    // The corner lies outside both buttons, so no test starts with the mouse over one.
    mouse->m_x = mouse->m_y = 0;
    manager = HGENS::GetGameManager();
    manager->RegisterScreen(HGENS::CConfirmMenuScreen::kTypeName, &HGENS::CConfirmMenuScreen::Create);
    manager->RegisterScreen("screen", &Create<CJournalScreen>);
    manager->RegisterScreen("menu", &Create<CJournalMenuScreen>);
    // Static, so that the delegate's target outlives each fixture object.
    static CResultListener listener;
    manager->GetScreenResultEvent().push_back(MakeDelegate(&listener, &CResultListener::OnResult));
    manager->GetScreenFinishedEvent().push_back(MakeDelegate(this, &ScreenTest::OnFinished));
}

void ScreenTest::OnFinished(THolder<IScreen> screen) {
    if (destroyFinished && screen->GetName() != HGENS::CConfirmMenuScreen::kTypeName) manager->DestroyScreen(screen);
}

void ScreenTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void ScreenTest::TearDown() {
    // TearDown also runs when SetUp stopped early, and the manager may then be empty. Otherwise it
    // is shut down while the fixture, a target of its finished event, and the media beneath it
    // still exist.
    if (manager) manager->Shutdown();
    manager.Reset();
    CMediaTest::TearDown();
}

THolder<IScreen> ScreenTest::Open(const std::string& type, const std::string& layout) {
    manager->CreateScreen(type, layout, nullptr, nullptr);
    THolder<IScreen> screen = manager->GetTopScreen();
    // Without Begin the screen would skip its activation and "_show" and go straight to the active
    // phase.
    screen->Begin();
    return screen;
}

bool ScreenTest::Frame(float ms) {
    hge->Input_PrepareFrame();
    // ms is the function's own copy, so nothing written through the pointer reaches the caller.
    return manager->Frame(&ms);
}

int ScreenTest::FramesUntilGone(const THolder<IScreen>& screen, int limit) {
    for (int frames = 1; frames <= limit; ++frames) {
        // The frame in which the screen went is counted, so 1 means it left in the first one.
        // Another screen put on top ends the wait as well; -1 means it was still on top after
        // `limit` frames.
        if (!Frame() || manager->GetTopScreen() != screen) return frames;
    }
    return -1;
}

void ScreenTest::ClickAt(int x, int y) {
    const THolder<CMouse> mouse = GetMouse();
    mouse->m_x = x;
    mouse->m_y = y;
    // Each state of the button gets a frame of its own, since a press and release between two
    // frames would go unseen. The button is left up for the next click.
    for (const bool left : {false, true, false}) {
        engine->SetKeyState(HGEK_LBUTTON, left);
        Frame();
    }
}

// Nothing here lets the key go again: it stays at 1 until a hotkey consumes it or a test writes 0.
void ScreenTest::Press(int key) { GetKeyset()->KeyState(key) = 1; }

// Returns the old lines and leaves the journal empty, so the next call starts from there.
std::vector<std::string> ScreenTest::Take() { return std::exchange(ScreenJournal(), {}); }

}  // namespace QX::Testing
