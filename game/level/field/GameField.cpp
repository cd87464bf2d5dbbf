/*
 * Runs a normal level as a chain of phases. BeginLevel queues the opening actions and
 * StateWaitStart hands over to StatePlay once that queue is empty; FinishLevel writes Results,
 * queues the celebration, and StateWaitEnd raises Finished when the queue has drained again. Each
 * Update steps the base field first, then the order panel, the current phase and the heroine.
 * LoadLevel resets the old level through the base class before it fills VeskObjects and creates
 * Pers, so it has to come before SetupScene, which starts BeginLevel.
 */
#include "game/level/field/GameField.h"

#include "framework/core/Delegate.h"
#include "framework/media/GameSound.h"
#include "game/data/ObjectDescript.h"
#include "game/data/PlayerRecord.h"
#include "game/level/actions/BasicActions.h"
#include "game/level/field/GameScene.h"
#include "game/level/talk/Speech.h"
#include "game/level/talk/Tutorial.h"

CGameField* CurrentGameField = nullptr;

namespace {

constexpr const char* kIdlePart = "_idle";
constexpr int kBannerLayer = 2022;
constexpr float kEndWait = 1500.0f;
constexpr int kEffectLayerStep = 4999;

// The logical flag is cleared even when the object has no animation, so FindObject treats it as
// inactive either way. BeginLevel later hands the same list to CShowObjectAction.
void SetHidden(const VeskObjectHolder& object) {
    object->Visible = false;
    if (QX::AnimationHolder animation = object->GetAnimation()) {
        animation->SetShown(false);
        animation->SetVisible(false);
    }
}

// The layer is relative to the banner: 2022 + 4999 = 7021. A missing inner animation just means no
// effect.
void AddBannerEffect(const QX::AnimationHolder& banner, const QX::AnimationHolder& inner, int rank, float time) {
    if (!inner) return;
    GameParticleHolder effect = CreateParticle("Particle\\congr_" + std::to_string(rank) + ".fgp", time, true);
    effect->SetLayer(banner->GetLayer() + kEffectLayerStep);
    effect->SetScene(QX::SceneHolder(GameScene));
    effect->CoverFollowedArea();
    effect->SetAnimation(QX::OwnerHolder(inner));
    effect->SetPosition(350.0f, 300.0f);
}

}  // namespace

// Rang must be final before this runs, because it picks the files: rank 2 takes level_complete_2
// and congr_2.fgp. Rank 0 gets the voice only.
void CelebrateLevel(CGameFieldBase& field) {
    PlaySpeech("level_complete");
    if (field.Rang <= 0) return;
    PlaySound("map_stage");
    if (field.TimeOfDay.dark) field.TimeOfDay.dark->PlayPart("_hide", 0, false);
    QX::AnimationHolder banner = GameScene
                                     ? GameScene->CreateAnimation("interfaces.level_complete_" + std::to_string(field.Rang))
                                     : QX::AnimationHolder();
    if (!banner) return;
    banner->SetPositionXY(400.0f, 300.0f);
    banner->SetLayer(kBannerLayer);
    banner->Update(0.0f);
    // As a queued action the banner holds back StateWaitEnd, which waits for an empty queue.
    field.AddAction(CAnimationWaitAction::Create(banner, "all", 1, true));
    QX::AnimationHolder first = HostedAtDrawable(banner, 0);
    if (first) first->Update(0.0f);
    AddBannerEffect(banner, first, field.Rang, 2.0f);
    AddBannerEffect(banner, HostedAtDrawable(banner, 1), field.Rang, 0.6f);
}

// Adds up the stage sizes until the running total reaches the level. If the first two stages held
// 10 and 8 levels, level 12 would pass 10, fit within 18 and give stage 2.
int StageOfLevel(int level) {
    if (level <= 0) return 0;
    int total = 0;
    for (int stage = 0; stage < kStageCount; ++stage) {
        total += LevelsPerStage[static_cast<std::size_t>(stage)];
        if (level <= total) return stage + 1;
    }
    return kStageCount;
}

int PickZacazEntry(const std::vector<CLevelZacazEntry>& entries, int& next, bool specialUsed) {
    const int count = static_cast<int>(entries.size());
    // One pass through the list at most: a list of only special entries, or
    // none at all, gives no customer instead of looping for ever.
    for (int tried = 0; tried < count; ++tried) {
        // The cursor is wrapped when read, not when advanced. With three entries and next at 2,
        // entry 2 is returned and next stays at 3 until the following call turns it to 0.
        if (next < 0 || next >= count) next = 0;
        const int index = next++;
        if (entries[static_cast<std::size_t>(index)].Kind == kZacazSpecialGold && specialUsed) continue;
        return index;
    }
    return -1;
}

FieldHolder CreateGameField() { return FieldHolder(new CGameField()); }

CGameField::CGameField() { CurrentGameField = this; }

// The check keeps a newer field registered when an older one is destroyed after it.
CGameField::~CGameField() {
    if (CurrentGameField == this) CurrentGameField = nullptr;
}

void CGameField::Init(QX::AnimationHolder layout, QX::THolder<QX::IScreen> screen) {
    CGameFieldBase::Init(layout, screen);
    LoadObjectDescripts();
    LoadRecepts();
    Door = FindHosted(layout, "vertushka");
    if (Door) Door->PlayPart(kIdlePart, 0, false);
    Panel.SetField(FieldHolder(this));
}

bool CGameField::LoadLevel(int number) {
    if (!CGameFieldBase::LoadLevel(number)) return false;
    // ScreenToFloor and GetFloorScale read this shared copy, so until it is made they still work
    // with the previous floor.
    std::copy(std::begin(Level.FloorQuad), std::end(Level.FloorQuad), CurrentLevelParams.FloorQuad);
    for (const CLevelObjectEntry& entry : Level.Objects) {
        VeskObjectHolder object = CreateVeskObject(entry);
        const QX::THolder<CObjectDescript> descript = object->GetDescript();
        if (descript && descript->Kind != 0 && object->GetAnimation())
            object->GetAnimation()->PlayPart(kIdlePart, 0, false);
        SetHidden(object);
        VeskObjects.push_back(object);
    }
    CreatePers(Pers, FieldHolder(this));
    Phrases.Bind(FieldHolder(this), Pers, GameScene);
    // Set after the base LoadLevel, whose reset clears it. BeginLevel and FinishLevel both depend
    // on it.
    LastStage = StageOfLevel(number) == kStageCount || number > 50;
    UpdateRang();
    ShowRang();
    MaxZacaz = number == 1 ? 1 : 3;
    SetupRangStars(LastStage);
    return true;
}

void CGameField::SetupScene(QX::AnimationHolder background) { CGameFieldBase::SetupScene(background); }

void CGameField::ResetLevel() {
    // The base reset comes first because it lands the pending flights, whose handlers can still
    // change money and counters; the zeroing below then wipes whatever they added.
    CGameFieldBase::ResetLevel();
    IdleTime = 0.0f;
    GoalTimer = 0.0f;
    ZacazCompleteCost = 0.0f;
    DayTime = 0.0f;
    InTimeZacazCount = 0;
    HintCount = 0;
    Rang = 0;
    HeartCount = 0;
    Closed = false;
    IngridientCount = 0;
    ZacazCompleteCount = 0;
    Panel.Reset();
    ArrivalTimer = 0.0f;
    ShineTimer = 0.0f;
    NextEntry = 0;
    HintCharge = 0.0f;
    QuickZacazCount = 0;
    Late = false;
    Paused = false;
    LastStage = false;
    SpecialUsed = false;
    if (Pers) Pers->Detach();
    Pers.Reset();
    for (const VeskObjectHolder& object : VeskObjects) object->Clear();
    VeskObjects.clear();
    Panel.Speed = 1.0f;
    // The goal shown here comes from the record still in Level; LoadLevel calls ShowRang again
    // once the new file is read.
    ShowRang();
    Rang = 0;
    if (m_levelProgress) m_levelProgress->SetEndTime(0.0f);
}

void CGameField::Clear() {
    TutorialState.SetField(FieldHolder());
    ResetLevel();
    Panel.Clear();
    if (Balloon) {
        Balloon->Clear();
        Balloon.Reset();
    }
    GlowObject.Reset();
    FadeObject.Reset();
    Phrases.Release();
}

// A last-stage level starts at rank 2 instead of 0, and FinishLevel turns the rank reached into
// all or nothing.
void CGameField::BeginLevel() {
    if (LastStage) {
        Rang = 2;
        AddMoney(0);
        if (m_levelProgress) m_levelProgress->Stop();
        ShowRang();
        if (m_rankDisplay) {
            // Replaces the _rang_3 part that ShowRang has just chosen for rank 2.
            m_rankDisplay->PlayPart("_rang_1", 0, false);
            m_rankDisplay->Stop();
        }
    }
    AddAction(CShowObjectAction::Create(VeskObjects));
    AddAction(CExecuteAction::Create(QX::CMethodDelegate0<CGameField, void>::Create(this, &CGameField::SpawnNextZacaz)));
    AddAction(CAnimationWaitAction::Create(Plate, "_show", 0, false));
    AddAction(CAnimationWaitAction::Create(m_clockPanel, "_work", 0, false));
    Phase = &CGameField::StateWaitStart;
}

void CGameField::StateWaitStart(const float&) {
    if (IsQueueEmpty()) Phase = &CGameField::StatePlay;
}

void CGameField::SpawnNextZacaz() {
    // Tested before an entry is picked, so a full house does not use up the next customer.
    // ArrivalTimer is likewise left alone when nobody comes.
    if (static_cast<int>(Panel.Zacazes.size()) >= MaxZacaz) return;
    const int index = PickZacazEntry(Level.Zacazes, NextEntry, SpecialUsed);
    if (index < 0) return;
    const CLevelZacazEntry& entry = Level.Zacazes[static_cast<std::size_t>(index)];
    Panel.AddZacaz(entry);
    if (entry.Kind == kZacazSpecialGold) SpecialUsed = true;
    TurnDoor();
    ArrivalTimer = 0.0f;
}

void CGameField::TurnDoor() {
    PlaySound("action_stand");
    // A turn still in progress is not restarted; only the sound repeats.
    if (Door && Door->IsFinished()) Door->PlayPart("_rotate", 0, false);
}

void CGameField::Update(const float& dt) {
    CGameFieldBase::Update(dt);
    Panel.Update(dt);
    (this->*Phase)(dt);
    if (Pers) Pers->Update(dt);
}

void CGameField::UpdateIdle(const float& dt) {
    CGameFieldBase::UpdateIdle(dt);
    // The panel stands still here only in its UpdateZacazes state; in its other states it keeps
    // moving while the field idles.
    if (Panel.State != &CReceptPanel::UpdateZacazes) Panel.Update(dt);
}

void CGameField::OnClientLeave(QX::THolder<CRecept> recept) {
    PlaySound("client_leave");
    recept.Reset();
}

// Compares titles, so descriptions sharing a title are interchangeable. The first active match
// wins; without one, and with activeOnly false, the last inactive match is returned.
VeskObjectHolder CGameField::FindObject(const std::string& name, bool activeOnly) {
    const QX::THolder<CObjectDescript> wanted = FindObjectDescript(name);
    if (!wanted) return {};
    VeskObjectHolder result;
    for (const VeskObjectHolder& object : VeskObjects) {
        const bool active = object->Enabled && object->Visible;
        if (activeOnly && !active) continue;
        const QX::THolder<CObjectDescript> descript = object->GetDescript();
        if (!descript || descript->Title != wanted->Title) continue;
        result = object;
        if (active) break;
    }
    return result;
}

void CGameField::FinishLevel() {
    // Must precede both Results and CelebrateLevel, which read the rank. From the starting rank 2,
    // reaching 3 gives 4, while staying at 2 gives 0.
    if (LastStage) Rang = Rang >= 3 ? 4 : 0;
    ChangeMusic("music_game_menu");
    ShowBalloon(L"", {});
    Phrases.HideBalloon();
    if (Pers && Pers->GetState() != CPers::Work) Pers->Pose(CPers::Hide);

    Results["zacaz_count"] = static_cast<int>(Level.Zacazes.size());
    Results["score"] = Money;
    Results["ingridient_count"] = IngridientCount;
    Results["zacaz_complete_count"] = ZacazCompleteCount;
    Results["int_time_zacaz"] = InTimeZacazCount;
    Results["zacaz_complete_cost"] = static_cast<int>(ZacazCompleteCost);
    Results["quick_zacaz_count"] = QuickZacazCount;
    Results["heart_count"] = HeartCount;
    Results["rang"] = Rang;
    Results["hint_count"] = HintCount;

    CelebrateLevel(*this);
    // With rank 0 no banner is queued, so this wait alone delays the end of the level.
    AddAction(CWaitAction::Create(kEndWait, PersHolder(), CWaitAction::kNoPose));
    Phase = &CGameField::StateWaitEnd;
}

void CGameField::StateWaitEnd(const float&) {
    if (!IsQueueEmpty()) return;
    SetPause(true);
    Finished = true;
}
