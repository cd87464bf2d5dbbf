#pragma once
// The game manager service. Minimal for now: it ends the program when its
// frame step is asked to; screens, settings and events come with it in full.

#include "framework/core/Holder.h"
#include "framework/core/RefCount.h"

namespace QX::HGENS {

class CGameManager : public CRefCount {
public:
    // Returns false when the program should end.
    bool Frame(float milliseconds);
    void Shutdown();
    void SaveSettings();
};

THolder<CGameManager> GetGameManager();
// Drops the service (exit-time clean-up and tests).
void ReleaseGameManager();

}  // namespace QX::HGENS
