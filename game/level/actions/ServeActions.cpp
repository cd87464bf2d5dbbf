/*
 * Carries an order from its ingredients to its payment. Fetching an item either flies a copy of it
 * away or hands over to a parallel work action on a device; both end by placing the item on the
 * order. The closing action then shows the dish on the plate, flies it to the order's card, pays
 * and removes the order. The actions share the order and the game field, and the fetch and work
 * actions check the order's Removed flag so that a cancelled order gets no item. Flights are
 * advanced by the field's list, while the actions just poll whether they still run.
 */
#include "game/level/actions/ServeActions.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "framework/core/Delegate.h"
#include "framework/media/GameSound.h"
#include "game/data/ObjectDescript.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/actions/BasicActions.h"
#include "game/level/field/GameField.h"
#include "game/level/field/GameScene.h"
#include "game/level/actions/Hosting.h"
#include "game/level/particles/Particle.h"
#include "game/level/talk/Speech.h"

namespace {

// In ms, for the ingredient's flight and the dish's flight alike.
constexpr float kFlightTime = 500.0f;
constexpr int kCopyLayer = 8000;
constexpr const char* kMicrowave = "Devices.microwave";

// The level's objects live in the game scene; another scene that can make
// animations is taken as it is.
QX::THolder<QX::HGENS::CScene> SceneOf(const QX::SceneHolder& scene) {
    // A null scene fails the cast just as one of another type does, and both fall back to
    // GameScene.
    if (auto* own = dynamic_cast<QX::HGENS::CScene*>(scene.Get())) return QX::THolder<QX::HGENS::CScene>(own);
    return GameScene;
}

QX::AnimationHolder CreateSign(const QX::SceneHolder& scene, const QX::TPoint<float>& at, int layer) {
    const QX::THolder<QX::HGENS::CScene> owner = SceneOf(scene);
    QX::AnimationHolder sign = owner ? owner->CreateAnimation("interfaces.sign") : QX::AnimationHolder();
    if (!sign) return sign;
    sign->SetPosition(at);
    sign->SetLayer(layer);
    sign->PlayPart("_show", 0, false);
    return sign;
}

// The holder is emptied as soon as the hiding part starts, so a second call does nothing.
void DropSign(QX::AnimationHolder& sign) {
    if (sign) sign->PlayPart("_hide", 1, true);
    sign.Reset();
}

QX::THolder<CObjectDescript> DescriptOf(const VeskObjectHolder& object) {
    return object ? object->GetDescript() : QX::THolder<CObjectDescript>();
}

// A recipe item index that the recipe holds.
bool HasItem(const ZacazHolder& zacaz, int index) {
    // An empty order, or one without a recipe, holds no item; callers rely on this before they
    // call GetIngredient.
    const QX::THolder<CRecept> recept = zacaz ? zacaz->GetRecept() : QX::THolder<CRecept>();
    return recept && index >= 0 && index < static_cast<int>(recept->Items.size());
}

}  // namespace

// Each stage adds a fifth of the base: stage 0 pays 1.0, stage 2 pays 1.4.
float PaymentFactor(int selectedLevel) { return 1.0f + 0.2f * static_cast<float>(StageOfLevel(selectedLevel)); }

// The price is rounded to the nearest multiple of 5, the tip is cut to a whole number. Price 40,
// patience 0.5, 7 hearts and factor 1.2 give 5 * int(48 / 5 + 0.5) = 50 in money, and a tip of 4 *
// 1.2 = 4.8, which becomes 4.
Payment ComputePayment(int price, float patience, int hearts, float factor) {
    const float tip = static_cast<float>(price) * 0.2f * patience * static_cast<float>(hearts) / 7.0f;
    Payment payment;
    payment.money = 5 * static_cast<int>(static_cast<float>(price) * factor / 5.0f + 0.5f);
    payment.tip = static_cast<int>(tip * factor);
    return payment;
}

// ---- CGetObjectAction ----

ActionHolder CGetObjectAction::Create(const VeskObjectHolder& target, const ZacazHolder& zacaz, int itemIndex) {
    auto* action = new CGetObjectAction();
    action->Target = target;
    action->Zacaz = zacaz;
    action->ItemIndex = itemIndex;
    if (const QX::AnimationHolder animation = target ? target->GetAnimation() : QX::AnimationHolder()) {
        const auto first = animation->GetDrawableCount() > 0 ? animation->GetDrawable(0) : nullptr;
        // The sign's layer counts from the size of the target's layer, whatever its sign: -20 with
        // a first drawable at 3 gives 20 + 3 + 5 = 28.
        const int layer = std::abs(animation->GetLayer()) + (first ? first->GetLayer() : 0) + 5;
        action->Sign = CreateSign(animation->GetScene(), animation->GetPosition(), layer);
    }
    return ActionHolder(action);
}

void CGetObjectAction::Start() {
    DropSign(Sign);
    // Done before the order is checked, so a target whose order was removed is enabled again too.
    if (Target) Target->Enabled = true;
    if (!Zacaz || Zacaz->Removed || !Target) {
        finished = true;
        return;
    }
    const QX::THolder<CObjectDescript> descript = DescriptOf(Target);
    // A target of kind 0, or without a description, is a plain item: the action stays open until
    // Update sees its flight end.
    if (!descript || descript->Kind == 0) {
        FlyItem();
        return;
    }
    if (const QX::THolder<CGameFieldBase> field = Zacaz->GetField())
        field->AddParallelAction(CWorkObjectAction::Create(Target, Zacaz, ItemIndex));
    // The work action runs on its own and places the item when its time is up, so this one need
    // not wait.
    finished = true;
}

// Hides the original and sends a copy along the path. The early returns leave Flight empty, in
// which case the next Update places the item at once.
void CGetObjectAction::FlyItem() {
    PlaySpeech("get_ingridient");
    PlaySound("action_itemway");
    const QX::AnimationHolder animation = Target->GetAnimation();
    Target->Visible = false;
    if (!animation) return;
    animation->SetShown(false);
    animation->SetVisible(false);

    const QX::THolder<QX::HGENS::CScene> scene = SceneOf(animation->GetScene());
    QX::AnimationHolder copy = scene ? scene->CreateAnimation(animation->GetName()) : QX::AnimationHolder();
    if (!copy) return;
    const QX::TPoint<float> start = animation->GetPosition();
    copy->SetPosition(start);
    copy->SetScaleX(animation->GetScale().x);
    copy->SetScaleY(animation->GetScale().y);
    copy->SetRotation(animation->GetRotation());
    copy->SetLayer(kCopyLayer);

    // Half a second of sparkle matches the 500 ms flight of the copy it is attached to.
    GameParticleHolder effect = CreateParticle("Particle\\get_object.fgp", 0.5f, true);
    effect->SetFollow(false);
    effect->SetPosition(start.x, start.y);
    effect->SetScene(QX::SceneHolder(scene));
    effect->SetAnimation(QX::OwnerHolder(copy));
    effect->SetLayer(kCopyLayer);

    const QX::THolder<CGameFieldBase> field = Zacaz->GetField();
    QX::TPoint<float> destination = field && field->Plate ? field->Plate->GetPosition() : start;
    // The item heads for the device of the order's current step if there is one with an animation,
    // otherwise for the plate, and without a plate it ends where it began. HasItem keeps the step
    // inside the recipe before GetIngredient reads it.
    if (field && Zacaz->CurrentStep < Zacaz->IngredientCount && HasItem(Zacaz, Zacaz->CurrentStep)) {
        const VeskObjectHolder device = field->FindObject(Zacaz->GetIngredient(Zacaz->CurrentStep).ObjectName, false);
        if (device && device->GetAnimation()) destination = device->GetAnimation()->GetPosition();
    }

    Flight = CFlyObject::Create();
    Flight->AddAnimation(QX::THolder<QX::IAnimation>(copy.Get()));
    Flight->SetDuration(kFlightTime);
    SetLineOpacity(Flight, 1.0f, 0.5f);
    SetLineRotation(Flight, 0.0f, std::numbers::pi_v<float>);
    // Either 0.0005 or 0.0006 pixels per ms squared, so flights differ slightly in their bend. The
    // starting velocity is fitted to the value, so the destination stays the same.
    const float fall = static_cast<float>(std::rand() % 2 + 5) / 10000.0f;
    SetFreeFallMotion(Flight, start, destination, {0.0f, fall});
    if (field) {
        Flight->GetArrivalEvent().push_back(QX::MakeDelegate(field.Get(), &CGameFieldBase::ShowWork));
        // A zero step puts the copy in its starting state before the field's list takes over.
        Flight->Update(0.0f);
        field->AddFlyObject(Flight);
    }
}

void CGetObjectAction::Update(const float&) {
    if (Flight && Flight->IsRunning()) return;
    finished = true;
    // The item counts on arrival, not on take-off, and an order removed during the flight gets
    // nothing.
    if (Zacaz && !Zacaz->Removed) Zacaz->PlaceItem(ItemIndex);
}

// ---- CWorkObjectAction ----

ActionHolder CWorkObjectAction::Create(const VeskObjectHolder& device, const ZacazHolder& zacaz, int itemIndex) {
    auto* action = new CWorkObjectAction();
    action->Device = device;
    action->Zacaz = zacaz;
    action->ItemIndex = itemIndex;
    return ActionHolder(action);
}

const std::string& CWorkObjectAction::SoundName() const {
    // Gives the returned reference something that outlives the call when there is no description.
    static const std::string none;
    const QX::THolder<CObjectDescript> descript = DescriptOf(Device);
    return descript ? descript->SoundName : none;
}

// Needs both a device and an order, which are used unchecked; CGetObjectAction::Start tests them
// before it creates this action.
void CWorkObjectAction::Start() {
    const QX::THolder<CObjectDescript> descript = DescriptOf(Device);
    const bool microwave = descript && descript->Name == kMicrowave;
    // The microwave opens with a sound of its own, the base name plus 1; the repeats in Update use
    // the base name.
    PlaySound(SoundName() + (microwave ? "1" : ""));
    SoundTimer = 0.0f;
    Zacaz->SetWorking(true, ItemIndex);
    Device->Enabled = false;
    const QX::AnimationHolder animation = Device->GetAnimation();
    if (animation) animation->PlayPart("_work", 0, false);
    const QX::THolder<CGameFieldBase> field = Zacaz->GetField();
    // Devices of kind 1 need the heroine at work. She is not posed again if she already holds that
    // pose, and Update lets her stand at the end.
    if (descript && descript->Kind == 1 && CurrentGameField && CurrentGameField->Pers &&
        CurrentGameField->Pers->GetState() != CPers::Work)
        CurrentGameField->Pers->Pose(CPers::Work);
    if (!HasItem(Zacaz, ItemIndex)) return;
    const CReceptItem& item = Zacaz->GetIngredient(ItemIndex);
    // Set before the effect is looked at, so an item without an effect still takes its full time.
    WorkTime = static_cast<float>(item.WorkTime);
    if (item.Effect.empty() || !animation) return;
    const std::string file = descript && descript->Name == "Devices.electric_stove_7"
                                 ? std::string("Particle\\oven_7.fgp")
                                 : "Particle\\" + item.Effect + ".fgp";
    const QX::TPoint<float> at = animation->GetPosition();
    GameParticleHolder effect = CreateParticle(file, WorkTime / 1000.0f, true);
    effect->SetPosition(at.x, at.y);
    effect->SetLayer(1485);
    effect->SetScene(animation->GetScene());
    if (descript && descript->Name == "Devices.griddle") {
        GameParticleHolder oil = CreateParticle("Particle\\oil.fgp", WorkTime / 1000.0f, true);
        oil->SetPosition(at.x, at.y);
        // One layer below the effect's 1485.
        oil->SetLayer(1484);
        oil->ScaleBy(animation->GetScale().x, animation->GetScale().y);
        oil->SetScene(animation->GetScene());
    }
}

void CWorkObjectAction::Update(const float& dt) {
    WorkTimer += dt;
    SoundTimer += dt;
    Zacaz->AdvanceWork(dt);
    if (SoundTimer > 1000.0f) {
        // Restarts from zero and drops the remainder: with 16 ms frames the sound repeats every 63
        // frames, or 1008 ms.
        SoundTimer = 0.0f;
        PlaySound(SoundName());
    }
    // Work ends once the timer has passed WorkTime, or early when the order is removed. The device
    // goes idle and is enabled either way; the order is touched only if it is still there.
    if (WorkTimer <= WorkTime && !Zacaz->Removed) return;
    QX::HGENS::CGameSound::GetInstance()->Stop(SoundName());
    PlaySound("bell");
    finished = true;
    if (const QX::AnimationHolder animation = Device->GetAnimation()) animation->PlayPart("_idle", 0, false);
    Device->Enabled = true;
    if (!Zacaz->Removed) {
        Zacaz->SetWorking(false, ItemIndex);
        Zacaz->PlaceItem(ItemIndex);
    }
    const QX::THolder<CObjectDescript> descript = DescriptOf(Device);
    if (descript && descript->Kind == 1 && CurrentGameField && CurrentGameField->Pers) CurrentGameField->Pers->Stand();
}

// ---- CShowZacazAction ----

ActionHolder CShowZacazAction::Create(const ZacazHolder& zacaz) {
    auto* action = new CShowZacazAction();
    action->Zacaz = zacaz;
    // The order must not be empty here. Its recipe is kept from this moment for the dish, the
    // price and the item count.
    action->Recept = zacaz->GetRecept();
    if (CurrentGameField && CurrentGameField->Plate) {
        const QX::AnimationHolder& plate = CurrentGameField->Plate;
        action->Sign = CreateSign(QX::SceneHolder(GameScene), plate->GetPosition(), plate->GetLayer() + 10);
    }
    zacaz->TakenCount += 1;
    return ActionHolder(action);
}

void CShowZacazAction::Start() {
    if (CurrentGameField) CurrentGameField->Phrases.ShowPhrase(3);
    DropSign(Sign);
    // The index is one past the last ingredient: a recipe of four items passes 4.
    Zacaz->PlaceItem(Recept ? static_cast<int>(Recept->Items.size()) : 0);
    PlaySpeech("zacaz_complete");
    PlaySound("action_done");
    Dish = GameScene && Recept ? GameScene->CreateAnimation(Recept->Id) : QX::AnimationHolder();
    const QX::AnimationHolder plate = CurrentGameField ? CurrentGameField->Plate : QX::AnimationHolder();
    if (plate) {
        plate->PlayPart("_open", 0, false);
        plate->PlayFrom(10.0f);
        if (Dish) {
            if (const QX::HostHolder host = HostAtDrawable(plate, kDishDrawable)) Dish->SetHost(host, true);
        }
        // Zero steps bring the plate, then the dish riding on it, to their poses without waiting
        // for a frame.
        plate->Update(0.0f);
    }
    if (Dish) Dish->Update(0.0f);
    Time = 0.0f;
    FadePending = true;
    Landed = false;
}

void CShowZacazAction::StartFlight() {
    Flight = CFlyObject::Create();
    if (Dish) Flight->AddAnimation(QX::THolder<QX::IAnimation>(Dish.Get()));
    Flight->SetDuration(kFlightTime);
    SetLineScale(Flight, 1.0f, 0.5f);
    SetLineRotation(Flight, 0.0f, 2.0f * std::numbers::pi_v<float>);
    // Used when the card is gone or expired, or has no list or recipe place to fly to.
    QX::TPoint<float> destination{900.0f, 0.0f};
    const QX::AnimationHolder card = Zacaz->GetCard();
    if (card && !card->IsExpired()) {
        if (const QX::AnimationHolder list = FindHosted(card, "_list")) {
            list->PlayPart("_hide", 0, false);
            if (const QX::HostHolder place = FindHostElement(list, "_recept_place")) {
                destination = place->GetHostTransform().position;
                if (Dish) {
                    if (const auto drawable = list->FindDrawable("_recept_place")) Dish->SetLayer(drawable->GetLayer());
                }
            }
        }
    }
    // Without a dish the flight starts and ends at one point, but it still runs its time, so the
    // payment follows as usual.
    QX::TPoint<float> start = destination;
    if (Dish) {
        Dish->SetHost(QX::HostHolder(), true);
        // Read after the dish has left the plate; while hosted, its position is a place inside the
        // host and not comparable with the destination.
        start = Dish->GetPosition();
    }
    // Halfway across but three quarters of the way in height: from (400, 600) to (900, 0) the arc
    // passes (650, 150), where a straight line would pass (650, 300).
    const QX::TPoint<float> via{0.5f * start.x + 0.5f * destination.x, 0.25f * start.y + 0.75f * destination.y};
    SetParabolaMotion(Flight, start, via, destination);
    if (CurrentGameField) CurrentGameField->AddFlyObject(Flight);
}

void CShowZacazAction::Update(const float& dt) {
    Time += dt;
    const QX::AnimationHolder plate = CurrentGameField ? CurrentGameField->Plate : QX::AnimationHolder();
    // The plate's opening part must finish first. The test for an empty Flight makes the launch
    // happen once.
    if ((!plate || plate->IsFinished()) && !Flight) {
        StartFlight();
        if (plate) plate->PlayPart("_closed", 0, false);
    }
    if (Flight && Flight->IsRunning()) {
        if (!Zacaz->Expanded && FadePending) {
            FadePending = false;
            // The fade is set once, when the card is found not expanded. The line spans the whole
            // flight, so a fade set at 250 ms begins at half opacity.
            SetLineOpacity(Flight, 1.0f, 0.0f);
        }
    } else if (Flight && !Landed) {
        Time = 0.0f;
        Landed = true;
        if (Dish) {
            // Undoes the fade, so the dish is fully visible on the card.
            Dish->SetOpacity(1.0f);
            Zacaz->PlaceDish(Dish);
        }
        Pay();
    }
    if (!Landed) return;
    // The landing timer gains twice the frame time: the order leaves about a
    // second after the dish lands.
    Time += dt;
    if (Time <= 2000.0f) return;
    if (CurrentGameField) CurrentGameField->Panel.RemoveZacaz(Zacaz);
    finished = true;
}

void CShowZacazAction::Pay() {
    // Special gold orders have their own price. Without a recipe the price is 0, and so are the
    // money and the tip.
    const int price = Recept ? (Zacaz->Kind == kZacazSpecialGold ? Recept->SpecialPrice : Recept->Price) : 0;
    const float factor = PaymentFactor(GetPlayerProfiles()->GetCurrentPlayer().SelectedLevel);
    const Payment payment = ComputePayment(price, Zacaz->Patience, Zacaz->HeartTotal, factor);
    if (CurrentGameField) {
        // The tip is shown with the payment but is not part of this total.
        CurrentGameField->ZacazCompleteCost += static_cast<float>(payment.money);
        if (Recept) CurrentGameField->IngridientCount += Recept->CountPlainItems();
    }
    Zacaz->ShowPayment(payment.money, payment.tip);
    PlaySound("action_money");
}
