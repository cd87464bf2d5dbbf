#pragma once
// The game's application object.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/app/Application.h"
#include "framework/app/Screen.h"
#include "framework/core/DataStream.h"

// It starts on the logo slideshow and goes on to the demo menu, from which
// the players are chosen, until the game's own screens replace it. It loads
// the settings at start and saves them at quit.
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
    // The screen-finished handler: which screen follows which.
    void OnScreenEvent(QX::THolder<QX::IScreen> screen);
    // Destroys the open screens and creates the next, behind a fade of the
    // old one's picture when there is one.
    void ShowScreen(const std::string& name, const std::string& layout, const QX::THolder<QX::IScreen>& old);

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
