/*
 * Hangs the level stars of the map on arcs, lets the mouse pick them out and plays the flight of
 * newly revealed ones. Build fills m_stages stage by stage, and LayoutStage computes positions
 * from the stored centres, so repeated calls do not add up. RunState calls one of two handlers
 * through m_state: Refresh switches to Open, which ends by switching back to UpdateHover.
 * LayoutStage and Refresh take stage indices from 0, while Build takes stage numbers from 1.
 */
#include "game/screens/map/MapLevelStars.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "framework/app/shell/Mouse.h"
#include "framework/core/Drawable.h"
#include "framework/core/EngineRef.h"
#include "framework/media/GameSound.h"
#include "framework/media/Resource.h"
#include "game/data/PlayerProfiles.h"

const std::array<const char*, kStarNameCount> kStarNames = {"star_blink", "star_bronz", "star_sriblo", "star_gold"};

namespace {

constexpr float kStageStep = 0.44879895f;  // pi / 7
// Negative, so that the last stage's stars, which lie above the anchor, also run from left to
// right.
constexpr float kLastStageStep = -0.31415927f;  // -pi / 10
constexpr float kStageRadius = 50.0f;
constexpr float kLastStageRadius = 120.0f;
constexpr int kLastStage = kStageCount - 1;
// Squared hover distances: 12 pixels from a shown star, 26 from the anchor
// that stands in for the hidden one.
constexpr float kStarHover = 144.0f;
constexpr float kAnchorHover = 676.0f;
constexpr float kHintBelow = 80.0f;
constexpr float kLastStageHintAbove = 65.0f;
constexpr int kHintLayerAbove = 1002;
constexpr int kScreenWidth = 800;

CPlayerRecord& Record() { return GetPlayerProfiles()->GetCurrentPlayer(); }

float SquaredDistance(const QX::TPoint<float>& a, float x, float y) {
    const float dx = a.x - x;
    const float dy = a.y - y;
    return dx * dx + dy * dy;
}

std::wstring DisplayText(const std::string& key) {
    const wchar_t* text = QX::HGENS::GetResource()->GetText(key);
    return text ? std::wstring(text) : std::wstring();
}

}  // namespace

void DismissBalloon(QX::AnimationHolder& balloon) {
    if (!balloon) return;
    if (balloon->IsFinished()) {
        balloon->PlayPart("_hide", 1, true);
    } else {
        balloon->Clear();
    }
    balloon.Reset();
}

const char* StarNameOfRank(int rank) { return kStarNames[static_cast<std::size_t>(std::clamp(rank, 0, kStarNameCount - 1))]; }

int LevelsBeforeStage(int stageNumber) {
    int levels = 0;
    // The second bound keeps the index inside LevelsPerStage: a number past the last stage gives
    // the sum of all levels, and 1 gives 0.
    for (int stage = 1; stage < stageNumber && stage <= kStageCount; ++stage) {
        levels += LevelsPerStage[static_cast<std::size_t>(stage - 1)];
    }
    return levels;
}

int RecordStage(const CPlayerRecord& record) { return std::clamp(record.CurrentStage, 1, kStageCount); }

StarArcPlace StarArc(int stageIndex, int starCount, bool holdsNextLevel, int j) {
    int n = starCount - 1;
    // n counts the gaps between the stars that are centred. With 3 stars of which the last is the
    // hidden next one, n is 1: the two visible stars lie at -pi/14 and +pi/14, the hidden one
    // beyond them at 3pi/14.
    if (holdsNextLevel && stageIndex != kLastStage) --n;
    const bool last = stageIndex == kLastStage;
    const float step = last ? kLastStageStep : kStageStep;
    const float half = step * static_cast<float>(n) / 2.0f;
    // Taking pi off the offset turns the arc by half a circle, so it is centred straight above the
    // anchor. Three stars lie at 198, 180 and 162 degrees.
    const float offset = last ? half - std::numbers::pi_v<float> : half;
    return {static_cast<float>(j) * step - offset, last ? kLastStageRadius : kStageRadius};
}

void CMapLevelStars::SetStage(const QX::THolder<QX::HGENS::CScene>& scene) {
    m_stages.resize(kStageCount);
    m_scene = scene;
    const CPlayerRecord& record = Record();
    // m_revealStage holds a stage number from 1, not an index. Where the condition fails it keeps
    // its value, -1 at first, which means that no star has to fly.
    if (record.LevelJustWon && !record.StageFinished && !record.GameCompleted) m_revealStage = RecordStage(record);
}

void CMapLevelStars::Build(const QX::AnimationHolder& anchor, int stageNumber) {
    if (!anchor || stageNumber < 1 || stageNumber > kStageCount) return;
    if (m_stages.size() < static_cast<std::size_t>(kStageCount)) m_stages.resize(kStageCount);
    std::vector<MapStarEntry>& stars = m_stages[static_cast<std::size_t>(stageNumber - 1)];
    // Stars already there are kept, so a second call for the same stage with another anchor
    // changes nothing.
    if (!stars.empty()) return;
    const QX::HostHolder container(anchor->FindDrawable("_star_place"));
    if (!container) {
        QX::CEngineRef engine;
        if (engine.Get()) engine->System_Log("Map stage %d: its anchor has no \"_star_place\"", stageNumber);
        return;
    }
    const CPlayerRecord& record = Record();
    const int first = LevelsBeforeStage(stageNumber);
    const QX::TPoint<float> centre = anchor->GetPosition();
    const int count = LevelsPerStage[static_cast<std::size_t>(stageNumber - 1)];
    for (int j = 0; j < count; ++j) {
        const int rank = record.LevelRank[static_cast<std::size_t>(first + j)];
        // LevelInStage counts from 1. With LevelInStage 3 in the current stage, j = 2 gets a star
        // even without a rank; other levels without a rank get none.
        const bool next = j + 1 == record.LevelInStage && stageNumber == record.CurrentStage;
        if (rank <= 0 && !next) continue;
        QX::AnimationHolder star;
        if (stageNumber == kStageCount) {
            star = container->SubstituteAnimation("ProgressMap",
                                                  rank <= 0 ? "map_icon_" + std::to_string(j + 1) : "star_gold_2");
        } else if (rank <= 0) {
            star = container->SubstituteAnimation("ProgressMap", StarNameOfRank(0));
            // The next level's star is hidden and the blinking anchor stands in for it, so
            // UpdateHover and HoverTarget turn to m_stageAnchor instead.
            if (star) star->SetShown(false);
            m_stageAnchor = anchor;
            anchor->PlayPart("_blink", 0, false);
        } else {
            star = container->SubstituteAnimation("interfaces", StarNameOfRank(rank));
        }
        if (!star) continue;
        star->SetPosition(centre);
        star->PlayPart("_enter", 0, false);
        star->Update(0.0f);
        stars.push_back(MapStarEntry{star, first + j + 1, centre.x, centre.y});
        // The angles depend on the number of stars, so each new star moves the ones before it.
        LayoutStage(stageNumber - 1, 0.0f);
    }
}

void CMapLevelStars::LayoutStage(int s, float p) {
    if (!ValidStage(s)) return;
    const std::vector<MapStarEntry>& stars = m_stages[static_cast<std::size_t>(s)];
    const int count = static_cast<int>(stars.size());
    const bool holdsNext = s == RecordStage(Record()) - 1;
    const bool revealing = s + 1 == m_revealStage;
    // With 4 stars and 2 pending reveals, star 2 flies and star 3 waits on the anchor; after the
    // first pass 1 is pending and star 3 flies. Stages other than the revealing one are laid out
    // at full radius whatever p is.
    const int flying = count - m_pendingReveals;
    for (int j = 0; j < count; ++j) {
        const MapStarEntry& entry = stars[static_cast<std::size_t>(j)];
        if (!entry.star) continue;
        const StarArcPlace place = StarArc(s, count, holdsNext, j);
        float r = place.radius;
        if (revealing && j == flying) r = place.radius * p;
        if (revealing && j > flying) r = 0.0f;
        entry.star->SetPositionXY(entry.centreX + std::sin(place.angle) * r, entry.centreY + std::cos(place.angle) * r);
    }
}

void CMapLevelStars::Refresh(int s) {
    // During a reveal the request is only noted. A later one replaces it, and Open carries it out
    // at the end.
    if (m_pendingReveals > 0) {
        m_deferredStage = s;
        return;
    }
    if (!ValidStage(s) || m_stages[static_cast<std::size_t>(s)].empty() || s == m_openStage) return;
    // This has to come while m_openStage is still the old stage, because the star that loses its
    // "_over" look is searched for there.
    SetHover(-1);
    if (m_state != &CMapLevelStars::UpdateHover) {
        LayoutStage(m_openStage, 0.0f);
        LayoutStage(m_closingStage, 0.0f);
    }
    m_animTime = 0.0f;
    m_state = &CMapLevelStars::Open;
    m_closingStage = m_openStage;
    m_openStage = s;
}

void CMapLevelStars::Open(const float& dt) {
    m_animTime += dt;
    float p = std::min(m_animTime / kPassMs, 1.0f);
    // Without a stage to reveal nothing has to fly, so a pass is done in one frame.
    if (m_revealStage == -1) p = 1.0f;
    LayoutStage(m_openStage, p);
    LayoutStage(m_closingStage, 1.0f - p);
    if (p < 1.0f) return;
    // Each pass of kPassMs brings out one star. With 2 pending the reveal takes two passes, and
    // the sound comes after the last.
    --m_pendingReveals;
    if (m_pendingReveals > 0) {
        m_animTime = 0.0f;
        return;
    }
    if (m_revealStage != -1) {
        m_revealStage = -1;
        QX::HGENS::CGameSound::GetInstance()->Play("map_star");
    }
    // The state is set before the deferred request runs, since Refresh may set it to Open again.
    m_state = &CMapLevelStars::UpdateHover;
    if (m_deferredStage >= 0) {
        const int deferred = m_deferredStage;
        m_deferredStage = -1;
        Refresh(deferred);
    }
}

void CMapLevelStars::UpdateHover(const float&) {
    if (!ValidStage(m_openStage)) return;
    const QX::THolder<QX::CMouse> mouse = QX::GetMouse();
    const float x = static_cast<float>(mouse->m_x);
    const float y = static_cast<float>(mouse->m_y);
    const std::vector<MapStarEntry>& stars = m_stages[static_cast<std::size_t>(m_openStage)];
    int found = -1;
    for (int j = 0; j < static_cast<int>(stars.size()) && found == -1; ++j) {
        const MapStarEntry& entry = stars[static_cast<std::size_t>(j)];
        if (!entry.star) continue;
        if (!IsHidden(entry)) {
            if (SquaredDistance(entry.star->GetPosition(), x, y) < kStarHover) found = j;
        } else if (m_stageAnchor && SquaredDistance(m_stageAnchor->GetPosition(), x, y) < kAnchorHover) {
            found = j;
        }
    }
    // Only a change is passed on; otherwise the balloon would be made anew in every frame.
    if (found != m_hoveredStar) SetHover(found);
}

QX::AnimationHolder CMapLevelStars::HoverTarget(int j) const {
    if (!ValidStage(m_openStage) || j < 0) return QX::AnimationHolder();
    const std::vector<MapStarEntry>& stars = m_stages[static_cast<std::size_t>(m_openStage)];
    if (j >= static_cast<int>(stars.size())) return QX::AnimationHolder();
    const MapStarEntry& entry = stars[static_cast<std::size_t>(j)];
    return IsHidden(entry) && m_stageAnchor ? m_stageAnchor : entry.star;
}

void CMapLevelStars::SetHover(int j) {
    ShowHint(j);
    m_hoveredLevel = -1;
    if (const QX::AnimationHolder previous = HoverTarget(m_hoveredStar)) previous->PlayPart("_enter", 0, false);
    m_hoveredStar = j;
    if (j == -1) return;
    if (const QX::AnimationHolder target = HoverTarget(j)) target->PlayPart("_over", 0, false);
    const std::vector<MapStarEntry>& stars = m_stages[static_cast<std::size_t>(m_openStage)];
    if (j < static_cast<int>(stars.size())) m_hoveredLevel = stars[static_cast<std::size_t>(j)].level;
}

void CMapLevelStars::ShowHint(int j) {
    DismissBalloon(m_hint);
    if (j == -1 || !ValidStage(m_openStage) || !m_scene) return;
    const std::vector<MapStarEntry>& stars = m_stages[static_cast<std::size_t>(m_openStage)];
    if (j < 0 || j >= static_cast<int>(stars.size())) return;
    const MapStarEntry& entry = stars[static_cast<std::size_t>(j)];
    m_hint = m_scene->CreateAnimation("ProgressMap.star_hint");
    if (!m_hint) return;
    const bool last = m_openStage == kLastStage;
    m_hint->SetPositionXY(entry.centreX, last ? entry.centreY - kLastStageHintAbove : entry.centreY + kHintBelow);
    if (entry.star) m_hint->SetLayer(entry.star->GetLayer() + kHintLayerAbove);
    m_hint->Update(0.0f);
    const QX::TRect<int> rect = m_hint->GetBoundingRect();
    // The balloon is pushed back inside the screen: a left edge at -15 moves it right by 15, a
    // right edge at 830 moves it left by 30.
    if (rect.left < 0) {
        m_hint->SetX(m_hint->GetPosition().x - static_cast<float>(rect.left));
    } else if (rect.right > kScreenWidth) {
        m_hint->SetX(m_hint->GetPosition().x - static_cast<float>(rect.right - kScreenWidth));
    }
    const CPlayerRecord& record = Record();
    // The global number of the next level, counted as in entry.level: with 6 levels before the
    // stage and LevelInStage 3 it is 9.
    const int progressLevel = LevelsBeforeStage(RecordStage(record)) + record.LevelInStage;
    const std::wstring text =
        DisplayText(entry.level == progressLevel ? "play_level" : "replay_level") + L" " + std::to_wstring(entry.level);
    m_hint->SetText("_text", text.c_str());
    m_hint->PlayPart("_show", 0, false);
}

QX::AnimationHolder CMapLevelStars::GetCurrentStar() const {
    for (auto it = m_stages.rbegin(); it != m_stages.rend(); ++it) {
        if (it->size() >= 2) return (*it)[it->size() - 2].star;
    }
    return QX::AnimationHolder();
}

const std::vector<MapStarEntry>& CMapLevelStars::GetStage(int s) const {
    // Static, so that the returned reference stays valid after the call.
    static const std::vector<MapStarEntry> kNone;
    return ValidStage(s) ? m_stages[static_cast<std::size_t>(s)] : kNone;
}
