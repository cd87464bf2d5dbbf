#include "engine/gl/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/common/ResourceStore.h"

namespace Engine {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChunkBytes = 1024;

int ToMixVolume(int volume) { return std::clamp(volume, 0, 100) * MIX_MAX_VOLUME / 100; }

bool OpenDevice() { return Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkBytes) == 0; }

}  // namespace

CMixer::~CMixer() { Shutdown(); }

bool CMixer::Initiate() {
    if (m_open) return true;
    // With no sound card the chosen driver cannot start or cannot open a
    // device; SDL's dummy driver then mixes in real time into nothing, so
    // plays still start and end. When even that fails the game runs silent.
    if (!m_audioStarted) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        }
        m_audioStarted = true;
    }
    Mix_Init(MIX_INIT_OGG);
    m_open = OpenDevice() || (SDL_AudioInit("dummy") == 0 && OpenDevice());
    if (m_open) Mix_AllocateChannels(kChannels);
    return m_open;
}

void CMixer::Shutdown() {
    if (m_open) Mix_HaltChannel(-1);
    for (auto& [handle, chunk] : m_streams) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    m_streams.clear();
    for (Slot& slot : m_slots) slot.stream = 0;
    if (m_open) {
        Mix_CloseAudio();
        m_open = false;
    }
    if (m_audioStarted) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_audioStarted = false;
    }
}

HSTREAM CMixer::StreamLoad(const char* filename, std::uint32_t) {
    std::vector<std::uint8_t> bytes;
    if (!filename || !m_files.ReadFile(filename, bytes) || bytes.empty() || m_nextStream == 0) return 0;
    Mix_Chunk* chunk = nullptr;
    if (m_open) {
        // Decodes the whole sound now, whatever its format by its content.
        // The source is closed here: the library leaves it open on some
        // failures even when asked to close it.
        SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
        if (!source) return 0;
        chunk = Mix_LoadWAV_RW(source, 0);
        SDL_RWclose(source);
        if (!chunk) return 0;
    }
    const HSTREAM handle = m_nextStream++;
    m_streams.emplace(handle, chunk);
    return handle;
}

void CMixer::StreamFree(HSTREAM stream) {
    const auto it = m_streams.find(stream);
    if (it == m_streams.end()) return;
    for (int c = 0; c < kChannels; ++c) {
        if (m_slots[c].stream != stream) continue;
        if (m_open) Mix_HaltChannel(c);
        m_slots[c].stream = 0;
    }
    if (it->second) Mix_FreeChunk(it->second);
    m_streams.erase(it);
}

int CMixer::FreeChannel() const {
    for (int c = 0; c < kChannels; ++c) {
        if (m_slots[c].generation < kMaxGeneration && Mix_Playing(c) == 0) return c;
    }
    return -1;
}

HCHANNEL CMixer::StreamPlay(HSTREAM stream, bool loop, int volume) {
    if (!m_open) return 0;
    const auto it = m_streams.find(stream);
    if (it == m_streams.end() || !it->second) return 0;
    const int c = FreeChannel();
    if (c < 0) return 0;
    // The channel is chosen here rather than by the mixer so that its volume
    // is set before the first sample is mixed.
    Mix_Volume(c, ToMixVolume(volume));
    if (Mix_PlayChannel(c, it->second, loop ? -1 : 0) != c) return 0;
    Slot& slot = m_slots[c];
    ++slot.generation;
    slot.stream = stream;
    slot.value = 0.0f;
    return (slot.generation << kSlotBits) | static_cast<std::uint32_t>(c + 1);
}

int CMixer::ChannelOf(HCHANNEL channel) const {
    if (!m_open) return -1;
    const int c = static_cast<int>(channel & ((1u << kSlotBits) - 1)) - 1;
    const std::uint32_t generation = channel >> kSlotBits;
    if (c < 0 || c >= kChannels || generation == 0 || m_slots[c].generation != generation) return -1;
    return c;
}

void CMixer::ChannelSetVolume(HCHANNEL channel, int volume) {
    const int c = ChannelOf(channel);
    if (c >= 0 && Mix_Playing(c)) Mix_Volume(c, ToMixVolume(volume));
}

void CMixer::ChannelSetValueF(HCHANNEL channel, float value) {
    const int c = ChannelOf(channel);
    if (c >= 0) m_slots[c].value = value;
}

float CMixer::ChannelValueF(HCHANNEL channel) const {
    const int c = ChannelOf(channel);
    return c >= 0 ? m_slots[c].value : 0.0f;
}

void CMixer::ChannelPause(HCHANNEL channel) {
    const int c = ChannelOf(channel);
    if (c >= 0 && Mix_Playing(c)) Mix_Pause(c);
}

void CMixer::ChannelResume(HCHANNEL channel) {
    // A channel that was stopped or has run out is no longer playing, and
    // resuming it must not bring its sound back.
    const int c = ChannelOf(channel);
    if (c >= 0 && Mix_Playing(c)) Mix_Resume(c);
}

void CMixer::ChannelStop(HCHANNEL channel) {
    const int c = ChannelOf(channel);
    if (c < 0) return;
    Mix_HaltChannel(c);
    m_slots[c].stream = 0;
}

void CMixer::ChannelStopAll() {
    if (!m_open) return;
    Mix_HaltChannel(-1);
    for (Slot& slot : m_slots) slot.stream = 0;
}

bool CMixer::ChannelIsPlaying(HCHANNEL channel) {
    const int c = ChannelOf(channel);
    return c >= 0 && Mix_Playing(c) != 0;
}

}  // namespace Engine
