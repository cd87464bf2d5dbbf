#include "framework/app/screens/MenuScreenAbstract.h"

#include "framework/app/controls/ButtonControl.h"
#include "framework/app/shell/GameManager.h"
#include "framework/media/Resource.h"

namespace QX::HGENS {

CMenuScreenAbstract::CMenuScreenAbstract() = default;

// The items, and their references to the buttons, go before the base's members.
CMenuScreenAbstract::~CMenuScreenAbstract() { m_items.clear(); }

void CMenuScreenAbstract::Close(const std::string& result, int flags) {
    const auto keepAlive = KeepAlive(this);
    // A copy: the result may be an item's own, and the handlers may add items.
    const std::string posted = result;
    m_closing = true;
    m_replayShow = (flags & SF_REPLAY_SHOW) != 0;
    m_command = posted;
    m_result = posted;
    m_playHide = (flags & SF_PLAY_HIDE) != 0;
    OnClose(posted);
    GetGameManager()->FireScreenResult(THolder<IScreen>(this));
}

void CMenuScreenAbstract::AddMenuButton(const std::string& name, const std::string& result, bool askConfirmation,
                                        int flags) {
    MenuItem item;
    item.partName = name;
    item.result = result;
    const wchar_t* hint = GetResource()->GetOptionalText("hint_" + name);
    item.hint = hint ? hint : L"";
    item.askConfirmation = askConfirmation;
    item.flags = flags;
    item.button = CreateButton(name);
    item.button->ClickEvent.push_back(MakeDelegate(this, &CMenuScreenAbstract::OnMenuButtonClick));
    item.button->OverEvent.push_back(MakeDelegate(this, &CMenuScreenAbstract::ShowHint));
    item.button->LeaveEvent.push_back(MakeDelegate(this, &CMenuScreenAbstract::HideHint));
    item.button->SetTag(static_cast<int>(m_items.size()));
    m_items.push_back(std::move(item));
}

void CMenuScreenAbstract::OnActivated() {
    m_closing = false;
    CScreenAbstract::OnActivated();
}

void CMenuScreenAbstract::OnDeactivated() {
    CScreenAbstract::OnDeactivated();
    m_confirmed = false;
}

const CMenuScreenAbstract::MenuItem* CMenuScreenAbstract::ItemOf(const THolder<CBaseControl>& control) const {
    if (!control) return nullptr;
    const int index = control->GetTag();
    if (index < 0 || index >= static_cast<int>(m_items.size())) return nullptr;
    return &m_items[static_cast<std::size_t>(index)];
}

void CMenuScreenAbstract::ApplyMenuItem(int index) {
    if (index < 0 || index >= static_cast<int>(m_items.size())) return;
    const MenuItem& item = m_items[static_cast<std::size_t>(index)];
    Close(item.result, item.flags);
}

void CMenuScreenAbstract::OnMenuButtonClick(THolder<CBaseControl> control, const TPoint<int>&, int) {
    const auto keepAlive = KeepAlive(this);
    if (!ItemOf(control)) return;
    const int index = control->GetTag();
    // The result is posted before any answer; a "yes" posts it again.
    ApplyMenuItem(index);
    const MenuItem& item = m_items[static_cast<std::size_t>(index)];
    if (!item.askConfirmation) return;
    if (!OpenConfirmation("confirm_" + item.partName, MakeDelegate(this, &CMenuScreenAbstract::OnConfirmAnswer))) {
        // Nobody can answer: that counts as "no", so the screen stays.
        m_closing = false;
        return;
    }
    m_confirmedItem = index;
}

void CMenuScreenAbstract::ShowHint(THolder<CBaseControl> control) {
    const MenuItem* item = ItemOf(control);
    if (item && m_root) m_root->SetText("_hint", item->hint.c_str());
}

void CMenuScreenAbstract::HideHint(THolder<CBaseControl> control) {
    if (ItemOf(control) && m_root) m_root->SetText("_hint", L" ");
}

void CMenuScreenAbstract::OnConfirmAnswer(THolder<IScreen> confirmation) {
    const auto keepAlive = KeepAlive(this);
    ForgetConfirmation();
    if (confirmation && confirmation->GetResult() == "yes") m_confirmed = true;
    // That very popup goes, not an older one of the same type.
    if (confirmation) GetGameManager()->DestroyScreen(confirmation);
}

bool CMenuScreenAbstract::PhaseActive(const float& dt) {
    // Once applied, the item is not posted again while the screen closes: the
    // game manager ignores the update that begins it, so a screen finishing
    // there runs this once more.
    if (m_confirmed && !m_closing) ApplyMenuItem(m_confirmedItem);
    if (!m_closing) return CScreenAbstract::PhaseActive(dt);
    if (!m_playHide) return false;
    Hide();
    return CScreenAbstract::PhaseActive(dt);
}

}  // namespace QX::HGENS
