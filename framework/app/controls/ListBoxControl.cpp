/*
 * Maps a list of entries onto a fixed set of row animations. m_top is the entry shown in the first
 * row, so row r shows entry m_top + r. The optional slider holds the same position as a value from
 * 0 to 100; SliderValueForTop and TopFromSlider convert between the two, and m_syncingSlider tells
 * the list's own slider updates from the user's. Changes to the entries redraw the rows, adjust
 * the slider and then fire ItemsChangedEvent. Selection changes go through SelectRowLook, which
 * moves the mark between rows.
 */
#include "framework/app/controls/ListBoxControl.h"

#include <algorithm>
#include <cwchar>

#include "framework/app/screens/Screen.h"
#include "framework/app/controls/SliderControl.h"

namespace QX::HGENS {

CListBoxControl::CListBoxControl() : m_sliderDelegate(MakeDelegate(this, &CListBoxControl::OnSliderValueChanged)) {}

CListBoxControl::~CListBoxControl() {
    DropScrollSlider();
    m_rows.clear();
    m_entries.clear();
}

void CListBoxControl::Attach(const std::string& name, const ScreenHolder& screen) {
    CButtonControl::Attach(name, screen);
    // Needs the animation bound by the call above, since the rows are looked up inside it.
    CollectRows();
    m_top = 0;
    m_selection = 0;
    if (!m_rows.empty()) m_rows.front()->PlayPart("_selected", 0, false);
}

void CListBoxControl::OnOver(ControlHolder self) { CBaseControl::OnOver(std::move(self)); }

void CListBoxControl::OnLeave(ControlHolder self) { CBaseControl::OnLeave(std::move(self)); }

void CListBoxControl::OnDown(ControlHolder self, const TPoint<int>& mouse, int buttons) {
    CBaseControl::OnDown(std::move(self), mouse, buttons);
}

void CListBoxControl::OnClick(ControlHolder self, const TPoint<int>& mouse, int buttons) {
    // The height is 0 until UpdateRect has run with rows present; the test also guards the
    // division.
    if (m_rowHeight > 0) {
        // The rectangle's bottom edge counts as inside; it still hits the last row.
        const int row = std::min((mouse.y - m_clickRect.top) / m_rowHeight, GetRowCount() - 1);
        const int index = row + m_top;
        if (row >= 0 && index < Count() && index != m_selection) {
            SelectRowLook(index);
            OnSelectionChanged(self);
        }
    }
    CBaseControl::OnClick(std::move(self), mouse, buttons);
}

void CListBoxControl::OnDetach(ControlHolder self) {
    DropScrollSlider();
    CButtonControl::OnDetach(std::move(self));
}

void CListBoxControl::OnVisibleChanged(ControlHolder self) {
    UpdateSliderVisibility();
    CButtonControl::OnVisibleChanged(std::move(self));
}

void CListBoxControl::OnEnabledChanged(ControlHolder self) {
    if (m_scrollSlider) m_scrollSlider->SetEnabled(m_enabled);
    CButtonControl::OnEnabledChanged(std::move(self));
}

void CListBoxControl::UpdateRect() {
    CButtonControl::UpdateRect();
    // Whole pixels per row: 103 pixels over 5 rows give 20, and the 3 left over fall to the last
    // row through the limit in OnClick.
    m_rowHeight = m_rows.empty() ? 0 : (m_clickRect.bottom - m_clickRect.top) / GetRowCount();
}

void CListBoxControl::UpdateLook() { PlayPart(m_enabled ? "_enabled" : "_disabled"); }

void CListBoxControl::OnSelectionChanged(ControlHolder self) { FireEvent(SelectionChangedEvent, std::move(self)); }

void CListBoxControl::OnSliderValueChanged(ControlHolder sender) {
    if (m_syncingSlider) return;
    const int top = TopFromSlider();
    if (top == m_top) return;
    m_top = top;
    ShowRows(m_top);
    // The selected entry stays the same but now sits in another row or in none, so its mark has to
    // move.
    SelectRowLook(m_selection);
    // Passes on the sender received here, not this list box.
    FireEvent(ScrollEvent, std::move(sender));
}

void CListBoxControl::OnItemsChanged(ControlHolder self) {
    FireEvent(ItemsChangedEvent, std::move(self));
    // Makes one step about one entry: with 4 entries beyond the rows the step is 25, and the value
    // 25 maps to top 1. The lower limit of 1 keeps the divisor positive while all entries fit.
    if (m_scrollSlider) m_scrollSlider->SetStep(100 / std::max(1, Overflow()));
}

void CListBoxControl::AddItem(const std::wstring& text) {
    const auto keepAlive = KeepAlive(this);
    m_entries.push_back(text);
    // Redraws when the new entry falls inside the rows on view. With 5 rows at top 0, a sixth
    // entry leaves them as they are and does not scroll.
    if (Count() <= m_top + GetRowCount()) ShowRows(std::max(0, Overflow()));
    UpdateSliderVisibility();
    OnItemsChanged(Self());
}

void CListBoxControl::AddItemAndSelect(const std::wstring& text) {
    AddItem(text);
    // Right after Attach the first entry gets index 0, which m_selection already holds, so
    // SetSelection returns without firing an event.
    SetSelection(Count() - 1);
}

void CListBoxControl::RemoveItem(int index) {
    if (index < 0 || index >= Count()) return;
    const auto keepAlive = KeepAlive(this);
    m_entries.erase(m_entries.begin() + index);
    m_top = TopFromSlider();
    ShowRows(m_top);
    UpdateSliderVisibility();
    if (index == m_selection) SetSelection(index - 1);
    OnItemsChanged(Self());
}

int CListBoxControl::FindItem(const std::wstring& text) const {
    for (int i = 0; i < Count(); ++i) {
        if (m_entries[static_cast<std::size_t>(i)] == text) return i;
    }
    return -1;
}

void CListBoxControl::Clear() {
    const auto keepAlive = KeepAlive(this);
    m_entries.clear();
    m_top = 0;
    ShowRows(0);
    UpdateSliderVisibility();
    m_selection = 0;
    OnItemsChanged(Self());
}

void CListBoxControl::SetSelection(int index) {
    if (index == m_selection || index < 0 || index >= Count()) return;
    const auto keepAlive = KeepAlive(this);
    int page = m_top;
    if (!m_rows.empty()) {
        // Goes to the start of the entry's page, limited so that the last page stays full. With 5
        // rows and 12 entries, index 11 gives page 10, cut to 12 - 5 = 7. Without rows this is
        // skipped, as the remainder would divide by zero.
        page = index - index % GetRowCount();
        const int overflow = Overflow();
        if (overflow >= 0 && page > overflow) page = overflow;
    }
    if (page != m_top) {
        // m_top has to be final before SelectRowLook, which derives the row to mark from it.
        m_top = page;
        ShowRows(m_top);
        SyncSlider();
    }
    SelectRowLook(index);
    OnSelectionChanged(Self());
}

void CListBoxControl::SetScrollSlider(bool on, const ScreenHolder& screen) {
    if (on && !m_scrollSlider) {
        CreateScrollSlider(screen);
    } else if (!on && m_scrollSlider) {
        const THolder<CSliderControl> slider = m_scrollSlider;
        DropScrollSlider();
        // It stays in the screen's list: hidden, it no longer reacts to the mouse.
        slider->SetVisible(false);
        slider->Detach();
        // Released last, because DropScrollSlider reaches the slider through this member.
        m_scrollSlider.Reset();
    }
}

void CListBoxControl::CollectRows() {
    m_rows.clear();
    if (!m_animation) return;
    // Counts from 1 and stops at the first gap: with "_text_1", "_text_2" and "_text_4" the list
    // has two rows.
    for (int k = 1;; ++k) {
        const AnimationHolder row = FirstHosted(m_animation->FindDrawable("_text_" + std::to_string(k)));
        if (!row) break;
        row->PlayPart("_unselected", 0, false);
        row->SetShown(false);
        m_rows.push_back(row);
    }
}

void CListBoxControl::ShowRows(int start) {
    for (int i = 0; i < GetRowCount(); ++i) ShowRow(i, start + i);
}

void CListBoxControl::ShowRow(int row, int entry) {
    const AnimationHolder& animation = m_rows[static_cast<std::size_t>(row)];
    if (entry >= 0 && entry < Count()) {
        wchar_t number[16];
        // Entry 0 is numbered " 1. "; the padding to two places keeps the numbers up to 99 equally
        // long. The largest int takes 13 characters with the end mark, so 16 are enough.
        std::swprintf(number, sizeof number / sizeof number[0], L"%2d. ", entry + 1);
        const std::wstring text = number + m_entries[static_cast<std::size_t>(entry)];
        animation->SetText("_text", text.c_str());
        animation->SetShown(true);
    } else {
        animation->SetShown(false);
    }
}

// m_selectedRow remembers the row that bears the mark, because m_top may have changed since it was
// set. It may lie outside the rows: entry 5 at top 3 is row 2, but at top 6 it is row -1, and no
// row is marked.
void CListBoxControl::SelectRowLook(int index) {
    if (IsRow(m_selectedRow)) m_rows[static_cast<std::size_t>(m_selectedRow)]->PlayPart("_unselected", 0, false);
    m_selection = index;
    if (IsRow(index - m_top)) m_rows[static_cast<std::size_t>(index - m_top)]->PlayPart("_selected", 0, false);
    m_selectedRow = index - m_top;
}

void CListBoxControl::UpdateSliderVisibility() {
    if (!m_scrollSlider) return;
    if (m_visible && Count() > GetRowCount()) {
        m_scrollSlider->SetVisible(true);
        SyncSlider();
    } else {
        m_scrollSlider->SetVisible(false);
    }
}

int CListBoxControl::SliderValueForTop() const {
    const int overflow = Overflow();
    // With 7 entries beyond the rows, top 7 gives 100 and top 3 gives 300 / 7 = 42.
    return overflow > 0 ? m_top * 100 / overflow : 0;
}

void CListBoxControl::SyncSlider() {
    if (!m_scrollSlider) return;
    // Keeps OnSliderValueChanged from answering this update. Rounding would otherwise move the
    // list: with an overflow of 3, top 1 gives the value 33, which converts back to 0.99 and so to
    // top 0.
    m_syncingSlider = true;
    m_scrollSlider->SetValue(SliderValueForTop(), false);
    m_syncingSlider = false;
}

int CListBoxControl::TopFromSlider() const {
    // Without a visible slider the list stands at its first entry.
    if (!m_scrollSlider || !m_scrollSlider->IsVisible() || m_entries.empty()) return 0;
    const double top = Overflow() * m_scrollSlider->GetValue() / 100.0;
    // The fraction is cut off, so an overflow of 7 at value 50 gives 3.5 and top 3. While all
    // entries fit the overflow is negative, and the limit makes it 0.
    return std::max(0, static_cast<int>(top));
}

void CListBoxControl::CreateScrollSlider(const ScreenHolder& screen) {
    if (!screen) return;
    if (m_scrollSlider) {
        DropScrollSlider();
        m_scrollSlider->Detach();
    }
    // Starts from the value for the current top, so a list that is already scrolled keeps its
    // place.
    m_scrollSlider = screen->CreateSlider(m_name + "_slider", SliderValueForTop(), 0, 100, false);
    if (!m_scrollSlider) return;
    m_scrollSlider->ValueChangedEvent.push_back(m_sliderDelegate);
    UpdateSliderVisibility();
}

// The slider stays in the screen's list; its event must not keep a delegate
// that points at this list box.
void CListBoxControl::DropScrollSlider() {
    // Ends the subscription but leaves m_scrollSlider set, so callers can still hide or detach the
    // slider.
    if (m_scrollSlider) UnsubscribeDelegate(m_scrollSlider->ValueChangedEvent, m_sliderDelegate);
}

}  // namespace QX::HGENS
