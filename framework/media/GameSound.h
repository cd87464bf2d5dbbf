#pragma once
// The sound-effect service, as far as the game manager and the focus
// callbacks drive it. With no effect table yet there is nothing to start.

#include "framework/core/Holder.h"

namespace QX::HGENS {

class CGameSound : public CRefCount {
public:
    static THolder<CGameSound> GetInstance() {
        static THolder<CGameSound> instance;
        if (!instance) instance = new CGameSound();
        return instance;
    }

    void PauseAll() {}
    void ResumeAll() {}
    void Update(const float&) {}
};

}  // namespace QX::HGENS
