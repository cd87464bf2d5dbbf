#pragma once
// The recipe book: for now the stand-in screen with the page builders, which
// turn one page entry into one finished page, placed for the page-curl
// effect or, when that cannot capture pages, directly in the screen.

#include <string>
#include <vector>

#include "framework/core/AnimationObject.h"
#include "framework/core/Holder.h"
#include "framework/core/Rect.h"
#include "framework/media/Scene.h"
#include "game/data/Recept.h"
#include "game/screens/standins/StandInScreens.h"

// Where a recipe page's ingredient rows go, as (x1, y1, x2, y2) in its
// elements' coordinates. Their heights share the rows between the pages.
struct CIngredientRect {
    float x1, y1, x2, y2;
};
inline constexpr CIngredientRect kLeftIngredientRect{80.0f, 290.0f, 250.0f, 440.0f};
inline constexpr CIngredientRect kRightIngredientRect{80.0f, 70.0f, 250.0f, 440.0f};

bool IsLeftIngredientRect(const CIngredientRect& rect);

// One entry of the index: a picture's resource name and its text; an empty
// name is a blank slot.
struct CBookIndexItem {
    std::string Name;
    std::wstring Text;
};
using TBookIndex = std::vector<CBookIndexItem>;

enum class EPageSide { Left, Right };

class CCookingBookScreen : public CStandInScreen {
public:
    static void Create(QX::THolder<QX::IScreen>& screen) { CreateStandIn<CCookingBookScreen>(screen); }
    CCookingBookScreen() : CStandInScreen("escape") {}

    void InitPageBuilder(const QX::THolder<QX::HGENS::CScene>& scene, bool directMode);

    QX::AnimationHolder FillTitlePage(EPageSide side, const std::string& chapterKey);
    // An empty entry is a recipe not learned yet.
    QX::AnimationHolder FillReceptPage(EPageSide side, const std::string& entry);
    QX::AnimationHolder FillItemsPage(EPageSide side, int spread, int indexStart, const TBookIndex& index);
    // Rows [first, end) of the recipe's items, hosted in the element.
    void FillIngridients(const QX::HostHolder& host, const CRecept& recept, int first, int end,
                         const CIngredientRect& rect);
    void FillItemRows(int spread, int indexStart, const TBookIndex& index, const QX::AnimationHolder& page,
                      EPageSide side);
    void PlacePage(const QX::AnimationHolder& page, bool left);

    // How many of a recipe's items the left page shows.
    static int LeftRowCount(int items);

private:
    QX::AnimationHolder CreatePage(const char* leftLayout, const char* rightLayout, EPageSide side);

    bool m_directMode = false;
    QX::THolder<QX::HGENS::CScene> m_pageScene;
};
