#pragma once
// Sound through SDL2_mixer. Every sound is decoded whole at load into a chunk,
// and every play takes a mixer channel of its own, so two music tracks can
// cross-fade while many effects play.

#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/common/SoundDevice.h"

struct Mix_Chunk;

namespace QX::Engine {

class CMixer final : public ISoundDevice {
public:
    static constexpr int kChannels = 128;

    CMixer() = default;
    CMixer(const CMixer&) = delete;
    CMixer& operator=(const CMixer&) = delete;
    ~CMixer() override;

    // Opens the audio device; when that fails, SDL's dummy driver; when even
    // that fails the mixer stays silent: loads still give handles, plays give 0.
    // True when sound is mixed.
    bool Open();
    // Stops everything and frees every stream.
    void Close();
    bool IsOpen() const { return m_open; }

    HSTREAM LoadStream(const char* name, const void* data, std::uint32_t size) override;
    void FreeStream(HSTREAM stream) override;
    HCHANNEL Play(HSTREAM stream, bool loop, int volume) override;
    void SetVolume(HCHANNEL channel, int volume) override;
    // Kept with the channel and nothing more: the mixer has no use for it.
    void SetValueF(HCHANNEL channel, float value) override;
    void Pause(HCHANNEL channel) override;
    void Resume(HCHANNEL channel) override;
    void Stop(HCHANNEL channel) override;
    void StopAll() override;
    bool IsPlaying(HCHANNEL channel) override;

    // The value last given to SetValueF for a current channel, else 0.
    float GetValueF(HCHANNEL channel) const;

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

    bool m_open = false;          // sound is mixed
    bool m_audioStarted = false;  // this mixer started SDL's audio
    HSTREAM m_nextStream = 1;
    std::unordered_map<HSTREAM, Mix_Chunk*> m_streams;  // null chunks while silent
    std::array<Slot, kChannels> m_slots{};
};

}  // namespace QX::Engine
