// The screens over a level: the seven characters of the stages, the icons
// of the statistics counters, the fireworks, the recipe book of the
// new-recipe page and the shade of the pause picture, with the sentences
// of the lost level, of the statistics and of the new recipes, and the
// sounds of the fireworks and of the new recipes.
#include <cmath>
#include <cstdint>
#include <vector>

#include "tools/builder/ContentModule.h"
#include "tools/writers/OggFile.h"

namespace QX::Content {
namespace {

constexpr int kRate = 22050;

// Three quick crackles of noise, each fading fast.
Bytes MakeFirecracks() {
    std::vector<float> out(static_cast<std::size_t>(0.6f * kRate));
    std::uint32_t seed = 12345;
    for (std::size_t i = 0; i < out.size(); ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float noise = static_cast<float>(seed >> 8) / 8388608.0f - 1.0f;
        const float t = std::fmod(static_cast<float>(i) / kRate, 0.2f);
        out[i] = 0.4f * std::exp(-30.0f * t) * noise;
    }
    return WriteOggVorbis(out, kRate);
}

// One character a stage: a body, a head and a hat, each stage its colour.
void PaintCharacter(CCanvas& c, float x, float y, std::uint32_t coat, std::uint32_t hat) {
    c.RoundedRect(x + 14, y + 40, 36, 52, 12, coat, Argb(255, 40, 40, 60));
    c.Disc(x + 32, y + 30, 14, Argb(255, 250, 220, 190), Argb(255, 220, 180, 150));
    c.Disc(x + 27, y + 28, 2, Argb(255, 30, 30, 30), Argb(255, 30, 30, 30));
    c.Disc(x + 37, y + 28, 2, Argb(255, 30, 30, 30), Argb(255, 30, 30, 30));
    c.RoundedRect(x + 18, y + 4, 28, 14, 6, hat, hat);
}

void PaintPieces(CCanvas& c) {
    const std::uint32_t coats[7] = {Argb(255, 220, 60, 60),  Argb(255, 60, 140, 220), Argb(255, 60, 180, 90),
                                    Argb(255, 230, 170, 40), Argb(255, 150, 80, 200), Argb(255, 40, 180, 180),
                                    Argb(255, 240, 120, 170)};
    for (int i = 0; i < 7; ++i) {
        const float x = static_cast<float>((i % 4) * 64);
        const float y = static_cast<float>((i / 4) * 96);
        PaintCharacter(c, x, y, coats[i], Argb(255, 250, 250, 250));
    }
    // Fireworks: a bright star on a glow.
    c.Disc(224, 128, 30, Argb(200, 255, 240, 160), Argb(0, 255, 120, 40));
    c.Star(224, 128, 28, 8, 8, Argb(255, 255, 250, 200));
    // Counter icons: heart, dish, coin, ribbon.
    c.Disc(10, 206, 7, Argb(255, 230, 40, 70), Argb(255, 180, 20, 40));
    c.Disc(22, 206, 7, Argb(255, 230, 40, 70), Argb(255, 180, 20, 40));
    c.Star(16, 215, 10, 6, 3, Argb(255, 210, 30, 60));
    c.Disc(48, 208, 14, Argb(255, 250, 250, 245), Argb(255, 190, 190, 200));
    c.Disc(80, 208, 13, Argb(255, 250, 220, 90), Argb(255, 200, 150, 30));
    c.Star(112, 208, 14, 6, 5, Argb(255, 120, 200, 250));
    // The recipe book.
    c.RoundedRect(132, 196, 56, 56, 6, Argb(255, 160, 70, 40), Argb(255, 110, 40, 20));
    c.RoundedRect(140, 204, 40, 40, 4, Argb(255, 250, 240, 210), Argb(255, 230, 215, 180));
    // The pause shade: plain dark.
    c.RoundedRect(200, 200, 16, 16, 0, Argb(255, 10, 10, 30), Argb(255, 10, 10, 30));
}

const CContentModule kLevelScreensModule{
    "levelscreens",
    {
        {"levelscreens.pieces", 256, 256, &PaintPieces},
    },
    {
        {"levelscreens.blank", " "},
        {"levelscreens.pause", "Pause"},
        {"item_hint", "Astuce"},
        {"lose_1_1", "Les clients sont partis\\nsans manger."},
        {"lose_1_2", "Le petit restaurant\\nattendra demain."},
        {"lose_2_1", "Trop de tables vides\\nce soir."},
        {"lose_2_2", "Le quartier a faim :\\nrecommencez !"},
        {"lose_3_1", "La mer était calme,\\nla salle aussi."},
        {"lose_3_2", "Le poisson attendra\\nun meilleur jour."},
        {"lose_4_1", "Les gourmets\\nsont déçus."},
        {"lose_4_2", "Encore un effort\\nen cuisine !"},
        {"lose_5_1", "Le grand restaurant\\na perdu sa soirée."},
        {"lose_5_2", "Les critiques\\nreviendront."},
        {"lose_6_1", "Le palace\\nreste sur sa faim."},
        {"lose_6_2", "Les invités\\nsont partis tôt."},
        {"lose_7_1", "Le concours\\nn'est pas fini."},
        {"lose_7_2", "Le jury\\nattend mieux."},
        {"statistic_1", "Bravo ! Niveau "},
        {"statistic_2", "Très bien ! Niveau "},
        {"statistic_3", "Superbe ! Niveau "},
        {"statistic_4", "Parfait ! Niveau "},
        {"cmplete_text", "réussi"},
        {"recipe", "Une nouvelle recette\\ndans le livre !"},
        {"recipes", "{0} nouvelles recettes\\ndans le livre !"},
    },
    {
        {"Sound\\firecracks.ogg", &MakeFirecracks},
        // "trophy_bonusitem" comes with the trophy room's sounds.
    },
};

QX_CONTENT_MODULE(kLevelScreensModule);

}  // namespace
}  // namespace QX::Content
