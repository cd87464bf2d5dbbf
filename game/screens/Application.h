#pragma once
// The game's application object.

#include <cstdint>
#include <vector>

#include "framework/app/Application.h"
#include "framework/core/DataStream.h"

// For now it opens one screen that plays the demo content's welcome
// animation on the game's colour, and ends when the window is closed or
// Escape is pressed. It loads the settings at start and saves them at quit.
class CApplication : public QX::HGENS::CApplication {
public:
    explicit CApplication(HGE* engine);

    bool Init() override;

protected:
    // The game's handlers of the game manager's load, save and settings-reset events.
    void SubscribeEvents();
    void OnLoad(QX::THolder<QX::IDataInputStream> stream);
    void OnSave(QX::THolder<QX::IDataOutputStream> stream);
    void OnNoSavedData();

private:
    // What follows the framework's four values in the settings file (the
    // players' profiles). Until the game reads it, it is kept as it was
    // read and written back unchanged, so that no quit loses it.
    std::vector<std::uint8_t> m_savedData;
};

// The start-up record's factory; the caller owns the result.
QX::HGENS::CApplication* CreateApplication(HGE* engine);

// The game's fixed start-up record, for the program entry (and for tests
// that run the whole program).
const QX::HGENS::tagApplicationSettings& GameStartupSettings();
