// The map screen's life and the building of the map from the player record.
#include "game/screens/map/MapScreen.h"

#include "framework/app/controls/BaseControl.h"
#include "framework/app/shell/GameManager.h"
#include "framework/app/shell/Keyset.h"
#include "framework/core/Service.h"
#include "framework/media/Scene.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/particles/Particle.h"
#include "game/level/talk/Speech.h"
#include "game/level/talk/Tutorial.h"
#include "game/screens/ScreenSounds.h"

// Holds the current screen from its constructor until the next map screen replaces it or the
// service list releases it.
QX::THolder<CMapScreen> g_CurrentMapScreen;

// Indexed by the number of a passed stage minus one. The last stage has no decoration, hence one
// entry fewer than there are stages.
const std::array<const char*, kStageCount - 1> kMapDecorations = {
    "ProgressMap.houseColor", "ProgressMap.house",   "ProgressMap.gazon",
    "ProgressMap.klumba",     "ProgressMap.fontain", "ProgressMap.baloons"};

const std::array<const char*, kStageCount> kStagePersNames = {
    "ProgressMap.pers_left",  "ProgressMap.pers_left",  "ProgressMap.pers_left", "ProgressMap.pers_right",
    "ProgressMap.pers_right", "ProgressMap.pers_right", "ProgressMap.pers_right"};

namespace {

constexpr int kMapTutorialRow = 13;
// From the fourth level of a stage on, the map's tutorial row is due.
constexpr int kTutorialFromLevel = 4;
// The player name that gets the extra effect, compared unit by unit.
constexpr const wchar_t* kSpecialName = L"07.03.2041";
constexpr int kSpecialEffectLayer = 12000;

// The holder goes with the services at the program's exit, before the
// exit-time destructors run, so the screen never outlives what it reaches.
void ReleaseCurrentMapScreen() {
    QX::ServiceList::Remove(&ReleaseCurrentMapScreen);
    // The holder is moved out first, so GetCurrent already gives an empty one if the screen is
    // destroyed when this local goes.
    const QX::THolder<CMapScreen> released = std::move(g_CurrentMapScreen);
    g_CurrentMapScreen.Reset();
}

CPlayerRecord& Record() { return GetPlayerProfiles()->GetCurrentPlayer(); }

int ClampStage(int stage) { return std::clamp(stage, 1, kStageCount); }

}  // namespace

void CMapScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CMapScreen(); }

// Callers get a holder of their own and have to test it, since there may be no map screen.
QX::THolder<CMapScreen> CMapScreen::GetCurrent() { return g_CurrentMapScreen; }

CMapScreen::CMapScreen() {
    // The screen before is released after this one has taken its place.
    const QX::THolder<CMapScreen> previous = std::move(g_CurrentMapScreen);
    g_CurrentMapScreen = this;
    QX::ServiceList::Add(&ReleaseCurrentMapScreen);
}

CMapScreen::~CMapScreen() {
    // Actions go first, as they can hold pictures of this map, such as the building that a
    // CMapShowAction fades in.
    ClearActions();
    m_keyDelegate.Reset();
    m_wonStar.Reset();
    m_menuButton.Reset();
    m_continueButton.Reset();
    m_resPlace.Reset();
    m_restaurantItems.clear();
    m_decorations.clear();
    m_continueItem.Reset();
    m_rankPicture.Reset();
    m_heroine.Reset();
    m_medals.clear();
    m_stageHint.Reset();
}

// The result may be empty, without a layout for one, so callers test it and leave the item out.
QX::HostHolder CMapScreen::LayoutPlace(const std::string& name) const {
    return m_root ? QX::HostHolder(m_root->FindDrawable(name)) : QX::HostHolder();
}

void CMapScreen::OnLoaded() {
    QX::HGENS::GetGlobalUpdateList()->enabled = true;
    ChangeMusic("music_game_menu");
    // The saved profiles are written every time the map opens.
    QX::HGENS::GetGameManager()->SaveSettings();
    FireScreenEvent(m_loaded);
    // The delegate is kept because OnDestroyed needs the same one to take it out of the keyset's
    // event again.
    m_keyDelegate = QX::MakeDelegate(this, &CMapScreen::OnKey);
    QX::GetKeyset()->GetKeyDownEvent().push_back(m_keyDelegate);
    // The decorations hang on a place inside the seventh building. It has to be found before
    // BuildMap, which leaves them without a host when m_resPlace is empty.
    if (const QX::HostHolder seventh = LayoutPlace("_item_res_7")) {
        if (const QX::AnimationHolder building = seventh->GetSubstituted(0)) {
            m_resPlace = QX::HostHolder(building->FindDrawable("_res_place"));
        }
    }
    CreateButtons();
    BuildMap();
    const QX::THolder<CPlayerProfiles> profiles = GetPlayerProfiles();
    // Opening the map sets the selection from the profile's level number, so an earlier choice is
    // dropped.
    profiles->GetCurrentPlayer().SelectedLevel = profiles->GetLevelNumber();
    if (profiles->GetCurrentName() == kSpecialName && m_scene) {
        const GameParticleHolder effect = CreateParticle("Particle\\pers_p.fgp", CParticle::kUnlimited, false);
        effect->SetPosition(400.0f, 300.0f);
        effect->SetLayer(kSpecialEffectLayer);
        effect->SetScene(m_scene);
    }
}

void CMapScreen::OnActivated() {
    CMenuScreenAbstract::OnActivated();
    if (Record().LevelInStage >= kTutorialFromLevel) ShowTutorialAtRect(kMapTutorialRow, m_scene, QX::TRect<int>{});
}

void CMapScreen::OnDestroyed() {
    StopSpeech("map_sound");
    // Without this the keyset would keep a delegate to OnKey of a screen that has been closed.
    if (m_keyDelegate) QX::UnsubscribeDelegate(QX::GetKeyset()->GetKeyDownEvent(), m_keyDelegate);
    CMenuScreenAbstract::OnDestroyed();
}

void CMapScreen::OnContinueLeave(QX::THolder<QX::HGENS::CBaseControl>) { m_mouseOffContinue = true; }

void CMapScreen::OnContinueOver(QX::THolder<QX::HGENS::CBaseControl>) { m_mouseOffContinue = false; }

void CMapScreen::CreateButtons() {
    const QX::THolder<QX::IScreen> self(this);
    AddMenuButton("menu", "main_menu", false, kMenuCloseFlags);
    AddButtonSounds("menu", self);
    AddMenuButton("continue", "escape", false, kMenuCloseFlags);
    m_continueButton = FindControl("continue");
    if (m_continueButton) {
        m_continueButton->LeaveEvent.push_back(QX::MakeDelegate(this, &CMapScreen::OnContinueLeave));
        m_continueButton->OverEvent.push_back(QX::MakeDelegate(this, &CMapScreen::OnContinueOver));
    }
    m_menuButton = FindControl("menu");
    if (const QX::HostHolder item = LayoutPlace("_item_continue")) m_continueItem = item->GetSubstituted(0);
    if (m_continueItem) m_continueItem->PlayPart("_blink", 0, false);
    AddButtonSounds("continue", self);
    AddMenuButton("trophy", "trofy_screen", false, kMenuCloseFlags);
    AddButtonSounds("trophy", self);
    m_restaurantItems.clear();
    for (int i = 1; i <= kStageCount; ++i) {
        QX::AnimationHolder building;
        if (const QX::HostHolder place = LayoutPlace("_item_res_" + std::to_string(i))) {
            building = place->GetSubstituted(0);
        }
        if (building) {
            // It rests on the last frame of "_leave".
            building->PlayPart("_leave", 0, false);
            building->Stop();
        }
        // An empty holder is stored too, so entry i - 1 belongs to stage i even when a building is
        // missing.
        m_restaurantItems.push_back(building);
    }
}

void CMapScreen::BuildMap() {
    // The current player's tutorials still due, as the level play reads them.
    LoadTutorialFlags();
    // This precedes the medals and the heroine: making them also builds and lays out stars, which
    // depends on the reveal stage marked here.
    m_levelStars.SetStage(m_scene);
    CPlayerRecord& record = Record();
    const int stage = RecordStage(record);
    if (m_root) m_root->SetText("_many", (L"$" + std::to_wstring(record.TrophyMoney)).c_str());
    // On stage 4 this shows the decorations and medals of stages 1 to 3. RecordStage caps the
    // stage at 7, so the index ends at 5, the last decoration.
    for (int i = 1; i < stage; ++i) {
        const QX::AnimationHolder decoration =
            m_scene ? m_scene->CreateAnimation(kMapDecorations[static_cast<std::size_t>(i - 1)]) : QX::AnimationHolder();
        if (decoration) {
            if (m_resPlace) decoration->SetHost(m_resPlace, true);
            decoration->PlayPart("all", 0, false);
        }
        m_decorations.push_back(decoration);
        const QX::AnimationHolder medal = ShowMedal(i);
        if (medal) medal->PlayPart("_idle", -1, false);
        m_medals.push_back(medal);
    }
    // The completed game is tested first, because the next test would take that case too. Both
    // branches return before the heroine, the rank picture and the open stars are set up below.
    if (record.StageFinished && record.GameCompleted) {
        QueueRankSequence();
        return;
    }
    if (record.StageFinished) {
        QueueBuildingSequence();
        return;
    }
    if (record.FirstMapVisit) {
        QueueMoveSequence();
    } else {
        m_heroine = ShowStagePers(stage);
        if (m_heroine) m_heroine->PlayPart("_enter", 0, false);
    }
    m_rankPicture = ShowRank(stage);
    // This follows ShowStagePers, which builds the stage's stars, because Refresh ignores a stage
    // without any. It also has to run while no reveals are pending, or the request would only be
    // noted for later.
    m_levelStars.Refresh(stage - 1);
    if (record.LevelJustWon) RevealWonStar();
}

// Medals and heroines share the same places and take both position and layer from them. The update
// runs even when the place is missing, so the picture is up to date before Build reads its
// position.
void CMapScreen::PlaceOnStage(const QX::AnimationHolder& picture, int stage) {
    if (!picture) return;
    if (const QX::HostHolder place = LayoutPlace("_pers_place_" + std::to_string(stage))) {
        const QX::CTransform& at = place->GetHostTransform();
        picture->SetPosition(at.position);
        picture->SetLayer(at.layer);
    }
    picture->Update(0.0f);
}

QX::AnimationHolder CMapScreen::ShowMedal(int stage) {
    if (!m_scene) return QX::AnimationHolder();
    stage = ClampStage(stage);
    const QX::AnimationHolder medal = m_scene->CreateAnimation("ProgressMap.medal");
    // The places are read from an up-to-date layout.
    if (m_root) m_root->Update(0.0f);
    PlaceOnStage(medal, stage);
    // Build comes after the placing, because it stores the medal's position as the centre of the
    // arc.
    m_levelStars.Build(medal, stage);
    return medal;
}

QX::AnimationHolder CMapScreen::ShowStagePers(int stage) {
    if (!m_scene) return QX::AnimationHolder();
    stage = ClampStage(stage);
    const QX::AnimationHolder pers = m_scene->CreateAnimation(kStagePersNames[static_cast<std::size_t>(stage - 1)]);
    if (m_root) m_root->Update(0.0f);
    PlaceOnStage(pers, stage);
    // In the last stage the heroine is not drawn: her place only carries the stars.
    if (pers && stage == kStageCount) pers->SetShown(false);
    // A hidden heroine is passed on as well, since Build needs her position and her "_star_place".
    m_levelStars.Build(pers, stage);
    return pers;
}

QX::AnimationHolder CMapScreen::ShowRank(int stage) {
    if (!m_scene) return QX::AnimationHolder();
    // A completed game has a rank beyond the last stage's: stage 7 then shows "rank_8".
    if (Record().GameCompleted) ++stage;
    const QX::AnimationHolder rank = m_scene->CreateAnimation("ProgressMap.rank_" + std::to_string(stage));
    if (rank) {
        if (const QX::HostHolder place = LayoutPlace("_rank_place")) rank->SetHost(place, true);
    }
    // The picture is returned but not stored in m_rankPicture, so a caller can keep the old one
    // for a cross-fade.
    return rank;
}

// The "trophy" button is not affected, and a button that was not found is passed over.
void CMapScreen::SetButtonsEnabled(bool enabled) {
    if (m_continueButton) m_continueButton->SetEnabled(enabled);
    if (m_menuButton) m_menuButton->SetEnabled(enabled);
}
