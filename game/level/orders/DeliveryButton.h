#pragma once
// A button that belongs to no screen: it is bound to an animation of its
// own (an order card's delivery row, a page button of the help screen) and
// named after that animation's data. Its owner drives it with Update, which
// takes the click rectangle from the animation every frame, so that the
// button follows an animation that moves.

#include "framework/app/controls/ButtonControl.h"
#include "framework/core/AnimationObject.h"
#include "framework/core/Holder.h"

class CDeliveryButton;
using DeliveryButtonHolder = QX::THolder<CDeliveryButton>;

class CDeliveryButton : public QX::HGENS::CButtonControl {
public:
    ~CDeliveryButton() override;

    static DeliveryButtonHolder Create(QX::AnimationHolder animation);

    // Rebinds: the name, the text "item_" + name, the look and the click
    // rectangle come from the new animation.
    void SetAnimation(QX::AnimationHolder animation);

    bool Update(const float& dt) override;

private:
    CDeliveryButton() = default;
};
