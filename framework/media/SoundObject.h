#pragma once
// The audible element of an animation: a track of sound numbers says which
// sound is loaded, a track of action codes when it is played, looped,
// paused or stopped, both at the owning animation's clock. Each element
// keeps its own channel.

#include "framework/core/EngineRef.h"
#include "framework/core/ObjectAnimation.h"
#include "framework/core/IObjectData.h"
#include "framework/core/ParamPlayer.h"
#include "framework/core/Sound.h"
#include "framework/media/Resource.h"

namespace QX::HGENS {

class CSoundObject : public TRefCountImpl<CObjectAnimationAbstract<THolder<ISoundObjectData>>, ISound> {
public:
    // Values of the action track.
    enum EAction : int { kPlay = 1, kLoop = 2, kPause = 3, kStop = 4 };

    static ElementHolder Create();

    bool QueryInterface(const int& id, void** out) override;

    void SetObjectData(const ObjectDataHolder& data) override;
    // Leaves the channel playing.
    void Detach() override;
    bool Update(const float& dt) override;

    // Starts the loaded sound, or resumes it after a pause action.
    void Play() override;
    // These three act on the channel of the last play (0 before any).
    void Resume() override;
    void Stop() override;
    void Pause() override;

    void ResetAnimation() { m_owner.Reset(); }

private:
    auto Players() { return PlayerGroup(m_soundPlayer, m_actionPlayer); }
    void LoadSound(int number);
    void Act(int action);

    TParamPlayer<int, PARAM_RESOURCE_ID> m_soundPlayer;
    TParamPlayer<int, PARAM_ACTION_SOUND> m_actionPlayer;
    THolder<ISnd> m_sound;
    int m_state = 0;
    HCHANNEL m_channel = 0;
    CEngineRef m_hge;
};

}  // namespace QX::HGENS
