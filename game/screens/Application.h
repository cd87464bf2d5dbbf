#pragma once
// The game's application object.

#include "framework/app/Application.h"

// For now it opens one screen that plays the demo content's welcome
// animation on the game's colour, and ends when the window is closed or
// Escape is pressed.
class CApplication : public QX::HGENS::CApplication {
public:
    explicit CApplication(HGE* engine);

    bool Init() override;
};

// The start-up record's factory; the caller owns the result.
QX::HGENS::CApplication* CreateApplication(HGE* engine);
