/*
 * Turns a constant table into the list of items that the trophy room works on. A row's position is
 * the item's index in the catalogue, in the player's TrophyState and in the prerequisite lists, so
 * rows cannot be reordered on their own. Building also writes to the current player's record, so a
 * profile must be loaded first. The price list is read from a catalogue built without a room.
 */
#include "game/screens/trophy/TrofyCatalogue.h"

#include <initializer_list>

#include "game/data/PlayerProfiles.h"

namespace {

struct tagRoomChange {
    const char* animation;
    const char* place;
};

// Owned rows are applied in index order and a removal goes by animation name, so a row has to come
// after those whose pieces it takes out: row 12 removes the table_3 of row 4 and the servirovka of
// row 7.
struct tagTrofyRow {
    // Null for an item the shop does not show.
    const char* icon;
    // Reaches the item only through SetIcon, so a row without an icon keeps the price 0 whatever
    // stands here.
    int price;
    std::initializer_list<int> prerequisites;
    std::initializer_list<tagRoomChange> adds;
    std::initializer_list<tagRoomChange> removes;
};

// The shop's prerequisites form a ladder: 1 to 3 first, then 4 to 6 (and 7
// after 4), then 8 to 13 and 15 to 18, 14 after 13, and 19 last.
// clang-format off
constexpr tagTrofyRow kRows[kTrophyCount] = {
    /*  0 */ {nullptr, 0, {}, {{"trofyroom.glas_bad", "_glas"}, {"trofyroom.table_1", "_table"},
                               {"trofyroom.floor_bad", "_floor"}}, {}},
    /*  1 */ {"trofyroom.icon_17", 100, {}, {{"trofyroom.floor", "_floor"}}, {{"trofyroom.floor_bad", "_floor"}}},
    /*  2 */ {"trofyroom.icon_19", 550, {}, {{"trofyroom.glas", "_glas"}}, {{"trofyroom.glas_bad", "_glas"}}},
    /*  3 */ {"trofyroom.icon_16", 1750, {}, {{"trofyroom.wall_new", "_wall"},
                                              {"trofyroom.new_panel_bar", "_new_panel_bar"}}, {}},
    /*  4 */ {"trofyroom.icon_20", 2300, {1, 2, 3}, {{"trofyroom.table_3", "_table"}},
              {{"trofyroom.table_1", "_table"}}},
    /*  5 */ {"trofyroom.icon_18", 1800, {1, 2, 3}, {{"trofyroom.floor_new", "_floor"}},
              {{"trofyroom.floor", "_floor"}}},
    /*  6 */ {"trofyroom.icon_8", 1500, {1, 2, 3}, {{"trofyroom.chair", "_chair"}}, {}},
    /*  7 */ {"trofyroom.icon_6", 2500, {4}, {{"trofyroom.servirovka", "_table"}}, {}},
    /*  8 */ {"trofyroom.icon_14", 2500, {5, 6, 7}, {{"trofyroom.bottles", "_bottles"}}, {}},
    /*  9 */ {"trofyroom.icon_13", 2000, {5, 6, 7}, {{"trofyroom.bar_new", "_bar"}}, {}},
    /* 10 */ {"trofyroom.icon_7", 3500, {5, 6, 7}, {{"trofyroom.bra", "_glas"}}, {}},
    /* 11 */ {"trofyroom.icon_2", 2000, {5, 6, 7}, {{"trofyroom.cover", "_cover"}}, {}},
    /* 12 */ {"trofyroom.icon_9", 4000, {5, 6, 7}, {{"trofyroom.table_new", "_table"}},
              {{"trofyroom.table_3", "_table"}, {"trofyroom.servirovka", "_table"}}},
    /* 13 */ {"trofyroom.icon_15", 3000, {5, 6, 7}, {}, {{"trofyroom.glas", "_glas"}}},
    /* 14 */ {"trofyroom.icon_11", 4200, {13}, {{"trofyroom.fontain", "_fontain"}}, {}},
    /* 15 */ {"trofyroom.icon_3", 2000, {5, 6, 7}, {{"trofyroom.bottlesbar", "_automat"}}, {}},
    /* 16 */ {"trofyroom.icon_4", 2000, {5, 6, 7}, {{"trofyroom.glasbar", "_automat"}}, {}},
    /* 17 */ {"trofyroom.icon_12", 1500, {5, 6, 7}, {{"trofyroom.koffeeautomat", "_automat"}}, {}},
    /* 18 */ {"trofyroom.icon_5", 2000, {5, 6, 7}, {{"trofyroom.chair_new", "_chair"}},
              {{"trofyroom.chair", "_chair"}}},
    /* 19 */ {"trofyroom.icon_10", 6400, {10, 11, 12, 13, 14, 15, 16, 17, 18}, {{"trofyroom.baloons", "_glas"}}, {}},
    /* 20 */ {nullptr, 0, {}, {}, {}},
    /* 21 */ {nullptr, 0, {}, {{"trofyroom.clock", "_clock"}}, {}},
    /* 22 */ {nullptr, 0, {}, {{"trofyroom.tachka", "_tachka"}}, {}},
    /* 23 */ {nullptr, 0, {}, {{"trofyroom.piano", "_piano"}}, {}},
    /* 24 */ {nullptr, 0, {}, {{"trofyroom.afrodita", "_afrodita"}}, {}},
};
// clang-format on

}  // namespace

void BuildTrofyCatalogue(std::vector<CTrofyItem>& catalogue, const QX::AnimationHolder& room) {
    // Row 0 holds the worn floor, window and first table that later rows remove, so it must be
    // owned for the room to have them.
    GetPlayerProfiles()->GetCurrentPlayer().TrophyState[0] = kTrophyOwned;
    // On an empty vector this makes fresh items; items already filled would get their
    // prerequisites and changes appended a second time.
    catalogue.resize(kTrophyCount);
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const tagTrofyRow& row = kRows[i];
        CTrofyItem& item = catalogue[i];
        if (row.icon) item.SetIcon(room, row.icon, row.price);
        for (int prerequisite : row.prerequisites) item.AddPrerequisite(prerequisite);
        for (const tagRoomChange& change : row.adds) item.AddAnimation(change.animation, change.place);
        for (const tagRoomChange& change : row.removes) item.AddRemoval(change.animation, change.place);
    }
}

// The empty holder means that no icons are created, but SetIcon still stores each price. The
// result has kTrophyCount entries, with 0 at the indices that are not for sale.
std::vector<int> GetTrofyPrices() {
    std::vector<CTrofyItem> catalogue;
    BuildTrofyCatalogue(catalogue, QX::AnimationHolder());
    std::vector<int> prices;
    for (const CTrofyItem& item : catalogue) prices.push_back(item.GetPrice());
    return prices;
}
