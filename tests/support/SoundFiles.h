#pragma once
// Sound files written by the tests: a 16-bit PCM WAV by hand and an Ogg
// Vorbis file through the content writers' encoder. Both hold a quiet sine
// tone.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "tools/writers/OggFile.h"

namespace QX::Testing {

using Bytes = std::vector<std::uint8_t>;

inline std::vector<float> Tone(int rate, int milliseconds) {
    std::vector<float> samples(static_cast<std::size_t>(rate) * milliseconds / 1000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.25f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / static_cast<float>(rate));
    return samples;
}

inline void PutLe(Bytes& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Mono 16-bit PCM.
inline Bytes MakeWav(int milliseconds, int rate = 22050) {
    const std::vector<float> tone = Tone(rate, milliseconds);
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(tone.size() * 2);
    Bytes out = {'R', 'I', 'F', 'F'};
    PutLe(out, 36 + dataBytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);  // PCM
    PutLe(out, 1, 2);  // mono
    PutLe(out, static_cast<std::uint32_t>(rate), 4);
    PutLe(out, static_cast<std::uint32_t>(rate * 2), 4);
    PutLe(out, 2, 2);
    PutLe(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe(out, dataBytes, 4);
    for (float s : tone) PutLe(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(s * 32767.0f)), 2);
    return out;
}

// Mono Ogg Vorbis.
inline Bytes MakeOgg(int milliseconds, int rate = 44100) {
    Bytes out = Content::WriteOggVorbis(Tone(rate, milliseconds), rate);
    if (out.empty()) throw std::runtime_error("vorbis init failed");
    return out;
}

}  // namespace QX::Testing
