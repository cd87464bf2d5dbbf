#include "game/screens/Application.h"

#include "framework/app/Screen.h"
#include "framework/core/Delegate.h"
#include "framework/core/GameProperties.h"
#include "framework/media/Font.h"
#include "framework/media/Resource.h"

namespace {

constexpr std::uint32_t kBackground = 0xFF3A2418;
constexpr const char* kIconResource = "107";
constexpr const char* kFirstScreen = "BlankScreen";
constexpr const char* kGreetingFont = "main";
constexpr const char* kGreetingKey = "interfaces.hello";
constexpr int kFirstMusicVolume = 60;
constexpr int kFirstSoundVolume = 100;

// The first screen until the game's own screens exist.
class CBlankScreen : public QX::IScreen {
public:
    CBlankScreen() : m_engine(hgeCreate(HGE_VERSION)) {
        QX::THolder<QX::IResource> registry = QX::HGENS::GetResource();
        m_font = registry->GetFontByName(kGreetingFont);
        m_greeting = registry->GetText(kGreetingKey);
        // Mode 0: alpha blending in opaque white.
        if (m_font) m_font->SetBlendMode(0);
    }
    ~CBlankScreen() override { m_engine->Release(); }

    void Load(const std::string&, const QX::THolder<QX::HGENS::CScene>&, const char*) override {}
    void Render() override {
        m_engine->Gfx_Clear(kBackground);
        if (!m_font) return;
        const float x = static_cast<float>(m_engine->System_GetStateInt(HGE_SCREENWIDTH)) * 0.5f;
        const float y = static_cast<float>(m_engine->System_GetStateInt(HGE_SCREENHEIGHT)) * 0.5f;
        m_font->RenderAt(x, y - m_font->GetHeight(), m_greeting.c_str(), QX::kAlignCenter);
    }
    const std::string& GetResult() override { return m_result; }
    const std::string& GetName() override { return m_name; }
    void SetName(const std::string& name) override { m_name = name; }
    bool Update(const float&) override {
        if (!m_engine->Input_GetKeyState(HGEK_ESCAPE)) return true;
        m_result = "escape";
        return false;
    }
    void Begin() override {}
    void End() override {}
    void Destroy() override {}
    bool IsPopup() override { return false; }
    void SetPopup(bool) override {}

private:
    HGE* m_engine;
    QX::THolder<QX::IFont> m_font;
    std::wstring m_greeting;
    std::string m_name;
    std::string m_result;
};

// No scene of its own: the screen draws straight to the frame. Kept for the
// whole run and never destroyed, so the scene type need not be complete here.
const QX::THolder<QX::HGENS::CScene>& NoScene() {
    static const auto* const empty = new QX::THolder<QX::HGENS::CScene>();
    return *empty;
}

void CreateBlankScreen(QX::THolder<QX::IScreen>& screen) { screen = new CBlankScreen(); }

}  // namespace

CApplication::CApplication(HGE* engine) : QX::HGENS::CApplication(engine) {
    m_engine->System_SetStateString(HGE_ICON, kIconResource);
}

bool CApplication::Init() {
    if (!QX::HGENS::CApplication::Init()) return false;
    SubscribeEvents();
    m_gameManager->LoadSettings();
    m_gameManager->RegisterScreen(kFirstScreen, &CreateBlankScreen);
    m_gameManager->CreateScreen(kFirstScreen, "", NoScene(), nullptr);
    return true;
}

void CApplication::SubscribeEvents() {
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
