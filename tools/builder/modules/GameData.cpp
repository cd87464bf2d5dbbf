// The game's data tables: a few kitchen objects and recipes, and a level file
// for every normal level (1 to 50) and one bonus level, written for every
// bonus number (1 to 6).
#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

#include "tools/builder/ContentModule.h"
#include "tools/writers/GameTables.h"

namespace QX::Content {
namespace {

constexpr std::array<int, 7> kLevelsPerStage = {5, 6, 7, 8, 8, 9, 7};
constexpr int kBonusLevels = 6;
constexpr int kLevelCount = 50;

// The order kinds of a level file.
enum : int { kOrdinary = 0, kGroupStart = 1, kGroupEnd = 2, kSilver = 3, kGold = 4, kSpecialGold = 100 };

std::vector<std::uint8_t> SolidCells(int width, int height) {
    return std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height, 0);
}

ObjectSpec Ingredient(const std::string& name, const std::u16string& title) {
    return {"Objects." + name, 0, title, "", 48, 48, -24, -24, SolidCells(48, 48)};
}

ObjectSpec Device(const std::string& name, int kind, const std::u16string& title, const std::string& sound) {
    return {"Objects." + name, kind, title, sound, 96, 96, -48, -48, SolidCells(96, 96)};
}

// The kitchen of every normal level.
const std::vector<ObjectSpec>& KitchenSet() {
    static const std::vector<ObjectSpec> objects = {
        Ingredient("tomato", u"Tomato"),
        Ingredient("lettuce", u"Lettuce"),
        Ingredient("bread", u"Bread"),
        Ingredient("cheese", u"Cheese"),
        Device("stove", 1, u"Stove", "stove_work"),
        Device("oven", 2, u"Oven", "oven_work"),
    };
    return objects;
}

// Every described object: the kitchen's and the cup that only the bonus
// levels place.
const std::vector<ObjectSpec>& Objects() {
    static const std::vector<ObjectSpec> objects = [] {
        std::vector<ObjectSpec> all = KitchenSet();
        all.push_back(Ingredient("cup", u"Cup"));
        return all;
    }();
    return objects;
}

ReceptItemSpec Plain(const std::string& name, const std::u16string& title) { return {"Objects." + name, "", title, 0}; }

std::vector<ReceptSpec> Recepts() {
    return {
        {"dishes.salad", u"Salad", 40, {Plain("tomato", u"Tomato"), Plain("lettuce", u"Lettuce")}},
        {"dishes.toast",
         u"Cheese toast",
         50,
         {Plain("bread", u"Bread"), Plain("cheese", u"Cheese"), {"Objects.stove", "smoke", u"Stove", 2000}}},
        {"dishes.pizza",
         u"Pizza",
         60,
         {Plain("bread", u"Bread"),
          Plain("tomato", u"Tomato"),
          Plain("cheese", u"Cheese"),
          {"Objects.oven", "smoke", u"Oven", 4000}}},
        // The recipes the first level teaches, as the recipe book and the
        // new-recipe screen name them.
        {"recepts.recepts_001", u"Tomato salad", 40, {Plain("tomato", u"Tomato"), Plain("lettuce", u"Lettuce")}},
        {"recepts.recepts_003",
         u"Cheese sandwich",
         50,
         {Plain("bread", u"Bread"), Plain("cheese", u"Cheese"), Plain("lettuce", u"Lettuce")}},
        {"recepts.recepts_002",
         u"Baked tomatoes",
         60,
         {Plain("tomato", u"Tomato"), Plain("cheese", u"Cheese"), {"Objects.oven", "smoke", u"Oven", 4000}}},
    };
}

// A recipe's id also names its dish's animation.
const char* const kReceptIds[] = {"dishes.salad", "dishes.toast", "dishes.pizza"};

// Shelves along the back wall, the devices in front of them.
std::vector<LevelObjectSpec> KitchenObjects() {
    std::vector<LevelObjectSpec> placed;
    float x = 160.0f;
    for (const ObjectSpec& o : KitchenSet()) {
        const bool device = o.kind != 0;
        placed.push_back({o.name, x, device ? 360.0f : 250.0f, 0.0f, 1.0f, 1.0f, device ? 4 : 3, 1.0f});
        x += 96.0f;
    }
    return placed;
}

LevelSpec KitchenBase(const std::string& background, float levelTime) {
    LevelSpec level;
    level.background = background;
    level.levelTime = levelTime;
    const float quad[8] = {150, 330, 650, 330, 60, 590, 740, 590};
    std::copy(std::begin(quad), std::end(quad), level.floorQuad);
    // The back row of cells lies under the shelves.
    for (int x = 0; x < 16; ++x) level.floorGrid[x * 16] = 1;
    level.objects = KitchenObjects();
    return level;
}

LevelZacazSpec Order(int level, int index, int kind) {
    const char* recept = kReceptIds[static_cast<std::size_t>(level + index) % std::size(kReceptIds)];
    return {recept, 30 + 2 * index, 45 + 2 * index, (level + index) % 20 + 1, kind};
}

LevelSpec NormalLevel(int number, int levelInStage, int stageLevels) {
    // Every stage shows the one demo kitchen.
    LevelSpec level = KitchenBase("back_1.background",
                                  90000.0f + 5000.0f * static_cast<float>(levelInStage));
    const int base = 100 + 20 * number;
    level.goals[0] = base;
    level.goals[1] = base * 3 / 2;
    level.goals[2] = base * 2;
    int index = 0;
    // The first three customers come in a random order.
    level.zacazes.push_back({"", 0, 0, 0, kGroupStart});
    for (; index < 3; ++index) level.zacazes.push_back(Order(number, index, kOrdinary));
    level.zacazes.push_back({"", 0, 0, 0, kGroupEnd});
    level.zacazes.push_back(Order(number, index++, kOrdinary));
    if (number % 2 == 0) level.zacazes.push_back(Order(number, index++, kSilver));
    if (number % 4 == 0) level.zacazes.push_back(Order(number, index++, kGold));
    if (levelInStage == stageLevels) level.zacazes.push_back(Order(number, index++, kSpecialGold));
    return level;
}

// The one bonus level, played for every bonus number: five things to find
// (or, in a catching level, to fly) scattered over a still picture, away
// from the plate and the card column on the right. The goals count items.
LevelSpec BonusLevel() {
    LevelSpec level = KitchenBase("bonus.background", 30000.0f);
    level.goals[0] = 2;
    level.goals[1] = 4;
    level.goals[2] = 5;
    level.objects = {
        {"Objects.tomato", 140.0f, 230.0f, 0.0f, 1.0f, 1.0f, 3, 1.0f},
        {"Objects.lettuce", 260.0f, 180.0f, 0.0f, 1.0f, 1.0f, 3, 1.0f},
        {"Objects.bread", 380.0f, 240.0f, 0.0f, 1.0f, 1.0f, 3, 1.0f},
        {"Objects.cheese", 520.0f, 190.0f, 0.0f, 1.0f, 1.0f, 3, 1.0f},
        {"Objects.cup", 240.0f, 430.0f, 0.0f, 1.0f, 1.0f, 3, 1.0f},
    };
    return level;
}

Bytes MakeObjects() { return WriteObjectTable(Objects()); }
Bytes MakeRecepts() { return WriteReceptTable(Recepts()); }

// Level N (1 to 50), found within its stage.
template <int N>
Bytes MakeLevel() {
    int inStage = N;
    std::size_t stage = 0;
    while (inStage > kLevelsPerStage[stage]) inStage -= kLevelsPerStage[stage++];
    return WriteLevelFile(NormalLevel(N, inStage, kLevelsPerStage[stage]));
}

Bytes MakeBonus() { return WriteLevelFile(BonusLevel()); }

template <std::size_t... I>
void AddLevelFiles(std::vector<CPackFile>& files, std::index_sequence<I...>) {
    (files.push_back({"Binary\\level_" + std::to_string(I + 1) + ".bin", &MakeLevel<static_cast<int>(I) + 1>}), ...);
}


std::vector<CPackFile> GameDataFiles() {
    std::vector<CPackFile> files = {{"Binary\\objects.obj", &MakeObjects}, {"Binary\\recepts.bin", &MakeRecepts}};
    AddLevelFiles(files, std::make_index_sequence<kLevelCount>());
    for (int bonus = 1; bonus <= kBonusLevels; ++bonus)
        files.push_back({"Binary\\bonus_" + std::to_string(bonus) + ".bin", &MakeBonus});
    return files;
}

const CContentModule kGameDataModule{"game_data", {}, {}, GameDataFiles()};

QX_CONTENT_MODULE(kGameDataModule);

}  // namespace
}  // namespace QX::Content
