#include "tests/support/LayoutPoints.h"
#include "tests/support/PlayThrough.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "framework/app/shell/GameManager.h"
#include "framework/core/StreamEncoding.h"
#include "game/data/CheatClass.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/field/GameField.h"
#include "game/level/orders/Zacaz.h"
#include "game/screens/dialog/DialogScreen.h"
#include "game/screens/hint/HintScreen.h"
#include "tests/support/MemoryStreams.h"
#include "tests/support/PreparedSetting.h"
#include "tests/support/ScriptDriver.h"

namespace QX::Testing {

namespace {
using namespace LayoutPoints;
constexpr const char* kFinalPictureLine = "Play-through: the story's final picture shows";
}  // namespace

// Serves the customers of a normal level as a player does: the shelf or
// device the current order needs next, then the plate once the dish is
// ready, one click at a time and only while the cook stands idle.
class CLevelPlayer {
public:
    bool enabled = false;
    // Steps the story's dialogs with "next" until the final picture shows,
    // which it logs for the script to wait for.
    bool stepsDialogs = false;
    // The script wants painted frames; the working day, captured nowhere,
    // goes unpainted (most of a run's time under the sanitizers otherwise).
    bool paints = true;
    int clicks = 0;

    void OnFrame(int frame) {
        CGameField* field = CurrentGameField;
        const bool serving = enabled && field && field->Phase == &CGameField::StatePlay;
        if (paints && serving == m_painting) {
            m_painting = !serving;
            m_driver->PaintFrames(m_painting);
        }
        if (m_pressed) {
            m_driver->Button(HGEK_LBUTTON, false, 0);
            m_pressed = false;
            return;
        }
        if (stepsDialogs) StepDialog(frame);
        if (!serving || frame - m_lastClick < 5) return;
        // A tutorial hint over the level closes with a click on what it shows.
        const QX::THolder<QX::IScreen> top = QX::HGENS::GetGameManager()->GetTopScreen();
        if (const auto* hint = dynamic_cast<const CHintScreen*>(top.Get())) {
            if (frame - m_lastClick < 50) return;
            const QX::TRect<int>& rect = hint->GetHighlightRect();
            Press(frame, {static_cast<float>(rect.left + rect.right) / 2.0f, static_cast<float>(rect.top + rect.bottom) / 2.0f});
            return;
        }
        if (!field->IsQueueEmpty() || !field->IsParallelEmpty()) return;
        const ZacazHolder order = field->Panel.GetCurrentZacaz();
        if (!order) return;
        QX::TPoint<float> at;
        if (order->IsReadyToServe()) {
            if (!field->IsFlyListEmpty() || !field->Plate) return;
            at = field->Plate->GetPosition();
        } else {
            const VeskObjectHolder needed = field->FindNeededObject(true);
            if (!needed || !needed->GetAnimation()) return;
            at = needed->GetAnimation()->GetPosition();
        }
        Press(frame, at);
    }

private:
    void StepDialog(int frame) {
        const QX::THolder<QX::IScreen> top = QX::HGENS::GetGameManager()->GetTopScreen();
        const auto* dialog = dynamic_cast<const CDialogScreen*>(top.Get());
        if (!dialog || m_finalShown || m_pressed) return;
        const int played = dialog->GetNextStep() - 1;
        const std::vector<DialogStep>& steps = dialog->GetSteps();
        if (played >= 0 && static_cast<std::size_t>(played) < steps.size() &&
            steps[static_cast<std::size_t>(played)].Kind == DialogStepKind::Final &&
            steps[static_cast<std::size_t>(played)].Name == "dialog.final_screen") {
            m_finalShown = true;
            HGE* hge = hgeCreate(HGE_VERSION);
            hge->System_Log("%s", kFinalPictureLine);
            hge->Release();
            return;
        }
        if (frame - m_lastClick >= 100 && dialog->IsLineComplete()) Press(frame, {kDialogNext[0], kDialogNext[1]});
    }

    void Press(int frame, const QX::TPoint<float>& at) {
        m_driver->MoveMouse(at.x, at.y);
        m_driver->Button(HGEK_LBUTTON, true, 0);
        m_pressed = true;
        m_lastClick = frame;
        ++clicks;
    }

    std::unique_ptr<IScriptDriver> m_driver = MakeScriptDriver();
    bool m_pressed = false;
    bool m_painting = true;
    bool m_finalShown = false;
    int m_lastClick = -100;
};

namespace {

// A script that names each screen it waits for and captures its first
// settled frame.
class CScreenScript {
public:
    CScreenScript(CInputScript& script, std::vector<std::string>& screens, std::string run)
        : m_script(script), m_screens(screens), m_run(std::move(run)) {}

    CInputScript& Opens(const std::string& screen, int settleMs = 600, int timeoutMs = 8000) {
        m_screens.push_back(screen);
        m_script.WaitForScreen(screen, settleMs, timeoutMs);
        return m_script.Capture(m_run + std::to_string(++m_count) + "_" + screen);
    }
    CInputScript& Click(const float (&at)[2], int waitMs = 100) { return m_script.Click(at[0], at[1]).Wait(waitMs); }
    // The title after the publisher's pictures, which cannot be skipped, or
    // after a menu: its logo is skipped with a click.
    CInputScript& Title(int timeoutMs = 8000) {
        Opens("SplashScreen", 600, timeoutMs);
        return Click(kTitleLogo, 1500);
    }
    CInputScript& Quit() {
        m_script.Close();
        Opens("confirm_screen");
        return m_script.Press(HGEK_ENTER);
    }
    CInputScript& Script() { return m_script; }

private:
    CInputScript& m_script;
    std::vector<std::string>& m_screens;
    std::string m_run;
    int m_count = 0;
};

// A prepared player's way from the start into the level the map offers.
void FromTheTitleToTheLevel(CScreenScript& s) {
    s.Title(15000);
    s.Click(kTitlePlay);
    s.Opens("MapScreen", 800);
    s.Click(kMapContinue);
    s.Opens("GameScreen", 100);
}

// The cards come in 300 ms apart and fade in over 300 ms: the ninth, the
// most a level brings, stands 3 s after the screen opens.
constexpr int kNewIngredientsSettleMs = 3000;

void ReadTheNewIngredients(CScreenScript& s) {
    s.Opens("NewIngridientScreen", kNewIngredientsSettleMs);
    s.Click(kIngredientsOk, 1500);
}

void FirstStartScript(CScreenScript& s) {
    CInputScript& script = s.Script();
    s.Title(15000);
    s.Click(kTitlePlay);
    s.Opens("new_player_screen").Type("Ann").Wait(100).Press(HGEK_ENTER);
    // The title's comic: four parts, each stepped once it has played.
    script.Wait(200).MoveMouse(kComicNext[0], kComicNext[1]);
    for (int part = 0; part < 4; ++part) script.Wait(1800).Click(kComicNext[0], kComicNext[1]);
    s.Opens("DialogScreen", 900);
    s.Click(kDialogNext, 1500);
    // The second line leads to the phone call, which the player skips.
    s.Click(kDialogNext, 5500);
    s.Click(kDialogSkip);
    // A first visit plays the arrival on the map before its buttons answer.
    s.Opens("MapScreen", 4500);
    s.Click(kMapContinue);
    s.Opens("HelpScreen");
    s.Click(kHelpNext, 1200);
    s.Click(kHelpSkip);
    s.Opens("GameScreen", 100);
    ReadTheNewIngredients(s);
    // The level player serves until closing time.
    s.Opens("StatisticScreen", 400, 130000);
    // The first "ok" hurries the count-up, the second leaves.
    script.Press(HGEK_ENTER).Wait(1200).Press(HGEK_ENTER);
    s.Opens("NewReceptScreen");
    s.Click(kRecipesOk);
    // The story goes on before the next level.
    s.Opens("DialogScreen", 900);
    s.Click(kDialogSkip);
    // The money won is news for the trophy room, which shows first.
    s.Opens("TrofyScreen", 1200);
    s.Click(kFloorIcon, 400);
    s.Click(kRoomBuy, 1500);
    s.Click(kRoomExit);
    s.Opens("MapScreen", 3500);
    s.Click(kMapMenu);
    s.Title();
    s.Click(kTitleMenu);
    s.Opens("MainMenuScreen");
    s.Click(kMainMenuBook);
    s.Opens("CookingBookScreen", 400);
    s.Click(kBookNext, 1300);
    script.Press(HGEK_ESCAPE);
    s.Title();
    s.Click(kTitleMenu);
    s.Opens("MainMenuScreen");
    s.Click(kMainMenuOptions);
    s.Opens("InGameMenuScreen");
    s.Click(kOptionsOk);
    s.Title();
    s.Click(kTitleHighScores);
    s.Opens("HighScoreScreen");
    s.Click(kHighScoresBack);
    s.Title();
    s.Quit();
}

void BonusAndLostLevelScript(CScreenScript& s) {
    CInputScript& script = s.Script();
    FromTheTitleToTheLevel(s);
    s.Opens("BonusHelpScreen");
    s.Click(kBonusHelpOk);
    script.WaitForLog("Destroy screen \"BonusHelpScreen\"", 3000).Wait(800);
    for (const auto& thing : kBonusThings) script.Click(thing[0], thing[1]).Wait(300);
    script.WaitForLog("Bonus level 1 over", 40000);
    s.Opens("StatisticScreen", 400, 20000);
    script.Press(HGEK_ENTER).Wait(1200).Press(HGEK_ENTER);
    // The normal level at the bonus level's place follows at once.
    s.Opens("GameScreen", 100);
    ReadTheNewIngredients(s);
    script.Wait(1500).Press(HGEK_0 + 9);
    s.Opens("LoseScreen");
    s.Click(kLoseReplay);
    s.Opens("GameScreen", 100);
    ReadTheNewIngredients(s);
    script.Wait(1000);
    s.Quit();
}

void LastStageScript(CScreenScript& s) {
    CInputScript& script = s.Script();
    FromTheTitleToTheLevel(s);
    ReadTheNewIngredients(s);
    // The last level won leads straight into the story's last dialog,
    // stepped line by line to its final picture, which a click leaves.
    script.Wait(1500).Press(HGEK_0 + 1);
    s.Opens("DialogScreen", 900);
    script.WaitForLog(kFinalPictureLine, 60000).Wait(1500).Capture("final_screen");
    s.Click(kDialogNext);
    script.WaitForLog("Destroy screen \"DialogScreen\"", 5000).WaitForLog("Create screen", 8000).Wait(1000);
    s.Quit();
}

// A player at the given place with the title's comic seen and no dialog,
// help or tutorial due before it.
std::vector<std::uint8_t> PreparedSetting(int stage, int levelInStage, int level) {
    return SettingWithAnn([&](CPlayerRecord& ann) {
        ann.TutorialDue.fill(false);
        ann.CurrentStage = stage;
        ann.LevelInStage = levelInStage;
        ann.SelectedLevel = level;
        // Only the dialogs of the levels before it were seen.
        const CPlayerRecord fresh;
        for (std::size_t slot = static_cast<std::size_t>(std::max(level, 0)); slot < ann.MapDialog.size(); ++slot)
            ann.MapDialog[slot] = fresh.MapDialog[slot];
        for (int i = 0; i + 1 < level && i < kLevelCount; ++i) ann.LevelRank[static_cast<std::size_t>(i)] = 2;
    });
}

// The file is replaced whole by a rename: a new inode, time or size is a
// new save. -1 when there is none.
long long FileStamp(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0) return -1;
    return static_cast<long long>(info.st_mtim.tv_sec) * 1000000000LL + info.st_mtim.tv_nsec +
           static_cast<long long>(info.st_ino) * 31 + info.st_size;
}

}  // namespace

CPlayThrough::CPlayThrough(CProgramRun& program, EPlayRun run, bool drawPixels)
    : m_program(program), m_run(run), m_player(std::make_unique<CLevelPlayer>()) {
    m_script.DrawPixels(drawPixels).TimeLimit(run == EPlayRun::FirstStart ? 300000 : 120000);
    const std::string setting = program.SaveFolder() + "Setting";
    switch (run) {
        case EPlayRun::FirstStart: {
            std::remove(setting.c_str());
            m_player->enabled = true;
            m_player->paints = drawPixels;
            CScreenScript s(m_script, m_screens, "a");
            FirstStartScript(s);
            break;
        }
        case EPlayRun::BonusAndLostLevel: {
            program.PutSaveFile("Setting", PreparedSetting(1, 5, 5));
            CScreenScript s(m_script, m_screens, "b");
            BonusAndLostLevelScript(s);
            break;
        }
        case EPlayRun::LastStage: {
            program.PutSaveFile("Setting", PreparedSetting(7, 7, 50));
            m_player->stepsDialogs = true;
            CScreenScript s(m_script, m_screens, "c");
            LastStageScript(s);
            break;
        }
    }
}

CPlayThrough::~CPlayThrough() = default;

int CPlayThrough::Clicks() const { return m_player->clicks; }

void CPlayThrough::OnFrame(int frame) {
    // The prepared runs finish and lose their levels with the level's debug
    // keys, which answer while the typed-code flag is on.
    if (m_run != EPlayRun::FirstStart) GetCheatClass()->CheatEnabled = true;
    m_player->OnFrame(frame);
    const std::string path = m_program.SaveFolder() + "Setting";
    const long long stamp = FileStamp(path);
    if (stamp == -1 || stamp == m_lastStamp) return;
    m_lastStamp = stamp;
    std::ifstream file(path, std::ios::binary);
    m_saves.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

SRunResult CPlayThrough::Run() {
    // The prepared file is not a save of this run.
    m_saves.clear();
    m_lastStamp = FileStamp(m_program.SaveFolder() + "Setting");
    m_program.SetFrameObserver([this](int frame) { OnFrame(frame); });
    SRunResult result = m_program.Run(m_script);
    m_program.SetFrameObserver({});
    return result;
}

std::function<void(int)> LevelServer(const bool* serving) {
    const std::shared_ptr<CLevelPlayer> player = std::make_shared<CLevelPlayer>();
    // The run's painting is left as the script has it.
    player->paints = false;
    return [player, serving](int frame) {
        player->enabled = *serving;
        player->OnFrame(frame);
    };
}

std::vector<std::string> ScreenSequence(const SRunResult& result) {
    static const std::string head = "Create screen \"";
    std::vector<std::string> screens;
    for (const std::string& line : result.log) {
        const std::size_t at = line.find(head);
        if (at == std::string::npos) continue;
        const std::size_t from = at + head.size();
        const std::size_t to = line.find('"', from);
        if (to != std::string::npos) screens.push_back(line.substr(from, to - from));
    }
    return screens;
}

std::vector<std::string> MissingResources(const SRunResult& result) {
    static const char* const kParts[] = {
        "\" not found",     // modules and animations
        "NOT FOUND",        // sounds
        "Can't find font",  //
        "does not exist",   // textures
        "Can't load",       // pictures
        "Can't find screen",
        "[W] PARTICLE",  // presets and their textures
        "is missing",    // pieces of order cards and dialogs
        "Text \"",       // text keys
        "is not in the pack",
    };
    std::vector<std::string> missing;
    for (const std::string& line : result.log)
        for (const char* part : kParts)
            if (line.find(part) != std::string::npos) {
                if (std::find(missing.begin(), missing.end(), line) == missing.end()) missing.push_back(line);
                break;
            }
    return missing;
}

}  // namespace QX::Testing
