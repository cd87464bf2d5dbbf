#pragma once
// The column of order cards along the right edge of the level screen: the
// waiting orders in arrival order, one of them current with its card
// expanded. After every change the cards glide to their places for 300 ms;
// while idle the orders are updated and, once the panel runs, customers out
// of patience leave.

#include <list>

#include "framework/core/Holder.h"
#include "framework/core/Point.h"
#include "game/data/LevelDescript.h"
#include "game/level/actions/FlyObject.h"
#include "game/level/orders/Zacaz.h"

class CGameFieldBase;

class CReceptPanel {
public:
    using StateRoutine = void (CReceptPanel::*)(const float& dt);

    static constexpr float kSettleTime = 300.0f;
    static constexpr float kColumnX = 730.0f;
    static constexpr float kColumnTop = 50.0f;
    static constexpr float kExpandedStep = 260.0f;
    static constexpr float kCollapsedStep = 70.0f;
    static constexpr float kPanelLeft = 640.0f;

    CReceptPanel() = default;
    CReceptPanel(const CReceptPanel&) = delete;
    CReceptPanel& operator=(const CReceptPanel&) = delete;

    void SetField(const QX::THolder<CGameFieldBase>& field) { Field = field; }
    void AddZacaz(const CLevelZacazEntry& entry);
    void RemoveZacaz(ZacazHolder order);
    void SelectZacaz(ZacazHolder order);
    ZacazHolder GetCurrentZacaz() const { return Current; }
    ZacazHolder FindZacazAt(const QX::TPoint<float>& point) const;

    void UpdateZacazes(const float& dt);
    void SettleCards(const float& dt);
    // Runs the current state routine.
    void Update(const float& dt) { (this->*State)(dt); }

    void Reset();
    void Clear();
    void OnCardFlown(FlyObjectHolder fly);

    bool Running = false;
    float Speed = 1.0f;
    QX::THolder<CGameFieldBase> Field;
    float StateTime = 0.0f;
    StateRoutine State = &CReceptPanel::UpdateZacazes;
    ZacazHolder Current;
    std::list<ZacazHolder> Zacazes;

private:
    void StartSettling();
};
