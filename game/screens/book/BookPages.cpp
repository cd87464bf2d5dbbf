// What the book's spreads hold: the page list (chapter titles, recipes and
// the ingredient spreads), the item rows of the ingredient spreads, and the
// page animations of a spread.
#include <cmath>

#include "game/data/ObjectDescript.h"
#include "game/data/PlayerProfiles.h"
#include "game/screens/book/CookingBookScreen.h"
#include "game/screens/level/LevelContent.h"

const std::array<std::string, 7> kRecipeBookKeys = {
    "cookingbook.joe",   "cookingbook.oneel",   "cookingbook.gonzales", "cookingbook.rakorshi",
    "cookingbook.akira", "cookingbook.vincent", "cookingbook.lili",
};

const std::array<std::string, 5> kDeviceSprites = {
    "Devices.microwave", "Devices.saucepan", "Devices.griddle", "Devices.mixer", "Devices.electric_stove_8",
};

namespace {

constexpr const char* kFirstItemsEntry = "ingridients";
constexpr int kRowsPerSpread = 10;
constexpr int kBlankRows = 3;

}  // namespace

void CCookingBookScreen::BuildPages() {
    const int learned = GetPlayerProfiles()->GetCurrentPlayer().RecipesLearned;
    const TNewNameGroups& recipes = GetNewReceptTable();
    m_pages.clear();
    int counter = 0;
    std::size_t level = 0;
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        m_pages.push_back(kRecipeBookKeys[static_cast<std::size_t>(chapter)]);
        m_chapterStarts[static_cast<std::size_t>(chapter)] = static_cast<int>(m_pages.size());
        for (int i = 0; i < LevelsPerStage[static_cast<std::size_t>(chapter)]; ++i, ++level) {
            if (level >= recipes.size()) continue;
            // Recipes keep their place before they are learned, as blank spreads.
            for (const std::string& name : recipes[level]) m_pages.push_back(counter++ < learned ? name : "");
        }
    }
    m_pages.push_back(kFirstItemsEntry);
    m_chapterStarts[kChapterCount] = static_cast<int>(m_pages.size());
}

void CCookingBookScreen::BuildItemList() {
    m_items.clear();
    for (const auto& [name, descript] : ObjectDescripts()) {
        if (descript && descript->Kind == 0 && !descript->Title.empty()) m_items.push_back({name, descript->Title});
    }
    for (int i = 0; i < kBlankRows; ++i) m_items.push_back({});
    for (std::size_t i = 0; i + 1 < kDeviceSprites.size(); ++i) {
        if (const QX::THolder<CObjectDescript> device = FindObjectDescript(kDeviceSprites[i]))
            m_items.push_back({kDeviceSprites[i], device->Title});
    }
    // The last row shows the eighth stove's picture with the sixth's title.
    if (const QX::THolder<CObjectDescript> stove = FindObjectDescript("Devices.electric_stove_6"))
        m_items.push_back({kDeviceSprites.back(), stove->Title});
    // Spreads of ten rows, rounded to the nearest whole spread.
    const int rows = static_cast<int>(m_items.size());
    const int more = static_cast<int>(static_cast<float>(rows) / kRowsPerSpread + 0.5f);
    m_pages.insert(m_pages.end(), static_cast<std::size_t>(more), std::string());
}

QX::AnimationHolder CCookingBookScreen::BuildPage(int spread, EPageSide side) {
    QX::AnimationHolder page = FillPage(spread, side);
    // A page placed for the capture was hidden before it was filled: what
    // it hosts now is hidden with it, so that only the sheet shows it.
    if (page && !m_directMode) {
        page->SetShown(true);
        page->SetShown(false);
    }
    return page;
}

QX::AnimationHolder CCookingBookScreen::FillPage(int spread, EPageSide side) {
    if (spread <= 0 || spread > static_cast<int>(m_pages.size())) return {};
    const int itemStart = m_chapterStarts[kChapterCount];
    if (spread >= itemStart) return FillItemsPage(side, spread, itemStart, m_items);
    const std::string& entry = m_pages[static_cast<std::size_t>(spread - 1)];
    for (int chapter = 0; chapter < kChapterCount; ++chapter) {
        if (spread == m_chapterStarts[static_cast<std::size_t>(chapter)]) return FillTitlePage(side, entry);
    }
    return FillReceptPage(side, entry);
}

QX::AnimationHolder CCookingBookScreen::BuildLeftPage(int spread) { return BuildPage(spread, EPageSide::Left); }

QX::AnimationHolder CCookingBookScreen::BuildRightPage(int spread) { return BuildPage(spread, EPageSide::Right); }
