// The sounds of play that no screen's module makes: the interface's "face_"
// sounds, the kitchen's actions and devices, the customers, the spoken
// phrases, the rank goals, the recipe book's, the title's doorbell, and one short looping tune for each restaurant ("music_1" to
// "music_6"), all made by code.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/builder/ContentModule.h"
#include "tools/writers/OggFile.h"

namespace QX::Content {
namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 6.2831853f;

// A tone gliding from one pitch to another with a quick attack and an
// exponential decay; `buzz` adds a harmonic for a rougher colour.
std::vector<float> Glide(float seconds, float from, float to, float decay, float level, float buzz = 0.0f) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        phase += kTwoPi * (from + (to - from) * t / seconds) / kRate;
        const float attack = std::min(1.0f, t / 0.004f);
        const float tail = 1.0f - t / seconds;
        out[i] = level * attack * tail * std::exp(-decay * t) * (std::sin(phase) + buzz * std::sin(3.0f * phase));
    }
    return out;
}

// Notes one after another, each `note` seconds long.
std::vector<float> Notes(const std::vector<float>& pitches, float note, float decay, float level) {
    std::vector<float> out;
    for (const float pitch : pitches) {
        const std::vector<float> one = Glide(note, pitch, pitch, decay, level, 0.25f);
        out.insert(out.end(), one.begin(), one.end());
    }
    return out;
}

// A steady hum with a slow wobble, for a device at work; it loops.
std::vector<float> Hum(float seconds, float pitch, float wobble, float level) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float edge = std::min({1.0f, t / 0.05f, (seconds - t) / 0.05f});
        const float swell = 0.7f + 0.3f * std::sin(kTwoPi * wobble * t);
        out[i] = level * edge * swell * (std::sin(kTwoPi * pitch * t) + 0.4f * std::sin(kTwoPi * 2.0f * pitch * t));
    }
    return out;
}

Bytes Ogg(const std::vector<float>& samples) { return WriteOggVorbis(samples, kRate); }

Bytes FaceClick() { return Ogg(Glide(0.07f, 1500.0f, 700.0f, 50.0f, 0.5f)); }
Bytes FaceOver() { return Ogg(Glide(0.1f, 700.0f, 1000.0f, 30.0f, 0.25f)); }
Bytes FaceIn() { return Ogg(Glide(0.3f, 300.0f, 900.0f, 6.0f, 0.3f)); }
Bytes FaceOut() { return Ogg(Glide(0.3f, 900.0f, 300.0f, 6.0f, 0.3f)); }
Bytes Doorbell() { return Ogg(Notes({659.3f, 523.3f}, 0.45f, 4.0f, 0.4f)); }
Bytes Bell() { return Ogg(Glide(0.6f, 1318.5f, 1318.5f, 5.0f, 0.4f, 0.3f)); }
Bytes Coin() { return Ogg(Notes({987.8f, 1318.5f}, 0.08f, 20.0f, 0.35f)); }
Bytes Money() { return Ogg(Notes({784.0f, 987.8f, 1318.5f}, 0.07f, 20.0f, 0.35f)); }
Bytes Done() { return Ogg(Notes({523.3f, 659.3f, 784.0f}, 0.1f, 12.0f, 0.35f)); }
Bytes ItemWay() { return Ogg(Glide(0.25f, 400.0f, 800.0f, 8.0f, 0.3f)); }
Bytes Stand() { return Ogg(Glide(0.12f, 220.0f, 180.0f, 20.0f, 0.4f, 0.4f)); }
Bytes ClientLeave() { return Ogg(Glide(0.5f, 500.0f, 200.0f, 4.0f, 0.3f)); }
Bytes Goal() { return Ogg(Notes({523.3f, 659.3f, 784.0f, 1046.5f}, 0.15f, 8.0f, 0.35f)); }
Bytes Closed() { return Ogg(Notes({784.0f, 659.3f, 523.3f, 392.0f}, 0.2f, 6.0f, 0.35f)); }
Bytes MapStage() { return Ogg(Notes({392.0f, 523.3f, 659.3f}, 0.2f, 6.0f, 0.3f)); }
Bytes BonusItem() { return Ogg(Notes({880.0f, 1108.7f, 1318.5f}, 0.1f, 10.0f, 0.35f)); }
Bytes StoveWork() { return Ogg(Hum(1.5f, 110.0f, 3.0f, 0.2f)); }
Bytes OvenWork() { return Ogg(Hum(1.5f, 82.4f, 1.5f, 0.2f)); }

Bytes Move() { return Ogg(Glide(0.09f, 260.0f, 200.0f, 30.0f, 0.25f, 0.5f)); }
template <int Rank>
Bytes RankGoal() {
    const float root = 392.0f * (1.0f + 0.125f * static_cast<float>(Rank));
    return Ogg(Notes({root, root * 1.26f, root * 1.5f, root * 2.0f}, 0.12f, 8.0f, 0.35f));
}
Bytes BookOpen() { return Ogg(Glide(0.35f, 180.0f, 120.0f, 8.0f, 0.3f, 0.6f)); }
// A page turning: a short rustle of noise.
Bytes BookPages() {
    std::vector<float> out(static_cast<std::size_t>(0.3f * kRate));
    std::uint32_t seed = 12345u;
    for (std::size_t i = 0; i < out.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float t = static_cast<float>(i) / kRate;
        const float noise = static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
        out[i] = 0.25f * noise * std::sin(3.1415927f * t / 0.3f);
    }
    return Ogg(out);
}

// A spoken phrase, as a voice-like hum rising then falling: the heroine
// higher, the customers lower, each phrase on its own pitch and length.
template <bool Heroine, int Phrase>
Bytes Speech() {
    const float base = (Heroine ? 330.0f : 180.0f) * (1.0f + 0.06f * static_cast<float>(Phrase));
    const float seconds = 0.35f + 0.05f * static_cast<float>(Phrase % 4);
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float contour = 1.0f + 0.25f * std::sin(3.1415927f * t / seconds);
        phase += kTwoPi * base * contour / kRate;
        const float edge = std::min({1.0f, t / 0.02f, (seconds - t) / 0.05f});
        out[i] = 0.3f * edge * (std::sin(phase) + 0.5f * std::sin(2.0f * phase) + 0.25f * std::sin(3.0f * phase));
    }
    return Ogg(out);
}

// Four bars of an arpeggio on the restaurant's own root and pace, looping
// without a seam (every note dies away before the next).
template <int Track>
Bytes Music() {
    constexpr float kRoots[] = {261.6f, 293.7f, 329.6f, 349.2f, 392.0f, 220.0f};
    constexpr float kNotes[] = {0.22f, 0.26f, 0.2f, 0.3f, 0.24f, 0.28f};
    const float root = kRoots[Track - 1];
    // Major, minor, major, minor: a plain cadence per restaurant.
    const float steps[] = {1.0f, 1.26f, 1.5f, 2.0f, 0.89f, 1.12f, 1.33f, 1.78f,
                           0.75f, 0.94f, 1.12f, 1.5f, 0.84f, 1.0f, 1.26f, 1.68f};
    std::vector<float> pitches;
    for (int repeat = 0; repeat < 2; ++repeat)
        for (const float step : steps) pitches.push_back(root * step);
    return Ogg(Notes(pitches, kNotes[Track - 1], 7.0f, 0.22f));
}

const CContentModule kGameSoundsModule{
    "game_sounds",
    {},
    {},
    {
        {"Sound\\face_click.ogg", &FaceClick},
        {"Sound\\face_mouseover.ogg", &FaceOver},
        {"Sound\\face_fadein.ogg", &FaceIn},
        {"Sound\\face_fadeout.ogg", &FaceOut},
        {"Sound\\doorbell.ogg", &Doorbell},
        {"Sound\\bell.ogg", &Bell},
        {"Sound\\coin.ogg", &Coin},
        {"Sound\\action_money.ogg", &Money},
        {"Sound\\action_done.ogg", &Done},
        {"Sound\\action_itemway.ogg", &ItemWay},
        {"Sound\\action_stand.ogg", &Stand},
        {"Sound\\client_leave.ogg", &ClientLeave},
        {"Sound\\goal.ogg", &Goal},
        {"Sound\\restaurant_closed.ogg", &Closed},
        {"Sound\\map_stage.ogg", &MapStage},
        {"Sound\\trophy_bonusitem.ogg", &BonusItem},
        {"Sound\\stove_work.ogg", &StoveWork},
        {"Sound\\oven_work.ogg", &OvenWork},
        {"Sound\\action_move.ogg", &Move},
        {"Sound\\goal1.ogg", &RankGoal<1>},
        {"Sound\\goal2.ogg", &RankGoal<2>},
        {"Sound\\goal3.ogg", &RankGoal<3>},
        {"Sound\\Book_enter.ogg", &BookOpen},
        {"Sound\\Book_pages.ogg", &BookPages},
        {"Sound\\C_Speech_savory.ogg", &Speech<false, 0>},
        {"Sound\\C_Speech_Delectable.ogg", &Speech<false, 1>},
        {"Sound\\C_Speech_order.ogg", &Speech<false, 2>},
        {"Sound\\C_Speech_tasty.ogg", &Speech<false, 3>},
        {"Sound\\C_Speech_delicious.ogg", &Speech<false, 4>},
        {"Sound\\C_Speech_good.ogg", &Speech<false, 5>},
        // The blank at its end is part of the name the game asks for.
        {"Sound\\C_Speech_Scrumptious .ogg", &Speech<false, 6>},
        {"Sound\\C_Speech_yummy.ogg", &Speech<false, 7>},
        {"Sound\\L_Speech_cool.ogg", &Speech<true, 0>},
        {"Sound\\L_Speech_ingred.ogg", &Speech<true, 1>},
        {"Sound\\L_Speech_ok.ogg", &Speech<true, 2>},
        {"Sound\\L_Speech_good.ogg", &Speech<true, 3>},
        {"Sound\\L_Speech_nice.ogg", &Speech<true, 4>},
        {"Sound\\L_Speech_next.ogg", &Speech<true, 5>},
        {"Sound\\L_Speech_over.ogg", &Speech<true, 6>},
        {"Sound\\L_Speech_didit.ogg", &Speech<true, 7>},
        {"Sound\\L_Speech_perfect.ogg", &Speech<true, 8>},
        {"Sound\\L_Speech_no.ogg", &Speech<true, 9>},
        {"Sound\\L_Speech_doubt.ogg", &Speech<true, 10>},
        {"Sound\\L_Speech_dont.ogg", &Speech<true, 11>},
        {"Sound\\L_Speech_comeon.ogg", &Speech<true, 12>},
        {"Sound\\L_Speech_boring.ogg", &Speech<true, 13>},
        {"Sound\\L_Speech_waiting.ogg", &Speech<true, 14>},
        {"Sound\\music_1.ogg", &Music<1>},
        {"Sound\\music_2.ogg", &Music<2>},
        {"Sound\\music_3.ogg", &Music<3>},
        {"Sound\\music_4.ogg", &Music<4>},
        {"Sound\\music_5.ogg", &Music<5>},
        {"Sound\\music_6.ogg", &Music<6>},
    },
};

QX_CONTENT_MODULE(kGameSoundsModule);

}  // namespace
}  // namespace QX::Content
