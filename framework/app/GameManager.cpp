/*
 * Keeps one shared game manager, made on the first request; after a release, the next request
 * makes a new one. Its frame step always asks to go on.
 */
#include "framework/app/GameManager.h"

namespace QX::HGENS {
namespace {
THolder<CGameManager>& Instance() {
    static THolder<CGameManager> instance;
    return instance;
}
}  // namespace

bool CGameManager::Frame(float) { return true; }
void CGameManager::Shutdown() {}
void CGameManager::SaveSettings() {}

THolder<CGameManager> GetGameManager() {
    auto& instance = Instance();
    if (!instance) instance = MakeHolder<CGameManager>();
    return instance;
}

void ReleaseGameManager() { Instance().Reset(); }

}  // namespace QX::HGENS
