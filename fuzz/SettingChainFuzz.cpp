// Feeds the whole chain of the settings file arbitrary "Setting" files: the
// framework's four values, the game's version check and profiles, the copy
// of a file not read whole, and the save at quit. What the game saves must
// load back whole, leaving no copy.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/headless/HeadlessEngine.h"
#include "framework/app/shell/GameManager.h"
#include "framework/core/Delegate.h"
#include "framework/core/Service.h"
#include "game/data/PlayerProfiles.h"
#include "game/screens/Application.h"

namespace {

std::string g_folder;

void RemoveFolder() {
    std::error_code error;
    std::filesystem::remove_all(g_folder, error);
}

::CApplication& Application() {
    static ::CApplication* application = [] {
        char folder[] = "/tmp/quendolin-fuzz-chain-XXXXXX";
        if (!mkdtemp(folder)) std::abort();
        g_folder = folder;
        std::atexit(&RemoveFolder);
        setenv("XDG_DATA_HOME", folder, 1);
        QX::HGENS::GetProgramState().settings = &GameStartupSettings();
        HGE* hge = hgeCreate(HGE_VERSION);
        hge->System_Initiate();
        auto* made = new ::CApplication(hge);
        // The subscriptions the game's start makes, without the rest of it.
        const QX::THolder<QX::HGENS::CGameManager> manager = QX::HGENS::GetGameManager();
        manager->GetLoadEvent().push_back(QX::MakeDelegate(made, &::CApplication::OnLoad));
        manager->GetSaveEvent().push_back(QX::MakeDelegate(made, &::CApplication::OnSave));
        manager->GetSettingsResetEvent().push_back(QX::MakeDelegate(made, &::CApplication::OnNoSavedData));
        return made;
    }();
    return *application;
}

bool Exists(const std::string& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Application();
    const std::string setting = g_folder + "/Quendolin/Setting";
    const std::string unread = setting + ".unread";
    const QX::THolder<QX::HGENS::CGameManager> manager = QX::HGENS::GetGameManager();
    manager->GetSavePath(L"Setting");  // makes the folder
    std::FILE* file = std::fopen(setting.c_str(), "wb");
    if (!file) std::abort();
    if (size != 0 && std::fwrite(data, 1, size, file) != size) std::abort();
    std::fclose(file);
    std::remove(unread.c_str());

    QX::TService<CPlayerProfiles>::Release();
    manager->LoadSettings();
    manager->SaveSettings();
    manager->WaitForSaves();
    std::remove(unread.c_str());
    QX::TService<CPlayerProfiles>::Release();
    manager->LoadSettings();
    if (Exists(unread)) std::abort();
    if (Headless::CHeadlessEngine* engine = Headless::Engine()) engine->ClearLog();
    return 0;
}
