// The story dialogs: the dialog layout with its balloons, phone, border and
// blender, the heroine and her eleven partners, the backgrounds of the
// stages and of the far ends of the phone calls, the two final pictures, the
// dialog sounds, and a text for every line of the story.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/builder/ContentModule.h"
#include "tools/builder/modules/StoryTexts.h"
#include "tools/writers/OggFile.h"

namespace QX::Content {
namespace {

// Paints the dialog's three sprite sheets, synthesises its four sounds and collects the story's
// texts, then hands all of it over in one module record. The figure and place tables drive the
// painters: a row's index decides its tile, so the order of the rows is part of the sheet's
// layout. The sounds are built as float samples at this rate and encoded as Ogg Vorbis. The texts
// come from a table of chapter lengths, from which the keys are generated and looked up one by
// one.
constexpr int kRate = 22050;
constexpr float kTwoPi = 6.2831853f;

// ---- characters: 64 x 128 tiles, eight to a row ----

struct tagFigure {
    // The colour at the top of the body; PaintFigure darkens it towards the bottom, so only one
    // shade is given here.
    std::uint32_t body;
    std::uint32_t hair;
    int hat;  // 0 none, 1 top hat, 2 turban, 3 fur cap, 4 crown
};

// In the order of their sprite infos: lili, jo, andy, enrique, rakorshi,
// akira, vinsent, henry, henry_2, henry_3, henry_4.
const tagFigure kFigures[] = {
    {Argb(255, 240, 150, 190), Argb(255, 250, 210, 90), 0},  {Argb(255, 230, 220, 60), Argb(255, 120, 70, 30), 0},
    {Argb(255, 220, 110, 70), Argb(255, 60, 40, 30), 1},     {Argb(255, 80, 130, 220), Argb(255, 20, 20, 20), 0},
    {Argb(255, 70, 170, 70), Argb(255, 30, 30, 30), 2},      {Argb(255, 240, 190, 40), Argb(255, 10, 10, 10), 0},
    {Argb(255, 210, 80, 190), Argb(255, 90, 50, 20), 1},     {Argb(255, 90, 180, 100), Argb(255, 200, 200, 200), 0},
    {Argb(255, 90, 180, 100), Argb(255, 200, 200, 200), 1},  {Argb(255, 50, 120, 60), Argb(255, 200, 200, 200), 4},
    {Argb(255, 90, 180, 100), Argb(255, 200, 200, 200), 3},
};

// Draws one figure inside the 64 x 128 tile whose corner is (left, top). The parts are painted
// from back to front: body, head over its upper edge, hair over the head, then eyes and hat.
// Changing that order would hide the hair or the hat behind the head.
void PaintFigure(CCanvas& c, int left, int top, const tagFigure& f) {
    const float x = static_cast<float>(left);
    const float y = static_cast<float>(top);
    const std::uint32_t skin = Argb(255, 250, 220, 190);
    c.RoundedRect(x + 12, y + 56, 40, 70, 12, f.body, Mix(f.body, Argb(255, 0, 0, 0), 0.35f));
    c.Disc(x + 32, y + 36, 18, skin, Mix(skin, Argb(255, 150, 100, 80), 0.5f));
    c.RoundedRect(x + 14, y + 16, 36, 12, 6, f.hair, f.hair);
    c.Disc(x + 25, y + 38, 2.5f, Argb(255, 30, 30, 40), Argb(255, 30, 30, 40));
    c.Disc(x + 39, y + 38, 2.5f, Argb(255, 30, 30, 40), Argb(255, 30, 30, 40));
    // A hat value without a case, such as 0, leaves the hair bare. The crown's star is centred 12
    // pixels down with a radius of 12, so it just reaches the top of the tile and cannot grow
    // without touching the row above.
    switch (f.hat) {
        case 1: c.RoundedRect(x + 20, y + 2, 24, 16, 2, Argb(255, 30, 30, 30), Argb(255, 60, 60, 60)); break;
        case 2: c.Disc(x + 32, y + 16, 14, Argb(255, 250, 250, 240), Argb(255, 210, 200, 170)); break;
        case 3: c.RoundedRect(x + 12, y + 4, 40, 18, 8, Argb(255, 160, 120, 80), Argb(255, 110, 80, 50)); break;
        case 4: c.Star(x + 32, y + 12, 12, 6, 5, Argb(255, 250, 210, 50)); break;
        default: break;
    }
}

// Index i lands in column i % 8 and row i / 8: figure 7 ends the first row at x = 448, and figure
// 8 starts the second at (0, 128). The eleven figures take tiles 0 to 10.
void PaintPersons(CCanvas& c) {
    int i = 0;
    for (const tagFigure& figure : kFigures) {
        PaintFigure(c, (i % 8) * 64, (i / 8) * 128, figure);
        ++i;
    }
    // The last picture: a red heart balloon on its string.
    const float x = 3 * 64;
    // Together with x = 192 this is tile 11, the first one after the figures. A twelfth figure in
    // the table would be painted on the same tile, so the balloon would have to move first.
    const float y = 128;
    c.Disc(x + 22, y + 40, 16, Argb(255, 240, 70, 80), Argb(255, 180, 30, 50));
    c.Disc(x + 42, y + 40, 16, Argb(255, 240, 70, 80), Argb(255, 180, 30, 50));
    c.Star(x + 32, y + 58, 20, 14, 3, Argb(255, 210, 40, 60));
    c.RoundedRect(x + 31, y + 76, 2, 48, 1, Argb(255, 90, 90, 90), Argb(255, 90, 90, 90));
}

// ---- backgrounds: 128 x 96 tiles, four to a row ----

struct tagPlace {
    // The colour of the upper 64 pixels at their top edge; PaintPlace lightens it towards the
    // horizon and darkens the ground colour towards the bottom.
    std::uint32_t sky;
    std::uint32_t ground;
    std::uint32_t mark;
    int shape;  // 0 room, 1 restaurant, 2 hills, 3 pyramid, 4 mountain, 5 ice
};

// trofy_dialog, back_2 to back_7, ded_back, back_egipt, back_tibet, back_polus.
const tagPlace kPlaces[] = {
    {Argb(255, 180, 140, 100), Argb(255, 120, 80, 50), Argb(255, 230, 200, 120), 0},
    {Argb(255, 230, 200, 160), Argb(255, 150, 90, 60), Argb(255, 200, 60, 50), 1},
    {Argb(255, 170, 210, 230), Argb(255, 60, 120, 170), Argb(255, 250, 250, 250), 1},
    {Argb(255, 240, 220, 130), Argb(255, 190, 110, 50), Argb(255, 90, 160, 80), 1},
    {Argb(255, 250, 190, 200), Argb(255, 110, 70, 100), Argb(255, 240, 80, 80), 1},
    {Argb(255, 200, 230, 190), Argb(255, 90, 130, 70), Argb(255, 250, 200, 60), 1},
    {Argb(255, 210, 190, 240), Argb(255, 80, 60, 120), Argb(255, 250, 230, 250), 1},
    {Argb(255, 150, 200, 250), Argb(255, 90, 150, 60), Argb(255, 120, 80, 40), 2},
    {Argb(255, 250, 220, 150), Argb(255, 230, 190, 110), Argb(255, 200, 160, 80), 3},
    {Argb(255, 140, 170, 230), Argb(255, 120, 110, 110), Argb(255, 250, 250, 255), 4},
    {Argb(255, 190, 220, 250), Argb(255, 235, 245, 255), Argb(255, 120, 170, 220), 5},
};

// Fills a 128 x 96 tile with 64 pixels of sky above 32 of ground, then adds the scene chosen by
// the shape. The mark colour is used by each scene for its own accent, such as the awning, the
// barn or the snow.
void PaintPlace(CCanvas& c, int left, int top, const tagPlace& p) {
    const float x = static_cast<float>(left);
    const float y = static_cast<float>(top);
    c.RoundedRect(x, y, 128, 64, 0, p.sky, Mix(p.sky, Argb(255, 255, 255, 255), 0.4f));
    c.RoundedRect(x, y + 64, 128, 32, 0, p.ground, Mix(p.ground, Argb(255, 0, 0, 0), 0.3f));
    switch (p.shape) {
        case 0:
            // The trophy room: panelled wall, a window, a bar.
            for (int i = 0; i < 4; ++i) c.RoundedFrame(x + 6 + 30 * i, y + 8, 26, 48, 3, 2, p.mark);
            // Painted after the four wall panels so that the window covers the parts of their
            // frames behind it.
            c.RoundedRect(x + 44, y + 14, 40, 24, 3, Argb(255, 170, 210, 240), Argb(255, 220, 240, 250));
            break;
        case 1:
            // A restaurant: striped awning, two tables.
            for (int i = 0; i < 8; ++i)
                c.RoundedRect(x + 16 * i, y + 6, 8, 16, 0, p.mark, Mix(p.mark, Argb(255, 0, 0, 0), 0.2f));
            c.Disc(x + 34, y + 74, 14, Argb(255, 250, 250, 250), Argb(255, 210, 210, 210));
            c.Disc(x + 94, y + 74, 14, Argb(255, 250, 250, 250), Argb(255, 210, 210, 210));
            break;
        case 2:
            // The old man's farm: hills and a barn.
            c.Disc(x + 30, y + 80, 40, Mix(p.ground, Argb(255, 255, 255, 255), 0.2f), p.ground);
            c.RoundedRect(x + 78, y + 36, 30, 30, 2, p.mark, Mix(p.mark, Argb(255, 0, 0, 0), 0.3f));
            break;
        case 3: c.Star(x + 64, y + 56, 40, 18, 3, p.mark); break;
        case 4:
            c.Star(x + 50, y + 62, 46, 16, 3, Argb(255, 110, 100, 120));
            // The small star sits on the tip of the large one and has to follow it, as it is the
            // mountain's bright summit.
            c.Star(x + 50, y + 36, 16, 8, 3, p.mark);
            break;
        case 5:
            c.Disc(x + 40, y + 70, 22, Argb(255, 255, 255, 255), p.mark);
            c.Disc(x + 92, y + 74, 16, Argb(255, 255, 255, 255), p.mark);
            break;
        default: break;
    }
    // Drawn last and for every shape, so this light disc also lies over the panels of the room and
    // the awnings of the restaurants.
    c.Disc(x + 112, y + 14, 8, Argb(255, 255, 250, 200), Argb(255, 250, 220, 120));
}

// The eleven places fill three rows of four, with the last tile of the third row empty: index 10
// lands at (2 * 128, 2 * 96) = (256, 192). Rows end at 288, which leaves space below on the 512
// pixel sheet for more places.
void PaintBacks(CCanvas& c) {
    int i = 0;
    for (const tagPlace& place : kPlaces) {
        PaintPlace(c, (i % 4) * 128, (i / 4) * 96, place);
        ++i;
    }
}

// ---- the layout's pieces ----

void PaintPieces(CCanvas& c) {
    // Balloons are drawn dark: the speaker's colour is added to them.
    c.RoundedRect(4, 4, 248, 72, 30, Argb(255, 40, 40, 40), Argb(255, 25, 25, 25));
    // The frame is pure black, so adding a speaker's colour to it gives that colour unchanged,
    // while the dark fill comes out slightly lighter.
    c.RoundedFrame(4, 4, 248, 72, 30, 3, Argb(255, 0, 0, 0));
    // The tail is a piece of its own, apart from the balloon, so it can be placed independently of
    // the balloon's body.
    c.Star(280, 24, 20, 8, 3, Argb(255, 40, 40, 40));
    c.RoundedRect(4, 84, 248, 72, 36, Argb(255, 60, 30, 40), Argb(255, 40, 20, 30));
    for (int i = 0; i < 6; ++i) c.Star(30.0f + 40.0f * static_cast<float>(i), 96, 7, 3, 5, Argb(255, 90, 50, 60));
    // The phone, the border bar and a white square.
    c.RoundedRect(308, 8, 56, 48, 10, Argb(255, 220, 40, 40), Argb(255, 150, 20, 20));
    c.Disc(336, 34, 12, Argb(255, 250, 250, 250), Argb(255, 200, 200, 200));
    c.RoundedRect(370, 0, 12, 128, 4, Argb(255, 250, 230, 170), Argb(255, 180, 140, 80));
    c.RoundedRect(384, 0, 32, 32, 0, Argb(255, 255, 255, 255), Argb(255, 255, 255, 255));
    // The final pictures: the heroine's restaurant at night, and the end.
    c.RoundedRect(0, 160, 128, 96, 0, Argb(255, 30, 30, 80), Argb(255, 80, 40, 120));
    // The product modulo 20 scatters the stars' heights without random numbers, so each build
    // paints the same sky: the offsets run 0, 7, 14, 1, 8, 15, 2, all above the building that
    // starts at y = 210.
    for (int i = 0; i < 7; ++i)
        c.Star(10.0f + 18.0f * static_cast<float>(i), 176.0f + static_cast<float>((i * 7) % 20), 4, 2, 5,
               Argb(255, 255, 250, 200));
    c.RoundedRect(30, 210, 68, 40, 4, Argb(255, 240, 200, 120), Argb(255, 200, 150, 80));
    c.RoundedRect(128, 160, 128, 96, 0, Argb(255, 250, 200, 120), Argb(255, 240, 120, 100));
    c.Star(192, 208, 40, 18, 5, Argb(255, 255, 250, 230));
}

// ---- sounds ----

std::vector<float> Tone(float seconds, float from, float to, float decay, float level) {
    // The length is cut to whole samples: 0.3 seconds at 22050 gives 6615.
    std::vector<float> out(static_cast<std::size_t>(seconds * kRate));
    float phase = 0.0f;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / kRate;
        // The phase is summed sample by sample because the pitch changes. Putting the gliding
        // frequency straight into sin(2 * pi * f * t) would move the pitch twice as far: a glide
        // from 300 to 700 Hz would end near 1100.
        phase += kTwoPi * (from + (to - from) * t / seconds) / kRate;
        // The first 5 ms rise from zero so that the sound does not start with a click. The decay
        // is per second: with 6 over 0.3 seconds the level falls to exp(-1.8), about a sixth.
        out[i] = level * std::min(1.0f, t / 0.005f) * std::exp(-decay * t) * std::sin(phase);
    }
    return out;
}

// Two bursts of a two-tone bell.
Bytes MakePhone() {
    // Each burst is 0.4 seconds of ringing and 0.2 of silence, so the whole sound lasts 1.2
    // seconds and ends silent. The time restarts with each burst, which makes the two identical.
    std::vector<float> out;
    for (int burst = 0; burst < 2; ++burst) {
        for (int i = 0; i < static_cast<int>(0.4f * kRate); ++i) {
            const float t = static_cast<float>(i) / kRate;
            // The two sines can add up to 2, so the factor 0.25 keeps the peak at 0.5. The level
            // switches every 25 ms between full and 0.3, giving the trill of a bell 20 times a
            // second.
            out.push_back(0.25f * (std::sin(kTwoPi * 440.0f * t) + std::sin(kTwoPi * 480.0f * t)) *
                          (std::fmod(t, 0.05f) < 0.025f ? 1.0f : 0.3f));
        }
        out.insert(out.end(), static_cast<std::size_t>(0.2f * kRate), 0.0f);
    }
    return WriteOggVorbis(out, kRate);
}

// Fading in and out use the same tone with its two frequencies swapped, so one rises and the other
// falls.
Bytes MakeFadeIn() { return WriteOggVorbis(Tone(0.3f, 300.0f, 700.0f, 6.0f, 0.3f), kRate); }
Bytes MakeFadeOut() { return WriteOggVorbis(Tone(0.3f, 700.0f, 300.0f, 6.0f, 0.3f), kRate); }
// The strong decay brings this 40 ms tick down to about 4 percent by its end, short enough to be
// repeated quickly.
Bytes MakeType() { return WriteOggVorbis(Tone(0.04f, 2400.0f, 1800.0f, 80.0f, 0.3f), kRate); }

// ---- texts ----

struct tagChapter {
    // The number that goes into the keys, as in "level_12_3"; the row's position in the table
    // plays no part in them.
    int chapter;
    int lines;
    // The line told in two parts, "_1" and "_2"; 0 for none.
    int split;
};

// The counts must match the keys the story is written under: a count too low leaves the last lines
// out without a message, while one too high adds lines that read as their key. The table yields
// 228 keys, 225 lines plus one more for each of the three that are split.
const tagChapter kChapters[] = {
    {0, 4, 0},   {1, 3, 0},   {2, 5, 0},   {3, 10, 2},  {4, 6, 0},   {5, 4, 2},   {6, 4, 0},   {7, 6, 0},
    {8, 9, 0},   {9, 8, 0},   {10, 6, 0},  {11, 7, 0},  {12, 11, 0}, {13, 10, 0}, {14, 5, 0},  {15, 7, 0},
    {16, 9, 0},  {17, 6, 0},  {18, 11, 0}, {19, 5, 0},  {20, 6, 0},  {21, 9, 0},  {22, 9, 0},  {23, 11, 0},
    {24, 8, 0},  {25, 6, 0},  {26, 9, 0},  {27, 9, 0},  {28, 22, 1},
};

// Builds the fixed interface texts first, then the chapters in table order, the bonus lines and
// the final one.
std::vector<CText> StoryTexts() {
    std::vector<CText> texts = {{"item_skip", "Passer"},
                                {"hint_skip", "Passer le dialogue"},
                                {"dialog.end", "Fin"},
                                {"dialog.thanks", "Merci d'avoir joué !"}};
    // A line not written yet still reads as its key, so the dialog shows something.
    const auto add = [&texts](const std::string& key) {
        // A null result means no text is written for the key. It is reported on stderr and the
        // build goes on.
        const char* written = StoryLine(key);
        if (!written) std::fprintf(stderr, "the story line \"%s\" has no text: it reads as its key\n", key.c_str());
        texts.push_back({key, written ? written : key});
    };
    for (const tagChapter& chapter : kChapters) {
        for (int line = 1; line <= chapter.lines; ++line) {
            const std::string key = "level_" + std::to_string(chapter.chapter) + "_" + std::to_string(line);
            // A split line has no text under its plain key. Chapter 3 gives level_3_1,
            // level_3_2_1, level_3_2_2 and then level_3_3, so a reader of these texts has to ask
            // for the two parts by name.
            if (line == chapter.split) {
                add(key + "_1");
                add(key + "_2");
            } else {
                add(key);
            }
        }
    }
    for (int bonus = 1; bonus <= 6; ++bonus) add("bonus_text_" + std::to_string(bonus));
    add("final_1");
    return texts;
}

// StoryTexts() runs while this constant is initialised, so its messages about unwritten lines
// appear then. The sounds are listed as functions and are not synthesised until they are called.
const CContentModule kDialogModule{
    "dialog",
    {
        {"dialog.persons", 512, 256, &PaintPersons},
        {"dialog.backs", 512, 512, &PaintBacks},
        {"dialog.pieces", 512, 256, &PaintPieces},
    },
    StoryTexts(),
    {
        {"Sound\\story_phone.ogg", &MakePhone},
        {"Sound\\story_fadein.ogg", &MakeFadeIn},
        {"Sound\\story_fadeout.ogg", &MakeFadeOut},
        {"Sound\\story_type.ogg", &MakeType},
    },
};

QX_CONTENT_MODULE(kDialogModule);

}  // namespace
}  // namespace QX::Content
