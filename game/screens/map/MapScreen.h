#pragma once
// The progress map between levels: the seven restaurants of the player's
// game, a decoration and a medal for every finished stage, the heroine at
// the stage she has reached with the stars of its levels, the rank picture
// and the money. It opens with the heroine's first arrival, a new building
// after a finished stage or the last rank after the finished game; from it
// the player plays the next level, replays one by its star, opens the
// trophy room or goes back to the title.

#include <array>
#include <string>
#include <vector>

#include "framework/app/screens/MenuScreenAbstract.h"
#include "framework/core/AnimationObject.h"
#include "framework/core/Delegate.h"
#include "framework/core/Drawable.h"
#include "framework/core/Rect.h"
#include "game/level/actions/ActionWorker.h"
#include "game/screens/map/MapLevelStars.h"

class CMapScreen;

// The map screen made last; it stays alive until the next one replaces it
// or the services are released at the program's exit.
extern QX::THolder<CMapScreen> g_CurrentMapScreen;

// One per finished stage 1..6, hung in the seventh restaurant.
extern const std::array<const char*, kStageCount - 1> kMapDecorations;
// The heroine's picture by stage 1..7.
extern const std::array<const char*, kStageCount> kStagePersNames;
// The stage areas of the map, compared with the mouse bounds included.
extern const std::array<QX::TRect<int>, kStageCount> kStageRects;

// The index of the first stage area holding the point; -1 for none.
int StageAreaAt(int x, int y);

class CMapScreen : public QX::HGENS::CMenuScreenAbstract, public CActionWorker {
public:
    static constexpr const char* kTypeName = "MapScreen";
    static constexpr float kStageHoverDelayMs = 300.0f;

    static void Create(QX::THolder<QX::IScreen>& screen);
    // The screen in g_CurrentMapScreen; empty when there is none.
    static QX::THolder<CMapScreen> GetCurrent();
    ~CMapScreen() override;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnLoaded() override;
    void OnDestroyed() override;
    bool PhaseActive(const float& dt) override;
    // The key-down listener: a left click chooses the hovered level, or
    // the trophy room in the seventh area.
    virtual void OnKey(int keyId);

    // ---- building ----
    void CreateButtons();
    void BuildMap();
    QX::AnimationHolder ShowMedal(int stage);
    QX::AnimationHolder ShowStagePers(int stage);
    QX::AnimationHolder ShowRank(int stage);

    // ---- hover, choice and sequences ----
    void PlayMapSound(const float& dt);
    void UpdateStageHover();
    void ShowStageHint(int s);
    void QueueMoveSequence();
    void QueueRankSequence();
    void QueueBuildingSequence();
    void RevealWonStar();
    void AddStarParticle(const QX::AnimationHolder& star);
    void OnSequenceDone();
    void SetFinalResult();

    // What the map actions and the tests reach.
    CMapLevelStars& GetLevelStars() { return m_levelStars; }
    QX::AnimationHolder& Heroine() { return m_heroine; }
    QX::AnimationHolder& RankPicture() { return m_rankPicture; }
    const std::vector<QX::AnimationHolder>& GetMedals() const { return m_medals; }
    const std::vector<QX::AnimationHolder>& GetDecorations() const { return m_decorations; }
    const std::vector<QX::AnimationHolder>& GetRestaurants() const { return m_restaurantItems; }
    const QX::AnimationHolder& GetStageHint() const { return m_stageHint; }
    int GetHoveredStage() const { return m_hoveredStage; }
    int GetHintStage() const { return m_hintStage; }

private:
    CMapScreen();

    void OnContinueLeave(QX::THolder<QX::HGENS::CBaseControl> control);
    void OnContinueOver(QX::THolder<QX::HGENS::CBaseControl> control);
    void SetButtonsEnabled(bool enabled);
    // Puts a picture on the place "_pers_place_<stage>" of the layout.
    void PlaceOnStage(const QX::AnimationHolder& picture, int stage);
    QX::HostHolder LayoutPlace(const std::string& name) const;

    CMapLevelStars m_levelStars;
    bool m_mouseOffContinue = false;
    bool m_trophyRequested = false;
    bool m_levelChosen = false;
    float m_hoverTime = -1.0f;
    int m_hoveredStage = -1;
    int m_hintStage = -1;
    QX::AnimationHolder m_stageHint;
    std::vector<QX::AnimationHolder> m_medals;
    QX::AnimationHolder m_heroine;
    QX::AnimationHolder m_rankPicture;
    QX::AnimationHolder m_continueItem;
    std::vector<QX::AnimationHolder> m_decorations;
    std::vector<QX::AnimationHolder> m_restaurantItems;
    QX::HostHolder m_resPlace;
    QX::THolder<QX::HGENS::CBaseControl> m_continueButton;
    QX::THolder<QX::HGENS::CBaseControl> m_menuButton;
    QX::AnimationHolder m_wonStar;
    bool m_finalRequested = false;
    QX::THolder<QX::IDelegateN<void, int>> m_keyDelegate;
};
