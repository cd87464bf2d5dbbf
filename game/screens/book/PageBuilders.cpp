/*
 * Turns one entry of the book into one page, in two steps: CreatePage makes the left or right
 * layout and PlacePage puts it in position, then a Fill method sets texts and hosts pictures in
 * the layout's named elements. InitPageBuilder has to run first, because without a scene
 * CreatePage returns an empty holder, which the Fill methods hand on. Its mode flag steers
 * everything after it. In direct mode pages lie tilted at fixed places in the scene; otherwise
 * they are moved to the capture corner and hidden, left pages are flipped, and the pictures on
 * them are mirrored to read correctly.
 */
#include <algorithm>

#include "framework/core/Drawable.h"
#include "framework/media/Resource.h"
#include "game/level/talk/TextWrap.h"
#include "game/screens/book/CookingBookScreen.h"

namespace {

constexpr float kDirectRotation = -0.20943951606750488f;
constexpr float kDirectLeftX = 292.0f, kDirectLeftY = 353.0f;
constexpr float kDirectRightX = 585.0f, kDirectRightY = 291.0f;
constexpr int kDirectLayer = 7;
constexpr float kSignRotation = -0.3f;
constexpr int kSignLayer = 2;
constexpr float kMaxRowStep = 48.0f;
constexpr float kMaxIndexPicture = 40.0f;
constexpr int kIndexSlots = 5;
constexpr const char* kElectric = "Devices.electric";
constexpr const char* kElectricPicture = "Devices.electric_stove_8";

using Host = QX::TSmartIPtr<QX::ISubstitutedContainer, QX::IID_ISubstitutedContainer>;

// Returns an empty holder when the element is missing or the picture cannot be made. The update
// with no time passed brings the bounding rectangle up to date, which FillItemRows measures right
// afterwards.
QX::HostedHolder HostIn(const Host& host, const std::string& path) {
    if (!host) return {};
    QX::HostedHolder hosted = host->SubstituteAnimationByPath(path);
    if (!hosted) return hosted;
    hosted->SetHost(host, true);
    hosted->Update(0.0f);
    return hosted;
}

Host Element(const QX::AnimationHolder& page, const std::string& name) { return Host(page->FindDrawable(name)); }

// The left pages face the other way: their pictures are mirrored back.
void Mirror(const QX::HostedHolder& picture) { picture->SetScaleX(-picture->GetScale().y); }

}  // namespace

// The exact comparison of floats works because callers pass the constants themselves. A rectangle
// that differs in one edge counts as a right-hand one and gets no mirroring.
bool IsLeftIngredientRect(const CIngredientRect& rect) {
    return rect.x1 == kLeftIngredientRect.x1 && rect.y1 == kLeftIngredientRect.y1 &&
           rect.x2 == kLeftIngredientRect.x2 && rect.y2 == kLeftIngredientRect.y2;
}

void CCookingBookScreen::InitPageBuilder(const QX::THolder<QX::HGENS::CScene>& scene, bool directMode) {
    m_pageScene = scene;
    m_directMode = directMode;
}

// The left rectangle is 150 high and the right one 370, so the left page gets 150/520 of the
// items, rounded down, plus one. Eight items give 2.3, so 3 rows. No items still give 1, which is
// why FillReceptPage limits the result to the item count.
int CCookingBookScreen::LeftRowCount(int items) {
    const float left = kLeftIngredientRect.y2 - kLeftIngredientRect.y1;
    const float right = kRightIngredientRect.y2 - kRightIngredientRect.y1;
    return static_cast<int>(static_cast<float>(items) * left / (left + right)) + 1;
}

void CCookingBookScreen::PlacePage(const QX::AnimationHolder& page, bool left) {
    if (!page) return;
    if (m_directMode) {
        page->SetRotation(kDirectRotation);
        if (left) {
            page->SetPositionXY(kDirectLeftX, kDirectLeftY);
        } else {
            page->SetPositionXY(kDirectRightX, kDirectRightY);
        }
        page->SetLayer(kDirectLayer);
        return;
    }
    // The flip has to come before the measuring, since it changes where the page's bounds lie.
    if (left) page->SetScaleX(-1.0f);
    page->Update(0.0f);
    // The page-curl effect captures the page from the corner (1, 2).
    const QX::TRect<int> bounds = page->GetBoundingRect();
    const QX::TPoint<float> position = page->GetPosition();
    // Shifts the page by the distance from its bounds to the corner: at x = 100 with a left edge
    // of -50 it moves to 151, which brings that edge to 1.
    page->SetPositionXY(position.x + 1.0f - static_cast<float>(bounds.left),
                        position.y + 2.0f - static_cast<float>(bounds.top));
    page->PlayPart("_show", 0, false);
    page->Update(0.0f);
    page->Stop();
    page->Update(0.0f);
    page->SetShown(false);
}

// The page is placed before it is filled, because FillReceptPage and FillIngridients read the
// final positions of the page and its host.
QX::AnimationHolder CCookingBookScreen::CreatePage(const char* leftLayout, const char* rightLayout, EPageSide side) {
    if (!m_pageScene) return {};
    const bool left = side == EPageSide::Left;
    QX::AnimationHolder page = m_pageScene->CreateAnimation(left ? leftLayout : rightLayout);
    PlacePage(page, left);
    return page;
}

QX::AnimationHolder CCookingBookScreen::FillTitlePage(EPageSide side, const std::string& chapterKey) {
    const QX::AnimationHolder page = CreatePage("cookingbook.titul_2", "cookingbook.titul_1", side);
    if (!page) return page;
    if (side == EPageSide::Left) {
        HostIn(Element(page, "_recept_place"), chapterKey);
    } else {
        HostIn(Element(page, "_logo_place"), chapterKey + "_logo");
    }
    return page;
}

QX::AnimationHolder CCookingBookScreen::FillReceptPage(EPageSide side, const std::string& entry) {
    const QX::AnimationHolder page = CreatePage("cookingbook.page_2", "cookingbook.page_1", side);
    if (!page) return page;
    const bool left = side == EPageSide::Left;
    if (entry.empty()) {
        // The sign goes into the page's first drawable, found by position and not by name, so the
        // order of elements in the layout matters here.
        if (page->GetDrawableCount() <= 0) return page;
        const Host first(page->GetDrawable(0));
        if (!first) return page;
        const QX::HostedHolder sign = first->SubstituteAnimation("cookingbook", "znak");
        if (!sign) return page;
        sign->SetHost(first, true);
        if (left) {
            // Only left pages carry a recipe name, so only there is it blanked.
            page->SetText("_recept_name", L" ");
            sign->SetScaleX(-1.0f);
            sign->SetScaleY(1.0f);
            if (!m_directMode) sign->SetRotation(kSignRotation);
        }
        sign->SetLayer(kSignLayer);
        sign->Update(0.0f);
        return page;
    }
    const QX::THolder<CRecept> recept = FindRecept(entry);
    if (!recept) return page;
    const Host place = Element(page, "_recept_place");
    if (left) {
        page->SetText("_recept_name", recept->Name.c_str());
        HostIn(place, recept->Id);
    }
    const int count = static_cast<int>(recept->Items.size());
    // The left page shows items [0, split) and the right one the rest. Both sides compute the same
    // split, so no item is lost or shown twice: of eight items, 0-2 go left and 3-7 right.
    const int split = std::min(LeftRowCount(count), count);
    // PlacePage does not update a page in direct mode, so it is done here, before the host's
    // transform is read.
    if (m_directMode) page->Update(0.0f);
    if (left) {
        // The mirror state holds for this one call and is cleared after it, or a later page would
        // be shifted too.
        m_mirrored = !m_directMode;
        m_mirrorAxis = page->GetPosition().x;
        FillIngridients(place, *recept, 0, split, kLeftIngredientRect);
        m_mirrored = false;
    } else {
        FillIngridients(place, *recept, split, count, kRightIngredientRect);
    }
    return page;
}

void CCookingBookScreen::FillIngridients(const QX::HostHolder& host, const CRecept& recept, int first, int end,
                                         const CIngredientRect& rect) {
    const int rows = end - first;
    // No items, nothing to read: a row count of zero shows nothing.
    if (!host || rows <= 0 || first < 0 || end > static_cast<int>(recept.Items.size())) return;
    const bool leftRect = IsLeftIngredientRect(rect);
    // Rows share the height but are at most 48 high, and the block is centred. Three rows on the
    // left could have 50 each and get 48; the first lies at 365 - 72 = 293, the next at 341 and
    // 389.
    const float step = std::min((rect.y2 - rect.y1) / static_cast<float>(rows), kMaxRowStep);
    float x = rect.x1;
    float y = (rect.y1 + rect.y2) * 0.5f - static_cast<float>(rows) * step * 0.5f;
    if (m_directMode) {
        // In direct mode the column follows the host's real position, and the rectangle gives only
        // the vertical layout.
        x = host->GetHostTransform().position.x - 80.0f;
        y += leftRect ? 100.0f : 50.0f;
    } else if (m_mirrored) {
        // Positions are kept relative to the host, which a mirrored page
        // turns about itself: aim at the place that the mirror of the page
        // (about its middle) would give.
        x += 2.0f * (host->GetHostTransform().position.x - m_mirrorAxis);
    }
    for (int row = first; row < end; ++row) {
        const CReceptItem& item = recept.GetItem(row);
        std::string name = item.ObjectName;
        // A name that starts with this prefix is replaced, so all such devices share one picture.
        if (name.rfind(kElectric, 0) == 0) name = kElectricPicture;
        const QX::HostedHolder picture = host->SubstituteAnimationByPath(name);
        // The row position is not advanced here, so the next item takes the place of a picture
        // that could not be made.
        if (!picture) continue;
        picture->SetHost(host, true);
        picture->SetPositionXY(x, y);
        picture->Update(0.0f);
        const QX::TRect<int> bounds = picture->GetBoundingRect();
        // Width counts for three quarters, and 3 is added as a margin. A picture of 80 x 40 has
        // size 63 and is scaled by 48/63 in a row of 48; one of 60 x 40 has size 48 and stays as
        // it is.
        const float size = std::max(0.75f * static_cast<float>(bounds.right - bounds.left),
                                    static_cast<float>(bounds.bottom - bounds.top)) +
                           3.0f;
        if (step < size) {
            picture->SetScale(step / size);
            picture->Update(0.0f);
        }
        // Comes after the scaling, because Mirror derives the horizontal scale from the vertical
        // one.
        if (leftRect && !m_directMode) Mirror(picture);
        if (const QX::HostedHolder label = host->SubstituteAnimation("cookingbook", "cook_item")) {
            label->SetHost(host, true);
            // Low rows get a longer line limit, so that their text wraps less. Fourteen items put
            // 5 rows on the left, each 30 high, which selects 25.
            const std::wstring text = WrapTextLines(item.Title, step < 32.0f ? 25u : 14u);
            label->SetText("_text", text.c_str());
            label->SetPositionXY(x + step, y);
        }
        y += step;
    }
}

QX::AnimationHolder CCookingBookScreen::FillItemsPage(EPageSide side, int spread, int indexStart,
                                                      const TBookIndex& index) {
    const QX::AnimationHolder page = CreatePage("cookingbook.page_items_2", "cookingbook.page_items_1", side);
    if (page) FillItemRows(spread, indexStart, index, page, side);
    return page;
}

void CCookingBookScreen::FillItemRows(int spread, int indexStart, const TBookIndex& index,
                                      const QX::AnimationHolder& page, EPageSide side) {
    if (!page) return;
    const bool left = side == EPageSide::Left;
    // Each spread covers ten index entries, five a side. On the second spread of the index the
    // left page starts at entry 10 and the right one at 15.
    const int base = 10 * (spread - indexStart) + (left ? 0 : kIndexSlots);
    const int length = static_cast<int>(index.size());
    for (int slot = 1; slot <= kIndexSlots; ++slot) {
        const int at = base + slot - 1;
        const std::string text = "_text_" + std::to_string(slot);
        if (at < 0 || at >= length || index[static_cast<std::size_t>(at)].Name.empty()) {
            page->SetText(text, L" ");
            continue;
        }
        const CBookIndexItem& item = index[static_cast<std::size_t>(at)];
        if (const QX::HostedHolder picture = HostIn(Element(page, "_item_" + std::to_string(slot)), item.Name)) {
            const QX::TRect<int> bounds = picture->GetBoundingRect();
            const float height = static_cast<float>(bounds.bottom - bounds.top);
            // Pictures are only ever shrunk: a height of 50 gives a scale of 0.8, while one of 30
            // is left alone.
            if (height > kMaxIndexPicture) {
                picture->SetScale(kMaxIndexPicture / height);
                picture->Update(0.0f);
            }
            if (left && !m_directMode) Mirror(picture);
        }
        page->SetText(text, WrapTextLines(item.Text, 15u).c_str());
    }
    // The page whose five slots reach the end of the index gets the devices heading, as does any
    // page after it. With 23 entries that starts at base 20, since 15 + 5 falls short.
    if (base + kIndexSlots >= length) page->SetText("_caption", QX::HGENS::GetResource()->GetText("devices"));
}
