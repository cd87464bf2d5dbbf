/*
 * Runs one level from loading its field to recording the outcome in the player's profile. OnLoaded
 * builds the field and background and subscribes to keys and pause events; from then on
 * PhaseActive calls whatever step m_step points to. StepLevel updates the field until it finishes,
 * then hands over to OnLevelWon or ShowLoseScreen, which open the next screen and switch to
 * StepNothing so that the outcome is handled once. A level that fails to load sets a flag instead,
 * and PhaseActive closes the screen back to the map.
 */
#include "game/screens/level/GameScreen.h"

#include "framework/app/controls/ButtonControl.h"
#include "framework/app/shell/GameManager.h"
#include "framework/app/shell/Keyset.h"
#include "framework/core/Delegate.h"
#include "framework/core/EngineRef.h"
#include "framework/core/GameProperties.h"
#include "framework/core/TextEncoding.h"
#include "framework/media/Scene.h"
#include "game/data/CheatClass.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/field/GameField.h"
#include "game/level/field/GameScene.h"
#include "game/level/field/HansvelGameField.h"
#include "game/level/talk/Speech.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/help/NewIngridientScreen.h"
#include "game/screens/level/LevelContent.h"
#include "game/screens/level/LoseScreen.h"
#include "game/screens/level/StatisticScreen.h"

namespace {

constexpr const char* kMapResult = "map_screen";
constexpr const char* kDialogResult = "dialog";
constexpr const char* kStatisticLayout = "main_menu.statistic_screen";
constexpr const char* kStatisticBonusLayout = "main_menu.statistic_screen_bonus";
constexpr const char* kLoseLayout = "main_menu.lose_screen";
constexpr int kPauseLayer = 10000;
// The last level before the seventh stage, whose wins end in a dialog.
constexpr int kLastLevelBeforeFinal = 43;
constexpr int kDebugWinKey = QX::KEY_DIGIT_0 + 1;
constexpr int kDebugFinishKey = QX::KEY_DIGIT_0 + 9;

// The entry of a per-level array for a global level number (1 to 50), or of
// the bonus array for a bonus number (1 to 6); null outside, so that a level
// number past the table touches nothing.
template <std::size_t N>
int* Slot(std::array<int, N>& entries, int number) {
    if (number < 1 || number > static_cast<int>(N)) return nullptr;
    return &entries[static_cast<std::size_t>(number - 1)];
}

void Log(const char* format, const char* text) {
    QX::CEngineRef engine;
    if (engine.Get()) engine->System_Log(format, text);
}

}  // namespace

// Bonus levels are named by the profile's bonus number, and a number below 1 gives an empty name.
// For a normal level a file set by the level editor wins over the selected level, which otherwise
// gives for example level_12.bin.
std::string LevelFileName(int levelType) {
    const QX::THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
    if (levelType != 0) {
        const int bonus = profiles->GetBonusNumber();
        return bonus < 1 ? std::string() : "Binary\\bonus_" + std::to_string(bonus) + ".bin";
    }
    const std::wstring editorFile = QX::GetGameProperties()->GetString("TestLevelFromLevelEditor");
    if (!editorFile.empty()) return QX::WideToUtf8(editorFile);
    return "Binary\\level_" + std::to_string(profiles->GetCurrentPlayer().SelectedLevel) + ".bin";
}

std::string LevelMusic(int level) {
    const int stage = StageOfLevel(level);
    if (stage < 1) return "";
    // Earlier stages have one track each, while in the last stage each level has its own: level 45
    // gives 45 - 43 = 2, so "music_2". A number outside 1 to kStageCount - 1 gives no music.
    const int track = stage < kStageCount ? stage : level - kLastLevelBeforeFinal;
    if (track < 1 || track >= kStageCount) return "";
    return "music_" + std::to_string(track);
}

void CGameScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CGameScreen(); }

CGameScreen::~CGameScreen() {
    // A screen dropped without being destroyed must leave no listener behind.
    Unsubscribe();
    // Repeats the clearing of OnDestroyed for a screen that never got that call; after it the
    // holder is already null.
    if (m_field) m_field->Clear();
    m_field.Reset();
    m_background.Reset();
    m_pauseOverlay.Reset();
}

// The flag keeps the three listeners from being added twice, which would handle each key twice.
void CGameScreen::Subscribe() {
    if (m_subscribed) return;
    QX::GetKeyset()->GetKeyDownEvent().push_back(QX::MakeDelegate(this, &CGameScreen::OnKey));
    const QX::THolder<QX::HGENS::CGameManager> manager = QX::HGENS::GetGameManager();
    manager->GetResumeEvent().push_back(QX::MakeDelegate(this, &CGameScreen::OnResume));
    manager->GetPauseEvent().push_back(QX::MakeDelegate(this, &CGameScreen::RenderPaused));
    m_subscribed = true;
}

void CGameScreen::Unsubscribe() {
    if (!m_subscribed) return;
    // A delegate built from the same object and method stands for the one Subscribe added, so
    // these lines must match that method one for one.
    QX::UnsubscribeDelegate(QX::GetKeyset()->GetKeyDownEvent(), QX::MakeDelegate(this, &CGameScreen::OnKey));
    const QX::THolder<QX::HGENS::CGameManager> manager = QX::HGENS::GetGameManager();
    QX::UnsubscribeDelegate(manager->GetResumeEvent(), QX::MakeDelegate(this, &CGameScreen::OnResume));
    QX::UnsubscribeDelegate(manager->GetPauseEvent(), QX::MakeDelegate(this, &CGameScreen::RenderPaused));
    m_subscribed = false;
}

void CGameScreen::OnLoaded() {
    FireScreenEvent(m_loaded);

    m_pauseOverlay = m_scene->CreateAnimation("pause_screen");
    if (m_pauseOverlay) {
        // The overlay is prepared once and kept hidden and still; RenderPaused shows it just for
        // the frame it draws.
        m_pauseOverlay->SetShown(false);
        m_pauseOverlay->SetLayer(kPauseLayer);
        m_pauseOverlay->SetPositionXY(400.0f, 300.0f);
        m_pauseOverlay->PlayPart("_show", 0, false);
        m_pauseOverlay->Stop();
    }

    const QX::THolder<QX::IScreen> self(this);
    if (const QX::THolder<QX::HGENS::CButtonControl> hint = CreateButton("hint")) {
        hint->ClickEvent.push_back(QX::MakeDelegate(this, &CGameScreen::OnHintClick));
    }
    AddMenuButton("menu", "menu", false, kMenuCloseFlags);
    AddButtonSounds("menu", self);
    AddMenuButton("help", "help", false, kMenuCloseFlags);
    AddHotkey(QX::KEY_ESCAPE, "menu", false, kMenuCloseFlags);

    m_levelType = QX::GetGameProperties()->GetInt("level_type");
    const QX::THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
    m_levelNumber = profiles->GetCurrentPlayer().SelectedLevel;
    // Selecting a level other than the one the player has reached makes this a replay, which
    // OnLevelWon pays differently.
    m_replay = m_levelNumber != profiles->GetLevelNumber();

    m_field = CreateField(m_levelType);
    // CreateField has just set the flag by level type; a replay clears it, so Show will not
    // announce new ingredients again.
    m_progressNormalLevel = m_progressNormalLevel && !m_replay;
    SetGameScene(m_scene);
    if (m_field) m_field->Init(m_root, self);
    m_background = StartLevel();

    // The key listener subscribes here too: the level hears every key while
    // it is open, also under the screens that lie over it.
    Subscribe();
}

// Type 0 is a normal level and 1 to 3 are bonus levels. Any other type gives a null field, which
// StartLevel treats as a level that cannot be played.
FieldHolder CGameScreen::CreateField(int levelType) {
    if (levelType == 0) {
        m_progressNormalLevel = true;
        return CreateGameField();
    }
    if (levelType >= 1 && levelType <= 3) {
        m_progressNormalLevel = false;
        return CreateHansvelGameField(levelType);
    }
    return {};
}

QX::AnimationHolder CGameScreen::StartLevel() {
    const QX::THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
    // With no level selected, the one the player has reached is used.
    if (m_levelNumber <= 0) m_levelNumber = profiles->GetLevelNumber();
    // A level that cannot be played costs the player nothing: the record
    // stays as it is, and the map lets the player choose again.
    if (!m_field || !m_field->LoadLevel(m_levelNumber)) {
        const std::string file = LevelFileName(m_levelType);
        Log("Level file \"%s\" can't be loaded; back to the map", file.c_str());
        // Loading merely sets the flag; the closing is left to PhaseActive, once the screen is
        // running.
        m_unplayable = true;
        m_progressNormalLevel = false;
        m_step = &CGameScreen::StepNothing;
        return {};
    }

    QX::AnimationHolder background =
        m_field->Level.Background.empty() ? QX::AnimationHolder() : m_scene->CreateAnimation(m_field->Level.Background);
    // Without a background the music and the scene setup are skipped too, but the field stays
    // loaded.
    if (!background) return {};

    const std::string music = LevelMusic(m_levelNumber);
    if (!music.empty()) ChangeMusic(music);

    const QX::THolder<QX::CGameProperties> properties = QX::GetGameProperties();
    background->SetX(static_cast<float>(properties->m_width) * 0.5f);
    background->SetY(static_cast<float>(properties->m_height) * 0.5f);
    background->PlayPart("all", 0, false);
    m_field->SetupScene(background);
    return background;
}

void CGameScreen::Show() {
    QX::HGENS::CMenuScreenAbstract::Show();
    if (!m_progressNormalLevel) return;
    // Cleared before the screen opens, so a later Show does not open the ingredients a second
    // time.
    m_progressNormalLevel = false;
    const std::string layout = GetNewIngridientLayout(-1);
    if (!layout.empty() && !GetPlayerProfiles()->GetCurrentPlayer().GameCompleted) {
        OpenOver(CNewIngridientScreen::kTypeName, layout);
    }
}

bool CGameScreen::PhaseActive(const float& dt) {
    // The flag stays set, so m_closing is what keeps Close from being called again on each frame.
    if (m_unplayable && !m_closing) Close(kMapResult, 0);
    if (!QX::HGENS::CMenuScreenAbstract::PhaseActive(dt)) return false;
    (this->*m_step)(dt);
    // OnLevelWon sets m_done when the level ends in a dialog, and returning false then ends the
    // active phase.
    return !m_done;
}

void CGameScreen::StepLevel(const float& dt) {
    if (!m_field) return;
    m_field->Update(dt);
    if (!m_field->Finished) return;
    // A rank above zero is a win. A missing rank reads as 0 and so counts as a loss.
    if (Result("rang") > 0) {
        OnLevelWon();
    } else {
        ShowLoseScreen();
    }
}

// Looks the key up without adding it, so asking for a result leaves the field's map unchanged; no
// field or no entry reads as 0.
int CGameScreen::Result(const char* key) const {
    if (!m_field) return 0;
    const auto it = m_field->Results.find(key);
    return it == m_field->Results.end() ? 0 : it->second;
}

void CGameScreen::OpenOver(const std::string& type, const std::string& layout) {
    QX::HGENS::GetGameManager()->OpenScreen(type, layout, m_scene, nullptr);
}

void CGameScreen::ShowLoseScreen() {
    // The field stays finished, so without this switch StepLevel would open the lose screen again
    // on the next frame.
    m_step = &CGameScreen::StepNothing;
    OpenOver(CLoseScreen::kTypeName, kLoseLayout);
}

// Reached from StepLevel and from the debug win key. It works on the level number saved at
// loading, because both the selected level and the player's progress move on along the way.
void CGameScreen::OnLevelWon() {
    const QX::THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
    CPlayerRecord& record = profiles->GetCurrentPlayer();
    const QX::THolder<QX::CGameProperties> properties = QX::GetGameProperties();
    const int hearts = Result("heart_count");
    const int score = Result("score");
    const int rank = Result("rang");
    const int level = m_levelNumber;
    bool opensStatistics = true;

    if (m_levelType == 0) {
        // Moves the selection to the next level; everything below goes by the saved number of the
        // level just won.
        record.SelectedLevel += 1;
        properties->SetInt("score", score);
        for (const char* key : {"ingridient_count", "zacaz_complete_count", "zacaz_complete_cost", "quick_zacaz_count"})
            properties->SetInt(key, Result(key));
        properties->SetInt("heart_count", hearts);
        properties->SetInt("rang", rank);
        properties->SetInt("statistic_level_number", level);
        // From here on OnKey ignores the debug keys, so a normal level already paid out cannot be
        // won again by key.
        m_resultsStored = true;

        // The rank only ever rises, on a first win and on a replay alike: a best of 3 stays 3
        // after a win with 2.
        if (int* best = Slot(record.LevelRank, level)) *best = std::max(*best, rank);
        if (!m_replay) {
            // A first win writes its hearts and score as they are and pays the score in full;
            // later replays are measured against these entries.
            if (int* slot = Slot(record.LevelBestHearts, level)) *slot = hearts;
            if (int* slot = Slot(record.LevelBestScore, level)) *slot = score;
            record.TrophyMoney += score;
            profiles->AdvanceLevel();
            record.OrdersServedTotal += Result("zacaz_complete_count");
            record.QuickOrdersTotal += Result("quick_zacaz_count");
            record.HeartsTotal += hearts;
            // Groups count from 0, so winning level 5 adds the size of group 4.
            record.RecipesLearned += static_cast<int>(GetNewReceptGroup(level - 1).size());
        } else {
            // A replay pays only what it improves on, and a level outside
            // the tables has nothing to improve on.
            if (int* best = Slot(record.LevelBestScore, level); best && score > *best) {
                // With a best of 500, a replay scoring 650 pays 150. The difference must be taken
                // before the entry is raised, or it would be zero.
                record.TrophyMoney += score - *best;
                *best = score;
            }
            if (int* best = Slot(record.LevelBestHearts, level); best && hearts > *best) {
                record.HeartsTotal += hearts - *best;
                *best = hearts;
            }
        }
        // Levels from 44 on leave with the dialog result and open no statistics screen.
        if (level > kLastLevelBeforeFinal) {
            m_result = kDialogResult;
            m_command = kDialogResult;
            m_done = true;
            opensStatistics = false;
        }
    } else {
        // A bonus level pays only what it beats its best score by.
        if (int* best = Slot(record.BonusBest, profiles->GetBonusNumber())) {
            if (score > *best) {
                record.TrophyMoney += score - *best;
                *best = score;
            }
        }
        properties->SetInt("score", score);
    }
    if (opensStatistics) OpenOver(CStatisticScreen::kTypeName, m_levelType == 0 ? kStatisticLayout : kStatisticBonusLayout);
    // Comes after the totals above have been raised, so the trophies are judged with this level
    // counted in.
    profiles->UpdateMilestoneTrophies();
    m_step = &CGameScreen::StepNothing;
}

void CGameScreen::OnKey(int key) {
    const auto keepAlive = QX::KeepAlive(this);
    // The field hears the key first and whatever the cheat flag says; the debug keys come after.
    if (m_field) m_field->OnKey(key);
    if (!GetCheatClass()->CheatEnabled || m_resultsStored) return;
    if (key == kDebugWinKey) {
        CPlayerRecord& record = GetPlayerProfiles()->GetCurrentPlayer();
        // The bonus sums are added on top of whatever OnLevelWon then pays from the field's
        // results.
        record.TrophyMoney += 200;
        if (m_levelType == 0 && !m_replay) {
            // Written before OnLevelWon, which keeps the larger value: with no rank in the results
            // yet, max(2, 0) leaves 2.
            if (int* rank = Slot(record.LevelRank, m_levelNumber)) *rank = 2;
            record.OrdersServedTotal += 5;
            record.QuickOrdersTotal += 2;
            record.HeartsTotal += 40;
        }
        OnLevelWon();
    } else if (key == kDebugFinishKey) {
        // Ends the level through the field, so winning or losing is still decided by its results
        // and not set here.
        if (m_field) m_field->FinishLevel();
    }
}

void CGameScreen::OnHintClick(QX::THolder<QX::HGENS::CBaseControl> control, const QX::TPoint<int>&, int) {
    control.Reset();
    if (m_field) m_field->OnHintClick();
}

void CGameScreen::OnActivated() {
    QX::HGENS::CMenuScreenAbstract::OnActivated();
    // Undoes OnDeactivated: the shared update list runs again and the field leaves its pause.
    QX::HGENS::GetGlobalUpdateList()->enabled = true;
    if (m_field) m_field->SetPause(false);
}

void CGameScreen::OnDeactivated() {
    QX::HGENS::CMenuScreenAbstract::OnDeactivated();
    // Returns before touching the update list, so a screen without a field does not stop it for
    // others.
    if (!m_field) return;
    // The level's particles stand still under the screen that covers it.
    QX::HGENS::GetGlobalUpdateList()->enabled = false;
    m_field->SetPause(true);
}

void CGameScreen::OnDestroyed() {
    const auto keepAlive = QX::KeepAlive(this);
    // Done before the field is cleared, so no key or pause event can reach a level that is being
    // taken apart.
    Unsubscribe();
    if (m_background) m_background->Clear();
    m_background.Reset();
    if (m_field) m_field->Clear();
    m_field.Reset();
    // The list is shared beyond this screen, and OnDeactivated may have switched it off; left so,
    // it would stay off after the level is gone.
    QX::HGENS::GetGlobalUpdateList()->enabled = true;
}

// Called through the manager's pause event. It draws a complete frame of its own with the overlay
// on top, then hides the overlay so that ordinary frames do not show it.
void CGameScreen::RenderPaused() {
    if (m_pauseOverlay) m_pauseOverlay->SetShown(true);
    QX::CEngineRef engine;
    if (engine.Get() && m_scene) {
        // A step of zero refreshes the scene with the overlay shown while no game time passes.
        m_scene->Update(0.0f);
        engine->Gfx_BeginScene(0);
        m_scene->Render();
        engine->Gfx_EndScene();
    }
    if (m_pauseOverlay) m_pauseOverlay->SetShown(false);
}
