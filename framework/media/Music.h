#pragma once
// The music service: looping tracks by name, each started silently and
// brought in or out by a one-second volume ramp, or set at once.

#include <list>
#include <string>
#include <unordered_map>

#include "framework/core/DoLineCalcStrategy.h"
#include "framework/core/EngineRef.h"
#include "framework/core/Hge.h"
#include "framework/core/Holder.h"
#include "framework/core/Service.h"
#include "framework/media/Resource.h"

namespace QX {

class IMusic : public CRefCount {
public:
    // Sets every playing track to "MusicVolume".
    virtual void ApplyVolume() = 0;
    virtual void Play(const std::string& name, bool fade) = 0;
    // An empty name means every track; other names do nothing.
    virtual void Resume(const std::string& name) = 0;
    virtual void Stop(const std::string& name, bool fade) = 0;
    virtual void Pause(const std::string& name) = 0;
    virtual void Update(const float& dt) = 0;
};

}  // namespace QX

namespace QX::HGENS {

// One linear volume ramp of a channel, as a factor of the volume it was
// made with. A fade-out names its track, which goes when the ramp ends.
class CChangeMusic : public DoLineCalcStrategy<float> {
public:
    static THolder<CChangeMusic> Create(float duration, float start, float end, HCHANNEL channel, int volume,
                                        const std::string& trackName);

    // Advances the ramp and returns the factor reached.
    float Advance(float dt);
    bool IsFadeOut() const { return m_direction < 0.0f; }
    bool IsDone() const { return m_elapsed >= m_duration; }
    HCHANNEL GetChannel() const { return m_channel; }
    int GetVolume() const { return m_volume; }
    const std::string& GetTrackName() const { return m_trackName; }

private:
    CChangeMusic() = default;

    float m_elapsed = 0.0f;
    HCHANNEL m_channel = 0;
    int m_volume = 0;
    std::string m_trackName;
};

class CMusic : public IMusic {
public:
    static constexpr float kFadeTime = 1000.0f;  // ms

    static THolder<CMusic> GetInstance();

    ~CMusic() override;

    void ApplyVolume() override;
    // A track that is playing continues and only takes "MusicVolume".
    void Play(const std::string& name, bool fade) override;
    void Resume(const std::string& name) override;
    // The track stays known (and a later Play starts it again) until a
    // fade-out has ended.
    void Stop(const std::string& name, bool fade) override;
    void Pause(const std::string& name) override;
    void Update(const float& dt) override;

private:
    struct STrack {
        HCHANNEL channel = 0;
        THolder<ISnd> sound;
    };

    void DropFadeOuts(const std::string& name);

    // Kept for the service's life, so that its tracks are stopped and freed
    // on the engine that played them.
    CEngineRef m_hge;
    std::unordered_map<std::string, STrack> m_tracks;
    std::list<THolder<CChangeMusic>> m_ramps;
};

inline THolder<CMusic> GetMusic() { return CMusic::GetInstance(); }

}  // namespace QX::HGENS
