#pragma once
// The demo's screens until the game's own replace them: a menu that opens
// the player screens and quits after a question, and the player list on the
// framework's player-selection screen, kept in step with the game's player
// profiles (saved with the settings).

#include <string>

#include "framework/app/ChangePlayerMenuScreen.h"
#include "framework/app/MenuScreenAbstract.h"

class CDemoMenuScreen : public QX::HGENS::CMenuScreenAbstract {
public:
    static constexpr const char* kTypeName = "DemoMenuScreen";
    static constexpr const char* kLayout = "demo_menu.screen";

    static void Create(QX::THolder<QX::IScreen>& screen);

    void OnLoaded() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    CDemoMenuScreen() = default;

    // Writes who plays into the layout's "_player" line.
    void ShowPlayer();

    bool m_awaitingName = false;
};

class CDemoChangePlayerScreen : public QX::HGENS::CChangePlayerMenuScreen {
public:
    static constexpr const char* kTypeName = "DemoChangePlayerScreen";
    static constexpr const char* kLayout = "main_menu.changeplayer_screen";

    static void Create(QX::THolder<QX::IScreen>& screen);

    // Lists the players, the current one selected.
    void OnLoaded() override;
    // The chosen player becomes the current one.
    void OnDeactivated() override;
    void OnNewPlayerName() override;
    void RemoveSelected() override;

private:
    CDemoChangePlayerScreen() = default;
};
