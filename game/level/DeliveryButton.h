#pragma once
// The button on an order card's delivery row: its click area follows its
// animation, which slides with the card. It shows "_normal" or "_disabled"
// and fires its click event on a left press inside the area while enabled.

#include "framework/core/AnimationObject.h"
#include "framework/core/Event.h"
#include "framework/core/Holder.h"
#include "framework/core/Point.h"
#include "framework/core/Rect.h"
#include "framework/core/RefCount.h"

class CDeliveryButton;
using DeliveryButtonHolder = QX::THolder<CDeliveryButton>;
using DeliveryClickEvent = QX::TEvent3<DeliveryButtonHolder, const QX::TPoint<int>&, int>;

class CDeliveryButton : public QX::CRefCount {
public:
    static DeliveryButtonHolder Create(const QX::AnimationHolder& animation);

    // Binds the button, takes its name from the animation's data and its
    // text from the text table under "item_" and that name.
    void SetAnimation(const QX::AnimationHolder& animation);
    QX::AnimationHolder GetAnimation() const { return m_animation; }

    void SetEnabled(bool enabled);
    bool IsEnabled() const { return m_enabled; }
    const std::string& GetName() const { return m_name; }
    const QX::TRect<int>& GetClickRect() const { return m_rect; }

    // Follows the animation; a left press inside the area (consumed) fires
    // the click event when the button is enabled and shown. Always true.
    bool Update(const float& dt);

    DeliveryClickEvent& GetClickEvent() { return m_click; }

private:
    CDeliveryButton() = default;
    void UpdateLook();

    QX::AnimationHolder m_animation;
    std::string m_name;
    QX::TRect<int> m_rect{};
    bool m_enabled = true;
    DeliveryClickEvent m_click;
};
