#include "framework/app/shell/GameManager.h"

#include <algorithm>
#include <vector>

#include "framework/app/shell/SettingsWriter.h"
#include "framework/core/EngineRef.h"
#include "framework/core/Service.h"
#include "framework/media/GameSound.h"
#include "framework/media/Music.h"
#include "framework/media/Resource.h"

namespace QX::HGENS {

CGameManager::CGameManager()
    : m_settingsWriter(std::make_unique<CSettingsWriter>()),
      m_music(CMusic::GetInstance()),
      m_sound(CGameSound::GetInstance()) {
    // The registry is made first so that it is released after the manager:
    // screens may still reach it while they are destroyed.
    GetResource();
}

CGameManager::~CGameManager() = default;

THolder<CGameManager> CGameManager::GetInstance() { return TService<CGameManager>::Get(); }

THolder<CGameManager> GetGameManager() { return CGameManager::GetInstance(); }

void CGameManager::RegisterScreen(const std::string& name, TScreenFactory factory) { m_registry[name] = factory; }

THolder<IScreen> CGameManager::MakeScreen(const std::string& name, const std::string& layout,
                                          const THolder<CScene>& scene, const char* extra) {
    CEngineRef engine;
    const auto it = m_registry.find(name);
    if (it == m_registry.end() || !it->second) {
        engine->System_Log("Can't find screen \"%s\"", name.c_str());
        return {};
    }
    engine->System_Log("Create screen \"%s\"", name.c_str());
    THolder<IScreen> screen;
    it->second(screen);
    if (!screen) {
        engine->System_Log("Screen \"%s\" was not created", name.c_str());
        return {};
    }
    screen->SetName(name);
    // Before the screen loads, so that handlers attached here see its whole life.
    FireScreenCreated(screen);
    screen->Load(layout, scene, extra);
    m_screens.push_back(screen);
    return screen;
}

void CGameManager::CreateScreen(const std::string& name, const std::string& layout, const THolder<CScene>& scene,
                                const char* extra) {
    MakeScreen(name, layout, scene, extra);
}

void CGameManager::OpenScreen(const std::string& name, const std::string& layout, const THolder<CScene>& scene,
                              const char* extra) {
    const THolder<IScreen> screen = MakeScreen(name, layout, scene, extra);
    // Only the screen just made is begun, never an older top of the same type.
    if (!screen || GetTopScreen() != screen) return;
    screen->SetPopup(true);
    screen->Begin();
}

void CGameManager::DestroyAllScreens() {
    // Taken off the list first: a screen's Destroy may call back into the
    // manager, and must not find the list half destroyed.
    std::list<THolder<IScreen>> screens;
    screens.swap(m_screens);
    CEngineRef engine;
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        engine->System_Log("Destroy screen \"%s\"", (*it)->GetName().c_str());
        (*it)->Destroy();
    }
}

void CGameManager::DestroyOpenScreen(std::list<THolder<IScreen>>::iterator it) {
    const THolder<IScreen> screen = *it;
    CEngineRef()->System_Log("Destroy screen \"%s\"", screen->GetName().c_str());
    screen->Destroy();
    // Destroy may have changed the list, so the screen is looked up again.
    const auto at = std::find(m_screens.begin(), m_screens.end(), screen);
    if (at != m_screens.end()) m_screens.erase(at);
}

void CGameManager::DestroyScreen(const std::string& name) {
    const auto it = std::find_if(m_screens.begin(), m_screens.end(),
                                 [&](const THolder<IScreen>& screen) { return screen->GetName() == name; });
    if (it == m_screens.end()) {
        CEngineRef()->System_Log("Can't find screen \"%s\" to destroy", name.c_str());
        return;
    }
    DestroyOpenScreen(it);
}

void CGameManager::DestroyScreen(const THolder<IScreen>& screen) {
    const auto it = std::find(m_screens.begin(), m_screens.end(), screen);
    if (it == m_screens.end()) {
        CEngineRef()->System_Log("Can't find screen \"%s\" to destroy", screen ? screen->GetName().c_str() : "");
        return;
    }
    DestroyOpenScreen(it);
}

THolder<IScreen> CGameManager::FindScreen(const std::string& name) {
    for (const THolder<IScreen>& screen : m_screens) {
        if (screen->GetName() == name) return screen;
    }
    return {};
}

THolder<IScreen> CGameManager::GetTopScreen() { return m_screens.empty() ? THolder<IScreen>() : m_screens.back(); }

bool CGameManager::UpdateScreens(const float* milliseconds) {
    const THolder<IScreen> finished = GetTopScreen();
    if (!finished) return false;
    if (finished->Update(*milliseconds)) return true;
    // The handlers destroy the finished screen (alone or with all others) and
    // open the next; this holder keeps it alive until the step is over.
    FireScreenFinished(finished);
    finished->End();
    const THolder<IScreen> next = GetTopScreen();
    if (!next) return false;
    // The next screen starts and moves in the same frame.
    next->Begin();
    next->Update(*milliseconds);
    return true;
}

bool CGameManager::Frame(const float* milliseconds) {
    LogFinishedSaves();
    if (m_music) m_music->Update(*milliseconds);
    if (m_sound) m_sound->Update(*milliseconds);
    if (m_screens.empty()) return false;
    if (!UpdateScreens(milliseconds)) return false;

    m_renderer.Update(milliseconds);
    m_renderer.BeginFrame();
    if (const THolder<IScreen> top = GetTopScreen()) top->Render();
    m_renderer.RenderOverlay();
    m_renderer.EndFrame();
    return true;
}

void CGameManager::Shutdown() {
    // The service's own holder may hold the last reference.
    const auto keepAlive = QX::KeepAlive(this);
    m_music.Reset();
    m_sound.Reset();
    DestroyAllScreens();
    TService<CGameManager>::Release();
}

}  // namespace QX::HGENS
