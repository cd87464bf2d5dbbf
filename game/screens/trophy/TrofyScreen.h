#pragma once
// The trophy room: the dining room furnished with what the current player
// owns, the shop strip of the 19 furnishings with a tooltip, the money
// counter, buying with a preview in the room, and the announcement of
// trophies won since the last visit.

#include <vector>

#include "framework/app/controls/ButtonControl.h"
#include "framework/app/screens/MenuScreenAbstract.h"
#include "framework/core/AnimationObject.h"
#include "framework/core/Drawable.h"
#include "game/level/particles/Particle.h"
#include "game/screens/trophy/TrofyItem.h"

class CTrofyScreen : public QX::HGENS::CMenuScreenAbstract {
public:
    static constexpr const char* kTypeName = "TrofyScreen";
    // The tutorial row of the hint at the "buy" button.
    static constexpr int kBuyHintRow = 8;

    static void Create(QX::THolder<QX::IScreen>& screen);
    ~CTrofyScreen() override;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnLoaded() override;
    void OnDestroyed() override;
    bool PhaseActive(const float& dt) override;
    // Every key-down event while the room is open.
    virtual void OnKey(int key);

    // Marks every item the current player owns sold and applies its changes,
    // in catalogue order: the furnishing of the player's room.
    static void ApplyOwnedItems(std::vector<CTrofyItem>& catalogue, TrofyComposition& composition);

    void UpdateCheapestPrice();
    void BuildRoom();
    void LayoutItems(float scroll);
    void ScrollBy(int delta);
    // The shop item whose icon is within 35 pixels on both axes; -1 none.
    int HitTestItem(int x, int y);
    void ShowTooltip(int index);
    void SelectItem(int index);
    void OnNextClick(QX::THolder<QX::HGENS::CBaseControl> control, const QX::TPoint<int>& mouse, int button);
    void OnPrevClick(QX::THolder<QX::HGENS::CBaseControl> control, const QX::TPoint<int>& mouse, int button);
    void StepIdle(const float& dt);
    void StepScroll(const float& dt);

    void OnBuyClick(QX::THolder<QX::HGENS::CBaseControl> control, const QX::TPoint<int>& mouse, int button);
    void BuySelectedItem();
    void ShowWonItem();
    void ShowArtefactScreen(int index);
    void StartItemAnimation();

    // ---- what the room shows, for its callers and tests ----
    const std::vector<CTrofyItem>& GetCatalogue() const { return m_catalogue; }
    const TrofyObjects& GetRoomObjects() const { return m_roomObjects; }
    const TrofyComposition& GetPendingIdle() const { return m_pendingIdle; }
    int GetSelectedIndex() const { return m_selected; }
    float GetScrollPosition() const { return m_scroll; }
    int GetScrollTarget() const { return m_scrollTarget; }
    bool IsScrolling() const { return m_step == &CTrofyScreen::StepScroll; }
    float GetShownMoney() const { return m_shownMoney; }
    bool IsBuyHintPending() const { return m_buyHintPending; }
    const QX::AnimationHolder& GetLight() const { return m_light; }

private:
    using StepHandler = void (CTrofyScreen::*)(const float& dt);

    CTrofyScreen() = default;

    void ShowMoney();
    void UpdatePendingIdle();
    // The room takes clicks only while it is the top screen.
    bool IsTopScreen();
    // Takes what the room made out of its scene; the fountain stops spraying.
    void ReleaseRoom();
    void SetButtonEnabled(const QX::THolder<QX::HGENS::CButtonControl>& button, bool enabled);

    StepHandler m_step = &CTrofyScreen::StepIdle;
    QX::HostHolder m_elementPlace;
    int m_selected = 0;
    float m_scroll = 0.0f;
    int m_scrollTarget = 0;
    float m_scrollTime = 0.0f;
    float m_shownMoney = 0.0f;
    float m_moneyTime = 0.0f;
    TrofyComposition m_pendingIdle;
    TrofyObjects m_roomObjects;
    QX::AnimationHolder m_light;
    std::vector<CTrofyItem> m_catalogue;
    QX::THolder<QX::HGENS::CButtonControl> m_buy;
    QX::THolder<QX::HGENS::CButtonControl> m_prev;
    QX::THolder<QX::HGENS::CButtonControl> m_next;
    bool m_fountainStarted = false;
    bool m_buyHintPending = false;
    bool m_showWonTrophies = false;
    // The buy hint's screen was opened over the room, and the player then
    // clicked the "buy" button through it: only that buys on its closing.
    bool m_buyHintOpened = false;
    bool m_buyPressedThroughHint = false;
    bool m_subscribed = false;
    GameParticleHolder m_fountain;
};
