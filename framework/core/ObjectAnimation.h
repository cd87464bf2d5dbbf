#pragma once
// The runtime element of an animation object: what every sprite, text,
// clipping, particle system and timed sound of an animation is.

#include <string>

#include "framework/core/AnimationObject.h"
#include "framework/core/Holder.h"
#include "framework/core/IObjectData.h"
#include "framework/core/RefCount.h"

namespace QX {

class IAnimation;
class IObjectData;

using ObjectDataHolder = THolder<IObjectData>;
using OwnerHolder = TSmartIPtr<IAnimation, IID_IAnimation>;

class IObjectAnimation : public virtual IBase {
public:
    virtual bool IsActive() = 0;
    virtual const std::string& GetName() = 0;
    virtual ObjectDataHolder GetObjectData() = 0;
    // The owning animation; null when unowned.
    virtual OwnerHolder GetAnimation() = 0;
    virtual void SetObjectData(const ObjectDataHolder& data) = 0;
    virtual void SetAnimation(const OwnerHolder& owner) = 0;
    // Breaks the element's references to its owner, scene and hosted
    // animations; every path that takes an element out of its owner calls it.
    virtual void Detach() = 0;
    virtual void SetActive(bool active) = 0;
    virtual bool Update(const float& dt) = 0;

protected:
    ~IObjectAnimation() = default;
};

using ElementHolder = THolder<IObjectAnimation>;

// What every element class shares: the active flag, the owner and the object
// data, held as H (a holder of the element's own object-data interface).
template <class H>
class CObjectAnimationAbstract : public IObjectAnimation {
public:
    ~CObjectAnimationAbstract() {
        m_objectData.Reset();
        m_owner.Reset();
    }

    bool IsActive() override { return m_active; }
    void SetActive(bool active) override { m_active = active; }

    const std::string& GetName() override;

    ObjectDataHolder GetObjectData() override { return ObjectDataHolder(m_objectData.Get()); }

    OwnerHolder GetAnimation() override { return m_owner; }

    // Leaves the old owner (which detaches this element) before joining the
    // new one, so an element is in at most one owner's lists.
    void SetAnimation(const OwnerHolder& owner) override;

protected:
    // One empty name per element family, for elements without data.
    static const std::string& EmptyName() {
        static const std::string empty;
        return empty;
    }

    bool m_active = true;
    // A counted reference: owner and element keep each other alive until
    // Detach breaks the pair.
    OwnerHolder m_owner;
    H m_objectData;
};

template <class H>
const std::string& CObjectAnimationAbstract<H>::GetName() {
    return m_objectData ? m_objectData->GetName() : EmptyName();
}

template <class H>
void CObjectAnimationAbstract<H>::SetAnimation(const OwnerHolder& owner) {
    // Leaving the old owner may drop the last outside reference to this element.
    const auto keepAlive = QX::KeepAlive(this);
    OwnerHolder next = owner;
    if (m_owner) {
        OwnerHolder old = m_owner;
        old->RemoveObject(keepAlive);
    }
    m_owner = next;
    if (m_owner) m_owner->AddObject(keepAlive);
}

}  // namespace QX
