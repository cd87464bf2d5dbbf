#include "game/screens/trophy/TrofyItem.h"

void CTrofyItem::SetIcon(const QX::AnimationHolder& room, const std::string& iconName, int price) {
    if (room) {
        const QX::SceneHolder scene = room->GetScene();
        if (scene) m_icon = scene->CreateAnimation(iconName);
    }
    m_price = price;
}
