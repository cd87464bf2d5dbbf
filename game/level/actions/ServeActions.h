#pragma once
// What happens in the kitchen once the player has decided: taking an item
// from a placed object, a device working on one step of a recipe, and
// serving the finished dish, which pays.

#include "framework/core/AnimationObject.h"
#include "game/data/Recept.h"
#include "game/level/actions/ActionWorker.h"
#include "game/level/actions/FlyObject.h"
#include "game/level/kitchen/VeskObject.h"
#include "game/level/orders/Zacaz.h"

// The stage factor of the payment: 1 + 0.2 per stage of the selected level.
float PaymentFactor(int selectedLevel);
// The money of a served order, brought to the nearest multiple of 5, and its
// tip, both scaled by the factor.
struct Payment {
    int money = 0;
    int tip = 0;
};
Payment ComputePayment(int price, float patience, int hearts, float factor);

class CGetObjectAction : public CActionBase {
public:
    static ActionHolder Create(const VeskObjectHolder& target, const ZacazHolder& zacaz, int itemIndex);
    // An ingredient flies to the plate or the pending device; a device starts working.
    void Start() override;
    void Update(const float& dt) override;

private:
    void FlyItem();

    QX::AnimationHolder Sign;
    int ItemIndex = 0;
    FlyObjectHolder Flight;
    VeskObjectHolder Target;
    ZacazHolder Zacaz;
};

class CWorkObjectAction : public CActionBase {
public:
    static ActionHolder Create(const VeskObjectHolder& device, const ZacazHolder& zacaz, int itemIndex);
    void Start() override;
    void Update(const float& dt) override;

private:
    const std::string& SoundName() const;

    int ItemIndex = 0;
    float WorkTimer = 0.0f;
    float WorkTime = 0.0f;
    VeskObjectHolder Device;
    ZacazHolder Zacaz;
    float SoundTimer = 0.0f;
};

class CShowZacazAction : public CActionBase {
public:
    static constexpr int kDishDrawable = 2;
    static ActionHolder Create(const ZacazHolder& zacaz);
    void Start() override;
    void Update(const float& dt) override;

private:
    void StartFlight();
    void Pay();

    QX::AnimationHolder Sign;
    bool Landed = false;
    bool FadePending = false;
    FlyObjectHolder Flight;
    QX::AnimationHolder Dish;
    float Time = 0.0f;
    ZacazHolder Zacaz;
    QX::THolder<CRecept> Recept;
};
