#pragma once
// The level stars of the progress map: one star per level already won and
// one for the level to play next, hung on an arc around their stage's
// anchor (its medal, or the heroine in the stage she has reached). One
// stage is open at a time: only its stars answer the mouse, with their
// "_over" look and a balloon naming the level. After a won level the won
// star and the next one fly out of the anchor one after the other.

#include <array>
#include <vector>

#include "framework/core/AnimationObject.h"
#include "framework/core/Holder.h"
#include "framework/media/Scene.h"
#include "game/data/PlayerRecord.h"

struct MapStarEntry {
    QX::AnimationHolder star;
    // Global level number 1..50.
    int level = 0;
    // Where the anchor stood when the star was made: the arc's centre.
    float centreX = 0.0f;
    float centreY = 0.0f;
};

// By a level's best rank 0..3.
inline constexpr int kStarNameCount = 4;
extern const std::array<const char*, kStarNameCount> kStarNames;
// The star name of a rank; ranks past gold (the last stage's 4) show gold.
const char* StarNameOfRank(int rank);

// Where star j of a stage lies on its arc: the angle (0 straight down,
// growing towards the right) and the distance from the anchor.
struct StarArcPlace {
    float angle;
    float radius;
};
// `starCount` stars in stage index s; `holdsNextLevel` when the stage holds
// the level to play next, whose hidden star then takes the place after the
// others (outside the last stage).
StarArcPlace StarArc(int stageIndex, int starCount, bool holdsNextLevel, int j);

class CMapLevelStars {
public:
    using StateHandler = void (CMapLevelStars::*)(const float& dt);

    static constexpr float kPassMs = 1000.0f;

    // Makes room for the seven stages, keeps the scene, and marks the
    // current stage for a reveal when a level was just won inside it.
    void SetStage(const QX::THolder<QX::HGENS::CScene>& scene);
    // The stars of stage `stageNumber` (1..7) around the anchor, once.
    void Build(const QX::AnimationHolder& anchor, int stageNumber);
    // Places stage index s at reveal progress p (0..1).
    void LayoutStage(int s, float p);
    // Makes stage index s the open one.
    void Refresh(int s);
    // The state handlers.
    void Open(const float& dt);
    void UpdateHover(const float& dt);
    void SetHover(int j);
    void ShowHint(int j);
    // The star before the last one in the last stage holding two or more:
    // the star of the level just won. Empty when there is none.
    QX::AnimationHolder GetCurrentStar() const;

    void RunState(const float& dt) { (this->*m_state)(dt); }
    bool IsOpening() const { return m_state == &CMapLevelStars::Open; }

    void SetPendingReveals(int count) { m_pendingReveals = count; }
    int GetPendingReveals() const { return m_pendingReveals; }
    int GetRevealStage() const { return m_revealStage; }
    int GetOpenStage() const { return m_openStage; }
    int GetHoveredStar() const { return m_hoveredStar; }
    int GetHoveredLevel() const { return m_hoveredLevel; }
    const QX::AnimationHolder& GetHint() const { return m_hint; }
    const QX::AnimationHolder& GetStageAnchor() const { return m_stageAnchor; }
    // Empty for an index outside 0..6.
    const std::vector<MapStarEntry>& GetStage(int s) const;

private:
    bool ValidStage(int s) const { return s >= 0 && s < static_cast<int>(m_stages.size()); }
    // The star j of the open stage stands in for the hidden level to play next.
    bool IsHidden(const MapStarEntry& entry) const { return entry.star && !entry.star->IsShown(); }
    // The star of the open stage, or the anchor in place of a hidden one.
    QX::AnimationHolder HoverTarget(int j) const;

    int m_deferredStage = -1;
    int m_pendingReveals = 0;
    int m_revealStage = -1;
    QX::AnimationHolder m_stageAnchor;
    int m_closingStage = -1;
    int m_openStage = -1;
    QX::THolder<QX::HGENS::CScene> m_scene;
    float m_animTime = 0.0f;
    StateHandler m_state = &CMapLevelStars::UpdateHover;
    std::vector<std::vector<MapStarEntry>> m_stages;
    int m_hoveredStar = -1;
    int m_hoveredLevel = -1;
    QX::AnimationHolder m_hint;
};

// The level number of the first level of a stage (1..7) minus one.
int LevelsBeforeStage(int stageNumber);
// A balloon leaves: played out with "_hide" when its part has ended, else
// at once; the holder is emptied.
void DismissBalloon(QX::AnimationHolder& balloon);
// The record's stage and level within it, brought into the game's range.
int RecordStage(const CPlayerRecord& record);
