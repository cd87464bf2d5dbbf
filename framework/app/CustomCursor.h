#pragma once
// The custom mouse cursor drawn over every frame. Until a cursor animation
// is set, the system pointer shows and there is nothing to update, draw or
// reset.

#include "framework/core/Holder.h"
#include "framework/core/Service.h"

namespace QX::HGENS {

class CCustomCursor : public CRefCount {
public:
    static THolder<CCustomCursor> GetInstance() { return TService<CCustomCursor>::Get(); }

    void Reset() {}
    void Update(const float*) {}
    void Render() {}
};

}  // namespace QX::HGENS
