#pragma once
// The game field of a bonus level: a search in a still kitchen picture
// (kind 1), the same search under an overlay that follows the mouse (kind 2),
// or catching items that fly across the screen (kind 3). The level's three
// goals count items got, not money; a finished bonus level always has at
// least rank 1, and the time left and, at rank 3, the stage pay on top.

#include <list>
#include <string>
#include <vector>

#include "framework/core/Holder.h"
#include "framework/core/Point.h"
#include "game/level/field/GameFieldBase.h"
#include "game/level/kitchen/Pers.h"
#include "game/level/orders/ReceptPanel.h"
#include "game/level/kitchen/VeskObject.h"

// What the bonus help screen shows; filled when a bonus level begins.
extern std::wstring BonusHelpText;

// The stage bonus of a level's global number: 100 times its stage.
int StageBonus(int level);

// How far the items got stand between the goal below the rank and the next
// one, 0 to 1; a span of no items (equal or zero goals) counts as full.
float RankFraction(int got, int rank, const int goals[3]);

class CHansvelGameField : public CGameFieldBase {
public:
    using PhaseRoutine = void (CHansvelGameField::*)(const float& dt);

    explicit CHansvelGameField(int kind);
    ~CHansvelGameField() override;

    void Clear() override;
    bool LoadLevel(int number) override;
    void Update(const float& dt) override;
    void Init(QX::AnimationHolder layout, QX::THolder<QX::IScreen> screen) override;
    void OnHintClick() override;
    void UpdateRang() override;
    void ShowGoal() override;
    void FinishLevel() override;
    void BeginLevel() override;
    void ShowWork(FlyObjectHolder item) override;
    void ResetLevel() override;

    // Set-up and start.
    void BuildBonusSearchList();
    void BuildFlyNames();
    void MoveHider(const QX::TPoint<int>& mouse);
    void ShowBonusHelp();
    void PlayStageSound();
    void StateWaitStart(const float& dt);

    // Search and catching.
    void StateSearch(const float& dt);
    void StateCatch(const float& dt);
    void UpdatePlay(const float& dt);
    VeskObjectHolder FindObjectAt(const QX::TPoint<float>& point);
    void TakeObject(VeskObjectHolder object);
    void UpdateGlow(const float& dt);
    void LaunchFlyer();
    void CatchFlyers();
    void OnFlyerArrived(FlyObjectHolder item);

    // Scoring and the end.
    void StepRang();
    void ThrowCoins(int count, const QX::TPoint<float>& from);
    void StateCountdown(const float& dt);
    void StateWaitEnd(const float& dt);
    void AddStageBonus();
    QX::AnimationHolder ShowStageBonus();
    void RemoveSearchCard();
    void Celebrate();

    float IdleTime = 0.0f;
    VeskObjectList VeskObjects;
    bool RandomScale = false;
    std::vector<std::string> FlyNames;
    float SpawnTimer = 0.0f;
    std::list<FlyObjectHolder> Flyers;
    QX::AnimationHolder Hider;
    int Kind = 0;
    float CoinTimer = 0.0f;
    PhaseRoutine Phase = &CHansvelGameField::StateWaitStart;
    CReceptPanel Panel;
    PersHolder Pers;
    float PlayTime = 0.0f;
    VeskObjectHolder GlowObject;
    VeskObjectHolder FadeObject;
    float HintCharge = 0.0f;
    float GlowTime = 0.0f;
    float FadeTime = 0.0f;
    int Remaining = 0;
    int Total = 0;

private:
    // PlayTime over LevelTime; a level without time is over at once.
    float TimePart() const;
    void ReleaseObjects();
};

// A new bonus field of the kind (1, 2 or 3), in a holder.
FieldHolder CreateHansvelGameField(int kind);
