#pragma once
// A timed sound element of an animation, as its animation drives it.

#include "framework/core/RefCount.h"

namespace QX {

class ISound : public virtual IBase {
public:
    virtual void Play() = 0;
    virtual void Resume() = 0;
    virtual void Stop() = 0;
    virtual void Pause() = 0;

protected:
    ~ISound() = default;
};

}  // namespace QX
