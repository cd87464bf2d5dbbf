/*
 * Plays the scripted steps of the map, each an action whose Start sets things up and whose Update
 * moves them on by the frame time until it sets finished. Stages come from the current player's
 * record, and the map's own pictures are swapped through references to its holders. The clocks run
 * in milliseconds. A step that lacks its map or picture still ends, so it does not hold up what
 * follows.
 */
#include "game/screens/map/MapActions.h"

#include <string>

#include "framework/app/shell/Keyset.h"
#include "framework/media/GameSound.h"
#include "game/data/PlayerProfiles.h"
#include "game/screens/map/MapScreen.h"

namespace {

constexpr float kEffectSeconds = 1.0f;
// Particles per second for each square pixel of the building's half extents.
constexpr float kBuildingSparkleDivisor = 20.0f;
constexpr float kBalloonX = 400.0f;
constexpr float kBalloonY = 300.0f;
// Where the heroine comes from on her first arrival: just off the top-left corner.
constexpr QX::TPoint<float> kArrivalStart{-50.0f, -50.0f};

void PlaySoundEffect(const char* name) { QX::HGENS::CGameSound::GetInstance()->Play(name); }

CPlayerRecord& Record() { return GetPlayerProfiles()->GetCurrentPlayer(); }

// The centre of an animation's box, each sum halved in integers.
QX::TPoint<float> BoxCentre(const QX::AnimationHolder& animation) {
    // The zero-time update brings the box up to date without advancing the animation. Edges 10 and
    // 15 then give 12, not 12.5.
    animation->Update(0.0f);
    const QX::TRect<int> r = animation->GetBoundingRect();
    return {static_cast<float>((r.left + r.right) / 2), static_cast<float>((r.top + r.bottom) / 2)};
}

}  // namespace

// ---- CMapWaitAction ----

ActionHolder CMapWaitAction::Create(float ms) { return ActionHolder(new CMapWaitAction(ms)); }

// A wait of zero or less ends at the first update; 100 ms with frames of 50 ends on the second.
void CMapWaitAction::Update(const float& dt) {
    m_remaining -= dt;
    if (m_remaining <= 0.0f) finished = true;
}

// ---- CMapShowAction ----

ActionHolder CMapShowAction::Create(const QX::AnimationHolder& building) {
    return ActionHolder(new CMapShowAction(building));
}

void CMapShowAction::Start() {
    PlaySoundEffect("map_upgrade");
    m_elapsed = 0.0f;
    if (!m_target) return;
    const GameParticleHolder effect = CreateParticle("Particle\\show_build.fgp", kEffectSeconds, true);
    const QX::TPoint<float> centre = BoxCentre(m_target);
    const QX::TRect<int> box = m_target->GetBoundingRect();
    effect->SetPosition(centre.x, centre.y);
    SParticleSettings& settings = effect->GetSettings();
    settings.halfWidth = static_cast<float>(box.right - box.left) * 0.5f;
    settings.halfHeight = static_cast<float>(box.bottom - box.top) * 0.5f;
    // A box of 200 by 100 has half extents 100 and 50, so 100 * 50 / 20 gives 250 particles per
    // second. The sparkle grows with the building's area.
    settings.emissionRate = settings.halfWidth * settings.halfHeight / kBuildingSparkleDivisor;
    effect->SetScene(m_target->GetScene());
    m_effect = effect;
}

void CMapShowAction::Update(const float& dt) {
    m_elapsed += dt;
    float f = m_elapsed / kFadeMs;
    // The test is strict: at exactly 1000 ms the building is fully opaque, but the step ends one
    // frame later. The cap keeps a long last frame from setting an opacity above 1.
    if (f > 1.0f) {
        f = 1.0f;
        finished = true;
    }
    if (!m_target || m_target->IsExpired()) {
        finished = true;
        return;
    }
    m_target->SetOpacity(f);
}

// ---- CMapMovePersAction ----

ActionHolder CMapMovePersAction::Create() { return ActionHolder(new CMapMovePersAction()); }

void CMapMovePersAction::Start() {
    PlaySoundEffect("map_teleport");
    m_elapsed = 0.0f;
    const QX::THolder<CMapScreen> map = CMapScreen::GetCurrent();
    if (!map) return;
    // This is a reference to the map's own holder, so the assignment further down replaces the
    // heroine on the map while the old one plays out.
    QX::AnimationHolder& heroine = map->Heroine();
    m_startPos = kArrivalStart;
    if (heroine) {
        // She leaves the scene once her "_hide" has played.
        heroine->PlayPart("_hide", 0, true);
        heroine->Update(0.0f);
        m_startPos = heroine->GetPosition();
    }
    heroine = map->ShowStagePers(RecordStage(Record()));
    m_endPos = m_startPos;
    if (heroine) {
        heroine->Update(0.0f);
        m_endPos = heroine->GetPosition();
    }
    m_effect = CreateParticle("Particle\\pers_move.fgp", kEffectSeconds, true);
    m_effect->SetPosition(m_startPos.x, m_startPos.y);
    if (const QX::THolder<QX::HGENS::CScene> scene = map->GetScene()) m_effect->SetScene(scene);
}

void CMapMovePersAction::Update(const float& dt) {
    m_elapsed += dt;
    float f = m_elapsed / kMoveMs;
    // When the time is up, the last medal and the heroine play "_show" and the stage's stars open.
    // Refresh takes an index from 0, so stage 3 is passed as 2. It ignores a stage without stars,
    // so ShowStagePers in Start has to come first.
    if (f > 1.0f) {
        if (const QX::THolder<CMapScreen> map = CMapScreen::GetCurrent()) {
            const std::vector<QX::AnimationHolder>& medals = map->GetMedals();
            if (!medals.empty() && medals.back()) medals.back()->PlayPart("_show", 0, false);
            if (map->Heroine()) map->Heroine()->PlayPart("_show", 0, false);
            f = 1.0f;
            finished = true;
            map->GetLevelStars().Refresh(RecordStage(Record()) - 1);
        } else {
            f = 1.0f;
            finished = true;
        }
    }
    if (m_effect) {
        // A straight line between the two points: from x -50 to x 350, f = 0.25 gives -37.5 + 87.5
        // = 50.
        m_effect->SetPosition(m_startPos.x * (1.0f - f) + m_endPos.x * f, m_startPos.y * (1.0f - f) + m_endPos.y * f);
    }
}

// ---- CMapShowRangAction ----

ActionHolder CMapShowRangAction::Create() { return ActionHolder(new CMapShowRangAction()); }

void CMapShowRangAction::Start() {
    PlaySoundEffect("map_rank");
    m_elapsed = 0.0f;
    const QX::THolder<CMapScreen> map = CMapScreen::GetCurrent();
    if (!map) return;
    // The old picture is kept before the map's holder is overwritten, since Update still has to
    // fade it out.
    m_oldRank = map->RankPicture();
    const QX::AnimationHolder rank = map->ShowRank(RecordStage(Record()));
    if (rank) rank->SetOpacity(0.0f);
    map->RankPicture() = rank;
    if (!m_oldRank) return;
    const GameParticleHolder effect = CreateParticle("Particle\\show_rang.fgp", kEffectSeconds, true);
    const QX::TPoint<float> centre = BoxCentre(m_oldRank);
    effect->SetPosition(centre.x, centre.y);
    effect->SetScene(m_oldRank->GetScene());
}

void CMapShowRangAction::Update(const float& dt) {
    m_elapsed += dt;
    float f = m_elapsed / kFadeMs;
    if (f > 1.0f) {
        f = 1.0f;
        finished = true;
        if (m_oldRank) m_oldRank->Clear();
    }
    if (const QX::THolder<CMapScreen> map = CMapScreen::GetCurrent()) {
        if (map->RankPicture()) map->RankPicture()->SetOpacity(f);
    }
    // The two opacities add up to 1: after 250 ms the new picture has 0.25 and the old one 0.75.
    if (m_oldRank) m_oldRank->SetOpacity(1.0f - f);
}

// ---- CMapShowRecomendAction ----

ActionHolder CMapShowRecomendAction::Create() { return ActionHolder(new CMapShowRecomendAction()); }

void CMapShowRecomendAction::Start() {
    m_hiding = false;
    const QX::THolder<CMapScreen> map = CMapScreen::GetCurrent();
    const QX::THolder<QX::HGENS::CScene> scene = map ? map->GetScene() : QX::THolder<QX::HGENS::CScene>();
    if (!scene) return;
    // The balloon is numbered one below the current stage: a record on stage 3 shows "rec_2".
    m_balloon = scene->CreateAnimation("ProgressMap.rec_" + std::to_string(RecordStage(Record()) - 1));
    if (!m_balloon) return;
    m_balloon->SetPositionXY(kBalloonX, kBalloonY);
    m_balloon->PlayPart("_show", 1, false);
}

void CMapShowRecomendAction::Update(const float&) {
    // Without its balloon the sequence does not wait for a click.
    if (!m_balloon) {
        finished = true;
        return;
    }
    // This one test holds back both parts: no click is read until "_show" has ended, and the
    // balloon is not cleared until "_hide" has ended. m_hiding tells the two apart.
    if (!m_balloon->IsFinished()) return;
    if (m_hiding) {
        m_balloon->Clear();
        finished = true;
        return;
    }
    // Read and cleared in every frame: only a press still held once
    // "_show" has ended closes the balloon.
    std::uint8_t& left = QX::GetKeyset()->KeyState(QX::KEY_LBUTTON);
    const bool pressed = left != 0;
    // KeyState gives a reference, so this clears the press in the keyset itself and the same press
    // is not read again.
    left = 0;
    if (!pressed) return;
    m_hiding = true;
    m_balloon->PlayPart("_hide", 1, false);
}
