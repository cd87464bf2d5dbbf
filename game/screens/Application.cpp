#include "game/screens/Application.h"

#include <filesystem>
#include <system_error>

#include "framework/app/ScreenAbstract.h"
#include "framework/core/Delegate.h"
#include "framework/core/GameProperties.h"
#include "framework/core/StreamEncoding.h"
#include "framework/core/TextEncoding.h"
#include "framework/media/GameSound.h"
#include "framework/media/Music.h"
#include "framework/media/Scene.h"
#include "game/data/FieldReader.h"
#include "game/data/ObjectDescript.h"
#include "game/data/PlayerProfiles.h"
#include "game/data/Recept.h"
#include "game/level/Tutorial.h"
#include "game/screens/trophy/TrofyCatalogue.h"

namespace {

constexpr std::uint32_t kBackground = 0xFF3A2418;
constexpr const char* kIconResource = "107";
constexpr const char* kFirstScreen = "WelcomeScreen";
constexpr const char* kWelcomeLayout = "welcome.screen";
constexpr const char* kWelcomePart = "_idle";
// The framework's settings file in the save folder, and the copy of one
// whose profiles could not be read whole.
constexpr const wchar_t* kSettingFile = L"Setting";
constexpr const wchar_t* kUnreadSettingFile = L"Setting.unread";
constexpr const char* kSparklesLayout = "effects.sparkles";
constexpr float kSparklesBelow = 190.0f;  // pixels below the middle, under the panel
constexpr const char* kWelcomeEffect = "click_menu";
constexpr const char* kWelcomeMusic = "music_game_menu";
constexpr int kFirstMusicVolume = 60;
constexpr int kFirstSoundVolume = 100;

// The first screen until the game's own screens exist: the welcome
// animation of the resource description, played for ever in a scene of its
// own at the middle of the screen, sparkles rising from below it, a click
// as it appears and the menu music fading in.
class CWelcomeScreen : public QX::HGENS::CScreenAbstract {
public:
    CWelcomeScreen() : m_engine(hgeCreate(HGE_VERSION)) {}
    ~CWelcomeScreen() override {
        Destroy();
        m_engine->Release();
    }

    void Load(const std::string& layout, const QX::THolder<QX::HGENS::CScene>& scene, const char*) override {
        m_scene = scene ? scene : QX::THolder<QX::HGENS::CScene>(new QX::HGENS::CScene());
        const float x = static_cast<float>(m_engine->System_GetStateInt(HGE_SCREENWIDTH)) * 0.5f;
        const float y = static_cast<float>(m_engine->System_GetStateInt(HGE_SCREENHEIGHT)) * 0.5f;
        const std::string path = layout.empty() ? std::string(kWelcomeLayout) : layout;
        if (!m_scene->CreateAnimationAt(path, x, y, kWelcomePart, -1, 0.0f)) {
            m_engine->System_Log("Can't find animation \"%s\"", path.c_str());
        }
        if (!m_scene->CreateAnimationAt(kSparklesLayout, x, y + kSparklesBelow, kWelcomePart, -1, 0.0f)) {
            m_engine->System_Log("Can't find animation \"%s\"", kSparklesLayout);
        }
        QX::HGENS::CGameSound::GetInstance()->Play(kWelcomeEffect);
        QX::HGENS::GetMusic()->Play(kWelcomeMusic, true);
    }
    void Render() override {
        m_engine->Gfx_Clear(kBackground);
        if (m_scene) m_scene->Render();
    }
    bool Update(const float& dt) override {
        if (m_scene) m_scene->Update(dt);
        if (!m_engine->Input_GetKeyState(HGEK_ESCAPE)) return true;
        m_result = "escape";
        return false;
    }
    // The scene and its animations refer to each other until cleared.
    void Destroy() override {
        if (!m_scene) return;
        m_scene->Clear();
        m_scene.Reset();
    }

private:
    HGE* m_engine;
};

void CreateWelcomeScreen(QX::THolder<QX::IScreen>& screen) { screen = new CWelcomeScreen(); }

// A finished screen stays on top until its handler takes it away; with the
// last one gone the program ends.
void OnScreenFinished(QX::THolder<QX::IScreen> screen) { QX::HGENS::GetGameManager()->DestroyScreen(screen); }

}  // namespace

CApplication::CApplication(HGE* engine) : QX::HGENS::CApplication(engine) {
    m_engine->System_SetStateString(HGE_ICON, kIconResource);
}

CApplication::~CApplication() { Unsubscribe(); }

bool CApplication::Init() {
    if (!QX::HGENS::CApplication::Init()) return false;
    Subscribe();
    // Whichever player becomes current brings the tutorials still due.
    SetTutorialFlagsLoader(&CopyTutorialFlags);
    SetTrofyPriceSource(&GetTrofyPrices);
    m_gameManager->LoadSettings();
    LoadObjectDescripts();
    LoadRecepts();
    m_gameManager->RegisterScreen(kFirstScreen, &CreateWelcomeScreen);
    m_gameManager->CreateScreen(kFirstScreen, "", nullptr, nullptr);
    return true;
}

void CApplication::Subscribe() {
    if (m_subscribed) return;
    m_gameManager->GetScreenFinishedEvent().push_back(QX::MakeDelegate(&OnScreenFinished));
    m_gameManager->GetLoadEvent().push_back(QX::MakeDelegate(this, &CApplication::OnLoad));
    m_gameManager->GetSaveEvent().push_back(QX::MakeDelegate(this, &CApplication::OnSave));
    m_gameManager->GetSettingsResetEvent().push_back(QX::MakeDelegate(this, &CApplication::OnNoSavedData));
    m_subscribed = true;
}

// The game manager outlives the application, so its events must not keep
// delegates to it.
void CApplication::Unsubscribe() {
    if (!m_subscribed || !m_gameManager) return;
    m_gameManager->GetScreenFinishedEvent().Remove(QX::MakeDelegate(&OnScreenFinished));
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
