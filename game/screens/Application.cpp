#include "game/screens/Application.h"

#include "framework/app/ScreenAbstract.h"
#include "framework/core/Delegate.h"
#include "framework/core/GameProperties.h"
#include "framework/media/Scene.h"

namespace {

constexpr std::uint32_t kBackground = 0xFF3A2418;
constexpr const char* kIconResource = "107";
constexpr const char* kFirstScreen = "WelcomeScreen";
constexpr const char* kWelcomeLayout = "welcome.screen";
constexpr const char* kWelcomePart = "_idle";
constexpr int kFirstMusicVolume = 60;
constexpr int kFirstSoundVolume = 100;

// The first screen until the game's own screens exist: the welcome
// animation of the resource description, played for ever in a scene of its
// own at the middle of the screen.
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

bool CApplication::Init() {
    if (!QX::HGENS::CApplication::Init()) return false;
    SubscribeEvents();
    m_gameManager->LoadSettings();
    m_gameManager->RegisterScreen(kFirstScreen, &CreateWelcomeScreen);
    m_gameManager->CreateScreen(kFirstScreen, "", nullptr, nullptr);
    return true;
}

void CApplication::SubscribeEvents() {
    m_gameManager->GetScreenFinishedEvent().push_back(QX::MakeDelegate(&OnScreenFinished));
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
