#pragma once
// The game's application object.

#include "framework/app/Application.h"

// For now it opens one screen that fills the window with the game's colour,
// shows the demo greeting, and ends when the window is closed or Escape is
// pressed.
class CApplication : public QX::HGENS::CApplication {
public:
    explicit CApplication(HGE* engine);

    bool Init() override;
};

// The start-up record's factory; the caller owns the result.
QX::HGENS::CApplication* CreateApplication(HGE* engine);

// The game's fixed start-up record, for the program entry (and for tests
// that run the whole program).
const QX::HGENS::tagApplicationSettings& GameStartupSettings();
