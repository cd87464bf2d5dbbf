/*
 * Plays looping tracks by name and moves their volume through timed ramps. Play starts a stream at
 * volume 0, then sets its volume or queues a rising ramp; Stop halts the channel or queues a
 * falling one. Ramps move only in Update, so a faded-in track stays silent until that is called.
 * The track map keeps the sounds alive, while ramps refer to them by channel and name.
 */
#include "framework/media/Music.h"

#include <climits>
#include <cmath>

#include "framework/core/EngineRef.h"
#include "framework/core/GameProperties.h"

namespace QX::HGENS {

namespace {

HSTREAM HandleOf(const THolder<ISnd>& sound) { return sound ? sound->GetHandle() : 0; }

int MusicVolume() { return GetGameProperties()->GetInt("MusicVolume"); }

// The volume times the factor, truncated toward zero and kept within int.
int ScaledVolume(int volume, float factor) {
    // Volume 75 at factor 0.5 gives 37.5 and so 37. A ramp that overshoots to 1.016 turns 80 into
    // 81.
    const double scaled = std::trunc(static_cast<double>(volume) * static_cast<double>(factor));
    // The negated test also catches a NaN, which then fails the second comparison and becomes 0.
    // Converting a NaN or an out-of-range double to int would be undefined.
    if (!(scaled > static_cast<double>(INT_MIN))) return scaled < 0.0 ? INT_MIN : 0;
    if (scaled > static_cast<double>(INT_MAX)) return INT_MAX;
    return static_cast<int>(scaled);
}

}  // namespace

THolder<CChangeMusic> CChangeMusic::Create(float duration, float start, float end, HCHANNEL channel, int volume,
                                           const std::string& trackName) {
    THolder<CChangeMusic> ramp(new CChangeMusic());
    ramp->SetDuration(duration);
    ramp->Setup(end, start);
    ramp->m_current = start;
    ramp->m_channel = channel;
    ramp->m_volume = volume;
    ramp->m_trackName = trackName;
    return ramp;
}

float CChangeMusic::Advance(float dt) {
    m_elapsed += dt;
    // Not clamped: the last step may pass the end by one frame's share.
    m_current = m_start + m_direction * m_elapsed;
    return m_current;
}

THolder<CMusic> CMusic::GetInstance() { return TService<CMusic>::Get(); }

// Channels stop before the tracks are cleared, because clearing releases the sounds whose streams
// they play.
CMusic::~CMusic() {
    { m_hge->Channel_StopAll(); }
    m_ramps.clear();
    m_tracks.clear();
}

void CMusic::ApplyVolume() {
    const int volume = MusicVolume();
    for (const auto& [name, track] : m_tracks) {
        // Idle tracks are skipped; they take the current setting when Play starts them again.
        if (m_hge->Channel_IsPlaying(track.channel)) m_hge->Channel_SetVolume(track.channel, volume);
    }
}

void CMusic::DropFadeOuts(const std::string& name) {
    m_ramps.remove_if(
        [&name](const THolder<CChangeMusic>& ramp) { return ramp->IsFadeOut() && ramp->GetTrackName() == name; });
}

void CMusic::Play(const std::string& name, bool fade) {
    const int volume = MusicVolume();
    // There are three cases: an unknown name is looked up and started, a playing track carries on,
    // and a known but idle one restarts from its kept sound without another lookup.
    auto entry = m_tracks.find(name);
    if (entry == m_tracks.end()) {
        THolder<IResource> registry = GetResource();
        STrack track;
        track.sound = registry ? registry->GetSoundByName(name) : THolder<ISnd>();
        entry = m_tracks.emplace(name, std::move(track)).first;
        entry->second.channel = m_hge->Stream_Play(HandleOf(entry->second.sound), true, 0);
    } else if (m_hge->Channel_IsPlaying(entry->second.channel)) {
        // A ramp starting from 0 would cut a track that can already be heard to silence.
        fade = false;
    } else {
        STrack& track = entry->second;
        track.channel = m_hge->Stream_Play(HandleOf(track.sound), true, 0);
    }
    // A fade-out still running would end by dropping the track that is
    // asked for now.
    DropFadeOuts(name);
    const HCHANNEL channel = entry->second.channel;
    if (channel == 0) return;
    if (fade) {
        // The empty name is enough for a rising ramp, since Update drops a track only after a
        // falling one.
        m_ramps.push_back(CChangeMusic::Create(kFadeTime, 0.0f, 1.0f, channel, volume, std::string()));
    } else {
        m_hge->Channel_SetVolume(channel, volume);
    }
}

void CMusic::Resume(const std::string& name) {
    if (!name.empty()) return;
    for (const auto& [key, track] : m_tracks) m_hge->Channel_Resume(track.channel);
}

void CMusic::Pause(const std::string& name) {
    if (!name.empty()) return;
    for (const auto& [key, track] : m_tracks) m_hge->Channel_Pause(track.channel);
}

void CMusic::Stop(const std::string& name, bool fade) {
    const auto entry = m_tracks.find(name);
    if (entry == m_tracks.end()) return;
    if (fade) {
        // The track stays in the map during the fade, so a Play in that time finds it and cancels
        // the ramp.
        m_ramps.push_back(CChangeMusic::Create(kFadeTime, 1.0f, 0.0f, entry->second.channel, MusicVolume(), name));
        return;
    }
    m_hge->Channel_Stop(entry->second.channel);
}

void CMusic::Update(const float& dt) {
    for (auto ramp = m_ramps.begin(); ramp != m_ramps.end();) {
        const THolder<CChangeMusic> current = *ramp;
        const float factor = current->Advance(dt);
        m_hge->Channel_SetVolume(current->GetChannel(), ScaledVolume(current->GetVolume(), factor));
        if (!current->IsDone()) {
            ++ramp;
            continue;
        }
        // Dropping the track releases its sound, which frees the stream.
        if (current->IsFadeOut()) m_tracks.erase(current->GetTrackName());
        // Erasing yields the next ramp, so only the unfinished branch advances the iterator.
        ramp = m_ramps.erase(ramp);
    }
}

}  // namespace QX::HGENS
