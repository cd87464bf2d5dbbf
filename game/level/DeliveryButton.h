#pragma once
// A button whose click area follows its animation: the delivery row of an
// order card slides with the card, and the button keeps its area on it.

#include "framework/app/ButtonControl.h"
#include "framework/core/AnimationObject.h"
#include "framework/core/Holder.h"

class CDeliveryButton;
using DeliveryButtonHolder = QX::THolder<CDeliveryButton>;

class CDeliveryButton : public QX::HGENS::CButtonControl {
public:
    static DeliveryButtonHolder Create(const QX::AnimationHolder& animation);
    ~CDeliveryButton() override;

    // Binds the button by the animation data's name; its text is the
    // display text "item_" and that name.
    void SetAnimation(const QX::AnimationHolder& animation);

    // The click area follows the animation; the mouse states run while the
    // button is visible. Always true.
    bool Update(const float& dt) override;

private:
    CDeliveryButton() = default;
};
