/*
 * Carries one item from unsold to sold and applies its changes in two forms. ApplyRoomChanges
 * edits a plain map of names and places, while ShowRoomChanges edits the map of live animations,
 * first as a preview and then for good. PlayRoomAnimation undoes a preview and must not run for an
 * owned item, because it takes the added pieces out of the map. Both maps are keyed by animation
 * name, so a piece can stand in the room only once.
 */
#include "game/screens/trophy/TrofyItem.h"

#include <algorithm>

#include "framework/core/Drawable.h"
#include "framework/media/GameSound.h"
#include "game/level/particles/Particle.h"

namespace {

constexpr const char* kBadgeModule = "trofyroom";
constexpr const char* kAvailableBadge = "avalible";
constexpr const char* kSoldBadge = "sold";
constexpr const char* kNewPieceSound = "trophy_bonusitem";
constexpr const char* kReplacedSound = "trophy_newitem";
constexpr const char* kSparkles = "Particle\\show_trofy.fgp";
constexpr float kSparkleTime = 1.0f;
constexpr float kMaxSparkleRate = 700.0f;

void PlaySound(const char* name) { QX::HGENS::CGameSound::GetInstance()->Play(name); }

}  // namespace

void CTrofyItem::SetIcon(const QX::AnimationHolder& room, const std::string& iconName, int price) {
    if (room) {
        const QX::SceneHolder scene = room->GetScene();
        if (scene) m_icon = scene->CreateAnimation(iconName);
    }
    m_price = price;
}

// An item without prerequisites passes at once, since all_of is true for an empty list.
bool CTrofyItem::PrerequisitesSold(const std::vector<CTrofyItem>& catalogue) const {
    return std::all_of(m_prerequisites.begin(), m_prerequisites.end(), [&](int item) {
        return item >= 0 && static_cast<std::size_t>(item) < catalogue.size() &&
               catalogue[static_cast<std::size_t>(item)].IsSold();
    });
}

QX::HostHolder CTrofyItem::BadgeHost() const {
    if (!m_icon) return QX::HostHolder();
    return QX::HostHolder(m_icon->GetDrawable(0));
}

void CTrofyItem::SetAvailable(bool available) {
    // Items start as available, so a first call with true changes nothing, and the icon's part is
    // switched only on a real change.
    if (available == m_available) return;
    m_available = available;
    if (!m_icon) return;
    m_icon->PlayPart(available ? "_light" : "_dark", 0, false);
    // A sold item still turns dark, but it keeps the sold badge and gets no other.
    if (m_sold) return;
    const QX::HostHolder host = BadgeHost();
    if (!host) return;
    if (available) {
        // The badge is the only animation the slot hosts until the item is sold.
        if (const QX::HostedHolder badge = host->FindSubstituted(kAvailableBadge)) badge->Clear();
        host->RemoveSubstituted(kAvailableBadge);
    } else if (!host->FindSubstituted(kAvailableBadge)) {
        host->SubstituteAnimation(kBadgeModule, kAvailableBadge);
    }
}

void CTrofyItem::SetSold() {
    if (m_sold) return;
    m_sold = true;
    if (const QX::HostHolder host = BadgeHost()) host->SubstituteAnimation(kBadgeModule, kSoldBadge);
}

void CTrofyItem::ApplyRoomChanges(TrofyComposition& composition) const {
    // Additions come before removals, so a name in both lists would end up absent.
    for (std::size_t i = 0; i < m_addedAnimations.size(); ++i) composition[m_addedAnimations[i]] = m_addedPlaces[i];
    for (const std::string& removed : m_removedAnimations) composition.erase(removed);
}

// Works from the same map for the preview and the purchase. Buying item 4 after its preview finds
// table_3 already there, adds sparkles and sound, then clears table_1 and erases it.
void CTrofyItem::ShowRoomChanges(const QX::AnimationHolder& room, TrofyObjects& objects, bool preview) const {
    const QX::SceneHolder scene = room ? room->GetScene() : QX::SceneHolder();
    for (std::size_t i = 0; i < m_addedAnimations.size(); ++i) {
        const std::string& name = m_addedAnimations[i];
        auto it = objects.find(name);
        if (it == objects.end() && scene) {
            const QX::HostHolder part(room->FindDrawable(m_addedPlaces[i]));
            QX::AnimationHolder piece = scene->CreateAnimation(name);
            // A failed creation is stored as an empty holder too, which is why each later use
            // checks the piece.
            it = objects.emplace(name, piece).first;
            if (piece) {
                piece->PlayPart("_show", 0, false);
                if (part) piece->SetHost(part, true);
                piece->Update(0.0f);
            }
        }
        if (preview) continue;
        if (it != objects.end()) SpawnTrofyParticles(it->second);
        PlaySound(kNewPieceSound);
    }
    for (const std::string& name : m_removedAnimations) {
        const auto it = objects.find(name);
        if (it == objects.end()) continue;
        // A copy of the holder keeps the piece usable independently of the map entry erased below.
        const QX::AnimationHolder piece = it->second;
        if (preview) {
            if (piece) piece->PlayPart("_hide", 0, false);
            continue;
        }
        if (piece && m_addedAnimations.empty()) {
            // Nothing takes its place, so its going away is what sparkles.
            piece->Update(0.0f);
            SpawnTrofyParticles(piece);
        }
        if (piece) piece->Clear();
        objects.erase(it);
    }
    // Heard only for an exchange: item 6 only adds and item 13 only removes, so neither plays it.
    if (!preview && !m_addedAnimations.empty() && !m_removedAnimations.empty()) PlaySound(kReplacedSound);
}

void CTrofyItem::PlayRoomAnimation(TrofyObjects& objects) const {
    for (const std::string& name : m_removedAnimations) {
        const auto it = objects.find(name);
        if (it != objects.end() && it->second) it->second->PlayPart("_show", 0, false);
    }
    // The added pieces leave the map while "_hide" plays, so selecting the item again creates them
    // anew.
    for (const std::string& name : m_addedAnimations) {
        const auto it = objects.find(name);
        if (it == objects.end()) continue;
        if (it->second) it->second->PlayPart("_hide", 0, true);
        objects.erase(it);
    }
}

// Makes one emitter for each drawable, centred on its bounding rectangle and spread over half its
// width and height to either side.
void SpawnTrofyParticles(const QX::AnimationHolder& target) {
    if (!target) return;
    const QX::SceneHolder scene = target->GetScene();
    const int count = target->GetDrawableCount();
    for (int i = 0; i < count; ++i) {
        const QX::TSmartIPtr<QX::IDrawable, QX::IID_IDrawable> drawable = target->GetDrawable(i);
        if (!drawable) continue;
        const QX::TRect<int> rect = drawable->GetBoundingRect();
        GameParticleHolder sparkle = CreateParticle(kSparkles, kSparkleTime, true);
        if (!sparkle) continue;
        sparkle->SetPosition(static_cast<float>((rect.left + rect.right) / 2),
                             static_cast<float>((rect.top + rect.bottom) / 2));
        const float halfWidth = static_cast<float>(rect.right - rect.left) * 0.5f;
        const float halfHeight = static_cast<float>(rect.bottom - rect.top) * 0.5f;
        SParticleSettings& settings = sparkle->GetSettings();
        settings.halfWidth = halfWidth;
        settings.halfHeight = halfHeight;
        // The rate grows with the area up to a limit: 100 by 80 gives 50 * 40 / 20 = 100, while
        // 300 by 200 would give 750 and is held at 700.
        settings.emissionRate = std::min(halfWidth * halfHeight / 20.0f, kMaxSparkleRate);
        sparkle->SetScene(scene);
    }
}
