// The map's living side: every active frame, the stage under the mouse,
// the choice of a level or of the trophy room, and the three sequences the
// map opens with.
#include <string>

#include "framework/app/controls/BaseControl.h"
#include "framework/app/shell/GameManager.h"
#include "framework/app/shell/Keyset.h"
#include "framework/app/shell/Mouse.h"
#include "framework/core/EngineRef.h"
#include "framework/media/GameSound.h"
#include "framework/media/Resource.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/actions/BasicActions.h"
#include "game/level/particles/Particle.h"
#include "game/level/talk/Speech.h"
#include "game/screens/map/MapActions.h"
#include "game/screens/map/MapScreen.h"

// StageAreaAt returns an index into this list counted from zero, while the map's texts and places
// count from one, so index 0 belongs to stage 1. No two of these areas overlap, so their order
// decides only the index; if two did, the earlier one would win.
const std::array<QX::TRect<int>, kStageCount> kStageRects = {{
    {140, 38, 260, 200},
    {20, 217, 170, 360},
    {483, 410, 680, 585},
    {520, 50, 710, 170},
    {80, 372, 260, 537},
    {616, 188, 775, 376},
    {297, 208, 490, 353},
}};

namespace {

// Counted from zero, this is the seventh area, where a click with no level hovered asks for the
// trophy room.
constexpr int kTrophyArea = 6;
// The ambient sound comes on average once in 20 seconds.
constexpr float kMapSoundsPerSecond = 0.05f;
constexpr float kArrivalWaitMs = 1500.0f;
constexpr float kShortWaitMs = 400.0f;
// How long the last rank stays on show before the result "final" is set.
constexpr float kLastRankWaitMs = 4500.0f;
constexpr float kRingSeconds = 5.0f;
constexpr float kRingAbove = 90.0f;
constexpr float kWonStarHiddenMs = 500.0f;
constexpr float kStarSparkleSeconds = 0.4f;
constexpr float kStarSparkleDelayMs = 1000.0f;

CPlayerRecord& Record() { return GetPlayerProfiles()->GetCurrentPlayer(); }

}  // namespace

// Both edges belong to an area: the point (260, 200) is still in area 0, while (261, 200) is in
// none and gives -1.
int StageAreaAt(int x, int y) {
    for (int i = 0; i < kStageCount; ++i) {
        const QX::TRect<int>& r = kStageRects[static_cast<std::size_t>(i)];
        if (r.left <= x && x <= r.right && r.top <= y && y <= r.bottom) return i;
    }
    return -1;
}

// Returning false ends the active phase with m_result naming where to go. Clicks and finished
// sequences only leave flags, and this method turns them into results after the queue, the hover
// and the stars have had their frame.
bool CMapScreen::PhaseActive(const float& dt) {
    if (!CMenuScreenAbstract::PhaseActive(dt)) return false;
    PlayMapSound(dt);
    CActionWorker::Update(dt);
    UpdateStageHover();
    m_levelStars.RunState(dt);
    if (m_trophyRequested) {
        m_trophyRequested = false;
        m_result = "trofy_screen";
        return false;
    }
    if (m_levelChosen) {
        m_levelChosen = false;
        const QX::THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
        const int chosen = m_levelStars.GetHoveredLevel();
        // A choice during a sequence is lost when the screen is left (its
        // result is emptied), so it must not change the level to play.
        if (IsQueueEmpty() && chosen != profiles->GetLevelNumber()) profiles->GetCurrentPlayer().SelectedLevel = chosen;
        m_result = "escape";
        return false;
    }
    // The blink waits for the part now playing on the item to finish, so it does not cut that part
    // short.
    if (m_mouseOffContinue && m_continueItem && m_continueItem->IsFinished()) {
        m_mouseOffContinue = false;
        m_continueItem->PlayPart("_blink", -1, false);
    }
    // A negative m_hoverTime means nothing is being timed. Entering an area sets it to 0, and the
    // same frame is already counted: with frames of 16 ms the stars and the hint change on the
    // 19th frame, at 304 ms. Setting it back to -1 makes that happen once per entry.
    if (m_hoveredStage != -1 && m_hoverTime >= 0.0f) {
        m_hoverTime += dt;
        if (m_hoverTime >= kStageHoverDelayMs) {
            m_levelStars.Refresh(m_hoveredStage);
            ShowStageHint(m_hoveredStage);
            m_hoverTime = -1.0f;
        }
    }
    // Once the sequence has left the queue: while it is there, leaving
    // would empty the result.
    if (m_finalRequested && IsQueueEmpty()) {
        m_result = "final";
        return false;
    }
    // RevealWonStar leaves the star here. Dropping the holder after one use keeps the sparkle from
    // being added again on every frame.
    if (m_wonStar) {
        AddStarParticle(m_wonStar);
        m_wonStar.Reset();
    }
    return true;
}

// The chance grows with the length of the frame, so the average does not depend on the frame rate:
// a 20 ms frame gives 0.001, and fifty of them in a second give 0.05.
void CMapScreen::PlayMapSound(const float& dt) {
    QX::CEngineRef engine;
    if (!engine.Get()) return;
    if (engine->Random_Float(0.0f, 1.0f) > 1.0f - kMapSoundsPerSecond * dt / 1000.0f) PlaySpeech("map_sound");
}

// Works only when the area under the mouse changes, and stands still while a sequence runs.
// Leaving all areas brings back the stars of the player's own stage and removes the hint at once;
// going straight from one area to another keeps the old ones until the hover delay has passed.
void CMapScreen::UpdateStageHover() {
    if (!IsQueueEmpty()) return;
    const QX::THolder<QX::CMouse> mouse = QX::GetMouse();
    const int index = StageAreaAt(mouse->m_x, mouse->m_y);
    if (index == m_hoveredStage) return;
    m_hoveredStage = index;
    if (index == -1) {
        m_levelStars.Refresh(RecordStage(Record()) - 1);
        m_hoverTime = -1.0f;
        ShowStageHint(-1);
    } else {
        m_hoverTime = 0.0f;
    }
}

// Takes an area index, or -1 to show no hint. Index 2 uses the text "map_hint_3" and the place
// "_hint_3". The old building gets its "_leave" before m_hintStage is overwritten, since that
// field is the only record of which one it was.
void CMapScreen::ShowStageHint(int s) {
    if (s == m_hintStage) return;
    // Gives an empty holder for -1 and for a stage that has no restaurant item, so both callers
    // can simply test it.
    const auto building = [this](int i) {
        return i >= 0 && i < static_cast<int>(m_restaurantItems.size()) ? m_restaurantItems[static_cast<std::size_t>(i)]
                                                                          : QX::AnimationHolder();
    };
    if (const QX::AnimationHolder left = building(m_hintStage)) left->PlayPart("_leave", 0, false);
    m_hintStage = s;
    DismissBalloon(m_stageHint);
    if (s < 0) return;
    if (const QX::AnimationHolder entered = building(s)) entered->PlayPart("_over", 0, false);
    QX::HGENS::CGameSound::GetInstance()->Play("action_roll");
    if (!m_scene) return;
    m_stageHint = m_scene->CreateAnimation("ProgressMap.hint");
    if (!m_stageHint) return;
    const wchar_t* text = QX::HGENS::GetResource()->GetText("map_hint_" + std::to_string(s + 1));
    m_stageHint->SetText("_text", text ? text : L"");
    m_stageHint->PlayPart("_show", 0, false);
    if (const QX::HostHolder place = LayoutPlace("_hint_" + std::to_string(s + 1))) m_stageHint->SetHost(place, true);
}

void CMapScreen::OnKey(int keyId) {
    if (keyId != QX::KEY_LBUTTON) return;
    // The listeners hear every click: one on a popup over the map (a "no"
    // to quitting) must not choose what the map was showing under it.
    if (QX::HGENS::GetGameManager()->GetTopScreen().Get() != this) return;
    // A hovered level star wins over the trophy area, so a star shown inside that area can still
    // be clicked.
    if (m_levelStars.GetHoveredLevel() != -1) {
        m_levelChosen = true;
    } else if (m_hoveredStage == kTrophyArea) {
        m_trophyRequested = true;
    }
}

void CMapScreen::OnDeactivated() {
    const auto keepAlive = QX::KeepAlive(this);
    // Nothing may leave the map while a sequence runs: the flow opens
    // nothing for an empty result and the map is begun again.
    if (!IsQueueEmpty()) m_result.clear();
    CMenuScreenAbstract::OnDeactivated();
}

// The record's flags are spent when the sequence is queued, not when it ends, so they are already
// off if the map is left halfway. The buttons stay disabled until OnSequenceDone, which must
// therefore remain the last action.
void CMapScreen::QueueMoveSequence() {
    CPlayerRecord& record = Record();
    record.FirstMapVisit = false;
    record.LevelJustWon = false;
    SetButtonsEnabled(false);
    AddAction(CMapWaitAction::Create(kArrivalWaitMs));
    AddAction(CMapMovePersAction::Create());
    AddAction(CMapWaitAction::Create(kShortWaitMs));
    AddAction(CExecuteAction::Create(QX::MakeDelegate(this, &CMapScreen::OnSequenceDone)));
}

void CMapScreen::QueueBuildingSequence() {
    CPlayerRecord& record = Record();
    record.StageFinished = false;
    record.LevelJustWon = false;
    SetButtonsEnabled(false);
    // The record already stands at the new stage: with stage 4 in it, the heroine and the rank are
    // first shown for stage 3, and the move action follows later in the queue.
    const int finished = RecordStage(record) - 1;
    m_heroine = ShowStagePers(finished);
    if (m_heroine) m_heroine->PlayPart("_enter", 0, false);
    m_rankPicture = ShowRank(finished);
    // The new medal and building are shown again by the sequence.
    if (!m_medals.empty() && m_medals.back()) {
        m_medals.back()->PlayPart("_hide", 0, false);
        m_medals.back()->Stop();
    }
    QX::AnimationHolder building;
    if (!m_decorations.empty()) building = m_decorations.back();
    // Made fully transparent before the first wait, or the new building would be seen during the
    // 1.5 seconds before its own action.
    if (building) building->SetOpacity(0.0f);
    AddAction(CMapWaitAction::Create(kArrivalWaitMs));
    AddAction(CMapShowAction::Create(building));
    AddAction(CMapWaitAction::Create(kShortWaitMs));
    AddAction(CMapShowRecomendAction::Create());
    AddAction(CMapMovePersAction::Create());
    AddAction(CMapWaitAction::Create(kShortWaitMs));
    AddAction(CMapShowRangAction::Create());
    AddAction(CExecuteAction::Create(QX::MakeDelegate(this, &CMapScreen::OnSequenceDone)));
}

// Unlike the other two sequences this one has no move and ends in SetFinalResult, so the buttons
// are not enabled again. The actions are queued before the scene is tested: without a scene only
// the ring is left out.
void CMapScreen::QueueRankSequence() {
    SetButtonsEnabled(false);
    CPlayerRecord& record = Record();
    record.StageFinished = false;
    record.LevelJustWon = false;
    const int stage = RecordStage(record);
    m_heroine = ShowStagePers(stage);
    if (m_heroine) m_heroine->PlayPart("_enter", 0, false);
    // With the game completed this shows the rank of the last stage.
    m_rankPicture = ShowRank(stage - 1);
    AddAction(CMapWaitAction::Create(kArrivalWaitMs));
    AddAction(CMapShowRangAction::Create());
    AddAction(CMapWaitAction::Create(kLastRankWaitMs));
    AddAction(CExecuteAction::Create(QX::MakeDelegate(this, &CMapScreen::SetFinalResult)));
    if (!m_scene) return;
    const GameParticleHolder ring = CreateParticle("Particle\\ring.fgp", kRingSeconds, true);
    if (m_rankPicture) {
        // A zero-length update brings the picture to its current frame before its position is read
        // for the ring.
        m_rankPicture->Update(0.0f);
        const QX::TPoint<float> at = m_rankPicture->GetPosition();
        ring->SetPosition(at.x, at.y - kRingAbove);
    }
    ring->SetScene(m_scene);
}

// Works on the map in g_CurrentMapScreen and does nothing when there is none.
void CMapScreen::OnSequenceDone() {
    const QX::THolder<CMapScreen> map = GetCurrent();
    if (!map) return;
    map->SetButtonsEnabled(true);
    if (map->m_heroine) map->m_heroine->PlayPart("_enter", 0, false);
}

// Runs as the last action, while the queue still holds it, so it only leaves the request that
// PhaseActive answers once the queue is empty.
void CMapScreen::SetFinalResult() {
    m_result = "final";
    m_finalRequested = true;
}

// Spends the flag even when there is no star to show. The star is kept hidden for its first 500
// ms, and m_wonStar passes it to PhaseActive, which adds the sparkle.
void CMapScreen::RevealWonStar() {
    Record().LevelJustWon = false;
    m_wonStar = m_levelStars.GetCurrentStar();
    if (!m_wonStar) return;
    m_levelStars.SetPendingReveals(2);
    m_wonStar->PlayPart("_show", 1, false);
    m_wonStar->Update(0.0f);
    m_wonStar->SetVisibilityTimer(kWonStarHiddenMs, true);
}

void CMapScreen::AddStarParticle(const QX::AnimationHolder& star) {
    if (!star || !m_scene) return;
    const GameParticleHolder sparkle = CreateParticle("Particle\\star_map.fgp", kStarSparkleSeconds, true);
    const QX::TPoint<float> at = star->GetPosition();
    sparkle->SetPosition(at.x, at.y);
    sparkle->SetLayer(star->GetLayer() - 1);
    // The star comes back after 500 ms and the sparkle starts after 1000, so it follows the star
    // by about half a second.
    sparkle->SetStartDelay(kStarSparkleDelayMs);
    sparkle->SetScene(m_scene);
}
