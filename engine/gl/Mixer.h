#pragma once
// The real engine's sound, through SDL2_mixer. Every sound is decoded whole at
// load into a chunk (Ogg Vorbis or WAV, told apart by content), and every
// play takes a mixer channel of its own, so two music tracks can cross-fade
// while many effects play.

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/common/SoundBackend.h"

struct Mix_Chunk;

namespace Engine {

class CMixer final : public ISoundBackend {
public:
    static constexpr int kChannels = 128;

    explicit CMixer(CResourceStore& files) : m_files(files) {}
    CMixer(const CMixer&) = delete;
    CMixer& operator=(const CMixer&) = delete;
    ~CMixer() override;

    // Opens the audio device; when that fails, SDL's dummy driver; when even
    // that fails the mixer stays silent: loads still give handles, plays give
    // 0. True when sound is mixed.
    bool Initiate() override;
    // Stops everything and frees every stream.
    void Shutdown() override;
    bool IsOpen() const { return m_open; }

    // From the pack or the program folder; `size` is not used. A new handle on
    // every call, 0 when the file is missing or no sound.
    HSTREAM StreamLoad(const char* filename, std::uint32_t size) override;
    // Stops every channel that plays the stream before it goes.
    void StreamFree(HSTREAM stream) override;
    // Volume 0..100. A channel id, or 0.
    HCHANNEL StreamPlay(HSTREAM stream, bool loop, int volume) override;

    // An id that is 0, stale or finished does nothing.
    void ChannelSetVolume(HCHANNEL channel, int volume) override;
    // Kept with the channel and nothing more: nothing is heard of it.
    void ChannelSetValueF(HCHANNEL channel, float value) override;
    void ChannelPause(HCHANNEL channel) override;
    // Only un-pauses: a stopped or finished channel stays silent.
    void ChannelResume(HCHANNEL channel) override;
    void ChannelStop(HCHANNEL channel) override;
    void ChannelStopAll() override;
    // True while playing or paused.
    bool ChannelIsPlaying(HCHANNEL channel) override;

    // The value last given to ChannelSetValueF for a current channel, else 0.
    float ChannelValueF(HCHANNEL channel) const;

private:
    // A channel id is the mixer channel + 1 in its low byte and the channel's
    // generation above it. Each play raises the generation, so an old id never
    // names a later play. A channel whose generation runs out is retired
    // rather than let an id come round again.
    static constexpr std::uint32_t kSlotBits = 8;
    static constexpr std::uint32_t kMaxGeneration = (1u << (32 - kSlotBits)) - 1;

    struct Slot {
        std::uint32_t generation = 0;  // 0: never played
        HSTREAM stream = 0;
        float value = 0.0f;
    };

    // The mixer channel of a current id, or -1.
    int ChannelOf(HCHANNEL channel) const;
    int FreeChannel() const;

    CResourceStore& m_files;
    bool m_open = false;          // sound is mixed
    bool m_audioStarted = false;  // this mixer started SDL's audio
    HSTREAM m_nextStream = 1;
    std::unordered_map<HSTREAM, Mix_Chunk*> m_streams;  // null chunks while silent
    std::array<Slot, kChannels> m_slots{};
};

}  // namespace Engine
