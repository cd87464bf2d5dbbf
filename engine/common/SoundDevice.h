#pragma once
// What both engines do with their sound calls: the real one mixes through
// SDL2_mixer, the headless one records. The engine loads a sound file through
// its resource loader and hands the bytes over; the device keeps what it
// needs, so the engine may free them as soon as the call returns.

#include <cstdint>

#include "framework/core/Hge.h"

namespace QX::Engine {

class ISoundDevice {
public:
    virtual ~ISoundDevice() = default;

    // A new handle on every call, or 0 when `data` is null or cannot be used.
    virtual HSTREAM LoadStream(const char* name, const void* data, std::uint32_t size) = 0;
    // Stops every channel that plays the stream before it goes.
    virtual void FreeStream(HSTREAM stream) = 0;
    // Volume 0..100. A channel id, or 0 when nothing plays.
    virtual HCHANNEL Play(HSTREAM stream, bool loop, int volume) = 0;

    // An id that is 0, stale or finished does nothing.
    virtual void SetVolume(HCHANNEL channel, int volume) = 0;
    virtual void SetValueF(HCHANNEL channel, float value) = 0;
    virtual void Pause(HCHANNEL channel) = 0;
    // Only un-pauses: a stopped or finished channel stays silent.
    virtual void Resume(HCHANNEL channel) = 0;
    virtual void Stop(HCHANNEL channel) = 0;
    virtual void StopAll() = 0;
    // True while playing or paused.
    virtual bool IsPlaying(HCHANNEL channel) = 0;
};

// Stream_Load of either engine: the file through the engine's resource loader
// (the pack, else the program folder), then into the device.
HSTREAM LoadStreamFile(HGE& hge, ISoundDevice& device, const char* filename);

}  // namespace QX::Engine
