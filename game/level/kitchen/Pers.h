#pragma once
// The heroine: one figure on the 16 by 16 kitchen floor, drawn by one of
// eleven animation objects that are all made once and switched by
// visibility. She walks cell by cell along a shortest path, blinks and calls
// for customers while idle, and holds the poses the scripted actions ask for.

#include <array>
#include <string>
#include <vector>

#include "framework/core/AnimationObject.h"
#include "framework/core/DoLineCalcStrategy.h"
#include "framework/core/Holder.h"
#include "framework/core/Point.h"
#include "framework/core/Rect.h"

class CGameFieldBase;
class CPers;

using PersHolder = QX::THolder<CPers>;
using FieldHolder = QX::THolder<CGameFieldBase>;

// The animation names of the heroine's states, by state; filled when the
// first heroine is made.
extern std::vector<std::string> PersAnimationNames;

// The screen point of a floor point, over the quad's corners: top-left,
// top-right, bottom-left, bottom-right (x, y each). The left edge alone gives
// the height.
QX::TPoint<float> FloorToScreen(const float quad[8], const QX::TPoint<float>& cell);

class CPers : public QX::CRefCount {
public:
    enum EState : int {
        Work = 0,
        Idle = 1,
        WalkSide = 4,
        WalkDown = 5,
        WalkUp = 6,
        Cancel = 7,
        Wait = 8,
        Hide = 9,
        Blink = 10,
    };
    static constexpr int kStateCount = 11;
    static constexpr int kGridSize = 16;

    explicit CPers(const FieldHolder& field);
    ~CPers() override;

    void Update(const float& dt);
    // Ignored while hidden at level end.
    void MoveTo(float x, float y);
    void Stand();
    // Shows the state's animation and does nothing else until another call
    // gives her a frame handler again.
    void Pose(int state);
    void SetState(int state);
    int GetState() const { return m_state; }
    bool IsIdle() const { return m_frame == &CPers::OnIdleFrame; }
    QX::AnimationHolder GetAnimation() const { return m_current; }
    void SetPaused(bool paused);
    // Borders included; the rectangles follow neither scale nor mirror.
    bool HitTest(const QX::TPoint<float>& point);
    float GetHeight();

    // The floor point she stands at and the cell her step leads to.
    const QX::TPoint<float>& GetPosition() const { return m_position; }
    const QX::TPoint<int>& GetCell() const { return m_cell; }
    bool IsMirrored() const { return m_mirrored; }
    // A cell's value after the last path search: 0 unreached, 1 blocked,
    // 2 and more the distance from the target plus 2.
    int GetDistance(int x, int y) const { return m_grid[Index(x, y)]; }

    // Lets go of the field and the animations, which hold her in turn
    // through the field's lists; the field's Clear calls it.
    void Detach();

private:
    using FrameHandler = void (CPers::*)(const float& dt);

    static int Index(int x, int y) { return x * kGridSize + y; }
    void BuildAnimations();
    void BuildHitRects();
    // The level's grid with every blocked value as 1, so that no wall reads
    // as a distance.
    void CopyGrid();
    void BuildDistanceMap(int tx, int ty);
    void NextStep();
    void SetCell(float x, float y);
    void OnIdleFrame(const float& dt);
    void OnWalkFrame(const float& dt);

    std::vector<QX::TRect<float>> m_hitRects;
    int m_state = Idle;
    QX::DoLineCalcStrategy<QX::TPoint<float>> m_step;
    QX::TPoint<float> m_position;
    QX::TPoint<int> m_cell;
    bool m_mirrored = false;
    float m_timer = 0.0f;
    float m_blinkCountdown = 0.0f;
    // Kept in int: long paths and walls of any level value must not wrap.
    std::array<int, kGridSize * kGridSize> m_grid{};
    FrameHandler m_frame = &CPers::OnIdleFrame;
    FieldHolder m_field;
    QX::AnimationHolder m_current;
    std::array<QX::AnimationHolder, kStateCount> m_animations;
};

void CreatePers(PersHolder& out, const FieldHolder& field);
