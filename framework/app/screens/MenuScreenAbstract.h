#pragma once
// The base of the button-driven screens: menu buttons on named layout parts,
// each with a hint text and a result; Close, which posts a result from code
// or from a button; and a yes/no confirmation before a button's result takes
// effect.

#include <string>
#include <vector>

#include "framework/app/screens/ScreenAbstract.h"
#include "framework/core/Point.h"

namespace QX::HGENS {

class CMenuScreenAbstract : public CScreenAbstract {
public:
    ~CMenuScreenAbstract() override;

    // Posts the result; the screen ends on its next active update, after
    // "_hide" when the flags carry SF_PLAY_HIDE.
    void Close(const std::string& result, int flags) override;
    // A button on the part that closes the screen with the result, asking
    // yes or no first when told to.
    void AddMenuButton(const std::string& name, const std::string& result, bool askConfirmation, int flags) override;
    void OnActivated() override;
    void OnDeactivated() override;
    bool PhaseActive(const float& dt) override;

    void OnMenuButtonClick(THolder<CBaseControl> control, const TPoint<int>& mouse, int buttons);
    void ShowHint(THolder<CBaseControl> control);
    void HideHint(THolder<CBaseControl> control);
    // The confirmation popup of a menu button has ended.
    void OnConfirmAnswer(THolder<IScreen> confirmation);
    void ApplyMenuItem(int index);

protected:
    CMenuScreenAbstract();

    struct MenuItem {
        bool askConfirmation = false;
        std::string result;
        // Also forms the hint key "hint_" + part and the phrase key "confirm_" + part.
        std::string partName;
        std::wstring hint;
        THolder<CButtonControl> button;
        int flags = 0;
    };

    // The item a button stands for; null for a tag outside the items.
    const MenuItem* ItemOf(const THolder<CBaseControl>& control) const;

    std::vector<MenuItem> m_items;
    int m_confirmedItem = -1;
    // Answered "yes"; every active update applies the confirmed item again.
    bool m_confirmed = false;
    // Set by Close: the next active update ends the screen.
    bool m_closing = false;
};

}  // namespace QX::HGENS
