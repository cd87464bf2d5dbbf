#pragma once
// The music service, as far as the game manager and the focus callbacks
// drive it. With no track table yet there is nothing to play, pause or fade.

#include <string>

#include "framework/core/Holder.h"
#include "framework/core/Service.h"

namespace QX::HGENS {

class CMusic : public CRefCount {
public:
    static THolder<CMusic> GetInstance() { return TService<CMusic>::Get(); }

    // An empty name means every track.
    void Resume(const std::string&) {}
    void Pause(const std::string&) {}
    void Update(const float&) {}
    // Takes "MusicVolume" from the properties store for the tracks playing.
    void ApplyVolume() {}
};

inline THolder<CMusic> GetMusic() { return CMusic::GetInstance(); }

}  // namespace QX::HGENS
