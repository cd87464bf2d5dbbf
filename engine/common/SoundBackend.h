#pragma once
// The engine's sound calls in one replaceable piece. Each engine makes its
// own with CreateSoundBackend: the real one the SDL2_mixer channel manager
// (engine/gl/Mixer.h), the headless one the recorder
// (engine/headless/SoundRecorder.h).

#include <cstdint>
#include <memory>

#include "framework/core/Hge.h"

namespace Engine {

class CResourceStore;

class ISoundBackend {
public:
    virtual ~ISoundBackend() = default;
    virtual bool Initiate() = 0;
    virtual void Shutdown() = 0;
    virtual HSTREAM StreamLoad(const char* filename, std::uint32_t size) = 0;
    virtual void StreamFree(HSTREAM stream) = 0;
    virtual HCHANNEL StreamPlay(HSTREAM stream, bool loop, int volume) = 0;
    virtual void ChannelSetVolume(HCHANNEL channel, int volume) = 0;
    virtual void ChannelSetValueF(HCHANNEL channel, float value) = 0;
    virtual void ChannelPause(HCHANNEL channel) = 0;
    virtual void ChannelResume(HCHANNEL channel) = 0;
    virtual void ChannelStop(HCHANNEL channel) = 0;
    virtual void ChannelStopAll() = 0;
    virtual bool ChannelIsPlaying(HCHANNEL channel) = 0;
};

// Plays nothing: streams and channels are 0.
class CSilentSound : public ISoundBackend {
public:
    bool Initiate() override { return true; }
    void Shutdown() override {}
    HSTREAM StreamLoad(const char*, std::uint32_t) override { return 0; }
    void StreamFree(HSTREAM) override {}
    HCHANNEL StreamPlay(HSTREAM, bool, int) override { return 0; }
    void ChannelSetVolume(HCHANNEL, int) override {}
    void ChannelSetValueF(HCHANNEL, float) override {}
    void ChannelPause(HCHANNEL) override {}
    void ChannelResume(HCHANNEL) override {}
    void ChannelStop(HCHANNEL) override {}
    void ChannelStopAll() override {}
    bool ChannelIsPlaying(HCHANNEL) override { return false; }
};

// Defined once by each engine library and handed to the engine core by the
// engine's constructor; files come through `files`.
std::unique_ptr<ISoundBackend> CreateSoundBackend(CResourceStore& files);

}  // namespace Engine
