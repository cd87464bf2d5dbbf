// The new-ingredient cards on the demo pack: the rows and their positions,
// the cards appearing one by one, the squeezed names and pictures, the
// title split, and stepping through the table with the typed code.
#include <gtest/gtest.h>

#include "framework/core/Sprite.h"
#include "framework/core/TextEncoding.h"
#include "game/data/CheatClass.h"
#include "game/data/ObjectDescript.h"
#include "game/screens/help/NewIngridientScreen.h"
#include "game/screens/level/LevelContent.h"
#include "tests/game/screens/help/HelpPagesFixture.h"

namespace gamescreens {
namespace {

using QX::THolder;

class NewIngridientScreenTest : public PackScreenTest {
protected:
    void SetUp() override {
        PackScreenTest::SetUp();
        manager->RegisterScreen("NewIngridientScreen", &CNewIngridientScreen::Create);
    }
    void TearDown() override {
        ingredients = nullptr;
        screen.Reset();
        ObjectDescripts().clear();
        GetCheatClass()->CheatEnabled = false;
        g_IngridientBrowseLevel = 0;
        IngridientBrowseLayout().Reset();
        PackScreenTest::TearDown();
    }
    void OpenFor(int level) {
        Player().SelectedLevel = level;
        screen = Open("NewIngridientScreen", GetNewIngridientLayout());
        ingredients = dynamic_cast<CNewIngridientScreen*>(screen.Get());
        ASSERT_TRUE(ingredients && screen->GetAnimation());
    }
    // Each card's place relative to the grid's origin "_place".
    std::vector<QX::TPoint<float>> Places() {
        Frame(0.0f);
        const QX::HostHolder place(screen->GetAnimation()->FindDrawable("_place"));
        std::vector<QX::TPoint<float>> places;
        for (const QX::AnimationHolder& card : ingredients->GetCards()) {
            const QX::TPoint<float> at = card->GetPosition();
            places.push_back({at.x - place->GetHostTransform().position.x, at.y - place->GetHostTransform().position.y});
        }
        return places;
    }
    static void Describe(const std::string& name, const std::wstring& title) {
        QX::THolder<CObjectDescript> object(new CObjectDescript());
        object->Name = name;
        object->Title = title;
        ObjectDescripts()[name] = object;
    }

    THolder<QX::IScreen> screen;
    CNewIngridientScreen* ingredients = nullptr;
};

TEST_F(NewIngridientScreenTest, CardsLieInCentredRowsOfThree) {
    struct Case {
        int level;
        const char* layout;
        std::vector<QX::TPoint<float>> places;
    };
    const Case kCases[] = {
        {1,
         "main_menu.ingredients_screen_3",
         {{-105, -80}, {0, -80}, {105, -80}, {-105, 0}, {0, 0}, {105, 0}, {0, 80}}},
        {18, "main_menu.ingredients_screen_1", {{-52.5f, 0}, {52.5f, 0}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.level);
        Player().SelectedLevel = c.level;
        EXPECT_EQ(GetNewIngridientLayout(), c.layout);
        OpenFor(c.level);
        const std::vector<QX::TPoint<float>> places = Places();
        ASSERT_EQ(places.size(), c.places.size());
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_NEAR(places[i].x, c.places[i].x, 0.01f) << i;
            EXPECT_NEAR(places[i].y, c.places[i].y, 0.01f) << i;
        }
        // The first level keeps the first caption, every other the second.
        const bool first = c.level == 1;
        EXPECT_EQ(screen->GetAnimation()->FindDrawable("caption_1")->IsVisible(), first);
        EXPECT_EQ(screen->GetAnimation()->FindDrawable("caption_2")->IsVisible(), !first);
        manager->DestroyAllScreens();
    }
}

TEST_F(NewIngridientScreenTest, CardsAppearOneAfterAnother) {
    OpenFor(1);
    const std::vector<QX::AnimationHolder> cards = ingredients->GetCards();
    ASSERT_EQ(cards.size(), 7u);
    for (const QX::AnimationHolder& card : cards) EXPECT_FALSE(card->IsVisible());
    for (int shown = 1; shown <= 3; ++shown) {
        for (int i = 0; i < 6; ++i) Frame(50.0f);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(cards[static_cast<std::size_t>(i)]->IsVisible(), i < shown) << shown << " " << i;
    }
}

TEST_F(NewIngridientScreenTest, LongNamesAndTallPicturesAreScaledDown) {
    // The twelfth level's first ingredient is a bottle, 50 px high; the
    // second a fish, 34 px.
    Describe("product_drink.drink_084", L"Vin blanc sec de Savoie, cuvée des coteaux ensoleillés");
    Describe("product_fish.fish_119", L"Saumon");
    OpenFor(12);
    const std::vector<QX::AnimationHolder> cards = ingredients->GetCards();
    ASSERT_GE(cards.size(), 2u);
    struct Case {
        std::size_t card;
        bool squeezed;
        float pictureHeight;
    };
    for (const Case& c : {Case{1, false, 34.0f}, Case{0, true, 50.0f}}) {
        SCOPED_TRACE(c.card);
        const QX::AnimationHolder& card = cards[c.card];
        const QX::TSmartIPtr<QX::ITextSprite, QX::IID_ITextSprite> text(card->FindDrawable("_text"));
        ASSERT_TRUE(text && text->GetFont());
        const float width = text->GetFont()->GetMaxLineWidth(text->GetText().c_str());
        const float sx = card->GetScale().x;
        EXPECT_EQ(width > 102.0f, c.squeezed);
        EXPECT_NEAR(sx, c.squeezed ? 102.0f / width : 1.0f, 1e-4f);
        const QX::HostHolder place(card->FindDrawable("_place"));
        const QX::AnimationHolder picture(place->GetSubstituted(0));
        ASSERT_TRUE(picture);
        // The picture keeps its proportions on the squeezed card: at most 44 px high.
        const float f = c.pictureHeight > 44.0f ? 44.0f / c.pictureHeight : 1.0f;
        EXPECT_NEAR(picture->GetScale().y, f, 1e-4f);
        EXPECT_NEAR(picture->GetScale().x * sx, f, 1e-4f);
        // Its bottom rests on the top of the name.
        EXPECT_NEAR(picture->GetBoundingRect().bottom, card->FindDrawable("_text")->GetBoundingRect().top, 1.0f);
    }
    EXPECT_STREQ(cards[1]->GetText("_text"), L"Saumon");
}

// Once every card has come in, each shows its picture just above its name,
// both on the card's plate, and no plate lies over another: the first
// level's three rows of two-line names, and a bottle of the twelfth.
TEST_F(NewIngridientScreenTest, ShownCardsHoldPictureAndNameApart) {
    LoadObjectDescripts();
    for (const int level : {1, 12}) {
        SCOPED_TRACE(level);
        OpenFor(level);
        for (int i = 0; i < 70; ++i) Frame(50.0f);
        std::vector<QX::TRect<int>> plates;
        for (const QX::AnimationHolder& card : ingredients->GetCards()) {
            const QX::TSmartIPtr<QX::ITextSprite, QX::IID_ITextSprite> text(card->FindDrawable("_text"));
            const QX::TSmartIPtr<QX::ISubstitutedContainer, QX::IID_ISubstitutedContainer> name(text.Base());
            const QX::HostHolder place(card->FindDrawable("_place"));
            ASSERT_TRUE(text && text->GetFont() && name && place && place->GetSubstituted(0));
            SCOPED_TRACE(QX::WideToUtf8(text->GetText()));
            const QX::TRect<int> plate = card->FindDrawable("card")->GetBoundingRect();
            const QX::TRect<int> picture = QX::AnimationHolder(place->GetSubstituted(0))->GetBoundingRect();
            // The name's lines start at its place and go down a line height each.
            const QX::CTransform& at = name->GetHostTransform();
            const int lines = text->GetText().find(L"\\n") == std::wstring::npos ? 1 : 2;
            const float top = at.position.y;
            const float bottom = top + text->GetFont()->GetHeight() * at.scale.y * static_cast<float>(lines);
            EXPECT_LE(picture.bottom, top);
            EXPECT_GE(picture.bottom, top - 4.0f);
            // The edges are whole pixels, cut toward zero.
            EXPECT_GE(picture.top, plate.top - 1);
            EXPECT_LE(bottom, static_cast<float>(plate.bottom) + 1.0f);
            for (const QX::TRect<int>& other : plates)
                EXPECT_TRUE(other.bottom <= plate.top || other.top >= plate.bottom || other.right <= plate.left ||
                            other.left >= plate.right);
            plates.push_back(plate);
        }
        manager->DestroyAllScreens();
    }
}

TEST_F(NewIngridientScreenTest, AnIngredientWithoutADescriptionIsLoggedByName) {
    Describe("product_meat.meat_133", L"Jambon");
    OpenFor(1);
    ASSERT_GE(ingredients->GetCards().size(), 2u);
    EXPECT_EQ(CountLogged("Object \"product_meat.meat_133\""), 0);
    EXPECT_EQ(CountLogged("Object \""), static_cast<int>(ingredients->GetCards().size()) - 1);
    EXPECT_EQ(CountLogged("Object \"product_meat.meat_069\" has no description: its card shows no name"), 1);
}

TEST(SplitTitleAtFirstSpace, OnlyTheFirstSpaceBreaksTheLine) {
    EXPECT_EQ(SplitTitleAtFirstSpace(L"Huile d'olive vierge"), L"Huile \\nd'olive vierge");
    EXPECT_EQ(SplitTitleAtFirstSpace(L"Sel"), L"Sel");
    EXPECT_EQ(SplitTitleAtFirstSpace(L""), L"");
}

TEST_F(NewIngridientScreenTest, TheTypedCodeStepsThroughTheWholeTable) {
    GetCheatClass()->CheatEnabled = true;
    OpenFor(7);
    RunFrames(8);
    struct Step {
        int shows;  // the group of this level number
        std::size_t cards;
        bool layout;
    };
    g_IngridientBrowseLevel = 0;
    const Step kSteps[] = {{1, 7, true}, {2, 3, true}, {3, 3, true}};
    for (const Step& step : kSteps) {
        SCOPED_TRACE(step.shows);
        Press(12);  // the digit 7
        RunFrames(16);
        EXPECT_EQ(g_IngridientBrowseLevel, step.shows % 50);
        EXPECT_EQ(static_cast<bool>(IngridientBrowseLayout()), step.layout);
        EXPECT_GE(ingredients->GetCards().size(), step.cards);
    }
    // The fiftieth group, then the first again; an empty group shows no layout.
    g_IngridientBrowseLevel = 49;
    Press(12);
    RunFrames(16);
    EXPECT_EQ(g_IngridientBrowseLevel, 0);
    g_IngridientBrowseLevel = 10;  // level 11 brings nothing new
    Press(12);
    RunFrames(16);
    EXPECT_FALSE(IngridientBrowseLayout());
    EXPECT_EQ(g_IngridientBrowseLevel, 11);
}

}  // namespace
}  // namespace gamescreens
