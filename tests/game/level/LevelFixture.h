#pragma once
// The level tests on the demo content pack: a headless engine with the pack
// attached and its description loaded, a current player with every tutorial
// due, and a fresh game scene for every test.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/headless/HeadlessEngine.h"
#include "framework/core/Service.h"
#include "framework/media/Resource.h"
#include "framework/media/ResourceReader.h"
#include "framework/media/Scene.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/field/GameScene.h"
#include "game/level/field/TimeOfDay.h"
#include "game/level/talk/Tutorial.h"

namespace leveltest {

class LevelTest : public testing::Test {
protected:
    void SetUp() override {
        QX::ReleaseAllServices();
        const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
        m_folder = std::filesystem::path(testing::TempDir()) /
                   ("level_" + std::string(info->name()) + "_" + std::to_string(getpid()));
        std::filesystem::remove_all(m_folder);
        engine->SetFileFolders({m_folder.string() + "/"});
        QX::HGENS::SetByteCodeFolders({m_folder.string() + "/"});
        ASSERT_TRUE(engine.Hge()->Resource_AttachPack(QUENDOLIN_TEST_PACK));
        QX::HGENS::CResource::GetInstance()->LoadDescription();
        GetPlayerProfiles()->AddPlayer(L"Ann");
        LoadTutorialFlags();
        scene = QX::THolder<QX::HGENS::CScene>(new QX::HGENS::CScene());
        SetGameScene(scene);
        engine->ClearLog();
        engine->ClearCalls();
    }
    void TearDown() override {
        ResetHintState();
        TutorialState = CTutorialState();
        if (scene) scene->Clear();
        SetGameScene(nullptr);
        scene.Reset();
        SetLocalTimeSource(nullptr);
        QX::ReleaseAllServices();
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    // The sound files asked for under that name so far.
    int SoundLoads(const std::string& name) {
        int count = 0;
        for (const auto& call : engine->Sounds().Calls(::Engine::ESoundCall::StreamLoad))
            if (call.name == "Sound\\" + name + ".ogg") ++count;
        return count;
    }

    Headless::CScopedEngine engine;
    QX::THolder<QX::HGENS::CScene> scene;

private:
    std::filesystem::path m_folder;
};

}  // namespace leveltest
