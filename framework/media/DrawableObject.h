#pragma once
// What the sprite and the text sprite share beyond the element base: the
// interface numbers they answer (their own interface N besides the base's)
// and the sway their data's modifier records give them.

#include "framework/core/Holder.h"
#include "framework/core/RefCount.h"
#include "framework/media/DrawableAbstract.h"
#include "framework/media/ParamModifier.h"

namespace QX::HGENS {

template <class I, int N>
class TDrawableObject : public TRefCountImpl<CDrawableAbstract, I> {
public:
    bool QueryInterface(const int& id, void** out) override {
        *out = nullptr;
        switch (id) {
            case IID_IBase: *out = static_cast<IBase*>(static_cast<IObjectAnimation*>(this)); break;
            case IID_IObjectAnimation: *out = static_cast<IObjectAnimation*>(this); break;
            case IID_IDrawable: *out = static_cast<IDrawable*>(this); break;
            case IID_ISubstitutedContainer: *out = static_cast<ISubstitutedContainer*>(this); break;
            case N: *out = static_cast<I*>(this); break;
            default: return false;
        }
        this->AddRef();
        return true;
    }

    // A fresh modifier for every new data that has modifier records.
    void SetObjectData(const ObjectDataHolder& data) override {
        ElementHolder self(this);
        CDrawableAbstract::SetObjectData(data);
        m_modifier = this->m_objectData ? MakeParamModifier(this->m_objectData->GetParamModifiers())
                                        : THolder<IParamModifier>();
    }

protected:
    ~TDrawableObject() override = default;

    THolder<IParamModifier> m_modifier;
};

}  // namespace QX::HGENS
