#pragma once
// The list box: text entries shown in the fixed row parts "_text_1",
// "_text_2", ... of its animation, each with its number in front, one of
// them selected. With more entries than rows an optional vertical slider,
// "<name>_slider", scrolls the list.

#include <deque>
#include <string>
#include <vector>

#include "framework/app/controls/ButtonControl.h"

namespace QX::HGENS {

class CSliderControl;

class CListBoxControl : public CButtonControl {
public:
    CListBoxControl();
    ~CListBoxControl() override;

    void Attach(const std::string& name, const ScreenHolder& screen) override;
    // Over, leave and down fire their events only: the button's looks and
    // its over-event flag are not used.
    void OnOver(ControlHolder self) override;
    void OnLeave(ControlHolder self) override;
    void OnDown(ControlHolder self, const TPoint<int>& mouse, int buttons) override;
    // Selects the row under the pointer; never scrolls.
    void OnClick(ControlHolder self, const TPoint<int>& mouse, int buttons) override;
    void OnDetach(ControlHolder self) override;
    void OnVisibleChanged(ControlHolder self) override;
    void OnEnabledChanged(ControlHolder self) override;
    void UpdateRect() override;
    // "_enabled" or "_disabled".
    void UpdateLook() override;
    virtual void OnSelectionChanged(ControlHolder self);
    virtual void OnSliderValueChanged(ControlHolder sender);
    virtual void OnItemsChanged(ControlHolder self);

    void AddItem(const std::wstring& text);
    void AddItemAndSelect(const std::wstring& text);
    // An index outside the entries is ignored.
    void RemoveItem(int index);
    void Clear();
    // The first entry equal to the text (case counts), or -1.
    int FindItem(const std::wstring& text) const;
    // Selects an entry and scrolls to its page; an index outside the
    // entries, or the selected one, is ignored.
    void SetSelection(int index);
    // Makes the scroll slider with the screen, or drops it.
    void SetScrollSlider(bool on, const ScreenHolder& screen);

    int GetTop() const { return m_top; }
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    int GetRowHeight() const { return m_rowHeight; }
    const std::vector<AnimationHolder>& GetRows() const { return m_rows; }
    const THolder<CSliderControl>& GetScrollSlider() const { return m_scrollSlider; }

    std::deque<std::wstring> m_entries;
    int m_selection = 0;
    TControlEvent SelectionChangedEvent;
    TControlEvent ScrollEvent;
    TControlEvent ItemsChangedEvent;

private:
    int Count() const { return static_cast<int>(m_entries.size()); }
    // Entries beyond one screenful of rows; negative while all fit.
    int Overflow() const { return Count() - GetRowCount(); }
    bool IsRow(int row) const { return row >= 0 && row < GetRowCount(); }
    void CollectRows();
    void ShowRows(int start);
    void ShowRow(int row, int entry);
    void SelectRowLook(int index);
    void UpdateSliderVisibility();
    void SyncSlider();
    int TopFromSlider() const;
    int SliderValueForTop() const;
    void CreateScrollSlider(const ScreenHolder& screen);
    void DropScrollSlider();

    THolder<CSliderControl> m_scrollSlider;
    int m_top = 0;
    std::vector<AnimationHolder> m_rows;
    int m_rowHeight = 0;
    bool m_syncingSlider = false;
    int m_selectedRow = 0;
    THolder<IDelegate1<void, ControlHolder>> m_sliderDelegate;
};

}  // namespace QX::HGENS
