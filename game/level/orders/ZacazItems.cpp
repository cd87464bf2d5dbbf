// The order card's item list: tabs, rows and the delivery row, the arrival
// of items, the list's scrolling, the work indicator and the payment.
#include <algorithm>
#include <string>

#include "framework/core/Sprite.h"
#include "framework/media/Resource.h"
#include "game/data/GameRandom.h"
#include "game/level/actions/FlyObject.h"
#include "game/level/field/GameFieldBase.h"
#include "game/level/field/GameScene.h"
#include "game/level/actions/Hosting.h"
#include "game/level/orders/Zacaz.h"

namespace {

constexpr float kRowStep = 15.0f;
constexpr float kDeliveryGap = 7.0f;
constexpr float kDeliveryX = 55.0f;
constexpr float kPlainRowWidth = 120.0f;
constexpr float kDeviceRowWidth = 100.0f;
constexpr float kIconX = 120.0f;
constexpr float kIconScale = 0.6f;
constexpr float kScrollPerMs = 0.05f;
constexpr float kViewHeight = 150.0f;
constexpr float kHideAbove = -22.5f;
constexpr int kCoinCount = 15;
constexpr int kCoinValue = 5;
constexpr int kPaymentLayer = 3000;
constexpr std::size_t kGroupPrefix = 8;
constexpr std::size_t kLongName = 24;

using TextSpriteHolder = QX::TSmartIPtr<QX::ITextSprite, QX::IID_ITextSprite>;

void Settle(const QX::AnimationHolder& animation) {
    const float none = 0.0f;
    if (animation) animation->Update(none);
}

// A coin or a heart pays out: 1000 to 1999 ms of flight.
FlyObjectHolder PaymentFlight(const QX::AnimationHolder& carried) {
    FlyObjectHolder item = CFlyObject::Create();
    if (carried) item->AddAnimation(QX::THolder<QX::IAnimation>(carried.Get()));
    item->SetDuration(1000.0f + static_cast<float>(GameRandom() % 1000));
    item->delay = 0.0f;
    return item;
}

// Free fall to the money counter under a slightly random pull.
void FallTo(const FlyObjectHolder& item, const QX::TPoint<float>& from, const QX::TPoint<float>& to) {
    const float g = static_cast<float>(5 + GameRandom() % 5) / 10000.0f;
    SetFreeFallMotion(item, from, to, QX::TPoint<float>{0.0f, g});
}

// Full shares of 5 until the money runs short; the last share takes the rest.
int TakeShare(int& remaining, bool last) {
    // Shares add up to the full sum only if the final call passes last. 12 goes out as 5, 5, 2 and
    // then zeros; of 100 over 15 coins, fourteen carry 70 and the last carries 30.
    int share = 0;
    if (last) {
        share = remaining;
    } else if (remaining > kCoinValue) {
        share = kCoinValue;
    } else {
        share = remaining;
    }
    remaining -= share;
    return share;
}

}  // namespace

// The tail test uses the full name, so at least 16 characters are left when two more are cut and
// the size can't wrap below zero: 24 characters become 14, while 23 become 15.
std::string CZacaz::IconName(const std::string& objectName) {
    std::string name = objectName;
    // Only a name longer than its group prefix has one to drop.
    if (name.size() > kGroupPrefix) name = name.substr(kGroupPrefix);
    if (objectName.size() >= kLongName) name.resize(name.size() - 2);
    return "icon_" + name;
}

void CZacaz::Expand() {
    if (Expanded) return;
    Expanded = true;
    if (m_card) m_card->PlayPart("_scrollup", 0, false);
    if (ListPanel) ListPanel->SetShown(true);
    if (!PaymentShown && PaymentPanel) PaymentPanel->SetShown(false);
    // A recipe without items still builds its delivery row only once.
    if (ItemRows.empty() && Rows.empty()) BuildItemList();
    // SetWorking leaves a finished indicator blinking on a collapsed card; opening the card is
    // what hides and releases it. While work still runs the indicator stays.
    if (WorkIndicator && !Working) {
        WorkIndicator->PlayPart("_hide", 1, true);
        WorkIndicator.Reset();
    }
}

// Each pass makes one row: a tab ahead of each group, its items, and the delivery row last. A
// device step closes a group. Plain, plain, device, plain give tab, 0, 1, 2, tab, 3, delivery at y
// 0, 15, 30, 45, 60, 75 and 97. Rows holds them all in order, while ItemRows is indexed by
// ingredient.
void CZacaz::BuildItemList() {
    // IngredientCount stands for no device step waiting; the loop lowers it to the first device's
    // index.
    CurrentStep = IngredientCount;
    ItemRows.assign(static_cast<std::size_t>(IngredientCount), QX::AnimationHolder());
    ItemPlace = FindHostElement(ListPanel, "_item_place");

    float y = 0.0f;
    bool tabPending = true;
    bool deviceSeen = false;
    int group = 0;
    int i = 0;
    // The pass with i equal to IngredientCount makes the delivery row. A tab pass leaves i alone,
    // so the same ingredient is handled next, and a device at the end opens no empty group.
    while (i <= IngredientCount) {
        QX::AnimationHolder row;
        if (tabPending && i < IngredientCount) {
            row = Create("interfaces.zakladka");
            ++group;
            if (row) {
                row->SetTextNumber("_text", group);
                Settle(row);
            }
            Tabs.push_back(row);
            tabPending = false;
        } else if (i < IngredientCount) {
            const CReceptItem& item = GetIngredient(i);
            row = Create("interfaces.item");
            Settle(row);
            ItemRows[static_cast<std::size_t>(i)] = row;
            const bool device = item.WorkTime != 0;
            if (device) {
                // Set before the row is coloured, so the first device itself starts grey like
                // everything after it; only the plain items ahead of it start available.
                deviceSeen = true;
                CurrentStep = std::min(CurrentStep, i);
                tabPending = true;
            } else {
                tabPending = false;
            }
            SetItemRow(i, item.Title, device, !deviceSeen);
            if (row) {
                Settle(row);
                const QX::TRect<int> rect = row->GetBoundingRect();
                const float width = static_cast<float>(rect.right - rect.left);
                const float limit = device ? kDeviceRowWidth : kPlainRowWidth;
                // Only x is squeezed: a plain row 160 wide gets 120 / 160 = 0.75. ShowStepIcon
                // undoes this scale when it places the icon.
                if (width > limit) {
                    row->SetScaleX(limit / width);
                    row->SetScaleY(1.0f);
                }
            }
            ++i;
        } else {
            y += kDeliveryGap;
            ++i;
            if (NoDelivery) break;
            row = Create("interfaces.item_delivery");
            if (row) {
                row->SetX(kDeliveryX);
                DeliveryButton = CDeliveryButton::Create(row);
                DeliveryButton->SetEnabled(false);
                if (Field) {
                    DeliveryButton->ClickEvent.push_back(
                        QX::MakeDelegate(Field.Get(), &CGameFieldBase::OnDeliveryButton));
                }
                Settle(row);
            }
        }
        // A row that could not be created is still listed and still takes its 15 units of height,
        // so the indices and positions of the rest don't shift.
        Rows.push_back(row);
        if (row) {
            row->SetY(y);
            HostIn(row, ItemPlace);
            if (static_cast<int>(Rows.size()) > kVisibleRows) row->SetShown(false);
        }
        y += kRowStep;
    }
}

void CZacaz::SetItemRow(int index, const std::wstring& title, bool deviceStep, bool available) {
    if (index < 0 || index >= static_cast<int>(ItemRows.size())) return;
    const QX::AnimationHolder& row = ItemRows[static_cast<std::size_t>(index)];
    if (!row) return;
    const TextSpriteHolder text(row->GetDrawable(0));
    if (!text) return;
    std::uint32_t color = kGreyColor;
    if (available) color = deviceStep ? kGreenColor : kBlueColor;
    text->SetColor(color);
    text->SetWideText(title);
}

void CZacaz::ShowStepIcon(int index) {
    ClearAndDrop(StepIcon);
    if (index < 0 || index >= static_cast<int>(ItemRows.size())) return;
    const QX::AnimationHolder& row = ItemRows[static_cast<std::size_t>(index)];
    if (!row) return;
    QX::AnimationHolder icon = Create("interfaces." + IconName(GetIngredient(index).ObjectName));
    if (!icon) return;
    icon->SetScaleX(kIconScale);
    icon->SetScaleY(kIconScale);
    Settle(icon);
    const QX::TRect<int> rect = icon->GetBoundingRect();
    const float rowScale = row->GetScale().x;
    const int halfWidth = (rect.right - rect.left) / 2;
    // The icon is hosted in the row and shares its squeeze, so the target x is divided by the
    // row's scale: at 0.8 with an icon 40 wide, 120 / 0.8 - 20 = 130.
    icon->SetPositionXY(kIconX / (rowScale != 0.0f ? rowScale : 1.0f) - static_cast<float>(halfWidth), -3.0f);
    HostIn(icon, QX::HostHolder(row->GetDrawable(0)));
    icon->PlayPart("all", 1, false);
    StepIcon = icon;
}

// Plain items of a group may arrive in any order, since only their count is compared with the next
// device's index. PlacedCount rises on every accepted call, so each index must be passed once.
void CZacaz::PlaceItem(int index) {
    if (index < 0 || index >= IngredientCount) return;
    Taken[static_cast<std::size_t>(index)] = true;
    ++PlacedCount;
    // Finishing a device step makes the plain items up to the next device available and that
    // device the CurrentStep: with devices at 1 and 3, placing 1 frees row 2 and sets CurrentStep
    // to 3. If no plain item lies between, the next device opens at once, as no later arrival
    // would open it.
    if (IsDeviceStep(index)) {
        CurrentStep = IngredientCount;
        StrikeGroup();
        for (int j = index + 1; j < IngredientCount; ++j) {
            if (!IsDeviceStep(j)) {
                SetItemRow(j, GetIngredient(j).Title, false, true);
                continue;
            }
            CurrentStep = j;
            if (j == index + 1) {
                ShowStepIcon(j);
                SetItemRow(j, GetIngredient(j).Title, true, true);
            }
            break;
        }
    } else if (PlacedCount == CurrentStep && CurrentStep < IngredientCount) {
        ShowStepIcon(CurrentStep);
        SetItemRow(CurrentStep, GetIngredient(CurrentStep).Title, true, true);
    }
    if (PlacedCount > 3 || (!Rows.empty() && Rows.back() && Rows.back()->IsShown())) CheckScroll();
    if (PlacedCount == IngredientCount) {
        if (DeliveryButton) {
            DeliveryButton->SetEnabled(true);
            if (!Rows.empty() && Rows.back()) Rows.back()->PlayPart("_show_button", 0, false);
            if (!Expanded && TakenCount <= IngredientCount && m_card) m_card->PlayPart("_blink_2", -1, false);
        }
        // Strikes the closing group when it ends in plain items. If a device came last, its group
        // is already struck and the range check in StrikeGroup makes this call do nothing.
        StrikeGroup();
    }
    if (index < static_cast<int>(ItemRows.size())) {
        if (const QX::AnimationHolder& row = ItemRows[static_cast<std::size_t>(index)])
            row->PlayPart("_stroke", 0, false);
    }
}

// StruckGroups is both the number of finished groups and the index of the next tab. It rises
// before the scroll check, because CheckScroll counts with it.
void CZacaz::StrikeGroup() {
    if (StruckGroups < 0 || StruckGroups >= static_cast<int>(Tabs.size())) return;
    if (const QX::AnimationHolder& tab = Tabs[static_cast<std::size_t>(StruckGroups)]) {
        tab->PlayPart("_stroke", 0, false);
    }
    ++StruckGroups;
    CheckScroll();
}

// Moves the window down by at most one row per call, and only when the first n items have all been
// taken. Struck tabs occupy rows but are not items, hence the subtraction: with FirstVisibleRow at
// 4 and one struck group, n is 4 and items 0 to 3 must be there.
void CZacaz::CheckScroll() {
    const int rowCount = static_cast<int>(Rows.size());
    int n = FirstVisibleRow - StruckGroups + 1;
    if (FirstVisibleRow + 1 == rowCount - kVisibleRows) ++n;
    for (int j = 0; j < n; ++j) {
        if (j >= static_cast<int>(Taken.size())) break;
        if (!Taken[static_cast<std::size_t>(j)]) return;
    }
    if (FirstVisibleRow < rowCount - (kVisibleRows - 1)) {
        ++FirstVisibleRow;
        ScrollPending = true;
    }
}

// Rows rise at 0.05 units per ms, so a 15-unit step takes 300 ms. Progress is judged by the row
// due to end up lowest in the window; once its bottom would pass the 150 edge, the step is cut to
// land on it, such as 0.6 instead of 1 from 150.6.
void CZacaz::ScrollList(const float& dt) {
    const int rowCount = static_cast<int>(Rows.size());
    if (rowCount == 0 || !ItemPlace) {
        ScrollPending = false;
        return;
    }
    const int k = std::min(FirstVisibleRow + kVisibleRows - 1, rowCount - 1);
    const QX::AnimationHolder& last = Rows[static_cast<std::size_t>(k)];
    if (!last) {
        ScrollPending = false;
        return;
    }
    const float top0 = ItemPlace->GetHostTransform().position.y;
    const float d = static_cast<float>(last->GetBoundingRect().bottom) - top0;
    float shift = dt * kScrollPerMs;
    if (d - shift <= kViewHeight) {
        ScrollPending = false;
        shift = d - kViewHeight;
    }
    for (const QX::AnimationHolder& row : Rows) {
        if (!row) continue;
        const QX::TPoint<float> at = row->GetPosition();
        row->SetPositionXY(at.x, at.y - shift);
        // The rectangle below must reflect the move just made. Testing IsShown plays the show part
        // once, when a row's middle enters the window, and not on each frame.
        row->UpdateTransform();
        const QX::TRect<int> rect = row->GetBoundingRect();
        if (static_cast<float>(rect.top) - top0 < kHideAbove) {
            row->SetShown(false);
        } else if (static_cast<float>((rect.top + rect.bottom) / 2) - top0 <= kViewHeight && !row->IsShown()) {
            row->SetShown(true);
            row->PlayPart("_show", 0, false);
        }
    }
}

// The indicator's end time serves as its progress: the full end is remembered, then set to zero,
// and AdvanceWork lets it grow back. So the order is to start the part, read the end, and only
// then clear it.
void CZacaz::SetWorking(bool on, int index) {
    if (on == Working) return;
    Working = on;
    if (on) {
        if (index < 0 || index >= static_cast<int>(ItemRows.size())) return;
        const CReceptItem& item = GetIngredient(index);
        WorkIndicator = Create("interfaces.icon_fon");
        if (!WorkIndicator) return;
        if (const QX::HostHolder place = FindHostElement(WorkIndicator, "_icon_place")) {
            if (const QX::AnimationHolder icon = place->SubstituteAnimation("interfaces", IconName(item.ObjectName))) {
                icon->PlayPart("all", 0, false);
            }
        }
        WorkIndicator->PlayPart("_show", 0, false);
        IndicatorEnd = WorkIndicator->GetEndTime();
        // An end of 500 and a WorkTime of 10000 give 0.05 per unit of dt, so the end is reached
        // just as the work time has passed.
        IndicatorRate = item.WorkTime > 0 ? IndicatorEnd / static_cast<float>(item.WorkTime) : IndicatorEnd;
        HostInElement(WorkIndicator, m_card, "_icon_place");
        WorkIndicator->SetEndTime(0.0f);
        ClearAndDrop(StepIcon);
        return;
    }
    if (!WorkIndicator) return;
    if (Expanded) {
        WorkIndicator->PlayPart("_hide", 1, true);
        WorkIndicator.Reset();
    } else {
        WorkIndicator->PlayPart("_blink", 1, false);
    }
}

void CZacaz::AdvanceWork(const float& dt) {
    if (!WorkIndicator) return;
    WorkIndicator->SetEndTime(std::min(WorkIndicator->GetEndTime() + IndicatorRate * dt, IndicatorEnd));
}

// PaymentShown keeps a later Expand from hiding the panel. The flight comes last, since it starts
// from the panel's transform.
void CZacaz::ShowPayment(int money, int tips) {
    PaymentShown = true;
    if (PaymentPanel) {
        PaymentPanel->SetText("_many", (L"$" + std::to_wstring(money)).c_str());
        std::wstring tipsText = L" ";
        if (tips != 0) {
            const wchar_t* label = QX::HGENS::CResource::GetInstance()->GetText("tips_many");
            tipsText = std::wstring(label ? label : L"") + L" " + std::to_wstring(tips);
        }
        PaymentPanel->SetText("_tips", tipsText.c_str());
        PaymentPanel->SetShown(true);
        PaymentPanel->PlayPart("_show", 0, false);
        const float step = 10.0f;
        PaymentPanel->Update(step);
    }
    FlyPayment(money, tips);
}

// Sends the sums as flying items, each carrying a value and calling the field's OnCoinArrived on
// arrival. All 15 coins fly, some possibly worth zero, and one whose animation could not be
// created still carries its share.
void CZacaz::FlyPayment(int money, int tips) {
    if (!Field) return;
    const GameSceneHolder scene = GetGameScene();
    if (!scene) return;
    QX::TPoint<float> target{};
    if (const QX::AnimationHolder dollar = FindHosted(Field->GetLayout(), "_dollar")) {
        target = dollar->GetTransform().position;
    }
    QX::TPoint<float> start{};
    if (PaymentPanel) start = PaymentPanel->GetTransform().position;

    // With no hearts to carry it, the tip rides on the last coin.
    const bool heartsCarryTip = PatienceBar && HeartsShown > 0;
    int remaining = money + (heartsCarryTip ? 0 : tips);
    for (int c = 0; c < kCoinCount; ++c) {
        QX::AnimationHolder coin = scene->CreateAnimation("interfaces.gold_many");
        if (coin) {
            coin->PlayPart("all", 10, false);
            coin->PlayFrom(static_cast<float>(GameRandom() % 1000));
            coin->SetPositionXY(start.x - 15.0f, start.y);
            coin->SetLayer(kPaymentLayer);
        }
        FlyObjectHolder item = PaymentFlight(coin);
        item->value = TakeShare(remaining, c == kCoinCount - 1);
        FallTo(item, start, target);
        item->GetArrivalEvent().push_back(QX::MakeDelegate(Field.Get(), &CGameFieldBase::OnCoinArrived));
        Field->AddFlyObject(item);
    }

    if (!heartsCarryTip) return;
    remaining = tips;
    for (int j = 0; j < HeartsShown; ++j) {
        const QX::AnimationHolder heart = Heart(j);
        if (!heart) continue;
        heart->SetShown(false);
        const char* name = heart->GetName();
        QX::AnimationHolder copy = scene->CreateAnimation(std::string("interfaces.") + (name ? name : ""));
        const QX::TPoint<float> from = heart->GetTransform().position;
        if (copy) {
            copy->SetLayer(heart->GetLayer());
            copy->SetPosition(from);
        }
        FlyObjectHolder item = PaymentFlight(copy);
        SetLineRotation(item, 0.0f, static_cast<float>(GameRandom() % 10) - 5.0f);
        SetLineScale(item, 1.0f, 0.5f);
        item->delay = 100.0f * static_cast<float>(j + 1);
        item->value = TakeShare(remaining, j == HeartsShown - 1);
        FallTo(item, from, target);
        item->GetArrivalEvent().push_back(QX::MakeDelegate(Field.Get(), &CGameFieldBase::OnCoinArrived));
        Field->AddFlyObject(item);
    }
}
