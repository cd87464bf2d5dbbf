#pragma once
// A customer's order: the recipe wanted, the customer's patience with its
// row of hearts, and the order's card at the right edge of the screen with
// its portrait, title and, while expanded, the list of the recipe's items
// and the delivery row. The customer exists only as this card. The recipe
// panel creates, positions and removes orders; the field and the actions
// ask which ingredient is wanted and report what was taken and arrived.

#include <string>
#include <vector>

#include "framework/core/AnimationObject.h"
#include "framework/core/Drawable.h"
#include "framework/core/Holder.h"
#include "framework/core/RefCount.h"
#include "game/data/LevelDescript.h"
#include "game/data/ObjectDescript.h"
#include "game/data/Recept.h"
#include "game/level/orders/DeliveryButton.h"

class CGameFieldBase;
class CZacaz;
using ZacazHolder = QX::THolder<CZacaz>;

class CZacaz : public QX::CRefCount {
public:
    // Text colours of the item rows (red, green, blue).
    static constexpr std::uint32_t kGreyColor = 0xBFBFBFu;
    static constexpr std::uint32_t kBlueColor = 0x0080FFu;
    static constexpr std::uint32_t kGreenColor = 0x005E00u;
    static constexpr int kVisibleRows = 10;

    ~CZacaz() override;

    // Patience and hearts, the delivery button, the list's scrolling.
    void Update(const float& dt);
    // True once the patience is out and the leave timer has run down; the
    // red blink starts on the first call after the patience is out.
    bool UpdateExpiry(const float& dt);

    void TakeItem(int index);
    bool IsReadyToServe() const;
    int FindNextWanted(bool withDeviceStep) const;
    int FindWantedItem(const std::string& objectName) const;
    int FindWantedDevice(const std::string& objectName) const;
    bool WantsDevice(QX::THolder<CObjectDescript> object) const;

    QX::THolder<CRecept> GetRecept() const { return m_recept; }
    QX::AnimationHolder GetCard() const { return m_card; }
    QX::AnimationHolder GetPortrait() const { return m_portrait; }
    QX::THolder<CGameFieldBase> GetField() const;
    const CReceptItem& GetIngredient(int index) const { return m_recept->GetItem(index); }

    // Takes the pieces off the screen (not the card) and lets the field go.
    void Dispose();

    // The card.
    QX::AnimationHolder CreateCard();
    void SetupProgress();
    void SetupTitle();
    void SetTitleText(const std::wstring& text);
    void SetPortrait(bool first);
    void PlaceDish(QX::AnimationHolder dish);

    // The item list, the work indicator and the payment.
    void Expand();
    void BuildItemList();
    void SetItemRow(int index, const std::wstring& title, bool deviceStep, bool available);
    void ShowStepIcon(int index);
    void PlaceItem(int index);
    void StrikeGroup();
    void CheckScroll();
    void ScrollList(const float& dt);
    void SetWorking(bool on, int index);
    void AdvanceWork(const float& dt);
    void ShowPayment(int money, int tips);
    void FlyPayment(int money, int tips);

    // "icon_" and the object name without its 8-character group prefix
    // (and without its last 2 characters from 24 characters on).
    static std::string IconName(const std::string& objectName);

    float LeaveTimer = 10000.0f;
    int HeartTotal = 0;
    int TakenCount = 0;
    int Kind = 0;
    bool NoDelivery = false;
    QX::THolder<CGameFieldBase> Field;
    int CurrentStep = 0;
    bool PaymentShown = false;
    int FirstVisibleRow = 0;
    int PatienceOpen = 0;
    int PatienceClosed = 0;
    bool Working = false;
    bool Expanded = false;
    float Patience = 1.0f;
    int Portrait = 0;
    std::vector<bool> Taken;
    std::vector<QX::AnimationHolder> Rows;
    std::vector<QX::AnimationHolder> ItemRows;
    std::vector<QX::AnimationHolder> Tabs;
    int StruckGroups = 0;
    QX::AnimationHolder ListPanel;
    QX::AnimationHolder PatienceBar;
    QX::AnimationHolder PaymentPanel;
    QX::AnimationHolder Dish;
    QX::AnimationHolder WorkIndicator;
    QX::AnimationHolder Frame;
    DeliveryButtonHolder DeliveryButton;
    bool ScrollPending = false;
    int IngredientCount = 0;
    int PlacedCount = 0;
    int HeartsShown = 7;
    QX::AnimationHolder StepIcon;
    QX::HostHolder ItemPlace;
    bool Removed = false;
    float IndicatorEnd = 0.0f;
    float IndicatorRate = 0.0f;
    QX::AnimationHolder RedBlink;
    QX::AnimationHolder TitleText;

private:
    friend ZacazHolder CreateZacaz(const CLevelZacazEntry& entry, QX::THolder<CGameFieldBase> field);
    CZacaz() = default;

    bool IsDeviceStep(int index) const { return GetIngredient(index).WorkTime != 0; }
    bool Matches(int index, const CObjectDescript& object) const;
    bool RowShown(int index) const;
    QX::AnimationHolder Heart(int index) const;
    QX::AnimationHolder Create(const std::string& name) const;

    QX::AnimationHolder m_card;
    QX::AnimationHolder m_portrait;
    QX::THolder<CRecept> m_recept;
};

// A new order for the level's entry, its card outside the right edge of the
// screen. An id that the recipe table lacks gives a recipe titled "Error"
// without items.
ZacazHolder CreateZacaz(const CLevelZacazEntry& entry, QX::THolder<CGameFieldBase> field);
