#pragma once
// The player-selection screen: a list box of player names with the buttons
// "new" (opens the name-entry popup on this screen's scene), "ok" and
// "remove" (after a yes/no question). It is a base: the game derives its own
// screen from it, fills the list with its players and keeps them in step by
// replacing OnNewPlayerName and RemoveSelected. On "back" the selected name
// goes out through the property "PlayerName".

#include "framework/app/screens/MenuScreenAbstract.h"

namespace QX::HGENS {

class CChangePlayerMenuScreen : public CMenuScreenAbstract {
public:
    ~CChangePlayerMenuScreen() override;

    // A subclass calls this first and then fills the list.
    void OnLoaded() override;
    // Takes in the name of a popup that has just closed.
    void OnActivated() override;
    // Acts on the result the screen finished with.
    void OnDeactivated() override;
    bool PhaseActive(const float& dt) override { return CMenuScreenAbstract::PhaseActive(dt); }

    // After the popup: the property "NewPlayerName", when not empty, is
    // selected in the list when it is there and added and selected when not.
    virtual void OnNewPlayerName();
    // Removes the selected entry, when one is selected.
    virtual void RemoveSelected();

    // "ok" and "remove" are enabled exactly while the list has entries.
    void UpdateButtons(THolder<CBaseControl> control);

    const THolder<CListBoxControl>& GetListBox() const { return m_listBox; }
    bool IsAwaitingName() const { return m_awaitingName; }

protected:
    CChangePlayerMenuScreen();

    // The selection when it is one of the entries, else -1.
    int ValidSelection() const;

    THolder<CButtonControl> m_removeButton;
    THolder<CButtonControl> m_okButton;
    THolder<CButtonControl> m_newButton;
    THolder<CListBoxControl> m_listBox;
    // Set when the name-entry popup opens; only then is its name taken in.
    bool m_awaitingName = false;
};

}  // namespace QX::HGENS
