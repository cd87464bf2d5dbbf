// The recipe book on the demo pack: the spreads it builds from the player's
// progress and the kitchen objects, opening, the page turns and their
// timing, the chapter tabs with their jump and hint, the last spread, the
// static pages after a failed capture, and closing.
#include <gtest/gtest.h>

#include "framework/app/shell/Keyset.h"
#include "game/data/ObjectDescript.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/talk/Tutorial.h"
#include "game/screens/book/CookingBookScreen.h"
#include "game/screens/level/LevelContent.h"
#include "tests/game/screens/help/HelpPagesFixture.h"

namespace gamescreens {
namespace {

using QX::THolder;

class CookingBookTest : public PackScreenTest {
protected:
    void SetUp() override {
        PackScreenTest::SetUp();
        manager->RegisterScreen("CookingBookScreen", &CCookingBookScreen::Create);
        g_NewRecepts.clear();
    }
    void TearDown() override {
        book = nullptr;
        screen.Reset();
        manager->DestroyAllScreens();
        ObjectDescripts().clear();
        g_NewRecepts.clear();
        PackScreenTest::TearDown();
    }
    void OpenBook() {
        screen = Open("CookingBookScreen", "cookingbook.cookingbook");
        book = dynamic_cast<CCookingBookScreen*>(screen.Get());
        ASSERT_TRUE(book);
        // The book's "_show" takes 300 ms.
        RunFrames(8);
    }
    bool Visible(const char* control) {
        const THolder<QX::HGENS::CBaseControl> found = screen->FindControl(control);
        return found && found->IsVisible();
    }
    // Frames of 50 ms until the running turn has ended; how many it took.
    int FinishTurn() {
        int frames = 0;
        while (book->GetTurnDirection() != 0.0f && frames < 100) {
            Frame(50.0f);
            ++frames;
        }
        return frames;
    }

    THolder<QX::IScreen> screen;
    CCookingBookScreen* book = nullptr;
};

// Rows of the ingredient spreads come from the kitchen objects in whatever
// order their table gives; only their number counts.
TEST_F(CookingBookTest, ChaptersRecipesAndIngredientSpreads) {
    struct Case {
        int learned;
        int objects;  // kind-0 objects with a title
        std::vector<std::string> firstChapter;
        int extraSpreads;
    };
    const Case kCases[] = {
        {0, 21, {"cookingbook.joe", "", "", "", ""}, 2},  // 24 rows
        {3, 22, {"cookingbook.joe", "a", "b", "c", ""}, 3},  // 25 rows
        {9, 37, {"cookingbook.joe", "a", "b", "c", "d"}, 4},  // 40 rows
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.objects);
        g_NewRecepts.assign(50, {});
        g_NewRecepts[0] = {"a", "b"};
        g_NewRecepts[1] = {"c", "d"};
        g_NewRecepts[6] = {"e"};
        ObjectDescripts().clear();
        for (int i = 0; i < c.objects; ++i) {
            QX::THolder<CObjectDescript> object(new CObjectDescript());
            object->Name = "Objects.thing_" + std::to_string(i);
            object->Title = L"Thing";
            ObjectDescripts()[object->Name] = object;
        }
        // A device and an untitled ingredient give no row.
        QX::THolder<CObjectDescript> device(new CObjectDescript());
        device->Name = "Objects.oven", device->Kind = 2, device->Title = L"Oven";
        ObjectDescripts()[device->Name] = device;
        QX::THolder<CObjectDescript> untitled(new CObjectDescript());
        untitled->Name = "Objects.nothing";
        ObjectDescripts()[untitled->Name] = untitled;
        GetPlayerProfiles()->GetCurrentPlayer().RecipesLearned = c.learned;

        CCookingBookScreen pages;
        pages.BuildPages();
        pages.BuildItemList();
        const std::vector<std::string>& list = pages.GetPages();
        ASSERT_GE(list.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(list.begin(), list.begin() + 5), c.firstChapter);
        // Chapter 2 starts after the five levels' four recipes, chapter 3
        // after stage 2's one.
        const auto& starts = pages.GetChapterStarts();
        EXPECT_EQ(starts[0], 1);
        EXPECT_EQ(starts[1], 6);
        EXPECT_EQ(list[5], "cookingbook.oneel");
        EXPECT_EQ(list[6], c.learned > 4 ? "e" : "");
        EXPECT_EQ(starts[2], 8);
        for (int chapter = 3; chapter < 7; ++chapter) EXPECT_EQ(starts[chapter], starts[chapter - 1] + 1);
        EXPECT_EQ(list[static_cast<std::size_t>(starts[7] - 1)], "ingridients");
        EXPECT_EQ(static_cast<int>(pages.GetItems().size()), c.objects + 3);
        EXPECT_EQ(pages.GetSpreadCount(), starts[7] + c.extraSpreads);
        // Past the ingredients' rows a spread is an empty items page.
        EXPECT_FALSE(pages.BuildLeftPage(0));
        EXPECT_FALSE(pages.BuildLeftPage(pages.GetSpreadCount() + 1));
    }
}

TEST_F(CookingBookTest, OpeningShowsTheFirstSpreadOnPaperSheets) {
    TutorialTable[9].Due = true;
    GetPlayerProfiles()->GetCurrentPlayer().TutorialDue[9] = true;
    OpenBook();
    EXPECT_FALSE(book->IsStaticMode());
    EXPECT_EQ(book->GetSpread(), 1);
    EXPECT_TRUE(Visible("next"));
    EXPECT_FALSE(Visible("prev"));
    EXPECT_EQ(book->GetCurrentTab(), -1);
    EXPECT_FALSE(TutorialTable[9].Due);
    EXPECT_FALSE(GetPlayerProfiles()->GetCurrentPlayer().TutorialDue[9]);
    // The left sheet lies turned over with page 1, the right one flat with page 2.
    EXPECT_TRUE(book->GetSheet(0)->IsReady());
    EXPECT_EQ(book->GetSheet(0)->GetProgress(), 1.0f);
    EXPECT_TRUE(book->GetSheet(1)->IsReady());
    EXPECT_EQ(book->GetSheet(1)->GetProgress(), 0.0f);
    EXPECT_FALSE(book->GetSheet(2)->IsVisible());
}

TEST_F(CookingBookTest, ALearnedRecipeShowsItsNameDishAndRows) {
    GetPlayerProfiles()->GetCurrentPlayer().RecipesLearned = 1;
    OpenBook();
    ASSERT_EQ(book->GetPages()[1], "recepts.recepts_001");
    const QX::AnimationHolder left = book->BuildLeftPage(2);
    ASSERT_TRUE(left);
    EXPECT_STREQ(left->GetText("_recept_name"), L"Hamburger");
    const QX::HostHolder place(left->FindDrawable("_recept_place"));
    ASSERT_TRUE(place);
    EXPECT_STREQ(place->GetSubstituted(0)->GetName(), "recepts_001");
    // The dish first, then a picture and a label per row of the left page.
    EXPECT_TRUE(place->GetSubstituted(2));
    EXPECT_EQ(book->GetPages()[2], "");
}

// Every dish of the new-recipe table has its picture, the names made of
// digits alone among them.
TEST_F(CookingBookTest, EveryRecipeOfTheTableHasADishPicture) {
    const QX::THolder<QX::HGENS::CScene> scene(new QX::HGENS::CScene());
    for (const std::vector<std::string>& group : GetNewReceptTable()) {
        for (const std::string& name : group) {
            const QX::AnimationHolder dish = scene->CreateAnimation(name);
            ASSERT_TRUE(dish) << name;
            EXPECT_TRUE(dish->PlayPart("all", 0, false)) << name;
            dish->Update(0.0f);
            EXPECT_FALSE(dish->GetBoundingRect().IsEmpty()) << name;
        }
    }
    scene->Clear();
}

TEST_F(CookingBookTest, PagesTurnForwardIn800AndBackIn1000Milliseconds) {
    OpenBook();
    book->TurnPageForward();
    EXPECT_EQ(book->GetSpread(), 2);
    EXPECT_EQ(book->GetTurnDirection(), 1.0f);
    EXPECT_FALSE(Visible("next"));
    EXPECT_FALSE(Visible("prev"));
    // A turn asked for during a turn changes nothing.
    book->TurnPageForward();
    EXPECT_EQ(book->GetSpread(), 2);
    // From a fifth of the way: 600 ms later the turning sheet is at 0.8.
    for (int i = 0; i < 12; ++i) Frame(50.0f);
    EXPECT_NEAR(book->GetSheet(2)->GetProgress(), 0.8f, 1e-4f);
    EXPECT_TRUE(book->GetSheet(2)->IsVisible());
    // 800 ms in all; the frame past it ends the turn.
    EXPECT_EQ(FinishTurn(), 5);
    EXPECT_TRUE(Visible("next"));
    EXPECT_TRUE(Visible("prev"));
    EXPECT_EQ(book->GetCurrentTab(), 0);
    EXPECT_FALSE(book->GetSheet(2)->IsVisible());
    EXPECT_EQ(book->GetSheet(0)->GetProgress(), 1.0f);

    book->TurnPageBack();
    EXPECT_EQ(book->GetSpread(), 1);
    EXPECT_EQ(FinishTurn(), 21);
    EXPECT_FALSE(Visible("prev"));
    EXPECT_EQ(book->GetSheet(1)->GetProgress(), 0.0f);
    // Back at the first spread nothing turns further back.
    book->TurnPageBack();
    EXPECT_EQ(book->GetTurnDirection(), 0.0f);
    EXPECT_EQ(book->GetSpread(), 1);
}

TEST_F(CookingBookTest, TabsJumpToTheirChapterWithOneForwardTurn) {
    OpenBook();
    const auto starts = book->GetChapterStarts();
    for (int tab = 8; tab >= 1; --tab) {
        SCOPED_TRACE(tab);
        book->GoToChapter(tab);
        const int target = starts[static_cast<std::size_t>(tab - 1)];
        EXPECT_EQ(book->GetSpread(), target);
        EXPECT_EQ(book->GetTurnDirection(), 1.0f);  // forwards, also to an earlier chapter
        // A tab pressed during the turn changes nothing.
        book->GoToChapter(1);
        EXPECT_EQ(book->GetSpread(), target);
        FinishTurn();
        EXPECT_EQ(book->GetCurrentTab(), tab - 1);
        // The two lying sheets lie flat, the reserve is hidden.
        EXPECT_TRUE(book->GetSheet(0)->IsReady());
        EXPECT_EQ(book->GetSheet(0)->GetProgress(), 1.0f);
        EXPECT_EQ(book->GetSheet(1)->GetProgress(), 0.0f);
        EXPECT_TRUE(book->GetSheet(0)->IsVisible());
        EXPECT_TRUE(book->GetSheet(1)->IsVisible());
        EXPECT_FALSE(book->GetSheet(2)->IsVisible());
    }
    // The current chapter's tab on its title spread does nothing.
    book->GoToChapter(1);
    EXPECT_EQ(book->GetTurnDirection(), 0.0f);
    EXPECT_EQ(book->GetSpread(), 1);
}

TEST_F(CookingBookTest, TheLastSpreadIsReachable) {
    OpenBook();
    book->GoToChapter(8);
    FinishTurn();
    while (book->GetSpread() < book->GetSpreadCount()) {
        ASSERT_TRUE(Visible("next")) << book->GetSpread();
        book->TurnPageForward();
        FinishTurn();
    }
    EXPECT_EQ(book->GetSpread(), book->GetSpreadCount());
    EXPECT_FALSE(Visible("next"));
    EXPECT_TRUE(Visible("prev"));
}

TEST_F(CookingBookTest, HoveringTheIngredientTabShowsItsHintAfter200Milliseconds) {
    OpenBook();
    const THolder<QX::HGENS::CBaseControl> tab = screen->FindControl("but8");
    ASSERT_TRUE(tab);
    book->OnTabOver(tab);
    Frame(150.0f);
    EXPECT_FALSE(book->GetHint());
    Frame(50.0f);
    ASSERT_TRUE(book->GetHint());
    EXPECT_STREQ(book->GetHint()->GetName(), "hint_2");
    EXPECT_STREQ(book->GetHint()->GetText("_text"), L"Les ingrédients");
    book->OnTabLeave(tab);
    EXPECT_FALSE(book->GetHint());
    // Leaving before the delay shows none.
    book->OnTabOver(tab);
    Frame(100.0f);
    book->OnTabLeave(tab);
    Frame(200.0f);
    EXPECT_FALSE(book->GetHint());
}

TEST_F(CookingBookTest, AFailedCaptureShowsThePagesStatically) {
    // A front mask that does not decode.
    AddFile("Texture\\80.png", std::string("not a picture"));
    OpenBook();
    EXPECT_TRUE(book->IsStaticMode());
    ASSERT_TRUE(book->GetStaticLeftPage());
    ASSERT_TRUE(book->GetStaticRightPage());
    EXPECT_EQ(book->GetStaticLeftPage()->GetPosition().x, 292.0f);
    EXPECT_EQ(book->GetStaticRightPage()->GetPosition().x, 585.0f);
    EXPECT_TRUE(engine->HasLogLine("writing texture error"));
    RunFrames(10);
    EXPECT_TRUE(Visible("next"));
    EXPECT_FALSE(Visible("prev"));
    // Turns show the next spread at once.
    book->TurnPageForward();
    EXPECT_EQ(book->GetSpread(), 2);
    EXPECT_EQ(book->GetTurnDirection(), 0.0f);
    RunFrames(10);
    EXPECT_TRUE(Visible("prev"));
    book->GoToChapter(8);
    EXPECT_EQ(book->GetSpread(), book->GetChapterStarts()[7]);
    EXPECT_EQ(book->GetCurrentTab(), 7);
}

TEST_F(CookingBookTest, EscapeClosesTheBookWithMainMenu) {
    OpenBook();
    Press(QX::KEY_ESCAPE);
    RunFrames(12);
    EXPECT_EQ(Take(), std::vector<std::string>{"CookingBookScreen main_menu"});
}

}  // namespace
}  // namespace gamescreens

namespace gamescreens {
namespace {

// A left page is captured mirrored: its rows lie on the paper, mirrored
// like the rest of the page, so that they read right on the turned sheet.
TEST_F(CookingBookTest, TheRowsOfAMirroredLeftPageStayOnThePaper) {
    GetPlayerProfiles()->GetCurrentPlayer().RecipesLearned = 1;
    OpenBook();
    const QX::AnimationHolder left = book->BuildLeftPage(2);
    ASSERT_TRUE(left);
    left->Update(0.0f);
    const QX::TRect<int> paper = left->GetDrawable(0)->GetBoundingRect();
    const QX::TRect<int> page = left->GetBoundingRect();
    EXPECT_EQ(page.right - page.left, paper.right - paper.left);
    const QX::HostHolder place(left->FindDrawable("_recept_place"));
    const QX::AnimationHolder row(place->GetSubstituted(1));
    ASSERT_TRUE(row);
    EXPECT_STREQ(row->GetName(), "other_012");
    // The right-hand page's rows start 80 px in from the left: mirrored, 80 px in from the right.
    const QX::TPoint<float> at = row->GetPosition();
    EXPECT_NEAR(static_cast<float>(paper.right) - at.x, 80.0f - static_cast<float>(paper.left), 2.0f);
}

}  // namespace
}  // namespace gamescreens
