#pragma once
// The game field of one level: what the normal and the bonus field share.
// It owns the level record, the action queue, the flying items and the
// result map, counts money and rank, keeps the interface parts of the level
// screen's layout, detects the mouse resting, and maps screen points onto
// the 16 by 16 kitchen floor. The level screen drives it in this order:
// SetGameScene, Init, LoadLevel, SetupScene with the level's background,
// Update every frame until Finished, then Clear.

#include <string>
#include <unordered_map>

#include "framework/app/controls/BaseControl.h"
#include "framework/app/screens/Screen.h"
#include "framework/core/AnimationObject.h"
#include "framework/core/Holder.h"
#include "framework/core/ObjectAnimation.h"
#include "framework/core/Point.h"
#include "framework/core/Sprite.h"
#include "game/data/LevelDescript.h"
#include "game/data/Recept.h"
#include "game/level/actions/ActionWorker.h"
#include "game/level/actions/FlyObjectWorker.h"
#include "game/level/particles/Particle.h"
#include "game/level/field/TimeOfDay.h"
#include "game/level/kitchen/VeskObject.h"

using TextSpriteHolder = QX::TSmartIPtr<QX::ITextSprite, QX::IID_ITextSprite>;

// The screen point's place on the current level's floor: 0 to 16 across from
// the left edge, 0 to 16 from the back edge to the front.
QX::TPoint<float> ScreenToFloor(const QX::TPoint<float>& point);
// The perspective scale at the point's depth: 1.1 on the front edge.
float GetFloorScale(const QX::TPoint<float>& point);

class CGameFieldBase : public QX::CRefCount, public CActionWorker, public CFlyObjectWorker {
public:
    static constexpr float kHoverTime = 1000.0f;  // ms of rest before a hover

    CGameFieldBase();
    ~CGameFieldBase() override;

    virtual void ShowHint(int row, QX::AnimationHolder target);
    virtual void AddMoney(int amount);
    virtual VeskObjectHolder FindObject(const std::string& name, bool);
    virtual void Clear();
    // False when the level file could not be opened.
    virtual bool LoadLevel(int number);
    virtual void SetupScene(QX::AnimationHolder background);
    virtual void SetPause(bool) {}
    virtual void UpdateIdle(const float& dt);
    virtual void Update(const float& dt);
    virtual void Init(QX::AnimationHolder layout, QX::THolder<QX::IScreen> screen);
    virtual void OnHintClick() {}
    virtual void OnDeliveryClick() {}
    virtual void UpdateRang() {}
    virtual void ShowGoal() {}
    virtual void FinishLevel();
    virtual void BeginLevel() {}
    virtual void OnClientLeave(QX::THolder<CRecept> recept);
    virtual void OnKey(int) {}
    virtual void ShowWork(FlyObjectHolder item);
    virtual void ResetLevel();
    virtual void OnHoverBegin(const QX::TPoint<float>&) {}
    virtual void OnHoverEnd(const QX::TPoint<float>&) {}

    void UpdateHover(const float& dt);
    // The click handler an order card binds to its delivery button.
    void OnDeliveryButton(QX::HGENS::ControlHolder control, const QX::TPoint<int>& mouse, int button);
    QX::AnimationHolder GetLayout() const { return Layout; }
    QX::AnimationHolder GetPlate() const { return Plate; }

    // The display: money, rank, goal panel.
    void OnCoinArrived(FlyObjectHolder coin);
    void UpdateMoney(const float& dt);
    void SetRang(int rank);
    void ShowRang();
    void SetupRangStars(bool stage7);
    void ShowGoalPanel(int bonusVariant);

    std::unordered_map<std::string, int> Results;
    int Money = 0;
    float ShownMoney = 0.0f;
    QX::AnimationHolder Plate;
    bool Finished = false;
    TimeOfDayDisplay TimeOfDay;
    QX::AnimationHolder Layout;
    CLevelDescript Level;
    int LevelNumber = 0;
    int Rang = 0;
    QX::AnimationHolder GoalPanel;
    QX::AnimationHolder GoalStar;
    float GoalTimer = 0.0f;
    int CoinCount = 0;
    GameParticleHolder GoalEffect;

protected:
    TextSpriteHolder m_moneyText;
    float m_deliveryBarLength = 0.0f;
    // The level screen's "hint" button, disabled when the level begins.
    QX::HGENS::ControlHolder m_hintButton;
    QX::AnimationHolder m_deliveryProgress;
    QX::AnimationHolder m_rankDisplay;
    QX::AnimationHolder m_clockPanel;
    QX::AnimationHolder m_clockHand;
    QX::AnimationHolder m_clockSegment;
    bool m_hovering = false;
    QX::TPoint<float> m_hoverPoint;
    float m_restTime = 0.0f;
    QX::AnimationHolder m_levelProgress;
    QX::AnimationHolder m_levelProgressBlink;
    float m_levelProgressEnd = 0.0f;
    float m_levelProgressStart = 0.0f;
};

using FieldHolder = QX::THolder<CGameFieldBase>;
