#pragma once
// The game field of a normal restaurant level: the kitchen in which the
// heroine serves the customers of one working day. It places the level's
// kitchen objects, lets customers in through the revolving door, runs the
// opening sequence, the play and the closing, and writes the level's result.

#include <string>

#include "framework/core/Holder.h"
#include "framework/core/Point.h"
#include "game/level/field/GameFieldBase.h"
#include "game/level/kitchen/Pers.h"
#include "game/level/talk/PhraseBalloons.h"
#include "game/level/orders/ReceptPanel.h"
#include "game/level/kitchen/VeskObject.h"

// The stage (1 to 7) of a level's global number, counted through the stage
// sizes; 0 for 0 or less, 7 beyond the last level.
int StageOfLevel(int level);

// The entry of the order list that brings the next customer, from `next` on
// (wrapping to the start), skipping the special customer's entry once it has
// come. -1 when no entry can bring anyone: an empty list, or only special
// entries after the special customer came.
int PickZacazEntry(const std::vector<CLevelZacazEntry>& entries, int& next, bool specialUsed);

// The mouse position as a point of floats.
QX::TPoint<float> MousePoint();
// The left button's press, read and cleared so that it is handled once.
bool TakeClick();

// Queues the heroine's walk to below the object (unless she holds her work
// pose) and the taking of the order's item from it.
void QueueFetch(CGameFieldBase& field, const PersHolder& pers, const VeskObjectHolder& object,
                const ZacazHolder& zacaz, int index);

// The glow of the object under the mouse, which brightens by up to 0.3 of
// white over 200 ms, and of the object the mouse left, which darkens back
// from where it stood. The members are the field's own.
struct CGlowState {
    VeskObjectHolder& object;
    VeskObjectHolder& fading;
    float& time;
    float& fadeTime;
};
void StepGlow(CGlowState& glow, const VeskObjectHolder& hovered, const float& dt);

// The congratulation at the end of a level: the voice, and for a rank above
// 0 the sound, the night falling and the rank's banner with its two effects,
// queued to play once.
void CelebrateLevel(CGameFieldBase& field);

class CGameField : public CGameFieldBase {
public:
    using PhaseRoutine = void (CGameField::*)(const float& dt);

    CGameField();
    ~CGameField() override;

    void ShowHint(int row, QX::AnimationHolder target) override;
    void AddMoney(int amount) override;
    VeskObjectHolder FindObject(const std::string& name, bool activeOnly) override;
    void Clear() override;
    bool LoadLevel(int number) override;
    void SetupScene(QX::AnimationHolder background) override;
    void SetPause(bool paused) override;
    void UpdateIdle(const float& dt) override;
    void Update(const float& dt) override;
    void Init(QX::AnimationHolder layout, QX::THolder<QX::IScreen> screen) override;
    void OnHintClick() override;
    void OnDeliveryClick() override;
    void UpdateRang() override;
    void ShowGoal() override;
    void FinishLevel() override;
    void BeginLevel() override;
    void OnClientLeave(QX::THolder<CRecept> recept) override;
    void OnKey(int key) override;
    void ResetLevel() override;
    void OnHoverBegin(const QX::TPoint<float>& point) override;
    void OnHoverEnd(const QX::TPoint<float>& point) override;

    void StateWaitStart(const float& dt);
    void StatePlay(const float& dt);
    void StateWaitEnd(const float& dt);

    // A new customer comes in when fewer than MaxZacaz wait.
    void SpawnNextZacaz();
    void TurnDoor();

    void CompleteZacaz(ZacazHolder zacaz);
    void ClickObject(VeskObjectHolder object);
    void RefuseClick(bool first, bool second);
    VeskObjectHolder ObjectAt(const QX::TPoint<float>& point);
    VeskObjectHolder FindNeededObject(bool withDeviceStep);
    void UpdateDay(const float& dt);
    void UpdateShine(const float& dt);
    void UpdateHintCharge(const float& dt);
    void UpdatePlateSteam(const float& dt);
    void UpdateHoverGlow(const float& dt);
    void CloseRestaurant();
    void ShowHintSparkle();
    // An empty text hides the balloon.
    void ShowBalloon(const std::wstring& text, const QX::TPoint<float>& at);

    PhaseRoutine Phase = &CGameField::StateWaitStart;
    int QuickZacazCount = 0;
    int IngridientCount = 0;
    float ZacazCompleteCost = 0.0f;
    int NextEntry = 0;
    float ArrivalTimer = 0.0f;
    CReceptPanel Panel;
    PersHolder Pers;
    QX::AnimationHolder Door;
    QX::AnimationHolder Balloon;
    VeskObjectList VeskObjects;
    int ZacazCompleteCount = 0;
    float DayTime = 0.0f;
    float HintCharge = 0.0f;
    float ShineTimer = 0.0f;
    VeskObjectHolder GlowObject;
    VeskObjectHolder FadeObject;
    bool Closed = false;
    float GlowTime = 0.0f;
    float FadeTime = 0.0f;
    int HeartCount = 0;
    float SteamTimer = 0.0f;
    int MaxZacaz = 3;
    bool Late = false;
    PhraseBalloons Phrases;
    float IdleTime = 0.0f;
    int HintCount = 0;
    int InTimeZacazCount = 0;
    bool Paused = false;
    bool LastStage = false;
    bool SpecialUsed = false;
    int DebugRecept = 0;
};

// The normal field that exists, or null; set by its constructor, cleared by
// its destructor.
extern CGameField* CurrentGameField;

FieldHolder CreateGameField();
