#include "game/screens/Application.h"

#include "framework/app/GameManager.h"
#include "framework/app/PublisherScreen.h"
#include "framework/app/SmoothShow.h"
#include "framework/core/Delegate.h"
#include "framework/core/GameProperties.h"
#include "framework/media/Scene.h"
#include "game/screens/DemoScreens.h"

namespace {

using QX::THolder;
using QX::HGENS::CGameManager;

constexpr const char* kIconResource = "107";
// The logos' hold times in milliseconds, by picture number.
constexpr const char* kLogoHoldTimes = "1500,1500";
constexpr float kCrossFadeMs = 1000.0f;
constexpr int kFirstMusicVolume = 60;
constexpr int kFirstSoundVolume = 100;

}  // namespace

CApplication::CApplication(HGE* engine) : QX::HGENS::CApplication(engine) {
    m_engine->System_SetStateString(HGE_ICON, kIconResource);
}

bool CApplication::Init() {
    if (!QX::HGENS::CApplication::Init()) return false;
    SubscribeEvents();
    m_gameManager->LoadSettings();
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

void CApplication::OnScreenEvent(THolder<QX::IScreen> screen) {
    if (!screen) return;
    const std::string type = screen->GetName();
    const std::string result = screen->GetResult();
    if (type == QX::HGENS::CPublisherScreen::kTypeName) {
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

void CApplication::SubscribeEvents() {
    m_gameManager->GetScreenFinishedEvent().push_back(QX::MakeDelegate(this, &CApplication::OnScreenEvent));
    m_gameManager->GetLoadEvent().push_back(QX::MakeDelegate(this, &CApplication::OnLoad));
    m_gameManager->GetSaveEvent().push_back(QX::MakeDelegate(this, &CApplication::OnSave));
    m_gameManager->GetSettingsResetEvent().push_back(QX::MakeDelegate(this, &CApplication::OnNoSavedData));
}

void CApplication::OnLoad(QX::THolder<QX::IDataInputStream> stream) {
    m_savedData.assign(stream->Remaining(), 0);
    m_savedData.resize(stream->Read(m_savedData.data(), static_cast<unsigned>(m_savedData.size())));
}

void CApplication::OnSave(QX::THolder<QX::IDataOutputStream> stream) {
    if (!m_savedData.empty()) stream->Write(m_savedData.data(), static_cast<unsigned>(m_savedData.size()));
}

// The game's own volumes for a first start (the framework's defaults are
// for any game).
void CApplication::OnNoSavedData() {
    m_savedData.clear();
    const QX::THolder<QX::CGameProperties> properties = QX::GetGameProperties();
    properties->SetInt("MusicVolume", kFirstMusicVolume);
    properties->SetInt("SoundVolume", kFirstSoundVolume);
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
