#pragma once
// The screen over a won level: a character and a sentence chosen by the
// level and the rank, a star for the rank, and three numbers counted up one
// after another (money, dishes served, the player's hearts) while fireworks
// go off until the player leaves with "ok". A first "ok" while the numbers
// still count only hurries them: each remaining one completes in a frame.

#include "framework/app/screens/MenuScreenAbstract.h"
#include "framework/core/AnimationObject.h"
#include "game/screens/ScreenSounds.h"

class CStatisticScreen : public TScreenWithSound<QX::HGENS::CMenuScreenAbstract> {
public:
    static constexpr const char* kTypeName = "StatisticScreen";
    using StepRoutine = void (CStatisticScreen::*)(const float& dt);

    static constexpr float kCountMs = 1000.0f;

    static void Create(QX::THolder<QX::IScreen>& screen);
    ~CStatisticScreen() override;

    void OnDeactivated() override;
    void OnLoaded() override;
    void OnDestroyed() override;
    bool PhaseActive(const float& dt) override;

    void BuildCounters();
    void ShowResultCharacter();
    void ShowStars();
    void UpdateFireworks(const float& dt);

    void StepNothing(const float&) {}
    void StepWaitProgress(const float& dt);
    void StartMoneyCount();
    void StepMoneyCount(const float& dt);
    void StartDishesCount();
    void StepDishesCount(const float& dt);
    void StartHeartsCount();
    void StepHeartsCount(const float& dt);

    bool IsCounting() const { return m_step != &CStatisticScreen::StepNothing; }
    const QX::AnimationHolder& GetTexts() const { return m_texts; }
    const QX::AnimationHolder& GetCharacter() const { return m_character; }
    const QX::AnimationHolder& GetStar() const { return m_star; }

private:
    CStatisticScreen() = default;
    // The share of the counting stage done: 0 to 1, at once 1 when skipped.
    float Progress() const;
    bool HasText(const char* element) const;
    void PlayIcon(const char* element);

    float m_fireworksCountdown = 300.0f;
    int m_fireworksLeft = -1;
    QX::AnimationHolder m_character;
    StepRoutine m_step = &CStatisticScreen::StepNothing;
    QX::AnimationHolder m_texts;
    float m_timer = 0.0f;
    QX::AnimationHolder m_star;
    bool m_skip = false;
};

// A burst of fireworks at a random place away from the middle of the
// screen, with its sound.
void ShowFireworks(QX::HGENS::CScreenAbstract& screen);

// The star of a rank: bronze for 1 (and 0), silver for 2, gold for 3 and 4.
const char* StatisticStarName(int rank);
