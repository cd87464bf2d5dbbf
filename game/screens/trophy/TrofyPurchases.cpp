// The half of the trophy room that changes what the player owns: buying,
// the hint at the "buy" button, the trophies won at milestones, the new
// furnishings settling into their idle part, and the fountain and clock.
#include <string>

#include "framework/app/shell/GameManager.h"
#include "framework/media/GameSound.h"
#include "game/data/PlayerProfiles.h"
#include "game/screens/trophy/NewArtefactScreen.h"
#include "game/screens/trophy/TrofyScreen.h"

namespace {

constexpr const char* kFountain = "trofyroom.fontain";
constexpr const char* kClock = "trofyroom.clock";
constexpr int kPianoTrophy = 23;
// Picture numbers count from this index, so trophy 21 uses "trofyroom.trofi_1".
constexpr int kFirstWonTrophy = 20;

CPlayerRecord& Player() { return GetPlayerProfiles()->GetCurrentPlayer(); }

}  // namespace

void CTrofyScreen::SetButtonEnabled(const QX::THolder<QX::HGENS::CButtonControl>& button, bool enabled) {
    if (button) button->SetEnabled(enabled);
}

// Ends the path of the buying hint: SelectItem marks it pending, StepIdle opens it, OnKey notes a
// click on "buy" through it, and the return to this screen lands here.
void CTrofyScreen::OnActivated() {
    CMenuScreenAbstract::OnActivated();
    if (!m_buyHintPending) return;
    // Only a hint that was really shown, and left by a click on "buy", buys.
    const bool buy = m_buyHintOpened && m_buyPressedThroughHint;
    // All three flags are reset whether or not the item is bought, so an old click cannot buy a
    // later selection.
    m_buyHintPending = false;
    m_buyHintOpened = false;
    m_buyPressedThroughHint = false;
    if (!buy) return;
    SetButtonEnabled(m_buy, false);
    BuySelectedItem();
}

void CTrofyScreen::OnBuyClick(QX::THolder<QX::HGENS::CBaseControl>, const QX::TPoint<int>&, int) {
    // The button goes off before the purchase and stays off until another available item is
    // selected.
    SetButtonEnabled(m_buy, false);
    BuySelectedItem();
}

void CTrofyScreen::BuySelectedItem() {
    // Index -1 means no selection and 0 is the starting room, neither of which can be bought.
    if (m_selected <= 0 || static_cast<std::size_t>(m_selected) >= m_catalogue.size()) return;
    CTrofyItem& item = m_catalogue[static_cast<std::size_t>(m_selected)];
    CPlayerRecord& player = Player();
    // "buy" is enabled only for an affordable item; anything else is not bought.
    if (item.IsSold() || !item.IsAvailable() || item.GetPrice() > player.TrophyMoney) return;
    // The sold flag and the money must both be settled before UpdateCheapestPrice, which uses them
    // to open the next items and to make this one unavailable.
    item.SetSold();
    player.TrophyState[static_cast<std::size_t>(m_selected)] = kTrophyOwned;
    player.TrophyMoney -= item.GetPrice();
    // Restarts the second in which PhaseActive moves the shown amount to the new one.
    m_moneyTime = 0.0f;
    item.ShowRoomChanges(m_root, m_roomObjects, false);
    // Queues the added pieces for "_idle" and drops queued pieces that this item has just removed
    // from the room.
    item.ApplyRoomChanges(m_pendingIdle);
    UpdateCheapestPrice();
    StartItemAnimation();
}

// Handles the lowest-numbered new trophy and marks it owned, so each further call moves on to the
// next; a call that finds none clears the flag and ends the series.
void CTrofyScreen::ShowWonItem() {
    CPlayerRecord& player = Player();
    int won = -1;
    for (std::size_t i = 0; i < player.TrophyState.size() && i < m_catalogue.size(); ++i) {
        if (player.TrophyState[i] == kTrophyNew) {
            won = static_cast<int>(i);
            break;
        }
    }
    if (won == -1) {
        m_showWonTrophies = false;
        return;
    }
    ShowArtefactScreen(won);
    if (won == kPianoTrophy) QX::HGENS::CGameSound::GetInstance()->Play("trophy_piano");
    player.TrophyState[static_cast<std::size_t>(won)] = kTrophyOwned;
    const CTrofyItem& item = m_catalogue[static_cast<std::size_t>(won)];
    item.ShowRoomChanges(m_root, m_roomObjects, false);
    item.ApplyRoomChanges(m_pendingIdle);
}

void CTrofyScreen::ShowArtefactScreen(int index) {
    QX::HGENS::GetGameManager()->OpenScreen(
        CNewArtefactScreen::kTypeName, "trofyroom.trofi_" + std::to_string(index - kFirstWonTrophy), m_scene, nullptr);
}

// A piece switches to "_idle" once its current part has finished; an entry whose piece is absent
// or still playing waits for a later update.
void CTrofyScreen::UpdatePendingIdle() {
    for (auto it = m_pendingIdle.begin(); it != m_pendingIdle.end();) {
        const auto object = m_roomObjects.find(it->first);
        if (object == m_roomObjects.end() || !object->second || !object->second->IsFinished()) {
            ++it;
            continue;
        }
        object->second->PlayPart("_idle", 0, false);
        it = m_pendingIdle.erase(it);
    }
}

// Called after the room is built and after each purchase. The fountain starts once, guarded by its
// flag, while the clock's sound is stopped first so that repeated calls do not stack it.
void CTrofyScreen::StartItemAnimation() {
    const QX::THolder<QX::HGENS::CGameSound> sound = QX::HGENS::CGameSound::GetInstance();
    const auto fountain = m_roomObjects.find(kFountain);
    if (fountain != m_roomObjects.end() && fountain->second && !m_fountainStarted) {
        m_fountainStarted = true;
        sound->Play("trophy_fountain", -1);
        const QX::AnimationHolder& body = fountain->second;
        // Brings the animation up to date before its rectangle is read to place the water.
        body->Update(0.0f);
        m_fountain = CreateParticle("Particle\\fontan3.fgp", CParticle::kUnlimited, false);
        const QX::TRect<int> rect = body->GetBoundingRect();
        m_fountain->SetPosition(static_cast<float>((rect.left + rect.right) / 2),
                                static_cast<float>((rect.top + rect.bottom) / 2));
        m_fountain->SetLayer(body->GetLayer() + 1);
        m_fountain->SetScene(body->GetScene());
        // The line lies 20 pixels above the bottom edge and spans the full width of the fountain.
        const float waterLine = static_cast<float>(rect.bottom - 20);
        m_fountain->AddLine(static_cast<float>(rect.left), waterLine, static_cast<float>(rect.right), waterLine);
    }
    if (m_roomObjects.count(kClock) != 0) {
        sound->Stop("trophy_clock");
        sound->Play("trophy_clock", -1);
    }
}

// Clears the live animations before dropping the holders to them. The icons go before the
// catalogue, which is the list they are reached through.
void CTrofyScreen::ReleaseRoom() {
    if (m_fountain) {
        m_fountain->Detach();
        m_fountain->SetScene(QX::SceneHolder());
        m_fountain.Reset();
    }
    if (m_light) m_light->Clear();
    m_light.Reset();
    for (auto& [name, animation] : m_roomObjects) {
        if (animation) animation->Clear();
    }
    m_roomObjects.clear();
    for (CTrofyItem& item : m_catalogue) {
        if (item.GetIcon()) item.GetIcon()->Clear();
    }
    m_catalogue.clear();
    m_elementPlace.Reset();
    m_buy.Reset();
    m_prev.Reset();
    m_next.Reset();
}
