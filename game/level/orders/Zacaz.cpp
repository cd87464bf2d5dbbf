/*
 * Creates a customer's order, runs its patience down and decides which recipe item may be taken
 * next. The panel calls Update and then UpdateExpiry: the first drains patience and puts out
 * hearts, the second starts the leave timer once patience is gone. The item queries share
 * CurrentStep, TakenCount, PlacedCount and the Taken flags: plain items before CurrentStep may be
 * taken in any order, while a device step has to wait its turn. Dispose takes the pieces off the
 * screen and leaves the card to the panel.
 */
#include "game/level/orders/Zacaz.h"

#include <cmath>

#include "framework/core/EngineRef.h"
#include "game/level/field/GameFieldBase.h"
#include "game/level/field/GameScene.h"
#include "game/level/actions/Hosting.h"

namespace {

constexpr int kCardLayer = 2100;
// The card starts here and the panel's SettleCards brings it to its column at x = 730.
constexpr float kCardStartX = 1000.0f;
constexpr float kCardStartY = 400.0f;

}  // namespace

ZacazHolder CreateZacaz(const CLevelZacazEntry& entry, QX::THolder<CGameFieldBase> field) {
    ZacazHolder order(new CZacaz());
    order->Kind = entry.Kind;
    order->Field = field;
    // The card comes first because the title, hearts and portrait below are hosted in its
    // elements.
    order->m_card = order->CreateCard();
    order->m_recept = FindRecept(entry.Name);
    if (!order->m_recept) {
        QX::CEngineRef engine;
        if (engine.Get()) engine->System_Log("[W] ORDER names no recipe \"%s\"", entry.Name.c_str());
        order->m_recept = QX::THolder<CRecept>(new CRecept());
        order->m_recept->Id = entry.Name;
        order->m_recept->Name = L"Error";
    }
    order->PatienceOpen = entry.PatienceOpen;
    order->PatienceClosed = entry.PatienceClosed;
    order->Portrait = entry.Portrait;

    if (const QX::AnimationHolder& card = order->m_card) {
        card->SetLayer(kCardLayer);
        card->SetRotation(0.0f);
        card->SetPositionXY(kCardStartX, kCardStartY);
        card->SetShown(true);
        card->PlayPart("_idle", 0, false);
    }
    if (const QX::HostHolder list = FindHostElement(order->m_card, "_list")) order->ListPanel = list->GetSubstituted(0);
    order->SetupTitle();
    if (order->ListPanel) {
        order->ListPanel->SetEndTime(0.0f);
        order->ListPanel->SetShown(false);
    }
    // The payment element is looked up inside the list panel, so this has to follow the lookup of
    // ListPanel.
    if (const QX::HostHolder many = FindHostElement(order->ListPanel, "_many")) {
        order->PaymentPanel = many->GetSubstituted(0);
    }
    order->NoDelivery = entry.Kind == 200;
    order->SetupProgress();
    order->IngredientCount = static_cast<int>(order->m_recept->Items.size());
    order->Taken.assign(static_cast<std::size_t>(order->IngredientCount), false);
    order->SetPortrait(true);
    return order;
}

CZacaz::~CZacaz() { Dispose(); }

QX::THolder<CGameFieldBase> CZacaz::GetField() const { return Field; }

QX::AnimationHolder CZacaz::Create(const std::string& name) const {
    const GameSceneHolder scene = GetGameScene();
    if (!scene) return QX::AnimationHolder();
    QX::AnimationHolder made = scene->CreateAnimation(name);
    if (!made) {
        QX::CEngineRef engine;
        if (engine.Get()) engine->System_Log("[W] ORDER card piece %s is missing", name.c_str());
    }
    return made;
}

// A heart is the first animation substituted into a drawable of the bar. Without a bar or a host
// the holder is empty, so callers test it.
QX::AnimationHolder CZacaz::Heart(int index) const {
    if (!PatienceBar) return QX::AnimationHolder();
    const QX::HostHolder host(PatienceBar->GetDrawable(index));
    return host ? QX::AnimationHolder(host->GetSubstituted(0)) : QX::AnimationHolder();
}

void CZacaz::Update(const float& dt) {
    // Without a bar patience is not drained at all. It also stops once TakenCount has gone past
    // IngredientCount.
    if (PatienceBar && TakenCount <= IngredientCount) {
        const int seconds = Expanded ? PatienceOpen : PatienceClosed;
        // A patience of no time at all is out at once.
        if (seconds <= 0) {
            Patience = 0.0f;
        } else {
            // Patience is a fraction from 1 down to 0: with 60 seconds allowed, a step of 30 ms
            // takes off 0.0005. Expanding or collapsing the card changes the rate, not what is
            // left.
            Patience -= dt / (static_cast<float>(seconds) * 1000.0f);
            if (Patience < 0.0f) Patience = 0.0f;
        }
        // Rounds to the nearest heart: of 7 hearts, a patience of 0.4 gives floor(2.8 + 0.5) = 3,
        // and the last one goes out below about 0.07.
        int n = static_cast<int>(std::floor(static_cast<float>(HeartTotal) * Patience + 0.5f));
        if (n > HeartTotal) n = HeartTotal;
        if (n < 0) n = 0;
        // The hearts are touched only when their number changes, otherwise the animations would
        // restart every frame.
        if (n != HeartsShown) {
            if (const QX::AnimationHolder lost = Heart(HeartsShown - 1)) lost->PlayPart("_hide", 0, false);
            HeartsShown = n;
            if (n > 0) {
                const QX::AnimationHolder heart = Heart(n - 1);
                if (n == 3) SetPortrait(false);
                if (heart) {
                    if (n == 3) heart->PlayPart("_blink", 2, false);
                    if (n == 2) heart->PlayPart("_blink", 4, false);
                    if (n == 1) heart->PlayPart("_blink", -1, false);
                }
            }
        }
    }
    // The button gets its frames, and so can react, only when all items are taken and no work is
    // going on.
    if (!Working && TakenCount >= IngredientCount && DeliveryButton && !Removed) DeliveryButton->Update(dt);
    // Scrolling waits until the card's own animation has finished.
    if (ScrollPending && Expanded && m_card && m_card->IsFinished()) ScrollList(dt);
}

bool CZacaz::UpdateExpiry(const float& dt) {
    if (Patience <= 0.0f && TakenCount <= IngredientCount) {
        // RedBlink doubles as the mark that the blink has begun, so later calls only run the timer
        // down.
        if (!RedBlink && m_card) {
            if (!Expanded) m_card->Stop();
            RedBlink = Create("interfaces.red_blink");
            if (RedBlink) {
                RedBlink->PlayPart("all", 0, false);
                HostInElement(RedBlink, m_card, "_icon_place");
            }
        }
        LeaveTimer -= dt;
    }
    return LeaveTimer <= 0.0f;
}

void CZacaz::TakeItem(int index) {
    if (index >= 0 && index < static_cast<int>(Taken.size())) Taken[static_cast<std::size_t>(index)] = true;
    // The count rises even for an index outside the list. That can carry it past IngredientCount,
    // where patience stops draining and IsReadyToServe says no.
    ++TakenCount;
}

bool CZacaz::IsReadyToServe() const {
    if (LeaveTimer <= 0.0f || Working || !Expanded || TakenCount != IngredientCount) return false;
    // If the current step is the last item, it must also have been placed: with 4 items,
    // CurrentStep 3 needs a PlacedCount of 4, while CurrentStep 4 passes by itself.
    return CurrentStep != IngredientCount - 1 || PlacedCount == IngredientCount;
}

// An index without a row counts as not shown, so nothing is wanted by the queries using this until
// the list has rows.
bool CZacaz::RowShown(int index) const {
    if (index < 0 || index >= static_cast<int>(ItemRows.size())) return false;
    const QX::AnimationHolder& row = ItemRows[static_cast<std::size_t>(index)];
    return row && row->IsShown();
}

bool CZacaz::Matches(int index, const CObjectDescript& object) const {
    const CReceptItem& item = GetIngredient(index);
    if (item.ObjectName == object.Name) return true;
    const QX::THolder<CObjectDescript> own = FindObjectDescript(item.ObjectName);
    // Two objects with different names but the same title are interchangeable here.
    return own && own->Title == object.Title;
}

int CZacaz::FindWantedItem(const std::string& objectName) const {
    const QX::THolder<CObjectDescript> object = FindObjectDescript(objectName);
    if (!object) return -1;
    // A device is wanted only at the current step, and only when everything before it has been
    // placed, not merely taken.
    if (object->Kind != 0 && CurrentStep == PlacedCount && !Working && CurrentStep < IngredientCount) {
        if (Matches(CurrentStep, *object) && RowShown(CurrentStep) && !Taken[static_cast<std::size_t>(CurrentStep)]) {
            return CurrentStep;
        }
    }
    if (object->Kind != 0) return -1;
    // Plain items are searched only before the current step: with CurrentStep 3, items 0 to 2.
    // They must match by name; an equal title is not enough.
    const int limit = CurrentStep < IngredientCount ? CurrentStep : IngredientCount;
    for (int j = 0; j < limit; ++j) {
        if (!Taken[static_cast<std::size_t>(j)] && GetIngredient(j).ObjectName == objectName && RowShown(j)) return j;
    }
    return -1;
}

int CZacaz::FindWantedDevice(const std::string& objectName) const {
    const QX::THolder<CObjectDescript> object = FindObjectDescript(objectName);
    if (!object || object->Kind == 0) return -1;
    // Compares with TakenCount where FindWantedItem uses PlacedCount, so a device can be named
    // while items are still on their way.
    if (CurrentStep != TakenCount || Working || CurrentStep >= IngredientCount) return -1;
    if (!Matches(CurrentStep, *object) || !RowShown(CurrentStep) || Taken[static_cast<std::size_t>(CurrentStep)]) {
        return -1;
    }
    return CurrentStep;
}

bool CZacaz::WantsDevice(QX::THolder<CObjectDescript> object) const {
    if (!object || CurrentStep < 0 || CurrentStep >= IngredientCount || object->Kind == 0) return false;
    return Matches(CurrentStep, *object) && RowShown(CurrentStep) && !Taken[static_cast<std::size_t>(CurrentStep)];
}

// With CurrentStep 2 and item 1 still open, the answer is 1. Once items 0 and 1 are taken and
// placed, it is 2 if the device step is asked for, otherwise -1. Row visibility plays no part
// here.
int CZacaz::FindNextWanted(bool withDeviceStep) const {
    int limit = CurrentStep + (withDeviceStep ? 1 : 0);
    if (limit > IngredientCount) limit = IngredientCount;
    for (int j = 0; j < limit; ++j) {
        if (Taken[static_cast<std::size_t>(j)]) continue;
        if (!IsDeviceStep(j)) return j;
        if (withDeviceStep && !Working && PlacedCount == CurrentStep && j == CurrentStep) return j;
    }
    return -1;
}

// Runs again from the destructor after the panel has called it, so each step has to bear
// repetition. Rows keeps its holders, and its rows are therefore cleared each time.
void CZacaz::Dispose() {
    Removed = true;
    ClearAndDrop(RedBlink);
    ClearAndDrop(StepIcon);
    ClearAndDrop(m_portrait);
    ClearAndDrop(Dish);
    for (const QX::AnimationHolder& row : Rows) {
        if (row) row->Clear();
    }
    ClearAndDrop(WorkIndicator);
    Field.Reset();
    ClearAndDrop(PatienceBar);
    ClearAndDrop(Frame);
    ClearAndDrop(TitleText);
}
