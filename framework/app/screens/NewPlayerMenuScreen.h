#pragma once
// The name-entry popup: an edit field that keeps the focus, "ok" (and
// Return) while the name has a character other than a space, and "cancel".
// However it closes, its result is "back" and the property "NewPlayerName"
// holds the name typed, or nothing after "cancel".

#include "framework/app/screens/MenuScreenAbstract.h"

namespace QX::HGENS {

class CNewPlayerMenuScreen : public CMenuScreenAbstract {
public:
    // The type name the screen is registered under.
    static constexpr const char* kTypeName = "new_player_screen";
    static constexpr const char* kNameProperty = "NewPlayerName";

    static void Create(THolder<IScreen>& screen);

    ~CNewPlayerMenuScreen() override;

    void OnLoaded() override;
    // Plays "_hide" and hands the name over; a cancel, or a name of spaces
    // only, hands over nothing.
    void Hide() override;

    // Enables "ok" and binds Return while the name has a character other
    // than a space.
    void OnNameChanged(THolder<CBaseControl> control);
    void PlayMouseOverSound(THolder<CBaseControl> control);
    void PlayMenuClickSound(THolder<CBaseControl> control, const TPoint<int>& mouse, int buttons);

    const THolder<CEditControl>& GetEdit() const { return m_edit; }

private:
    CNewPlayerMenuScreen() = default;

    THolder<CEditControl> m_edit;
    THolder<CButtonControl> m_okButton;
};

}  // namespace QX::HGENS
