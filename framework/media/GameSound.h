#pragma once
// The sound-effect service: short effects asked for by name, outside any
// animation. A request only makes a record; the frame's Update starts it
// once its delay has passed and restarts it while plays are left.

#include <list>
#include <string>
#include <unordered_map>

#include "framework/core/EngineRef.h"
#include "framework/core/Hge.h"
#include "framework/core/Holder.h"
#include "framework/core/Service.h"
#include "framework/media/Resource.h"

namespace QX::HGENS {

class CGameSound : public CRefCount {
public:
    // One requested play of an effect.
    struct SoundData {
        THolder<ISnd> sound;
        // > 0 single plays still to start; -1 one endless loop; 0 done.
        int plays = 0;
        float time = 0.0f;  // ms since the scheduled start
        HCHANNEL channel = 0;
        float value = 0.0f;  // passed to the channel after every start unless 0
        int volume = -1;     // -1: the current "SoundVolume"
    };
    using SoundList = CContainerRef<std::list<SoundData>>;

    static THolder<CGameSound> GetInstance();

    ~CGameSound() override;

    // Plays: how many times one after the other, or -1 to loop until
    // stopped. A request for a name whose earlier request is younger than
    // the minimum interval is dropped.
    void Play(const std::string& name, int plays = 1, float delay = 0.0f, float minimumInterval = 0.0f,
              float value = 0.0f);
    void Stop(const std::string& name);
    void StopAll();
    void PauseAll();
    void ResumeAll();
    void Update(const float& dt);

    // A newly loaded stream for every call; handle 0 when there is none.
    THolder<ISnd> LoadSound(const std::string& name);

private:
    void StopList(SoundList& list);

    // Kept for the service's life, so that its last records are stopped and
    // freed on the engine that played them.
    CEngineRef m_hge;
    std::unordered_map<std::string, THolder<SoundList>> m_sounds;
};

}  // namespace QX::HGENS
