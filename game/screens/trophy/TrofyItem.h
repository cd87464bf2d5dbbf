#pragma once
// One furnishing of the trophy room: its price, its shop icon, the items to
// buy first and what it puts into and takes out of the room picture, each
// animation at a named part of the picture.

#include <map>
#include <string>
#include <vector>

#include "framework/core/AnimationObject.h"

// Animation name to the part of the room picture it stands in.
using TrofyComposition = std::map<std::string, std::string>;
// Animation name to the live animation standing in the room.
using TrofyObjects = std::map<std::string, QX::AnimationHolder>;

class CTrofyItem {
public:
    CTrofyItem() = default;

    // With a room, the icon is created in the room's scene; the price is set
    // in any case.
    void SetIcon(const QX::AnimationHolder& room, const std::string& iconName, int price);
    void AddPrerequisite(int item) { m_prerequisites.push_back(item); }
    void AddAnimation(const std::string& animation, const std::string& place) {
        m_addedAnimations.push_back(animation);
        m_addedPlaces.push_back(place);
    }
    void AddRemoval(const std::string& animation, const std::string& place) {
        m_removedAnimations.push_back(animation);
        m_removedPlaces.push_back(place);
    }

    // Every item named as a prerequisite is sold; an index outside the
    // catalogue counts as not sold.
    bool PrerequisitesSold(const std::vector<CTrofyItem>& catalogue) const;
    // The icon turns light or dark; an unsold item that cannot be bought
    // carries the availability badge.
    void SetAvailable(bool available);
    // Once only: the icon shows the sold badge.
    void SetSold();

    // The item's changes to a furnishing, at once.
    void ApplyRoomChanges(TrofyComposition& composition) const;
    // The item's changes to the live room. A preview shows the new pieces
    // playing "_show" and the replaced ones "_hide", removing nothing; the
    // real change afterwards reuses what the preview made.
    void ShowRoomChanges(const QX::AnimationHolder& room, TrofyObjects& objects, bool preview) const;
    // Withdraws a preview.
    void PlayRoomAnimation(TrofyObjects& objects) const;

    int GetPrice() const { return m_price; }
    bool IsAvailable() const { return m_available; }
    bool IsSold() const { return m_sold; }
    const QX::AnimationHolder& GetIcon() const { return m_icon; }
    const std::vector<int>& GetPrerequisites() const { return m_prerequisites; }
    const std::vector<std::string>& GetAddedAnimations() const { return m_addedAnimations; }
    const std::vector<std::string>& GetAddedPlaces() const { return m_addedPlaces; }
    const std::vector<std::string>& GetRemovedAnimations() const { return m_removedAnimations; }
    const std::vector<std::string>& GetRemovedPlaces() const { return m_removedPlaces; }

private:
    // The first drawable of the icon, which hosts the badges.
    QX::HostHolder BadgeHost() const;

    // 0 for what the shop does not sell.
    int m_price = 0;
    bool m_available = true;
    bool m_sold = false;
    QX::AnimationHolder m_icon;
    std::vector<int> m_prerequisites;
    // Added and removed animations with their places at the same index.
    std::vector<std::string> m_addedAnimations;
    std::vector<std::string> m_addedPlaces;
    std::vector<std::string> m_removedAnimations;
    std::vector<std::string> m_removedPlaces;
};

// Sparkles over every drawable of the animation, in its scene.
void SpawnTrofyParticles(const QX::AnimationHolder& target);
