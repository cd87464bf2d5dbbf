#pragma once
// The player list bound to the profile store: the players in the order of
// their names' UTF-16 code units with the current one selected, a new name
// added (or, when it exists, refused with a message box), the selected
// player deleted after a question, and on leaving the selected player made
// current and the settings file written.

#include <string>

#include "framework/app/screens/ChangePlayerMenuScreen.h"
#include "framework/core/Point.h"

class CVeskChangePlayerScreen : public QX::HGENS::CChangePlayerMenuScreen {
public:
    static constexpr const char* kTypeName = "VeskChangePlayerScreen";
    static void Create(QX::THolder<QX::IScreen>& screen);
    ~CVeskChangePlayerScreen() override;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnLoaded() override;
    void OnDestroyed() override;
    // The name typed in the popup.
    void OnNewPlayerName() override;
    // Deletes the selected player, after a "yes".
    void RemoveSelected() override;

    // Refills the list; the current player's row, or 0.
    int FillPlayerList();
    void OnRemoveClick(QX::THolder<QX::HGENS::CBaseControl> control, const QX::TPoint<int>& mouse, int button);

private:
    CVeskChangePlayerScreen() = default;

    std::wstring SelectedName() const;

    bool m_removeClicked = false;
    int m_rememberedRow = 0;
};

// Ascending by UTF-16 code units, as the list shows them.
bool LessByUtf16(const std::wstring& a, const std::wstring& b);
