// The trophy room on the demo pack: availability from the money, the shop
// strip's opening, scrolling and hit test, selection with its preview, and
// the keys.
#include <gtest/gtest.h>

#include "framework/app/controls/BaseControl.h"
#include "framework/app/shell/Keyset.h"
#include "framework/core/GameProperties.h"
#include "game/data/CheatClass.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/talk/Speech.h"
#include "tests/game/screens/trophy/TrofyFixture.h"

namespace trofytest {
namespace {

// A button that is not found counts as disabled, so a false answer alone does not prove that it
// exists. Each of "prev", "next" and "buy" is therefore also expected to be enabled somewhere in
// these tests.
bool Enabled(const QX::THolder<CTrofyScreen>& room, const char* button) {
    const QX::THolder<QX::HGENS::CBaseControl> control = room->FindControl(button);
    return control && control->IsEnabled();
}

// The badges an icon's first drawable hosts, by name.
std::vector<std::string> Badges(const CTrofyItem& item) {
    // The walk stops at the first empty slot. An icon whose first drawable is no host gives an
    // empty list, the same answer as a host without badges.
    std::vector<std::string> names;
    const QX::HostHolder host(item.GetIcon()->GetDrawable(0));
    for (int i = 0; host && host->GetSubstituted(i); ++i) names.push_back(host->GetSubstituted(i)->GetName());
    return names;
}

class TrofyScreenTest : public TrofyTest {};

TEST_F(TrofyScreenTest, AFirstVisitWithoutMoneyOffersNothing) {
    // No player is set up here: the test relies on the fixture's player starting without money.
    const QX::THolder<CTrofyScreen> room = OpenRoom();
    ASSERT_TRUE(room);
    EXPECT_EQ(CurrentMusic, "music_game_menu");
    for (int i = 1; i <= 19; ++i) {
        const CTrofyItem& item = room->GetCatalogue()[static_cast<std::size_t>(i)];
        ASSERT_TRUE(item.GetIcon()) << i;
        EXPECT_FALSE(item.IsAvailable()) << i;
        // Despite its name, the badge "avalible" marks an item that cannot be bought now. It goes
        // once the money suffices.
        EXPECT_EQ(Badges(item), std::vector<std::string>{"avalible"}) << i;
    }
    EXPECT_EQ(room->GetScrollTarget(), 0);
    EXPECT_FALSE(Enabled(room, "prev"));
    EXPECT_FALSE(Enabled(room, "buy"));
    EXPECT_TRUE(Enabled(room, "next"));
    // The cheapest price is kept even when the player cannot pay it; here it is the 100 of item 1.
    EXPECT_EQ(Player().CheapestPrice, 100);
    // The bare room stands at its parts.
    EXPECT_EQ(room->GetRoomObjects().size(), 3u);
    for (const char* piece : {"trofyroom.glas_bad", "trofyroom.table_1", "trofyroom.floor_bad"})
        EXPECT_TRUE(room->GetRoomObjects().count(piece)) << piece;
}

TEST_F(TrofyScreenTest, MoneyDecidesWhatCanBeBought) {
    struct Case {
        int money;
        std::vector<int> available;
    };
    // The first two rows stand on either side of item 1's price of 100. Each item is measured
    // against the whole purse, not against what the cheaper ones would leave: at 600 both 1 and 2
    // are offered, though the money does not cover the two together.
    const Case kCases[] = {
        {99, {}},
        {100, {1}},
        {600, {1, 2}},
        {1750, {1, 2, 3}},
    };
    for (const Case& c : kCases) {
        NewPlayer(c.money);
        const QX::THolder<CTrofyScreen> room = OpenRoom();
        std::vector<int> available;
        for (int i = 1; i <= 19; ++i) {
            const CTrofyItem& item = room->GetCatalogue()[static_cast<std::size_t>(i)];
            if (item.IsAvailable()) available.push_back(i);
            // Owned items are never for sale; an affordable one loses its badge.
            if (item.IsAvailable()) {
                EXPECT_TRUE(Badges(item).empty()) << i;
            }
        }
        EXPECT_EQ(available, c.available) << c.money;
        // Nothing is bought in these rounds, so the cheapest unsold item remains item 1 whatever
        // the money.
        EXPECT_EQ(Player().CheapestPrice, 100);
        // The next round sets up another player, so the old room goes first.
        manager->DestroyAllScreens();
    }
}

TEST_F(TrofyScreenTest, TheStripOpensAtTheFirstItemForSale) {
    NewPlayer(600);
    ClearSounds();
    QX::THolder<CTrofyScreen> room = OpenRoom();
    EXPECT_EQ(room->GetScrollTarget(), 0);
    EXPECT_FALSE(Enabled(room, "prev"));
    EXPECT_TRUE(Enabled(room, "next"));
    EXPECT_EQ(TakeSound("face_click"), 1);
    // Item i stands at (i - 1 - scroll - 2) places from the anchor, 80 apart.
    EXPECT_EQ(IconAt(*room, 3).x, 400.0f);
    // Item 1 stands 1 - 1 - 0 - 2 = -2 places from the anchor at 400, which is 400 - 160 = 240.
    EXPECT_EQ(IconAt(*room, 1).x, 240.0f);
    EXPECT_EQ(IconAt(*room, 3).y, 545.0f);
    // Item 6 is three places right of the anchor and the last one shown; item 7, at four places,
    // is hidden.
    EXPECT_TRUE(room->GetCatalogue()[6].GetIcon()->IsShown());
    EXPECT_FALSE(room->GetCatalogue()[7].GetIcon()->IsShown());
    manager->DestroyAllScreens();

    // Only item 17 for sale: the strip opens at 16 and glides back to the end.
    NewPlayer(1500);
    Player().TrophyState.fill(kTrophyOwned);
    for (int i : {17, 19}) Player().TrophyState[static_cast<std::size_t>(i)] = kTrophyNotOwned;
    // The room is created and begun by hand because the check needs the position before any frame
    // has run. A frame would already have moved the strip from 16.
    manager->CreateScreen("TrofyScreen", "trofyroom.trofy", nullptr, nullptr);
    room = QX::THolder<CTrofyScreen>(dynamic_cast<CTrofyScreen*>(manager->GetTopScreen().Get()));
    room->Begin();
    EXPECT_EQ(room->GetScrollPosition(), 16.0f);
    // The last scroll position is 14: there item 19 stands at 19 - 1 - 14 - 2 = 2, the rightmost
    // of the five places that take clicks.
    EXPECT_EQ(room->GetScrollTarget(), 14);
    // The arrows follow the target, not the moving position, so "next" is off while the strip is
    // still gliding.
    EXPECT_FALSE(Enabled(room, "next"));
    RunUntilSettled();
    EXPECT_EQ(room->GetScrollPosition(), 14.0f);
    EXPECT_FALSE(room->IsScrolling());
}

TEST_F(TrofyScreenTest, ScrollingTakes200MsAndIgnoresClicksMeanwhile) {
    const QX::THolder<CTrofyScreen> room = OpenRoom();
    Click(room, "next");
    EXPECT_EQ(room->GetScrollTarget(), 1);
    ASSERT_TRUE(room->IsScrolling());
    Click(room, "next");  // within the glide
    EXPECT_EQ(room->GetScrollTarget(), 1);
    RunFrames(4);
    EXPECT_FALSE(room->IsScrolling());
    EXPECT_EQ(room->GetScrollPosition(), 1.0f);
    EXPECT_TRUE(Enabled(room, "prev"));

    // Each frame covers the fraction t of the way left, so a glide of 13
    // places ends on its target after 200 ms and not before.
    room->ScrollBy(12);
    EXPECT_EQ(room->GetScrollTarget(), 13);
    float dt = 100.0f;
    room->StepScroll(dt);
    // Half of the 200 ms is gone, so half of the 12 places from 1 to 13 is covered: 1 + 6 = 7.
    EXPECT_FLOAT_EQ(room->GetScrollPosition(), 7.0f);
    EXPECT_TRUE(room->IsScrolling());
    room->StepScroll(dt);
    // The second 100 ms completes the time, the fraction becomes 1 and the strip lands on 13
    // exactly, which allows a comparison without tolerance.
    EXPECT_EQ(room->GetScrollPosition(), 13.0f);
    dt = 1.0f;
    room->StepScroll(dt);
    EXPECT_FALSE(room->IsScrolling());
    room->ScrollBy(1);
    EXPECT_EQ(room->GetScrollTarget(), 14);
    EXPECT_FALSE(Enabled(room, "next"));
    // ScrollBy itself works during a glide, unlike a click on an arrow, and limits the target to 0
    // to 14: 14 + 5 stays 14, and 14 - 40 becomes 0.
    room->ScrollBy(5);
    EXPECT_EQ(room->GetScrollTarget(), 14);
    room->ScrollBy(-40);
    EXPECT_EQ(room->GetScrollTarget(), 0);
    EXPECT_FALSE(Enabled(room, "prev"));
}

TEST_F(TrofyScreenTest, AnIconIsHitWithin34PixelsAndOnlyInTheFiveMiddlePlaces) {
    const QX::THolder<CTrofyScreen> room = OpenRoom();
    const QX::TPoint<float> at = IconAt(*room, 3);
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    struct Case {
        int dx, dy;
        int expect;
    };
    // The limit holds for each axis by itself and includes 34, so the area is a square: the corner
    // at 34, 34 still hits although it is about 48 pixels from the centre.
    const Case kCases[] = {{0, 0, 3}, {34, 34, 3}, {-34, -34, 3}, {35, 0, -1}, {0, 35, -1}, {-35, 0, -1}};
    for (const Case& c : kCases) EXPECT_EQ(room->HitTestItem(x + c.dx, y + c.dy), c.expect) << c.dx << "," << c.dy;
    // The outer places show their icons but take no clicks.
    const QX::TPoint<float> outer = IconAt(*room, 6);
    EXPECT_TRUE(room->GetCatalogue()[6].GetIcon()->IsShown());
    EXPECT_EQ(room->HitTestItem(static_cast<int>(outer.x), static_cast<int>(outer.y)), -1);
}

TEST_F(TrofyScreenTest, SelectingPreviewsAnAffordableItemAndWithdrawsIt) {
    NewPlayer(600);
    const QX::THolder<CTrofyScreen> room = OpenRoom();
    const QX::TPoint<float> floor = IconAt(*room, 1);
    ClearSounds();
    PressAt(static_cast<int>(floor.x), static_cast<int>(floor.y));
    EXPECT_EQ(room->GetSelectedIndex(), 1);
    EXPECT_EQ(TakeSound("face_click"), 1);
    EXPECT_TRUE(Enabled(room, "buy"));
    ASSERT_TRUE(room->GetLight());
    EXPECT_EQ(room->GetLight()->GetTransform().position.x, floor.x);
    // The new floor comes in over the old one, which plays its way out.
    ASSERT_TRUE(room->GetRoomObjects().count("trofyroom.floor"));
    ASSERT_TRUE(room->GetRoomObjects().count("trofyroom.floor_bad"));
    const QX::AnimationHolder preview = room->GetRoomObjects().at("trofyroom.floor");
    // Nothing sparkles or sounds in a preview.
    EXPECT_EQ(TakeSound("trophy_bonusitem"), 0);
    RunFrames(2);
    // The same object after two frames shows that the preview is made once and not anew in each
    // frame.
    EXPECT_EQ(room->GetRoomObjects().at("trofyroom.floor"), preview);

    // Clicking it again only clicks.
    PressAt(static_cast<int>(floor.x), static_cast<int>(floor.y));
    // The sound is heard again, but the selection and the preview are neither restarted nor
    // withdrawn.
    EXPECT_EQ(TakeSound("face_click"), 1);
    EXPECT_EQ(room->GetRoomObjects().at("trofyroom.floor"), preview);

    // The unaffordable item 3: the light moves, no preview, no "buy"; the
    // first preview is withdrawn.
    const QX::TPoint<float> wall = IconAt(*room, 3);
    // The 600 pays for items 1 and 2 but not for item 3.
    PressAt(static_cast<int>(wall.x), static_cast<int>(wall.y));
    EXPECT_EQ(room->GetSelectedIndex(), 3);
    EXPECT_FALSE(Enabled(room, "buy"));
    // Checked without running a frame: the withdrawn piece leaves the map at once.
    EXPECT_FALSE(room->GetRoomObjects().count("trofyroom.floor"));
    EXPECT_FALSE(room->GetRoomObjects().count("trofyroom.wall_new"));
    EXPECT_TRUE(room->GetRoomObjects().count("trofyroom.floor_bad"));
    EXPECT_EQ(room->GetLight()->GetTransform().position.x, wall.x);
}

TEST_F(TrofyScreenTest, TheTooltipNamesTheItemAndItsPrice) {
    const QX::THolder<CTrofyScreen> room = OpenRoom();
    room->ShowTooltip(5);
    // The price is shown even though this player has no money.
    EXPECT_EQ(std::wstring(room->GetAnimation()->GetText("_tooltips")), L"Sol de marbre $1800");
    room->ShowTooltip(0);
    // Item 0 means no item, and the text becomes a single space rather than an empty string.
    EXPECT_EQ(std::wstring(room->GetAnimation()->GetText("_tooltips")), L" ");
}

TEST_F(TrofyScreenTest, TheDebugKeyMultipliesTheMoney) {
    const QX::THolder<CTrofyScreen> room = OpenRoom();
    // The digit keys have consecutive codes, so this is the key "1". Without the cheat switch it
    // changes nothing.
    PressKey(QX::KEY_DIGIT_0 + 1);
    EXPECT_EQ(Player().TrophyMoney, 0);
    GetCheatClass()->CheatEnabled = true;
    PressKey(QX::KEY_DIGIT_0 + 1);
    // From 0 the key gives 10, which a plain product could not. That is still below item 1's price
    // of 100, so nothing is offered yet.
    EXPECT_EQ(Player().TrophyMoney, 10);
    EXPECT_TRUE(room->GetCatalogue()[1].IsAvailable() == false);
    Player().TrophyMoney = 200000;
    PressKey(QX::KEY_DIGIT_0 + 1);
    EXPECT_EQ(Player().TrophyMoney, 1000000);
    // The new money was written past the room, so it is the key press that makes the room judge
    // its items again.
    EXPECT_TRUE(room->GetCatalogue()[3].IsAvailable());
    // The counter follows within a second.
    RunFrames(20);
    // An exact comparison works because the counter ends on its target and a float holds 1000000
    // exactly.
    EXPECT_EQ(room->GetShownMoney(), 1000000.0f);
    EXPECT_EQ(std::wstring(room->GetAnimation()->GetText("_many")), L"1000000");
}

TEST_F(TrofyScreenTest, LeavingGivesItsResultAndSavesTheScroll) {
    struct Case {
        const char* control;
        int key;
        const char* result;
    };
    // A row without a control is left by its key instead. Escape and the "exit" button must give
    // the same result.
    const Case kCases[] = {{"exit", 0, "escape"}, {"book", 0, "cooking_book"}, {nullptr, QX::KEY_ESCAPE, "escape"}};
    for (const Case& c : kCases) {
        const QX::THolder<CTrofyScreen> room = OpenRoom();
        Take();
        if (c.control) {
            Click(room, c.control);
        } else {
            Press(c.key);
        }
        RunFrames(10);
        EXPECT_EQ(Take(), std::vector<std::string>{std::string("TrofyScreen ") + c.result});
        manager->DestroyAllScreens();
        // Read after the room is gone, since leaving is what saves it. The number kept for a strip
        // that was never moved is 1, not 0, and it stays 1 over all three visits instead of
        // growing.
        EXPECT_EQ(QX::GetGameProperties()->GetInt("trofy_scroll"), 1);
    }
}

}  // namespace
}  // namespace trofytest
