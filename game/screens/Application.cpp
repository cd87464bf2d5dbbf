#include "game/screens/Application.h"

#include "framework/app/ScreenAbstract.h"
#include "framework/media/Scene.h"

namespace {

constexpr std::uint32_t kBackground = 0xFF3A2418;
constexpr const char* kIconResource = "107";
constexpr const char* kFirstScreen = "WelcomeScreen";
constexpr const char* kWelcomeLayout = "welcome.screen";
constexpr const char* kWelcomePart = "_idle";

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

}  // namespace

CApplication::CApplication(HGE* engine) : QX::HGENS::CApplication(engine) {
    m_engine->System_SetStateString(HGE_ICON, kIconResource);
}

bool CApplication::Init() {
    if (!QX::HGENS::CApplication::Init()) return false;
    m_gameManager->RegisterScreen(kFirstScreen, &CreateWelcomeScreen);
    m_gameManager->CreateScreen(kFirstScreen, "", nullptr, nullptr);
    return true;
}

QX::HGENS::CApplication* CreateApplication(HGE* engine) { return new CApplication(engine); }
