#pragma once
// The recipe book: seven chapters, one per restaurant, each opened by its
// chef's title spread and followed by one spread per recipe of its levels,
// then the ingredient spreads. Pages turn on three paper sheets that carry
// captured page pictures; when a capture fails the book shows its pages
// directly in the scene for the rest of its life. The page builders turn one
// page entry into one finished page, placed for the capture or for that
// static display.

#include <array>
#include <string>
#include <vector>

#include "framework/app/controls/ButtonControl.h"
#include "framework/app/screens/MenuScreenAbstract.h"
#include "framework/core/AnimationObject.h"
#include "framework/core/Holder.h"
#include "framework/core/Rect.h"
#include "framework/media/Scene.h"
#include "game/data/Recept.h"
#include "game/screens/effects/PaperEffect.h"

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

// The chapters' title entries, one chef each, in chapter order.
extern const std::array<std::string, 7> kRecipeBookKeys;
// The device rows after the ingredients.
extern const std::array<std::string, 5> kDeviceSprites;

// The sheets' shared geometry.
inline constexpr float kBookSheetRotation = -0.2024582f;
inline constexpr float kBookFoldStart = 0.5f;
inline constexpr float kBookFoldEnd = 1.5707964f;
inline constexpr QX::TRect<int> kBookSheetRect{435, 50, 733, 535};
// Texture ids of the page outlines: a right-hand page and a mirrored left-hand one.
inline constexpr int kFrontPageMask = 80;
inline constexpr int kBackPageMask = 177;

class CCookingBookScreen : public QX::HGENS::CMenuScreenAbstract {
public:
    static constexpr const char* kTypeName = "CookingBookScreen";
    static constexpr int kChapterCount = 7;
    static constexpr int kTabCount = 8;
    static constexpr float kTurnTime = 1000.0f;
    static constexpr float kHintDelay = 200.0f;

    static void Create(QX::THolder<QX::IScreen>& screen);
    // Public so that the page builders can be used on their own.
    CCookingBookScreen();
    ~CCookingBookScreen() override;

    void OnLoaded() override;
    void OnDestroyed() override;
    bool PhaseActive(const float& dt) override;
    bool PhaseAppearing(const float& dt) override;

    // ---- the content ----
    void BuildPages();
    void BuildItemList();
    QX::AnimationHolder BuildLeftPage(int spread);
    QX::AnimationHolder BuildRightPage(int spread);

    // ---- the display ----
    void CreateControls();
    // Which side of a lying sheet nobody sees until it turns: that side is
    // captured in a later frame, so that no frame captures more than one
    // page (each is drawn into a target and read back).
    enum class ELater { None, Front, Back };
    void ShowPages(int leftSpread, const PaperEffectHolder& sheet, int rightSpread, ELater later = ELater::None);
    void ShowSpreadStatic(int spread);
    void TurnPageForward();
    void TurnPageBack();
    // tab 1-8.
    void GoToChapter(int tab);
    void UpdateTabs();
    // tab 0-7, -1 for none.
    void ShowTabHint(int tab);

    void OnNextClick(QX::THolder<QX::HGENS::CBaseControl> control, const QX::TPoint<int>& mouse, int button);
    void OnPrevClick(QX::THolder<QX::HGENS::CBaseControl> control, const QX::TPoint<int>& mouse, int button);
    void OnTabOver(QX::THolder<QX::HGENS::CBaseControl> control);
    void OnTabLeave(QX::THolder<QX::HGENS::CBaseControl> control);
    void OnTabClick(QX::THolder<QX::HGENS::CBaseControl> control, const QX::TPoint<int>& mouse, int button);

    // ---- what the book shows ----
    const std::vector<std::string>& GetPages() const { return m_pages; }
    const TBookIndex& GetItems() const { return m_items; }
    const std::array<int, kTabCount>& GetChapterStarts() const { return m_chapterStarts; }
    int GetSpread() const { return m_spread; }
    int GetSpreadCount() const { return static_cast<int>(m_pages.size()); }
    float GetTurnDirection() const { return m_turnDirection; }
    bool IsStaticMode() const { return m_staticMode; }
    int GetCurrentTab() const { return m_currentTab; }
    const PaperEffectHolder& GetSheet(int index) const { return m_sheets[static_cast<std::size_t>(index)]; }
    const QX::AnimationHolder& GetHint() const { return m_hint; }
    const QX::AnimationHolder& GetStaticLeftPage() const { return m_staticLeft; }
    const QX::AnimationHolder& GetStaticRightPage() const { return m_staticRight; }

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
    QX::AnimationHolder BuildPage(int spread, EPageSide side);
    QX::AnimationHolder FillPage(int spread, EPageSide side);
    // Shows "next" and "prev" for the spread reached.
    void ShowTurnButtons();
    // The end of a turn: the turning sheet lies down and the one beneath goes.
    void FinishTurn();
    static void Curl(const PaperEffectHolder& sheet, float p);
    // The page of the spread's left or right side with its number.
    QX::AnimationHolder NumberedPage(int spread, bool left);
    // One side put off by ShowPages, then all of them, before a sheet turns.
    void CaptureLaterSide();
    void CaptureLaterSides();
    // The sheets cannot be drawn: the spread is shown as plain pages.
    void FallBackToStatic();
    int TabIndexOf(const QX::THolder<QX::HGENS::CBaseControl>& control) const;

    enum { kLyingLeft = 0, kLyingRight = 1, kTurning = 2 };

    int m_pendingHintTab = -1;
    QX::AnimationHolder m_hint;
    float m_hintDelay = 0.0f;
    QX::THolder<QX::HGENS::CButtonControl> m_next;
    QX::THolder<QX::HGENS::CButtonControl> m_prev;
    std::vector<std::string> m_pages;
    TBookIndex m_items;
    std::array<QX::AnimationHolder, kTabCount> m_tabs;
    float m_turnDirection = 0.0f;
    QX::AnimationHolder m_staticLeft;
    QX::AnimationHolder m_staticRight;
    int m_spread = 1;
    float m_turnTime = 0.0f;
    std::array<PaperEffectHolder, 3> m_sheets;
    struct SLaterSide {
        PaperEffectHolder sheet;
        int spread;
        bool front;
    };
    std::vector<SLaterSide> m_laterSides;
    std::array<int, kTabCount> m_chapterStarts{};
    bool m_jumpPending = false;
    int m_currentTab = -1;
    bool m_staticMode = false;
    bool m_directMode = false;
    // While a mirrored left page for the capture is filled: its middle.
    bool m_mirrored = false;
    float m_mirrorAxis = 0.0f;
    QX::THolder<QX::HGENS::CScene> m_pageScene;
};
