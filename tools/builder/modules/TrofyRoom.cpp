// The trophy room: the dining room picture, one tile that every furnishing
// and shop icon is tinted from, the badges, the selection light, the
// trophy picture of the four announcements, the sparkles and fountain
// particles, and the room's sounds (its sparkle sound comes with the level
// screens).
#include <cmath>
#include <vector>

#include "tools/builder/ContentModule.h"
#include "tools/writers/GamePresetFile.h"
#include "tools/writers/OggFile.h"

namespace QX::Content {
namespace {

constexpr int kRate = 22050;
constexpr float kTwoPi = 6.2831853f;

void PaintRoom(CCanvas& c) {
    c.RoundedRect(0, 0, 512, 512, 0, Argb(255, 120, 90, 70), Argb(255, 80, 60, 50));
    // The dado rail and skirting, so the bare room reads as a room.
    c.RoundedRect(0, 300, 512, 8, 0, Argb(255, 60, 40, 30), Argb(255, 60, 40, 30));
    c.RoundedRect(0, 400, 512, 112, 0, Argb(255, 70, 55, 45), Argb(255, 50, 40, 35));
}

// 256 x 256: the white tile (0, 0), the lock disc (64, 0), the sold star
// (128, 0), the glow (192, 0), the arrows (0, 64) and (64, 64), the cup (128, 64),
// the plain tile (0, 128).
void PaintPieces(CCanvas& c) {
    c.RoundedRect(2, 2, 60, 60, 10, Argb(255, 255, 255, 255), Argb(255, 215, 215, 215));
    c.RoundedFrame(2, 2, 60, 60, 10, 3, Argb(255, 120, 120, 120));
    c.Disc(96, 32, 14, Argb(255, 220, 40, 40), Argb(255, 150, 20, 20));
    c.RoundedRect(90, 24, 12, 16, 2, Argb(255, 255, 255, 255), Argb(255, 255, 255, 255));
    c.Star(160, 32, 16, 7, 5, Argb(255, 60, 200, 60));
    c.Disc(224, 32, 30, Argb(200, 255, 250, 180), Argb(0, 255, 230, 120));
    c.Disc(32, 96, 26, Argb(255, 240, 200, 90), Argb(255, 200, 150, 40));
    c.Star(26, 96, 14, 4, 3, Argb(255, 90, 50, 10));
    c.Disc(96, 96, 26, Argb(255, 240, 200, 90), Argb(255, 200, 150, 40));
    c.Star(102, 96, 14, 4, 3, Argb(255, 90, 50, 10));
    // The trophy, whole inside its 128 x 128 cell.
    c.Disc(192, 128, 50, Argb(255, 255, 220, 80), Argb(255, 200, 140, 20));
    c.Star(192, 128, 36, 16, 5, Argb(255, 255, 250, 220));
    // Without a frame or round corners: a floor or a wall stretched over the
    // room's width would show the small tile's corners as steps.
    c.RoundedRect(0, 128, 64, 64, 0, Argb(255, 255, 255, 255), Argb(255, 225, 225, 225));
}

// The room sets the area and the rate of each burst.
Bytes ShowTrofy() { return WriteGamePreset(SparkPreset({255, 245, 170, 255}, 10, 50, 0)); }
Bytes Fountain() {
    GamePresetSpec s = SparkPreset({150, 210, 255, 230}, 80, 20, 0);
    s.blend = 2;
    s.spawnShape = 0;
    s.velocityY = -200.0f;
    s.velocityMatrix = {1, 0, 0, 0, 1, 35};
    s.lifeMin = s.lifeMax = 1.3f;
    s.halfWidth = 6.0f;
    s.halfHeight = 2.0f;
    return WriteGamePreset(s);
}

std::vector<float> Tone(float seconds, std::initializer_list<float> frequencies, float decay, float level) {
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        float v = 0.0f;
        for (float f : frequencies) v += std::sin(kTwoPi * f * t);
        out[i] = level * std::min(1.0f, t / 0.005f) * std::exp(-decay * t) * v;
    }
    return out;
}

Bytes NewItem() { return WriteOggVorbis(Tone(0.4f, {523.3f, 659.3f, 784.0f}, 7.0f, 0.15f), kRate); }
Bytes Piano() { return WriteOggVorbis(Tone(1.2f, {261.6f, 329.6f, 392.0f}, 3.0f, 0.15f), kRate); }
// One second with a tick at its start: looped, it ticks once a second.
Bytes Clock() {
    std::vector<float> out = Tone(1.0f, {2000.0f}, 80.0f, 0.3f);
    return WriteOggVorbis(out, kRate);
}
// Soft noise that loops without a seam.
Bytes FountainSound() {
    std::vector<float> out(kRate);
    unsigned seed = 12345u;
    float low = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        seed = seed * 1103515245u + 12345u;
        const float white = static_cast<float>((seed >> 16) & 0x7FFF) / 16384.0f - 1.0f;
        low += (white - low) * 0.2f;
        out[i] = 0.15f * low;
    }
    return WriteOggVorbis(out, kRate);
}

const CContentModule kTrofyRoomModule{
    "trofyroom",
    {
        {"trofyroom.room", 512, 512, &PaintRoom},
        {"trofyroom.pieces", 256, 256, &PaintPieces},
    },
    {
        {"item_buy", "Acheter"},
        {"item_book", "Recettes"},
        {"item_exit", "Carte"},
        {"hint_book", "Ouvrir le livre de recettes"},
        {"hint_exit", "Retour à la carte"},
        {"trofyroom.blank", " "},
        {"trofyroom.money", "Argent : $"},
        {"trofy_name_1", "Parquet"},
        {"trofy_name_2", "Fenêtres neuves"},
        {"trofy_name_3", "Papier peint"},
        {"trofy_name_4", "Table ronde"},
        {"trofy_name_5", "Sol de marbre"},
        {"trofy_name_6", "Chaises"},
        {"trofy_name_7", "Service de table"},
        {"trofy_name_8", "Bouteilles"},
        {"trofy_name_9", "Bar"},
        {"trofy_name_10", "Applique"},
        {"trofy_name_11", "Nappe"},
        {"trofy_name_12", "Grande table"},
        {"trofy_name_13", "Vitrail"},
        {"trofy_name_14", "Fontaine"},
        {"trofy_name_15", "Bar à bouteilles"},
        {"trofy_name_16", "Bar à verres"},
        {"trofy_name_17", "Machine à café"},
        {"trofy_name_18", "Fauteuils"},
        {"trofy_name_19", "Ballons"},
        {"trofi_text_1", "L'horloge du chef !"},
        {"trofi_text_2", "La brouette du marché !"},
        {"trofi_text_3", "Le piano du salon !"},
        {"trofi_text_4", "La statue d'Aphrodite !"},
    },
    {
        {"Particle\\show_trofy.fgp", &ShowTrofy},
        {"Particle\\fontan3.fgp", &Fountain},
        {"Sound\\trophy_newitem.ogg", &NewItem},
        {"Sound\\trophy_piano.ogg", &Piano},
        {"Sound\\trophy_clock.ogg", &Clock},
        {"Sound\\trophy_fountain.ogg", &FountainSound},
    },
};

QX_CONTENT_MODULE(kTrofyRoomModule);

}  // namespace
}  // namespace QX::Content
