#include "game/screens/Application.h"

#include <filesystem>
#include <system_error>

#include "framework/app/GameManager.h"
#include "framework/app/PublisherScreen.h"
#include "framework/app/Screen.h"
#include "framework/app/SmoothShow.h"
#include "framework/core/Delegate.h"
#include "framework/core/GameProperties.h"
#include "framework/core/StreamEncoding.h"
#include "framework/core/TextEncoding.h"
#include "framework/media/Music.h"
#include "framework/media/Scene.h"
#include "game/data/FieldReader.h"
#include "game/data/ObjectDescript.h"
#include "game/data/PlayerProfiles.h"
#include "game/data/Recept.h"
#include "game/level/Tutorial.h"
#include "game/screens/trophy/TrofyCatalogue.h"
#include "game/screens/DemoScreens.h"

namespace {

using QX::THolder;

constexpr const char* kIconResource = "107";
// The logos' hold times in milliseconds, by picture number.
constexpr const char* kLogoHoldTimes = "1500,1500";
constexpr float kCrossFadeMs = 1000.0f;
constexpr const char* kConfirmScreen = "confirm_screen";
constexpr const char* kConfirmLayout = "main_menu.confirm_screen";
constexpr const char* kQuitPhrase = "confirm_quit";
// The framework's settings file in the save folder, and the copy of one
// whose profiles could not be read whole.
constexpr const wchar_t* kSettingFile = L"Setting";
constexpr const wchar_t* kUnreadSettingFile = L"Setting.unread";
constexpr int kFirstMusicVolume = 60;
constexpr int kFirstSoundVolume = 100;

}  // namespace

CApplication::CApplication(HGE* engine) : QX::HGENS::CApplication(engine) {
    m_engine->System_SetStateString(HGE_ICON, kIconResource);
}

CApplication::~CApplication() { Unsubscribe(); }

void CApplication::Shutdown() {
    m_quitQuestion.Reset();
    QX::HGENS::CApplication::Shutdown();
}

bool CApplication::Init() {
    if (!QX::HGENS::CApplication::Init()) return false;
    Subscribe();
    // Whichever player becomes current brings the tutorials still due.
    SetTutorialFlagsLoader(&CopyTutorialFlags);
    SetTrofyPriceSource(&GetTrofyPrices);
    m_gameManager->LoadSettings();
    LoadObjectDescripts();
    LoadRecepts();
    m_gameManager->RegisterScreen(CDemoMenuScreen::kTypeName, &CDemoMenuScreen::Create);
    m_gameManager->RegisterScreen(CDemoChangePlayerScreen::kTypeName, &CDemoChangePlayerScreen::Create);
    m_gameManager->CreateScreen(QX::HGENS::CPublisherScreen::kTypeName, "", nullptr, kLogoHoldTimes);
    return true;
}

void CApplication::ShowScreen(const std::string& name, const std::string& layout, const THolder<QX::IScreen>& old) {
    // The old screen's last picture fades out over the new one.
    THolder<QX::HGENS::CSmoothShow> fade;
    if (old && old->GetScene()) {
        fade = new QX::HGENS::CSmoothShow();
        fade->Start(old->GetScene(), kCrossFadeMs);
    }
    m_gameManager->DestroyAllScreens();
    m_gameManager->CreateScreen(name, layout, nullptr, nullptr);
    if (fade) m_gameManager->SetEffect(THolder<QX::HGENS::IGfxEffect>(fade.Get()));
}

bool CApplication::QueryExit() {
    const THolder<QX::IScreen> top = m_gameManager ? m_gameManager->GetTopScreen() : nullptr;
    if (!top) return true;
    // One question at a time: another yes/no popup already waits for an answer.
    if (m_quitQuestion || top->GetName() == kConfirmScreen) return false;
    m_gameManager->OpenScreen(kConfirmScreen, kConfirmLayout, top->GetScene(), kQuitPhrase);
    const THolder<QX::IScreen> question = m_gameManager->GetTopScreen();
    // Nobody to ask: the window closes as it was told.
    if (!question || question == top) return true;
    m_quitQuestion = question;
    return false;
}

void CApplication::OnScreenEvent(THolder<QX::IScreen> screen) {
    if (!screen) return;
    const std::string type = screen->GetName();
    const std::string result = screen->GetResult();
    if (screen == m_quitQuestion) {
        m_quitQuestion.Reset();
        if (result == "yes") {
            m_gameManager->DestroyAllScreens();
        } else {
            m_gameManager->DestroyScreen(screen);
        }
    } else if (type == QX::HGENS::CPublisherScreen::kTypeName) {
        ShowScreen(CDemoMenuScreen::kTypeName, CDemoMenuScreen::kLayout, screen);
    } else if (type == CDemoMenuScreen::kTypeName && result == "players") {
        ShowScreen(CDemoChangePlayerScreen::kTypeName, CDemoChangePlayerScreen::kLayout, screen);
    } else if (type == CDemoMenuScreen::kTypeName && result == "quit") {
        // With no screen left the frame loop ends.
        m_gameManager->DestroyAllScreens();
    } else if (result == "back") {
        if (type == CDemoChangePlayerScreen::kTypeName) {
            ShowScreen(CDemoMenuScreen::kTypeName, CDemoMenuScreen::kLayout, screen);
        } else if (const THolder<QX::IScreen> top = m_gameManager->GetTopScreen()) {
            // A popup that has finished: the screen under it becomes the top.
            m_gameManager->DestroyScreen(top->GetName());
        }
    }
    // Other results keep their screen: it acts on them itself when it ends
    // ("new" and "remove" of the player list, an answer of a yes/no popup).
}

void CApplication::Subscribe() {
    if (m_subscribed) return;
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
    m_gameManager->GetScreenFinishedEvent().Remove(QX::MakeDelegate(this, &CApplication::OnScreenEvent));
    m_gameManager->GetLoadEvent().Remove(QX::MakeDelegate(this, &CApplication::OnLoad));
    m_gameManager->GetSaveEvent().Remove(QX::MakeDelegate(this, &CApplication::OnSave));
    m_gameManager->GetSettingsResetEvent().Remove(QX::MakeDelegate(this, &CApplication::OnNoSavedData));
    m_subscribed = false;
}

void CApplication::OnSave(QX::THolder<QX::IDataOutputStream> stream) {
    QX::WriteInt32BE(*stream, CPlayerProfiles::kVersion);
    GetPlayerProfiles()->Save(*stream);
}

void CApplication::OnLoad(QX::THolder<QX::IDataInputStream> stream) {
    CFieldReader reader(*stream);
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
