/*
 * Adds the menu's buttons and moves a selector picture between them. OnLoaded has to find the
 * picture before AttachSelector runs, because that call already sends it to the first button.
 * MoveSelectorTo only records a start, a target and a zeroed clock; Update turns these into a
 * position frame by frame.
 */
#include "game/screens/menus/MainMenuScreen.h"

#include <algorithm>

#include "framework/app/controls/ButtonControl.h"
#include "framework/app/shell/Keyset.h"
#include "game/screens/ScreenSounds.h"
#include "framework/core/Drawable.h"

void CMainMenuScreen::Create(QX::THolder<QX::IScreen>& screen) { screen = new CMainMenuScreen(); }

CMainMenuScreen::~CMainMenuScreen() { m_selector.Reset(); }

void CMainMenuScreen::OnLoaded() {
    FireScreenEvent(m_loaded);
    struct Button {
        const char* name;
        bool sounds;
    };
    // The credits button is meant to stay silent.
    static const Button kButtons[] = {
        {"help", true}, {"back", true}, {"cooking_book", true}, {"options", true}, {"credits", false}};
    const QX::THolder<QX::IScreen> self(this);
    for (const Button& button : kButtons) {
        AddMenuButton(button.name, button.name, false, kMenuCloseFlags);
        if (button.sounds) AddButtonSounds(button.name, self);
    }
    AddHotkey(QX::KEY_ESCAPE, "back", false, kMenuCloseFlags);
    if (m_root) {
        const QX::HostHolder place(m_root->FindDrawable("_selector"));
        if (place) m_selector = place->GetSubstituted(0);
    }
    AttachSelector();
}

void CMainMenuScreen::AttachSelector() {
    for (MenuItem& item : m_items) {
        if (item.button) item.button->OverEvent.push_back(QX::MakeDelegate(this, &CMainMenuScreen::MoveSelectorTo));
    }
    if (!m_items.empty() && m_items.front().button) {
        MoveSelectorTo(QX::THolder<QX::HGENS::CBaseControl>(m_items.front().button.Get()));
    }
}

// The glide starts from wherever the picture is now, so a hover in the middle of a glide changes
// its course without a jump. The target is the middle of the click rectangle in whole pixels:
// edges 100 and 181 give 140.
void CMainMenuScreen::MoveSelectorTo(QX::THolder<QX::HGENS::CBaseControl> control) {
    if (!control) return;
    m_selectorTime = 0.0f;
    if (m_selector) m_selectorStart = m_selector->GetTransform().position;
    // Before "_show" has ended the buttons have not measured themselves yet.
    if (control->GetClickRect().IsEmpty()) control->UpdateRect();
    const QX::TRect<int>& rect = control->GetClickRect();
    m_selectorTarget = {static_cast<float>((rect.left + rect.right) / 2), static_cast<float>((rect.top + rect.bottom) / 2)};
}

bool CMainMenuScreen::Update(const float& dt) {
    if (m_selector && m_selectorTime < kSelectorMoveMs) {
        m_selectorTime += dt;
        // After 40 ms u is 0.4 and 40 percent of the way is covered. A frame that brings the clock
        // to 120 ms is capped at 1, so the selector lands exactly on the target and is left alone
        // until the next hover.
        const float u = std::min(m_selectorTime / kSelectorMoveMs, 1.0f);
        m_selector->SetPosition({m_selectorTarget.x * u + m_selectorStart.x * (1.0f - u),
                                 m_selectorTarget.y * u + m_selectorStart.y * (1.0f - u)});
    }
    return CMenuScreenAbstract::Update(dt);
}
