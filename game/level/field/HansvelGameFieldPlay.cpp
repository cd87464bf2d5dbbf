// The bonus field's play: the search of kinds 1 and 2 (clicks on the card,
// the listed objects and the floor, the glow under the mouse), the catching
// of kind 3 (items that fly across the screen in arcs), and the common step
// that runs the level time and ends the level.
#include <algorithm>
#include <numbers>
#include <utility>

#include "framework/core/Delegate.h"
#include "framework/core/EngineRef.h"
#include "framework/media/GameSound.h"
#include "game/data/GameRandom.h"
#include "game/data/ObjectDescript.h"
#include "game/level/actions/BasicActions.h"
#include "game/level/field/GameField.h"
#include "game/level/field/GameScene.h"
#include "game/level/field/HansvelGameField.h"
#include "game/level/talk/Speech.h"
#include "game/level/talk/Tutorial.h"

namespace {

constexpr float kRefuseTime = 1000.0f;
constexpr float kHomeIdle = 1000.0f;
constexpr float kLatePart = 0.75f;
constexpr float kHintChargeTime = 30000.0f;
constexpr int kFlyerLayer = 1975;
constexpr float kCatchFade = 200.0f;
constexpr int kCoinsPerCatch = 5;

}  // namespace

float CHansvelGameField::TimePart() const { return Level.LevelTime > 0.0f ? PlayTime / Level.LevelTime : 1.0f; }

// A click goes to another order card, then to an object, then to the floor. The glow and the
// common step run in each frame, click or not.
void CHansvelGameField::StateSearch(const float& dt) {
    if (TakeClick()) {
        const QX::TPoint<float> point = MousePoint();
        const ZacazHolder card = Panel.FindZacazAt(point);
        if (card && card.Get() != Panel.GetCurrentZacaz().Get()) {
            Panel.SelectZacaz(card);
        } else if (const VeskObjectHolder object = FindObjectAt(point)) {
            TakeObject(object);
        } else {
            const QX::TPoint<float> floor = ScreenToFloor(point);
            if (Pers && floor.x > 0.0f && floor.x < 16.0f && floor.y > 0.0f && floor.y < 16.0f)
                AddAction(CPersMoveAction::Create(Pers, floor.x, floor.y));
        }
    }
    UpdateGlow(dt);
    UpdatePlay(dt);
}

// Skips hidden and disabled objects, unlike the normal field's ObjectAt. An object already taken
// therefore stops glowing and taking clicks, and one lying behind it can be hit.
VeskObjectHolder CHansvelGameField::FindObjectAt(const QX::TPoint<float>& point) {
    const QX::TPoint<int> at{static_cast<int>(point.x), static_cast<int>(point.y)};
    for (const VeskObjectHolder& object : VeskObjects)
        if (object->Visible && object->Enabled && object->HitTest(at)) return object;
    return {};
}

// Checks the object against the search card and queues the fetch. An ingredient match is tried
// first, a device match only for kinds other than 0; a wrong object earns the refusal sound and a
// one-second pose.
void CHansvelGameField::TakeObject(VeskObjectHolder object) {
    const ZacazHolder zacaz = Panel.GetCurrentZacaz();
    const QX::THolder<CObjectDescript> descript = object ? object->GetDescript() : QX::THolder<CObjectDescript>();
    if (!zacaz || !descript) return;
    int index = zacaz->FindWantedItem(descript->Name);
    if (index < 0 && descript->Kind != 0) index = zacaz->FindWantedDevice(descript->Name);
    if (index < 0) {
        // While the heroine is busy a wrong click does nothing.
        if (!IsQueueEmpty()) return;
        PlaySpeech("bed_ingridient");
        AddAction(CWaitAction::Create(kRefuseTime, Pers, CPers::Cancel));
        return;
    }
    zacaz->TakeItem(index);
    ClearDeviceTutorial(descript->Name);
    // Disabled at the click, before the character gets there, so the same object cannot be picked
    // again during the walk.
    object->Enabled = false;
    QueueFetch(*this, Pers, object, zacaz, index);
}

void CHansvelGameField::ShowWork(FlyObjectHolder item) {
    CGameFieldBase::ShowWork(item);
    // An item pays 20, but the goals here count items, so the rank is refreshed by its own call.
    AddMoney(20);
    UpdateRang();
}

void CHansvelGameField::UpdateGlow(const float& dt) {
    CGlowState glow{GlowObject, FadeObject, GlowTime, FadeTime};
    StepGlow(glow, FindObjectAt(MousePoint()), dt);
}

void CHansvelGameField::StateCatch(const float& dt) {
    SpawnTimer -= dt;
    if (SpawnTimer <= 0.0f) {
        // The next launch comes 700 to 1399 ms later. The timer is set before LaunchFlyer decides,
        // so a launch that is turned down waits a full interval too.
        SpawnTimer = 700.0f + static_cast<float>(GameRandom() % 700);
        LaunchFlyer();
    }
    CatchFlyers();
    UpdatePlay(dt);
}

void CHansvelGameField::LaunchFlyer() {
    // No more items are in the air than are still to be got: with 3 remaining and 3 flying,
    // nothing starts until one is caught or leaves.
    if (Remaining <= 0 || static_cast<int>(Flyers.size()) >= Remaining) return;
    // A level without names to draw from launches nothing; loading said so.
    if (FlyNames.empty() || !GameScene) return;
    // Both ends lie 100 outside the 800 wide screen, at heights from 0 to 499, so items enter and
    // leave out of sight. The swap makes about half of them fly from right to left.
    QX::TPoint<float> a{-100.0f, static_cast<float>(GameRandom() % 500)};
    QX::TPoint<float> b{900.0f, static_cast<float>(GameRandom() % 500)};
    if (GameRandom() % 2 == 0) std::swap(a, b);

    FlyObjectHolder item = CFlyObject::Create();
    const std::string& name = FlyNames[static_cast<std::size_t>(GameRandom()) % FlyNames.size()];
    const QX::AnimationHolder animation = GameScene->CreateAnimation(name);
    if (!animation) return;
    // The scale runs from 0.5 up to 0.995.
    if (RandomScale) animation->SetScale(static_cast<float>(GameRandom() % 100) / 200.0f + 0.5f);
    animation->SetLayer(kFlyerLayer);
    item->AddAnimation(QX::THolder<QX::IAnimation>(animation.Get()));

    item->SetDuration(2000.0f + static_cast<float>(GameRandom() % 3000));
    item->delay = 0.0f;
    SetLineRotation(item, 0.0f, static_cast<float>(GameRandom() % 20 - 10));
    const float vx = 200.0f + static_cast<float>(GameRandom() % 400);
    const float vy = 50.0f + static_cast<float>(GameRandom() % 300);
    SetParabolaMotion(item, a, {vx, vy}, b);
    item->GetArrivalEvent().push_back(QX::MakeDelegate(this, &CHansvelGameField::OnFlyerArrived));
    const float none = 0.0f;
    item->Update(none);
    // The field's own list moves the item; Flyers is the list of those that can still be caught.
    // An item has to be in both to fly and to take clicks.
    AddFlyObject(item);
    Flyers.push_back(item);
}

void CHansvelGameField::OnFlyerArrived(FlyObjectHolder item) {
    if (!item) return;
    item->ClearAnimations(true);
    // For a caught item this finds nothing, because CatchFlyers has already taken it off the list.
    Flyers.remove(item);
}

void CHansvelGameField::CatchFlyers() {
    // The click is used up even if it hits nothing.
    if (!TakeClick()) return;
    const QX::TPoint<float> point = MousePoint();
    // One click catches every item under it.
    for (auto it = Flyers.begin(); it != Flyers.end();) {
        // A holder of its own, not a reference into the list: the erase below removes the list's
        // entry while the item is still needed for its fade.
        const FlyObjectHolder item = *it;
        const QX::AnimationHolder animation = item->GetFirstAnimation();
        if (!animation || !PointInRect(point, animation->GetBoundingRect())) {
            ++it;
            continue;
        }
        PlaySound("face_click");
        it = Flyers.erase(it);
        // The flight turns into a fade where the item was caught.
        item->ResetTime();
        const float angle = animation->GetRotation();
        // The same value at both ends stops the turning at the angle the item had when caught. The
        // motion below is frozen in place the same way, leaving only the opacity to change.
        SetLineRotation(item, angle, angle);
        item->SetDuration(kCatchFade);
        SetLineOpacity(item, 1.0f, 0.0f);
        const QX::TPoint<float> at = animation->GetPosition();
        SetLineMotion(item, at, at);
        ThrowCoins(kCoinsPerCatch, at);
        // Called once for each item caught, so two items under one click count as two.
        UpdateRang();
    }
}

// The step shared by searching and catching: sends an idle character home, runs the level time and
// the clock, and ends the level.
void CHansvelGameField::UpdatePlay(const float& dt) {
    if (IsQueueEmpty()) {
        IdleTime += dt;
    } else {
        IdleTime = 0.0f;
    }
    if (Pers && IdleTime > kHomeIdle && Pers->GetCell() != Level.HomeCell) {
        // Cleared so that the walk is not queued again in the next frame, before the queue is seen
        // to be busy.
        IdleTime = 0.0f;
        AddAction(CPersMoveAction::Create(Pers, static_cast<float>(Level.HomeCell.x),
                                          static_cast<float>(Level.HomeCell.y)));
    }
    PlayTime += dt;
    const float p = TimePart();
    // The blink needs more than three quarters of the time: with 60000 ms it starts after 45000,
    // when the hand has made 270 degrees.
    if (m_clockSegment && m_clockSegment->IsFinished() && p > kLatePart) m_clockSegment->PlayPart("_blink", 0, false);
    if (m_clockHand) m_clockHand->SetRotation(p * 2.0f * std::numbers::pi_v<float>);
    // The level ends when the time is up or when nothing remains to be got, whichever comes first.
    if (p >= 1.0f || Remaining <= 0) FinishLevel();
}

void CHansvelGameField::OnHintClick() {
    // The charge never grows in a bonus level, whose hint button stays off.
    if (HintCharge < kHintChargeTime) return;
    const ZacazHolder current = Panel.GetCurrentZacaz();
    if (!current) return;
    const int index = current->FindNextWanted(true);
    if (index < 0) return;
    const QX::THolder<CObjectDescript> wanted = FindObjectDescript(current->GetIngredient(index).ObjectName);
    if (!wanted) return;
    for (const VeskObjectHolder& object : VeskObjects) {
        const QX::THolder<CObjectDescript> descript = object->GetDescript();
        // Any visible, enabled object with the wanted title will do. The charge is reset only
        // after one is found, so a search without a match costs nothing.
        if (!object->Visible || !object->Enabled || !descript || descript->Title != wanted->Title) continue;
        HintCharge = 0.0f;
        if (m_deliveryProgress) m_deliveryProgress->SetEndTime(0.0f);
        AddParallelAction(CLightObjectAction::Create(object->GetAnimation(), 0.2f, 3000.0f, true));
        return;
    }
}
