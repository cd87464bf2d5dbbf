#pragma once
// The headless engine's sound: nothing is heard; every call that changes
// something is written down in order and each channel keeps its state, so that tests can see what was
// played, how loud, and what became of it. Streams, handles and channel ids
// behave as the mixer's do: a missing file gives 0, every load a new handle,
// every play a new id, and an id that is stale does nothing.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/common/SoundBackend.h"

namespace Engine {

enum class ESoundCall {
    StreamLoad,
    StreamFree,
    StreamPlay,
    ChannelSetVolume,
    ChannelSetValueF,
    ChannelPause,
    ChannelResume,
    ChannelStop,
    ChannelStopAll,
};

// One call as it was made. Fields that the call does not have stay 0 or empty.
struct CSoundCall {
    ESoundCall call = ESoundCall::StreamLoad;
    std::string name{};   // StreamLoad: the file name
    HSTREAM stream = 0;   // StreamLoad: the handle given; StreamFree, StreamPlay: the handle passed
    HCHANNEL channel = 0; // StreamPlay: the channel given; Channel_*: the channel passed
    bool loop = false;
    int volume = 0;       // StreamPlay, ChannelSetVolume: as passed, 0..100
    float value = 0.0f;   // ChannelSetValueF
};

enum class EChannelState {
    Playing,
    Paused,
    Stopped,   // by Channel_Stop, Channel_StopAll or Stream_Free
    Finished,  // ran out: only a test says so, through FinishChannel
};

struct CChannelRecord {
    HCHANNEL channel = 0;
    HSTREAM stream = 0;
    std::string name{};  // the stream's file name
    bool loop = false;
    int volume = 0;    // the last volume given
    float value = 0.0f;
    EChannelState state = EChannelState::Playing;
};

class CSoundRecorder final : public ISoundBackend {
public:
    explicit CSoundRecorder(CResourceStore& files) : m_files(files) {}

    bool Initiate() override { return true; }
    // Channels still playing are stopped; the records stay.
    void Shutdown() override;
    HSTREAM StreamLoad(const char* filename, std::uint32_t size) override;
    void StreamFree(HSTREAM stream) override;
    HCHANNEL StreamPlay(HSTREAM stream, bool loop, int volume) override;
    void ChannelSetVolume(HCHANNEL channel, int volume) override;
    void ChannelSetValueF(HCHANNEL channel, float value) override;
    void ChannelPause(HCHANNEL channel) override;
    void ChannelResume(HCHANNEL channel) override;
    void ChannelStop(HCHANNEL channel) override;
    void ChannelStopAll() override;
    // A query, not written down: sounds are polled every frame, and a log
    // of the polls would grow with the length of a run.
    bool ChannelIsPlaying(HCHANNEL channel) override;

    // ---- for tests ----
    const std::vector<CSoundCall>& Calls() const { return m_calls; }
    // The calls of one kind, in order.
    std::vector<CSoundCall> Calls(ESoundCall call) const;
    void ClearCalls() { m_calls.clear(); }

    // Every channel ever given, in the order of play.
    const std::vector<CChannelRecord>& Channels() const { return m_channels; }
    // The record of a channel id, or null for 0 and unknown ids.
    const CChannelRecord* FindChannel(HCHANNEL channel) const;
    // The channels that are playing or paused.
    std::vector<CChannelRecord> ActiveChannels() const;
    // Ends a playing or paused channel as if its sound had run out (a
    // recorded sound never runs out by itself).
    void FinishChannel(HCHANNEL channel);
    // The file name of a loaded stream, or empty.
    std::string StreamName(HSTREAM stream) const;
    // Streams loaded and not yet freed.
    std::size_t LiveStreamCount() const { return m_streams.size(); }

private:
    CChannelRecord* Find(HCHANNEL channel);
    static bool Active(const CChannelRecord& r) {
        return r.state == EChannelState::Playing || r.state == EChannelState::Paused;
    }

    CResourceStore& m_files;
    std::vector<CSoundCall> m_calls;
    std::vector<CChannelRecord> m_channels;  // channel id n is entry n - 1
    std::unordered_map<HSTREAM, std::string> m_streams;
    HSTREAM m_nextStream = 1;
};

}  // namespace Engine
