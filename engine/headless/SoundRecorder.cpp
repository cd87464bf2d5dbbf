/*
 * Plays the mixer's part with three stores: a log of calls, a list of channel records and a map of
 * loaded streams. StreamLoad puts a name in the map, StreamPlay looks the handle up and appends a
 * channel record, and the channel methods then move that record between states. A logged call is
 * logged whether or not it had an effect. Records are not erased, because a channel's id is its
 * place in the list.
 */
#include "engine/headless/SoundRecorder.h"

#include <algorithm>
#include <vector>

#include "engine/common/ResourceStore.h"

namespace Engine {

HSTREAM CSoundRecorder::StreamLoad(const char* filename, std::uint32_t) {
    const std::string name = filename ? filename : "";
    std::vector<std::uint8_t> bytes;
    // The bytes are read only to prove that the file exists and has content; a null name, a failed
    // read and an empty file all give handle 0.
    const bool found = filename && m_files.ReadFile(name, bytes) && !bytes.empty();
    // A failed load uses up no handle: a good load, a bad one and a good one give 1, 0 and 2.
    const HSTREAM handle = found ? m_nextStream++ : 0;
    if (handle) m_streams.emplace(handle, name);
    m_calls.push_back({.call = ESoundCall::StreamLoad, .name = name, .stream = handle});
    return handle;
}

// Leaves the log and m_nextStream alone, so a handle from before the shutdown is not given out
// again afterwards.
void CSoundRecorder::Shutdown() {
    for (CChannelRecord& r : m_channels) {
        if (Active(r)) r.state = EChannelState::Stopped;
    }
    m_streams.clear();
}

void CSoundRecorder::StreamFree(HSTREAM stream) {
    m_calls.push_back({.call = ESoundCall::StreamFree, .stream = stream});
    // An unknown or already freed handle ends here, with the call logged but no channel touched.
    if (m_streams.erase(stream) == 0) return;
    for (CChannelRecord& r : m_channels) {
        if (r.stream == stream && Active(r)) r.state = EChannelState::Stopped;
    }
}

HCHANNEL CSoundRecorder::StreamPlay(HSTREAM stream, bool loop, int volume) {
    const auto it = m_streams.find(stream);
    HCHANNEL channel = 0;
    if (it != m_streams.end()) {
        // Taken before the record is added: with two records the new id is 3 and its record lands
        // at index 2, where Find looks for it.
        channel = static_cast<HCHANNEL>(m_channels.size() + 1);
        // The name is copied into the record, so it can still be read after the stream is freed.
        m_channels.push_back({.channel = channel, .stream = stream, .name = it->second, .loop = loop, .volume = volume});
    }
    m_calls.push_back(
        {.call = ESoundCall::StreamPlay, .stream = stream, .channel = channel, .loop = loop, .volume = volume});
    return channel;
}

// The pointer holds only until the next StreamPlay, which may move the records as the list grows.
// With three records, id 3 gives index 2, while 0 and 4 give null.
CChannelRecord* CSoundRecorder::Find(HCHANNEL channel) {
    if (channel == 0 || channel > m_channels.size()) return nullptr;
    return &m_channels[channel - 1];
}

const CChannelRecord* CSoundRecorder::FindChannel(HCHANNEL channel) const {
    return const_cast<CSoundRecorder*>(this)->Find(channel);
}

void CSoundRecorder::ChannelSetVolume(HCHANNEL channel, int volume) {
    m_calls.push_back({.call = ESoundCall::ChannelSetVolume, .channel = channel, .volume = volume});
    // A stopped or finished channel keeps the last volume it had while active.
    if (CChannelRecord* r = Find(channel); r && Active(*r)) r->volume = volume;
}

void CSoundRecorder::ChannelSetValueF(HCHANNEL channel, float value) {
    m_calls.push_back({.call = ESoundCall::ChannelSetValueF, .channel = channel, .value = value});
    if (CChannelRecord* r = Find(channel); r && Active(*r)) r->value = value;
}

void CSoundRecorder::ChannelPause(HCHANNEL channel) {
    m_calls.push_back({.call = ESoundCall::ChannelPause, .channel = channel});
    // Just a playing channel can be paused, so a later resume cannot bring a stopped or finished
    // one back.
    if (CChannelRecord* r = Find(channel); r && r->state == EChannelState::Playing) r->state = EChannelState::Paused;
}

void CSoundRecorder::ChannelResume(HCHANNEL channel) {
    m_calls.push_back({.call = ESoundCall::ChannelResume, .channel = channel});
    if (CChannelRecord* r = Find(channel); r && r->state == EChannelState::Paused) r->state = EChannelState::Playing;
}

void CSoundRecorder::ChannelStop(HCHANNEL channel) {
    m_calls.push_back({.call = ESoundCall::ChannelStop, .channel = channel});
    if (CChannelRecord* r = Find(channel); r && Active(*r)) r->state = EChannelState::Stopped;
}

void CSoundRecorder::ChannelStopAll() {
    // One entry, however many channels it stops.
    m_calls.push_back({.call = ESoundCall::ChannelStopAll});
    for (CChannelRecord& r : m_channels) {
        if (Active(r)) r.state = EChannelState::Stopped;
    }
}

bool CSoundRecorder::ChannelIsPlaying(HCHANNEL channel) {
    const CChannelRecord* r = Find(channel);
    // A paused channel counts as playing too.
    return r && Active(*r);
}

std::vector<CSoundCall> CSoundRecorder::Calls(ESoundCall call) const {
    std::vector<CSoundCall> out;
    std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(out),
                 [call](const CSoundCall& c) { return c.call == call; });
    return out;
}

std::vector<CChannelRecord> CSoundRecorder::ActiveChannels() const {
    std::vector<CChannelRecord> out;
    std::copy_if(m_channels.begin(), m_channels.end(), std::back_inserter(out), Active);
    return out;
}

void CSoundRecorder::FinishChannel(HCHANNEL channel) {
    // Not logged, since it is no call of the backend; a channel already stopped stays Stopped.
    if (CChannelRecord* r = Find(channel); r && Active(*r)) r->state = EChannelState::Finished;
}

std::string CSoundRecorder::StreamName(HSTREAM stream) const {
    const auto it = m_streams.find(stream);
    return it == m_streams.end() ? std::string() : it->second;
}

}  // namespace Engine
