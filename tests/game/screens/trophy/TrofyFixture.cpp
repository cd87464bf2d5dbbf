/*
 * Shows the trophy room to a test and sends presses straight to the key listeners. SetUp registers
 * the screens and brings the player Ann to a known state, after which OpenRoom returns the settled
 * room. Sounds move from the engine's call log into m_sounds, where TakeSound counts and removes
 * them by name. The tutorial rows, hint state and cheat flag outlive a single test, so TearDown
 * resets them.
 */
#include "tests/game/screens/trophy/TrofyFixture.h"

#include <algorithm>

#include "framework/app/shell/Keyset.h"
#include "framework/app/shell/Mouse.h"
#include "framework/media/Scene.h"
#include "game/data/CheatClass.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/field/GameFieldBase.h"
#include "game/level/talk/Speech.h"
#include "game/level/talk/Tutorial.h"
#include "game/screens/hint/HintScreen.h"
#include "game/screens/trophy/NewArtefactScreen.h"

namespace trofytest {

void TrofyTest::LoadContent() {
    ASSERT_TRUE(hge->Resource_AttachPack(QUENDOLIN_TEST_PACK));
    LoadDescription();
}

void TrofyTest::SetUp() {
    MenuTest::SetUp();
    manager->GetScreenFinishedEvent().push_back(QX::MakeDelegate(this, &TrofyTest::OnFinished));
    manager->RegisterScreen("TrofyScreen", &CTrofyScreen::Create);
    manager->RegisterScreen("NewArtefactScreen", &CNewArtefactScreen::Create);
    manager->RegisterScreen("HintScreen", &CHintScreen::Create);
    GetPlayerProfiles()->AddPlayer(L"Ann");
    GetPlayerProfiles()->SelectPlayer(L"Ann");
    // Needs Ann selected first, as it writes to the current player's record.
    NewPlayer(0);
    GetCheatClass()->CheatEnabled = false;
    CurrentMusic.clear();
    // Comes last, so that sounds requested during the set-up are not counted by a test.
    ClearSounds();
}

void TrofyTest::TearDown() {
    for (TutorialRow& row : TutorialTable) row.Due = false;
    ResetHintState();
    TutorialState.SetField(nullptr);
    GetCheatClass()->CheatEnabled = false;
    GetPlayerProfiles()->RemovePlayer(L"Ann");
    MenuTest::TearDown();
}

void TrofyTest::OnFinished(QX::THolder<QX::IScreen> screen) {
    // Only a hint closed with "escape" is handled here; other finished screens are left as they
    // are.
    if (screen->GetName() != "HintScreen" || screen->GetResult() != "escape") return;
    // Fetched before the hint is destroyed, because the next tutorial is shown over the same
    // scene.
    const QX::THolder<QX::HGENS::CScene> scene = screen->GetScene();
    manager->DestroyScreen(screen);
    ShowNextTutorial(scene);
}

CPlayerRecord& TrofyTest::Player() { return GetPlayerProfiles()->GetCurrentPlayer(); }

void TrofyTest::NewPlayer(int money) {
    CPlayerRecord& player = Player();
    player.Reset();
    player.TrophyMoney = money;
    player.TrophyState.fill(kTrophyNotOwned);
    player.TrophyState[0] = kTrophyOwned;
    player.LevelJustWon = false;
    // A tutorial can be due in the shared table and in the player's record, so both are cleared.
    for (TutorialRow& row : TutorialTable) row.Due = false;
    player.TutorialDue.fill(false);
}

QX::THolder<CTrofyScreen> TrofyTest::OpenRoom() {
    const QX::THolder<QX::IScreen> screen = Open("TrofyScreen", "trofyroom.trofy");
    // The cast gives null if the screen is of another type, and the test then receives an empty
    // holder.
    QX::THolder<CTrofyScreen> room(dynamic_cast<CTrofyScreen*>(screen.Get()));
    RunUntilSettled();
    return room;
}

void TrofyTest::PressAt(int x, int y) {
    const QX::THolder<QX::CMouse> mouse = QX::GetMouse();
    // The position is set before the press, so listeners that read the mouse find it there. No
    // frame is run and no release is sent.
    mouse->m_x = x;
    mouse->m_y = y;
    PressKey(QX::KEY_LBUTTON);
}

void TrofyTest::PressKey(int key) { QX::CKeyset::FireKeyEvent(QX::GetKeyset()->GetKeyDownEvent(), key); }

void TrofyTest::CollectSounds() {
    for (const auto& call : engine->Sounds().Calls(::Engine::ESoundCall::StreamLoad)) m_sounds.push_back(call.name);
    // Cleared once copied, or the next call would count the same sounds again.
    engine->Sounds().ClearCalls();
}

int TrofyTest::TakeSound(const std::string& name) {
    CollectSounds();
    const std::string file = "Sound\\" + name + ".ogg";
    const auto count = std::count(m_sounds.begin(), m_sounds.end(), file);
    // Removes this name only; other sounds wait for their own call. After two starts of one sound
    // the first call returns 2 and the next 0.
    std::erase(m_sounds, file);
    return static_cast<int>(count);
}

void TrofyTest::ClearSounds() {
    engine->Sounds().ClearCalls();
    m_sounds.clear();
}

QX::TPoint<float> TrofyTest::IconAt(const CTrofyScreen& room, int item) {
    // The item must be a valid catalogue index and have an icon, as it does in an opened room.
    return room.GetCatalogue()[static_cast<std::size_t>(item)].GetIcon()->GetTransform().position;
}

}  // namespace trofytest
