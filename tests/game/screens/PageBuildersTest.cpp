// The recipe book's page builders: how a recipe's rows are shared between
// its two pages and laid out, what a recipe not learned shows, and which
// items of the index a spread shows.
#include <gtest/gtest.h>

#include "framework/core/GameProperties.h"
#include "game/data/Recept.h"
#include "game/screens/book/CookingBookScreen.h"
#include "tests/framework/media/MediaFixture.h"

namespace {

using QX::AnimationHolder;
using Host = QX::TSmartIPtr<QX::ISubstitutedContainer, QX::IID_ISubstitutedContainer>;

// The book's page layouts with their host elements, a dish, an ingredient
// and the electric stove.
constexpr const char* kBook = R"(
    r.CreateModule("cookingbook");
    r.CreateAnimationData("page_2"); r.AddNamedPart("_show", 0, 100, 1);
    r.CreateSpriteObjectData("_recept_place");
    r.CreateAnimationData("page_1"); r.AddNamedPart("_show", 0, 100, 1);
    r.CreateSpriteObjectData("_recept_place");
    r.CreateAnimationData("page_items_2"); r.AddNamedPart("_show", 0, 100, 1);
    r.CreateSpriteObjectData("_item_1"); r.CreateSpriteObjectData("_item_2"); r.CreateSpriteObjectData("_item_3");
    r.CreateSpriteObjectData("_item_4"); r.CreateSpriteObjectData("_item_5");
    r.CreateAnimationData("page_items_1"); r.AddNamedPart("_show", 0, 100, 1);
    r.CreateSpriteObjectData("_item_1"); r.CreateSpriteObjectData("_item_2"); r.CreateSpriteObjectData("_item_3");
    r.CreateSpriteObjectData("_item_4"); r.CreateSpriteObjectData("_item_5");
    r.CreateAnimationData("znak"); r.AddNamedPart("_idle", 0, 100, 0);
    r.CreateAnimationData("cook_item"); r.AddNamedPart("_idle", 0, 100, 0);
    r.CreateModule("dish");
    r.CreateAnimationData("soup"); r.AddNamedPart("_idle", 0, 100, 0);
    r.CreateAnimationData("carrot"); r.AddNamedPart("_idle", 0, 100, 0);
    r.CreateModule("Devices");
    r.CreateAnimationData("electric_stove_8"); r.AddNamedPart("_idle", 0, 100, 0);
)";

class PageBuildersTest : public QX::Testing::CMediaTest {
protected:
    void SetUp() override {
        CMediaTest::SetUp();
        LoadScript(kBook);
        scene = new QX::HGENS::CScene();
        book.InitPageBuilder(scene, true);
    }
    void TearDown() override {
        scene->Clear();
        scene.Reset();
        Recepts().clear();
        CMediaTest::TearDown();
    }

    static void AddRecipe(const std::string& id, int items, const std::string& object = "dish.carrot") {
        QX::THolder<CRecept> recept(new CRecept());
        recept->Id = id;
        recept->Name = L"Soup";
        for (int i = 0; i < items; ++i) recept->Items.push_back(CReceptItem{object, "", L"Carrot", 0});
        AddRecept(recept);
    }
    // The animations hosted in the element, in order.
    static std::vector<AnimationHolder> Hosted(const AnimationHolder& page, const std::string& element) {
        std::vector<AnimationHolder> hosted;
        const Host host(page->FindDrawable(element));
        if (!host) return hosted;
        for (int i = 0; AnimationHolder a = host->GetSubstituted(i); ++i) hosted.push_back(a);
        return hosted;
    }

    QX::THolder<QX::HGENS::CScene> scene;
    CCookingBookScreen book;
};

struct RowCase {
    int items, left;
    float leftFirstY, rightFirstY;
};

const RowCase kRows[] = {
    {1, 1, 365.0f - 24.0f, 0.0f},
    {4, 2, 365.0f - 48.0f, 255.0f - 48.0f},
    {7, 3, 365.0f - 72.0f, 255.0f - 96.0f},
    {10, 3, 365.0f - 72.0f, 255.0f - 7 * 48.0f / 2},
};

TEST_F(PageBuildersTest, ARecipesRowsAreSharedByTheHeightsOfTheTwoPages) {
    book.InitPageBuilder(scene, false);
    for (const RowCase& c : kRows) {
        SCOPED_TRACE(c.items);
        EXPECT_EQ(CCookingBookScreen::LeftRowCount(c.items), c.left);
        AddRecipe("dish.soup", c.items);
        const AnimationHolder left = book.FillReceptPage(EPageSide::Left, "dish.soup");
        const AnimationHolder right = book.FillReceptPage(EPageSide::Right, "dish.soup");
        ASSERT_TRUE(left && right);
        // The dish, then a picture and a label per row.
        const auto leftRows = Hosted(left, "_recept_place");
        const auto rightRows = Hosted(right, "_recept_place");
        ASSERT_EQ(leftRows.size(), 1u + 2u * static_cast<unsigned>(c.left));
        ASSERT_EQ(rightRows.size(), 2u * static_cast<unsigned>(c.items - c.left));
        EXPECT_EQ(leftRows[1]->GetPosition().y, c.leftFirstY);
        // Pictures on the left page are mirrored back.
        EXPECT_LT(leftRows[1]->GetScale().x, 0.0f);
        if (c.items > c.left) {
            EXPECT_EQ(rightRows[0]->GetPosition().y, c.rightFirstY);
            EXPECT_GT(rightRows[0]->GetScale().x, 0.0f);
            // The label stands a step right of its picture.
            EXPECT_EQ(rightRows[1]->GetPosition().x - rightRows[0]->GetPosition().x, 48.0f);
        }
        // Placed for the page-curl effect: hidden, the left page mirrored.
        EXPECT_FALSE(left->IsShown());
        EXPECT_EQ(left->GetScale().x, -1.0f);
    }
}

TEST_F(PageBuildersTest, ARecipeWithoutItemsOrNotLearnedShowsNoRows) {
    AddRecipe("dish.soup", 0);
    EXPECT_EQ(Hosted(book.FillReceptPage(EPageSide::Left, "dish.soup"), "_recept_place").size(), 1u);
    EXPECT_TRUE(Hosted(book.FillReceptPage(EPageSide::Right, "dish.soup"), "_recept_place").empty());
    // Not learned: the sign alone, on both pages; directly shown pages stay visible.
    for (const EPageSide side : {EPageSide::Left, EPageSide::Right}) {
        const AnimationHolder page = book.FillReceptPage(side, "");
        EXPECT_TRUE(Hosted(page, "_recept_place").size() == 1u);
        EXPECT_EQ(Hosted(page, "_recept_place")[0]->GetLayer(), 2);
        EXPECT_TRUE(page->IsShown());
        EXPECT_FLOAT_EQ(page->GetRotation(), -0.20943951606750488f);
    }
}

TEST_F(PageBuildersTest, AnElectricDeviceShowsTheEighthStove) {
    AddRecipe("dish.soup", 1, "Devices.electric_stove_6");
    const auto rows = Hosted(book.FillReceptPage(EPageSide::Left, "dish.soup"), "_recept_place");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_STREQ(rows[1]->GetName(), "electric_stove_8");
}

TEST_F(PageBuildersTest, IndexSpreadsShowTenItemsAndBlanksPastTheEnd) {
    TBookIndex index;
    for (int i = 0; i < 12; ++i) index.push_back({i == 3 ? "" : "dish.carrot", L"Carrot"});
    const auto pictures = [&](EPageSide side, int spread) {
        std::vector<bool> shown;
        const AnimationHolder page = book.FillItemsPage(side, spread, 30, index);
        for (int slot = 1; slot <= 5; ++slot) shown.push_back(!Hosted(page, "_item_" + std::to_string(slot)).empty());
        return shown;
    };
    // The first index spread: items 0 to 4 and 5 to 9, item 3 a blank slot.
    EXPECT_EQ(pictures(EPageSide::Left, 30), (std::vector<bool>{true, true, true, false, true}));
    EXPECT_EQ(pictures(EPageSide::Right, 30), (std::vector<bool>{true, true, true, true, true}));
    // The second: items 10 and 11, then blanks; its right page is all blank.
    EXPECT_EQ(pictures(EPageSide::Left, 31), (std::vector<bool>{true, true, false, false, false}));
    EXPECT_EQ(pictures(EPageSide::Right, 31), (std::vector<bool>(5, false)));
}

}  // namespace
