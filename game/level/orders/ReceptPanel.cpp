/*
 * Keeps the order cards in a column and switches between two routines that Update calls through
 * State. Adding or removing an order, or switching to another, restarts SettleCards, which moves
 * the cards for 300 ms and then hands over to UpdateZacazes. Only the latter advances the orders,
 * so patience stands still while the cards glide. An order that leaves drops out of the list at
 * once, while its card flies off separately through the field.
 */
#include "game/level/orders/ReceptPanel.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "game/data/GameRandom.h"
#include "game/level/field/GameFieldBase.h"
#include "game/level/talk/Tutorial.h"

namespace {

constexpr int kCardsHintRow = 5;
constexpr float kCardFlight = 300.0f;
const QX::TPoint<float> kCardExit{830.0f, 0.0f};

}  // namespace

void CReceptPanel::StartSettling() {
    StateTime = 0.0f;
    State = &CReceptPanel::SettleCards;
}

void CReceptPanel::AddZacaz(const CLevelZacazEntry& entry) {
    ZacazHolder order = CreateZacaz(entry, Field);
    Zacazes.push_back(order);
    // With no order current, the new one is expanded at once; otherwise it waits collapsed at the
    // end of the column.
    if (!Current) SelectZacaz(order);
    StartSettling();
}

void CReceptPanel::SelectZacaz(ZacazHolder order) {
    // Selecting the current order again must not restart the glide or expand it twice. An empty
    // order passes this test and leaves no order current.
    if (order.Get() == Current.Get() && order) return;
    if (Current && Current->Expanded) {
        Current->Expanded = false;
        if (const QX::AnimationHolder card = Current->GetCard()) card->PlayPart("_scrolldown", 0, false);
    }
    Current = order;
    if (Current) Current->Expand();
    StartSettling();
}

void CReceptPanel::RemoveZacaz(ZacazHolder order) {
    if (!order) return;
    const QX::AnimationHolder card = order->GetCard();
    if (order->Expanded) {
        order->Expanded = false;
        if (card) card->PlayPart("_scrolldown", 0, false);
    }
    // The flag is what UpdateZacazes checks on its copied list, so it has to be set even though
    // the order also leaves Zacazes here. The by-value parameter keeps the order alive after that.
    order->Removed = true;
    Zacazes.remove(order);
    if (order.Get() == Current.Get()) {
        Current.Reset();
        if (!Zacazes.empty()) SelectZacaz(Zacazes.front());
    }

    if (card) {
        FlyObjectHolder fly = CFlyObject::Create();
        fly->AddAnimation(QX::THolder<QX::IAnimation>(card.Get()));
        fly->SetDuration(kCardFlight);
        fly->delay = 0.0f;
        SetLineRotation(fly, 0.0f, std::numbers::pi_v<float> / 2.0f);
        // A remainder of 0 or 1 gives a vertical acceleration of 0.0005 or 0.0006, so cards do not
        // all fall alike.
        const float a = static_cast<float>(GameRandom() % 2 + 5) / 10000.0f;
        SetFreeFallMotion(fly, card->GetPosition(), kCardExit, QX::TPoint<float>{0.0f, a});
        fly->GetArrivalEvent().push_back(QX::MakeDelegate(this, &CReceptPanel::OnCardFlown));
        const float none = 0.0f;
        fly->Update(none);
        if (Field) Field->AddFlyObject(fly);
    }
    StartSettling();
}

void CReceptPanel::OnCardFlown(FlyObjectHolder fly) {
    if (fly && fly->GetFirstAnimation()) fly->ClearAnimations(true);
}

// Finds nothing while the cards glide, since their rectangles are still moving. Unlike
// PointInRect, the card's edges do not count as inside.
ZacazHolder CReceptPanel::FindZacazAt(const QX::TPoint<float>& point) const {
    if (point.x <= kPanelLeft) return ZacazHolder();
    if (State != &CReceptPanel::UpdateZacazes) return ZacazHolder();
    for (const ZacazHolder& order : Zacazes) {
        const QX::AnimationHolder card = order->GetCard();
        if (!card) continue;
        const QX::TRect<int> r = card->GetBoundingRect();
        if (static_cast<float>(r.left) < point.x && point.x < static_cast<float>(r.right) &&
            static_cast<float>(r.top) < point.y && point.y < static_cast<float>(r.bottom)) {
            return order;
        }
    }
    return ZacazHolder();
}

void CReceptPanel::SettleCards(const float& dt) {
    StateTime += dt;
    if (StateTime > kSettleTime) {
        StateTime = kSettleTime;
        State = &CReceptPanel::UpdateZacazes;
        // The hint waits for the end of the glide, so that it points at a card already in its
        // place.
        if (Zacazes.size() > 1 && IsTutorialDue(kCardsHintRow) && Field) {
            Field->ShowHint(kCardsHintRow, Zacazes.back()->GetCard());
        }
    }
    float f = 1.0f;
    // Each step covers a share of the distance still left, and the share grows as time runs out:
    // with steps of 100 ms it is 100/200 = 0.5, then 100/100 = 1. At exactly 300 the division
    // would be by zero, hence the preset 1.
    if (StateTime != kSettleTime) f = std::min(dt / (kSettleTime - StateTime), 1.0f);

    // With the first of three cards expanded, the targets are 50, 310 and 380.
    float targetY = kColumnTop;
    for (const ZacazHolder& order : Zacazes) {
        if (const QX::AnimationHolder card = order->GetCard()) {
            const QX::TPoint<float> at = card->GetPosition();
            card->SetPosition(QX::TPoint<float>{at.x + (kColumnX - at.x) * f, at.y + (targetY - at.y) * f});
        }
        targetY += order->Expanded ? kExpandedStep : kCollapsedStep;
    }
}

void CReceptPanel::UpdateZacazes(const float& dt) {
    // Speed scales patience and the leave timer alike, but not the glide, which runs on plain dt.
    const float step = Speed * dt;
    // The orders are walked on a copy: an order that leaves, or any order
    // that the field removes meanwhile, does not break the walk, and one
    // removed before its turn is skipped.
    const std::vector<ZacazHolder> orders(Zacazes.begin(), Zacazes.end());
    for (const ZacazHolder& order : orders) {
        if (order->Removed) continue;
        order->Update(step);
        if (Running && order->UpdateExpiry(step)) {
            // The field hears of the leaving customer while the order is still in the list and
            // still holds its recipe.
            if (Field) Field->OnClientLeave(order->GetRecept());
            RemoveZacaz(order);
        }
    }
}

void CReceptPanel::Reset() {
    for (const ZacazHolder& order : Zacazes) order->Dispose();
    Zacazes.clear();
    Current.Reset();
}

// The cards are cleared here because Dispose leaves them alone. The list and Current keep their
// holders, unlike in Reset.
void CReceptPanel::Clear() {
    for (const ZacazHolder& order : Zacazes) {
        if (const QX::AnimationHolder card = order->GetCard()) card->Clear();
    }
    Field.Reset();
    for (const ZacazHolder& order : Zacazes) order->Dispose();
}
