#pragma once
// The game's application object.

#include "framework/app/Application.h"
#include "framework/core/DataStream.h"
#include "framework/core/Holder.h"

// For now it opens one screen that plays the demo content's welcome
// animation on the game's colour, and ends when the window is closed or
// Escape is pressed. It loads the settings at start and saves them at quit.
class CApplication : public QX::HGENS::CApplication {
public:
    explicit CApplication(HGE* engine);
    ~CApplication() override;

    bool Init() override;

    // The profile block behind the framework's values in the settings file.
    void OnSave(QX::THolder<QX::IDataOutputStream> stream);
    void OnLoad(QX::THolder<QX::IDataInputStream> stream);
    // No settings file, or one of another version: the game's volumes, no players.
    void OnNoSavedData();

private:
    void KeepUnreadCopy();
    void Subscribe();
    void Unsubscribe();

    bool m_subscribed = false;
};

// The start-up record's factory; the caller owns the result.
QX::HGENS::CApplication* CreateApplication(HGE* engine);

// The game's fixed start-up record, for the program entry (and for tests
// that run the whole program).
const QX::HGENS::tagApplicationSettings& GameStartupSettings();
