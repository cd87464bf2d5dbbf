// The list box with five rows of 20 pixels from y 50 and a vertical scroll
// slider whose knob runs 80 pixels down from y 50: the numbered rows, paging,
// clicks, removal, the slider in both directions, and a list without rows.
#include <gtest/gtest.h>

#include "tests/framework/app/ControlFixture.h"

namespace QX::Testing {
namespace {

using Lines = std::vector<std::string>;

class ListBoxControlTest : public ControlTest {
protected:
    void Create(int entries, bool withSlider = true) {
        list = screen->CreateListBox("players", withSlider);
        for (int i = 0; i < entries; ++i) list->AddItem(std::wstring(1, static_cast<wchar_t>(L'A' + i)));
        Show();
        Frame(5, 5, false);
        journal.Watch(*list);
    }
    // "A" for a shown row with its text, "-" for a hidden one.
    std::vector<std::wstring> Rows() const {
        std::vector<std::wstring> rows;
        for (const auto& row : list->GetRows()) rows.push_back(row->IsShown() ? row->GetText("_text") : L"-");
        return rows;
    }
    std::vector<int> SelectedRows() const {
        std::vector<int> rows;
        for (int i = 0; i < list->GetRowCount(); ++i)
            if (LookOf(list->GetRows()[static_cast<std::size_t>(i)], {"_selected"}) == "_selected") rows.push_back(i);
        return rows;
    }
    void ClickRow(int row) { ClickAt(500, 55 + 20 * row); }

    THolder<HGENS::CListBoxControl> list;
};

TEST_F(ListBoxControlTest, AShortListHidesItsLastRowsAndTheSlider) {
    Create(3);
    EXPECT_EQ(list->GetRowCount(), 5);
    EXPECT_EQ(list->GetRowHeight(), 20);
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L" 1. A", L" 2. B", L" 3. C", L"-", L"-"}));
    EXPECT_FALSE(list->GetScrollSlider()->IsVisible());
    EXPECT_EQ(SelectedRows(), (std::vector<int>{0}));
    list->Clear();
    EXPECT_EQ(Rows(), (std::vector<std::wstring>(5, L"-")));
    EXPECT_EQ(list->m_selection, 0);
    EXPECT_EQ(journal.Take(), (Lines{"players items"}));
}

TEST_F(ListBoxControlTest, SelectingScrollsToThePageOfTheEntry) {
    Create(12);
    EXPECT_TRUE(list->GetScrollSlider()->IsVisible());
    list->SetSelection(6);
    EXPECT_EQ(list->GetTop(), 5);
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1}));
    list->SetSelection(11);
    // The last page starts at 7, not 10.
    EXPECT_EQ(list->GetTop(), 7);
    EXPECT_EQ(Rows().back(), L"12. L");
    // The list moved the slider itself: no scroll event came back.
    EXPECT_EQ(list->GetScrollSlider()->GetValue(), 100);
    EXPECT_EQ(journal.Take(), (Lines{"players selection 6", "players selection 11"}));
    list->SetSelection(11);
    list->SetSelection(12);
    list->SetSelection(-1);
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(ListBoxControlTest, AClickSelectsTheRowUnderThePointer) {
    Create(3);
    ClickRow(1);
    EXPECT_EQ(list->m_selection, 1);
    ClickRow(1);
    ClickRow(4);
    Lines events;
    for (const std::string& line : journal.Take())
        if (line.find("click") != std::string::npos || line.find("selection") != std::string::npos)
            events.push_back(line);
    // The selected row and a row below the last entry give the click only.
    EXPECT_EQ(events, (Lines{"players selection 1", "players click", "players click", "players click"}));
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1}));
}

TEST_F(ListBoxControlTest, RemovingTheSelectedEntrySelectsTheOneBefore) {
    Create(6);
    list->SetSelection(4);
    journal.Take();
    list->RemoveItem(4);
    EXPECT_EQ(list->m_selection, 3);
    EXPECT_EQ(journal.Take(), (Lines{"players selection 3", "players items"}));
    list->SetSelection(0);
    journal.Take();
    list->RemoveItem(0);
    EXPECT_EQ(list->m_selection, 0);
    EXPECT_EQ(journal.Take(), (Lines{"players items"}));
    list->RemoveItem(9);
    list->RemoveItem(-1);
    EXPECT_TRUE(journal.Take().empty());
    EXPECT_EQ(Rows(), (std::vector<std::wstring>{L" 1. B", L" 2. C", L" 3. D", L" 4. F", L"-"}));
}

TEST_F(ListBoxControlTest, DraggingTheSliderToTheMiddleScrolls) {
    Create(12);
    list->SetSelection(4);
    journal.Take();
    // The knob sits at y 50 for 0; 50 is 40 pixels further down.
    Frame(570, 50, false);
    Frame(570, 50, true);
    Frame(570, 90, true);
    Frame(570, 90, false);
    EXPECT_EQ(list->GetScrollSlider()->GetValue(), 50);
    EXPECT_EQ(list->GetTop(), 3);
    EXPECT_EQ(journal.Take(), (Lines{"players_slider scroll"}));
    // The selected look moved with its entry.
    EXPECT_EQ(SelectedRows(), (std::vector<int>{1}));
    EXPECT_EQ(list->GetScrollSlider()->GetStep(), 100 / 7);
}

TEST_F(ListBoxControlTest, ADroppedSliderIsHiddenAndNoLongerScrolls) {
    Create(12);
    const THolder<HGENS::CSliderControl> slider = list->GetScrollSlider();
    list->SetScrollSlider(false, THolder<IScreen>(screen.Get()));
    EXPECT_FALSE(list->GetScrollSlider());
    EXPECT_FALSE(slider->IsVisible());
    slider->SetValue(100, false);
    EXPECT_EQ(list->GetTop(), 0);
    EXPECT_TRUE(journal.Take().empty());
}

TEST_F(ListBoxControlTest, AListWithoutRowsSelectsByIndexOnly) {
    list = screen->CreateListBox("ok", false);
    Show();
    journal.Watch(*list);
    list->SetSelection(0);
    list->AddItem(L"A");
    list->AddItem(L"B");
    list->SetSelection(1);
    EXPECT_EQ(list->m_selection, 1);
    EXPECT_EQ(list->GetRowHeight(), 0);
    const TPoint<int> at = Centre(*list);
    ClickAt(at.x, at.y);
    EXPECT_EQ(list->m_selection, 1);
}

}  // namespace
}  // namespace QX::Testing
