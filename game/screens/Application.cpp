#include "game/screens/Application.h"

#include <filesystem>
#include <system_error>

#include "framework/app/screens/ConfirmMenuScreen.h"
#include "framework/app/screens/ScreenAbstract.h"
#include "framework/core/Delegate.h"
#include "framework/core/FieldReader.h"
#include "framework/core/GameProperties.h"
#include "framework/core/StreamEncoding.h"
#include "framework/core/TextEncoding.h"
#include "framework/media/Music.h"
#include "framework/media/ResourceCache.h"
#include "framework/media/Scene.h"
#include "game/data/ObjectDescript.h"
#include "game/data/PlayerProfiles.h"
#include "game/data/Recept.h"
#include "game/level/talk/Tutorial.h"
#include "game/screens/book/CookingBookScreen.h"
#include "game/screens/dialog/DialogScreen.h"
#include "game/screens/help/HelpScreen.h"
#include "game/screens/help/NewIngridientScreen.h"
#include "game/screens/hint/HintScreen.h"
#include "game/screens/level/GameScreen.h"
#include "game/screens/level/LoseScreen.h"
#include "game/screens/level/NewReceptScreen.h"
#include "game/screens/level/StatisticScreen.h"
#include "game/screens/map/MapScreen.h"
#include "game/screens/menus/CreditsScreen.h"
#include "game/screens/menus/FinalScreen.h"
#include "game/screens/menus/HighScoreScreen.h"
#include "game/screens/menus/InGameMenuScreen.h"
#include "game/screens/menus/MainMenuScreen.h"
#include "game/screens/menus/SplashScreen.h"
#include "game/screens/menus/SplashScreen2.h"
#include "game/screens/menus/VeskChangePlayerScreen.h"
#include "game/screens/trophy/NewArtefactScreen.h"
#include "game/screens/trophy/TrofyCatalogue.h"
#include "game/screens/trophy/TrofyScreen.h"

namespace {

constexpr const char* kIconResource = "107";
constexpr const char* kConfirmLayout = "main_menu.confirm_screen";
constexpr const char* kQuitPhrase = "confirm_quit";
// The framework's settings file in the save folder, and the copy of one
// whose profiles could not be read whole.
constexpr const wchar_t* kSettingFile = L"Setting";
constexpr const wchar_t* kUnreadSettingFile = L"Setting.unread";
constexpr int kFirstMusicVolume = 60;
constexpr int kFirstSoundVolume = 100;

struct ScreenType {
    const char* name;
    QX::HGENS::TScreenFactory factory;
};

template <class T>
constexpr ScreenType TypeOf() {
    return {T::kTypeName, &T::Create};
}

// Every game screen type; the framework registers its own beside them.
const ScreenType kScreenTypes[] = {
    TypeOf<CNewReceptScreen>(),
    TypeOf<CHelpScreen>(),
    TypeOf<CHintScreen>(),
    TypeOf<CNewArtefactScreen>(),
    TypeOf<CFinalScreen>(),
    TypeOf<CLoseScreen>(),
    TypeOf<CTrofyScreen>(),
    TypeOf<CMapScreen>(),
    TypeOf<CGameScreen>(),
    TypeOf<CCookingBookScreen>(),
    TypeOf<CStatisticScreen>(),
    TypeOf<CInGameMenuScreen>(),
    TypeOf<CMainMenuScreen>(),
    TypeOf<CSplashScreen>(),
    TypeOf<CDialogScreen>(),
    TypeOf<CHighScoreScreen>(),
    TypeOf<CVeskChangePlayerScreen>(),
    TypeOf<CCreditsScreen>(),
    TypeOf<CNewIngridientScreen>(),
    TypeOf<CBonusHelpScreen>(),
    TypeOf<CSplashScreen2>(),
};

}  // namespace

CApplication::CApplication(HGE* engine) : QX::HGENS::CApplication(engine) {
    m_engine->System_SetStateString(HGE_ICON, kIconResource);
}

CApplication::~CApplication() { Unsubscribe(); }

int PreloadTextures(std::initializer_list<const char*> modules) {
    const QX::THolder<QX::HGENS::CResourceCache> cache = QX::HGENS::CResourceCache::GetInstance();
    for (const char* module : modules) cache->QueueModule(module);
    cache->BeginLoading();
    // The cache reports 1 once its cursor has walked the whole set, so the
    // loop also ends when nothing was queued or some were loaded already.
    int steps = 0;
    while (cache->GetLoadProgress() != 1.0f) {
        cache->LoadNext();
        ++steps;
    }
    return steps;
}

bool CApplication::Init() {
    if (!QX::HGENS::CApplication::Init()) return false;
    // Every texture decodes on the engine's worker, ahead of its first use;
    // the first screens' ones are waited for here.
    if (const QX::THolder<QX::IResource> resource = QX::HGENS::GetResource()) resource->PrefetchTextures();
    PreloadTextures({"interfaces", "splash"});
    RegisterScreenHandlers();
    // Before the settings load: its load and reset events reach the profiles.
    SubscribeEvents();
    // Whichever player becomes current brings the tutorials still due.
    SetTutorialFlagsLoader(&CopyTutorialFlags);
    SetTrofyPriceSource(&GetTrofyPrices);
    m_gameManager->LoadSettings();
    LoadObjectDescripts();
    LoadRecepts();
    RegisterScreens();
    m_gameManager->CreateScreen(CSplashScreen2::kTypeName, "", nullptr, nullptr);
    if (const QX::THolder<QX::IScreen> first = m_gameManager->FindScreen(CSplashScreen2::kTypeName)) first->Begin();
    return true;
}

bool CApplication::Frame(float milliseconds) { return QX::HGENS::CApplication::Frame(milliseconds); }

void CApplication::RegisterScreens() {
    for (const ScreenType& type : kScreenTypes) m_gameManager->RegisterScreen(type.name, type.factory);
}

void CApplication::SubscribeEvents() {
    if (m_subscribed) return;
    m_gameManager->GetScreenCreatedEvent().push_back(QX::MakeDelegate(this, &CApplication::DispatchScreenHandler));
    m_gameManager->GetScreenFinishedEvent().push_back(QX::MakeDelegate(this, &CApplication::OnScreenEvent));
    m_gameManager->GetLoadEvent().push_back(QX::MakeDelegate(this, &CApplication::OnLoad));
    m_gameManager->GetSaveEvent().push_back(QX::MakeDelegate(this, &CApplication::OnSave));
    m_gameManager->GetSettingsResetEvent().push_back(QX::MakeDelegate(this, &CApplication::OnNoSavedData));
    m_subscribed = true;
}

// The game manager outlives the application, so its events must not keep
// delegates to it.
void CApplication::Unsubscribe() {
    if (!m_subscribed || !m_gameManager) return;
    m_gameManager->GetScreenCreatedEvent().Remove(QX::MakeDelegate(this, &CApplication::DispatchScreenHandler));
    m_gameManager->GetScreenFinishedEvent().Remove(QX::MakeDelegate(this, &CApplication::OnScreenEvent));
    m_gameManager->GetLoadEvent().Remove(QX::MakeDelegate(this, &CApplication::OnLoad));
    m_gameManager->GetSaveEvent().Remove(QX::MakeDelegate(this, &CApplication::OnSave));
    m_gameManager->GetSettingsResetEvent().Remove(QX::MakeDelegate(this, &CApplication::OnNoSavedData));
    m_subscribed = false;
}

// The top screen is left as it is while the player is asked: it is not
// ended, so its close handler does not run and "no" finds it unchanged.
bool CApplication::QueryExit() {
    const QX::THolder<QX::HGENS::CGameManager> manager = QX::HGENS::GetGameManager();
    const QX::THolder<QX::IScreen> top = manager->GetTopScreen();
    if (top && top->GetName() == QX::HGENS::CConfirmMenuScreen::kTypeName) return false;
    // With nothing to ask over, or no way to ask, the window may close: a
    // player must always be able to leave.
    if (!top) return true;
    manager->OpenScreen(QX::HGENS::CConfirmMenuScreen::kTypeName, kConfirmLayout, top->GetScene(), kQuitPhrase);
    const QX::THolder<QX::IScreen> confirmation = manager->GetTopScreen();
    if (!confirmation || confirmation == top || confirmation->GetName() != QX::HGENS::CConfirmMenuScreen::kTypeName) {
        m_engine->System_Log("The quit confirmation could not open; the game ends");
        return true;
    }
    confirmation->GetDeactivatedEvent().push_back(QX::MakeDelegate(this, &CApplication::OnQuitAnswer));
    return false;
}

void CApplication::OnQuitAnswer(QX::THolder<QX::IScreen> confirmation) {
    const QX::THolder<QX::HGENS::CGameManager> manager = QX::HGENS::GetGameManager();
    if (confirmation && confirmation->GetResult() == "yes") {
        manager->DestroyAllScreens();
        return;
    }
    if (confirmation) manager->DestroyScreen(confirmation);
}

void CApplication::OnSave(QX::THolder<QX::IDataOutputStream> stream) {
    QX::WriteInt32BE(*stream, CPlayerProfiles::kVersion);
    GetPlayerProfiles()->Save(*stream);
}

void CApplication::OnLoad(QX::THolder<QX::IDataInputStream> stream) {
    QX::CFieldReader reader(*stream);
    int version = 0;
    if (!reader.Int32BE(version)) {
        // Nothing behind the framework's values: nothing to keep.
        m_engine->System_Log("The settings file holds no saved profiles");
        OnNoSavedData();
        return;
    }
    if (version != CPlayerProfiles::kVersion) {
        m_engine->System_Log("Saved profiles of version %d, not %d, are ignored", version, CPlayerProfiles::kVersion);
        KeepUnreadCopy();
        OnNoSavedData();
        return;
    }
    if (!GetPlayerProfiles()->Load(*stream)) KeepUnreadCopy();
}

// The save at quit writes the file anew from what was read; a copy keeps
// the profiles that could not be read.
void CApplication::KeepUnreadCopy() {
    const QX::THolder<QX::HGENS::CGameManager> manager = QX::HGENS::GetGameManager();
    const std::string from = QX::WideToUtf8(manager->GetSavePath(kSettingFile));
    const std::string to = QX::WideToUtf8(manager->GetSavePath(kUnreadSettingFile));
    if (from.empty() || to.empty()) return;
    std::error_code error;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, error);
    if (error) {
        m_engine->System_Log("Can't keep a copy of the settings file as \"%s\": %s", to.c_str(),
                             error.message().c_str());
    } else {
        m_engine->System_Log("The settings file was not read whole; a copy is kept as \"%s\"", to.c_str());
    }
}

// The game's own volumes for a first start (the framework's defaults are
// for any game).
void CApplication::OnNoSavedData() {
    const QX::THolder<QX::CGameProperties> properties = QX::GetGameProperties();
    properties->SetInt("MusicVolume", kFirstMusicVolume);
    properties->SetInt("SoundVolume", kFirstSoundVolume);
    QX::HGENS::GetMusic()->ApplyVolume();
}

QX::HGENS::CApplication* CreateApplication(HGE* engine) { return new CApplication(engine); }

const QX::HGENS::tagApplicationSettings& GameStartupSettings() {
    static const QX::HGENS::tagApplicationSettings settings{
        "Quendolin",  // title: window caption, instance lock, message boxes
        true,         // windowed
        &CreateApplication,
        1,  // 800x600
        5,  // frame period in ms
    };
    return settings;
}
