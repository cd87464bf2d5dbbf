#pragma once
// The game's application object: the start-up on top of the framework, the
// registry of the game's screen types, the flow from one finished screen to
// the next, the quit confirmation and the saved profiles.

#include <string>
#include <unordered_map>

#include "framework/app/shell/Application.h"
#include "framework/app/screens/Screen.h"
#include "framework/core/DataStream.h"
#include "framework/core/Delegate.h"
#include "framework/core/Holder.h"

// The values of the property "level_type".
enum LevelType : int { NORMAL = 0, HANSVEL = 1, HIDE_HANSVEL = 2, FLY_OBJECTS = 3 };

class CApplication : public QX::HGENS::CApplication {
public:
    using ScreenHandler = QX::THolder<QX::IDelegate1<void, QX::THolder<QX::IScreen>>>;

    explicit CApplication(HGE* engine);
    ~CApplication() override;

    bool Init() override;
    bool Frame(float milliseconds) override;
    // Asks before the window closes; the answer ends the program or not, so
    // the engine is never let to close it by itself.
    bool QueryExit() override;

    void RegisterScreens();
    void SubscribeEvents();
    void RegisterScreenHandlers();
    // A name already present keeps its first handler.
    void AddScreenHandler(const std::string& name, const ScreenHandler& handler);
    void OnQuitAnswer(QX::THolder<QX::IScreen> confirmation);

    // Screen created: attaches the handler of its type to its deactivation.
    void DispatchScreenHandler(QX::THolder<QX::IScreen> screen);
    // Screen finished, before its own handler: "back", "splash", the help's return.
    void OnScreenEvent(QX::THolder<QX::IScreen> screen);
    // Replaces every open screen by a new one, behind a fade of the old picture.
    void ShowScreen(QX::THolder<QX::IScreen> finishing, const std::string& name, const std::string& layout,
                    bool fade);
    void ContinueAfterLevel(QX::THolder<QX::IScreen> screen);

    // The close handlers, one per screen type.
    void OnTrofyScreenClosed(QX::THolder<QX::IScreen> screen);
    void OnMapScreenClosed(QX::THolder<QX::IScreen> screen);
    void OnGameScreenClosed(QX::THolder<QX::IScreen> screen);
    void OnCookingBookScreenClosed(QX::THolder<QX::IScreen> screen);
    void OnStatisticScreenClosed(QX::THolder<QX::IScreen> screen);
    void OnInGameMenuScreenClosed(QX::THolder<QX::IScreen> screen);
    void OnMainMenuScreenClosed(QX::THolder<QX::IScreen> screen);
    void OnSplashScreenClosed(QX::THolder<QX::IScreen> screen);
    void OnDialogScreenClosed(QX::THolder<QX::IScreen> screen);
    void OnLoseScreenClosed(QX::THolder<QX::IScreen> screen);
    void OnFinalScreenClosed(QX::THolder<QX::IScreen> screen);
    void OnHintScreenClosed(QX::THolder<QX::IScreen> screen);
    void OnHelpScreenClosed(QX::THolder<QX::IScreen> screen);
    void OnNewReceptScreenClosed(QX::THolder<QX::IScreen> screen);

    // The profile block behind the framework's values in the settings file.
    void OnSave(QX::THolder<QX::IDataOutputStream> stream);
    void OnLoad(QX::THolder<QX::IDataInputStream> stream);
    // No settings file, or one of another version: the game's volumes, no players.
    void OnNoSavedData();

private:
    void KeepUnreadCopy();
    void Unsubscribe();
    // The map's "escape": help once, a level-start dialog, or the level.
    void StartSelectedLevel(const QX::THolder<QX::IScreen>& screen);
    // A popup above the finished screen, in its scene.
    void Overlay(const QX::THolder<QX::IScreen>& screen, const std::string& name, const std::string& layout);
    void ShowTitle(const QX::THolder<QX::IScreen>& screen, bool fade = true);

    std::unordered_map<std::string, ScreenHandler> m_handlers;
    bool m_subscribed = false;
};

// Queues the textures of the modules and loads them one at a time on this
// thread, until the cache's progress reaches exactly 1: all but the last of
// them, or all when some were loaded before. Returns the steps taken.
int PreloadTextures(std::initializer_list<const char*> modules);

// The start-up record's factory; the caller owns the result.
QX::HGENS::CApplication* CreateApplication(HGE* engine);

// The game's fixed start-up record, for the program entry (and for tests
// that run the whole program).
const QX::HGENS::tagApplicationSettings& GameStartupSettings();
