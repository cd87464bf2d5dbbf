#pragma once
// What the sprite and the text sprite share beyond the element base: the
// interface numbers they answer (their own interface N besides the base's)
// and the sway their data's modifier records give them.

#include "framework/core/Holder.h"
#include "framework/core/InterfaceTable.h"
#include "framework/core/RefCount.h"
#include "framework/media/DrawableAbstract.h"
#include "framework/media/ParamModifier.h"

namespace QX::HGENS {

template <class I, int N>
class TDrawableObject : public TRefCountImpl<CDrawableAbstract, I> {
public:
    bool QueryInterface(const int& id, void** out) override {
        using Interfaces = TInterfaceTable<TInterfaceEntry<IID_IBase, IBase, IObjectAnimation>,
                                           TInterfaceEntry<IID_IObjectAnimation, IObjectAnimation>,
                                           TInterfaceEntry<IID_IDrawable, IDrawable>,
                                           TInterfaceEntry<IID_ISubstitutedContainer, ISubstitutedContainer>,
                                           TInterfaceEntry<N, I>>;
        return Interfaces::Answer(this, id, out);
    }

    // A fresh modifier for every new data that has modifier records.
    void SetObjectData(const ObjectDataHolder& data) override {
        const auto keepAlive = KeepAlive(this);
        CDrawableAbstract::SetObjectData(data);
        m_modifier = this->m_objectData ? MakeParamModifier(this->m_objectData->GetParamModifiers())
                                        : THolder<IParamModifier>();
    }

protected:
    ~TDrawableObject() override = default;

    THolder<IParamModifier> m_modifier;
};

}  // namespace QX::HGENS
