// Orders and their cards on the demo pack: the card by kind, the portrait,
// the title, patience and hearts, expiry, the recipe's groups with their
// colours and strikes, the wanted ingredients, scrolling, the work indicator
// and the payment's coins and hearts.
#include <cmath>
#include <string>
#include <vector>

#include "framework/app/shell/Mouse.h"
#include "framework/core/IFont.h"
#include "framework/core/Sprite.h"
#include "framework/core/TextEncoding.h"
#include "game/level/actions/Hosting.h"
#include "tests/game/level/ZacazFixture.h"

namespace leveltest {
namespace {

// Parts of the demo pieces are told apart by where they start.
constexpr float kHeartHide = 1000.0f;
constexpr float kHeartBlink = 1300.0f;
constexpr float kStrokeStart = 100.0f;

// The kind settles the bar, the frame, the hearts and whether the order can be delivered. A framed
// card hides its own header, so the header's visibility is checked as the opposite of the frame.
// Kind 200 has neither bar nor hearts.
TEST_F(ZacazTest, TheCardTakesItsBarAndFrameFromTheKind) {
    struct Case {
        int kind;
        const char* bar;
        bool frame;
        int hearts;
    };
    const Case cases[] = {
        {0, "progres", false, 7},       {3, "progres_silver", true, 7}, {4, "progres_gold", true, 7},
        {100, "progres_gold", true, 7}, {200, "(none)", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const ZacazHolder order = Make("grouped", c.kind);
        ASSERT_TRUE(order->GetCard());
        EXPECT_EQ(Name(order->GetCard()), "zakaz");
        EXPECT_EQ(order->GetCard()->GetLayer(), 2100);
        EXPECT_EQ(order->GetCard()->GetPosition(), (QX::TPoint<float>{1000.0f, 400.0f}));
        EXPECT_EQ(Name(order->PatienceBar), c.bar);
        EXPECT_EQ(static_cast<bool>(order->Frame), c.frame);
        EXPECT_EQ(order->HeartTotal, c.hearts);
        EXPECT_EQ(order->NoDelivery, c.kind == 200);
        const QX::TSmartIPtr<QX::IDrawable, QX::IID_IDrawable> header = order->GetCard()->FindDrawable("_header");
        ASSERT_TRUE(header);
        EXPECT_EQ(header->IsVisible(), !c.frame);
        EXPECT_EQ(Name(order->TitleText), "zakaz_text");
        EXPECT_FALSE(order->ListPanel->IsShown());
    }
}

TEST_F(ZacazTest, PortraitIsCappedAtTwentyAndTurnsUnhappyExceptForTheGoldGuest) {
    const ZacazHolder plain = Make("grouped", 0, 30, 20, 25);
    // The cap is applied when the order is created: 25 is stored as 20, and the picture's name is
    // built from the stored number.
    EXPECT_EQ(plain->Portrait, 20);
    EXPECT_EQ(Name(plain->GetPortrait()), "pers_20");
    // An unhappy guest gets the "pers_negative_" picture of the same number; the stored number
    // does not change.
    plain->SetPortrait(false);
    EXPECT_EQ(Name(plain->GetPortrait()), "pers_negative_20");
    EXPECT_EQ(plain->Portrait, 20);

    const ZacazHolder gold = Make("grouped", 100, 30, 20, 7);
    gold->SetPortrait(false);
    EXPECT_EQ(Name(gold->GetPortrait()), "pers_7");
}

TEST_F(ZacazTest, AnUnknownRecipeGivesAnErrorCard) {
    // No recipe has this name, yet the order still holds a recipe object, with no items in it. The
    // calls below must cope with the empty list: searches give -1, and Expand and Update have no
    // step to work on.
    const ZacazHolder order = Make("no_such_dish");
    ASSERT_TRUE(order->GetRecept());
    EXPECT_EQ(order->IngredientCount, 0);
    ASSERT_TRUE(order->TitleText);
    EXPECT_STREQ(order->TitleText->GetText("_text"), L"Error");
    order->Expand();
    EXPECT_EQ(order->FindWantedItem("Objects.tomato"), -1);
    EXPECT_EQ(order->FindNextWanted(true), -1);
    order->Update(100.0f);
}

TEST_F(ZacazTest, LongTitlesAreSqueezedIntoSeventyPixels) {
    const ZacazHolder order = Make("grouped");
    order->SetTitleText(L"A very long name of a very fine dish");
    EXPECT_LT(order->TitleText->GetScale().x, 1.0f);
    order->SetTitleText(L"Pie");
    // The squeeze is worked out anew for each title, so a short one returns to exactly 1 and does
    // not keep the factor of the long one.
    EXPECT_EQ(order->TitleText->GetScale().x, 1.0f);
}

TEST_F(ZacazTest, HeartsEmptyAndBlinkOverTwentySecondsCollapsed) {
    // The card is never expanded in this test, so the closed wait of 20 s counts and not the open
    // one of 30 s.
    const ZacazHolder order = Make("grouped", 0, 30, 20);
    std::vector<std::pair<int, int>> changes;  // (ms, hearts)
    int shown = order->HeartsShown;
    // Goes one step past the 20 s, so that Patience has surely reached its floor of zero when it
    // is checked below.
    for (int t = 100; t <= 20100; t += 100) {
        order->Update(100.0f);
        if (order->HeartsShown != shown) {
            shown = order->HeartsShown;
            changes.emplace_back(t, shown);
            // The portrait must turn unhappy in the very update that leaves three hearts.
            if (shown == 3) {
                EXPECT_EQ(Name(order->GetPortrait()), "pers_negative_7");
            }
        }
    }
    // A heart goes at every 1/7 of the wait, the first half a step early.
    ASSERT_EQ(changes.size(), 7u);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // Loss i is due at (i + 0.5) / 7 of the wait: the first at about 1429 ms, the last at
        // about 18571 ms. The tolerance is one update step, since a change is noticed only at a
        // step's end.
        const float due = 20000.0f * (static_cast<float>(i) + 0.5f) / 7.0f;
        EXPECT_NEAR(changes[i].first, due, 100.0f) << i;
        EXPECT_EQ(changes[i].second, 6 - static_cast<int>(i));
    }
    EXPECT_EQ(order->Patience, 0.0f);
    // The lost hearts hid; the last three each blinked before they went.
    const QX::AnimationHolder first(QX::HostHolder(order->PatienceBar->GetDrawable(6))->GetSubstituted(0));
    // Hearts go from the highest index down, so drawable 6 is the one lost first.
    EXPECT_EQ(first->GetStartTime(), kHeartHide);
    // Patience is out, but Update alone does not start the red blink; that is left to
    // UpdateExpiry, which this test never calls.
    EXPECT_FALSE(order->RedBlink);
}

TEST_F(ZacazTest, TheLastHeartsBlinkTwiceFourTimesAndForEver) {
    // One heart stands for 2 s, and with the first half a step early the losses fall at 1, 3, 5,
    // 7, 9, 11 and 13 s. The checks at 8.5, 10.5 and 12.5 s lie between losses, so rounding cannot
    // shift the count.
    const ZacazHolder order = Make("grouped", 0, 30, 14);
    auto heart = [&](int i) {
        return QX::AnimationHolder(QX::HostHolder(order->PatienceBar->GetDrawable(i))->GetSubstituted(0));
    };
    // 14 s over 7 hearts: three hearts remain after 8.5 s.
    for (int t = 0; t < 85; ++t) order->Update(100.0f);
    ASSERT_EQ(order->HeartsShown, 3);
    // With three hearts left the highest one still shown, index 2, is the one that blinks, while
    // index 3 has just been hidden. The same step repeats below with index 1 and then index 0.
    EXPECT_EQ(heart(2)->GetStartTime(), kHeartBlink);
    EXPECT_EQ(heart(3)->GetStartTime(), kHeartHide);
    for (int t = 0; t < 20; ++t) order->Update(100.0f);
    ASSERT_EQ(order->HeartsShown, 2);
    EXPECT_EQ(heart(1)->GetStartTime(), kHeartBlink);
    for (int t = 0; t < 20; ++t) order->Update(100.0f);
    ASSERT_EQ(order->HeartsShown, 1);
    // A blink for ever never finishes.
    for (int t = 0; t < 10; ++t) heart(0)->Update(500.0f);
    EXPECT_FALSE(heart(0)->IsFinished());
}

TEST_F(ZacazTest, NoPatienceTimeMeansThePatienceIsOutAtOnce) {
    // Dividing by a wait of 0 could give NaN, and a negative wait a negative share; both must end
    // as a plain 0 after a single update.
    for (int seconds : {0, -5}) {
        const ZacazHolder order = Make("grouped", 0, seconds, seconds);
        order->Update(16.0f);
        EXPECT_EQ(order->Patience, 0.0f);
        EXPECT_EQ(order->HeartsShown, 0);
        EXPECT_FALSE(std::isnan(order->Patience));
    }
}

TEST_F(ZacazTest, AnOrderOutOfPatienceBlinksRedForTenSecondsThenExpires) {
    const ZacazHolder order = Make("grouped", 0, 30, 1);
    // One update uses up the whole closed wait of 1 s.
    order->Update(1000.0f);
    ASSERT_EQ(order->Patience, 0.0f);
    // UpdateExpiry adds up the time of its calls: 9000 + 999 is 9999 ms, still waiting, and the
    // last millisecond reaches 10000 and makes it return true.
    EXPECT_FALSE(order->UpdateExpiry(9000.0f));
    EXPECT_EQ(Name(order->RedBlink), "red_blink");
    EXPECT_FALSE(order->UpdateExpiry(999.0f));
    EXPECT_TRUE(order->UpdateExpiry(1.0f));

    // Being served stops the leave timer.
    const ZacazHolder served = Make("grouped", 0, 30, 1);
    served->Update(1000.0f);
    // The loop claims items 0 to 4 and then, at i = 5, passes 100, the index that stands for
    // serving and not for an item.
    for (int i = 0; i <= served->IngredientCount; ++i) served->TakeItem(i == served->IngredientCount ? 100 : i);
    EXPECT_FALSE(served->UpdateExpiry(20000.0f));
    // The order was served before its first UpdateExpiry, so the red blink never began, even after
    // twice the limit.
    EXPECT_FALSE(served->RedBlink);
}

TEST_F(ZacazTest, GroupsColoursAndStrikesFollowTheRecipe) {
    const ZacazHolder order = Make("grouped");
    order->Expand();
    std::vector<std::string> rows;
    // Rows holds the group tabs and the closing delivery row as well as the items, so its indexes
    // are not item indexes: bread is item 3 but Rows[5]. ItemRows leaves the tabs out and counts
    // as the recipe does.
    for (const QX::AnimationHolder& row : order->Rows) rows.push_back(Name(row));
    EXPECT_EQ(rows, (std::vector<std::string>{"zakladka", "item", "item", "item", "zakladka", "item", "item",
                                              "item_delivery"}));
    EXPECT_EQ(order->Tabs.size(), 2u);
    // CurrentStep is the item index of the device that closes the open group: 2 for the stove now,
    // 4 for the oven later.
    EXPECT_EQ(order->CurrentStep, 2);
    // Blue rows can be collected now and grey ones must wait. The stove is grey although its group
    // is open, because its two ingredients are not in yet.
    const std::vector<std::uint32_t> grey = {CZacaz::kBlueColor, CZacaz::kBlueColor, CZacaz::kGreyColor,
                                             CZacaz::kGreyColor, CZacaz::kGreyColor};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(RowColor(order, i), grey[static_cast<std::size_t>(i)]) << i;
    EXPECT_FALSE(order->DeliveryButton->IsEnabled());

    // Only a and b are wanted at first; the stove once they are claimed.
    EXPECT_EQ(order->FindWantedItem("Objects.tomato"), 0);
    EXPECT_EQ(order->FindWantedItem("Objects.bread"), -1);
    EXPECT_EQ(order->FindWantedItem("Objects.stove"), -1);
    EXPECT_EQ(order->FindNextWanted(false), 0);
    // Claiming and arriving are separate steps. TakeItem claims an item on its way, which can
    // already free the device after it, while PlaceItem records the arrival and moves the colours,
    // strikes and groups on.
    order->TakeItem(0);
    order->TakeItem(1);
    // With both ingredients claimed but not arrived, the device search already finds the stove
    // while the item search still refuses it. After the arrivals below, the item search finds it
    // too.
    EXPECT_EQ(order->FindWantedDevice("Objects.stove"), 2);
    EXPECT_EQ(order->FindWantedItem("Objects.stove"), -1);

    order->PlaceItem(0);
    order->PlaceItem(1);
    EXPECT_EQ(RowColor(order, 2), CZacaz::kGreenColor);
    EXPECT_EQ(Name(order->StepIcon), "icon_stove");
    EXPECT_EQ(order->FindWantedItem("Objects.stove"), 2);
    EXPECT_EQ(order->ItemRows[0]->GetStartTime(), kStrokeStart);

    order->TakeItem(2);
    // The stove's product arriving closes the first group: its tab is struck, bread turns blue and
    // the oven becomes the current step.
    order->PlaceItem(2);
    EXPECT_EQ(order->StruckGroups, 1);
    EXPECT_EQ(order->Tabs[0]->GetStartTime(), kStrokeStart);
    EXPECT_EQ(RowColor(order, 3), CZacaz::kBlueColor);
    EXPECT_EQ(order->CurrentStep, 4);
    EXPECT_EQ(order->FindWantedItem("Objects.bread"), 3);

    order->TakeItem(3);
    order->PlaceItem(3);
    EXPECT_EQ(RowColor(order, 4), CZacaz::kGreenColor);
    EXPECT_EQ(Name(order->StepIcon), "icon_oven");
    order->TakeItem(4);
    // A recipe that ends in a device waits for its product.
    EXPECT_FALSE(order->IsReadyToServe());
    order->PlaceItem(4);
    EXPECT_EQ(order->StruckGroups, 2);
    EXPECT_TRUE(order->DeliveryButton->IsEnabled());
    EXPECT_EQ(order->Rows.back()->GetStartTime(), kStrokeStart);
    EXPECT_TRUE(order->IsReadyToServe());
    // Both groups are struck already, so one more call must not count past the two tabs.
    order->StrikeGroup();
    EXPECT_EQ(order->StruckGroups, 2);
}

TEST_F(ZacazTest, TheDeliveryButtonServesOnceEverythingIsIn) {
    AddTestRecept("pair", {{"tomato", 0}, {"lettuce", 0}});
    const ZacazHolder order = Make("pair");
    order->Expand();
    // The card is moved before the row's rectangle is read, because the click point is computed
    // once from that rectangle. The scene update in between lets the card's pieces settle.
    order->GetCard()->SetPositionXY(730.0f, 50.0f);
    scene->Update(400.0f);
    const QX::AnimationHolder row = order->Rows.back();
    const QX::TRect<int> r = row->GetBoundingRect();
    const int x = (r.left + r.right) / 2;
    const int y = (r.top + r.bottom) / 2;
    auto frame = [&](bool left) {
        QX::GetMouse()->m_x = x;
        QX::GetMouse()->m_y = y;
        // The key state has to be set before Input_PrepareFrame takes it in, and the order is
        // updated last so that it reads this frame's input.
        engine->SetKeyState(HGEK_LBUTTON, left);
        engine.Hge()->Input_PrepareFrame();
        order->Update(10.0f);
    };
    // A click needs a change from up to down and back, so the press stands between frames with the
    // button up.
    auto click = [&] {
        frame(false);
        frame(true);
        frame(false);
        frame(false);
    };
    for (int i = 0; i < 2; ++i) order->TakeItem(i);
    // Claimed but not arrived: the button is still disabled.
    click();
    EXPECT_EQ(field->deliveries, 0);
    for (int i = 0; i < 2; ++i) order->PlaceItem(i);
    EXPECT_TRUE(order->IsReadyToServe());
    click();
    // Both clicks hit the same spot, but the earlier one came before the arrivals, so the count is
    // 1 and not 2.
    EXPECT_EQ(field->deliveries, 1);
}

TEST_F(ZacazTest, APlainRecipeIsOneGroupStruckWhenTheLastItemArrives) {
    AddTestRecept("plain", {{"tomato", 0}, {"lettuce", 0}, {"bread", 0}});
    const ZacazHolder order = Make("plain");
    order->Expand();
    ASSERT_EQ(order->Tabs.size(), 1u);
    // No device closes the group, so CurrentStep is the number of items, one past the last index,
    // and the rows are blue from the start.
    EXPECT_EQ(order->CurrentStep, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(RowColor(order, i), CZacaz::kBlueColor) << i;
    for (int i = 0; i < 3; ++i) order->TakeItem(i);
    // Claiming is enough when the recipe ends in a plain item.
    EXPECT_TRUE(order->IsReadyToServe());
    order->PlaceItem(0);
    order->PlaceItem(1);
    EXPECT_EQ(order->StruckGroups, 0);
    order->PlaceItem(2);
    EXPECT_EQ(order->StruckGroups, 1);
    EXPECT_EQ(order->Tabs[0]->GetStartTime(), kStrokeStart);
}

TEST_F(ZacazTest, ADeviceRightAfterADeviceTurnsGreenAtOnce) {
    AddTestRecept("twice", {{"tomato", 0}, {"stove", 1000}, {"oven", 1000}});
    const ZacazHolder order = Make("twice");
    order->Expand();
    // PlaceItem is called without a claim before it: arrivals alone move the recipe on.
    order->PlaceItem(0);
    order->PlaceItem(1);
    EXPECT_EQ(order->CurrentStep, 2);
    // Nothing is collected between the stove and the oven, so the stove's product is all the oven
    // needs, and its row goes from grey to green without being blue.
    EXPECT_EQ(RowColor(order, 2), CZacaz::kGreenColor);
    EXPECT_EQ(Name(order->StepIcon), "icon_oven");
}

TEST_F(ZacazTest, TwelveRowsShowTenAndScrollTheRestIn) {
    AddTestRecept("long", {{"tomato", 0},
                           {"lettuce", 0},
                           {"bread", 0},
                           {"cheese", 0},
                           {"tomato", 0},
                           {"lettuce", 0},
                           {"bread", 0},
                           {"cheese", 0},
                           {"tomato", 0},
                           {"lettuce", 0}});
    const ZacazHolder order = Make("long");
    order->Expand();
    // Ten items, one tab and the delivery row make 12; the two rows that do not fit exist from the
    // start but are hidden.
    ASSERT_EQ(order->Rows.size(), 12u);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(order->Rows[i]->IsShown(), i < 10) << i;
    // The card's opening has to finish first.
    auto frames = [&](int count) {
        // The scene moves before the order, so the order sees the animations as they stand in this
        // frame.
        for (int t = 0; t < count; ++t) {
            scene->Update(50.0f);
            order->Update(50.0f);
        }
    };
    frames(8);
    for (int i = 0; i < 10; ++i) {
        order->TakeItem(i);
        order->PlaceItem(i);
        // A second passes after each arrival, which gives the strike and the scroll time to play
        // before the next item.
        frames(20);
    }
    frames(100);
    EXPECT_FALSE(order->ScrollPending);
    EXPECT_TRUE(order->Rows[10]->IsShown());
    EXPECT_TRUE(order->Rows[11]->IsShown());
    // Rows that scrolled out at the top are hidden, not just moved away.
    EXPECT_FALSE(order->Rows[0]->IsShown());
}

TEST_F(ZacazTest, TheWorkIndicatorFillsInTheStepsWorkTime) {
    const ZacazHolder order = Make("grouped");
    order->Expand();
    // Item 4 is the oven with a work time of 3000 ms, which sets the pace of the filling.
    order->SetWorking(true, 4);
    ASSERT_EQ(Name(order->WorkIndicator), "icon_fon");
    EXPECT_EQ(order->WorkIndicator->GetEndTime(), 0.0f);
    // The indicator's end time serves as its fill level, from 0 to IndicatorEnd. After 29 steps,
    // 2900 ms, it is short of full; the thirtieth fills it, and the 500 ms after that must not
    // push it further.
    for (int t = 0; t < 29; ++t) order->AdvanceWork(100.0f);
    EXPECT_LT(order->WorkIndicator->GetEndTime(), order->IndicatorEnd);
    order->AdvanceWork(100.0f);
    order->AdvanceWork(500.0f);
    EXPECT_NEAR(order->WorkIndicator->GetEndTime(), order->IndicatorEnd, 0.01f);
    order->SetWorking(false, 4);
    EXPECT_FALSE(order->WorkIndicator);
    // Serving only sets the flag.
    order->SetWorking(true, 100);
    EXPECT_TRUE(order->Working);
    EXPECT_FALSE(order->WorkIndicator);
}

// While a device works, its indicator sits on the card's header, clear of
// the dish's name.
TEST_F(ZacazTest, TheWorkIndicatorLeavesTheTitleClear) {
    const ZacazHolder order = Make("grouped");
    // The name carries the two characters backslash and n, the recipes' mark for a line break, so
    // the title takes two lines.
    order->SetTitleText(L"Sandwich \\nau saumon");
    order->Expand();
    order->SetWorking(true, 4);
    ASSERT_TRUE(order->WorkIndicator);
    for (int frame = 0; frame < 20; ++frame) scene->Update(20.0f);
    const QX::TSmartIPtr<QX::IDrawable, QX::IID_IDrawable> title(order->TitleText->FindObject("_text"));
    const QX::TSmartIPtr<QX::IDrawable, QX::IID_IDrawable> body(order->GetCard()->FindObject("body"));
    ASSERT_TRUE(title && body);
    const QX::TSmartIPtr<QX::ISubstitutedContainer, QX::IID_ISubstitutedContainer> place(title.Base());
    const QX::TRect<int> indicator = order->WorkIndicator->GetBoundingRect();
    const QX::TRect<int> card = body->GetBoundingRect();
    // The title's host position is the top of its text, so the indicator has to end there or
    // above, give or take a pixel.
    EXPECT_LE(indicator.bottom, place->GetHostTransform().position.y + 1.0f);
    EXPECT_LE(indicator.right, card.right);
    EXPECT_GE(indicator.top, card.top - 2);
}

TEST_F(ZacazTest, PaymentFliesAsFifteenCoinsAndTheHeartsLeft) {
    struct Case {
        int money, tips, hearts;
        std::vector<int> values;
    };
    const std::vector<int> zeros7(7, 0);
    // The fifteen coins come first, then one flyer per heart. A coin takes up to 5 and the
    // fifteenth takes the rest: 37 is seven fives, a 2 and seven zeros, while 100 is fourteen
    // fives and 30. The tip is split over the hearts in the same way, 12 over four as 5, 5, 2, 0.
    // In the last case the coins share 37 + 12 = 49, nine fives and a 4.
    const Case cases[] = {
        {37, 12, 4, {5, 5, 5, 5, 5, 5, 5, 2, 0, 0, 0, 0, 0, 0, 0, 5, 5, 2, 0}},
        {100, 0, 2, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 30, 0, 0}},
        // No hearts shown: the coins carry the tip as well.
        {37, 12, 0, {5, 5, 5, 5, 5, 5, 5, 5, 5, 4, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.money);
        const ZacazHolder order = Make("grouped");
        order->Expand();
        order->HeartsShown = c.hearts;
        // The result is dropped on purpose: it empties the field's list, so the values read below
        // come from this payment alone.
        field->TakeFlyObjects();
        order->ShowPayment(c.money, c.tips);
        std::vector<int> values;
        for (const FlyObjectHolder& item : field->TakeFlyObjects()) values.push_back(item->value);
        EXPECT_EQ(values, c.values);
        EXPECT_STREQ(order->PaymentPanel->GetText("_many"), (L"$" + std::to_wstring(c.money)).c_str());
        // The expected text spells out 12, the one non-zero tip among the cases; a case with
        // another tip needs another text.
        EXPECT_STREQ(order->PaymentPanel->GetText("_tips"), c.tips ? L"Pourboire : 12" : L" ");
        EXPECT_TRUE(order->PaymentPanel->IsShown());
    }
}

// A piece's element as it shows once the part has played to its end.
struct SShown {
    int width = 0, height = 0;
    float opacity = 0.0f;
};

// Plays one part of a piece on its own, without an order, and measures one element. An element
// that hosts an animation is measured through that animation, a plain drawable by itself; a
// missing piece or element leaves the zeros, which the expected sizes or opacities then reject.
SShown AfterPart(QX::HGENS::CScene& scene, const char* animation, const char* part, const char* element) {
    const QX::AnimationHolder piece = scene.CreateAnimation(animation);
    SShown shown;
    if (!piece) return shown;
    piece->Update(0.0f);
    piece->PlayPart(part, 0, false);
    // 60 frames of 20 ms are 1.2 s; a part that lasted longer would be measured in mid-move.
    for (int frame = 0; frame < 60; ++frame) piece->Update(20.0f);
    const QX::HostHolder host = FindHostElement(piece, element);
    if (const QX::AnimationHolder hosted = host ? QX::AnimationHolder(host->GetSubstituted(0)) : QX::AnimationHolder()) {
        const QX::TRect<int> r = hosted->GetBoundingRect();
        // Opacity is read from the host, not from the animation inside it, since the piece's part
        // moves the host.
        shown = {r.right - r.left, r.bottom - r.top, host->GetHostTransform().opacity};
    } else if (const QX::TSmartIPtr<QX::IDrawable, QX::IID_IDrawable> drawable{piece->FindObject(element)}) {
        const QX::TRect<int> r = drawable->GetBoundingRect();
        shown = {r.right - r.left, r.bottom - r.top, host ? host->GetHostTransform().opacity : 0.0f};
    }
    piece->Clear();
    return shown;
}

// Each move of the card's pieces ends where its part ends: a strike across
// the whole row, a list closed or open, an indicator filled, an enabled
// button without its veil.
TEST_F(ZacazTest, EveryPieceEndsItsMoveWithItsPart) {
    struct Case {
        const char* animation;
        const char* part;
        const char* element;
        int width, height;
        float opacity;
    };
    // "_scrollup" is the part that ends with the list open at 128 by 208, and "_scrolldown" the
    // one that ends with it closed at 0 by 0. The delivery row's veil keeps its size in both
    // states, so its opacity alone tells an enabled button from a disabled one.
    const Case cases[] = {
        {"interfaces.item", "_stroke", "stroke", 120, 1, 1.0f},
        {"interfaces.zakladka", "_stroke", "stroke", 36, 1, 1.0f},
        {"interfaces.icon_fon", "_show", "fill", 32, 32, 1.0f},
        {"interfaces.zakaz", "_scrollup", "_list", 128, 208, 1.0f},
        {"interfaces.zakaz", "_scrolldown", "_list", 0, 0, 1.0f},
        {"interfaces.item_delivery", "_up", "_veil", 72, 15, 0.0f},
        {"interfaces.item_delivery", "_disabled", "_veil", 72, 15, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.animation) + " " + c.part + " " + c.element);
        const SShown shown = AfterPart(*scene, c.animation, c.part, c.element);
        // Edges are whole pixels, cut toward zero.
        EXPECT_NEAR(shown.width, c.width, 2);
        EXPECT_NEAR(shown.height, c.height, 2);
        EXPECT_FLOAT_EQ(shown.opacity, c.opacity);
    }
}

// Every dish of the pack's recipe table shows its name on the name plate, in
// at most two lines, squeezed by no more than a third; every ingredient row
// fits the list panel.
TEST_F(ZacazTest, EveryDishAndIngredientOfThePackFitsTheCard) {
    constexpr float kLeastSqueeze = 2.0f / 3.0f;
    // Drops the fixture's own recipe, so that the loop sees just the pack's dishes.
    Recepts().clear();
    ASSERT_TRUE(LoadRecepts());
    // Without this floor an empty or cut-off table would let the loop below pass with little or
    // nothing checked.
    ASSERT_GT(Recepts().size(), 100u);
    for (const auto& [id, recept] : Recepts()) {
        SCOPED_TRACE(id);
        const ZacazHolder order = Make(id);
        order->Expand();
        for (int frame = 0; frame < 20; ++frame) scene->Update(20.0f);
        ASSERT_TRUE(order->TitleText);
        const QX::TSmartIPtr<QX::ITextSprite, QX::IID_ITextSprite> title(order->TitleText->FindObject("_text"));
        const QX::TSmartIPtr<QX::ISubstitutedContainer, QX::IID_ISubstitutedContainer> place(title.Base());
        const QX::TSmartIPtr<QX::IDrawable, QX::IID_IDrawable> plate(order->GetCard()->FindObject("plate"));
        ASSERT_TRUE(title && place && plate && title->GetFont());
        const QX::THolder<QX::IFont> font = title->GetFont();
        const std::wstring name = recept->Name;
        int lines = 1;
        // Counts the two-character break marks, stepping 2 past each one found; a name with one
        // mark has two lines.
        for (std::size_t at = name.find(L"\\n"); at != std::wstring::npos; at = name.find(L"\\n", at + 2)) ++lines;
        EXPECT_LE(lines, 2) << QX::WideToUtf8(name);
        const QX::CTransform& at = place->GetHostTransform();
        // The font measures unscaled text, so the width is multiplied by the host's scale: 90
        // units at 0.75 reach 67.5 to the right of the position.
        const float right = at.position.x + font->GetMaxLineWidth(name.c_str()) * at.scale.x;
        const float bottom = at.position.y + font->GetHeight() * static_cast<float>(lines) * at.scale.y;
        const QX::TRect<int> box = plate->GetBoundingRect();
        EXPECT_GE(at.position.x, static_cast<float>(box.left));
        EXPECT_GE(at.position.y, static_cast<float>(box.top));
        EXPECT_LE(right, static_cast<float>(box.right)) << QX::WideToUtf8(name);
        EXPECT_LE(bottom, static_cast<float>(box.bottom) + 0.5f) << QX::WideToUtf8(name);
        // A title squeezed to the plate's width fits however long it is, so this lower bound is
        // what catches names that end up too narrow.
        EXPECT_GE(order->TitleText->GetScale().x, kLeastSqueeze) << QX::WideToUtf8(name);

        const QX::TSmartIPtr<QX::IDrawable, QX::IID_IDrawable> sheet(order->ListPanel->FindObject("panel"));
        ASSERT_TRUE(sheet);
        const QX::TRect<int> panel = sheet->GetBoundingRect();
        // Rows beyond the ten shown are measured as well, although they are hidden at this point.
        for (const QX::AnimationHolder& row : order->ItemRows) {
            const QX::TRect<int> r = row->GetBoundingRect();
            EXPECT_GE(r.left, panel.left);
            EXPECT_LE(r.right, panel.right);
            EXPECT_GE(row->GetScale().x, kLeastSqueeze) << QX::WideToUtf8(row->GetText("_name") ? row->GetText("_name") : L"");
        }
    }
}

// The prefix "Objects." is 8 characters long, and a name has to be longer than that to lose it:
// "Objects." itself and "short" are kept whole.
TEST_F(ZacazTest, IconNamesDropTheGroupPrefixOnlyFromLongerNames) {
    EXPECT_EQ(CZacaz::IconName("Objects.tomato"), "icon_tomato");
    EXPECT_EQ(CZacaz::IconName("Objects."), "icon_Objects.");
    EXPECT_EQ(CZacaz::IconName("short"), "icon_short");
    // The result is cut to 19 characters, "icon_" and the first 14 of the name, so long names that
    // begin alike share an icon.
    EXPECT_EQ(CZacaz::IconName("Objects.a_very_long_name"), "icon_a_very_long_na");
}

}  // namespace
}  // namespace leveltest
