#pragma once
// The level screen: hosts one level on its game field (a normal kitchen or a
// bonus level), runs it every frame while it is the top screen, pauses it
// while another screen lies over it, and turns its end into the statistics
// or the lose screen, opened over the level in its own scene. A won level
// stores its results as game properties and in the current player's record.

#include <string>

#include "framework/app/screens/MenuScreenAbstract.h"
#include "framework/core/AnimationObject.h"
#include "framework/core/Point.h"
#include "game/level/field/GameFieldBase.h"

class CGameScreen : public QX::HGENS::CMenuScreenAbstract {
public:
    static constexpr const char* kTypeName = "GameScreen";
    using StepRoutine = void (CGameScreen::*)(const float& dt);

    static void Create(QX::THolder<QX::IScreen>& screen);
    ~CGameScreen() override;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnLoaded() override;
    void OnDestroyed() override;
    void Show() override;
    bool PhaseActive(const float& dt) override;

    virtual void OnResume() {}
    // One frame of the level with the pause overlay, drawn at once: the
    // window shows it while the game does not run.
    virtual void RenderPaused();
    // Every key pressed, whichever screen is on top.
    virtual void OnKey(int key);

    void OnHintClick(QX::THolder<QX::HGENS::CBaseControl> control, const QX::TPoint<int>& mouse, int button);

    // The field for the level type: a normal field for 0, a bonus field for
    // 1 to 3, none for any other.
    FieldHolder CreateField(int levelType);
    // Loads the level into the field and sets its kitchen up; the level's
    // background, empty when the level could not be loaded or has none.
    QX::AnimationHolder StartLevel();
    void StepLevel(const float& dt);
    void StepNothing(const float&) {}
    void OnLevelWon();
    void ShowLoseScreen();

    const FieldHolder& GetField() const { return m_field; }
    int GetLevelNumber() const { return m_levelNumber; }
    bool IsReplay() const { return m_replay; }

protected:
    CGameScreen() = default;

private:
    void Subscribe();
    void Unsubscribe();
    void OpenOver(const std::string& type, const std::string& layout);
    int Result(const char* key) const;

protected:
    bool m_progressNormalLevel = false;
    bool m_done = false;
    int m_levelNumber = 0;
    bool m_replay = false;
    QX::AnimationHolder m_pauseOverlay;
    int m_levelType = 0;
    bool m_resultsStored = false;
    StepRoutine m_step = &CGameScreen::StepLevel;
    QX::AnimationHolder m_background;
    FieldHolder m_field;
    // The level could not be played: the screen leaves it for the map.
    bool m_unplayable = false;
    bool m_subscribed = false;
};

// The file of the chosen level and type, for the log: the level editor's
// file for a normal level when one is given, "Binary\level_<n>.bin", or the
// bonus level's "Binary\bonus_<n>.bin"; empty when the bonus level has no
// number.
std::string LevelFileName(int levelType);
// The music of a level: the stage's track for stages 1 to 6, and in stage 7
// the tracks of stages 1 to 6 in turn; "" for the last level, which keeps
// the music that plays.
std::string LevelMusic(int level);
