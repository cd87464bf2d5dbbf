/*
 * Builds the menu layouts as one resource script, starts the game manager on them and plays the
 * user for the menu tests. SetUp loads the content through LoadContent, registers the screen types
 * and subscribes OnFinished. A test then opens a screen, sends keys or clicks and runs frames;
 * finished screens reach OnFinished, which writes them to the journal that Take hands out. The
 * journal and the name to enter are statics that outlive a single test, so SetUp clears both.
 */
#include "tests/game/screens/MenuFixture.h"

#include <cstdlib>

#include "framework/app/shell/Application.h"
#include "framework/app/controls/BaseControl.h"
#include "framework/app/screens/ConfirmMenuScreen.h"
#include "framework/app/shell/Keyset.h"
#include "framework/app/screens/MenuScreenAbstract.h"
#include "framework/app/shell/Mouse.h"
#include "framework/core/GameProperties.h"
#include "framework/media/TextTable.h"
#include "game/screens/menus/CreditsScreen.h"
#include "game/screens/menus/FinalScreen.h"
#include "game/screens/menus/HighScoreScreen.h"
#include "game/screens/menus/InGameMenuScreen.h"
#include "game/screens/menus/MainMenuScreen.h"
#include "game/screens/menus/SplashScreen.h"
#include "game/screens/menus/SplashScreen2.h"
#include "game/screens/menus/VeskChangePlayerScreen.h"
#include "tests/framework/media/TestFont.h"
#include "tools/writers/FontFile.h"
#include "tools/writers/PngFile.h"

namespace gamescreens {
namespace {

// Shared by SetNameToEnter, which writes it, and the name entry, which reads it only on closing; a
// test may therefore set the name after the screen is open, as long as Enter comes later.
std::wstring& NameToEnter() {
    static std::wstring name;
    return name;
}

// Leaves the name on Enter, as the real popup does on "ok".
class CNameEntry : public QX::HGENS::CMenuScreenAbstract {
public:
    static void Create(QX::THolder<QX::IScreen>& screen) { screen = new CNameEntry(); }
    void OnLoaded() override {
        AddHotkey(QX::KEY_ENTER, "ok", false, QX::HGENS::SF_ACTIVE);
        FireScreenEvent(m_loaded);
    }
    // The result is ignored, so closing in whatever way writes the name.
    void OnClose(const std::string&) override { QX::GetGameProperties()->At("NewPlayerName") = NameToEnter(); }
};

// The script calls name no target: they apply to the object created last, so the order of the
// pieces matters. A negative info leaves out the picture and gives a bare place at the offset,
// which Hosting uses to put an animation there.
std::string Sprite(const std::string& name, int info, int x, int y) {
    std::string s = "r.CreateSpriteObjectData(\"" + name + "\");";
    if (info >= 0) s += "r.AddSpriteIDResource(" + std::to_string(info) + ", 1000);";
    return s + "r.AddOffset(" + std::to_string(x) + ", " + std::to_string(y) + ", 0, 1000);";
}

std::string Hosting(const std::string& name, int x, int y, const std::string& module, const std::string& hosted) {
    return Sprite(name, -1, x, y) + "r.AddSubstAnimation(\"" + module + "\", \"" + hosted + "\");";
}

// Sets no offset; the table rows append their own directly after it, while the text object is
// still the last one created.
std::string Text(const std::string& name) {
    return "r.CreateTextSpriteObjectData(\"" + name + "\"); r.AddTextSpriteIDResource(0, 1000);";
}

// Parts of 100 ms each, one after the other; "_idle" repeats without end.
std::string Parts(const std::string& animation, const std::vector<std::string>& parts) {
    // With "_show", "_idle" and "_hide" the ranges are 0 to 100, 100 to 200 and 200 to 300.
    // Objects appended after this string belong to the animation created here, so it has to come
    // first.
    std::string s = "r.CreateAnimationData(\"" + animation + "\");";
    int start = 0;
    for (const std::string& part : parts) {
        const int loops = part == "_idle" ? 0 : 1;
        s += "r.AddNamedPart(\"" + part + "\", " + std::to_string(start) + ", " + std::to_string(start + 100) +
             ", " + std::to_string(loops) + ");";
        start += 100;
    }
    return s;
}

const std::vector<std::string> kScreenParts = {"_show", "_idle", "_hide"};

// Buttons 40 by 20 in a row at y 100 (on screen), 60 pixels apart from x 40.
std::string Buttons(const std::vector<std::string>& names, const std::string& kind = "button") {
    std::string s;
    // Offsets count from the middle of the 800 by 600 screen that SetUp sets: 400 - 360 = 40 and
    // 300 - 200 = 100. A third name gets -240, which is 160 on screen.
    int x = -360;
    for (const std::string& name : names) {
        // The screens know the control without the prefix: the part "_item_ok" is found as the
        // control "ok".
        s += Hosting("_item_" + name, x, -200, "c", kind);
        x += 60;
    }
    return s;
}

std::string Description() {
    // The id goes into the script as a number, so the text has to be added before the line that
    // uses it is built.
    const int blank = QX::HGENS::AddText("menu_test.empty", L"");
    // Texture, font and sprite info come first because the sprites and texts below refer to them
    // by the id 0.
    std::string s = R"(r.AddTexture("t"); r.AddFont("f"); r.AddHGESpriteInfo("rect", 0, 0, 0, 40, 20);)";
    s += "r.AddTextInfo(\"left\", 0, 0, 0, 0, " + std::to_string(blank) + ");";
    s += "r.CreateModule(\"c\");";
    s += Parts("button", {"_up", "_over", "_leave", "_down", "_disabled"}) + Sprite("_button_rect", 0, 0, 0);
    s += Parts("check", {"_checked", "_unchecked", "_over_checked", "_over_unchecked", "_disabled_checked",
                         "_disabled_unchecked"}) +
         Sprite("_button_rect", 0, 0, 0);
    s += Parts("slider", {"all"}) + Sprite("_button_rect", 0, 0, 0);
    s += Parts("marker", {"all"}) + Sprite("body", 0, 0, 0);
    s += Parts("named", {"all"}) + Text("_text");
    s += Parts("table", {"all"});
    // Names stand at x 0 and scores at x 100, at y 30, 60 and 90. The number of rows here limits
    // what the high-score screen shows: the test expects three entries out of eight.
    for (int i = 1; i <= 3; ++i) {
        s += Text("_text_" + std::to_string(i)) + "r.AddOffset(0, " + std::to_string(30 * i) + ", 0, 1000);";
        s += Text("_num_" + std::to_string(i)) + "r.AddOffset(100, " + std::to_string(30 * i) + ", 0, 1000);";
    }

    s += "r.CreateModule(\"main_menu\");";
    s += Parts("confirm_screen", kScreenParts) + Buttons({"yes", "no"});
    s += Parts("main_menu", kScreenParts) + Buttons({"help", "back", "cooking_book", "options", "credits"}) +
         Hosting("_selector", 0, 0, "c", "marker") + Text("_hint");
    s += Parts("hightscore", kScreenParts) + Buttons({"back"}) + Hosting("_text", -300, -200, "c", "table");
    s += Parts("poloska", {"all"}) + Sprite("stripe", 0, 0, 0);
    // Holds the commands of both modes together, so that a test can check that the screen hides
    // those of the other mode. The boxes and sliders stand at y 300 on screen, clear of the button
    // row at 100.
    s += Parts("options_screen", kScreenParts) + Buttons({"ok", "replay", "continue", "main_menu", "map"}) +
         Hosting("_item_full_screen", -360, 0, "c", "check") + Hosting("_item_custom_cursor", -300, 0, "c", "check") +
         Hosting("_item_slider_musik", -240, 0, "c", "slider") + Hosting("_item_slider_sound", -180, 0, "c", "slider");
    s += Parts("credits_screen", kScreenParts) + Buttons({"ok"});
    s += Parts("bonus_help_screen", kScreenParts) + Buttons({"ok"}) + Text("_text");
    // No "_idle": the layout stands still once a part has played.
    s += Parts("final", {"_show", "_hide", "_part_1", "_part_2", "_part_3", "_part_4", "_part_5"}) +
         Buttons({"next"});
    s += Parts("newplayer_1_screen", kScreenParts);
    s += Parts("newplayer_screen", kScreenParts);
    s += Parts("exist_screen", kScreenParts) + Buttons({"ok"});
    s += Parts("changeplayer_screen", kScreenParts) + Buttons({"new", "ok", "remove"}) +
         Hosting("_item_listbox", -360, 0, "c", "table");

    s += "r.CreateModule(\"splash\");";
    s += Parts("splash_screen", kScreenParts) +
         Buttons({"next", "play", "menu", "quit", "player", "hight_score", "help"}) +
         Sprite("_ray_place", -1, 0, -300) + Hosting("_item_player", 0, 200, "c", "named") +
         Sprite("_komiks", -1, 0, 0) + Sprite("_logo", 0, 0, -100);
    s += Parts("ray", {"all"}) + Sprite("beam", 0, 0, 0);
    // Written out because Parts fixes the length at 100 ms; this one lasts 1000 ms, or twenty
    // default frames.
    s += "r.CreateAnimationData(\"logo\"); r.AddNamedPart(\"all\", 0, 1000, 1);" + Sprite("picture", 0, 0, 0);
    s += Parts("komiks", {"_part_1", "_part_2", "_part_3", "_part_4"}) + Sprite("_dreem", 0, 10, 10);
    // Two of the nine dishes.
    s += "r.CreateModule(\"recepts\");";
    s += Parts("recepts_003", {"all"}) + Sprite("dish", 0, 0, 0);
    s += Parts("recepts_022", {"all"}) + Sprite("dish", 0, 0, 0);
    s += "r.CreateModule(\"cursor\");";
    s += Parts("custom", {"all"}) + Sprite("arrow", 0, 0, 0);
    return s;
}

}  // namespace

void SetNameToEnter(const std::wstring& name) { NameToEnter() = name; }

void MenuTest::LoadContent() {
    AddFile("Texture\\0.png", QX::Content::WritePng(QX::Content::CPicture(64, 64, 0xFFFFFFFF)));
    AddFile(QX::Content::FontFileName(0), QX::Content::WriteFontFile(QX::Testing::TestFont()));
    AddFile(QX::Content::FontPageName(0, 0) + ".png",
            QX::Content::WritePng(QX::Content::CPicture(32, 32, 0xFFFFFFFF)));
    LoadScript(Description());
}

void MenuTest::SetUp() {
    CMediaTest::SetUp();
    // The change-player screen writes the settings file: into this test's folder.
    setenv("XDG_DATA_HOME", ByteCodeFolder().string().c_str(), 1);
    // Static because the program state keeps only a pointer to it, which is used long after SetUp
    // has returned.
    static const QX::HGENS::tagApplicationSettings kSettings{"Quendolin", true, nullptr, 1, 5};
    QX::HGENS::GetProgramState().settings = &kSettings;
    LoadContent();
    const QX::THolder<QX::CGameProperties> properties = QX::GetGameProperties();
    properties->m_width = 800;
    properties->m_height = 600;
    const QX::THolder<QX::CMouse> mouse = QX::GetMouse();
    // The mouse object is shared and would keep the last test's position. The corner is away from
    // the button row, so no button starts out hovered.
    mouse->m_x = mouse->m_y = 0;
    SetNameToEnter(L"");
    g_TitleLogoShown = true;
    manager = QX::HGENS::GetGameManager();
    manager->RegisterScreen(QX::HGENS::CConfirmMenuScreen::kTypeName, &QX::HGENS::CConfirmMenuScreen::Create);
    manager->RegisterScreen("new_player_screen", &CNameEntry::Create);
    manager->RegisterScreen("SplashScreen", &CSplashScreen::Create);
    manager->RegisterScreen("MainMenuScreen", &CMainMenuScreen::Create);
    manager->RegisterScreen("HighScoreScreen", &CHighScoreScreen::Create);
    manager->RegisterScreen("InGameMenuScreen", &CInGameMenuScreen::Create);
    manager->RegisterScreen("CreditsScreen", &CCreditsScreen::Create);
    manager->RegisterScreen("BonusHelpScreen", &CBonusHelpScreen::Create);
    manager->RegisterScreen("FinalScreen", &CFinalScreen::Create);
    manager->RegisterScreen("VeskChangePlayerScreen", &CVeskChangePlayerScreen::Create);
    manager->RegisterScreen("splash_screen2", &CSplashScreen2::Create);
    manager->GetScreenFinishedEvent().push_back(QX::MakeDelegate(this, &MenuTest::OnFinished));
    // Drops entries that an earlier test left in the journal.
    Take();
}

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// As the flow does for every screen: "back" and the name entry remove the
// finished screen; the confirmation goes through the screen that asked.
void MenuTest::OnFinished(QX::THolder<QX::IScreen> screen) {
    Journal().push_back(screen->GetName() + " " + screen->GetResult());
    // Screens with other results, such as "splash" or "replay", stay in the manager; tests that go
    // on to open another screen call DestroyAllScreens first.
    if (screen->GetResult() == "back" || screen->GetName() == "new_player_screen") manager->DestroyScreen(screen);
}

void MenuTest::TearDown() {
    // Shut down while the settings are still set and this object, which the delegate points to,
    // still exists.
    manager->Shutdown();
    manager.Reset();
    QX::HGENS::GetProgramState().settings = nullptr;
    CMediaTest::TearDown();
}

QX::THolder<QX::IScreen> MenuTest::Open(const std::string& type, const std::string& layout) {
    manager->CreateScreen(type, layout, nullptr, nullptr);
    QX::THolder<QX::IScreen> screen = manager->GetTopScreen();
    // CreateScreen is followed by an explicit Begin here, whereas OpenOver leaves the start to
    // OpenScreen. The holder is null when the manager has no screen on top.
    if (screen) screen->Begin();
    return screen;
}

QX::THolder<QX::IScreen> MenuTest::OpenOver(const std::string& type, const std::string& layout) {
    const QX::THolder<QX::IScreen> below = manager->GetTopScreen();
    manager->OpenScreen(type, layout, below ? below->GetScene() : nullptr, nullptr);
    return manager->GetTopScreen();
}

bool MenuTest::Frame(float ms) {
    // Input is prepared first, so that a button state set just before is seen in this same frame.
    // The manager gets the address of the local copy of ms, so the caller's value can't change.
    hge->Input_PrepareFrame();
    return manager->Frame(&ms);
}

// At the default 50 ms two frames cover one 100 ms part, so the four of RunUntilActive go past
// "_show" with 100 ms to spare.
void MenuTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

// Only sets the state; nothing reacts until the next Frame.
void MenuTest::Press(int key) { QX::GetKeyset()->KeyState(key) = 1; }

void MenuTest::ClickAt(int x, int y) {
    const QX::THolder<QX::CMouse> mouse = QX::GetMouse();
    mouse->m_x = x;
    mouse->m_y = y;
    // One frame with the button up lets the control notice the mouse, the next presses and the
    // last releases, so a click takes three frames or 150 ms. The mouse stays there afterwards and
    // keeps hovering.
    for (const bool left : {false, true, false}) {
        engine->SetKeyState(HGEK_LBUTTON, left);
        Frame();
    }
}

void MenuTest::Click(const QX::THolder<QX::IScreen>& screen, const std::string& control) {
    const QX::THolder<QX::HGENS::CBaseControl> found = screen->FindControl(control);
    // A failed assertion leaves only this function; the calling test runs on without the click.
    ASSERT_TRUE(found) << control;
    const QX::TRect<int>& rect = found->GetClickRect();
    ClickAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

// Empties the journal as it returns it, so calling it just before an action limits the next result
// to what that action caused.
std::vector<std::string> MenuTest::Take() { return std::exchange(Journal(), {}); }

}  // namespace gamescreens
