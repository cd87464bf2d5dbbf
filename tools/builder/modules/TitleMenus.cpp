// The title screen and the menus over it: the title's background, a light
// ray, the comic's pictures, the dishes of the carousel, the high-score
// stripe and the menu selector, with the buttons' labels and the pages' texts.
#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

// Paints four sheets of title and comic art in code and lists them, with the French menu texts, in
// one module table. Each of the four painters named in that table draws on its own canvas at fixed
// pixel positions, so moving a piece changes where it lies on its sheet. Shapes are laid from back
// to front, and later calls cover earlier ones, so the order of calls is part of each picture. The
// comic painter hands each scene the corner of its cell, and the scenes share the helpers for the
// figure, the caption strip and the frame.
const std::uint32_t kCream = Argb(255, 250, 240, 214);
const std::uint32_t kInk = Argb(255, 50, 30, 18);
// Shared by the standing figure, the sleeper in the bedroom and, for the skin, Henry, so a change
// here keeps the characters alike from picture to picture.
const std::uint32_t kSkin = Argb(255, 250, 215, 185);
const std::uint32_t kHair = Argb(255, 120, 70, 30);
const std::uint32_t kDress = Argb(255, 210, 60, 80);
const std::uint32_t kWhite = Argb(255, 255, 255, 255);

// 800 x 600: a warm papered wall at evening, a glow behind the logo, and a checked
// tablecloth along the bottom, under the buttons.
void PaintBackground(CCanvas& c) {
    // The wall runs down to 470, behind the shelf's edge (462 to 474), so no gap can show between
    // them.
    c.RoundedRect(0, 0, 800, 470, 0, Argb(255, 58, 30, 52), Argb(255, 150, 72, 46));
    // Striped wallpaper, fainter towards the bottom.
    for (int stripe = 0; stripe < 20; ++stripe)
        c.RoundedRect(12.0f + 40.0f * static_cast<float>(stripe), 0, 16, 462, 0, Argb(30, 255, 220, 160),
                      Argb(10, 255, 220, 160));
    // Six discs with radii 250, 214, 178, 142, 106 and 70 share one centre. Their faint colours
    // add up where they overlap, so the glow grows stronger inwards without any one disc being
    // bright.
    for (int ring = 0; ring < 6; ++ring)
        c.Disc(400, 180, 250.0f - 36.0f * static_cast<float>(ring), Argb(26, 255, 214, 140), Argb(0, 255, 214, 140));
    // The shelf's edge above the cloth.
    c.RoundedRect(0, 462, 800, 12, 0, Argb(255, 110, 64, 34), Argb(255, 70, 38, 20));
    c.RoundedRect(0, 474, 800, 126, 0, Argb(255, 238, 226, 204), Argb(255, 214, 198, 170));
    // Only the cells with an even sum of row and column are painted; the pale cloth below serves
    // as the other colour. Cell (0, 0) is red, (0, 1) stays pale and (1, 1) is red again at x 40,
    // y 506. Four rows of 32 make 128 pixels, enough for the cloth's 126.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 20; ++col)
            if ((row + col) % 2 == 0)
                c.RoundedRect(40.0f * static_cast<float>(col), 474.0f + 32.0f * static_cast<float>(row), 40, 32, 0,
                              Argb(255, 186, 52, 46), Argb(255, 160, 40, 36));
    // The shelf's shadow fades from alpha 90 to 0 within six pixels. It comes after the checks so
    // that it darkens red and pale cells alike.
    c.RoundedRect(0, 474, 800, 6, 0, Argb(90, 0, 0, 0), Argb(0, 0, 0, 0));
}

// The pieces share one 256 x 256 sheet and must not overlap: the ray fills columns 0 to 15, the
// dream starts at x 16 and ends at 176, the selector star spans 178 to 222, and the stripe lies
// below them from y 128.
void PaintPieces(CCanvas& c) {
    // The ray: a pale beam, brightest along its middle.
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 16; ++x) {
            // The distance is counted from the middle pair of columns, so the beam is symmetrical
            // over an even width. Columns 7 and 8 give 1, while columns 0 and 15 give 1 - 7/8 =
            // 0.125.
            const float edge = 1.0f - static_cast<float>(x > 7 ? x - 8 : 7 - x) / 8.0f;
            // Alpha goes from 90 in the middle to 11 at the borders (11.25 cut to a whole number),
            // so the beam never quite reaches zero inside its 16 columns.
            c.Blend(x, y, Argb(static_cast<int>(90.0f * edge), 255, 240, 190));
        }
    }
    // The dream of the comic's first picture: a golden dish in a dreamy sky.
    c.RoundedRect(16, 0, 160, 120, 30, Argb(255, 120, 160, 230), Argb(255, 230, 190, 220));
    c.RoundedFrame(16, 0, 160, 120, 30, 4, kWhite);
    c.Disc(96, 64, 34, Argb(255, 250, 250, 245), Argb(255, 200, 200, 210));
    c.Disc(96, 64, 24, Argb(255, 250, 230, 150), Argb(255, 200, 150, 60));
    c.Star(96, 64, 18, 8, 5, kWhite);
    // The stars stand at x 36, 66, 96, 126 and 156, with y alternating between 20 and 28. The
    // middle one reaches down to 25, just clear of the plate, whose top is at 30.
    for (int i = 0; i < 5; ++i) c.Star(36.0f + 30.0f * static_cast<float>(i), 20.0f + 8.0f * static_cast<float>(i % 2), 5, 2, 5, kWhite);
    // The stripe under a new high score, dark enough for the row's cream and
    // gold texts, and the selector.
    c.RoundedRect(16, 128, 240, 24, 10, Argb(220, 190, 60, 40), Argb(220, 150, 40, 28));
    c.RoundedFrame(16, 128, 240, 24, 10, 1.5f, Argb(255, 250, 200, 90));
    c.Star(200, 88, 22, 9, 5, Argb(255, 250, 200, 60));
}

// The heroine as a small figure standing at (x, y) (her feet), `size` tall.
void Figure(CCanvas& c, float x, float y, float size, std::uint32_t dress) {
    // All measures below are in units of 1/128 of the size, so the figure scales as a whole. The
    // hair tops out at 126 units: for size 190 a unit is about 1.48 pixels and the head ends about
    // 187 pixels above the feet.
    const float u = size / 128.0f;
    c.RoundedRect(x - 7 * u, y - 30 * u, 5 * u, 30 * u, 2 * u, kSkin, kSkin);
    c.RoundedRect(x + 2 * u, y - 30 * u, 5 * u, 30 * u, 2 * u, kSkin, kSkin);
    // The dress reaches down to 28 units above the feet while the legs start at 30, so it hides
    // their upper ends and no gap opens at small sizes.
    c.RoundedRect(x - 18 * u, y - 94 * u, 36 * u, 66 * u, 12 * u, dress, Mix(dress, Argb(255, 0, 0, 0), 0.3f));
    c.RoundedRect(x - 12 * u, y - 78 * u, 24 * u, 44 * u, 6 * u, kWhite, Argb(255, 225, 225, 230));
    // The hair is a larger disc set three units higher than the face drawn over it, which leaves a
    // rim 7 units wide on top and almost none under the chin.
    c.Disc(x, y - 110 * u, 16 * u, kHair, Argb(255, 90, 50, 20));
    c.Disc(x, y - 107 * u, 12 * u, kSkin, Mix(kSkin, Argb(255, 80, 50, 30), 0.2f));
    c.Disc(x - 5 * u, y - 108 * u, 1.6f * u, kInk, kInk);
    c.Disc(x + 5 * u, y - 108 * u, 1.6f * u, kInk, kInk);
}

// The cream strip at the bottom of a comic picture, where its caption goes.
void Caption(CCanvas& c, float ox, float oy) {
    // The strip ends at 378, level with the inner line drawn by PictureFrame, and has the same
    // left and right edges. Scenery that should stay visible has to end above 318.
    c.RoundedRect(ox + 6, oy + 318, 500, 60, 10, kCream, Argb(255, 236, 222, 190));
    c.RoundedFrame(ox + 6, oy + 318, 500, 60, 10, 2, Argb(255, 150, 100, 50));
}

// Draws a broad pale border and a thin dark line inside it. The scenes call it last, after the
// caption, so that it covers whatever touches their edges; both rectangles lie within the 512 x
// 384 cell.
void PictureFrame(CCanvas& c, float ox, float oy) {
    c.RoundedFrame(ox + 1, oy + 1, 510, 382, 14, 5, Argb(255, 250, 230, 170));
    c.RoundedFrame(ox + 6, oy + 6, 500, 372, 10, 2, Argb(255, 90, 50, 24));
}

// Night: Lili asleep, with room above her for the dream picture.
void PaintBedroom(CCanvas& c, float ox, float oy) {
    c.RoundedRect(ox, oy, 512, 384, 14, Argb(255, 30, 36, 80), Argb(255, 60, 50, 100));
    c.RoundedRect(ox + 40, oy + 40, 130, 110, 8, Argb(255, 16, 20, 50), Argb(255, 30, 40, 90));
    c.RoundedFrame(ox + 40, oy + 40, 130, 110, 8, 6, Argb(255, 140, 100, 70));
    c.Disc(ox + 130, oy + 80, 20, Argb(255, 255, 250, 210), Argb(255, 240, 220, 150));
    // A disc in the night's colour, shifted 10 right and 6 up, covers most of the moon and leaves
    // a crescent on its lower left.
    c.Disc(ox + 140, oy + 74, 17, Argb(255, 20, 26, 60), Argb(255, 28, 36, 84));
    c.Star(ox + 70, oy + 70, 5, 2, 5, kWhite);
    c.Star(ox + 90, oy + 120, 4, 2, 5, kWhite);
    // The bed, its pillow and the sleeper under her blanket.
    c.RoundedRect(ox + 40, oy + 230, 300, 70, 10, Argb(255, 140, 90, 50), Argb(255, 100, 60, 30));
    c.RoundedRect(ox + 30, oy + 180, 24, 120, 8, Argb(255, 120, 76, 40), Argb(255, 90, 56, 28));
    c.RoundedRect(ox + 60, oy + 200, 80, 36, 16, Argb(255, 250, 250, 255), Argb(255, 220, 220, 235));
    c.Disc(ox + 100, oy + 204, 22, kHair, Argb(255, 90, 50, 20));
    c.Disc(ox + 104, oy + 208, 17, kSkin, Mix(kSkin, Argb(255, 80, 50, 30), 0.2f));
    // Flat bars in place of the round eyes of Figure make the eyes look closed.
    c.RoundedRect(ox + 96, oy + 206, 9, 2, 1, kInk, kInk);
    c.RoundedRect(ox + 108, oy + 206, 9, 2, 1, kInk, kInk);
    // The blanket starts at x 120, where the face ends at 121, so it meets the sleeper's chin. It
    // takes the dress colour that Lili wears in the other pictures.
    c.RoundedRect(ox + 120, oy + 214, 210, 40, 18, kDress, Mix(kDress, Argb(255, 0, 0, 0), 0.3f));
    // Bubbles rising to the dream.
    c.Disc(ox + 150, oy + 180, 7, Argb(230, 255, 255, 255), Argb(200, 230, 230, 250));
    c.Disc(ox + 190, oy + 150, 10, Argb(230, 255, 255, 255), Argb(200, 230, 230, 250));
    c.Disc(ox + 240, oy + 120, 14, Argb(230, 255, 255, 255), Argb(200, 230, 230, 250));
    // Only the outline of the dream is painted here. Its 184 x 136 leave a margin of 12 pixels at
    // the sides and 8 above and below around the 160 x 120 dream from PaintPieces; change both
    // sizes together.
    c.RoundedFrame(ox + 312, oy + 24, 184, 136, 34, 3, Argb(150, 255, 255, 255));
    Caption(c, ox, oy);
    PictureFrame(c, ox, oy);
}

// The grandfather's kitchen: Henry in his toque, little Lili at the pot.
void PaintLesson(CCanvas& c, float ox, float oy) {
    c.RoundedRect(ox, oy, 512, 384, 14, Argb(255, 230, 220, 190), Argb(255, 200, 180, 140));
    // Tiles of 56 x 42 are set 62 and 48 apart, so six pixels of the wall show between them as
    // joints. The last column ends at 498, inside the frame.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 8; ++col)
            c.RoundedRect(ox + 8 + 62.0f * static_cast<float>(col), oy + 10 + 48.0f * static_cast<float>(row), 56, 42, 5,
                          Argb(255, 180, 214, 220), Argb(255, 150, 190, 200));
    // The stove and the pot with its steam.
    c.RoundedRect(ox + 200, oy + 220, 200, 100, 6, Argb(255, 80, 80, 90), Argb(255, 50, 50, 60));
    c.RoundedRect(ox + 250, oy + 170, 100, 56, 14, Argb(255, 200, 70, 40), Argb(255, 140, 40, 20));
    c.RoundedRect(ox + 240, oy + 164, 120, 14, 7, Argb(255, 60, 60, 60), Argb(255, 30, 30, 30));
    for (int puff = 0; puff < 3; ++puff)
        c.Disc(ox + 280.0f + 20.0f * static_cast<float>(puff), oy + 140.0f - 16.0f * static_cast<float>(puff % 2), 14,
               Argb(210, 255, 255, 255), Argb(60, 240, 240, 240));
    // Henry: a tall cook with a white toque and a grey moustache.
    const float hx = ox + 140, hy = oy + 318;
    // Henry is built upwards from his feet at (hx, hy), which rest on the caption's upper edge;
    // moving that point moves all of him.
    c.RoundedRect(hx - 26, hy - 150, 52, 150, 16, kWhite, Argb(255, 215, 215, 225));
    c.RoundedRect(hx - 18, hy - 120, 36, 10, 4, Argb(255, 200, 40, 40), Argb(255, 160, 30, 30));
    c.Disc(hx, hy - 170, 20, kSkin, Mix(kSkin, Argb(255, 80, 50, 30), 0.2f));
    c.RoundedRect(hx - 12, hy - 164, 24, 7, 3, Argb(255, 190, 190, 190), Argb(255, 160, 160, 160));
    c.Disc(hx - 7, hy - 174, 2, kInk, kInk);
    c.Disc(hx + 7, hy - 174, 2, kInk, kInk);
    // The toque's band reaches 8 pixels below the top of the head, and the two discs after it
    // overlap the band to form the puffed crown.
    c.RoundedRect(hx - 22, hy - 218, 44, 36, 8, kWhite, Argb(255, 230, 230, 236));
    c.Disc(hx - 12, hy - 220, 14, kWhite, Argb(255, 235, 235, 240));
    c.Disc(hx + 12, hy - 220, 14, kWhite, Argb(255, 235, 235, 240));
    // Little Lili on a stool beside the pot.
    c.RoundedRect(ox + 360, oy + 270, 60, 48, 6, Argb(255, 150, 100, 60), Argb(255, 110, 70, 40));
    // The feet are at 272, two pixels below the stool's top, so she stands on it without a gap.
    // Size 100, against 190 and 150 in the later pictures, makes her a child.
    Figure(c, ox + 390, oy + 272, 100, kDress);
    Caption(c, ox, oy);
    PictureFrame(c, ox, oy);
}

// The cooking school's day of diplomas: Lili holds hers up under confetti.
void PaintDiploma(CCanvas& c, float ox, float oy) {
    c.RoundedRect(ox, oy, 512, 384, 14, Argb(255, 90, 40, 60), Argb(255, 160, 80, 70));
    c.RoundedRect(ox + 10, oy + 10, 492, 40, 8, Argb(255, 170, 40, 50), Argb(255, 130, 30, 40));
    // Eight discs centred on the curtain's lower edge hang 26 pixels below it as scallops, from x
    // 14 to 500.
    for (int fold = 0; fold < 8; ++fold)
        c.Disc(ox + 40.0f + 62.0f * static_cast<float>(fold), oy + 50, 26, Argb(255, 170, 40, 50), Argb(255, 130, 30, 40));
    c.RoundedRect(ox + 60, oy + 270, 392, 50, 4, Argb(255, 120, 80, 44), Argb(255, 86, 54, 28));
    // Figure has no arms, so the raised arm is added separately below. It overlaps the right side
    // of the dress at this size and position, and must be moved along with the figure.
    Figure(c, ox + 256, oy + 276, 190, kDress);
    // The diploma, rolled, with its ribbon, held high.
    c.RoundedRect(ox + 278, oy + 96, 16, 56, 8, kSkin, kSkin);
    c.RoundedRect(ox + 290, oy + 78, 84, 22, 11, kCream, Argb(255, 230, 210, 170));
    c.RoundedRect(ox + 326, oy + 76, 12, 26, 3, Argb(255, 200, 40, 40), Argb(255, 160, 30, 30));
    // The hand is painted after the diploma so that it covers the roll's left end and seems to
    // grip it.
    c.Disc(ox + 286, oy + 94, 9, kSkin, kSkin);
    const std::uint32_t colours[] = {Argb(255, 250, 210, 70), Argb(255, 120, 200, 240), Argb(255, 250, 140, 170),
                                     Argb(255, 150, 220, 120)};
    // Multiplying by 97 and 53 and taking the remainder scatters the confetti without a random
    // source, so each run gives the same picture. Piece 5 lands at x 40 + 55 and y 80 + 95 in the
    // second colour. The lowest possible tip, 256, stays above the stage at 270.
    for (int i = 0; i < 18; ++i) {
        const float x = ox + 40.0f + static_cast<float>((i * 97) % 430);
        const float y = oy + 80.0f + static_cast<float>((i * 53) % 170);
        c.Star(x, y, 7, 3, 5, colours[i % 4]);
    }
    Caption(c, ox, oy);
    PictureFrame(c, ox, oy);
}

// A street at dusk with seven restaurants, and Lili with her suitcase.
void PaintStreet(CCanvas& c, float ox, float oy) {
    c.RoundedRect(ox, oy, 512, 384, 14, Argb(255, 250, 170, 110), Argb(255, 120, 90, 150));
    const std::uint32_t fronts[] = {Argb(255, 220, 90, 70),  Argb(255, 90, 150, 200), Argb(255, 240, 200, 90),
                                    Argb(255, 120, 180, 110), Argb(255, 200, 120, 180), Argb(255, 230, 150, 70),
                                    Argb(255, 150, 120, 220)};
    // The count must match the seven colours in fronts. The houses are 66 wide and 70 apart, so
    // the last one ends at 498.
    for (int shop = 0; shop < 7; ++shop) {
        const float x = ox + 12.0f + 70.0f * static_cast<float>(shop);
        // The roofs step through 90, 114 and 138 and start over, which keeps the row from looking
        // flat.
        const float top = oy + 90.0f + 24.0f * static_cast<float>(shop % 3);
        // The height is worked out from the roof so that each front ends at 310: a roof at 114
        // gives 320 - 114 - 10 = 196. The door below uses the same sum with its own offset and
        // ends there too.
        c.RoundedRect(x, top, 66, 320 - (top - oy) - 10, 4, fronts[shop], Mix(fronts[shop], Argb(255, 0, 0, 0), 0.35f));
        c.RoundedRect(x + 8, top + 20, 50, 40, 4, Argb(255, 255, 236, 160), Argb(255, 240, 200, 110));
        for (int stripe = 0; stripe < 4; ++stripe)
            c.RoundedRect(x + 2 + 16.0f * static_cast<float>(stripe), top + 70, 14, 16, 3,
                          stripe % 2 ? kWhite : Mix(fronts[shop], Argb(255, 0, 0, 0), 0.2f), Argb(255, 230, 230, 230));
        c.RoundedRect(x + 20, top + 96, 26, 320 - (top - oy) - 106, 3, Argb(255, 90, 56, 30), Argb(255, 60, 36, 20));
    }
    // The pavement covers 300 to 320 and so hides the lower ends of fronts and doors; it has to
    // follow the loop.
    c.RoundedRect(ox + 6, oy + 300, 500, 20, 0, Argb(255, 110, 100, 110), Argb(255, 80, 74, 84));
    Figure(c, ox + 250, oy + 312, 150, kDress);
    c.RoundedRect(ox + 272, oy + 262, 44, 40, 6, Argb(255, 150, 90, 40), Argb(255, 110, 60, 26));
    c.RoundedRect(ox + 286, oy + 254, 16, 10, 4, Argb(255, 80, 50, 24), Argb(255, 80, 50, 24));
    Caption(c, ox, oy);
    PictureFrame(c, ox, oy);
}

// Four pictures of 512 x 384: the first two above, the last two below.
void PaintComic(CCanvas& c) {
    // The cells fill 1024 x 768 of the square sheet, and its last 256 rows stay unpainted. The
    // order matches the caption texts comic_1 to comic_4.
    PaintBedroom(c, 0, 0);
    PaintLesson(c, 512, 0);
    PaintDiploma(c, 0, 384);
    PaintStreet(c, 512, 384);
}

// Nine dishes of the carousel, 80 pixels apart: a plate and what lies on it.
void PaintDishes(CCanvas& c) {
    for (int dish = 0; dish < 9; ++dish) {
        // Column and row come from the remainder and the quotient by three: dish 5 sits in column
        // 2, row 1, with its centre at (200, 120). Plates of radius 36 leave 8 pixels between
        // neighbours.
        const float cx = 40.0f + 80.0f * static_cast<float>(dish % 3);
        const float cy = 40.0f + 80.0f * static_cast<float>(dish / 3);
        c.Disc(cx, cy, 36, Argb(255, 252, 252, 248), Argb(255, 190, 190, 200));
        c.Ring(cx, cy, 27, 1.5f, Argb(255, 170, 170, 185));
        switch (dish) {
            case 0:  // a pizza
                c.Disc(cx, cy, 24, Argb(255, 240, 190, 90), Argb(255, 200, 130, 50));
                c.Disc(cx, cy, 19, Argb(255, 220, 70, 40), Argb(255, 190, 50, 30));
                // Remainders give fixed, uneven offsets from -11 to 10 around the centre, starting
                // with (-11, -11) and (-4, 2). The salad and the pasta are strewn in the same way.
                for (int i = 0; i < 5; ++i)
                    c.Disc(cx + ((i * 7) % 22) - 11, cy + ((i * 13) % 22) - 11, 3.5f, Argb(255, 250, 240, 200), kCream);
                break;
            case 1:  // a crêpe, folded
                c.RoundedRect(cx - 22, cy - 14, 44, 28, 12, Argb(255, 240, 200, 110), Argb(255, 210, 150, 60));
                c.RoundedRect(cx - 10, cy - 6, 20, 12, 5, Argb(255, 120, 60, 30), Argb(255, 90, 40, 20));
                break;
            case 2:  // a salad
                // The farthest leaf, at (-14, -14), reaches about 30 pixels from the centre, still
                // within the plate's 36.
                for (int i = 0; i < 6; ++i)
                    c.Disc(cx + ((i * 11) % 28) - 14, cy + ((i * 17) % 28) - 14, 10, Argb(255, 120, 200, 80),
                           Argb(255, 60, 140, 40));
                c.Disc(cx + 6, cy - 4, 5, Argb(255, 230, 50, 40), Argb(255, 180, 30, 20));
                c.Disc(cx - 8, cy + 6, 5, Argb(255, 230, 50, 40), Argb(255, 180, 30, 20));
                break;
            case 3:  // a soup
                c.Disc(cx, cy, 23, Argb(255, 150, 90, 50), Argb(255, 110, 60, 30));
                c.Disc(cx, cy, 18, Argb(255, 250, 170, 60), Argb(255, 220, 120, 40));
                c.Disc(cx - 5, cy - 4, 4, Argb(255, 120, 190, 80), Argb(255, 80, 150, 50));
                break;
            case 4:  // a cake with a cherry
                c.RoundedRect(cx - 20, cy - 16, 40, 32, 8, Argb(255, 250, 190, 210), Argb(255, 220, 140, 170));
                c.RoundedRect(cx - 20, cy - 2, 40, 5, 2, Argb(255, 120, 60, 40), Argb(255, 120, 60, 40));
                c.Disc(cx, cy - 18, 6, Argb(255, 230, 40, 50), Argb(255, 170, 20, 30));
                break;
            case 5:  // a burger
                // The four layers overlap by one pixel each, from the upper bun to the lower, so
                // the plate does not shine through between them.
                c.RoundedRect(cx - 20, cy - 18, 40, 16, 8, Argb(255, 230, 170, 80), Argb(255, 200, 130, 50));
                c.RoundedRect(cx - 22, cy - 3, 44, 6, 3, Argb(255, 110, 190, 70), Argb(255, 80, 150, 50));
                c.RoundedRect(cx - 20, cy + 2, 40, 8, 4, Argb(255, 120, 60, 30), Argb(255, 90, 40, 20));
                c.RoundedRect(cx - 20, cy + 9, 40, 10, 5, Argb(255, 220, 150, 70), Argb(255, 190, 120, 50));
                break;
            case 6:  // rolls of rice
                for (int i = 0; i < 3; ++i) {
                    // The centres are 16 apart and the radius is 8, so the three rolls just touch.
                    const float x = cx - 16.0f + 16.0f * static_cast<float>(i);
                    c.Disc(x, cy, 8, Argb(255, 40, 60, 40), Argb(255, 30, 40, 30));
                    c.Disc(x, cy, 6, kWhite, Argb(255, 235, 235, 235));
                    c.Disc(x, cy, 2.5f, Argb(255, 240, 120, 80), Argb(255, 220, 90, 60));
                }
                break;
            case 7:  // pasta
                for (int i = 0; i < 4; ++i)
                    c.Ring(cx + ((i * 9) % 16) - 8, cy + ((i * 7) % 16) - 8, 10, 3, Argb(255, 250, 220, 110));
                c.Disc(cx, cy, 7, Argb(255, 220, 60, 40), Argb(255, 180, 40, 30));
                break;
            default:  // a roast with greens
                c.RoundedRect(cx - 20, cy - 12, 40, 24, 12, Argb(255, 180, 100, 50), Argb(255, 130, 60, 30));
                c.Disc(cx + 14, cy + 12, 6, Argb(255, 100, 180, 70), Argb(255, 60, 130, 40));
                c.Disc(cx - 14, cy + 12, 6, Argb(255, 100, 180, 70), Argb(255, 60, 130, 40));
                break;
        }
    }
}

// Each picture entry gives a name, the canvas size and its painter; the texts follow as pairs of
// key and text. Accented letters are written as UTF-8 bytes, and a literal is split where the next
// letter is a hex digit, as in "Cr\xC3\xA9" "dits": otherwise the d would be read as part of the
// escape. The doubled backslash stores a backslash and an n, not a line break.
const CContentModule kTitleMenusModule{
    "titlemenus",
    {
        {"titlemenus.background", 1024, 1024, &PaintBackground},
        {"titlemenus.pieces", 256, 256, &PaintPieces},
        {"titlemenus.comic", 1024, 1024, &PaintComic},
        {"titlemenus.dishes", 256, 256, &PaintDishes},
    },
    {
        {"item_next", "Suite"},
        {"item_play", "Jouer"},
        {"item_menu", "Menu"},
        {"item_player", "Joueur"},
        {"item_hight_score", "Scores"},
        {"item_help", "Aide"},
        {"item_back", "Retour"},
        {"item_cooking_book", "Recettes"},
        {"item_options", "Options"},
        {"item_credits", "Cr\xC3\xA9" "dits"},
        {"item_replay", "Rejouer"},
        {"item_continue", "Continuer"},
        {"item_main_menu", "Titre"},
        {"item_map", "Carte"},
        {"item_full_screen", "Plein \xC3\xA9" "cran"},
        {"item_custom_cursor", "Curseur du jeu"},
        {"item_quit", "Quitter"},
        {"hint_quit", "Quitter la cuisine"},
        {"hint_help", "Comment jouer"},
        {"hint_back", "Revenir au titre"},
        {"hint_cooking_book", "Les recettes apprises"},
        {"hint_options", "\xC3\x89" "cran, curseur et volumes"},
        {"hint_credits", "Qui a fait ce jeu"},
        {"titlemenus.menu", "Menu"},
        {"titlemenus.options", "Options"},
        {"titlemenus.pause", "Pause"},
        {"titlemenus.music", "Musique"},
        {"titlemenus.sound", "Sons"},
        {"titlemenus.scores", "Meilleurs scores"},
        {"titlemenus.credits_title", "Cr\xC3\xA9" "dits"},
        {"titlemenus.credits",
         "Quendolin, un jeu de cuisine\\n\\nImages, sons et musique\\nfaits par du code\\n\\nPolice : DejaVu Sans"},
        {"titlemenus.exists", "Ce nom existe d\xC3\xA9j\xC3\xA0."},
        {"titlemenus.exists_more", "Choisissez-en un autre."},
        {"titlemenus.comic_1", "Chaque nuit, Lili r\xC3\xAA" "ve de plats dor\xC3\xA9s."},
        {"titlemenus.comic_2", "Son grand-p\xC3\xA8re Henry, un grand chef,\\nlui apprend ses premi\xC3\xA8res recettes."},
        {"titlemenus.comic_3", "Des ann\xC3\xA9" "es plus tard,\\nla voil\xC3\xA0 dipl\xC3\xB4m\xC3\xA9" "e de cuisine !"},
        {"titlemenus.comic_4", "Il ne lui manque plus\\nqu'une cuisine o\xC3\xB9 travailler..."},
    },
};

// The table is local to this file and nothing else here refers to it, so without this line its
// pictures and texts would go unused.
QX_CONTENT_MODULE(kTitleMenusModule);

}  // namespace
}  // namespace QX::Content
