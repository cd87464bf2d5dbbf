// Every screen and popup of the game as a player meets it, reached by the
// real program with scripted input and drawn for real, each inspected on its
// settled picture (tests/support/ScreenInspector.h) and kept in the build
// folder's "gallery" as <number>_<name>.png, numbered in the order a player
// meets them. Each run starts from a prepared player so it stays short; the
// level's debug keys end levels at once (the typed-code flag is set).
#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "framework/core/GameProperties.h"
#include "game/data/CheatClass.h"
#include "game/data/PlayerProfiles.h"
#include "tests/support/LayoutPoints.h"
#include "tests/support/PlayThrough.h"
#include "tests/support/PreparedSetting.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScreenInspector.h"

namespace {

using QX::Testing::CInputScript;
using QX::Testing::CProgramRun;
using QX::Testing::CScreenInspector;
using QX::Testing::SCapturedFrame;
using QX::Testing::SRunResult;
using namespace QX::Testing::LayoutPoints;

// The first trophy a level wins (the ones before it are bought).
constexpr std::size_t kWonTrophy = 21;
// The tutorial's row of the trophy room's buy hint.
constexpr std::size_t kBuyHintRow = 8;

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A fault's line with every number written as '#', so that a fault keeps
// its shape when its pixel counts move.
std::string Shape(const std::string& line) {
    std::string shape;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) {
            shape += line[i];
            continue;
        }
        while (i + 1 < line.size() && (std::isdigit(static_cast<unsigned char>(line[i + 1])) || line[i + 1] == '.')) ++i;
        shape += '#';
    }
    return shape;
}

// The faults known to be open, as shapes (KnownFaults.txt, one a line, where
// '*' stands for what varies from run to run, such as the dish a customer
// orders): they are reported, not failed on, until their content is mended,
// so that any other fault fails the run.
std::vector<std::string> KnownFaults() {
    std::vector<std::string> known;
    std::ifstream file(QUENDOLIN_KNOWN_FAULTS);
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '#') known.push_back(Shape(line));
    return known;
}

// The faults that are not known to be open.
std::vector<std::string> NewFaults(const std::vector<std::string>& faults) {
    const std::vector<std::string> known = KnownFaults();
    std::vector<std::string> fresh;
    for (const std::string& fault : faults)
        if (std::none_of(known.begin(), known.end(), [&](const std::string& pattern) {
                return fnmatch(pattern.c_str(), Shape(fault).c_str(), FNM_NOESCAPE) == 0;
            }))
            fresh.push_back(fault);
    return fresh;
}

void ExpectNoNewFaults(const CScreenInspector& inspector) {
    const std::vector<std::string> fresh = NewFaults(inspector.Violations());
    EXPECT_TRUE(fresh.empty()) << fresh.size() << " faults a player sees:\n" << Joined(fresh);
    if (fresh.size() < inspector.Violations().size())
        std::printf("%zu known faults still show:\n%s", inspector.Violations().size() - fresh.size(),
                    inspector.Report().c_str());
}

// The player plays with the game's own mouse cursor. Her record takes the
// cursor from the settings when the file is written, so they say so too.
void TheGamesCursor(CPlayerRecord& player) {
    player.CustomCursor = true;
    QX::GetGameProperties()->SetInt("CustomCursor", 1);
}

// A player at the given place with the title's comic seen, no dialog, help
// or tutorial due, and the game's own mouse cursor.
std::vector<std::uint8_t> PlayerAt(int stage, int levelInStage, int level, int recipesLearned = 0) {
    return QX::Testing::SettingWithAnn([&](CPlayerRecord& ann) {
        ann.TutorialDue.fill(false);
        TheGamesCursor(ann);
        ann.RecipesLearned = recipesLearned;
        ann.CurrentStage = stage;
        ann.LevelInStage = levelInStage;
        ann.SelectedLevel = level;
        for (int i = 0; i + 1 < level && i < kLevelCount; ++i) ann.LevelRank[static_cast<std::size_t>(i)] = 2;
    });
}

// One run: the script, the inspection of every named shot, the checks.
class CGalleryRun {
public:
    CGalleryRun() : m_inspector(QX::Testing::GalleryFolder()) {
        m_script.TimeLimit(180000);
        m_program.SetCaptureObserver([this](const SCapturedFrame& frame) { m_inspector.Inspect(frame.name); });
        // The debug keys answer while the typed-code flag is on.
        m_program.SetFrameObserver([this](int) {
            GetCheatClass()->CheatEnabled = true;
            m_inspector.Watch();
        });
    }

    CInputScript& Script() { return m_script; }
    // Serves the level's customers by clicks until the shot is taken.
    void ServeUntil(const std::string& shot) {
        m_serving = true;
        m_program.SetCaptureObserver([this, shot](const SCapturedFrame& frame) {
            m_inspector.Inspect(frame.name);
            if (frame.name == shot) m_serving = false;
        });
        m_program.SetFrameObserver([this, serve = QX::Testing::LevelServer(&m_serving)](int frame) {
            GetCheatClass()->CheatEnabled = true;
            m_inspector.Watch();
            serve(frame);
        });
    }
    CProgramRun& Program() { return m_program; }

    // Waits for the screen, lets it settle and inspects it as `shot`.
    CInputScript& Opens(const std::string& screen, const std::string& shot, int settleMs = 800, int timeoutMs = 10000) {
        m_shots.push_back(shot);
        return m_script.WaitForScreen(screen, settleMs, timeoutMs).Capture(shot);
    }
    // Inspects what shows now.
    CInputScript& Shot(const std::string& shot) {
        m_shots.push_back(shot);
        return m_script.Capture(shot);
    }
    CInputScript& Click(const float (&at)[2], int waitMs = 100) { return m_script.Click(at[0], at[1]).Wait(waitMs); }
    CInputScript& ClickPart(const std::string& part, int waitMs = 100) { return m_script.ClickPart(part).Wait(waitMs); }
    // The title, its logo skipped with a click.
    CInputScript& Title(const std::string& shot = {}) {
        m_script.WaitForScreen("SplashScreen", 600, 15000);
        Click(kTitleLogo, 1500);
        return shot.empty() ? m_script : Shot(shot);
    }
    // The window's close box, its question, and yes.
    void Quit(const std::string& shot = {}) {
        m_script.Close();
        if (shot.empty()) m_script.WaitForScreen("confirm_screen");
        else Opens("confirm_screen", shot, 600);
        m_script.Press(HGEK_ENTER);
    }

    // Runs the script and checks the run and every shot.
    const SRunResult& RunAndCheck() {
        m_result = m_program.Run(m_script);
        const SRunResult& result = m_result;
        EXPECT_TRUE(result.ended) << result.Report();
        EXPECT_TRUE(result.errors.empty()) << result.Report();
        std::vector<std::string> missing = QX::Testing::MissingResources(result);
        // A card without its object's description shows an empty name plate.
        for (const std::string& line : result.LogLinesWith("has no description"))
            if (std::find(missing.begin(), missing.end(), line) == missing.end()) missing.push_back(line);
        EXPECT_TRUE(missing.empty()) << "asked for and not in the pack:\n" << Joined(missing);
        EXPECT_EQ(m_inspector.Inspected(), m_shots) << "screens not reached:\n" << result.Report();
        ExpectNoNewFaults(m_inspector);
        // The frames as the program drew them, with the mouse cursor, are
        // looked at by eye (the inspector draws the screen without it).
        EXPECT_TRUE(m_program.WriteFrames(result));
        return m_result;
    }

private:
    SRunResult m_result;
    bool m_serving = false;
    CProgramRun m_program;
    CInputScript m_script;
    CScreenInspector m_inspector;
    std::vector<std::string> m_shots;
};

// From the title through the map into the level it offers; the map is
// inspected as `mapShot` when one is named.
void FromTheTitleToTheLevel(CGalleryRun& run, const std::string& mapShot = {}) {
    run.Title();
    run.ClickPart("_item_play");
    if (mapShot.empty()) run.Script().WaitForScreen("MapScreen", 1500);
    else run.Opens("MapScreen", mapShot, 1500);
    run.ClickPart("_item_continue");
}

// A normal level opens with its new ingredients, closed with "ok".
void PastTheNewIngredients(CGalleryRun& run, int waitMs) {
    run.Script().WaitForScreen("GameScreen", 100);
    run.Script().WaitForScreen("NewIngridientScreen", 1000);
    run.ClickPart("_item_ok", waitMs);
}

// A first start: the publisher's splash, the title, a new player, the
// comic, the story's first dialog with its phone call, the map's arrival,
// the help pages and level 1 with its new ingredients and first hint.
TEST(Gallery, AFirstStartFromThePublishersSplashIntoTheFirstLevel) {
    CGalleryRun run;
    CInputScript& script = run.Script();
    run.Opens("splash_screen2", "01_publisher_splash", 1500);
    run.Title("02_title");
    script.Click(kTitleLogo[0] - 300, 420).Wait(100);
    run.Opens("new_player_screen", "03_new_player", 600).Type("Ann").Wait(200);
    run.Shot("04_new_player_typed").Press(HGEK_ENTER);
    script.Wait(200).MoveMouse(kComicNext[0], kComicNext[1]);
    for (int part = 1; part <= 4; ++part) {
        script.Wait(1800);
        run.Shot("0" + std::to_string(4 + part) + "_comic_" + std::to_string(part));
        run.Click(kComicNext, 0);
    }
    run.Opens("DialogScreen", "09_story_dialog", 1500);
    run.Click(kDialogNext, 1500);
    run.Shot("10_story_dialog_next_line");
    run.Click(kDialogNext, 5500);
    run.Shot("11_story_phone");
    run.Click(kDialogSkip);
    run.Opens("MapScreen", "12_map_arrival", 4500);
    script.MoveMouse(kStageOneHeroine[0], kStageOneHeroine[1]).Wait(800);
    run.Shot("13_map_hint");
    script.MoveMouse(400, 300).Wait(100);
    run.ClickPart("_item_continue");
    run.Opens("HelpScreen", "14_help_1", 1000);
    for (int page = 2; page <= 5; ++page) {
        run.Click(kHelpNext, 1200);
        run.Shot(std::to_string(13 + page) + "_help_" + std::to_string(page));
    }
    // The last page's "next" starts the level.
    run.Click(kHelpNext);
    script.WaitForScreen("GameScreen", 100);
    // The seven cards come in 300 ms apart, each fading in over 300 ms.
    run.Opens("NewIngridientScreen", "19_new_ingredients", 2700);
    run.ClickPart("_item_ok");
    // The tutorial's first hint opens over the level once two orders wait.
    run.Opens("HintScreen", "20_level_first_hint", 1000, 40000);
    run.Quit("21_confirm_quit");
    const SRunResult& result = run.RunAndCheck();
    // Each part of the comic shows a picture of its own: a quarter of the
    // screen at least changes from the shot before.
    std::string before = "02_title";
    for (int part = 1; part <= 4; ++part) {
        const std::string shot = "0" + std::to_string(4 + part) + "_comic_" + std::to_string(part);
        const SCapturedFrame* now = result.Capture(shot);
        const SCapturedFrame* then = result.Capture(before);
        ASSERT_TRUE(now && then) << shot;
        EXPECT_GT(now->DifferingPixels(*then), now->argb.size() / 4)
            << shot << " shows no picture of its own: it hardly differs from " << before;
        before = shot;
    }
}

// Level 1 played by a prepared player: its customers and order cards, the
// pause menu with each of its questions, a lost day and the lose screen, a
// won day with its statistics and new recipes, the trophy room after it.
TEST(Gallery, TheFirstLevelItsPauseMenuLoseAndWin) {
    CGalleryRun run;
    CInputScript& script = run.Script();
    // A trophy won and not yet shown: the room opens with its news.
    ASSERT_TRUE(run.Program().PutSaveFile("Setting", QX::Testing::SettingWithAnn([](CPlayerRecord& ann) {
                                              ann.TutorialDue.fill(false);
                                              ann.TutorialDue[kBuyHintRow] = true;
                                              TheGamesCursor(ann);
                                              ann.TrophyState[kWonTrophy] = kTrophyNew;
                                          })));
    FromTheTitleToTheLevel(run, "23_map");
    PastTheNewIngredients(run, 9000);
    run.Shot("24a_level_customers");
    run.ClickPart("_item_menu");
    run.Opens("InGameMenuScreen", "25_pause_menu");
    const char* const kQuestions[][2] = {{"_item_main_menu", "26_confirm_title"},
                                         {"_item_replay", "27_confirm_replay"},
                                         {"_item_map", "28_confirm_map"}};
    for (const auto& question : kQuestions) {
        run.ClickPart(question[0]);
        run.Opens("confirm_screen", question[1], 600);
        script.Press(HGEK_ESCAPE).Wait(600);
    }
    run.ClickPart("_item_continue", 1000);
    // The help opened over the level, its pages drawn over the kitchen, skipped.
    run.ClickPart("_item_help");
    run.Opens("HelpScreen", "28b_help_over_the_level", 1200);
    run.Click(kHelpSkip, 1000);
    script.Press(HGEK_0 + 9);
    run.Opens("LoseScreen", "29_lose");
    run.Click(kLoseReplay);
    PastTheNewIngredients(run, 1500);
    script.Press(HGEK_0 + 1);
    run.Opens("StatisticScreen", "30_statistics", 400);
    script.Press(HGEK_ENTER).Wait(1500);
    run.Shot("31_statistics_counted").Press(HGEK_ENTER);
    run.Opens("NewReceptScreen", "32_new_recipes");
    run.ClickPart("_item_ok");
    script.WaitForScreen("TrofyScreen", 100);
    run.Opens("NewArtefactScreen", "33_new_artefact", 1200, 4000).Press(HGEK_ENTER);
    script.WaitForLog("Destroy screen \"NewArtefactScreen\"", 3000).Wait(1500);
    run.Shot("34_trophy_room");
    run.Click(kFloorIcon, 600);
    run.Shot("35_trophy_buy_hint");
    run.Click(kRoomBuy, 1500);
    run.Click(kRoomExit);
    run.Opens("MapScreen", "36_map_after_level", 3000);
    run.Quit();
    run.RunAndCheck();
}

// Level 1 served by clicks: the customers, their orders and balloons, the
// money growing beside its coin.
TEST(Gallery, TheFirstLevelServedByClicks) {
    CGalleryRun run;
    CInputScript& script = run.Script();
    ASSERT_TRUE(run.Program().PutSaveFile("Setting", PlayerAt(1, 1, 1)));
    run.ServeUntil("24c_level_served_later");
    FromTheTitleToTheLevel(run);
    PastTheNewIngredients(run, 15000);
    run.Shot("24b_level_served");
    script.Wait(15000);
    run.Shot("24c_level_served_later");
    script.Wait(1000);
    run.Quit();
    run.RunAndCheck();
}

// The map in the second stage: the stars won, the rank, a level's tooltip.
TEST(Gallery, TheMapInTheSecondStage) {
    CGalleryRun run;
    CInputScript& script = run.Script();
    ASSERT_TRUE(run.Program().PutSaveFile("Setting", QX::Testing::SettingWithAnn([](CPlayerRecord& ann) {
                                              ann.TutorialDue.fill(false);
                                              TheGamesCursor(ann);
                                              ann.CurrentStage = 2;
                                              ann.LevelInStage = 3;
                                              ann.LevelJustWon = true;
                                              for (int level = 0; level < 7; ++level)
                                                  ann.LevelRank[static_cast<std::size_t>(level)] = 1 + level % 3;
                                              ann.TrophyMoney = 1250;
                                          })));
    run.Title();
    run.ClickPart("_item_play");
    run.Opens("MapScreen", "37_map_stage_two", 3000);
    script.MoveMouse(kLevel6Star[0], kLevel6Star[1]).Wait(800);
    run.Shot("38_map_star_tooltip");
    run.Quit();
    run.RunAndCheck();
}

// From the title: the main menu, the credits, the options, the recipe book
// with a turn to a recipe learned and a tab, the high scores, the help with
// its sixth page, the change of player with a name that exists, a new
// player and a removal.
TEST(Gallery, TheTitlesMenusAndPopups) {
    CGalleryRun run;
    CInputScript& script = run.Script();
    ASSERT_TRUE(run.Program().PutSaveFile("Setting", PlayerAt(1, 1, 1, 2)));
    run.Title();
    run.ClickPart("_item_menu");
    run.Opens("MainMenuScreen", "40_main_menu");
    run.ClickPart("_item_credits");
    run.Opens("CreditsScreen", "41_credits");
    run.ClickPart("_item_ok");
    // Back in the main menu, Escape leads back to the title.
    script.WaitForLog("Destroy screen \"CreditsScreen\"", 3000).Wait(800).Press(HGEK_ESCAPE);
    script.WaitForLog("Destroy screen \"MainMenuScreen\"", 3000).Wait(800);
    run.ClickPart("_item_menu");
    script.WaitForScreen("MainMenuScreen");
    run.ClickPart("_item_options");
    run.Opens("InGameMenuScreen", "42_options");
    // The game's cursor switched off leaves no picture of itself behind.
    run.Click(kCursorBox, 300);
    run.Shot("42b_options_without_the_games_cursor");
    run.Click(kCursorBox, 300);
    run.ClickPart("_item_ok");
    run.Title();
    run.ClickPart("_item_menu");
    script.WaitForScreen("MainMenuScreen");
    run.ClickPart("_item_cooking_book");
    run.Opens("CookingBookScreen", "43_book_spread_1", 1000);
    run.Click(kBookNext, 360);
    run.Shot("44_book_turning");
    script.Wait(1000);
    run.Shot("45_book_spread_2");
    run.Click(kBookIngredientsTab, 1300);
    run.Shot("46_book_ingredients_tab");
    script.Press(HGEK_ESCAPE);
    run.Title();
    run.ClickPart("_item_hight_score");
    run.Opens("HighScoreScreen", "47_high_scores");
    run.ClickPart("_item_back");
    run.Title();
    // The help from the title has a sixth page; past it the title comes back.
    run.ClickPart("_item_help");
    run.Opens("HelpScreen", "47b_help_from_the_title", 1000);
    for (int page = 2; page <= 6; ++page) run.Click(kHelpNext, 1200);
    run.Shot("47c_help_6");
    run.Click(kHelpNext);
    run.Title();
    run.ClickPart("_item_player");
    run.Opens("VeskChangePlayerScreen", "48_change_player");
    run.ClickPart("_item_new");
    run.Opens("new_player_screen", "49_new_player_over_list", 600).Type("Ann").Wait(100).Press(HGEK_ENTER);
    run.Opens("CreditsScreen", "50_name_exists", 600);
    script.Press(HGEK_ENTER);
    // The message leaves the player list on top.
    script.WaitForLog("Destroy screen \"CreditsScreen\"", 3000).Wait(800);
    run.ClickPart("_item_new");
    script.WaitForScreen("new_player_screen").Type("Bob").Wait(100).Press(HGEK_ENTER);
    script.WaitForLog("Destroy screen \"new_player_screen\"", 3000).Wait(800);
    run.Shot("51_change_player_two");
    run.ClickPart("_item_remove");
    run.Opens("confirm_screen", "52_confirm_remove", 600);
    script.Press(HGEK_ESCAPE).Wait(600);
    run.ClickPart("_item_ok");
    run.Title("53_title_again");
    run.Quit();
    run.RunAndCheck();
}

// From the title to the bonus level the map offers, past its help.
void IntoTheBonusLevel(CGalleryRun& run, const std::string& helpShot, int settleMs) {
    FromTheTitleToTheLevel(run);
    run.Opens("BonusHelpScreen", helpShot);
    run.ClickPart("_item_ok");
    run.Script().WaitForLog("Destroy screen \"BonusHelpScreen\"", 3000).Wait(settleMs);
}

// A search bonus level: its help, the picture to search, its statistics.
TEST(Gallery, ASearchBonusLevel) {
    CGalleryRun run;
    CInputScript& script = run.Script();
    ASSERT_TRUE(run.Program().PutSaveFile("Setting", PlayerAt(1, 5, 5)));
    IntoTheBonusLevel(run, "60_bonus_search_help", 800);
    run.Shot("61_bonus_search");
    for (const auto& thing : kBonusThings) script.Click(thing[0], thing[1]).Wait(300);
    script.WaitForLog("Bonus level 1 over", 40000);
    run.Opens("StatisticScreen", "62_bonus_statistics", 400, 20000);
    run.Quit();
    run.RunAndCheck();
}

// A catch bonus level: its help and the things flying across the kitchen.
TEST(Gallery, ACatchBonusLevel) {
    CGalleryRun catchRun;
    ASSERT_TRUE(catchRun.Program().PutSaveFile("Setting", PlayerAt(6, 7, 41)));
    IntoTheBonusLevel(catchRun, "63_bonus_catch_help", 2300);
    catchRun.Shot("64_bonus_catch");
    catchRun.Quit();
    catchRun.RunAndCheck();
}

// The last level won leads into the story's last dialog and its final
// picture (the play-through's own run, each of its screens inspected).
TEST(Gallery, TheLastLevelIntoTheStorysEnding) {
    CProgramRun program;
    CScreenInspector inspector(QX::Testing::GalleryFolder());
    int shot = 70;
    program.SetCaptureObserver(
        [&](const SCapturedFrame& frame) { inspector.Inspect(std::to_string(shot++) + "_" + frame.name); });
    QX::Testing::CPlayThrough play(program, QX::Testing::EPlayRun::LastStage);
    const SRunResult result = play.Run();
    EXPECT_TRUE(result.ended) << result.Report();
    EXPECT_TRUE(result.errors.empty()) << result.Report();
    EXPECT_NE(result.Capture("final_screen"), nullptr);
    ExpectNoNewFaults(inspector);
}

}  // namespace
