// The normal field's play: clicks on cards, the plate, objects and the
// floor; the working day with its customers and closing time; money and
// rank; the hint button; the shine, steam and hover glow; pause and keys.
#include <cmath>
#include <numbers>

#include "framework/app/shell/Keyset.h"
#include "framework/app/shell/Mouse.h"
#include "framework/core/EngineRef.h"
#include "framework/core/HgeColor.h"
#include "framework/media/GameSound.h"
#include "game/data/CheatClass.h"
#include "game/data/ObjectDescript.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/actions/BasicActions.h"
#include "game/level/field/GameField.h"
#include "game/level/field/GameScene.h"
#include "game/level/actions/ServeActions.h"
#include "game/level/talk/Speech.h"
#include "game/level/talk/TextWrap.h"
#include "game/level/talk/Tutorial.h"

namespace {

// The key that ends the working day at once while the typed code is on.
constexpr int kDebugKey = QX::KEY_DIGIT_0 + 8;
constexpr float kArrivalTime = 5000.0f;
// Late in the day the arrival timer grows at this rate, so the 5000 ms between customers stretch
// to 5000 / 0.6, about 8333 ms.
constexpr float kLateRate = 0.6f;
constexpr float kLatePart = 0.75f;
constexpr float kHintChargeTime = 30000.0f;
constexpr float kPhraseIdle = 5000.0f;
constexpr float kHomeIdle = 1000.0f;
constexpr float kShinePeriod = 15000.0f;
constexpr float kSteamPeriod = 1000.0f;
constexpr float kGlowTime = 200.0f;
constexpr float kGlowGrey = 0.3f;
constexpr int kBalloonLayer = 9995;
constexpr unsigned kBalloonLine = 14;
constexpr float kRefuseTime = 1000.0f;
// The hint rows index both TutorialTable and the player's TutorialDue flags, and the charge row is
// also compared with what Phrases.ShowDue returns, so the numbers must stay in step with those
// tables.
constexpr int kHintRowCard = 5;
constexpr int kHintRowCharge = 6;
constexpr int kHintRowClosing = 9;

// The grey is added to the picture's own colours: 0 leaves it as drawn, and kGlowGrey is the
// brightest value StepGlow asks for.
void SetGlow(const VeskObjectHolder& object, float grey) {
    SetAddColor(object->GetAnimation(), hgeColor(grey, grey, grey, 1.0f).GetARGB());
}

// Cells and floor coordinates share one unit, so the home cell's whole numbers go straight into a
// walk as its target.
QX::TPoint<float> HomePoint(const CLevelDescript& level) {
    return {static_cast<float>(level.HomeCell.x), static_cast<float>(level.HomeCell.y)};
}

}  // namespace

QX::TPoint<float> MousePoint() {
    const QX::THolder<QX::CMouse> mouse = QX::GetMouse();
    return {static_cast<float>(mouse->m_x), static_cast<float>(mouse->m_y)};
}

// Reads the left button's state and clears it, so a press is handed out once: a second call in the
// same frame returns false. Call it where the click will really be used, because a click that is
// taken and ignored is gone.
bool TakeClick() {
    std::uint8_t& state = QX::GetKeyset()->KeyState(QX::KEY_LBUTTON);
    const bool pressed = state != 0;
    state = 0;
    return pressed;
}

// Queues the walk to the object and then the taking of it, in that order. A character in the Work
// state, a missing character or an object without an animation skips the walk, and the taking is
// queued all the same.
void QueueFetch(CGameFieldBase& field, const PersHolder& pers, const VeskObjectHolder& object,
                const ZacazHolder& zacaz, int index) {
    const QX::THolder<CObjectDescript> descript = object->GetDescript();
    if (pers && pers->GetState() != CPers::Work && object->GetAnimation()) {
        QX::TPoint<float> below = object->GetAnimation()->GetPosition();
        // The target is the floor point half a character's height under the object, shrunk by the
        // floor scale there. With a height of 100 and a scale of 0.8 the point lies 40 pixels
        // lower on the screen, and only then is it turned into floor coordinates.
        below.y += pers->GetHeight() * 0.5f * GetFloorScale(below);
        QX::TPoint<float> floor = ScreenToFloor(below);
        if (descript && descript->Name == "Devices.mixer") floor.x -= 2.0f;
        field.AddAction(CPersMoveAction::Create(pers, floor.x, floor.y));
    }
    field.AddAction(CGetObjectAction::Create(object, zacaz, index));
}

// Runs two slots at once: the object under the mouse brightens while the one just left fades. A
// change of hover moves the old object into the fading slot, so there is room for a single fading
// object.
void StepGlow(CGlowState& glow, const VeskObjectHolder& hovered, const float& dt) {
    if (hovered.Get() != glow.object.Get()) {
        // The fading slot is about to be reused, so its former object is set back to adding
        // nothing; otherwise it would keep part of its glow for good.
        if (glow.fading) SetAddColor(glow.fading->GetAnimation(), 0xFF000000u);
        glow.fading = glow.object;
        // The fade starts from the brightness reached, not from the full one. An object left after
        // 100 ms stands at grey 0.15 and needs another 100 ms to go dark.
        glow.fadeTime = glow.time;
        glow.object = hovered;
        glow.time = 0.0f;
    }
    if (glow.object) {
        glow.time += dt;
        const float f = glow.time / kGlowTime;
        if (f > 1.0f) {
            // Holding the time at the limit keeps a long hover from turning into a long fade
            // later.
            glow.time = kGlowTime;
        } else {
            SetGlow(glow.object, kGlowGrey * f);
        }
    }
    if (glow.fading) {
        glow.fadeTime -= dt;
        const float f = std::max(glow.fadeTime / kGlowTime, 0.0f);
        SetGlow(glow.fading, kGlowGrey * f);
        if (f == 0.0f) glow.fading.Reset();
    }
}

// One frame of open play. A click goes to the first taker in a fixed order: another order card,
// the plate, an object, then the floor. The timed steps follow whether or not there was a click.
void CGameField::StatePlay(const float& dt) {
    const QX::TPoint<float> point = MousePoint();
    const ZacazHolder current = Panel.GetCurrentZacaz();
    if (current && current->IsReadyToServe() && Plate && Plate->IsFinished()) {
        Phrases.EnablePhrase(1);
        UpdatePlateSteam(dt);
    }
    if (TakeClick()) {
        const ZacazHolder card = Panel.FindZacazAt(point);
        // The card already selected does not count as a hit, so a click on it goes on to the
        // plate, the objects and the floor behind it.
        if (card && card.Get() != current.Get()) {
            if (Plate && Plate->IsFinished()) Plate->PlayPart("_swich", 0, false);
            PlaySound("action_roll");
            Panel.SelectZacaz(card);
            GetPlayerProfiles()->GetCurrentPlayer().TutorialDue[kHintRowCard] = false;
            TutorialTable[kHintRowCard].Due = false;
            IdleTime = 0.0f;
        } else if (Plate && PointInRect(point, Plate->GetBoundingRect())) {
            if (current) {
                if (current->IsReadyToServe()) {
                    CompleteZacaz(current);
                } else {
                    RefuseClick(true, false);
                }
            }
        } else if (VeskObjectHolder object = ObjectAt(point)) {
            ClickObject(object);
        } else {
            const QX::TPoint<float> floor = ScreenToFloor(point);
            // The floor runs from 0 to 16 both ways, edges excluded; a click outside it starts no
            // walk.
            if (Pers && floor.x > 0.0f && floor.x < 16.0f && floor.y > 0.0f && floor.y < 16.0f)
                AddAction(CPersMoveAction::Create(Pers, floor.x, floor.y));
        }
    }
    // UpdateDay must run before UpdateHintCharge: it grows or clears IdleTime for this frame, and
    // the walk home in UpdateHintCharge reads the result.
    UpdateDay(dt);
    UpdateShine(dt);
    UpdateHintCharge(dt);
    UpdateHoverGlow(dt);
    // A display time of -1 means no balloon is being timed, so the countdown sets it back to -1
    // when it hides the balloon and does not hide it again on later frames.
    if (Phrases.DisplayTime != -1.0f) {
        Phrases.DisplayTime -= dt;
        if (Phrases.DisplayTime <= 0.0f) {
            Phrases.DisplayTime = -1.0f;
            Phrases.HideBalloon();
        }
    }
}

void CGameField::UpdateDay(const float& dt) {
    if (IsQueueEmpty()) {
        IdleTime += dt;
    } else {
        IdleTime = 0.0f;
    }
    // UpdateHintCharge resets IdleTime after one idle second while the character is away from
    // home, so the five seconds for a phrase are in practice counted with her standing at home.
    if (IdleTime >= kPhraseIdle && !Panel.Zacazes.empty()) {
        if (Phrases.ShowDue() == kHintRowCharge) ShowHintSparkle();
        IdleTime = 0.0f;
    }
    // While the goal timer runs the day stands still: DayTime grows only in frames that begin with
    // the timer used up.
    if (GoalTimer > 0.0f) {
        GoalTimer -= dt;
    } else {
        DayTime += dt;
    }
    // The part of the day that is over, held at 1. A level without time gives 1 at once and closes
    // on its first step.
    const float p = Level.LevelTime > 0.0f ? std::min(DayTime / Level.LevelTime, 1.0f) : 1.0f;
    if (m_clockSegment && m_clockSegment->IsFinished() && p > kLatePart) {
        Late = true;
        m_clockSegment->PlayPart("_blink", 0, false);
    }
    if (m_clockHand) m_clockHand->SetRotation(p * 2.0f * std::numbers::pi_v<float>);
    // Closing and finishing are separate. The doors close once, guarded by Closed, and the level
    // ends only when no card is left, the panel is back in its normal update, nothing is flying
    // and the goal panel has played out. The return keeps new customers from arriving meanwhile.
    if (p >= 1.0f) {
        if (!Closed) CloseRestaurant();
        const bool goalDone = !GoalPanel || GoalPanel->IsFinished();
        if (Panel.Zacazes.empty() && Panel.State == &CReceptPanel::UpdateZacazes && GetFlyObjectCount() == 0 &&
            goalDone)
            FinishLevel();
        return;
    }
    ArrivalTimer += Late ? kLateRate * dt : dt;
    // An empty panel gets its next customer without waiting for the timer.
    if (Panel.Zacazes.empty() || ArrivalTimer > kArrivalTime) SpawnNextZacaz();
}

void CGameField::CloseRestaurant() {
    PlaySound("restaurant_closed");
    const ZacazHolder current = Panel.GetCurrentZacaz();
    if (IsTutorialDue(kHintRowClosing) && !Panel.Zacazes.empty() && current &&
        current->TakenCount <= current->IngredientCount)
        ShowHint(kHintRowClosing, QX::AnimationHolder());
    Panel.Running = true;
    if (Rang == 3) Panel.Speed = 2.0f;
    Closed = true;
    if (m_clockPanel) m_clockPanel->PlayPart("_closed", 0, false);
    ShowNightStars(TimeOfDay);
}

// Finds what the current order wants from this object and queues the fetch. The name is tried as
// an ingredient first; objects with a kind other than 0 are then tried as a device. A failed
// search ends in one of the refusals.
void CGameField::ClickObject(VeskObjectHolder object) {
    const QX::THolder<CObjectDescript> descript = object->GetDescript();
    const int kind = descript ? descript->Kind : 0;
    // A disabled or hidden object still reaches this point, because ObjectAt does not filter. Kind
    // 0 is ignored silently; other kinds answer with phrase 8.
    if (!object->Enabled || !object->Visible) {
        if (kind != 0) RefuseClick(true, true);
        return;
    }
    const ZacazHolder zacaz = Panel.GetCurrentZacaz();
    // An object without a description matches no order.
    if (!zacaz || !descript) return;
    int index = zacaz->FindWantedItem(descript->Name);
    if (index < 0 && kind != 0) {
        index = zacaz->FindWantedDevice(descript->Name);
        if (index == -1) {
            RefuseClick(zacaz->WantsDevice(descript), false);
            return;
        }
    }
    if (index < 0) {
        RefuseClick(false, false);
        return;
    }
    Phrases.SetPhraseDone(0);
    // The order and the object are marked at the click, not when the character arrives. Without
    // this a second click during the walk could queue the same object again.
    zacaz->TakeItem(index);
    ClearDeviceTutorial(descript->Name);
    object->Enabled = false;
    QueueFetch(*this, Pers, object, zacaz, index);
}

// The two flags pick the phrase: both set give 8, the first alone 5, anything else 4. The wait
// queued at the end keeps the queue busy, so quick wrong clicks do not pile up.
void CGameField::RefuseClick(bool first, bool second) {
    if (!IsQueueEmpty()) return;
    Phrases.ShowPhrase(first && second ? 8 : (first ? 5 : 4));
    PlaySpeech("bed_ingridient");
    AddAction(CWaitAction::Create(kRefuseTime, Pers, CPers::Cancel));
}

void CGameField::CompleteZacaz(ZacazHolder zacaz) {
    if (!zacaz) return;
    Phrases.SetPhraseDone(1);
    // Filling the timer makes the next UpdatePlateSteam draw for a puff on its first step instead
    // of a second later.
    SteamTimer = kSteamPeriod;
    const float patience = zacaz->Patience;
    if (patience >= 0.5f) QuickZacazCount += 1;
    // The heart count is cut to a whole number: a patience of 0.5 gives 3 (from 3.5) and is still
    // quick, and a patience of 1 gives 7.
    HeartCount += static_cast<int>(patience * 7.0f);
    ZacazCompleteCount += 1;
    zacaz->SetWorking(true, 100);
    if (Pers) AddAction(CPersMoveAction::Create(Pers, HomePoint(Level).x, HomePoint(Level).y));
    AddAction(CShowZacazAction::Create(zacaz));
    // An order counts as in time by the moment it is handed over here, not by when the queued walk
    // and showing end.
    if (DayTime < Level.LevelTime) InTimeZacazCount += 1;
}

void CGameField::OnDeliveryClick() {
    const ZacazHolder current = Panel.GetCurrentZacaz();
    if (current && current->IsReadyToServe()) CompleteZacaz(current);
}

void CGameField::AddMoney(int amount) {
    CGameFieldBase::AddMoney(amount);
    // The rank is brought up to date first, so that the bar below measures from the goal of the
    // new rank.
    UpdateRang();
    if (Rang >= 3) return;
    if (m_levelProgressBlink && m_levelProgressBlink->IsFinished()) m_levelProgressBlink->PlayPart("_blink", 2, false);
    const int* goals = Level.Goals;
    float f = 0.0f;
    if (Rang == 0) {
        f = goals[0] != 0 ? static_cast<float>(Money) / static_cast<float>(goals[0]) : 1.0f;
    } else {
        // Each rank fills a third of the bar. With goals 100, 200 and 400, money of 150 at rank 1
        // gives f = 50 / 100 = 0.5 and v = (1 + 0.5) / 3 = 0.5, half the bar. Equal goals would
        // divide by zero and count as full.
        const int low = goals[Rang - 1];
        const int span = goals[Rang] - low;
        f = span != 0 ? static_cast<float>(Money - low) / static_cast<float>(span) : 1.0f;
    }
    f = std::min(f, 1.0f);
    const float v = (static_cast<float>(Rang) + f) / 3.0f;
    if (m_levelProgress)
        m_levelProgress->SetEndTime(m_levelProgressStart + v * (m_levelProgressEnd - m_levelProgressStart));
}

// Climbs at most one rank per call and never lowers it. A sum that passes two goals at once takes
// the second step at a later call; until then AddMoney caps the bar's part at 1.
void CGameField::UpdateRang() {
    int next = Rang;
    if (Rang == 0 && Money >= Level.Goals[0]) {
        next = 1;
    } else if (Rang == 1 && Money >= Level.Goals[1]) {
        next = 2;
    } else if (Rang == 2 && Money >= Level.Goals[2]) {
        next = 3;
    }
    if (next == Rang) return;
    if (LastStage) {
        if (next < 3) return;
        next = 4;
    }
    SetRang(next);
    ShowGoal();
    ShowRang();
}

void CGameField::ShowGoal() { ShowGoalPanel(0); }

void CGameField::OnHintClick() {
    if (HintCharge < kHintChargeTime) return;
    HintCount += 1;
    Phrases.SetPhraseDone(2);
    const ZacazHolder current = Panel.GetCurrentZacaz();
    if (current && current->IsReadyToServe()) {
        HintCharge = 0.0f;
        if (m_deliveryProgress) m_deliveryProgress->SetEndTime(0.0f);
        AddParallelAction(CLightObjectAction::Create(Plate, 0.2f, 3000.0f, true));
        return;
    }
    // The charge is spent only when there is something to light up. If no object fits, the button
    // stays charged for another try.
    if (VeskObjectHolder object = FindNeededObject(true)) {
        HintCharge = 0.0f;
        if (m_deliveryProgress) m_deliveryProgress->SetEndTime(0.0f);
        AddParallelAction(CLightObjectAction::Create(object, 0.2f, 3000.0f, true));
    }
}

void CGameField::UpdateHintCharge(const float& dt) {
    HintCharge += dt;
    float f = HintCharge / kHintChargeTime;
    if (f >= 1.0f) {
        // The button still being off marks the frame in which the charge fills up, so the sparkle
        // and hint come once per charge. This test has to stay ahead of SetEnabled(true).
        if (m_hintButton && !m_hintButton->IsEnabled()) {
            ShowHintSparkle();
            if (IsTutorialDue(kHintRowCharge)) ShowHint(kHintRowCharge, QX::AnimationHolder());
        }
        if (m_hintButton) m_hintButton->SetEnabled(true);
        f = 1.0f;
    } else if (m_hintButton) {
        m_hintButton->SetEnabled(false);
    }
    if (m_deliveryProgress) m_deliveryProgress->SetEndTime(m_deliveryBarLength * f);
    if (IdleTime > kHomeIdle && Pers && Pers->GetCell() != Level.HomeCell) {
        IdleTime = 0.0f;
        AddAction(CPersMoveAction::Create(Pers, HomePoint(Level).x, HomePoint(Level).y));
        Phrases.HideBalloon();
    }
}

void CGameField::ShowHintSparkle() {
    if (!m_deliveryProgress) return;
    GameParticleHolder sparkle = CreateParticle("Particle\\hint_icon.fgp", 2.2f, true);
    const QX::TPoint<float>& at = m_deliveryProgress->GetPosition();
    sparkle->SetPosition(at.x + 19.0f, at.y - 7.0f);
    sparkle->SetLayer(m_deliveryProgress->GetLayer() + 2);
    sparkle->SetScene(QX::SceneHolder(GameScene));
}

void CGameField::UpdateShine(const float& dt) {
    ShineTimer += dt;
    if (ShineTimer / kShinePeriod < 1.0f) return;
    AddParallelAction(CShowObjectAction::Create(VeskObjects));
    ShineTimer = 0.0f;
}

void CGameField::UpdatePlateSteam(const float& dt) {
    SteamTimer += dt;
    if (SteamTimer < kSteamPeriod) return;
    SteamTimer = 0.0f;
    QX::CEngineRef engine;
    // Of the four draws, 1 and 2 give no steam, 3 puts a puff 50 to the right and 4 a mirrored one
    // 50 to the left, so about every second draw shows one. Without an engine the value 1 means no
    // steam.
    const int r = engine.Get() ? engine->Random_Int(1, 4) : 1;
    if (r < 3 || !Plate) return;
    GameParticleHolder steam = CreateParticle("Particle\\fog_plate.fgp", 0.5f, true);
    const QX::TPoint<float>& at = Plate->GetPosition();
    steam->SetPosition(at.x + (r == 3 ? 50.0f : -50.0f), at.y);
    if (r == 4) steam->SetMirrored(true);
    steam->SetLayer(Plate->GetLayer() + 2);
    steam->SetScene(QX::SceneHolder(GameScene));
}

void CGameField::UpdateHoverGlow(const float& dt) {
    CGlowState glow{GlowObject, FadeObject, GlowTime, FadeTime};
    StepGlow(glow, ObjectAt(MousePoint()), dt);
}

// Returns the first hit in list order, disabled and hidden objects included; callers check those
// flags themselves.
VeskObjectHolder CGameField::ObjectAt(const QX::TPoint<float>& point) {
    const QX::TPoint<int> at{static_cast<int>(point.x), static_cast<int>(point.y)};
    for (const VeskObjectHolder& object : VeskObjects)
        if (object->HitTest(at)) return object;
    return {};
}

VeskObjectHolder CGameField::FindNeededObject(bool withDeviceStep) {
    const ZacazHolder current = Panel.GetCurrentZacaz();
    if (!current) return {};
    const int index = current->FindNextWanted(withDeviceStep);
    if (index < 0) return {};
    const QX::THolder<CObjectDescript> wanted = FindObjectDescript(current->GetIngredient(index).ObjectName);
    if (!wanted) return {};
    for (const VeskObjectHolder& object : VeskObjects) {
        const QX::THolder<CObjectDescript> descript = object->GetDescript();
        // Objects are matched by title, not by name, so any usable object with the same title as
        // the wanted one will do.
        if (object->Enabled && object->Visible && descript && descript->Title == wanted->Title) return object;
    }
    return {};
}

// Shows one balloon at a time. The old one is put away before the text is looked at, which makes a
// call with empty text the way to hide it.
void CGameField::ShowBalloon(const std::wstring& text, const QX::TPoint<float>& at) {
    if (Balloon) {
        Balloon->PlayPart("_hide", 1, true);
        Balloon.Reset();
    }
    if (text.empty() || !GameScene) return;
    // The picture depends on the height on the screen: a point at y 120 gets the first one, a
    // point at y 80, near the top edge, the second.
    Balloon = GameScene->CreateAnimation(at.y > 100.0f ? "interfaces.balon" : "interfaces.balon_2");
    if (!Balloon) return;
    Balloon->SetLayer(kBalloonLayer);
    Balloon->SetPosition(at);
    Balloon->PlayPart("_show", 0, false);
    Balloon->SetText("_text", WrapTextLines(text, kBalloonLine).c_str());
}

void CGameField::OnHoverBegin(const QX::TPoint<float>& point) {
    if (Phase != &CGameField::StatePlay) return;
    const VeskObjectHolder object = ObjectAt(point);
    // The character standing over the point hides what is behind her, so no title is shown there.
    if (object && object->Visible && object->GetDescript() && !(Pers && Pers->HitTest(point))) {
        ShowBalloon(object->GetDescript()->Title, point);
        return;
    }
    m_hovering = false;
}

void CGameField::OnHoverEnd(const QX::TPoint<float>&) { ShowBalloon(L"", {}); }

void CGameField::ShowHint(int row, QX::AnimationHolder target) {
    if (m_hovering) {
        m_hovering = false;
        ShowBalloon(L"", {});
    }
    // The walk home is queued before the hint, so the hint waits its turn behind it and behind
    // whatever was queued earlier.
    if (Pers) AddAction(CPersMoveAction::Create(Pers, HomePoint(Level).x, HomePoint(Level).y));
    AddAction(CShowHintAction::Create(row, GameScene, target));
    target.Reset();
}

void CGameField::SetPause(bool paused) {
    Paused = paused;
    if (Pers) Pers->SetPaused(paused);
    if (Plate && !Plate->IsFinished()) Plate->SetVisible(!paused);
    Phrases.HideBalloon();
    if (m_hovering) {
        m_hovering = false;
        ShowBalloon(L"", {});
    }
}

// A key press hides the phrase balloon unless the game is paused. With cheats on, the debug key
// also writes the name of recept number DebugRecept on the current card and moves on by one,
// stopping at the end of the list.
void CGameField::OnKey(int key) {
    if (!Paused) Phrases.HideBalloon();
    if (key != kDebugKey || !GetCheatClass()->CheatEnabled) return;
    if (DebugRecept < 0 || DebugRecept >= static_cast<int>(Recepts().size())) return;
    auto it = Recepts().begin();
    std::advance(it, DebugRecept);
    if (const ZacazHolder current = Panel.GetCurrentZacaz()) current->SetTitleText(it->second->Name);
    DebugRecept += 1;
}
