// The screen flow: a screen closes with a result, and the player's record
// and the flow properties decide which screens open, which stay and which
// properties are set. The game's screens are stand-ins that close with a
// scripted result: the flow needs only their names and results, so the real
// menu screens are replaced here by doubles that load no content.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/headless/HeadlessEngine.h"
#include "framework/app/screens/ConfirmMenuScreen.h"
#include "framework/app/shell/GameManager.h"
#include "framework/core/GameProperties.h"
#include "framework/core/Service.h"
#include "game/data/PlayerProfiles.h"
#include "game/screens/Application.h"
#include "game/screens/level/LevelContent.h"
#include "tests/support/StandInScreen.h"

namespace {

using QX::IScreen;
using QX::THolder;
using Names = std::vector<std::string>;

// A screen that closes with the result the test scripts for its type.
class CScriptedScreen : public CStandInScreen {
public:
    static void Create(THolder<IScreen>& screen) { CreateStandIn<CScriptedScreen>(screen); }
    CScriptedScreen() : CStandInScreen("escape") {}
};

// Finishes with "ok", which its deactivation turns into "back", as the
// statistics screen does: the shared rule for "back" does not see it, its
// own handler does.
class CScriptedStatistic : public CStandInScreen {
public:
    static void Create(THolder<IScreen>& screen) { CreateStandIn<CScriptedStatistic>(screen); }
    CScriptedStatistic() : CStandInScreen("ok") {}
    // The rewrite comes before the base class's deactivation, so whatever runs from there on reads
    // "back". A scripted result other than "ok" goes through unchanged.
    void OnDeactivated() override {
        if (m_result == "ok") m_result = "back";
        CStandInScreen::OnDeactivated();
    }
};

// The application with the game manager set, without loading resources.
class CFlowApplication : public ::CApplication {
public:
    explicit CFlowApplication(HGE* engine) : ::CApplication(engine) {
        m_gameManager = QX::HGENS::GetGameManager();
        RegisterScreenHandlers();
        SubscribeEvents();
        RegisterScreens();
        // The confirmation, the title, the menus, the map and the level's
        // screens answer what the test scripts.
        for (const char* type : {QX::HGENS::CConfirmMenuScreen::kTypeName, "SplashScreen", "MainMenuScreen",
                                 "InGameMenuScreen", "VeskChangePlayerScreen", "CreditsScreen", "MapScreen",
                                 "GameScreen", "LoseScreen", "NewReceptScreen", "TrofyScreen", "HintScreen",
                                 "DialogScreen", "HelpScreen", "CookingBookScreen", "NewIngridientScreen"}) {
            // One factory serves this whole list, so the class does not tell these screens apart.
            // Scripts and expectations address a screen by its name.
            m_gameManager->RegisterScreen(type, &CScriptedScreen::Create);
        }
        m_gameManager->RegisterScreen("StatisticScreen", &CScriptedStatistic::Create);
    }
};

// SetUp and TearDown are run by the test framework and also called directly by the table test,
// once per row. Whatever a row changes must therefore be undone by this pair, or it leaks into the
// next row.
class ScreenFlowTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(engine.Hge()->System_Initiate());
        QX::ReleaseAllServices();
        CStandInScreen::ClearScript();
        // This table is a global and not a service, so releasing the services does not reset it.
        // Without the clearing, the row that fills it would make the new-recipe screen due in
        // later rows.
        g_NewRecepts.clear();
        // The level screen reads the chosen level's file.
        for (const char* file : {"level_1", "level_2", "level_5", "level_11", "bonus_1", "bonus_2", "bonus_4"}) {
            engine->AddFile(std::string("Binary\\") + file + ".bin", std::string());
        }
        // The added player becomes the current one, which Player() below and the rows' Ann()
        // depend on.
        GetPlayerProfiles()->AddPlayer(L"Ann");
        // From here the record is neutral: no help is due, and -1 in the dialog arrays means no
        // dialog is waiting. A row then switches on just what it is about; for instance
        // LevelStartDialog[1] = 2 makes the map's "escape" open the dialog instead of the level.
        Player().HelpBeforeFirstLevel = false;
        Player().MapDialog.fill(-1);
        Player().LevelStartDialog.fill(-1);
        manager = QX::HGENS::GetGameManager();
        application = std::make_unique<CFlowApplication>(engine.Hge());
        // Live() knows the screens through this event alone, so the subscription has to be in
        // place before a test opens its first screen.
        manager->GetScreenCreatedEvent().push_back(QX::MakeDelegate(this, &ScreenFlowTest::OnCreated));
    }
    void TearDown() override {
        // After the table test the framework calls this once more, although the last row has
        // already torn down. The manager is null by then and nothing is left to do.
        if (!manager) return;
        // The order matters: the fixture stops listening, the manager destroys its screens, and
        // the holders kept here are dropped before the application, the manager and finally the
        // services go. A holder kept longer would keep its screen alive past the services.
        manager->GetScreenCreatedEvent().Remove(QX::MakeDelegate(this, &ScreenFlowTest::OnCreated));
        manager->DestroyAllScreens();
        madeScreens.clear();
        application.reset();
        manager.Reset();
        CStandInScreen::ClearScript();
        QX::ReleaseAllServices();
    }

    static CPlayerRecord& Player() { return GetPlayerProfiles()->GetCurrentPlayer(); }

    void OnCreated(THolder<IScreen> screen) {
        const std::string name = screen->GetName();
        created.push_back(name);
        // The holder keeps the screen object alive after the manager has let it go, so Live() can
        // still ask for its name and compare it.
        madeScreens.push_back(screen);
    }

    // "Name layout", with "+" in front of a popup.
    static std::string Describe(IScreen* screen) {
        auto* standIn = dynamic_cast<CStandInScreen*>(screen);
        return (screen->IsPopup() ? "+" : "") + screen->GetName() + " " + (standIn ? standIn->GetLayoutName() : "");
    }
    // Not every screen reports its destruction, so a screen counts as open
    // while the manager still finds it under its name.
    Names Live() const {
        Names names;
        for (const THolder<IScreen>& screen : madeScreens) {
            // The found screen is compared by identity, not just by name. When the flow replaces a
            // title with a fresh title, the lookup returns the new object, so the old one drops
            // out. The list follows the order of creation, which is why the expectations read
            // bottom first.
            if (manager->FindScreen(screen->GetName()) == screen) names.push_back(Describe(screen.Get()));
        }
        return names;
    }

    // Opens the screens, bottom first (a name with "+" in front as a popup).
    void Open(const Names& stack) {
        for (const std::string& entry : stack) {
            if (entry[0] == '+') {
                // A popup is opened in the scene of the screen below it, so an entry with "+"
                // cannot be the first of a stack.
                manager->OpenScreen(entry.substr(1), "", manager->GetTopScreen()->GetScene(), nullptr);
            } else {
                manager->CreateScreen(entry, "", nullptr, nullptr);
                // A plain screen is created without a scene or parent and has to be begun here;
                // the popup branch leaves that to OpenScreen.
                manager->GetTopScreen()->Begin();
            }
        }
    }
    // What Frame returns is dropped here, so a test that cares whether the game goes on has to
    // step the frames itself, as the quitting test does.
    void RunFrames(int count) {
        const float dt = 20.0f;
        for (int i = 0; i < count; ++i) manager->Frame(&dt);
    }

    // Declared first and so destroyed last: the engine outlives the manager, the application and
    // the held screens even if a test ends early.
    Headless::CScopedEngine engine;
    THolder<QX::HGENS::CGameManager> manager;
    std::unique_ptr<CFlowApplication> application;
    Names created;
    std::vector<THolder<IScreen>> madeScreens;
};

// One row of the flow table. The entries of "open" have the form Describe() gives, trailing space
// included. Properties not listed in a row are not checked, so an empty list does not claim that
// nothing was set.
struct FlowCase {
    const char* what;
    Names stack;  // open before, bottom first; the top one closes
    const char* result;
    std::function<void()> state;  // the record and the properties before
    Names open;                   // the open screens after, bottom first
    std::vector<std::pair<const char*, int>> properties;
};

// These two are free functions because the table's lambdas live outside the fixture. They look the
// service up on each call, and so reach the objects made by the current row's SetUp.
QX::CGameProperties& Props() { return *QX::GetGameProperties(); }
CPlayerRecord& Ann() { return GetPlayerProfiles()->GetCurrentPlayer(); }

// The lambdas are merely stored when the table is built and run after the row's SetUp; calling a
// service while building the table would come too early. An example of a row: with the main menu
// over the title, "options" leaves "SplashScreen " and "+MainMenuScreen " as they were, adds
// "+InGameMenuScreen main_menu.options_screen" and turns in_game_option from 1 to 0.
const FlowCase kCases[] = {
    {"title escape with the intro due", {"SplashScreen"}, "escape", [] { Ann().MapDialog[0] = 0; },
     {"DialogScreen dialog.dialog_screen"}, {{"start_level_dialog", 0}}},
    {"title escape, a later map dialog waits for a level", {"SplashScreen"}, "escape", [] { Ann().MapDialog[0] = 4; },
     {"MapScreen ProgressMap.map"}, {}},
    {"title menu opens over the title", {"SplashScreen"}, "menu", [] {},
     {"SplashScreen ", "+MainMenuScreen main_menu.main_menu"}, {}},
    {"a popup's back removes it alone", {"SplashScreen", "+MainMenuScreen"}, "back", [] {}, {"SplashScreen "}, {}},
    {"title quit leaves no screen", {"SplashScreen"}, "quit", [] {}, {}, {}},
    {"player selection's back makes a fresh title", {"SplashScreen", "+VeskChangePlayerScreen"}, "back", [] {},
     {"SplashScreen splash.splash_screen"}, {}},
    {"splash returns to the title", {"MapScreen"}, "splash", [] {}, {"SplashScreen splash.splash_screen"}, {}},
    {"main menu options over the menu", {"SplashScreen", "+MainMenuScreen"}, "options",
     [] { Props().SetInt("in_game_option", 1); },
     {"SplashScreen ", "+MainMenuScreen ", "+InGameMenuScreen main_menu.options_screen"}, {{"in_game_option", 0}}},
    {"level start: help once before the first level", {"MapScreen"}, "escape",
     [] { Ann().HelpBeforeFirstLevel = true; }, {"HelpScreen "}, {{"in_game_help", 1}}},
    {"level start: the level's dialog", {"MapScreen"}, "escape", [] { Ann().LevelStartDialog[1] = 2; },
     {"DialogScreen dialog.dialog_screen"}, {{"start_level_dialog", 1}}},
    {"level start: a due bonus level at the progress level", {"MapScreen"}, "escape",
     [] { Ann().LevelInStage = 5, Ann().SelectedLevel = 5; }, {"GameScreen interfaces.interface"}, {{"level_type", 1}}},
    {"level start: a bonus level already played is normal", {"MapScreen"}, "escape",
     [] { Ann().LevelInStage = 5, Ann().SelectedLevel = 5, Ann().BonusBest[0] = 30; },
     {"GameScreen interfaces.interface"}, {{"level_type", 0}}},
    {"level start: a replay is normal", {"MapScreen"}, "escape",
     [] { Ann().CurrentStage = 2, Ann().LevelInStage = 1, Ann().SelectedLevel = 5; },
     {"GameScreen interfaces.interface"}, {{"level_type", 0}}},
    {"help escape before the first level starts it as normal", {"HelpScreen"}, "escape",
     [] { Props().SetInt("in_game_help", 1), Props().SetInt("level_type", 2); },
     {"GameScreen interfaces.interface"}, {{"in_game_help", 0}, {"level_type", 0}}},
    {"help escape over a level returns to it", {"GameScreen", "+HelpScreen"}, "escape",
     [] { Props().SetInt("in_game_option", 1); }, {"GameScreen "}, {{"in_game_option", 0}}},
    {"help escape from the title's help", {"HelpScreen"}, "escape", [] {}, {"SplashScreen splash.splash_screen"}, {}},
    {"level menu opens the pause menu over it", {"GameScreen"}, "menu", [] {},
     {"GameScreen ", "+InGameMenuScreen main_menu.options_screen"}, {{"in_game_option", 1}}},
    {"level dialog after the level", {"GameScreen"}, "dialog", [] { Ann().MapDialog[0] = 3; },
     {"DialogScreen dialog.dialog_screen"}, {{"start_level_dialog", 0}}},
    {"pause menu back", {"GameScreen", "+InGameMenuScreen"}, "back", [] { Props().SetInt("in_game_option", 1); },
     {"GameScreen "}, {{"in_game_option", 0}}},
    {"lost bonus level replayed as that bonus level", {"GameScreen", "+LoseScreen"}, "replay",
     [] { Props().SetInt("level_type", 3), Ann().SelectedLevel = 23; }, {"GameScreen interfaces.interface"},
     {{"level_type", 3}}},
    {"statistics with new recipes", {"GameScreen", "+StatisticScreen"}, "ok",
     [] {
         // The flag and the recipe table together make the recipe screen due; the row that sets
         // neither goes on to the map.
         Ann().LevelInStage = 2, Ann().SelectedLevel = 2, Ann().LevelJustWon = true;
         g_NewRecepts.assign(50, {}), g_NewRecepts[0] = {"soup"};
     },
     {"GameScreen ", "+NewReceptScreen main_menu.recept_screen"}, {}},
    {"after a bonus level the normal level follows", {"GameScreen", "+StatisticScreen"}, "ok",
     [] { Props().SetInt("level_type", 2); }, {"GameScreen interfaces.interface"}, {{"level_type", 0}}},
    {"after the level its map dialog", {"GameScreen", "+NewReceptScreen"}, "ok", [] { Ann().MapDialog[0] = 1; },
     {"DialogScreen dialog.dialog_screen"}, {{"start_level_dialog", 0}}},
    {"after the level the trophy room's news", {"GameScreen", "+NewReceptScreen"}, "ok",
     [] { Ann().TrophyState[3] = kTrophyNew; }, {"TrofyScreen trofyroom.trofy"}, {{"level_type", 0}}},
    {"after the level the map", {"GameScreen", "+StatisticScreen"}, "ok", [] {}, {"MapScreen ProgressMap.map"},
     {{"level_type", 0}}},
    {"level-start dialog starts the bonus level", {"DialogScreen"}, "escape",
     [] { Props().SetInt("start_level_dialog", 1), Ann().SelectedLevel = 11; }, {"GameScreen interfaces.interface"},
     {{"level_type", 2}}},
    {"recipe book from the trophy room returns there", {"CookingBookScreen"}, "anything",
     [] { Props().SetInt("in_game_book", 1); }, {"TrofyScreen trofyroom.trofy"}, {{"in_game_book", 0}}},
    {"hint escape removes the hint alone", {"GameScreen", "+HintScreen"}, "escape", [] {}, {"GameScreen "}, {}},
    {"recipe book from the menu returns to the title", {"CookingBookScreen"}, "anything", [] {},
     {"SplashScreen splash.splash_screen"}, {}},
};

TEST_F(ScreenFlowTest, AClosedScreenLeadsToTheNextByResultRecordAndProperties) {
    for (const FlowCase& c : kCases) {
        SCOPED_TRACE(c.what);
        SetUp();
        // The state is set before the screens open, so that opening and closing see the same
        // record and properties.
        c.state();
        Open(c.stack);
        // Scripts are keyed by the bare screen name, so the popup mark is cut off: "+LoseScreen"
        // is scripted as "LoseScreen".
        const std::string closing = c.stack.back()[0] == '+' ? c.stack.back().substr(1) : c.stack.back();
        CStandInScreen::ScriptResult(closing, c.result);
        // Three frames are enough for the scripted screen to close and for its successor to be
        // open.
        RunFrames(3);
        EXPECT_EQ(Live(), c.open);
        for (const auto& [key, value] : c.properties) EXPECT_EQ(Props().GetInt(key), value) << key;
        TearDown();
    }
}

TEST_F(ScreenFlowTest, QuittingAsksOverTheUnchangedTopScreenAndNoLeavesIt) {
    // The recipe book moves on at any result it closes with: asking first
    // keeps it open.
    Open({"CookingBookScreen"});
    // Nothing is scripted yet, so the book stays open through these frames.
    RunFrames(2);
    // False keeps the window open for now; the answer to the question decides later.
    EXPECT_FALSE(application->QueryExit());
    EXPECT_EQ(Live(), (Names{"CookingBookScreen ", "+confirm_screen main_menu.confirm_screen"}));
    // A second close of the window while asking asks nothing more.
    EXPECT_FALSE(application->QueryExit());
    EXPECT_EQ(Live().size(), 2u);

    CStandInScreen::ScriptResult("confirm_screen", "no");
    RunFrames(3);
    EXPECT_EQ(Live(), (Names{"CookingBookScreen "}));

    // After a "no" the question can be asked again: the earlier refusal must not count as a
    // question still open.
    EXPECT_FALSE(application->QueryExit());
    CStandInScreen::ScriptResult("confirm_screen", "yes");
    const float dt = 20.0f;
    bool running = true;
    // Frame returns false once the game is to end. The loop stops at that frame, since no further
    // one may run after it, and the limit of 3 keeps a failure from looping for ever.
    for (int i = 0; i < 3 && running; ++i) running = manager->Frame(&dt);
    EXPECT_FALSE(running);
    EXPECT_TRUE(Live().empty());
}

TEST_F(ScreenFlowTest, AHandlerRegisteredTwiceKeepsTheFirst) {
    int calls = 0;
    // The delegate refers to this local object by address, so it has to live until the frames
    // below have run.
    struct CCounter {
        int* calls;
        void Count(THolder<IScreen>) { ++*calls; }
    } counter{&calls};
    application->AddScreenHandler("CreditsScreen", QX::MakeDelegate(&counter, &CCounter::Count));
    // The second handler is a real one of the application. Had it replaced the first, the count
    // would stay 0. The test also needs a screen name for which the application has registered no
    // handler of its own, or the counter would itself come second.
    application->AddScreenHandler("CreditsScreen", QX::MakeDelegate(static_cast<CApplication*>(application.get()), &CApplication::OnFinalScreenClosed));
    Open({"CreditsScreen"});
    CStandInScreen::ScriptResult("CreditsScreen", "ok");
    RunFrames(3);
    EXPECT_EQ(calls, 1);
}

}  // namespace
