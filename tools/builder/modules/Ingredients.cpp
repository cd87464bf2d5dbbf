// The ingredients the levels introduce: their titles and their pictures,
// one 44 x 44 cell each (a bottle 44 x 60), drawn in the ingredient's colour in the shape of
// its kind (a vegetable or fruit with a leaf, a cut of meat, a fish, a jar
// of spice, a packet, a bottle).
#include "tools/builder/modules/Ingredients.h"

#include <string>
#include <string_view>

#include "tools/builder/ContentModule.h"

namespace QX::Content {
namespace {

// Holds the ingredient table and paints it onto one 512 x 512 sheet, which the module at the end
// offers to the builder. The part of a name before the dot picks the shape, the colour tints it,
// and the title serves as the lookup key. The painter walks the table in order and gives an entry
// its place by counting, so the order here is also the layout of the sheet: inserting or moving an
// entry shifts the pictures after it. The two functions at the end lend out the same table without
// copying it.
const CIngredient kIngredients[] = {
    {"product_meat.meat_133", u"Steak haché", Argb(255, 150, 60, 50)},
    {"product_other.other_012", u"Pain burger", Argb(255, 225, 170, 90)},
    {"product_spicery.spiceri_018", u"Ketchup", Argb(255, 210, 30, 30)},
    {"product_meat.meat_069", u"Saucisse", Argb(255, 190, 100, 70)},
    {"product_other.other_011", u"Pain de mie", Argb(255, 240, 220, 170)},
    {"product_vegetables.vegetables_092", u"Tomate", Argb(255, 230, 50, 40)},
    {"product_vegetables.vegetables_112", u"Salade verte", Argb(255, 110, 190, 70)},
    {"product_other.other_132b", u"Fromage râpé", Argb(255, 250, 220, 90)},
    {"product_other.other_122", u"Oeufs frais", Argb(255, 250, 245, 230)},
    {"product_spicery.spiceri_054", u"Moutarde", Argb(255, 225, 190, 40)},
    {"product_vegetables.vegetables_086", u"Oignon", Argb(255, 200, 150, 110)},
    {"product_spicery.spiceri_135", u"Sel fin", Argb(255, 235, 235, 240)},
    {"product_spicery.spiceri_134", u"Poivre noir", Argb(255, 60, 55, 50)},
    {"product_vegetables.vegetables_052", u"Pomme de terre", Argb(255, 200, 160, 100)},
    {"product_vegetables.vegetables_020", u"Carotte", Argb(255, 240, 130, 30)},
    {"product_vegetables.vegetables_079", u"Concombre", Argb(255, 60, 140, 60)},
    {"product_other.other_060", u"Beurre", Argb(255, 250, 230, 140)},
    {"product_meat.meat_015", u"Jambon", Argb(255, 240, 160, 160)},
    {"product_vegetables.vegetables_075", u"Poivron rouge", Argb(255, 220, 40, 40)},
    {"product_vegetables.vegetables_003", u"Champignons", Argb(255, 190, 160, 130)},
    {"product_vegetables.vegetables_073", u"Maïs doux", Argb(255, 250, 210, 50)},
    {"product_vegetables.vegetables_046", u"Petits pois", Argb(255, 120, 200, 80)},
    {"product_spicery.spiceri_100", u"Mayonnaise", Argb(255, 250, 245, 210)},
    {"product_vegetables.vegetables_127", u"Citron", Argb(255, 250, 235, 70)},
    {"product_meat.meat_009", u"Bacon", Argb(255, 200, 90, 80)},
    {"product_spicery.spiceri_033", u"Huile d'olive", Argb(255, 190, 190, 60)},
    {"product_vegetables.vegetables_031", u"Ail", Argb(255, 240, 235, 220)},
    {"product_spicery.spiceri_061", u"Basilic", Argb(255, 50, 150, 60)},
    {"product_spicery.spiceri_114a", u"Origan", Argb(255, 110, 140, 70)},
    {"product_spicery.spiceri_087", u"Sauce tomate", Argb(255, 200, 40, 30)},
    {"product_vegetables.vegetables_053", u"Aubergine", Argb(255, 100, 50, 120)},
    {"product_meat.meat_072", u"Blanc de poulet", Argb(255, 245, 215, 190)},
    {"product_other.other_013", u"Pâtes fraîches", Argb(255, 245, 215, 130)},
    {"product_other.other_055", u"Crème fraîche", Argb(255, 250, 250, 240)},
    {"product_vegetables.vegetables_126", u"Courgette", Argb(255, 70, 150, 70)},
    {"product_spicery.spiceri_106", u"Persil", Argb(255, 40, 160, 50)},
    {"product_spicery.spiceri_064", u"Paprika", Argb(255, 200, 70, 40)},
    {"product_vegetables.vegetables_095", u"Haricots verts", Argb(255, 80, 160, 60)},
    {"product_vegetables.vegetables_131", u"Brocoli", Argb(255, 40, 130, 50)},
    {"product_spicery.spiceri_136", u"Thym", Argb(255, 100, 130, 80)},
    {"product_other.other_068", u"Riz blanc", Argb(255, 245, 245, 240)},
    {"product_other.other_137", u"Farine", Argb(255, 245, 240, 225)},
    {"product_meat.meat_036", u"Côte de porc", Argb(255, 220, 140, 120)},
    {"product_vegetables.vegetables_093", u"Épinards", Argb(255, 40, 110, 40)},
    {"product_vegetables.vegetables_111", u"Poireau", Argb(255, 150, 200, 110)},
    {"product_vegetables.vegetables_050", u"Chou blanc", Argb(255, 220, 235, 200)},
    {"product_meat.meat_071", u"Gigot d'agneau", Argb(255, 170, 80, 60)},
    {"product_vegetables.vegetables_034", u"Céleri", Argb(255, 170, 210, 120)},
    {"product_vegetables.vegetables_006", u"Avocat", Argb(255, 90, 140, 50)},
    {"product_vegetables.vegetables_001", u"Olives noires", Argb(255, 50, 40, 50)},
    {"product_meat.meat_049", u"Filet de boeuf", Argb(255, 160, 40, 40)},
    {"product_vegetables.vegetables_066", u"Radis", Argb(255, 220, 60, 90)},
    {"product_spicery.spiceri_062", u"Cumin", Argb(255, 170, 120, 60)},
    {"product_drink.drink_084", u"Vin blanc", Argb(255, 240, 230, 160)},
    {"product_fish.fish_119", u"Saumon", Argb(255, 250, 140, 100)},
    {"product_fish.fish_096", u"Crevettes", Argb(255, 250, 150, 120)},
    {"product_drink.drink_042", u"Lait entier", Argb(255, 250, 250, 250)},
    {"product_other.other_121", u"Pain de seigle", Argb(255, 140, 100, 60)},
    {"product_fish.fish_051", u"Thon", Argb(255, 170, 80, 90)},
    {"product_meat.meat_043", u"Magret de canard", Argb(255, 150, 60, 60)},
    {"product_fish.fish_067", u"Moules", Argb(255, 40, 40, 70)},
    {"product_meat.meat_041", u"Dinde", Argb(255, 230, 190, 160)},
    {"product_vegetables.vegetables_152", u"Asperges", Argb(255, 130, 180, 90)},
    {"product_drink.drink_037", u"Jus d'orange", Argb(255, 250, 160, 40)},
    {"product_vegetables.vegetables_130", u"Artichaut", Argb(255, 110, 150, 90)},
    {"product_vegetables.vegetables_128", u"Fenouil", Argb(255, 200, 230, 170)},
    {"product_fish.fish_063", u"Cabillaud", Argb(255, 240, 235, 225)},
    {"product_vegetables.vegetables_138", u"Échalote", Argb(255, 190, 120, 120)},
    {"product_fish.fish_028", u"Calamar", Argb(255, 240, 220, 210)},
    {"product_vegetables.vegetables_045", u"Potiron", Argb(255, 240, 130, 40)},
    {"product_other.other_090", u"Noix de coco", Argb(255, 130, 90, 60)},
    {"product_vegetables.vegetables_123", u"Ananas", Argb(255, 240, 200, 60)},
    {"product_vegetables.vegetables_109", u"Mangue", Argb(255, 250, 170, 50)},
    {"product_vegetables.vegetables_029", u"Fraises", Argb(255, 230, 40, 60)},
    {"product_other.other_088", u"Chocolat noir", Argb(255, 80, 45, 30)},
    {"product_vegetables.vegetables_027", u"Framboises", Argb(255, 210, 40, 90)},
    {"product_vegetables.vegetables_150", u"Banane", Argb(255, 250, 225, 80)},
    {"product_vegetables.vegetables_143", u"Pomme verte", Argb(255, 140, 210, 70)},
    {"product_spicery.spiceri_026", u"Cannelle", Argb(255, 160, 90, 50)},
    {"product_vegetables.vegetables_140", u"Poire", Argb(255, 200, 210, 90)},
    {"product_vegetables.vegetables_010", u"Myrtilles", Argb(255, 70, 70, 160)},
    {"product_vegetables.vegetables_007", u"Cerises", Argb(255, 180, 20, 40)},
    {"product_vegetables.vegetables_129", u"Pêche", Argb(255, 250, 170, 120)},
    {"product_spicery.spiceri_105", u"Vanille", Argb(255, 240, 225, 180)},
    {"product_vegetables.vegetables_113", u"Abricot", Argb(255, 250, 160, 60)},
    {"product_vegetables.vegetables_014", u"Chou rouge", Argb(255, 130, 40, 110)},
    {"product_vegetables.vegetables_142", u"Betterave", Argb(255, 140, 20, 60)},
    {"product_other.other_144", u"Tofu", Argb(255, 245, 240, 220)},
    {"product_vegetables.vegetables_139", u"Gingembre", Argb(255, 220, 190, 120)},
    {"product_vegetables.vegetables_017", u"Pousses de soja", Argb(255, 235, 240, 200)},
    {"product_spicery.spiceri_141", u"Sauce soja", Argb(255, 70, 40, 30)},
    {"product_spicery.spiceri_065", u"Curry", Argb(255, 230, 170, 30)},
    {"product_vegetables.vegetables_057", u"Patate douce", Argb(255, 220, 110, 60)},
    {"product_vegetables.vegetables_002", u"Navet", Argb(255, 240, 230, 240)},
    {"product_spicery.spiceri_023", u"Safran", Argb(255, 240, 120, 20)},
    {"product_fish.fish_005", u"Homard", Argb(255, 210, 50, 40)},
    {"product_meat.meat_115", u"Foie gras", Argb(255, 240, 200, 170)},
    {"product_vegetables.vegetables_022", u"Truffe noire", Argb(255, 50, 40, 40)},
    {"product_meat.meat_103", u"Caille", Argb(255, 170, 130, 100)},
    {"product_vegetables.vegetables_144", u"Figue", Argb(255, 120, 60, 100)},
    {"product_vegetables.vegetables_149", u"Raisin", Argb(255, 110, 50, 120)},
    {"product_spicery.spiceri_148", u"Miel", Argb(255, 240, 180, 40)},
};

// Sets the grid step and the centre used by the shapes. The other offsets in PaintIngredient are
// plain numbers that assume 44, so changing this value alone moves the cells without rescaling
// what is drawn in them.
constexpr int kCell = 44;
// Eleven cells take 11 * 44 = 484 of the sheet's 512 pixels; a twelfth would end at 528, past the
// edge.
constexpr int kColumns = 11;

// Used both to choose the bottle shape and to choose the row, so the two decisions cannot disagree
// about what counts as a bottle.
bool IsDrink(std::string_view name) { return name.starts_with("product_drink"); }

// A bottle stands taller than its cell: 44 x 60.
constexpr int kBottleHeight = 60;

// Draws one ingredient with its cell's top left corner at x, y. The name's prefix selects the
// branch, and within a branch later calls paint over earlier ones, so body, rim and details must
// keep their order. Nothing clips to the cell here: the offsets themselves keep a shape off its
// neighbours.
void PaintIngredient(CCanvas& c, const CIngredient& ingredient, float x, float y) {
    const std::string_view name = ingredient.name;
    const std::uint32_t light = ingredient.color;
    // The shading and the outline are both derived from the table's colour, the outline with the
    // larger share of black, so an entry needs just one colour.
    const std::uint32_t dark = Mix(light, Argb(255, 0, 0, 0), 0.35f);
    const std::uint32_t rim = Mix(light, Argb(255, 0, 0, 0), 0.6f);
    const float cx = x + kCell / 2.0f;
    // The middle of a 44-pixel cell, not of a bottle; the bottle branch therefore measures from y
    // instead.
    const float cy = y + kCell / 2.0f;
    if (name.starts_with("product_meat")) {
        c.RoundedRect(x + 5, y + 11, 34, 24, 11, light, dark);
        c.RoundedFrame(x + 5, y + 11, 34, 24, 11, 1.5f, rim);
        // The pale bone sits right of the centre and comes last, or the body would cover it.
        c.Disc(cx + 6, cy, 4, Argb(255, 250, 240, 230), Argb(255, 230, 215, 200));
    } else if (name.starts_with("product_fish")) {
        c.RoundedRect(x + 4, y + 14, 28, 17, 8, light, dark);
        // The three-pointed tail is centred at x + 35 with radius 8, so it reaches back over the
        // body's end at x + 32 and stops at x + 43, one pixel inside the cell.
        c.Star(x + 35, cy + 1, 8, 3, 3, dark);
        c.Disc(x + 10, cy - 1, 2, Argb(255, 30, 30, 30), Argb(255, 30, 30, 30));
    } else if (name.starts_with("product_spicery")) {
        c.RoundedRect(x + 11, y + 12, 22, 28, 5, light, dark);
        c.RoundedFrame(x + 11, y + 12, 22, 28, 5, 1.5f, rim);
        // The lid spans y + 5 to y + 13 and the jar starts at y + 12, so the one-pixel overlap
        // leaves no gap and hides the middle of the top rim.
        c.RoundedRect(x + 13, y + 5, 18, 8, 3, Argb(255, 120, 80, 50), Argb(255, 80, 50, 30));
        c.RoundedRect(x + 14, y + 20, 16, 10, 2, Argb(230, 255, 250, 235), Argb(230, 240, 230, 210));
    } else if (IsDrink(name)) {
        // The body runs from y + 20 to y + 58, below the end of an ordinary cell, which is why
        // bottles cannot share the grid.
        c.RoundedRect(x + 13, y + 20, 18, 38, 6, light, dark);
        c.RoundedFrame(x + 13, y + 20, 18, 38, 6, 1.5f, rim);
        // The neck ends at y + 22, two pixels into the body, so that the two join without a seam.
        c.RoundedRect(x + 18, y + 3, 8, 19, 3, Argb(255, 90, 130, 90), Argb(255, 50, 90, 50));
        // The label is as wide as the body and has square corners, so it wraps from edge to edge,
        // over the rim at both sides.
        c.RoundedRect(x + 13, y + 32, 18, 12, 0, Argb(230, 255, 250, 235), Argb(230, 240, 230, 210));
    } else if (name.starts_with("product_other")) {
        c.RoundedRect(x + 6, y + 9, 32, 29, 4, light, dark);
        c.RoundedFrame(x + 6, y + 9, 32, 29, 4, 1.5f, rim);
        // Alpha 200 lets some of the packet's own colour show through the band.
        c.RoundedRect(x + 6, y + 19, 32, 7, 0, Argb(200, 255, 255, 255), Argb(200, 235, 235, 235));
    } else {
        // Vegetables and fruit land here, and so does a name with an unknown prefix: a new kind
        // gets this shape until it has a branch of its own. The disc sits 3 pixels low to leave
        // room for the leaf.
        c.Disc(cx, cy + 3, 16, light, dark);
        c.Ring(cx, cy + 3, 16, 1.5f, rim);
        // The leaf spans y + 1 to y + 13 and the disc starts at y + 9, so it must be drawn after
        // the disc to lie on top of it.
        c.Star(cx + 3, y + 7, 6, 2, 3, Argb(255, 70, 150, 50));
    }
}

// 512 x 512: the ingredients in 44 x 44 cells, 11 a row, in table order;
// the bottles in a row of their own below them.
void PaintIngredients(CCanvas& c) {
    // Grid cells and bottles are counted apart, so a drink leaves no hole in the grid. "Vin blanc"
    // follows 53 other entries and takes bottle place 0; "Saumon" after it still gets cell 53, at
    // x = 9 * 44 = 396 and y = 4 * 44 = 176.
    int cell = 0;
    int bottle = 0;
    for (const CIngredient& ingredient : kIngredients) {
        if (IsDrink(ingredient.name)) {
            // Ten grid rows end at y = 440, just above this row, and a bottle's 60 pixels end at
            // 504, inside the sheet. The grid can thus hold 110 pictures; the table's 99 without
            // the drinks fill nine rows.
            PaintIngredient(c, ingredient, static_cast<float>(bottle++ * kCell), 444.0f);
        } else {
            // The remainder gives the column and the whole-number quotient the row, both taken
            // before the conversion to float. Cell 25 goes to column 3, row 2, at x = 132, y = 88.
            PaintIngredient(c, ingredient, static_cast<float>(cell % kColumns * kCell),
                            static_cast<float>(cell / kColumns * kCell));
            ++cell;
        }
    }
}

// The size given here must agree with the coordinates in PaintIngredients. The empty list is the
// one for texts: the titles stay in the table and are not offered as text entries.
const CContentModule kIngredientsModule{
    "ingredients",
    {
        {"ingredients.pictures", 512, 512, &PaintIngredients},
    },
    {},
};

// The module is local to this file, and this is the one place that refers to it.
QX_CONTENT_MODULE(kIngredientsModule);

}  // namespace

// The span covers the static table itself, so it stays valid while the program runs and its length
// follows the table.
std::span<const CIngredient> Ingredients() { return kIngredients; }

// Searches the table from the front and returns a pointer into it, which the caller must not free.
// The title must be a valid null-terminated string, since its length is measured for the
// comparison.
const CIngredient* IngredientTitled(const char16_t* title) {
    // The match is exact, accents, capitals and spaces included: "Steak haché" is found, "steak
    // haché" is not. If two entries shared a title, the earlier one would win.
    for (const CIngredient& i : kIngredients)
        if (std::u16string_view(i.title) == title) return &i;
    return nullptr;
}

}  // namespace QX::Content
