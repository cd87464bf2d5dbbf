/*
 * Walks a figure over a grid floor and swaps her animation by state. MoveTo takes a fresh copy of
 * the level's grid, floods it with distances from the target, and NextStep then goes from cell to
 * cell towards lower values until none is left and Stand takes over. The handler in m_frame
 * decides what Update does: walk, idle, or nothing while a pose is held. SetCell turns each floor
 * point into screen position and scale. Walking and idling share m_timer, so each change of
 * handler sets it to zero.
 */
#include "game/level/kitchen/Pers.h"

#include <cstdlib>

#include "framework/media/GameSound.h"
#include "game/data/LevelDescript.h"
#include "game/level/field/GameFieldBase.h"
#include "game/level/field/GameScene.h"
#include "game/level/talk/Speech.h"

std::vector<std::string> PersAnimationNames;

namespace {

constexpr const char* kMoveSound = "action_move";
constexpr const char* kAllPart = "all";
constexpr int kPersLayer = 1500;
constexpr float kBlinkPause = 6000.0f;  // ms, plus up to 3 s at random
constexpr int kBlinkSpread = 3000;
constexpr float kWaitingTime = 10000.0f;  // ms idle before she calls
constexpr float kHomeX = 8.0f;
constexpr float kHomeY = 9.0f;
constexpr int kLastCell = CPers::kGridSize - 1;

void FillAnimationNames() {
    // The order must match EState, whose values index this list; 2 and 3 have no state, so their
    // names are empty and BuildAnimations passes over them.
    if (!PersAnimationNames.empty()) return;
    PersAnimationNames = {"lily.work",          "lily.idle",        "", "", "lily.left", "lily.diagonal_down",
                          "lily.diagonal_up",   "lily.cancel",      "lily.wait", "lily.hide", "lily.blink"};
}

void StopMoveSound() { QX::HGENS::CGameSound::GetInstance()->Stop(kMoveSound); }

// The first free cell of the row from x on, stepping by step; the far value
// when there is none.
int FindFreeInRow(const std::array<int, 256>& grid, int x, int y, int step, int none) {
    for (int i = x; i >= 0 && i <= kLastCell; i += step) {
        if (grid[i * CPers::kGridSize + y] == 0) return i;
    }
    return none;
}

}  // namespace

QX::TPoint<float> FloorToScreen(const float quad[8], const QX::TPoint<float>& cell) {
    // One cell is a sixteenth of the floor. With top corners at x 200 and 600, bottom corners at
    // 100 and 700, and y from 200 to 600, cell (8, 8) gives u = v = 0.5, edges at 150 and 650, and
    // the point (400, 400).
    const float u = cell.x * 0.0625f;
    const float v = cell.y * 0.0625f;
    const float left = (1.0f - v) * quad[0] + v * quad[4];
    const float right = (1.0f - v) * quad[2] + v * quad[6];
    return {(1.0f - u) * left + u * right, (1.0f - v) * quad[1] + v * quad[5]};
}

CPers::CPers(const FieldHolder& field) : m_field(field) {
    FillAnimationNames();
    CopyGrid();
    // The animations must exist before SetState picks one, and SetCell comes last because it
    // places and scales the one picked.
    BuildAnimations();
    BuildHitRects();
    SetState(Idle);
    SetCell(kHomeX, kHomeY);
}

CPers::~CPers() = default;

void CPers::Detach() {
    m_frame = nullptr;
    m_field.Reset();
    m_current.Reset();
    for (auto& animation : m_animations) animation.Reset();
}

void CPers::BuildAnimations() {
    QX::THolder<QX::HGENS::CScene> scene = GetGameScene();
    if (!scene) return;
    for (int i = 0; i < kStateCount && i < static_cast<int>(PersAnimationNames.size()); ++i) {
        if (PersAnimationNames[i].empty()) continue;
        QX::AnimationHolder animation = scene->CreateAnimation(PersAnimationNames[i]);
        if (!animation) continue;
        animation->SetShown(false);
        animation->SetLayer(kPersLayer);
        animation->PlayPart(kAllPart, 0, false);
        animation->Update(0.0f);
        m_animations[i] = animation;
    }
}

void CPers::BuildHitRects() {
    m_hitRects = {{-13, -118, 13, -103}, {-23, -103, 23, -68}, {-10, -68, 10, -58}, {-34, -57, 34, 113}};
}

void CPers::CopyGrid() {
    // Without a field the whole floor counts as free.
    if (!m_field) {
        m_grid.fill(0);
        return;
    }
    const std::uint8_t* level = m_field->Level.FloorGrid;
    for (int i = 0; i < kGridSize * kGridSize; ++i) m_grid[i] = level[i] == 0 ? 0 : 1;
}

void CPers::Update(const float& dt) {
    if (m_frame) (this->*m_frame)(dt);
}

void CPers::Stand() {
    StopMoveSound();
    SetState(Idle);
    m_timer = 0.0f;
    m_frame = &CPers::OnIdleFrame;
}

void CPers::Pose(int state) {
    SetState(state);
    m_timer = 0.0f;
    m_frame = nullptr;
}

void CPers::SetState(int state) {
    if (state < 0 || state >= kStateCount) return;
    m_state = state;
    QX::AnimationHolder next = m_animations[state];
    // The same animation is not restarted, so several steps in one direction play on without a
    // jerk.
    if (next.Get() == m_current.Get()) return;
    if (m_current) {
        if (next) {
            next->SetPosition(m_current->GetPosition());
            // The sign of the horizontal scale is left to the next SetCell.
            const float scale = m_current->GetScale().y;
            next->SetScaleX(scale);
            next->SetScaleY(scale);
        }
        m_current->SetShown(false);
    }
    m_current = next;
    if (!m_current) return;
    m_current->PlayPart(kAllPart, 0, false);
    m_current->SetShown(true);
    m_current->Update(0.0f);
}

void CPers::SetPaused(bool paused) {
    StopMoveSound();
    if (!m_current || m_state == Hide) return;
    if (paused) {
        m_current->Stop();
    } else {
        m_current->PlayPart(kAllPart, 0, false);
    }
}

bool CPers::HitTest(const QX::TPoint<float>& point) {
    if (!m_current) return false;
    // The rectangles are offsets from the animation's position: a click at (400, 200) on a figure
    // at (410, 300) tests (-10, -100), which falls in the second one.
    const QX::TPoint<float>& origin = m_current->GetPosition();
    const float x = point.x - origin.x;
    const float y = point.y - origin.y;
    for (const QX::TRect<float>& r : m_hitRects) {
        if (r.left <= x && x <= r.right && r.top <= y && y <= r.bottom) return true;
    }
    return false;
}

float CPers::GetHeight() {
    if (!m_current) return 0.0f;
    const QX::TRect<int> box = m_current->GetBoundingRect();
    return static_cast<float>(box.bottom - box.top);
}

void CPers::SetCell(float x, float y) {
    m_position = {x, y};
    if (!m_current) return;
    const float* quad = CurrentLevelParams.FloorQuad;
    const QX::TPoint<float> p = FloorToScreen(quad, m_position);
    const float scale = GetFloorScale(p);
    m_current->SetScaleX(m_mirrored ? -scale : scale);
    m_current->SetScaleY(scale);
    // Measured after the new scale is set. The figure's position lies above the floor point by the
    // height over 2.5, so a box 200 high is lifted by 80.
    const QX::TRect<int> box = m_current->GetBoundingRect();
    const float height = static_cast<float>(box.bottom - box.top);
    m_current->SetPosition({p.x, p.y - height / 2.5f});
}

void CPers::MoveTo(float x, float y) {
    if (m_state == Hide) return;
    QX::HGENS::CGameSound::GetInstance()->Play(kMoveSound);
    // The grid still holds the distances of the last walk, which would read as blocked cells in
    // the search below.
    CopyGrid();
    // Also catches NaN, which compares false both ways.
    if (!(x >= 0.0f)) x = 0.0f;
    if (!(y >= 0.0f)) y = 0.0f;
    if (x > kLastCell) x = kLastCell;
    if (y > kLastCell) y = kLastCell;
    int tx = static_cast<int>(x);
    const int ty = static_cast<int>(y);
    if (m_grid[Index(tx, ty)] != 0) {
        const int lo = FindFreeInRow(m_grid, tx, ty, -1, -1000);
        const int hi = FindFreeInRow(m_grid, tx, ty, 1, 1000);
        // The nearer free cell wins, and a tie goes to the higher x: from 5.2 with 4 and 6 free,
        // 1.2 against 0.8 picks 6. If the row has no free cell, hi is 1000 and x falls back to 8,
        // blocked as well, so no wave starts and NextStep makes her stand.
        tx = x - static_cast<float>(lo) < static_cast<float>(hi) - x ? lo : hi;
        if (tx < 0 || tx >= kGridSize) tx = static_cast<int>(kHomeX);
    }
    BuildDistanceMap(tx, ty);
    m_timer = 0.0f;
    m_frame = &CPers::OnWalkFrame;
    // A walk ordered in mid-step sets out from the nearest cell: 4.6 becomes 5.
    m_cell = {static_cast<int>(m_position.x + 0.5f), static_cast<int>(m_position.y + 0.5f)};
    if (m_cell.x < 0) m_cell.x = 0;
    if (m_cell.y < 0) m_cell.y = 0;
    if (m_cell.x > kLastCell) m_cell.x = kLastCell;
    if (m_cell.y > kLastCell) m_cell.y = kLastCell;
    NextStep();
}

// Spreads from the target, which holds 2. A straight neighbour gets one more and a diagonal one
// two more, so 3 and 4 around the target, and a diagonal costs as much as the two straight steps
// it replaces. Blocked cells stay 1 and cells out of reach stay 0.
void CPers::BuildDistanceMap(int tx, int ty) {
    int& target = m_grid[Index(tx, ty)];
    if (target != 1) target = 2;
    // The wave goes on while a written value is still to be expanded: a
    // pass that only writes diagonal values (L + 2) changes nothing at L + 1.
    int highest = 2;
    for (int level = 2; level <= highest; ++level) {
        for (int x = 0; x < kGridSize; ++x) {
            for (int y = 0; y < kGridSize; ++y) {
                if (m_grid[Index(x, y)] != level) continue;
                for (int dx = -1; dx <= 1; ++dx) {
                    for (int dy = -1; dy <= 1; ++dy) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= kGridSize || ny >= kGridSize) continue;
                        int& cell = m_grid[Index(nx, ny)];
                        if (cell != 0) continue;
                        cell = level + (dx != 0 ? 1 : 0) + (dy != 0 ? 1 : 0);
                        if (cell > highest) highest = cell;
                    }
                }
            }
        }
    }
}

void CPers::NextStep() {
    m_timer = 0.0f;
    const int cx = m_cell.x;
    const int cy = m_cell.y;
    // Only values above 1 and strictly below her own cell's count, so each step comes nearer and
    // the walk must end. On a cell that reads 0 or 1 nothing qualifies, and she stands at once.
    int best = m_grid[Index(cx, cy)];
    QX::TPoint<int> choice = m_cell;
    for (int i = cx - 1; i <= cx + 1; ++i) {
        for (int j = cy - 1; j <= cy + 1; ++j) {
            if (i < 0 || j < 0 || i >= kGridSize || j >= kGridSize) continue;
            const int value = m_grid[Index(i, j)];
            if (value > 1 && value < best) {
                best = value;
                choice = {i, j};
            }
        }
    }
    const QX::TPoint<float> start{static_cast<float>(cx), static_cast<float>(cy)};
    m_step.SetDuration(1.0f);
    m_step.SetEase(false);
    m_step.Setup({static_cast<float>(choice.x), static_cast<float>(choice.y)}, start);
    if (choice == m_cell) {
        Stand();
        return;
    }
    const int dy = choice.y - cy;
    m_mirrored = false;
    // y grows down the screen, so a negative dy walks up. Diagonal steps use the up and down
    // animations too, with the mirror telling left from right.
    SetState(dy == 0 ? WalkSide : (dy < 0 ? WalkUp : WalkDown));
    const int dx = choice.x - cx;
    if (dx < 0) {
        m_mirrored = true;
    } else if (dx == 0) {
        // A straight vertical step picks its side by the column: going up she is mirrored right of
        // column 8, going down in column 8 or left of it.
        m_mirrored = (dy < 0) == (choice.x > 8);
    }
    m_cell = choice;
}

void CPers::OnWalkFrame(const float& dt) {
    m_timer += dt;
    if (CurrentLevelParams.StepTime < m_timer) {
        // The step ends on its cell; the rest of the frame time is dropped.
        SetCell(static_cast<float>(m_cell.x), static_cast<float>(m_cell.y));
        NextStep();
        return;
    }
    QX::TPoint<float> p;
    m_step.Calc(p, m_timer / CurrentLevelParams.StepTime);
    SetCell(p.x, p.y);
}

void CPers::OnIdleFrame(const float& dt) {
    m_blinkCountdown -= dt;
    if (m_blinkCountdown <= 0.0f) {
        // The countdown starts at zero, so the first idle frame already draws a pause, from 6000
        // to 8999 ms. A new one is drawn even when the running animation is unfinished and the
        // blink is passed over.
        m_blinkCountdown = kBlinkPause + static_cast<float>(std::rand() % kBlinkSpread);
        if (m_state != Hide && m_current && m_current->IsFinished()) {
            SetState(Blink);
            // Needed when she is still in Blink from the last time, as SetState then returns
            // without starting the animation again.
            if (m_current) m_current->PlayPart(kAllPart, 0, false);
        }
    }
    m_timer += dt;
    if (m_timer > kWaitingTime) {
        m_timer = 0.0f;
        PlaySpeech("waiting");
    }
}

void CreatePers(PersHolder& out, const FieldHolder& field) { out = new CPers(field); }
