// Buying in the trophy room, the changes an item makes to the live room with
// their sparkles and sounds, the trophies won at milestones and their
// announcements, and the hint at the "buy" button.
#include <gtest/gtest.h>

#include "framework/app/controls/BaseControl.h"
#include "framework/app/shell/Keyset.h"
#include "framework/media/GameSound.h"
#include "framework/media/Scene.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/talk/Tutorial.h"
#include "game/screens/hint/HintScreen.h"
#include "game/screens/trophy/NewArtefactScreen.h"
#include "game/screens/trophy/TrofyCatalogue.h"
#include "tests/game/screens/trophy/TrofyFixture.h"

namespace trofytest {
namespace {

// The tests drive a live room through real mouse and key presses. They judge a purchase by the
// player's money and trophy state, the map of room objects, the sounds asked for and the number of
// sparkle effects.
class TrofyPurchaseTest : public TrofyTest {
protected:
    // Selects the item by a click on its icon.
    void Select(const QX::THolder<CTrofyScreen>& room, int item) {
        // The icon's place is read at the moment of the call. After a scroll the strip has to
        // settle first, so tests run frames between ScrollBy and Select; otherwise the click would
        // aim at a place the icon is leaving.
        const QX::TPoint<float> at = IconAt(*room, item);
        PressAt(static_cast<int>(at.x), static_cast<int>(at.y));
    }
    // The sparkle effects in the global update list.
    static std::vector<CParticle*> Sparkles() {
        std::vector<CParticle*> found;
        // The cast keeps only the entries that are CParticle. The pointers found are borrowed and
        // keep nothing alive, so they must be used before the list is next cleared or updated.
        QX::HGENS::GetGlobalUpdateList()->particles.ForEach([&](QX::HGENS::ParticleHolder& particle) {
            if (auto* effect = dynamic_cast<CParticle*>(particle.Get())) found.push_back(effect);
        });
        return found;
    }
};

TEST_F(TrofyPurchaseTest, BuyingTheFloorWith600Leaves500AndReplacesTheOldFloor) {
    NewPlayer(600);
    const QX::THolder<CTrofyScreen> room = OpenRoom();
    Select(room, 1);
    // This handle to the previewed piece is kept so that its identity can be compared after the
    // purchase: buying must take over the preview, not create a second floor.
    const QX::AnimationHolder previewed = room->GetRoomObjects().at("trofyroom.floor");
    // The room's map drops the old floor at the purchase, so the test needs its own handle to ask
    // afterwards whether the piece has left its scene.
    const QX::AnimationHolder old = room->GetRoomObjects().at("trofyroom.floor_bad");
    const std::size_t sparklesBefore = Sparkles().size();
    // The selecting click makes a sound too. Emptying the record here lets the counts below start
    // at the purchase.
    ClearSounds();
    Click(room, "buy");

    EXPECT_EQ(Player().TrophyMoney, 500);
    EXPECT_EQ(Player().TrophyState[1], kTrophyOwned);
    EXPECT_TRUE(room->GetCatalogue()[1].IsSold());
    // Sold once, it shows the one sold badge and no other.
    room->GetCatalogue()[1].GetIcon()->Update(0.0f);
    // Hosted badges fill the slots from 0, so a name in slot 0 and nothing in slot 1 proves there
    // is exactly one badge.
    const QX::HostHolder badges(room->GetCatalogue()[1].GetIcon()->GetDrawable(0));
    ASSERT_TRUE(badges && badges->GetSubstituted(0));
    EXPECT_STREQ(badges->GetSubstituted(0)->GetName(), "sold");
    EXPECT_FALSE(badges->GetSubstituted(1));
    // The previewed floor stays, created once; the old one has gone.
    EXPECT_EQ(room->GetRoomObjects().at("trofyroom.floor"), previewed);
    EXPECT_FALSE(room->GetRoomObjects().count("trofyroom.floor_bad"));
    EXPECT_FALSE(old->GetScene());
    EXPECT_EQ(TakeSound("trophy_bonusitem"), 1);
    EXPECT_EQ(TakeSound("trophy_newitem"), 1);
    EXPECT_GT(Sparkles().size(), sparklesBefore);
    // 500 no longer covers item 2; item 3 stays out of reach; "buy" is off.
    EXPECT_FALSE(room->GetCatalogue()[2].IsAvailable());
    EXPECT_FALSE(room->GetCatalogue()[3].IsAvailable());
    EXPECT_FALSE(room->GetCatalogue()[1].IsAvailable());
    const QX::THolder<QX::HGENS::CBaseControl> buy = room->FindControl("buy");
    EXPECT_FALSE(buy->IsEnabled());
    EXPECT_EQ(room->GetSelectedIndex(), 1);
    // The counter glides down within a second, then the floor settles into its idle part.
    RunFrames(22);
    EXPECT_EQ(std::wstring(room->GetAnimation()->GetText("_many")), L"500");
    EXPECT_TRUE(room->GetPendingIdle().empty());

    // The purchase is saved with the settings when the room closes.
    manager->DestroyAllScreens();
    EXPECT_EQ(Player().TrophyState[1], kTrophyOwned);
}

TEST_F(TrofyPurchaseTest, AnItemThatOnlyRemovesSparklesOverWhatGoesAndIsSilent) {
    NewPlayer(3000);
    // The states are set before the room opens because it is furnished from them at that point:
    // item 2 being owned is what puts "trofyroom.glas" there for item 13 to take away.
    for (int i : {1, 2, 3, 4, 5, 6, 7}) Player().TrophyState[static_cast<std::size_t>(i)] = kTrophyOwned;
    const QX::THolder<CTrofyScreen> room = OpenRoom();
    ASSERT_TRUE(room->GetRoomObjects().count("trofyroom.glas"));
    const std::size_t sparklesBefore = Sparkles().size();
    // ScrollBy is relative, so subtracting the current target brings the strip to 10 wherever it
    // opened. Item 13 then stands 13 - 1 - 10 - 2 = 0 places from the anchor, in the middle, where
    // it can be clicked.
    room->ScrollBy(10 - room->GetScrollTarget());
    RunFrames(6);
    Select(room, 13);
    ASSERT_EQ(room->GetSelectedIndex(), 13);
    ClearSounds();
    Click(room, "buy");
    EXPECT_FALSE(room->GetRoomObjects().count("trofyroom.glas"));
    EXPECT_EQ(TakeSound("trophy_bonusitem"), 0);
    EXPECT_EQ(TakeSound("trophy_newitem"), 0);
    EXPECT_GT(Sparkles().size(), sparklesBefore);
    // The whole 3000 went on item 13, so the fountain needs new money.
    EXPECT_EQ(Player().TrophyMoney, 0);

    // The fountain it leads to starts spraying and sounding at its purchase.
    Player().TrophyMoney = 4200;
    // The money was written straight to the profile, past the room, so the room is told before
    // item 14 is selected. One step more, to 11, then brings that item to the middle: 14 - 1 - 11
    // - 2 = 0.
    room->UpdateCheapestPrice();
    room->ScrollBy(1);
    RunFrames(6);
    Select(room, 14);
    ClearSounds();
    Click(room, "buy");
    ASSERT_TRUE(room->GetRoomObjects().count("trofyroom.fontain"));
    EXPECT_EQ(TakeSound("trophy_fountain"), 1);
    // At most once per room.
    room->StartItemAnimation();
    // The purchase has already started the sound, so asking for the item animation again must add
    // no second request.
    EXPECT_EQ(TakeSound("trophy_fountain"), 0);
}

TEST_F(TrofyPurchaseTest, SparklesCoverEachDrawableAtARateCappedAt700) {
    const QX::THolder<QX::HGENS::CScene> scene(new QX::HGENS::CScene());
    // "trofyroom.chair" is 40 x 70 and "trofyroom.floor" 800 x 150.
    struct Case {
        const char* piece;
        float halfWidth, halfHeight, rate;
    };
    // The expected half sizes are half of 40 x 70 and of 800 x 150. The chair's 2800 square pixels
    // give a rate of 35; the floor's 120000 at the same density would give 1500, so its row shows
    // the cap.
    const Case kCases[] = {{"trofyroom.chair", 20.0f, 35.0f, 35.0f}, {"trofyroom.floor", 400.0f, 75.0f, 700.0f}};
    for (const Case& c : kCases) {
        const QX::AnimationHolder piece = scene->CreateAnimation(c.piece);
        ASSERT_TRUE(piece);
        piece->SetPositionXY(400.0f, 300.0f);
        piece->PlayPart("_idle", 0, false);
        // An update of zero length passes no time, so the piece is measured at the very start of
        // its idle part.
        piece->Update(0.0f);
        const std::vector<CParticle*> before = Sparkles();
        SpawnTrofyParticles(piece);
        const std::vector<CParticle*> after = Sparkles();
        // Exactly one effect may be added per piece. The assertion also guards the next line,
        // which takes the last entry as the new one and would read an empty list if nothing had
        // been spawned.
        ASSERT_EQ(after.size(), before.size() + 1) << c.piece;
        const SParticleSettings& s = after.back()->GetSettings();
        EXPECT_NEAR(s.halfWidth, c.halfWidth, 1.0f) << c.piece;
        EXPECT_NEAR(s.halfHeight, c.halfHeight, 1.0f) << c.piece;
        // The margin is 6 percent of the expected rate: 2.1 either way for the chair and 42 for
        // the floor.
        EXPECT_NEAR(s.emissionRate, c.rate, c.rate * 0.06f) << c.piece;
        EXPECT_NEAR(after.back()->GetEmitterX(), 400.0f, 1.0f);
        EXPECT_EQ(after.back()->GetScene().Get(), static_cast<QX::IScene*>(scene.Get()));
        piece->Clear();
    }
    // The update list is global and outlives this test. It is emptied while the scene still
    // exists, so no effect is left behind to be counted by a later test.
    QX::HGENS::ClearGlobalList(*QX::HGENS::GetGlobalUpdateList());
}

TEST_F(TrofyPurchaseTest, PreviewAndWithdrawLeaveTheRoomAsItWas) {
    NewPlayer(600);
    const QX::THolder<CTrofyScreen> room = OpenRoom();
    Select(room, 2);
    ASSERT_TRUE(room->GetRoomObjects().count("trofyroom.glas"));
    // Withdrawing drops the piece from the room's map at once, while it stays in the scene until
    // its way out has played. Only this handle can still reach it then.
    const QX::AnimationHolder added = room->GetRoomObjects().at("trofyroom.glas");
    room->ScrollBy(1);  // deselects
    EXPECT_FALSE(room->GetRoomObjects().count("trofyroom.glas"));
    EXPECT_TRUE(room->GetRoomObjects().count("trofyroom.glas_bad"));
    // The withdrawn piece plays its way out and leaves the scene.
    RunFrames(12);
    EXPECT_FALSE(added->GetScene());
    EXPECT_EQ(Player().TrophyMoney, 600);
    EXPECT_EQ(Player().TrophyState[2], kTrophyNotOwned);
}

TEST_F(TrofyPurchaseTest, WonTrophiesAreAnnouncedOneAfterAnother) {
    NewPlayer(0);
    Player().LevelJustWon = true;
    // Trophies 21 and 23 are won and 22 is not, so the second announcement must skip a number. The
    // screens shown are "trofi_1" and "trofi_3", the trophy's number less 20.
    Player().TrophyState[21] = kTrophyNew;
    Player().TrophyState[23] = kTrophyNew;
    // Drops the screen results gathered so far, so the comparison at the end sees only those of
    // the two announcements.
    Take();
    const QX::THolder<QX::IScreen> screen = Open("TrofyScreen", "trofyroom.trofy");
    RunFrames(20);
    QX::THolder<QX::IScreen> top = manager->GetTopScreen();
    ASSERT_EQ(top->GetName(), "NewArtefactScreen");
    EXPECT_EQ(std::string(top->GetAnimation()->GetName()), "trofi_1");
    EXPECT_EQ(Player().TrophyState[21], kTrophyOwned);
    // A trophy turns from new to owned when its own announcement comes up, not when the room
    // opens, so the second one is still waiting here.
    EXPECT_EQ(Player().TrophyState[23], kTrophyNew);
    const QX::THolder<CTrofyScreen> room(dynamic_cast<CTrofyScreen*>(screen.Get()));
    EXPECT_TRUE(room->GetRoomObjects().count("trofyroom.clock"));
    ClearSounds();

    Press(QX::KEY_ENTER);
    RunFrames(30);
    top = manager->GetTopScreen();
    ASSERT_EQ(top->GetName(), "NewArtefactScreen");
    EXPECT_EQ(std::string(top->GetAnimation()->GetName()), "trofi_3");
    EXPECT_EQ(TakeSound("trophy_piano"), 1);
    EXPECT_EQ(Player().TrophyState[23], kTrophyOwned);
    EXPECT_TRUE(room->GetRoomObjects().count("trofyroom.piano"));

    Click(top, "ok");
    RunFrames(12);
    EXPECT_EQ(manager->GetTopScreen(), screen);
    // Exactly two results also prove that no third announcement followed.
    EXPECT_EQ(Take(), (std::vector<std::string>{"NewArtefactScreen back", "NewArtefactScreen back"}));
}

TEST_F(TrofyPurchaseTest, AnAnnouncementFiresWorksEvery400To799MsAndClosesWithBack) {
    const QX::THolder<QX::IScreen> screen = Open("NewArtefactScreen", "trofyroom.trofi_2");
    auto* announcement = dynamic_cast<CNewArtefactScreen*>(screen.Get());
    ASSERT_TRUE(announcement);
    ClearSounds();
    // The first burst is due at 400 ms: 399 stay silent and one more fires it.
    announcement->UpdateFireworks(399.0f);
    EXPECT_EQ(TakeSound("firecracks"), 0);
    announcement->UpdateFireworks(1.0f);
    EXPECT_EQ(TakeSound("firecracks"), 1);
    for (int burst = 0; burst < 5; ++burst) {
        // The sound service starts each request before it takes the next of that name.
        QX::HGENS::CGameSound::GetInstance()->Update(10.0f);
        // Each later wait lies between 400 and 799 ms. A step of 399 is therefore silent whatever
        // the wait, and 400 more, 799 in all, must fire whatever the wait. The test thus needs no
        // knowledge of the random value.
        announcement->UpdateFireworks(399.0f);
        EXPECT_EQ(TakeSound("firecracks"), 0);
        announcement->UpdateFireworks(400.0f);
        EXPECT_EQ(TakeSound("firecracks"), 1);
    }
    manager->DestroyAllScreens();

    // "ok", Escape and Enter each close it with "back", asking nothing.
    for (const int key : {int{QX::KEY_NONE}, int{QX::KEY_ESCAPE}, int{QX::KEY_ENTER}}) {
        const QX::THolder<QX::IScreen> shown = Open("NewArtefactScreen", "trofyroom.trofi_4");
        RunFrames(8);
        Take();
        if (key == 0) {
            Click(shown, "ok");
        } else {
            Press(key);
        }
        RunFrames(10);
        EXPECT_EQ(Take(), std::vector<std::string>{"NewArtefactScreen back"}) << key;
        manager->DestroyAllScreens();
    }
}

TEST_F(TrofyPurchaseTest, WonTrophiesWaitForAVisitAfterAWonLevel) {
    NewPlayer(0);
    Player().TrophyState[22] = kTrophyNew;
    // The returned handle is not kept; the manager holds the room open. LevelJustWon is not set
    // here, and that alone keeps the new trophy from being announced.
    OpenRoom();
    EXPECT_EQ(manager->GetTopScreen()->GetName(), "TrofyScreen");
    EXPECT_EQ(Player().TrophyState[22], kTrophyNew);
}

TEST_F(TrofyPurchaseTest, ACoveredRoomTakesNoClicks) {
    NewPlayer(600);
    const QX::THolder<CTrofyScreen> room = OpenRoom();
    // Read before the room is covered. Item 1 is affordable, so a click that got through would
    // select it and bring in the new floor, and both are checked below.
    const QX::TPoint<float> at = IconAt(*room, 1);
    manager->OpenScreen("NewArtefactScreen", "trofyroom.trofi_1", room->GetScene(), nullptr);
    PressAt(static_cast<int>(at.x), static_cast<int>(at.y));
    // An index of -1 means that nothing is selected.
    EXPECT_EQ(room->GetSelectedIndex(), -1);
    EXPECT_FALSE(room->GetRoomObjects().count("trofyroom.floor"));
    EXPECT_EQ(Player().TrophyMoney, 600);
}

TEST_F(TrofyPurchaseTest, TheBuyHintShowsOnceAndBuysOnlyOnAClickOnBuy) {
    NewPlayer(600);
    TutorialTable[CTrofyScreen::kBuyHintRow].Due = true;
    const QX::THolder<CTrofyScreen> room = OpenRoom();
    Select(room, 1);
    // Selecting only marks the hint as pending; the next frame opens it. That is why a single
    // Frame stands between this check and the one for the hint screen.
    EXPECT_TRUE(room->IsBuyHintPending());
    Frame();
    ASSERT_EQ(manager->GetTopScreen()->GetName(), "HintScreen");
    // The row stops being due as soon as the hint is shown, not when it is closed, so however the
    // player leaves it the hint does not come again.
    EXPECT_FALSE(IsTutorialDue(CTrofyScreen::kBuyHintRow));
    // While the hint is up the shop takes no clicks.
    const QX::TPoint<float> other = IconAt(*room, 2);
    PressAt(static_cast<int>(other.x), static_cast<int>(other.y));
    EXPECT_EQ(room->GetSelectedIndex(), 1);

    // A click on "buy" through the hint closes it at once and buys.
    const QX::TRect<int> buy = room->FindControl("buy")->GetClickRect();
    // The point is the middle of the room's own button, although the hint is the top screen and
    // receives the press first.
    PressAt((buy.left + buy.right) / 2, (buy.top + buy.bottom) / 2);
    EXPECT_EQ(manager->GetTopScreen(), QX::THolder<QX::IScreen>(room.Get()));
    EXPECT_EQ(Player().TrophyMoney, 500);
    EXPECT_FALSE(room->IsBuyHintPending());
    EXPECT_EQ(TutorialState.CurrentRow, -1);
    // A further frame must not charge the price again, which would leave 400.
    Frame();
    EXPECT_EQ(Player().TrophyMoney, 500);
}

TEST_F(TrofyPurchaseTest, LeavingTheBuyHintWithBackBuysNothing) {
    NewPlayer(600);
    TutorialTable[CTrofyScreen::kBuyHintRow].Due = true;
    const QX::THolder<CTrofyScreen> room = OpenRoom();
    Select(room, 1);
    // More than the one frame that opens the hint: its own button is clicked next, so it has to
    // finish coming in.
    RunFrames(8);
    const QX::THolder<QX::IScreen> hint = manager->GetTopScreen();
    ASSERT_EQ(hint->GetName(), "HintScreen");
    Take();
    Click(hint, "back");
    RunFrames(12);
    // The hint's button is called "back", but the result it hands on is "escape", and that result
    // must not buy.
    ASSERT_EQ(Take(), std::vector<std::string>{"HintScreen escape"});
    EXPECT_EQ(manager->GetTopScreen(), QX::THolder<QX::IScreen>(room.Get()));
    EXPECT_FALSE(room->IsBuyHintPending());
    EXPECT_EQ(Player().TrophyMoney, 600);
    // "buy" still buys, once the room has shown again.
    RunFrames(8);
    Click(room, "buy");
    EXPECT_EQ(Player().TrophyMoney, 500);
}

}  // namespace
}  // namespace trofytest
