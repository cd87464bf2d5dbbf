// The trophy room's catalogue as data: prices, the order the shop opens in,
// what the items put into the room, and the final score it prices.
#include "game/screens/trophy/TrofyCatalogue.h"

#include <map>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "game/screens/trophy/TrofyScreen.h"
#include "tests/game/data/DataTestSupport.h"

namespace {

// Works on the data store alone, with one player whose record the catalogue is built from; no
// screen is opened.
class TrofyCatalogueTest : public datatest::DataTest {
protected:
    void SetUp() override {
        DataTest::SetUp();
        store->AddPlayer(L"Ann");
    }
    CPlayerRecord& Player() { return store->GetCurrentPlayer(); }

    std::vector<CTrofyItem> Build() {
        std::vector<CTrofyItem> catalogue;
        // The empty animation stands where the room's would be, so the items get no icons and
        // their flags can be tested without drawing.
        BuildTrofyCatalogue(catalogue, QX::AnimationHolder());
        return catalogue;
    }
};

TEST_F(TrofyCatalogueTest, HoldsTwentyFiveItemsWithTheShopsPrices) {
    // Taken away first, so that only building the catalogue can be what makes the starting room
    // owned again below.
    Player().TrophyState[0] = kTrophyNotOwned;
    const std::vector<CTrofyItem> catalogue = Build();
    ASSERT_EQ(catalogue.size(), 25u);
    // Even a caller that wants only the prices owns the starting room afterwards.
    EXPECT_EQ(Player().TrophyState[0], kTrophyOwned);

    const std::vector<int> prices = GetTrofyPrices();
    const std::vector<int> expected = {0,    100,  550,  1750, 2300, 1800, 1500, 2500, 2500, 2000, 3500, 2000, 4000,
                                       3000, 4200, 2000, 2000, 1500, 2000, 6400, 0,    0,    0,    0,    0};
    EXPECT_EQ(prices, expected);
    // Guards the total as well, since the final score test counts on the same 45600.
    EXPECT_EQ(std::accumulate(prices.begin(), prices.end(), 0), 45600);
    for (const CTrofyItem& item : catalogue) {
        EXPECT_FALSE(item.GetIcon());
        EXPECT_TRUE(item.IsAvailable());
        EXPECT_FALSE(item.IsSold());
    }
    // The empty record changes nothing.
    EXPECT_TRUE(catalogue[20].GetAddedAnimations().empty());
    EXPECT_TRUE(catalogue[20].GetRemovedAnimations().empty());
}

// Buying in rounds, every item whose prerequisites are all bought: the shop
// opens rung by rung.
TEST_F(TrofyCatalogueTest, PrerequisitesFormALadder) {
    const std::vector<CTrofyItem> catalogue = Build();
    std::set<int> sold;
    std::vector<std::set<int>> rounds;
    // Items 1 to 19 are the ones with prerequisites to climb. The limit of 10 rounds ends the loop
    // even if prerequisites formed a circle; the rounds would then differ from the expected ones.
    for (int round = 0; round < 10 && sold.size() < 19; ++round) {
        // Kept apart from sold until the round is over, so an item found now cannot unlock another
        // in the same round. Item 4 needs 1, 2 and 3 and therefore comes in the second round, not
        // the first.
        std::set<int> buyable;
        for (int i = 1; i <= 19; ++i) {
            if (sold.count(i)) continue;
            bool ready = true;
            for (int prerequisite : catalogue[static_cast<std::size_t>(i)].GetPrerequisites()) {
                ASSERT_GE(prerequisite, 0);
                ASSERT_LT(prerequisite, 25);
                // Only items 1 to 19 ever enter sold, so an item that named 0 or one of 20 to 24
                // as its prerequisite would never become ready.
                ready = ready && sold.count(prerequisite) == 1;
            }
            if (ready) buyable.insert(i);
        }
        rounds.push_back(buyable);
        sold.insert(buyable.begin(), buyable.end());
    }
    // Six rounds of 3, 3, 1, 10, 1 and 1 items, together the 19.
    const std::vector<std::set<int>> expected = {
        {1, 2, 3}, {4, 5, 6}, {7}, {8, 9, 10, 11, 12, 13, 15, 16, 17, 18}, {14}, {19},
    };
    EXPECT_EQ(rounds, expected);
    for (int i : {0, 20, 21, 22, 23, 24}) EXPECT_TRUE(catalogue[static_cast<std::size_t>(i)].GetPrerequisites().empty());
}

// The room has 26 furnishings in 15 parts; an item takes out only what an
// earlier item put in, from the same part.
TEST_F(TrofyCatalogueTest, RoomChangesFitTogether) {
    const std::vector<CTrofyItem> catalogue = Build();
    // From animation to the part of the room it was put into. Entries stay when a later item
    // removes the animation, so the final size counts everything ever placed.
    std::map<std::string, std::string> placed;
    std::set<std::string> places;
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
        const CTrofyItem& item = catalogue[i];
        ASSERT_EQ(item.GetAddedAnimations().size(), item.GetAddedPlaces().size());
        ASSERT_EQ(item.GetRemovedAnimations().size(), item.GetRemovedPlaces().size());
        // Removals are checked before the item's own additions are recorded, so an item that
        // removed what it adds itself would fail here.
        for (std::size_t r = 0; r < item.GetRemovedAnimations().size(); ++r) {
            const auto it = placed.find(item.GetRemovedAnimations()[r]);
            ASSERT_NE(it, placed.end()) << i;
            EXPECT_EQ(it->second, item.GetRemovedPlaces()[r]) << i;
        }
        for (std::size_t a = 0; a < item.GetAddedAnimations().size(); ++a) {
            // The insertion fails for a name already present, so no animation may be added twice,
            // not even after it was removed.
            EXPECT_TRUE(placed.emplace(item.GetAddedAnimations()[a], item.GetAddedPlaces()[a]).second) << i;
            places.insert(item.GetAddedPlaces()[a]);
        }
    }
    EXPECT_EQ(placed.size(), 26u);
    EXPECT_EQ(places.size(), 15u);
    EXPECT_EQ(placed.at("trofyroom.koffeeautomat"), "_automat");
    // Item 13 only takes something away, so an item without additions is valid.
    EXPECT_EQ(catalogue[13].GetRemovedAnimations(), std::vector<std::string>{"trofyroom.glas"});
    EXPECT_TRUE(catalogue[13].GetAddedAnimations().empty());
}

TEST_F(TrofyCatalogueTest, FinalScoreAddsThePriceOfEveryItemOwned) {
    // Registered before the score is read, because the totals expected below are made of the
    // catalogue's prices.
    SetTrofyPriceSource(&GetTrofyPrices);
    Player().TrophyMoney = 1234;
    Player().TrophyState.fill(kTrophyNotOwned);
    EXPECT_EQ(store->GetFinalScore(), 1234);

    Player().TrophyState[1] = kTrophyOwned;
    Player().TrophyState[19] = kTrophyOwned;
    // The money plus the prices of items 1 and 19: 1234 + 100 + 6400 = 7734.
    EXPECT_EQ(store->GetFinalScore(), 1234 + 100 + 6400);

    Player().TrophyState.fill(kTrophyOwned);
    // Owning everything adds the whole sum, 46834 in all; item 0 and items 20 to 24 are priced 0
    // and change nothing.
    EXPECT_EQ(store->GetFinalScore(), 1234 + 45600);
}

TEST_F(TrofyCatalogueTest, OwnedItemsFurnishTheRoomInCatalogueOrder) {
    struct Case {
        std::vector<int> owned;
        TrofyComposition expected;
    };
    const Case kCases[] = {
        {{0},
         {{"trofyroom.glas_bad", "_glas"}, {"trofyroom.table_1", "_table"}, {"trofyroom.floor_bad", "_floor"}}},
        {{0, 1},
         {{"trofyroom.glas_bad", "_glas"}, {"trofyroom.table_1", "_table"}, {"trofyroom.floor", "_floor"}}},
        {{0, 1, 2, 4, 7},
         {{"trofyroom.glas", "_glas"},
          {"trofyroom.floor", "_floor"},
          {"trofyroom.table_3", "_table"},
          {"trofyroom.servirovka", "_table"}}},
        // The new table takes the old one and its setting away.
        {{0, 1, 2, 4, 7, 12},
         {{"trofyroom.glas", "_glas"}, {"trofyroom.floor", "_floor"}, {"trofyroom.table_new", "_table"}}},
        // Won trophies count once shown; one still to announce does not.
        {{0, 21, 24},
         {{"trofyroom.glas_bad", "_glas"},
          {"trofyroom.table_1", "_table"},
          {"trofyroom.floor_bad", "_floor"},
          {"trofyroom.clock", "_clock"},
          {"trofyroom.afrodita", "_afrodita"}}},
    };
    for (const Case& c : kCases) {
        Player().TrophyState.fill(kTrophyNotOwned);
        // Set in every case, so each one also checks that a trophy in this state neither furnishes
        // the room nor counts as sold.
        Player().TrophyState[22] = kTrophyNew;
        for (int i : c.owned) Player().TrophyState[static_cast<std::size_t>(i)] = kTrophyOwned;
        // Built anew for each case, since sold marks stay on the items and would carry over into
        // the next.
        std::vector<CTrofyItem> catalogue = Build();
        TrofyComposition composition;
        CTrofyScreen::ApplyOwnedItems(catalogue, composition);
        // The number of owned items differs in every case (1, 2, 5, 6 and 3), so it tells which
        // one failed.
        EXPECT_EQ(composition, c.expected) << c.owned.size();
        for (std::size_t i = 0; i < catalogue.size(); ++i) {
            const bool owned = Player().TrophyState[i] == kTrophyOwned;
            // Building alone leaves the sold flags off, even for the owned item 0; ApplyOwnedItems
            // is what brings them in line with the record.
            EXPECT_EQ(catalogue[i].IsSold(), owned) << i;
        }
    }
}

TEST_F(TrofyCatalogueTest, AnItemNeedsEveryPrerequisiteSold) {
    Player().TrophyState.fill(kTrophyNotOwned);
    std::vector<CTrofyItem> catalogue = Build();
    // Item 1 has no prerequisites, so the condition holds with nothing sold.
    EXPECT_TRUE(catalogue[1].PrerequisitesSold(catalogue));
    for (int i : {1, 2}) catalogue[static_cast<std::size_t>(i)].SetSold();
    // Two of its three prerequisites are not enough; item 3 is still missing.
    EXPECT_FALSE(catalogue[4].PrerequisitesSold(catalogue));
    catalogue[3].SetSold();
    // Selling an item a second time must leave it sold rather than switch the flag back.
    catalogue[3].SetSold();
    EXPECT_TRUE(catalogue[3].IsSold());
    EXPECT_TRUE(catalogue[4].PrerequisitesSold(catalogue));
    // Without a room nothing is drawn, but the flags follow.
    catalogue[5].SetAvailable(false);
    EXPECT_FALSE(catalogue[5].IsAvailable());

    // A prerequisite outside the catalogue is never sold.
    CTrofyItem odd;
    // The catalogue's indices run from 0 to 24, so 25 is the first one past its end.
    odd.AddPrerequisite(25);
    EXPECT_FALSE(odd.PrerequisitesSold(catalogue));
}

}  // namespace
