#pragma once
// The game's application object.

#include <string>

#include "framework/app/Application.h"
#include "framework/media/Font.h"

// For now it shows the demo greeting in the game's colour and ends when the
// window is closed or Escape is pressed.
class CApplication : public QX::HGENS::CApplication {
public:
    explicit CApplication(HGE* engine);

    bool Init() override;
    void Shutdown() override;
    bool Frame(float milliseconds) override;

private:
    QX::THolder<QX::IFont> m_font;
    std::wstring m_greeting;
};

// The start-up record's factory; the caller owns the result.
QX::HGENS::CApplication* CreateApplication(HGE* engine);
