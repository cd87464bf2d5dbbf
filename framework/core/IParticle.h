#pragma once
// A particle system as the global update list and the animations see it.

#include "framework/core/RefCount.h"

namespace QX::HGENS {

class IParticle : public virtual IBase {
public:
    // No owner animation any more: only the global update list moves it on.
    virtual bool IsStopped() = 0;
    // Some particle is still alive (or there is no system).
    virtual bool IsAlive() = 0;
    // True moves the live particles along with the emitter.
    virtual void SetPaused(bool paused) = 0;

protected:
    ~IParticle() = default;
};

}  // namespace QX::HGENS
