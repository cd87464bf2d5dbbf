// The game's data tables: the kitchen objects with every ingredient the
// levels introduce, the recipes of every level, and a level file for every
// normal level (1 to 50) and one bonus level, written for every bonus
// number (1 to 6).
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <set>
#include <utility>

#include "tools/builder/ContentModule.h"
#include "tools/builder/modules/Ingredients.h"
#include "tools/writers/GameTables.h"

namespace QX::Content {
namespace {

// Builds the game's data files from a few hand-written tables: the objects, the recipes, fifty
// normal levels and six bonus files. The recipe table drives most of it, since a level's number
// selects its menu, the menu selects the shelves and the orders, and the number of orders sets the
// goals. Names tie the tables together: a recipe finds its ingredients by title, and levels place
// objects by the names written to the object table. The functions in the file list are called
// without arguments and return a finished file. These stage sizes must add up to kLevelCount.
constexpr std::array<int, 7> kLevelsPerStage = {5, 6, 7, 8, 8, 9, 7};
constexpr int kBonusLevels = 6;
// The sum of the stage sizes, 5 + 6 + 7 + 8 + 8 + 9 + 7. Raising it alone would send MakeLevel
// past the end of the stage table.
constexpr int kLevelCount = 50;

// The order kinds of a level file.
enum : int { kOrdinary = 0, kGroupStart = 1, kGroupEnd = 2, kSilver = 3, kGold = 4, kSpecialGold = 100 };

// One zero byte for each pixel of an object, so the count has to follow the object's size: 48 x 48
// gives 2304 cells. The cast comes before the product so that it is computed in std::size_t.
std::vector<std::uint8_t> SolidCells(int width, int height) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, 0);
}

// Takes the bare name and adds the "Objects." prefix itself. The offset of -24 is half the size of
// 48, which centres the object on the point where a level places it.
ObjectSpec Ingredient(const std::string& name, const std::u16string& title) {
    return {"Objects." + name, 0, title, "", 48, 48, -24, -24, SolidCells(48, 48)};
}

// The kind must not be zero, because DemoKitchen tells devices from ingredients by it. The size is
// twice an ingredient's, so the centring offset is -48.
ObjectSpec Device(const std::string& name, int kind, const std::u16string& title, const std::string& sound) {
    return {"Objects." + name, kind, title, sound, 96, 96, -48, -48, SolidCells(96, 96)};
}

// The demo kitchen's objects, of which the demo dishes are made.
const std::vector<ObjectSpec>& KitchenSet() {
    // Built on the first call and kept, so callers may hold the reference. The order matters:
    // DemoKitchen places the objects from left to right as they stand here.
    static const std::vector<ObjectSpec> objects = {
        Ingredient("tomato", u"Tomate"),
        Ingredient("lettuce", u"Laitue"),
        Ingredient("bread", u"Pain"),
        Ingredient("cheese", u"Fromage"),
        Device("stove", 1, u"Fourneau", "stove_work"),
        Device("oven", 2, u"Four", "oven_work"),
    };
    return objects;
}

// The recipes the levels teach (the new-recipe screen, the recipe book) and
// their customers order, made of the ingredients met by their level, with
// the device that finishes the dish.
enum EDevice { kNoDevice, kStove, kOven };

// One row of the recipe table. LevelRecipe turns it into a written recipe, while LevelMenu and
// MenuKitchen read it directly to choose orders and shelves.
struct SRecipe {
    int level;  // the level that teaches it
    // The key by which a level's orders name the recipe, so it has to be unique in the table.
    const char* id;
    const char16_t* name;
    // Matched by exact text against the described ingredients, accents included; a spelling that
    // differs stops the build in Titled(). The order here is the order of the recipe's steps.
    std::vector<const char16_t*> items;  // ingredient titles
    EDevice device;
};

// The order of rows within one level matters, because LevelMenu keeps three at most. Level 5
// teaches five recipes, but its customers order just the first three: the corn salad, the club
// sandwich and the pea purée. The other two are still written to the recipe table. Callers keep
// pointers to these rows, which is sound because the vector is static and is not changed after it
// is built.
const std::vector<SRecipe>& LevelRecipes() {
    static const std::vector<SRecipe> recipes = {
    {1, "recepts.recepts_001", u"Hamburger", {u"Pain burger", u"Steak haché", u"Ketchup"}, kStove},
    {1, "recepts.recepts_003", u"Sandwich à la tomate", {u"Pain de mie", u"Tomate", u"Salade verte"}, kNoDevice},
    {1, "recepts.recepts_002", u"Hot-dog", {u"Pain burger", u"Saucisse", u"Ketchup"}, kStove},
    {2, "recepts.recepts_023", u"Croque-monsieur", {u"Pain de mie", u"Fromage râpé", u"Moutarde"}, kOven},
    {3, "recepts.recepts_025", u"Omelette à l'oignon", {u"Oeufs frais", u"Oignon", u"Sel fin"}, kStove},
    {3, "recepts.recepts_021", u"Cheeseburger", {u"Pain burger", u"Steak haché", u"Fromage râpé", u"Poivre noir"}, kStove},
    {4, "recepts.recepts_020", u"Frites maison", {u"Pomme de terre", u"Sel fin"}, kStove},
    {4, "recepts.recepts_006", u"Jambon-beurre", {u"Pain de mie", u"Beurre", u"Jambon"}, kNoDevice},
    {4, "recepts.recepts_013", u"Salade de crudités", {u"Carotte", u"Concombre", u"Poivron rouge", u"Salade verte"}, kNoDevice},
    {5, "recepts.recepts_022", u"Salade de maïs", {u"Maïs doux", u"Tomate", u"Huile d'olive"}, kNoDevice},
    {5, "recepts.recepts_014", u"Club sandwich", {u"Pain de mie", u"Bacon", u"Tomate", u"Mayonnaise"}, kNoDevice},
    {5, "recepts.recepts_005", u"Purée de petits pois", {u"Petits pois", u"Beurre", u"Sel fin"}, kStove},
    {5, "recepts.recepts_024", u"Omelette aux champignons", {u"Oeufs frais", u"Champignons", u"Beurre"}, kStove},
    {5, "recepts.recepts_019", u"Poulet au citron", {u"Steak haché", u"Citron", u"Poivre noir"}, kOven},
    {6, "recepts_restoran.rec_res_045", u"Bruschetta", {u"Pain de mie", u"Tomate", u"Ail", u"Basilic"}, kOven},
    {6, "recepts_restoran.rec_res_062", u"Pizza margherita", {u"Sauce tomate", u"Fromage râpé", u"Basilic"}, kOven},
    {6, "recepts_restoran.rec_res_048", u"Pizza aux champignons", {u"Sauce tomate", u"Champignons", u"Origan"}, kOven},
    {6, "recepts_restoran.rec_res_041", u"Soupe à l'ail", {u"Ail", u"Oignon", u"Huile d'olive"}, kStove},
    {6, "recepts_restoran.rec_res_051", u"Pizza au jambon", {u"Sauce tomate", u"Jambon", u"Fromage râpé"}, kOven},
    {7, "recepts_restoran.rec_res_043", u"Pâtes à la crème", {u"Pâtes fraîches", u"Crème fraîche", u"Persil"}, kStove},
    {7, "recepts_restoran.rec_res_042", u"Poulet rôti", {u"Blanc de poulet", u"Ail", u"Persil"}, kOven},
    {7, "recepts_restoran.rec_res_044", u"Gratin d'aubergines", {u"Aubergine", u"Courgette", u"Fromage râpé"}, kOven},
    {8, "recepts_restoran.rec_res_050", u"Riz au paprika", {u"Riz blanc", u"Paprika", u"Poivron rouge"}, kStove},
    {8, "recepts_restoran.rec_res_046", u"Brocolis au thym", {u"Brocoli", u"Thym", u"Beurre"}, kStove},
    {8, "recepts_restoran.rec_res_059", u"Crêpes salées", {u"Farine", u"Oeufs frais", u"Jambon"}, kStove},
    {9, "recepts_restoran.rec_res_056", u"Côte de porc aux épinards", {u"Côte de porc", u"Épinards", u"Sel fin"}, kStove},
    {9, "recepts_restoran.rec_res_057", u"Tarte aux poireaux", {u"Farine", u"Poireau", u"Crème fraîche"}, kOven},
    {9, "recepts_restoran.rec_res_060", u"Chou farci", {u"Chou blanc", u"Steak haché", u"Oignon"}, kOven},
    {9, "recepts_restoran.rec_res_049", u"Gigot aux haricots", {u"Gigot d'agneau", u"Haricots verts", u"Ail"}, kOven},
    {10, "recepts_restoran.rec_res_054", u"Soupe de céleri", {u"Céleri", u"Pomme de terre", u"Crème fraîche"}, kStove},
    {10, "recepts_restoran.rec_res_047", u"Salade d'avocat", {u"Avocat", u"Citron", u"Tomate"}, kNoDevice},
    {10, "recepts_restoran.rec_res_053", u"Tapenade", {u"Olives noires", u"Ail", u"Huile d'olive"}, kNoDevice},
    {10, "recepts_restoran.rec_res_052", u"Boeuf aux carottes", {u"Filet de boeuf", u"Carotte", u"Oignon"}, kStove},
    {10, "recepts_restoran.rec_res_058", u"Salade de radis", {u"Radis", u"Beurre", u"Sel fin"}, kNoDevice},
    {10, "recepts_restoran.rec_res_055", u"Agneau au cumin", {u"Gigot d'agneau", u"Cumin", u"Riz blanc"}, kOven},
    {12, "recepts_restoran_3.037", u"Saumon grillé", {u"Saumon", u"Citron", u"Persil"}, kStove},
    {12, "recepts_restoran_3.030", u"Crevettes à l'ail", {u"Crevettes", u"Ail", u"Huile d'olive"}, kStove},
    {12, "recepts_restoran_3.025", u"Moules marinières", {u"Moules", u"Vin blanc", u"Oignon"}, kStove},
    {12, "recepts_restoran_3.026", u"Salade de thon", {u"Thon", u"Tomate", u"Olives noires"}, kNoDevice},
    {12, "recepts_restoran_3.027", u"Sandwich au saumon", {u"Pain de seigle", u"Saumon", u"Beurre"}, kNoDevice},
    {12, "recepts_restoran_3.032", u"Magret au miel", {u"Magret de canard", u"Citron", u"Sel fin"}, kOven},
    {12, "recepts_restoran_3.036", u"Gratin de crevettes", {u"Crevettes", u"Lait entier", u"Fromage râpé"}, kOven},
    {12, "recepts_restoran_3.029", u"Dinde à la crème", {u"Dinde", u"Crème fraîche", u"Champignons"}, kStove},
    {13, "recepts_restoran_3.028", u"Asperges au beurre", {u"Asperges", u"Beurre", u"Sel fin"}, kStove},
    {13, "recepts_restoran_3.039", u"Cabillaud au fenouil", {u"Cabillaud", u"Fenouil", u"Huile d'olive"}, kOven},
    {13, "recepts_restoran_3.038", u"Artichauts farcis", {u"Artichaut", u"Jambon", u"Échalote"}, kOven},
    {13, "recepts_restoran_3.031", u"Canard à l'orange", {u"Magret de canard", u"Jus d'orange"}, kOven},
    {13, "recepts_restoran_3.041", u"Poisson au vin blanc", {u"Cabillaud", u"Vin blanc", u"Échalote"}, kStove},
    {13, "recepts_restoran_3.013", u"Velouté d'asperges", {u"Asperges", u"Lait entier", u"Poivre noir"}, kStove},
    {16, "recepts_restoran_3.043", u"Calamars frits", {u"Calamar", u"Farine", u"Citron"}, kStove},
    {16, "recepts_restoran_3.033", u"Soupe de potiron", {u"Potiron", u"Crème fraîche", u"Sel fin"}, kStove},
    {16, "recepts_restoran_3.035", u"Curry de crevettes", {u"Crevettes", u"Noix de coco", u"Riz blanc"}, kStove},
    {16, "recepts_restoran_3.042", u"Potiron rôti", {u"Potiron", u"Thym", u"Huile d'olive"}, kOven},
    {16, "recepts_restoran_3.034", u"Calamars à la tomate", {u"Calamar", u"Sauce tomate", u"Ail"}, kStove},
    {16, "recepts_restoran_3.044", u"Riz au lait de coco", {u"Riz blanc", u"Noix de coco", u"Lait entier"}, kStove},
    {17, "recepts_restoran_3.045", u"Thon grillé", {u"Thon", u"Poivre noir", u"Citron"}, kStove},
    {18, "recepts_restoran_3.022", u"Salade tropicale", {u"Ananas", u"Mangue", u"Citron"}, kNoDevice},
    {18, "recepts_restoran_3.046", u"Poulet à l'ananas", {u"Blanc de poulet", u"Ananas", u"Riz blanc"}, kStove},
    {18, "recepts_restoran_3.047", u"Crevettes à la mangue", {u"Crevettes", u"Mangue", u"Salade verte"}, kNoDevice},
    {19, "recepts_restoran_4.024", u"Tarte aux fraises", {u"Farine", u"Beurre", u"Fraises"}, kOven},
    {19, "recepts_restoran_4.037", u"Mousse au chocolat", {u"Chocolat noir", u"Oeufs frais", u"Crème fraîche"}, kNoDevice},
    {19, "recepts_restoran_4.031", u"Coulis de framboises", {u"Framboises", u"Citron"}, kNoDevice},
    {19, "recepts_restoran_4.028", u"Banane flambée", {u"Banane", u"Beurre", u"Cannelle"}, kStove},
    {19, "recepts_restoran_4.002", u"Tarte aux pommes", {u"Farine", u"Pomme verte", u"Cannelle"}, kOven},
    {19, "recepts_restoran_4.033", u"Poire au chocolat", {u"Poire", u"Chocolat noir"}, kStove},
    {20, "recepts_restoran_4.025", u"Muffins aux myrtilles", {u"Farine", u"Myrtilles", u"Oeufs frais"}, kOven},
    {20, "recepts_restoran_4.029", u"Clafoutis aux cerises", {u"Cerises", u"Oeufs frais", u"Lait entier"}, kOven},
    {20, "recepts_restoran_4.027", u"Salade de fruits rouges", {u"Fraises", u"Framboises", u"Myrtilles"}, kNoDevice},
    {20, "recepts_restoran_4.026", u"Crêpes au chocolat", {u"Farine", u"Lait entier", u"Chocolat noir"}, kStove},
    {20, "recepts_restoran_4.034", u"Compote de pommes", {u"Pomme verte", u"Cannelle"}, kStove},
    {20, "recepts_restoran_4.004", u"Smoothie à la banane", {u"Banane", u"Lait entier"}, kNoDevice},
    {21, "recepts_restoran_4.003", u"Pêches à la vanille", {u"Pêche", u"Vanille"}, kStove},
    {21, "recepts_restoran_4.030", u"Crème vanille", {u"Lait entier", u"Oeufs frais", u"Vanille"}, kStove},
    {21, "recepts_restoran_4.035", u"Tarte aux pêches", {u"Farine", u"Pêche", u"Beurre"}, kOven},
    {21, "recepts_restoran_4.036", u"Poires pochées", {u"Poire", u"Vin blanc", u"Cannelle"}, kStove},
    {22, "recepts_restoran_4.001", u"Tarte aux abricots", {u"Farine", u"Abricot", u"Beurre"}, kOven},
    {23, "recepts_restoran_4.032", u"Abricots rôtis au miel", {u"Abricot", u"Beurre", u"Vanille"}, kOven},
    {27, "recepts_restoran_5.recepts_026", u"Salade de chou rouge", {u"Chou rouge", u"Pomme verte", u"Huile d'olive"}, kNoDevice},
    {27, "recepts_restoran_5.recepts_028", u"Tofu sauté", {u"Tofu", u"Pousses de soja", u"Sauce soja"}, kStove},
    {27, "recepts_restoran_5.recepts_036", u"Soupe de betterave", {u"Betterave", u"Crème fraîche", u"Oignon"}, kStove},
    {27, "recepts_restoran_5.recepts_027", u"Poulet au gingembre", {u"Blanc de poulet", u"Gingembre", u"Sauce soja"}, kStove},
    {27, "recepts_restoran_5.recepts_024", u"Rouleaux de printemps", {u"Pousses de soja", u"Carotte", u"Crevettes"}, kNoDevice},
    {27, "recepts_restoran_5.recepts_031", u"Riz cantonais", {u"Riz blanc", u"Oeufs frais", u"Petits pois"}, kStove},
    {28, "recepts_restoran_5.recepts_034", u"Poulet au curry", {u"Blanc de poulet", u"Curry", u"Noix de coco"}, kStove},
    {28, "recepts_restoran_5.recepts_023", u"Curry de légumes", {u"Curry", u"Pomme de terre", u"Petits pois"}, kStove},
    {28, "recepts_restoran_5.recepts_019", u"Tofu au curry", {u"Tofu", u"Curry", u"Riz blanc"}, kStove},
    {28, "recepts_restoran_5.recepts_032", u"Soupe au curry", {u"Curry", u"Carotte", u"Lait entier"}, kStove},
    {28, "recepts_restoran_5.recepts_018", u"Agneau au curry", {u"Gigot d'agneau", u"Curry", u"Oignon"}, kOven},
    {29, "recepts_restoran_5.recepts_037", u"Purée de patate douce", {u"Patate douce", u"Beurre"}, kStove},
    {29, "recepts_restoran_5.recepts_035", u"Frites de patate douce", {u"Patate douce", u"Sel fin"}, kStove},
    {29, "recepts_restoran_5.recepts_033", u"Gratin de patate douce", {u"Patate douce", u"Crème fraîche", u"Fromage râpé"}, kOven},
    {29, "recepts_restoran_5.recepts_038", u"Patate douce au gingembre", {u"Patate douce", u"Gingembre", u"Sauce soja"}, kOven},
    {29, "recepts_restoran_5.recepts_039", u"Soupe de patate douce", {u"Patate douce", u"Noix de coco", u"Curry"}, kStove},
    {30, "recepts_restoran_5.recepts_030", u"Nouilles au tofu", {u"Pâtes fraîches", u"Tofu", u"Sauce soja"}, kStove},
    {30, "recepts_restoran_5.recepts_022", u"Boeuf au gingembre", {u"Filet de boeuf", u"Gingembre", u"Oignon"}, kStove},
    {30, "recepts_restoran_5.recepts_029", u"Saumon teriyaki", {u"Saumon", u"Sauce soja", u"Gingembre"}, kStove},
    {31, "recepts_restoran_5.recepts_020", u"Crevettes sautées", {u"Crevettes", u"Pousses de soja", u"Ail"}, kStove},
    {32, "recepts_restoran_5.recepts_021", u"Navets glacés", {u"Navet", u"Beurre", u"Sel fin"}, kStove},
    {33, "recepts_restoran_5.recepts_025", u"Pot-au-feu", {u"Filet de boeuf", u"Navet", u"Carotte", u"Poireau"}, kStove},
    {35, "recepts_restoran_6.016", u"Homard grillé", {u"Homard", u"Beurre", u"Citron"}, kStove},
    {35, "recepts_restoran_6.015", u"Risotto au safran", {u"Riz blanc", u"Safran", u"Fromage râpé"}, kStove},
    {35, "recepts_restoran_6.001", u"Foie gras poêlé", {u"Foie gras", u"Pain de mie", u"Sel fin"}, kStove},
    {35, "recepts_restoran_6.014", u"Omelette aux truffes", {u"Oeufs frais", u"Truffe noire", u"Beurre"}, kStove},
    {35, "recepts_restoran_6.007", u"Bisque de homard", {u"Homard", u"Crème fraîche", u"Échalote"}, kStove},
    {35, "recepts_restoran_6.006", u"Paella", {u"Riz blanc", u"Safran", u"Crevettes", u"Moules"}, kStove},
    {35, "recepts_restoran_6.002", u"Pâtes aux truffes", {u"Pâtes fraîches", u"Truffe noire", u"Crème fraîche"}, kStove},
    {36, "recepts_restoran_6.004", u"Filet de boeuf en croûte", {u"Filet de boeuf", u"Farine", u"Champignons"}, kOven},
    {36, "recepts_restoran_6.012", u"Saint-Jacques au safran", {u"Cabillaud", u"Safran", u"Crème fraîche"}, kStove},
    {36, "recepts_restoran_6.009", u"Canard aux truffes", {u"Magret de canard", u"Truffe noire"}, kOven},
    {36, "recepts_restoran_6.008", u"Homard thermidor", {u"Homard", u"Moutarde", u"Fromage râpé"}, kOven},
    {36, "recepts_restoran_6.013", u"Toast de foie gras", {u"Foie gras", u"Pain de seigle", u"Poivre noir"}, kNoDevice},
    {37, "recepts_restoran_6.003", u"Caille rôtie", {u"Caille", u"Beurre", u"Thym"}, kOven},
    {37, "recepts_restoran_6.005", u"Caille aux raisins", {u"Caille", u"Vin blanc", u"Échalote"}, kOven},
    {37, "recepts_restoran_6.010", u"Caille farcie au foie gras", {u"Caille", u"Foie gras", u"Sel fin"}, kOven},
    {38, "recepts_restoran_6.011", u"Filet de boeuf aux truffes", {u"Filet de boeuf", u"Truffe noire", u"Poivre noir"}, kStove},
    {44, "recepts_final.010", u"Plateau de fruits de mer", {u"Homard", u"Crevettes", u"Moules", u"Citron"}, kNoDevice},
    {45, "recepts_final.006", u"Boeuf Wellington", {u"Filet de boeuf", u"Champignons", u"Farine"}, kOven},
    {46, "recepts_final.004", u"Soufflé au chocolat", {u"Chocolat noir", u"Oeufs frais", u"Beurre"}, kOven},
    {47, "recepts_final.008", u"Figues rôties au miel", {u"Figue", u"Vanille", u"Beurre"}, kOven},
    {48, "recepts_final.007", u"Tarte Tatin", {u"Pomme verte", u"Farine", u"Beurre"}, kOven},
    {49, "recepts_final.009", u"Magret aux figues", {u"Magret de canard", u"Figue", u"Vin blanc"}, kOven},
    {50, "recepts_final.005", u"Gâteau des chefs", {u"Farine", u"Raisin", u"Miel", u"Vanille"}, kOven},
    };
    return recipes;
}

// The ingredient of that title; a recipe naming another one fails the build.
const CIngredient& Titled(const char16_t* title, const char* recipe) {
    // The lookup gives null for an unknown title. Stopping here keeps a misspelt recipe from
    // reaching the game's files; the recipe's id is passed in just for the message.
    if (const CIngredient* found = IngredientTitled(title)) return *found;
    std::fprintf(stderr, "the recipe %s names an ingredient that is not described\n", recipe);
    std::abort();
}

// Unlike Ingredient(), this takes the name as it stands, without adding a prefix. MenuKitchen and
// LevelRecipe use the same name, so shelves and recipe steps refer to the object written here.
ObjectSpec Product(const CIngredient& i) { return {i.name, 0, i.title, "", 48, 48, -24, -24, SolidCells(48, 48)}; }

// Every described object: the demo kitchen's (its two devices stand in
// every kitchen), every ingredient the levels introduce, and the cup that
// only the bonus levels place.
const std::vector<ObjectSpec>& Objects() {
    // Assembled once, on the first call, from a copy of the kitchen set, so the six demo objects
    // come first, then the ingredients, and the cup last.
    static const std::vector<ObjectSpec> objects = [] {
        std::vector<ObjectSpec> all = KitchenSet();
        for (const CIngredient& i : Ingredients()) all.push_back(Product(i));
        all.push_back(Ingredient("cup", u"Tasse"));
        return all;
    }();
    return objects;
}

// A step with an ingredient: no second name and a time of 0. It takes the bare name, as
// Ingredient() does, so titles and names here have to agree with KitchenSet().
ReceptItemSpec Plain(const std::string& name, const std::u16string& title) { return {"Objects." + name, "", title, 0}; }

// Anything but the stove gives the oven's step, so a recipe without a device must be filtered out
// before the call, as LevelRecipe does. The oven's time is twice the stove's.
ReceptItemSpec DeviceStep(EDevice device) {
    return device == kStove ? ReceptItemSpec{"Objects.stove", "smoke", u"Fourneau", 2000}
                            : ReceptItemSpec{"Objects.oven", "smoke", u"Four", 4000};
}

// A name longer than the order card's title line is broken in two where
// its longer line is shortest: at a space, or after a hyphen, which stays.
// The card squeezes a line into 70 px, which leaves a one-line name of
// three or four words unreadable.
std::u16string CardName(const std::u16string& name) {
    // Counted in UTF-16 units, in which an accented letter of these names is one. "Cheeseburger"
    // has exactly 12 and stays whole.
    constexpr std::size_t kLine = 12;
    if (name.size() <= kLine) return name;
    // Starting from the full length means that a break is taken only if it makes the longer line
    // shorter than the whole name. A hyphen at the very end would gain nothing and is passed over.
    std::size_t best = std::u16string::npos, bestLonger = name.size();
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] != u' ' && name[i] != u'-') continue;
        // A space is dropped at the break, while a hyphen counts towards the first line. For
        // "Toast au fromage" the space at 5 gives lines of 5 and 10, the one at 8 gives 8 and 7,
        // so the second wins with a longer line of 8.
        const std::size_t first = name[i] == u' ' ? i : i + 1;
        const std::size_t longer = std::max(first, name.size() - i - 1);
        // The strict comparison keeps the earliest of equally good breaks. Both values must change
        // together, hence the comma in one statement.
        if (longer < bestLonger) best = i, bestLonger = longer;
    }
    // A long name of a single word has nowhere to break and is returned whole.
    if (best == std::u16string::npos) return name;
    // The separator is a backslash followed by the letter n, two characters, not a line feed.
    // "Jambon-beurre" becomes "Jambon-" and "beurre" around it.
    if (name[best] == u'-') return name.substr(0, best + 1) + u"\\n" + name.substr(best + 1);
    return name.substr(0, best) + u"\\n" + name.substr(best + 1);
}

// Converts a table row to the form that is written. The number after the name is 20 plus 10 for
// each ingredient, so three ingredients give 50; the device step is added later and does not raise
// it.
ReceptSpec LevelRecipe(const SRecipe& r) {
    ReceptSpec recipe{r.id, CardName(r.name), 20 + 10 * static_cast<int>(r.items.size()), {}};
    for (const char16_t* title : r.items) recipe.items.push_back({Titled(title, r.id).name, "", title, 0});
    // The device goes last because it finishes the dish, after its ingredients have been put
    // together.
    if (r.device != kNoDevice) recipe.items.push_back(DeviceStep(r.device));
    return recipe;
}

// The three demo dishes come first and the levels' recipes follow in table order. The demo ids
// must stay the same as those in kReceptIds, which the levels' fallback orders use.
std::vector<ReceptSpec> Recepts() {
    std::vector<ReceptSpec> all = {
        {"dishes.salad", u"Salade", 40, {Plain("tomato", u"Tomate"), Plain("lettuce", u"Laitue")}},
        {"dishes.toast",
         CardName(u"Toast au fromage"),
         50,
         {Plain("bread", u"Pain"), Plain("cheese", u"Fromage"), {"Objects.stove", "smoke", u"Fourneau", 2000}}},
        {"dishes.pizza",
         u"Pizza",
         60,
         {Plain("bread", u"Pain"),
          Plain("tomato", u"Tomate"),
          Plain("cheese", u"Fromage"),
          {"Objects.oven", "smoke", u"Four", 4000}}},
    };
    for (const SRecipe& r : LevelRecipes()) all.push_back(LevelRecipe(r));
    return all;
}

// The demo dishes, served where a level would have no recipe taught by
// then (every level has one). A recipe's id also names its dish's
// animation.
const char* const kReceptIds[] = {"dishes.salad", "dishes.toast", "dishes.pizza"};

// What the customers of a later level order: the recipes it teaches, or,
// when it teaches none, those of the last level that did; at most three.
std::vector<const SRecipe*> LevelMenu(int level) {
    // Finds the latest level up to this one that teaches something; it stays 0 if there is none,
    // and the menu is then empty. The whole table is searched, so its rows need not be sorted by
    // level. Level 11 teaches nothing and gets 10, whose six recipes are then rotated by 11 - 10 =
    // 1, so it serves the avocado salad, the tapenade and the beef with carrots.
    int taught = 0;
    for (const SRecipe& r : LevelRecipes())
        if (r.level <= level) taught = std::max(taught, r.level);
    std::vector<const SRecipe*> menu;
    for (const SRecipe& r : LevelRecipes())
        if (r.level == taught) menu.push_back(&r);
    // A level that repeats an earlier menu starts at another of its dishes.
    if (taught != level && !menu.empty())
        std::rotate(menu.begin(), menu.begin() + (level - taught) % static_cast<int>(menu.size()), menu.end());
    // Cutting comes after the rotation. Done before it, a repeated level could only reorder the
    // same three dishes and would not reach the others its menu offers.
    if (menu.size() > 3) menu.resize(3);
    return menu;
}

// The demo kitchen (the bonus levels' base): shelves along the back wall,
// the devices in front of them.
std::vector<LevelObjectSpec> DemoKitchen() {
    // Walks the kitchen set with a step of 96, so the four ingredients stand at x = 160 to 448 and
    // the two devices at 544 and 640. Devices are set lower on the picture, at y = 360 instead of
    // 250.
    std::vector<LevelObjectSpec> placed;
    float x = 160.0f;
    for (const ObjectSpec& o : KitchenSet()) {
        const bool device = o.kind != 0;
        placed.push_back({o.name, x, device ? 360.0f : 250.0f, 0.0f, 1.0f, 1.0f, device ? 4 : 3, 1.0f});
        x += 96.0f;
    }
    return placed;
}

// A later level's kitchen: a shelf for every ingredient of its menu along
// the back wall, left of the plate, and both devices in front.
std::vector<LevelObjectSpec> MenuKitchen(const std::vector<const SRecipe*>& menu) {
    // Collects each ingredient once, however many dishes share it. The vector keeps the order of
    // first use, which becomes the order from left to right; the set is there only to recognise
    // repeats.
    std::vector<const char*> shelves;
    std::set<std::string> placed;
    for (const SRecipe* r : menu)
        for (const char16_t* title : r->items) {
            const char* name = Titled(title, r->id).name;
            // insert() reports in its second member whether the name was new, so testing and
            // recording are one step.
            if (placed.insert(name).second) shelves.push_back(name);
        }
    std::vector<LevelObjectSpec> objects;
    // Shelves stand 60 apart up to eight of them, and closer beyond that so that the row keeps
    // within 480: ten shelves get a step of 48. The lower bound of 1 prevents a division by zero.
    const float step = std::min(60.0f, 480.0f / static_cast<float>(std::max<std::size_t>(shelves.size(), 1)));
    // Centres the row on x = 380: five shelves start at 380 - 60 * 4 / 2 = 260 and end at 500. The
    // menu must hold at least one ingredient, since size() - 1 is unsigned and would wrap round at
    // zero.
    float x = 380.0f - step * static_cast<float>(shelves.size() - 1) / 2.0f;
    for (const char* name : shelves) {
        objects.push_back({name, x, 250.0f, 0.0f, 1.0f, 1.0f, 3, 1.0f});
        x += step;
    }
    // The devices stand 150 to either side of the same centre, 380, and are placed even when no
    // dish on the menu needs them.
    objects.push_back({"Objects.stove", 230.0f, 370.0f, 0.0f, 1.0f, 1.0f, 4, 1.0f});
    objects.push_back({"Objects.oven", 530.0f, 370.0f, 0.0f, 1.0f, 1.0f, 4, 1.0f});
    return objects;
}

// The part that normal and bonus levels share: background, time, floor and a default set of
// objects. Callers fill in the goals and may replace the objects afterwards.
LevelSpec KitchenBase(const std::string& background, float levelTime) {
    LevelSpec level;
    level.background = background;
    level.levelTime = levelTime;
    // Four corners as x, y pairs: the back edge from 150 to 650 at y = 330, then the front edge
    // from 60 to 740 at y = 590. The floor widens towards the viewer.
    const float quad[8] = {150, 330, 650, 330, 60, 590, 740, 590};
    std::copy(std::begin(quad), std::end(quad), level.floorQuad);
    // The back row of cells lies under the shelves.
    for (int x = 0; x < 16; ++x) level.floorGrid[x * 16] = 1;
    // A default that NormalLevel replaces as soon as the level has a menu, and BonusLevel replaces
    // outright.
    level.objects = DemoKitchen();
    return level;
}

// Both times grow by 2 with each order. The next value runs through 1 to 20 and starts again: at
// level 19, order 0 gets 20 and order 1 gets 1.
LevelZacazSpec Order(const std::string& recept, int level, int index, int kind) {
    return {recept, 30 + 2 * index, 45 + 2 * index, (level + index) % 20 + 1, kind};
}

// Each stage its own restaurant.
std::string StageBackground(std::size_t stage) { return "back_" + std::to_string(stage + 1) + ".background"; }

// Puts a level together from its number and its place in the stage. The time depends only on the
// place, so it drops back at the start of a stage: 95000 for the first level of each, 5000 more
// for each one after it. The menu must be known before the orders are made, and the orders before
// the goals.
LevelSpec NormalLevel(int number, std::size_t stage, int levelInStage, int stageLevels) {
    LevelSpec level = KitchenBase(StageBackground(stage), 90000.0f + 5000.0f * static_cast<float>(levelInStage));
    const std::vector<const SRecipe*> menu = LevelMenu(number);
    std::vector<std::string> dishes;
    if (menu.empty()) {
        dishes.assign(std::begin(kReceptIds), std::end(kReceptIds));
    } else {
        // The ids are copied for the orders, and the kitchen is rebuilt from the same menu, so
        // each ordered dish has its ingredients on the shelves.
        for (const SRecipe* r : menu) dishes.push_back(r->id);
        level.objects = MenuKitchen(menu);
    }
    // Counts the real orders. The lambda raises it after each one, while the group markers are
    // pushed directly and are not counted; the goals below rely on that.
    int index = 0;
    auto order = [&](int kind) {
        // Goes round the dishes, starting at a place that depends on the level. Level 4 has three
        // dishes and begins with 4 % 3 = 1, the second, followed by the third, the first and the
        // second again.
        level.zacazes.push_back(Order(dishes[static_cast<std::size_t>(number + index) % dishes.size()], number, index, kind));
        ++index;
    };
    // The first three customers come in a random order.
    level.zacazes.push_back({"", 0, 0, 0, kGroupStart});
    for (int i = 0; i < 3; ++i) order(kOrdinary);
    level.zacazes.push_back({"", 0, 0, 0, kGroupEnd});
    order(kOrdinary);
    // A level divisible by 4 is even too, so it gets both a silver and a gold order, in that
    // order.
    if (number % 2 == 0) order(kSilver);
    if (number % 4 == 0) order(kGold);
    // Only the last level of a stage ends with this order. Level 5 is the fifth of five, so it has
    // four ordinary orders and this one.
    if (levelInStage == stageLevels) order(kSpecialGold);
    // The goals grow with the level but, after the first, stay within what
    // its customers pay.
    const int base = 100 + 20 * number;
    // Uses the final count of orders at 30 each, so this must stay below the last order() call.
    // Level 1 takes twice its base instead, which leaves its goals of 120, 180 and 240 uncut.
    const int reachable = number == 1 ? base * 2 : 30 * index;
    // Each goal is the smaller of a growing target and a share of what is reachable. Level 4 has
    // six orders, so 180 is reachable; its base is also 180, and the goals become 90, 135 and 180.
    level.goals[0] = std::min(base, reachable / 2);
    level.goals[1] = std::min(base * 3 / 2, reachable * 3 / 4);
    level.goals[2] = std::min(base * 2, reachable);
    return level;
}

// The one bonus level, played for every bonus number: five things to find
// (or, in a catching level, to fly) scattered over a still picture, away
// from the plate and the card column on the right. The goals count items.
LevelSpec BonusLevel() {
    // Starts from the shared base for its floor and time, then replaces the demo kitchen. No
    // orders are added.
    LevelSpec level = KitchenBase("bonus.background", 30000.0f);
    level.goals[0] = 2;
    level.goals[1] = 4;
    // Equal to the number of objects placed below, so the highest goal asks for all five. Removing
    // an object would put it out of reach.
    level.goals[2] = 5;
    // Names must exist in Objects(); the first four come from the kitchen set, and the cup is
    // added there for this list.
    level.objects = {
        {"Objects.tomato", 140.0f, 230.0f, 0.0f, 1.0f, 1.0f, 3, 1.0f},
        {"Objects.lettuce", 260.0f, 180.0f, 0.0f, 1.0f, 1.0f, 3, 1.0f},
        {"Objects.bread", 380.0f, 240.0f, 0.0f, 1.0f, 1.0f, 3, 1.0f},
        {"Objects.cheese", 520.0f, 190.0f, 0.0f, 1.0f, 1.0f, 3, 1.0f},
        {"Objects.cup", 240.0f, 430.0f, 0.0f, 1.0f, 1.0f, 3, 1.0f},
    };
    return level;
}

// Like the other functions in the file list, this takes no arguments and does its work when
// called, not when the list is built.
Bytes MakeObjects() { return WriteObjectTable(Objects()); }
Bytes MakeRecepts() { return WriteReceptTable(Recepts()); }

// Level N (1 to 50), found within its stage.
template <int N>
Bytes MakeLevel() {
    // The level number is a template argument because the list holds plain functions without
    // arguments, so each level needs a function of its own. The loop takes whole stages off the
    // number: 19 becomes 14, 8 and then 1, which is the first level of stage index 3.
    int inStage = N;
    std::size_t stage = 0;
    while (inStage > kLevelsPerStage[stage]) inStage -= kLevelsPerStage[stage++];
    // Passing the stage's size along lets NormalLevel recognise the last level of the stage.
    return WriteLevelFile(NormalLevel(N, stage, inStage, kLevelsPerStage[stage]));
}

Bytes MakeBonus() { return WriteLevelFile(BonusLevel()); }

// Expands to one push_back for each index, in rising order. The file's name and the function's
// level both come from the same I + 1, so they cannot drift apart.
template <std::size_t... I>
void AddLevelFiles(std::vector<CPackFile>& files, std::index_sequence<I...>) {
    (files.push_back({"Binary\\level_" + std::to_string(I + 1) + ".bin", &MakeLevel<static_cast<int>(I) + 1>}), ...);
}


// Lists two tables, fifty levels and six bonus files, 58 in all. The level count has to be a
// compile-time constant, since the index sequence is built from it.
std::vector<CPackFile> GameDataFiles() {
    std::vector<CPackFile> files = {{"Binary\\objects.obj", &MakeObjects}, {"Binary\\recepts.bin", &MakeRecepts}};
    AddLevelFiles(files, std::make_index_sequence<kLevelCount>());
    // The six names share one function, so the files have the same content.
    for (int bonus = 1; bonus <= kBonusLevels; ++bonus)
        files.push_back({"Binary\\bonus_" + std::to_string(bonus) + ".bin", &MakeBonus});
    return files;
}

// Has no sprites or interface texts, hence the two empty lists. Initialising it only fills the
// list of names and functions; the tables are built when those functions run.
const CContentModule kGameDataModule{"game_data", {}, {}, GameDataFiles()};

QX_CONTENT_MODULE(kGameDataModule);

}  // namespace
}  // namespace QX::Content
