#include "tests/game/screens/trophy/TrofyFixture.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "framework/app/Application.h"
#include "framework/app/BaseControl.h"
#include "framework/app/Keyset.h"
#include "framework/app/Mouse.h"
#include "framework/core/GameProperties.h"
#include "game/data/CheatClass.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/GameFieldBase.h"
#include "game/level/Speech.h"
#include "game/level/Tutorial.h"
#include "game/screens/hint/HintScreen.h"
#include "game/screens/trophy/NewArtefactScreen.h"

namespace trofytest {

void TrofyTest::SetUp() {
    CMediaTest::SetUp();
    // The settings file goes into this test's folder.
    setenv("XDG_DATA_HOME", ByteCodeFolder().string().c_str(), 1);
    static const QX::HGENS::tagApplicationSettings kSettings{"Quendolin", true, nullptr, 1, 5};
    QX::HGENS::GetProgramState().settings = &kSettings;
    ASSERT_TRUE(hge->Resource_AttachPack(QUENDOLIN_TEST_PACK));
    LoadDescription();
    const QX::THolder<QX::CGameProperties> properties = QX::GetGameProperties();
    properties->m_width = 800;
    properties->m_height = 600;
    const QX::THolder<QX::CMouse> mouse = QX::GetMouse();
    mouse->m_x = mouse->m_y = 0;
    manager = QX::HGENS::GetGameManager();
    // As the flow does: "back" removes the finished screen.
    manager->GetScreenFinishedEvent().push_back(QX::MakeDelegate(this, &TrofyTest::OnFinished));
    manager->RegisterScreen("TrofyScreen", &CTrofyScreen::Create);
    manager->RegisterScreen("NewArtefactScreen", &CNewArtefactScreen::Create);
    manager->RegisterScreen("HintScreen", &CHintScreen::Create);
    GetPlayerProfiles()->AddPlayer(L"Ann");
    GetPlayerProfiles()->SelectPlayer(L"Ann");
    NewPlayer(0);
    GetCheatClass()->CheatEnabled = false;
    CurrentMusic.clear();
    ClearSounds();
}

void TrofyTest::TearDown() {
    for (TutorialRow& row : TutorialTable) row.Due = false;
    ResetHintState();
    TutorialState.SetField(nullptr);
    GetCheatClass()->CheatEnabled = false;
    GetPlayerProfiles()->RemovePlayer(L"Ann");
    manager->Shutdown();
    manager.Reset();
    QX::HGENS::GetProgramState().settings = nullptr;
    CMediaTest::TearDown();
}

void TrofyTest::OnFinished(QX::THolder<QX::IScreen> screen) {
    m_finished.push_back(screen->GetName() + " " + screen->GetResult());
    if (screen->GetResult() == "back") manager->DestroyScreen(screen);
    // The hint's own handler in the flow.
    if (screen->GetName() == "HintScreen" && screen->GetResult() == "escape") {
        const QX::THolder<QX::HGENS::CScene> scene = screen->GetScene();
        manager->DestroyScreen(screen);
        ShowNextTutorial(scene);
    }
}

std::vector<std::string> TrofyTest::Take() { return std::exchange(m_finished, {}); }

QX::THolder<QX::IScreen> TrofyTest::Open(const std::string& type, const std::string& layout) {
    manager->CreateScreen(type, layout, nullptr, nullptr);
    QX::THolder<QX::IScreen> screen = manager->GetTopScreen();
    if (screen) screen->Begin();
    return screen;
}

bool TrofyTest::Frame(float ms) {
    hge->Input_PrepareFrame();
    return manager->Frame(&ms);
}

void TrofyTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void TrofyTest::Press(int key) { QX::GetKeyset()->KeyState(key) = 1; }

void TrofyTest::ClickAt(int x, int y) {
    const QX::THolder<QX::CMouse> mouse = QX::GetMouse();
    mouse->m_x = x;
    mouse->m_y = y;
    for (const bool left : {false, true, false}) {
        engine->SetKeyState(HGEK_LBUTTON, left);
        Frame();
    }
}

void TrofyTest::Click(const QX::THolder<QX::IScreen>& screen, const std::string& control) {
    const QX::THolder<QX::HGENS::CBaseControl> found = screen->FindControl(control);
    ASSERT_TRUE(found) << control;
    const QX::TRect<int>& rect = found->GetClickRect();
    ClickAt((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
}

CPlayerRecord& TrofyTest::Player() { return GetPlayerProfiles()->GetCurrentPlayer(); }

void TrofyTest::NewPlayer(int money) {
    CPlayerRecord& player = Player();
    player.Reset();
    player.TrophyMoney = money;
    player.TrophyState.fill(kTrophyNotOwned);
    player.TrophyState[0] = kTrophyOwned;
    player.LevelJustWon = false;
    for (TutorialRow& row : TutorialTable) row.Due = false;
    player.TutorialDue.fill(false);
}

QX::THolder<CTrofyScreen> TrofyTest::OpenRoom() {
    const QX::THolder<QX::IScreen> screen = Open("TrofyScreen", "trofyroom.trofy");
    QX::THolder<CTrofyScreen> room(dynamic_cast<CTrofyScreen*>(screen.Get()));
    RunUntilActive();
    return room;
}

void TrofyTest::PressAt(int x, int y) {
    const QX::THolder<QX::CMouse> mouse = QX::GetMouse();
    mouse->m_x = x;
    mouse->m_y = y;
    PressKey(QX::KEY_LBUTTON);
}

void TrofyTest::PressKey(int key) { QX::CKeyset::FireKeyEvent(QX::GetKeyset()->GetKeyDownEvent(), key); }

void TrofyTest::CollectSounds() {
    for (const auto& call : engine->Sounds().Calls(::Engine::ESoundCall::StreamLoad)) m_sounds.push_back(call.name);
    engine->Sounds().ClearCalls();
}

int TrofyTest::TakeSound(const std::string& name) {
    CollectSounds();
    const std::string file = "Sound\\" + name + ".ogg";
    const auto count = std::count(m_sounds.begin(), m_sounds.end(), file);
    std::erase(m_sounds, file);
    return static_cast<int>(count);
}

void TrofyTest::ClearSounds() {
    engine->Sounds().ClearCalls();
    m_sounds.clear();
}

QX::TPoint<float> TrofyTest::IconAt(const CTrofyScreen& room, int item) {
    return room.GetCatalogue()[static_cast<std::size_t>(item)].GetIcon()->GetTransform().position;
}

}  // namespace trofytest
