#pragma once
// The sound-effect service, as far as the game manager and the focus
// callbacks drive it. With no effect table yet there is nothing to start.

#include <string>

#include "framework/core/Holder.h"
#include "framework/core/Service.h"

namespace QX::HGENS {

class CGameSound : public CRefCount {
public:
    static THolder<CGameSound> GetInstance() { return TService<CGameSound>::Get(); }

    void Play(const std::string&, int = 1, float = 0.0f, float = 0.0f, float = 0.0f) {}
    void PauseAll() {}
    void ResumeAll() {}
    void Update(const float&) {}
};

}  // namespace QX::HGENS
