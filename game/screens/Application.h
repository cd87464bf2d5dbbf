#pragma once
// The game's application object.

#include <string>

#include "framework/app/Application.h"
#include "framework/app/Screen.h"
#include "framework/core/DataStream.h"
#include "framework/core/Holder.h"

// It starts on the logo slideshow and goes on to the demo menu, from which
// the players are chosen, until the game's own screens replace it. It loads
// the settings at start and saves them at quit.
class CApplication : public QX::HGENS::CApplication {
public:
    explicit CApplication(HGE* engine);
    ~CApplication() override;

    bool Init() override;
    // The close box asks first, as "Quitter" does: a yes/no popup over the
    // top screen; only its "yes" ends the program.
    bool QueryExit() override;
    void Shutdown() override;

    // The profile block behind the framework's values in the settings file.
    void OnSave(QX::THolder<QX::IDataOutputStream> stream);
    void OnLoad(QX::THolder<QX::IDataInputStream> stream);
    // No settings file, or one of another version: the game's volumes, no players.
    void OnNoSavedData();
    // The screen-finished handler: which screen follows which.
    void OnScreenEvent(QX::THolder<QX::IScreen> screen);
    // Destroys the open screens and creates the next, behind a fade of the
    // old one's picture when there is one.
    void ShowScreen(const std::string& name, const std::string& layout, const QX::THolder<QX::IScreen>& old);

private:
    void KeepUnreadCopy();
    void Subscribe();
    void Unsubscribe();

    bool m_subscribed = false;
    // The close box's question while it is open.
    QX::THolder<QX::IScreen> m_quitQuestion;
};

// The start-up record's factory; the caller owns the result.
QX::HGENS::CApplication* CreateApplication(HGE* engine);

// The game's fixed start-up record, for the program entry (and for tests
// that run the whole program).
const QX::HGENS::tagApplicationSettings& GameStartupSettings();
