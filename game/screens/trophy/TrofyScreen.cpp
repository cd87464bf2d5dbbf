// The trophy room's screen: loading, the room build, the shop strip with its
// scrolling, hit test, tooltip and selection, availability, the money
// counter, keys and the screen's life.
#include "game/screens/trophy/TrofyScreen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "framework/app/shell/GameManager.h"
#include "framework/app/shell/Keyset.h"
#include "framework/app/shell/Mouse.h"
#include "framework/core/Delegate.h"
#include "framework/core/GameProperties.h"
#include "framework/media/GameSound.h"
#include "framework/media/Resource.h"
#include "game/data/CheatClass.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/talk/Speech.h"
#include "game/level/talk/Tutorial.h"
#include "game/screens/ScreenSounds.h"
#include "game/screens/trophy/TrofyCatalogue.h"

namespace {

constexpr int kFirstShopItem = 1;
constexpr int kLastShopItem = 19;
// Five icons can be clicked at a time, so a target of 14 already brings items 15 to 19 into reach.
constexpr int kLastScrollTarget = 14;
constexpr float kIconSpacing = 80.0f;
constexpr int kHitDistance = 35;
constexpr float kScrollTime = 200.0f;
constexpr float kMoneyTime = 1000.0f;
// Stored as the cheapest price when nothing is ready to buy; it lies above kMoneyCap.
constexpr int kNothingForSale = 10000000;
constexpr int kMoneyCap = 1000000;
constexpr int kMoneyKey = QX::KEY_DIGIT_0 + 1;

CPlayerRecord& Player() { return GetPlayerProfiles()->GetCurrentPlayer(); }

void PlaySound(const char* name) { QX::HGENS::CGameSound::GetInstance()->Play(name); }

}  // namespace

void CTrofyScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CTrofyScreen(); }

CTrofyScreen::~CTrofyScreen() {
    // A room dropped without being destroyed must not stay a key listener.
    if (m_subscribed)
        QX::UnsubscribeDelegate(QX::GetKeyset()->GetKeyDownEvent(), QX::MakeDelegate(this, &CTrofyScreen::OnKey));
}

void CTrofyScreen::OnLoaded() {
    ChangeMusic("music_game_menu");
    QX::HGENS::GetGameManager()->SaveSettings();
    FireScreenEvent(m_loaded);
    QX::GetKeyset()->GetKeyDownEvent().push_back(QX::MakeDelegate(this, &CTrofyScreen::OnKey));
    m_subscribed = true;
    AddHotkey(QX::KEY_ESCAPE, "escape", false, kMenuCloseFlags);
    if (m_root) m_elementPlace = QX::HostHolder(m_root->FindDrawable("_element_place"));

    const QX::THolder<QX::IScreen> self(this);
    m_next = CreateButton("next");
    m_prev = CreateButton("prev");
    m_buy = CreateButton("buy");
    AddButtonSounds("next", self);
    AddButtonSounds("prev", self);
    AddButtonSounds("buy", self);
    if (m_next) m_next->ClickEvent.push_back(QX::MakeDelegate(this, &CTrofyScreen::OnNextClick));
    if (m_prev) m_prev->ClickEvent.push_back(QX::MakeDelegate(this, &CTrofyScreen::OnPrevClick));
    if (m_buy) m_buy->ClickEvent.push_back(QX::MakeDelegate(this, &CTrofyScreen::OnBuyClick));
    SetButtonEnabled(m_prev, false);
    SetButtonEnabled(m_buy, false);

    AddMenuButton("book", "cooking_book", false, kMenuCloseFlags);
    AddButtonSounds("book", self);
    AddMenuButton("exit", "escape", false, kMenuCloseFlags);
    if (const QX::THolder<QX::HGENS::CBaseControl> exit = FindControl("exit"))
        exit->OverEvent.push_back(QX::MakeDelegate(&PlayButtonOverSound));

    const CPlayerRecord& player = Player();
    m_showWonTrophies = player.LevelJustWon;
    // Starting at the real amount keeps the counter still until the money changes.
    m_shownMoney = static_cast<float>(player.TrophyMoney);
    if (m_root) m_root->SetTextNumber("_many", player.TrophyMoney);

    // The order matters: BuildRoom marks the owned items of the new catalogue as sold, and
    // UpdateCheapestPrice needs those marks to tell what can be bought.
    BuildTrofyCatalogue(m_catalogue, m_root);
    BuildRoom();
    UpdateCheapestPrice();
    if (m_root) m_root->SetText("_tooltips", L"  ");
    LayoutItems(0.0f);
    // Opens the strip at the first item that can be bought. For item 6 the scroll and its target
    // are both 5, which puts it leftmost; for item 17 the strip starts at 16 and glides back to
    // the limit of 14.
    for (int i = kFirstShopItem; i <= kLastShopItem; ++i) {
        if (!m_catalogue[static_cast<std::size_t>(i)].IsAvailable()) continue;
        m_scroll = static_cast<float>(i - 1);
        LayoutItems(m_scroll);
        ScrollBy(i - 1);
        break;
    }
}

// Works out the final composition first and creates only what is left of it. With items 0 and 1
// owned, floor_bad is added and removed again within the map, so only the new floor is ever
// created. Pieces go straight to "_idle", without the "_show" of a purchase.
void CTrofyScreen::BuildRoom() {
    for (auto& [name, animation] : m_roomObjects) {
        if (animation) animation->Clear();
    }
    m_roomObjects.clear();
    TrofyComposition composition;
    ApplyOwnedItems(m_catalogue, composition);
    for (const auto& [name, place] : composition) {
        const QX::HostHolder part(m_root ? m_root->FindDrawable(place) : nullptr);
        QX::AnimationHolder piece = m_scene ? m_scene->CreateAnimation(name) : QX::AnimationHolder();
        m_roomObjects[name] = piece;
        if (!piece) continue;
        piece->PlayPart("_idle", 0, false);
        if (part) piece->SetHost(part, true);
    }
    StartItemAnimation();
}

// The cheapest price covers items that are ready even if they cost too much, while availability
// also needs the money. With 600 and only the starting room owned, items 1 to 3 are ready, the
// cheapest price is 100, and items 1 and 2 (100 and 550) are available but 3 (1750) is not.
void CTrofyScreen::UpdateCheapestPrice() {
    CPlayerRecord& player = Player();
    player.CheapestPrice = kNothingForSale;
    for (CTrofyItem& item : m_catalogue) {
        const bool ready = item.PrerequisitesSold(m_catalogue) && !item.IsSold();
        // Won trophies have price 0 and no prerequisites, so without this test they would pull the
        // cheapest price down to 0.
        if (ready && item.GetPrice() > 0) player.CheapestPrice = std::min(player.CheapestPrice, item.GetPrice());
        item.SetAvailable(ready && item.GetPrice() <= player.TrophyMoney);
    }
}

void CTrofyScreen::LayoutItems(float scroll) {
    if (!m_elementPlace) return;
    const QX::TPoint<float> anchor = m_elementPlace->GetHostTransform().position;
    for (int i = kFirstShopItem; i <= kLastShopItem && static_cast<std::size_t>(i) < m_catalogue.size(); ++i) {
        const QX::AnimationHolder& icon = m_catalogue[static_cast<std::size_t>(i)].GetIcon();
        if (!icon) continue;
        // Counts the icon's distance from the anchor in slots: at scroll 5, item 6 is at -2, item
        // 8 at 0 and item 10 at 2. Items 5 and 11 are still shown at the edges, though HitTestItem
        // does not accept them.
        const float p = static_cast<float>(i - 1) - scroll - 2.0f;
        if (p >= -3.0f && p <= 3.0f) {
            icon->SetShown(true);
            icon->SetPositionXY(anchor.x + p * kIconSpacing, anchor.y);
        } else {
            icon->SetShown(false);
        }
    }
}

void CTrofyScreen::ScrollBy(int delta) {
    // Dropping the selection also withdraws its preview and turns "buy" off.
    SelectItem(-1);
    m_scrollTarget = std::clamp(m_scrollTarget + delta, 0, kLastScrollTarget);
    SetButtonEnabled(m_prev, m_scrollTarget != 0);
    SetButtonEnabled(m_next, m_scrollTarget != kLastScrollTarget);
    m_scrollTime = 0.0f;
    // Until StepScroll hands back to StepIdle, clicks on the arrows and on items are ignored.
    m_step = &CTrofyScreen::StepScroll;
}

void CTrofyScreen::OnNextClick(QX::THolder<QX::HGENS::CBaseControl>, const QX::TPoint<int>&, int) {
    if (m_step == &CTrofyScreen::StepIdle) ScrollBy(1);
}

void CTrofyScreen::OnPrevClick(QX::THolder<QX::HGENS::CBaseControl>, const QX::TPoint<int>&, int) {
    if (m_step == &CTrofyScreen::StepIdle) ScrollBy(-1);
}

void CTrofyScreen::StepScroll(const float& dt) {
    m_scrollTime += dt;
    float t = m_scrollTime / kScrollTime;
    if (t > 1.0f) {
        t = 1.0f;
        m_step = &CTrofyScreen::StepIdle;
    }
    // Starts from the current scroll, not from where the move began, so the strip runs ahead of an
    // even glide: from 0 to 1 in steps of 50 ms it stands at 0.25, 0.625, 0.906 and 1. At t = 1 it
    // lands exactly on the target.
    m_scroll = m_scroll * (1.0f - t) + static_cast<float>(m_scrollTarget) * t;
    LayoutItems(m_scroll);
}

// Tests the five icons of the window, items 6 to 10 for a target of 5. Each accepts less than 35
// pixels either way and they stand 80 apart, so two can never match. The target equals the scroll
// only at rest, which is when callers use this.
int CTrofyScreen::HitTestItem(int x, int y) {
    const int end = std::min(m_scrollTarget + 6, kLastShopItem + 1);
    for (int i = m_scrollTarget + 1; i < end; ++i) {
        const QX::AnimationHolder& icon = m_catalogue[static_cast<std::size_t>(i)].GetIcon();
        if (!icon) continue;
        const QX::TPoint<float>& at = icon->GetTransform().position;
        if (std::fabs(static_cast<float>(x) - at.x) < kHitDistance &&
            std::fabs(static_cast<float>(y) - at.y) < kHitDistance)
            return i;
    }
    return -1;
}

void CTrofyScreen::StepIdle(const float&) {
    // The hint opens here, on an idle update after the selection, and counts as open only if
    // another screen is now on top.
    if (m_buyHintPending && !m_buyHintOpened) {
        ShowTutorialAtObject(kBuyHintRow, m_scene, m_buy ? m_buy->GetAnimation() : QX::AnimationHolder());
        const QX::THolder<QX::IScreen> top = QX::HGENS::GetGameManager()->GetTopScreen();
        m_buyHintOpened = top && top.Get() != static_cast<QX::IScreen*>(this);
        // A hint that could not open leaves the room as it was.
        if (!m_buyHintOpened) m_buyHintPending = false;
    }
    const QX::THolder<QX::CMouse> mouse = QX::GetMouse();
    int index = HitTestItem(mouse->m_x, mouse->m_y);
    // With no icon under the mouse, the tooltip goes back to the selected item.
    if (index == -1) index = m_selected;
    ShowTooltip(index);
}

void CTrofyScreen::ShowTooltip(int index) {
    if (!m_root) return;
    if (index <= 0 || static_cast<std::size_t>(index) >= m_catalogue.size()) {
        m_root->SetText("_tooltips", L" ");
        return;
    }
    // Item 1 reads the text "trofy_name_1" and adds " $100" to it.
    std::wstring text = QX::HGENS::GetResource()->GetText("trofy_name_" + std::to_string(index));
    text += L" $";
    text += std::to_wstring(m_catalogue[static_cast<std::size_t>(index)].GetPrice());
    m_root->SetText("_tooltips", text.c_str());
}

// Undoes the old selection before setting up the new one: the preview is withdrawn, the light
// hidden, and only then is the new item lit and previewed. Index -1 stops after the first half.
// Choosing the same item again only plays the click.
void CTrofyScreen::SelectItem(int index) {
    PlaySound("face_click");
    if (index == m_selected) return;
    if (m_selected > 0 && static_cast<std::size_t>(m_selected) < m_catalogue.size()) {
        const CTrofyItem& previous = m_catalogue[static_cast<std::size_t>(m_selected)];
        // A bought item is no longer available, so its pieces stay in the room when the selection
        // moves on.
        if (previous.IsAvailable()) previous.PlayRoomAnimation(m_roomObjects);
    }
    m_selected = index;
    ShowTooltip(index);
    if (m_light) {
        m_light->PlayPart("_hide", 0, true);
        m_light.Reset();
    }
    if (index <= 0 || static_cast<std::size_t>(index) >= m_catalogue.size()) {
        SetButtonEnabled(m_buy, false);
        return;
    }
    const CTrofyItem& item = m_catalogue[static_cast<std::size_t>(index)];
    if (m_scene) m_light = m_scene->CreateAnimation("trofyroom.lighting");
    if (m_light) {
        if (item.GetIcon()) m_light->SetPosition(item.GetIcon()->GetTransform().position);
        m_light->PlayPart("_show", 0, false);
    }
    if (item.IsAvailable()) {
        item.ShowRoomChanges(m_root, m_roomObjects, true);
        if (IsTutorialDue(kBuyHintRow)) m_buyHintPending = true;
    }
    SetButtonEnabled(m_buy, item.IsAvailable());
}

bool CTrofyScreen::IsTopScreen() {
    const QX::THolder<QX::IScreen> top = QX::HGENS::GetGameManager()->GetTopScreen();
    return top.Get() == static_cast<QX::IScreen*>(this);
}

// Receives the left mouse button as a key as well. The click on "buy" is noted before the test for
// the top screen, because the room is not on top while the hint is open.
void CTrofyScreen::OnKey(int key) {
    const QX::THolder<QX::CMouse> mouse = QX::GetMouse();
    if (key == QX::KEY_LBUTTON) {
        if (m_buyHintOpened && m_buy && m_buy->GetAnimation()) {
            // The hint points at "buy": a click on it through the hint is the player's purchase.
            const QX::TRect<int> rect = m_buy->GetAnimation()->GetBoundingRect();
            const QX::TPoint<float> at{static_cast<float>(mouse->m_x), static_cast<float>(mouse->m_y)};
            if (at.x >= rect.left && at.x <= rect.right && at.y >= rect.top && at.y <= rect.bottom)
                m_buyPressedThroughHint = true;
        }
        if (!IsTopScreen() || m_step != &CTrofyScreen::StepIdle || m_buyHintPending) return;
        const int hit = HitTestItem(mouse->m_x, mouse->m_y);
        if (hit != -1) SelectItem(hit);
    } else if (key == kMoneyKey && GetCheatClass()->CheatEnabled) {
        CPlayerRecord& player = Player();
        // The floor of 1 lets an empty purse grow: 0 becomes 10, 250 becomes 2500, and 200000
        // stops at 1000000.
        player.TrophyMoney = std::min(std::max(player.TrophyMoney, 1) * 10, kMoneyCap);
        UpdateCheapestPrice();
    }
}

void CTrofyScreen::ShowMoney() {
    if (m_root) m_root->SetTextNumber("_many", static_cast<int>(m_shownMoney));
}

bool CTrofyScreen::PhaseActive(const float& dt) {
    // Holds the screen for the whole call, as its members are used after calls into the base class
    // and the current step.
    const auto keepAlive = QX::KeepAlive(this);
    if (!CMenuScreenAbstract::PhaseActive(dt)) return false;
    // Takes one trophy per update until ShowWonItem finds none and clears the flag.
    if (m_showWonTrophies) ShowWonItem();
    (this->*m_step)(dt);
    const float money = static_cast<float>(Player().TrophyMoney);
    if (m_shownMoney != money) {
        m_moneyTime += dt;
        const float t = std::min(m_moneyTime / kMoneyTime, 1.0f);
        // Moves the shown amount by the fraction t of what is left, and at t = 1 makes it equal to
        // the real one, which ends the counting.
        m_shownMoney = m_shownMoney * (1.0f - t) + money * t;
        ShowMoney();
    }
    UpdatePendingIdle();
    return true;
}

void CTrofyScreen::OnDeactivated() { CMenuScreenAbstract::OnDeactivated(); }

void CTrofyScreen::OnDestroyed() {
    QX::UnsubscribeDelegate(QX::GetKeyset()->GetKeyDownEvent(), QX::MakeDelegate(this, &CTrofyScreen::OnKey));
    // Tells the destructor that the key handler is already gone.
    m_subscribed = false;
    // Silences the room first, so that the click played next is not cut off with it.
    QX::HGENS::CGameSound::GetInstance()->StopAll();
    PlaySound("face_click");
    // Stores the number of the leftmost clickable item, 6 for a scroll of 5, and has to come
    // before the settings are saved.
    QX::GetGameProperties()->SetInt("trofy_scroll", static_cast<int>(m_scroll) + 1);
    QX::HGENS::GetGameManager()->SaveSettings();
    ReleaseRoom();
}
