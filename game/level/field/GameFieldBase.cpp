/*
 * Carries what a level needs whatever its rules: the interface parts, loading and resetting, the
 * per-frame stepping and the mouse rest. Init finds the layout's parts first, since ResetLevel
 * rewinds them; LoadLevel resets and then reads the level file; SetupScene finds the plate and
 * starts BeginLevel. Update moves flights, then actions, hover, money and clock, while UpdateIdle
 * leaves out actions and hover. The calls between these steps are virtual, so a derived field's
 * own ResetLevel and BeginLevel run inside them.
 */
#include "game/level/field/GameFieldBase.h"

#include "framework/app/shell/Mouse.h"
#include "game/data/DataFiles.h"
#include "game/level/talk/Tutorial.h"

namespace {

constexpr const char* kIdlePart = "_idle";
constexpr const char* kAllPart = "all";

}  // namespace

// The quad holds x, y pairs: back left, back right, front left, front right. Depth uses only q[1]
// and q[7], so both edges count as level and must differ in y. With y from 200 to 600, left edge
// 200 to 100 and right edge 600 to 700, point (400, 400) has t 0.5, edges 150 and 650, and lands
// on (8, 8). Points outside the quad are not clamped.
QX::TPoint<float> ScreenToFloor(const QX::TPoint<float>& point) {
    const float* q = CurrentLevelParams.FloorQuad;
    const float t = (point.y - q[1]) / (q[7] - q[1]);
    const float left = q[0] * (1.0f - t) + q[4] * t;
    const float right = q[2] * (1.0f - t) + q[6] * t;
    return {(point.x - left) / (right - left) * 16.0f, t * 16.0f};
}

float GetFloorScale(const QX::TPoint<float>& point) {
    const float* q = CurrentLevelParams.FloorQuad;
    const float t = (point.y - q[1]) / (q[7] - q[1]);
    const float r = (q[2] - q[0]) / (q[6] - q[4]);
    return ((t + (1.0f - t) * r) * 0.7f + 0.3f) * 1.1f;
}

CGameFieldBase::CGameFieldBase() = default;

CGameFieldBase::~CGameFieldBase() = default;

void CGameFieldBase::ShowHint(int, QX::AnimationHolder) {}

VeskObjectHolder CGameFieldBase::FindObject(const std::string&, bool) { return VeskObjectHolder(); }

void CGameFieldBase::OnClientLeave(QX::THolder<CRecept>) {}

void CGameFieldBase::FinishLevel() { Finished = true; }

void CGameFieldBase::OnDeliveryButton(QX::HGENS::ControlHolder, const QX::TPoint<int>&, int) { OnDeliveryClick(); }

void CGameFieldBase::Init(QX::AnimationHolder layout, QX::THolder<QX::IScreen> screen) {
    TutorialState.SetField(FieldHolder(this));
    Layout = layout;

    if (QX::AnimationHolder score = FindHosted(Layout, "_score")) {
        m_moneyText = TextSpriteHolder(score->FindObject("_score"));
    }
    if (m_moneyText) m_moneyText->SetNumber(Money);

    m_deliveryProgress = FindHosted(Layout, "_delivery_progres");
    if (m_deliveryProgress) {
        m_deliveryProgress->PlayPart(kIdlePart, 0, false);
        // The full length has to be saved before the end time is set to 0, which empties the bar.
        m_deliveryBarLength = m_deliveryProgress->GetEndTime();
        m_deliveryProgress->SetEndTime(0.0f);
    }

    if (screen) m_hintButton = screen->FindControl("hint");
    if (m_hintButton) m_hintButton->SetEnabled(false);

    m_clockPanel = FindHosted(Layout, "_flip");
    QX::AnimationHolder clock = FindHosted(m_clockPanel, "_clock");
    m_clockHand = FindHosted(clock, "_second");
    m_clockSegment = FindHosted(clock, "_segment");

    if (QX::AnimationHolder dollar = FindHosted(Layout, "_dollar")) dollar->PlayPart(kIdlePart, 0, false);

    m_rankDisplay = FindHosted(Layout, "_text_dish");
    if (m_rankDisplay) m_rankDisplay->PlayPart("_rang_1", 0, false);

    m_levelProgress = FindHosted(Layout, "level_progres");
    if (m_levelProgress) m_levelProgress->SetSpeed(0.5f);
    m_levelProgressBlink = FindHosted(m_levelProgress, "_blink");
}

bool CGameFieldBase::LoadLevel(int number) {
    ResetLevel();
    std::string path = TestLevelFilePath();
    if (path.empty()) path = LevelFilePath(number);
    const bool opened = LoadLevelFile(path, Level);
    // Set after the reset, which zeroes it, and kept even when the file did not open.
    LevelNumber = number;
    return opened;
}

void CGameFieldBase::SetupScene(QX::AnimationHolder background) {
    Plate = FindHosted(background, "_plate");
    if (Plate) {
        Plate->PlayPart("_hide", 0, false);
        Plate->Stop();
    }
    SetupDayDecoration(TimeOfDay, background);
    // Comes last because BeginLevel may queue actions on the plate found above.
    BeginLevel();
}

void CGameFieldBase::ResetLevel() {
    // The flights land first, so that no coin still in the air adds money or
    // raises the rank after the counters are zeroed. Handlers may start new
    // flights; those are dropped with the rest.
    for (const FlyObjectHolder& item : TakeFlyObjects()) item->OnFinished();
    TakeFlyObjects();
    ClearActions();

    GoalTimer = 0.0f;
    ShownMoney = 0.0f;
    Money = 0;
    Finished = false;

    if (m_clockPanel) m_clockPanel->SetShown(false);
    if (m_clockSegment) m_clockSegment->PlayPart(kIdlePart, 0, false);
    LevelNumber = 0;
    if (m_levelProgress) {
        // Playing the whole part again restores the range that an earlier reset cut to 0, so the
        // times read next are the full ones. SetRang needs that end to fill the bar.
        m_levelProgress->PlayPart(kAllPart, 0, false);
        m_levelProgressEnd = m_levelProgress->GetEndTime();
        m_levelProgressStart = m_levelProgress->GetStartTime();
    }
    Rang = 0;
    if (m_levelProgress) m_levelProgress->SetEndTime(0.0f);
}

void CGameFieldBase::Clear() {
    TutorialState.SetField(FieldHolder());
    ResetLevel();
    // The screen's click handler on the button holds the screen, which
    // holds this field.
    m_hintButton.Reset();
}

void CGameFieldBase::Update(const float& dt) {
    UpdateFlyObjects(dt);
    CActionWorker::Update(dt);
    UpdateHover(dt);
    // Exact comparison of floats works here because UpdateMoney finishes by assigning Money
    // itself.
    if (ShownMoney != static_cast<float>(Money)) UpdateMoney(dt);
    // A running effect is advanced by the global update list.
    if (GoalEffect && !GoalEffect->IsAlive()) GoalEffect.Reset();
    UpdateClock(TimeOfDay, dt);
}

void CGameFieldBase::UpdateIdle(const float& dt) {
    UpdateFlyObjects(dt);
    if (ShownMoney != static_cast<float>(Money)) UpdateMoney(dt);
    // The hint screen holds the level's scene still: the effect runs here.
    if (GoalEffect) GoalEffect->Update(dt);
    UpdateClock(TimeOfDay, dt);
}

// Rest time adds up while the point stays the same, and m_hovering lets the hover begin once per
// rest. At 16 ms a frame, 62 frames make 992 and the 63rd, at 1008, starts it.
void CGameFieldBase::UpdateHover(const float& dt) {
    QX::THolder<QX::CMouse> mouse = QX::GetMouse();
    const QX::TPoint<float> point{static_cast<float>(mouse->m_x), static_cast<float>(mouse->m_y)};
    if (point == m_hoverPoint) {
        m_restTime += dt;
        if (m_restTime > kHoverTime && !m_hovering) {
            m_hovering = true;
            OnHoverBegin(point);
        }
        return;
    }
    if (m_hovering) {
        m_hovering = false;
        // Receives the new point; the place where the mouse rested is still in m_hoverPoint until
        // the lines below.
        OnHoverEnd(point);
    }
    m_restTime = 0.0f;
    m_hoverPoint = point;
}

void CGameFieldBase::ShowWork(FlyObjectHolder item) {
    // A plate animation still running is left to finish, but the item is cleared in either case.
    if (Plate && Plate->IsFinished()) Plate->PlayPart("_work", 0, false);
    if (item) item->ClearAnimations(true);
}
