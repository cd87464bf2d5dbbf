/*
 * Keeps a run of the screen's check boxes mutually exclusive. Attach collects the boxes by
 * numbered name and gives them one shared click delegate; the tag set there later tells
 * OnOptionClick which option was hit. A click and SetSelection both uncheck the old box, store the
 * new index in m_selection and then fire SelectionChangedEvent.
 */
#include "framework/app/controls/RadioGroupControl.h"

#include "framework/app/controls/ButtonControl.h"
#include "framework/app/controls/CheckBoxControl.h"
#include "framework/app/screens/Screen.h"

namespace QX::HGENS {

CRadioGroupControl::CRadioGroupControl() : m_optionDelegate(MakeDelegate(this, &CRadioGroupControl::OnOptionClick)) {}

CRadioGroupControl::~CRadioGroupControl() { DropOptions(); }

// The options stay in the screen's list; their click events must not keep
// a delegate that points at this group.
void CRadioGroupControl::DropOptions() {
    for (const auto& option : m_options) UnsubscribeDelegate(option->ClickEvent, m_optionDelegate);
    m_options.clear();
}

void CRadioGroupControl::Attach(const std::string& name, const ScreenHolder& screen) {
    CBaseControl::Attach(name, screen);
    const AnimationHolder layout = LayoutOf(screen);
    if (layout) {
        m_clickRect = TRect<int>{};
        // Names count from 1 and tags from 0, so "<name>_radio_1" gets tag 0. The first missing
        // part ends the run: with parts 1, 2 and 4 in the layout, two options are made.
        for (int i = 0;; ++i) {
            const std::string optionName = name + "_radio_" + std::to_string(i + 1);
            const TSmartIPtr<ISubstitutedContainer, IID_ISubstitutedContainer> part(
                layout->FindDrawable("_item_" + optionName));
            if (!part) break;
            THolder<CCheckBoxControl> option = screen->CreateCheckBox(optionName, false);
            if (!option) break;
            // The tag must equal the option's index in m_options, because OnOptionClick uses it to
            // index that list.
            option->SetTag(i);
            option->ClickEvent.push_back(m_optionDelegate);
            UniteRects(m_clickRect, m_clickRect, option->GetClickRect());
            m_options.push_back(option);
        }
    }
    m_selection = -1;
}

void CRadioGroupControl::OnVisibleChanged(ControlHolder self) {
    for (const auto& option : m_options) option->SetVisible(m_visible);
    CBaseControl::OnVisibleChanged(std::move(self));
}

void CRadioGroupControl::OnEnabledChanged(ControlHolder self) {
    for (const auto& option : m_options) option->SetEnabled(m_enabled);
    CBaseControl::OnEnabledChanged(std::move(self));
}

void CRadioGroupControl::UpdateRect() {
    m_clickRect = TRect<int>{};
    for (const auto& option : m_options) {
        option->UpdateRect();
        UniteRects(m_clickRect, m_clickRect, option->GetClickRect());
    }
}

void CRadioGroupControl::OnSelectionChanged(ControlHolder self) { FireEvent(SelectionChangedEvent, std::move(self)); }

void CRadioGroupControl::OnOptionClick(ControlHolder option, const TPoint<int>&, int) {
    if (!option) return;
    const int index = option->GetTag();
    if (!IsOption(index)) return;
    // A handler of the event may release the group; this holder keeps its members valid until the
    // method returns.
    const auto keepAlive = KeepAlive(this);
    // A click that left the selected box unchecked is undone here, and no event fires since the
    // selection is the same.
    if (index == m_selection) {
        const THolder<CCheckBoxControl> selected = m_options[static_cast<std::size_t>(index)];
        if (!selected->IsChecked()) selected->SetChecked(true);
        return;
    }
    if (IsOption(m_selection)) {
        const THolder<CCheckBoxControl> previous = m_options[static_cast<std::size_t>(m_selection)];
        if (previous->IsChecked()) previous->SetChecked(false);
    }
    // Stored before the event, so a handler that calls GetSelection reads the new index.
    m_selection = index;
    OnSelectionChanged(Self());
}

void CRadioGroupControl::SetSelection(int index) {
    // With three options, -1 to 2 pass. Selecting the current index again returns here and fires
    // nothing.
    if (index == m_selection || index < -1 || index >= static_cast<int>(m_options.size())) return;
    const auto keepAlive = KeepAlive(this);
    if (IsOption(m_selection)) {
        const THolder<CCheckBoxControl> previous = m_options[static_cast<std::size_t>(m_selection)];
        if (previous->IsChecked()) previous->SetChecked(false);
    }
    if (index != -1) {
        const THolder<CCheckBoxControl> next = m_options[static_cast<std::size_t>(index)];
        if (!next->IsChecked()) next->SetChecked(true);
    }
    m_selection = index;
    OnSelectionChanged(Self());
}

}  // namespace QX::HGENS
