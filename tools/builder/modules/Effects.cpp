// Effects: the sparkle particle system with its sprite, the two interface
// sound effects and the menu music, all made by code.
#include <cmath>
#include <vector>

#include "tools/builder/ContentModule.h"
#include "tools/writers/OggFile.h"
#include "tools/writers/ParticleFile.h"

namespace QX::Content {
namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 6.2831853f;

void PaintSpark(CCanvas& c) { c.Disc(16, 16, 15, Argb(255, 255, 255, 255), Argb(0, 255, 240, 200)); }

Bytes MakeSparkles() {
    ParticleFile f;
    f.emission = 40;
    f.lifetime = -1.0f;
    f.lifeMin = 0.6f;
    f.lifeMax = 1.2f;
    f.spread = 1.2f;  // radians around straight up
    f.speedMin = 1.0f;
    f.speedMax = 2.5f;
    f.gravityMin = 2.0f;
    f.gravityMax = 4.0f;
    f.sizeStart = 0.8f;
    f.sizeEnd = 0.2f;
    f.sizeVar = 0.5f;
    f.spinStart = 0.0f;
    f.spinEnd = 4.0f;
    f.spinVar = 1.0f;
    f.colorStart = {1.0f, 0.85f, 0.35f, 1.0f};
    f.colorEnd = {1.0f, 0.4f, 0.1f, 0.0f};
    f.colorVar = 0.3f;
    f.alphaVar = 0.0f;
    return WriteParticleFile(f);
}

// A tone of `seconds` whose pitch glides from one frequency to another,
// with a quick attack and an exponential decay.
std::vector<float> Blip(float seconds, float from, float to, float decay, float level) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float frequency = from + (to - from) * t / seconds;
        phase += kTwoPi * frequency / kRate;
        const float attack = std::min(1.0f, t / 0.004f);
        out[i] = level * attack * std::exp(-decay * t) * std::sin(phase);
    }
    return out;
}

Bytes MakeClick() { return WriteOggVorbis(Blip(0.08f, 1800.0f, 900.0f, 60.0f, 0.5f), kRate); }
Bytes MakeMouseOver() { return WriteOggVorbis(Blip(0.12f, 600.0f, 1100.0f, 30.0f, 0.3f), kRate); }

// Four bars of a soft arpeggio that loops without a seam: every note ends
// before the next begins and the last one has died away at the end.
Bytes MakeMenuMusic() {
    const float notes[] = {261.6f, 329.6f, 392.0f, 523.3f, 220.0f, 261.6f, 329.6f, 440.0f,
                           174.6f, 220.0f, 261.6f, 349.2f, 196.0f, 246.9f, 293.7f, 392.0f};
    constexpr float kNote = 0.25f;  // seconds
    const std::size_t noteSamples = static_cast<std::size_t>(kNote * kRate);
    std::vector<float> out;
    for (int repeat = 0; repeat < 2; ++repeat) {
        for (float frequency : notes) {
            for (std::size_t i = 0; i < noteSamples; ++i) {
                const float t = static_cast<float>(i) / kRate;
                const float envelope = std::min(1.0f, t / 0.01f) * std::exp(-6.0f * t) * (1.0f - t / kNote);
                const float tone = std::sin(kTwoPi * frequency * t) + 0.3f * std::sin(kTwoPi * 2.0f * frequency * t);
                out.push_back(0.25f * envelope * tone);
            }
        }
    }
    return WriteOggVorbis(out, kRate);
}

const CContentModule kEffectsModule{
    "effects",
    {
        {"effects.spark", 32, 32, &PaintSpark},
    },
    {},
    {
        {"Particle\\0.psi", &MakeSparkles},
        {"Sound\\click_menu.ogg", &MakeClick},
        {"Sound\\mouse_over.ogg", &MakeMouseOver},
        {"Sound\\music_game_menu.ogg", &MakeMenuMusic},
    },
};

QX_CONTENT_MODULE(kEffectsModule);

}  // namespace
}  // namespace QX::Content
