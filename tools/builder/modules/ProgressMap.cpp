// The progress map: the landscape with its seven restaurants, the medals,
// the level stars, the rank badges, the balloons, the six decorations of
// the finished stages, the map's particle effects and its sounds.
#include <cmath>
#include <vector>

#include "tools/builder/ContentModule.h"
#include "tools/writers/GamePresetFile.h"
#include "tools/writers/OggFile.h"

namespace QX::Content {
namespace {

// Generates a map screen's content in code: three painters fill canvases, seven functions
// synthesise sounds and six build particle presets. A module table at the end ties them together:
// it pairs each painter with a picture name and canvas size, each generator with a file name, and
// holds the French texts beside them. The painters draw opaque layers back to front, so their
// statement order decides what stays visible. The sounds share one sweep generator and this sample
// rate; the effects share one base preset, which two of them adjust before writing. Nothing is
// random, so the shapes and samples come out the same on each run.
constexpr int kRate = 22050;
// A full turn in radians, which converts a frequency in cycles per second into the phase step
// Sweep adds for each sample.
constexpr float kTwoPi = 6.2831853f;

// The restaurants' colours, one per stage: walls and roof.
constexpr std::uint32_t kWalls[7] = {Argb(255, 240, 220, 170), Argb(255, 200, 230, 250), Argb(255, 250, 200, 210),
                                     Argb(255, 210, 250, 200), Argb(255, 250, 240, 150), Argb(255, 220, 200, 250),
                                     Argb(255, 255, 255, 255)};
// Read with the same index as kWalls, so entry i of both tables describes one building. The sizes
// are fixed at seven: leaving out an initialiser would still compile and give that stage a colour
// of zero.
constexpr std::uint32_t kRoofs[7] = {Argb(255, 190, 60, 40),  Argb(255, 40, 90, 180),  Argb(255, 180, 40, 120),
                                     Argb(255, 40, 140, 60),  Argb(255, 200, 140, 20), Argb(255, 110, 60, 170),
                                     Argb(255, 200, 170, 40)};

// 400 x 300, drawn twice as large: meadows, a river, the paths between the
// restaurants.
void PaintLandscape(CCanvas& c) {
    // The ground has to come first, because it covers the whole canvas with opaque colour. River,
    // dots and paths follow in that order, so the paths run across the river like bridges.
    c.RoundedRect(0, 0, 400, 300, 0, Argb(255, 140, 200, 110), Argb(255, 90, 160, 80));
    c.RoundedRect(0, 128, 400, 22, 10, Argb(255, 110, 170, 230), Argb(255, 70, 130, 200));
    // Multiplying by 97 and 53 and wrapping at the canvas size scatters the dots without a random
    // generator. Dot 5, for example, lands at x = 485 % 400 = 85 and y = 265. Neither multiplier
    // shares a factor with its canvas side, so no two of the 40 dots have the same x or the same
    // y.
    for (int i = 0; i < 40; ++i) {
        const float x = static_cast<float>((i * 97) % 400);
        const float y = static_cast<float>((i * 53) % 300);
        // The second colour repeats the first with zero alpha, so only the opacity fades and the
        // hue stays put.
        c.Disc(x, y, 3, Argb(120, 70, 130, 60), Argb(0, 70, 130, 60));
    }
    // Paths from the middle square to the restaurants around it.
    const float ends[6][2] = {{100, 60}, {48, 144}, {290, 248}, {308, 55}, {85, 227}, {348, 141}};
    // Six end points are enough for seven restaurants, since (196, 140) is the start of each path.
    // Moving a restaurant means changing its end point here as well.
    for (const auto& end : ends) {
        for (int step = 0; step <= 20; ++step) {
            // Runs from 0 to 1 inclusive, so a disc sits exactly on both ends; step 10 of the
            // first path falls at (148, 100). The longest path, to (348, 141), is about 152 long,
            // which puts its discs 7.6 apart, just under their diameter of 8. A path longer than
            // 160 would break up into separate dots unless it gets more steps.
            const float t = static_cast<float>(step) / 20.0f;
            c.Disc(196 + (end[0] - 196) * t, 140 + (end[1] - 140) * t, 4, Argb(255, 220, 200, 150),
                   Argb(255, 200, 180, 130));
        }
    }
}

// 512 x 256: the seven restaurants, 112 x 96 each in cells of 128.
void PaintBuildings(CCanvas& c) {
    // Four cells to a row, so the seventh building ends the second row and the eighth cell stays
    // empty. Building 5 is in column 1 of row 1, which gives x = 136 and y = 144. The offsets of 8
    // and 16 centre the 112 x 96 box in its 128 cell and keep neighbours apart.
    for (int i = 0; i < 7; ++i) {
        const float x = static_cast<float>((i % 4) * 128 + 8);
        const float y = static_cast<float>((i / 4) * 128 + 16);
        // The lower shade is derived from the table colour by mixing in black, so a stage needs
        // just one wall entry and one roof entry.
        c.RoundedRect(x + 8, y + 36, 96, 60, 4, kWalls[i], Mix(kWalls[i], Argb(255, 0, 0, 0), 0.2f));
        c.RoundedFrame(x + 8, y + 36, 96, 60, 4, 2, Argb(255, 60, 40, 30));
        // Painted after the walls because it overlaps them by four rows, y + 36 to y + 40, and
        // hides the top edge of their frame. It is 16 wider than the walls, which gives eaves of 8
        // on each side.
        c.RoundedRect(x, y + 8, 112, 32, 10, kRoofs[i], Mix(kRoofs[i], Argb(255, 0, 0, 0), 0.3f));
        // Door and two windows.
        c.RoundedRect(x + 46, y + 62, 20, 34, 3, Argb(255, 120, 70, 40), Argb(255, 90, 50, 30));
        // The windows mirror each other about the building's middle at x + 56: one spans 18 to 38,
        // the other 74 to 94. The door, from 46 to 66, is centred on the same line and reaches
        // down to the foot of the walls.
        c.RoundedRect(x + 18, y + 50, 20, 18, 2, Argb(255, 160, 210, 250), Argb(255, 120, 170, 230));
        c.RoundedRect(x + 74, y + 50, 20, 18, 2, Argb(255, 160, 210, 250), Argb(255, 120, 170, 230));
    }
}

// 256 x 256: medal, stars, icon, badge and the six decorations.
void PaintPieces(CCanvas& c) {
    // The medal of a finished stage (0, 0, 64, 64).
    c.Disc(32, 32, 30, Argb(255, 250, 220, 90), Argb(255, 200, 140, 30));
    // Ring and star both lie inside the disc of radius 30 and must follow it, or the disc would
    // cover them.
    c.Ring(32, 32, 26, 2, Argb(255, 150, 90, 20));
    c.Star(32, 32, 18, 8, 5, Argb(255, 255, 250, 220));
    // The next level's star (64, 0, 32, 32), the last stage's gold star
    // (96, 0) and its level icon (128, 0).
    c.Star(80, 16, 15, 7, 5, Argb(255, 255, 255, 255));
    // Each star has an outer radius of 15 around the centre of a 32 x 32 cell, which leaves one
    // pixel free on each side, so that a cell cut out of the sheet carries nothing of its
    // neighbour.
    c.Star(112, 16, 15, 7, 5, Argb(255, 255, 190, 40));
    c.Ring(112, 16, 15, 2, Argb(255, 255, 120, 30));
    c.Disc(144, 16, 14, Argb(255, 120, 200, 255), Argb(255, 40, 110, 200));
    c.Ring(144, 16, 14, 2, Argb(255, 255, 255, 255));
    // The stars of levels won bronze, silver and gold (160, 0), (192, 0), (224, 0).
    c.Star(176, 16, 15, 7, 5, Argb(255, 205, 127, 50));
    // The three won stars differ in colour alone. Keeping their size and centring equal lets one
    // replace another without a visible shift.
    c.Star(208, 16, 15, 7, 5, Argb(255, 210, 215, 225));
    c.Star(240, 16, 15, 7, 5, Argb(255, 255, 215, 0));
    // The rank plaque (96, 64, 156, 96): wide enough inside its ring for a
    // rank's two lines.
    c.RoundedRect(98, 66, 152, 92, 18, Argb(255, 180, 60, 60), Argb(255, 110, 30, 30));
    // Inset by 3 on each side of the plaque: 98 + 3 = 101, 152 - 6 = 146 and 92 - 6 = 86. The
    // corner radius shrinks by the same 3, from 18 to 15, so the ring keeps an even distance
    // around the corners. Change the plaque and these numbers have to follow.
    c.RoundedFrame(101, 69, 146, 86, 15, 3, Argb(255, 250, 220, 120));
    // The decorations, 40 x 40 from (0, 192): painted house, house, lawn,
    // flower bed, fountain, balloons.
    const float y = 192;
    // Decoration n begins at x = 40 * n, and the numbers below have that offset worked in. Both
    // houses use one shape, the plain one moved right by 40; their roofs fill the full 40 of the
    // cell, so a wider roof would run into the next picture.
    c.RoundedRect(4, y + 12, 32, 26, 3, Argb(255, 250, 120, 200), Argb(255, 200, 60, 150));
    c.RoundedRect(0, y + 2, 40, 14, 6, Argb(255, 120, 50, 160), Argb(255, 80, 20, 120));
    c.RoundedRect(44, y + 12, 32, 26, 3, Argb(255, 230, 210, 180), Argb(255, 190, 160, 120));
    c.RoundedRect(40, y + 2, 40, 14, 6, Argb(255, 150, 60, 40), Argb(255, 110, 40, 20));
    c.RoundedRect(82, y + 20, 36, 18, 9, Argb(255, 60, 200, 60), Argb(255, 30, 140, 30));
    c.Disc(140, y + 26, 14, Argb(255, 120, 80, 40), Argb(255, 90, 60, 30));
    // Five flowers, 5 apart, alternate between two heights on the soil disc drawn just before. The
    // green channel climbs from 60 to 60 + 40 * 4 = 220; a sixth flower would reach 260, beyond
    // the 255 a channel can hold.
    for (int i = 0; i < 5; ++i) {
        c.Disc(130 + 5 * static_cast<float>(i), y + 20 + static_cast<float>(i % 2) * 6, 4,
               Argb(255, 255, 60 + 40 * i, 80), Argb(255, 200, 40, 60));
    }
    c.Disc(180, y + 28, 14, Argb(255, 180, 180, 190), Argb(255, 120, 120, 130));
    // The water goes over the stone basin, so the basin has to be drawn before it.
    c.Disc(180, y + 18, 8, Argb(255, 150, 210, 255), Argb(255, 80, 150, 230));
    c.Disc(212, y + 12, 9, Argb(255, 255, 80, 80), Argb(255, 200, 30, 30));
    c.Disc(228, y + 16, 9, Argb(255, 80, 160, 255), Argb(255, 30, 90, 200));
    // The yellow balloon overlaps the red and the blue one and is drawn last to sit in front of
    // them.
    c.Disc(220, y + 6, 8, Argb(255, 255, 230, 80), Argb(255, 220, 180, 30));
}

// A short sweep with a soft attack and an exponential decay.
std::vector<float> Sweep(float seconds, float from, float to, float decay, float level) {
    // The fraction of a sample is cut off: 0.15 s at 22050 gives 3307.5 and so 3307 samples. A
    // length of zero yields an empty sound and skips the loop with its division by seconds; a
    // negative length must not be passed, as its conversion to an unsigned size is undefined.
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // Adds up the phase sample by sample, because the pitch changes all the time. Taking the
        // sine of the current frequency times t instead would bend the sweep too far: from 900 to
        // 1800 it would end sounding at 2700. A falling sweep needs no special case, since to -
        // from is then negative.
        phase += kTwoPi * (from + (to - from) * t / seconds) / kRate;
        // The volume rises in a straight line over the first 0.01 s, about 220 samples, so the
        // sound does not start with a click. No factor exceeds 1 in size, so the peak stays within
        // level. There is no fade at the end: what remains depends on decay * seconds, for the
        // star exp(-3.2), about 4 percent. Keep that product up when making a sound shorter.
        out[i] = level * std::min(1.0f, t / 0.01f) * std::exp(-decay * t) * std::sin(phase);
    }
    return out;
}

// These generators take no arguments because the module table stores them as plain function
// pointers. kRate has to be the rate Sweep worked with; a different value here would change both
// pitch and length on playback.
Bytes StarSound() { return WriteOggVorbis(Sweep(0.4f, 900.0f, 1800.0f, 8.0f, 0.4f), kRate); }
Bytes RollSound() { return WriteOggVorbis(Sweep(0.15f, 400.0f, 700.0f, 20.0f, 0.3f), kRate); }
Bytes UpgradeSound() { return WriteOggVorbis(Sweep(0.8f, 300.0f, 900.0f, 3.0f, 0.4f), kRate); }
// The one sweep that falls, from 1500 down to 200, passing 850 halfway.
Bytes TeleportSound() { return WriteOggVorbis(Sweep(0.6f, 1500.0f, 200.0f, 4.0f, 0.35f), kRate); }
Bytes RankSound() { return WriteOggVorbis(Sweep(0.7f, 500.0f, 1000.0f, 4.0f, 0.4f), kRate); }
// Reaches the highest pitch of the set, 3200, well under the 11025 that this sample rate can
// represent.
Bytes BirdsSound() { return WriteOggVorbis(Sweep(0.3f, 2400.0f, 3200.0f, 10.0f, 0.2f), kRate); }
Bytes DolphinSound() { return WriteOggVorbis(Sweep(0.5f, 1200.0f, 2600.0f, 6.0f, 0.2f), kRate); }

// Additive sparks thrown out of a disc, a little longer-lived and larger
// than the kitchen's, in one even colour.
GamePresetSpec Sparkle(std::array<float, 4> colour, float rate, float speed, float radius) {
    // The shared preset has to be fetched first, as the assignments below replace some of its
    // values. The result is returned by value, so a caller can alter its own copy without touching
    // the other effects.
    GamePresetSpec s = SparkPreset(colour, rate, speed, radius);
    s.lifeMin = 0.5f;
    s.lifeMax = 1.0f;
    s.sizeB = 7.0f;
    s.colourVariance = 0.0f;
    return s;
}

Bytes RingEffect() {
    // The colour is four floats on a scale up to 255, not a packed Argb value as the painters use.
    GamePresetSpec s = Sparkle({255, 230, 120, 255}, 80, 10, 50);
    // Set after Sparkle returns and before the preset is written; a change made after
    // WriteGamePreset would not reach the file.
    s.spawnShape = 2;
    s.twinkle = 8.0f;
    return WriteGamePreset(s);
}
Bytes StarMapEffect() { return WriteGamePreset(Sparkle({255, 255, 200, 255}, 120, 80, 6)); }
Bytes SpecialEffect() {
    GamePresetSpec s = Sparkle({255, 150, 220, 255}, 30, 30, 250);
    s.spawnShape = 0;
    // Goes with the changed spawnShape above; no other effect here sets a height of its own.
    s.halfHeight = 200.0f;
    s.twinkle = 6.0f;
    return WriteGamePreset(s);
}
// The building's box is given by the map, so the area here is a placeholder.
Bytes ShowBuildEffect() { return WriteGamePreset(Sparkle({255, 255, 255, 255}, 60, 30, 40)); }
// The highest spawn rate of the six, 200, from a small radius of 8.
Bytes PersMoveEffect() { return WriteGamePreset(Sparkle({160, 220, 255, 255}, 200, 40, 8)); }
Bytes ShowRangEffect() { return WriteGamePreset(Sparkle({255, 200, 80, 255}, 150, 90, 30)); }

// The lists are matched by position: pictures, texts, then generated files. Each picture size must
// fit the coordinates its painter uses. In the texts "\\n" stores a backslash and an n, not a line
// feed, and accents are spelled as UTF-8 bytes. The literal is split in "\xA9""es" because a hex
// escape swallows every hex digit after it, and the e would count as one. The recommendations stop
// at rec_6, as no restaurant follows the seventh.
const CContentModule kProgressMapModule{
    "progress_map",
    {
        {"ProgressMap.landscape", 400, 300, &PaintLandscape},
        {"ProgressMap.buildings", 512, 256, &PaintBuildings},
        {"ProgressMap.pieces", 256, 256, &PaintPieces},
    },
    {
        {"ProgressMap.label_1", "1"},
        {"ProgressMap.label_2", "2"},
        {"ProgressMap.label_3", "3"},
        {"ProgressMap.label_4", "4"},
        {"ProgressMap.label_5", "5"},
        {"ProgressMap.label_6", "6"},
        {"ProgressMap.label_7", "7"},
        {"ProgressMap.rank_1", "Rang 1\\nCommis"},
        {"ProgressMap.rank_2", "Rang 2\\nAide"},
        {"ProgressMap.rank_3", "Rang 3\\nCuisini\xC3\xA8re"},
        {"ProgressMap.rank_4", "Rang 4\\nChef de partie"},
        {"ProgressMap.rank_5", "Rang 5\\nSous-chef"},
        {"ProgressMap.rank_6", "Rang 6\\nChef"},
        {"ProgressMap.rank_7", "Rang 7\\nGrand chef"},
        {"ProgressMap.rank_8", "Rang 8\\nChef \xC3\xA9toil\xC3\xA9"},
        {"ProgressMap.rec_1", "Restaurant 1 termin\xC3\xA9 !\\nLe restaurant 2 vous attend.\\n(cliquez)"},
        {"ProgressMap.rec_2", "Restaurant 2 termin\xC3\xA9 !\\nLe restaurant 3 vous attend.\\n(cliquez)"},
        {"ProgressMap.rec_3", "Restaurant 3 termin\xC3\xA9 !\\nLe restaurant 4 vous attend.\\n(cliquez)"},
        {"ProgressMap.rec_4", "Restaurant 4 termin\xC3\xA9 !\\nLe restaurant 5 vous attend.\\n(cliquez)"},
        {"ProgressMap.rec_5", "Restaurant 5 termin\xC3\xA9 !\\nLe restaurant 6 vous attend.\\n(cliquez)"},
        {"ProgressMap.rec_6", "Restaurant 6 termin\xC3\xA9 !\\nLe dernier restaurant vous attend.\\n(cliquez)"},
        {"map_hint_1", "Restaurant 1\\nla cr\xC3\xAAperie"},
        {"map_hint_2", "Restaurant 2\\nle caf\xC3\xA9"},
        {"map_hint_3", "Restaurant 3\\nla pizzeria"},
        {"map_hint_4", "Restaurant 4\\nle bistrot"},
        {"map_hint_5", "Restaurant 5\\nla brasserie"},
        {"map_hint_6", "Restaurant 6\\nle grand h\xC3\xB4tel"},
        {"map_hint_7", "Restaurant 7\\nle palais"},
        {"play_level", "Jouer le niveau"},
        {"replay_level", "Rejouer le niveau"},
        {"item_trophy", "Troph\xC3\xA9""es"},
        {"hint_menu", "Retour au titre"},
        {"hint_continue", "Jouer le prochain niveau"},
        {"hint_trophy", "La salle des troph\xC3\xA9""es"},
    },
    {
        {"Particle\\ring.fgp", &RingEffect},
        {"Particle\\star_map.fgp", &StarMapEffect},
        {"Particle\\pers_p.fgp", &SpecialEffect},
        {"Particle\\show_build.fgp", &ShowBuildEffect},
        {"Particle\\pers_move.fgp", &PersMoveEffect},
        {"Particle\\show_rang.fgp", &ShowRangEffect},
        {"Sound\\map_star.ogg", &StarSound},
        {"Sound\\action_roll.ogg", &RollSound},
        {"Sound\\map_upgrade.ogg", &UpgradeSound},
        {"Sound\\map_teleport.ogg", &TeleportSound},
        {"Sound\\map_rank.ogg", &RankSound},
        {"Sound\\map_birds.ogg", &BirdsSound},
        {"Sound\\map_dolphin.ogg", &DolphinSound},
    },
};

// The table has internal linkage, so no other source file can name it and this line is its only
// use. It must stay below the definition and inside the same namespace.
QX_CONTENT_MODULE(kProgressMapModule);

}  // namespace
}  // namespace QX::Content
