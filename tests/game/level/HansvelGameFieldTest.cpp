// The bonus field's set-up and search on the demo bonus level: loading by
// bonus number, the search list, the hider, the start sequence with the help
// text, and a search played to its end with the score it pays.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "framework/core/HgeColor.h"
#include "game/data/ObjectDescript.h"
#include "game/data/Recept.h"
#include "game/level/actions/BasicActions.h"
#include "tests/game/level/BonusFixture.h"

namespace leveltest {
namespace {

// Covers the bonus search from loading to the score it pays. The helpers make objects from
// invented descriptions, find a placed object by its name and give the point to click. The list
// tests swap the field's objects for invented ones and rebuild the search list, which ends up both
// in the recipe table and on the panel's only card. The remaining tests use the real bonus level
// and run frames through the start sequence, the clicks, the countdown and the end, reading the
// field's phase, money and results on the way.
class BonusSearchTest : public BonusTest {
protected:
    // A placed object of a made-up ingredient, described but without art.
    VeskObjectHolder Described(const std::string& name, int kind = 0) {
        // The description table is shared, so a name is registered only once. A later call with
        // the same name reuses that entry and its kind is ignored, hence a separate name for each
        // kind.
        if (!FindObjectDescript(name)) {
            QX::THolder<CObjectDescript> descript(new CObjectDescript());
            descript->Name = name;
            descript->Kind = kind;
            // Widens the name character by character, which is enough for the plain ASCII names
            // used here.
            descript->Title = std::wstring(name.begin(), name.end());
            ObjectDescripts()[name] = descript;
        }
        // The entry refers to the ingredient by name alone, so the description has to be
        // registered before the object is created.
        CLevelObjectEntry entry;
        entry.Name = name;
        return CreateVeskObject(entry);
    }
    VeskObjectHolder Placed(const std::string& name) {
        for (const VeskObjectHolder& object : field->VeskObjects)
            if (object->GetDescript() && object->GetDescript()->Name == name) return object;
        // An empty holder tells the caller that no placed object has this name; with several, the
        // first one wins.
        return {};
    }
    // Only for objects that have an animation, so not for those made by Described.
    QX::TPoint<float> At(const VeskObjectHolder& object) { return object->GetAnimation()->GetPosition(); }
};

TEST_F(BonusSearchTest, TheBonusNumberPicksTheFileAndTheSearchStartsWithItsCard) {
    Open(5, 1);
    EXPECT_EQ(field->LevelNumber, 1);
    EXPECT_EQ(field->Level.Background, "bonus.background");
    ASSERT_EQ(field->VeskObjects.size(), 5u);
    for (const VeskObjectHolder& object : field->VeskObjects) {
        EXPECT_TRUE(object->Visible);
        EXPECT_TRUE(object->GetAnimation()->IsShown());
    }
    EXPECT_EQ(field->Total, 5);
    EXPECT_EQ(field->Remaining, 5);
    ASSERT_TRUE(field->Pers);
    EXPECT_EQ(field->Pers->GetPosition(), (QX::TPoint<float>{8.0f, 9.0f}));
    EXPECT_FALSE(field->Hider);
    const ZacazHolder card = field->Panel.GetCurrentZacaz();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Kind, 200);
    EXPECT_EQ(card->GetRecept()->Id, "bonus_recept");
    EXPECT_EQ(card->GetRecept()->Name, L"\u00C0 TROUVER");
    // The card and the table share one recipe object, so whatever changes an item through one is
    // seen through the other.
    EXPECT_EQ(FindRecept("bonus_recept").Get(), card->GetRecept().Get());

    // Loading again places the level once, with one card.
    ASSERT_TRUE(field->LoadLevel(99));
    // Five and not ten: a reload replaces the objects. It also succeeds with the number 99,
    // because the file follows from the player's selected level and not from the argument.
    EXPECT_EQ(field->VeskObjects.size(), 5u);
    EXPECT_EQ(field->Panel.Zacazes.size(), 1u);

    // A level that is no bonus level has no file; the record stays.
    GetPlayerProfiles()->GetCurrentPlayer().SelectedLevel = 1;
    engine->ClearLog();
    EXPECT_FALSE(field->LoadLevel(5));
    // Level 1 belongs to no bonus, which gives -1, and the argument 5 does not help. The objects
    // are already gone by then, while the level record keeps its old content.
    EXPECT_EQ(field->LevelNumber, -1);
    EXPECT_TRUE(field->VeskObjects.empty());
    EXPECT_EQ(field->Level.Background, "bonus.background");
    EXPECT_TRUE(engine->HasLogLine("bonus_-1.bin"));
}

TEST_F(BonusSearchTest, TheListHoldsDistinctNamesCutOrFilledToTheThirdGoal) {
    Open(5, 1);
    struct Case {
        const char* what;
        int names;  // distinct kind-0 names placed, each twice
        int goal;
        int items;
        int errors;
        bool logged;
    };
    // The goal sets the length and empty entries fill the gap: 5 names for a goal of 8 leave 3
    // errors. Goals out of range are limited and logged: -2 becomes 0, and 1000000 becomes 64, of
    // which 3 are names and 61 are errors.
    const Case cases[] = {
        {"more names than the goal", 12, 8, 8, 0, false},
        {"fewer names than the goal", 5, 8, 8, 3, false},
        {"as many as the goal", 4, 4, 4, 0, false},
        {"a negative goal", 3, -2, 0, 0, true},
        {"a goal no card can hold", 3, 1000000, 64, 61, true},
    };
    for (const Case& c : cases) {
        VeskObjectList objects;
        for (int i = 0; i < c.names; ++i) {
            objects.push_back(Described("Objects.thing_" + std::to_string(i)));
            // The same name a second time: the list must hold it once, although two such objects
            // are placed.
            objects.push_back(Described("Objects.thing_" + std::to_string(i)));
        }
        // An object of another kind must stay off the list even when names are short and error
        // entries have to fill it.
        objects.push_back(Described("Objects.machine", 1));
        field->VeskObjects = objects;
        // Removes the card of the previous case, so that the current card below is the one just
        // built.
        field->Panel.Reset();
        field->Level.Goals[2] = c.goal;
        engine->ClearLog();
        field->BuildBonusSearchList();

        const QX::THolder<CRecept> list = FindRecept("bonus_recept");
        ASSERT_TRUE(list) << c.what;
        EXPECT_EQ(static_cast<int>(list->Items.size()), c.items) << c.what;
        std::set<std::string> names;
        int errors = 0;
        for (const CReceptItem& item : list->Items) {
            if (item.ObjectName.empty()) {
                EXPECT_EQ(item.Title, L"Error") << c.what;
                ++errors;
            } else {
                // The insert reports false for a name already in the set, which would mean that it
                // is listed twice.
                EXPECT_TRUE(names.insert(item.ObjectName).second) << c.what << ": " << item.ObjectName;
                EXPECT_NE(item.ObjectName, "Objects.machine") << c.what;
            }
        }
        EXPECT_EQ(errors, c.errors) << c.what;
        // The error entries count here too, so the totals match the length of the list and not the
        // number of names.
        EXPECT_EQ(field->Total, c.items) << c.what;
        EXPECT_EQ(field->Remaining, c.items) << c.what;
        EXPECT_EQ(field->Panel.GetCurrentZacaz()->GetRecept().Get(), list.Get()) << c.what;
        EXPECT_EQ(engine->HasLogLine("out of range"), c.logged) << c.what;
    }
    // Takes the invented objects out again, so the tear-down does not meet objects without art.
    field->VeskObjects.clear();
}

TEST_F(BonusSearchTest, TheListsOrderAndChoiceAreRandom) {
    Open(5, 1);
    VeskObjectList objects;
    for (int i = 0; i < 12; ++i) objects.push_back(Described("Objects.thing_" + std::to_string(i)));
    field->VeskObjects = objects;
    field->Level.Goals[2] = 8;
    std::set<std::vector<std::string>> lists;
    for (unsigned seed = 1; seed <= 4; ++seed) {
        // Fixed seeds make the outcome repeatable.
        SeedGameRandom(seed);
        field->Panel.Reset();
        field->BuildBonusSearchList();
        std::vector<std::string> names;
        for (const CReceptItem& item : FindRecept("bonus_recept")->Items) names.push_back(item.ObjectName);
        // A vector keeps the order, so two lists differ when the same names were chosen in another
        // sequence.
        lists.insert(names);
    }
    // More than one distinct list is enough; two seeds may happen to give the same one.
    EXPECT_GT(lists.size(), 1u);
    field->VeskObjects.clear();
}

TEST_F(BonusSearchTest, TheHiderFollowsTheMouseInsideTheScreen) {
    Open(11, 2);
    EXPECT_EQ(field->LevelNumber, 2);
    ASSERT_TRUE(field->Hider);
    EXPECT_EQ(field->Hider->GetLayer(), 1980);
    struct Case {
        int x, y;
        float hx, hy;
    };
    // Each axis is limited by itself to 0..800 and 0..600: (-5, 300) gives (0, 300), and (900,
    // 700) gives the corner (800, 600).
    for (const Case& c : {Case{-5, 300, 0, 300}, Case{400, 250, 400, 250}, Case{900, 700, 800, 600}, Case{0, -1, 0, 0}}) {
        MouseAt({static_cast<float>(c.x), static_cast<float>(c.y)});
        Frame();
        EXPECT_EQ(field->Hider->GetPosition(), (QX::TPoint<float>{c.hx, c.hy})) << c.x << "," << c.y;
    }
}

TEST_F(BonusSearchTest, TheStartSetsTheHelpTextAndOpensTheHelpAfterTheBanner) {
    Open(5, 1);
    // The text holds a backslash followed by the letter n, two characters, and not a real line
    // break.
    EXPECT_EQ(BonusHelpText, L"Trouvez dans l'image les objets\\nde la liste et cliquez dessus.");
    EXPECT_EQ(field->Phase, &CHansvelGameField::StateWaitStart);
    EXPECT_FALSE(engine->HasLogLine("BonusHelpScreen"));
    // The plate shows, a second passes, the two-second banner plays; only
    // then is the help screen asked for.
    float elapsed = 0.0f;
    // The condition also serves as a clock. It adds 20 ms each time it fails, which relies on
    // being asked once per frame of 20 ms.
    ASSERT_TRUE(RunUntil([&] {
        if (engine->HasLogLine("BonusHelpScreen")) return true;
        elapsed += 20.0f;
        return false;
    }));
    // The second of waiting and the two of the banner make 3000 ms at least; the rest, under a
    // second, is left for the plate.
    EXPECT_GE(elapsed, 3000.0f);
    EXPECT_LT(elapsed, 4000.0f);
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    EXPECT_TRUE(engine->HasLogLine("BonusHelpScreen"));
    EXPECT_EQ(field->Phase, &CHansvelGameField::StateSearch);

    // The first field has to be cleared and released before a second one is opened in the same
    // test.
    field->Clear();
    holder.Reset();
    Open(23, 3);
    EXPECT_EQ(BonusHelpText, L"Des objets traversent la cuisine.\\nCliquez dessus avant qu'ils disparaissent !");
}

TEST_F(BonusSearchTest, ASearchIsPlayedToItsEndAndPaysItsScore) {
    Open(5, 1);
    ASSERT_TRUE(RunUntil([&] { return Playing(); }));
    QX::AnimationHolder progress = FindHosted(layout, "level_progres");
    ASSERT_TRUE(progress);
    const float start = progress->GetStartTime();
    const float full = 2999.0f;

    // A copy, because the card leaves the panel before the test ends and the loop should not
    // depend on it.
    const std::vector<CReceptItem> items = field->Panel.GetCurrentZacaz()->GetRecept()->Items;
    std::vector<int> ranks;
    int money = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const VeskObjectHolder object = Placed(items[i].ObjectName);
        ASSERT_TRUE(object) << items[i].ObjectName;
        ClickAt(At(object));
        EXPECT_FALSE(object->Enabled);
        // Taken, it no longer answers a click.
        EXPECT_FALSE(field->FindObjectAt(At(object)));
        // The last find changes the phase straight away, so waiting for an idle field alone might
        // not end in time.
        ASSERT_TRUE(RunUntil([&] { return Idle() || !Playing(); }));
        money += 20;
        EXPECT_EQ(field->Money, money);
        ranks.push_back(field->Rang);
        if (i == 2) {
            // Three of goals 2, 4 and 5: rank 1 and half way to the next.
            EXPECT_NEAR(progress->GetEndTime(), start + 0.5f * (full - start), 1.0f);
        }
    }
    // With goals of 2, 4 and 5 items, the rank after each find is 0, 1, 1, 2 and 3.
    EXPECT_EQ(ranks, (std::vector<int>{0, 1, 1, 2, 3}));
    EXPECT_EQ(field->Phase, &CHansvelGameField::StateCountdown);
    EXPECT_EQ(field->Results["rang"], 3);
    EXPECT_EQ(field->Results["bonus_procent"], 1);
    // Read before the countdown is run, and cut to whole milliseconds in the same way as the check
    // below.
    const int left = field->Results["bonus_time_left"];
    EXPECT_EQ(left, static_cast<int>(field->Level.LevelTime - field->PlayTime));
    EXPECT_GT(left, 0);
    EXPECT_TRUE(engine->HasLogLine("Bonus level 1 over: rank 3, 5 of 5 got, " + std::to_string(left) + " ms left"));
    EXPECT_EQ(field->Pers->GetState(), CPers::Hide);

    ASSERT_TRUE(RunUntil([&] { return field->Finished; }, 20000));
    EXPECT_EQ(field->Phase, &CHansvelGameField::StateWaitEnd);
    const int coins = field->CoinCount;
    // The number of coins follows from the time left alone, so it can be worked out again here
    // from the recorded result.
    EXPECT_EQ(coins, CountdownCoins(left, 20));
    // Five items, the coins of the time left and stage 1's bonus.
    EXPECT_EQ(field->Results["score"], 5 * 20 + 2 * coins + 100);
    // The score is recorded after the last coin and the bonus, so it equals the final money.
    EXPECT_EQ(field->Results["score"], field->Money);
    EXPECT_TRUE(field->Panel.Zacazes.empty());
}

TEST_F(BonusSearchTest, WrongClicksAreRefusedOnlyWhileTheHeroineIsFree) {
    Open(5, 1);
    ASSERT_TRUE(RunUntil([&] { return Playing() && field->IsQueueEmpty(); }));
    const VeskObjectHolder stranger = Described("Objects.stranger");
    // Called directly, since an object without art cannot be clicked. It is not on the list, so
    // she refuses it and it stays enabled.
    field->TakeObject(stranger);
    EXPECT_EQ(field->Pers->GetState(), CPers::Cancel);
    EXPECT_TRUE(stranger->Enabled);
    EXPECT_FALSE(field->IsQueueEmpty());
    // Busy: a second wrong click queues nothing more, so the refusal ends
    // after its one second.
    Frame();
    field->TakeObject(stranger);
    // Starts at 20 because one frame of the refusal has already been run above.
    float busy = 20.0f;
    ASSERT_TRUE(RunUntil([&] {
        if (field->IsQueueEmpty()) return true;
        busy += 20.0f;
        return false;
    }));
    // One second plus two frames of tolerance. A second refusal in the queue would bring the wait
    // to about 2000 ms.
    EXPECT_LE(busy, 1040.0f);
    EXPECT_EQ(field->Remaining, 5);

    // The glow of the object under the mouse, and its fade when it leaves.
    const VeskObjectHolder object = field->VeskObjects[0];
    const auto sprite = FirstSprite(object->GetAnimation());
    ASSERT_TRUE(sprite);
    MouseAt(At(object));
    for (int i = 0; i < 5; ++i) Frame(20.0f);
    // Five frames of 20 ms give 0.15, or 0.03 a frame. The same number of frames with the mouse
    // away brings it back to 0 and releases the fading object.
    EXPECT_EQ(sprite->GetColor(), hgeColor(0.15f, 0.15f, 0.15f, 1.0f).GetARGB());
    MouseAt({5.0f, 5.0f});
    for (int i = 0; i < 5; ++i) Frame(20.0f);
    EXPECT_EQ(sprite->GetColor(), hgeColor(0.0f, 0.0f, 0.0f, 1.0f).GetARGB());
    EXPECT_FALSE(field->FadeObject);
}

}  // namespace
}  // namespace leveltest
