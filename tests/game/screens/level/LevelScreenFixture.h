#pragma once
// The level screen and the screens over it on the demo content pack: a
// headless engine with the pack's description loaded, the current player
// Ann with no tutorial due, the game manager with the real level screens
// registered, and a journal of the screens created and finished.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/shell/GameManager.h"
#include "framework/app/shell/Keyset.h"
#include "framework/app/screens/MenuScreenAbstract.h"
#include "framework/core/GameProperties.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/talk/Tutorial.h"
#include "game/screens/level/GameScreen.h"
#include "game/screens/level/LoseScreen.h"
#include "game/screens/level/NewReceptScreen.h"
#include "game/screens/level/StatisticScreen.h"
#include "tests/game/level/LevelFixture.h"

namespace levelscreens {

// The level screen on a field the test hands it, in place of the one the
// level type makes.
class CTestGameScreen : public CGameScreen {
public:
    static void Create(QX::THolder<QX::IScreen>& screen) { screen = new CTestGameScreen(); }
    void PlayOn(const FieldHolder& field) {
        if (m_field) m_field->Clear();
        m_field = field;
        m_unplayable = false;
        m_step = &CGameScreen::StepLevel;
    }
};

// A screen that only waits: what the new-ingredient screen is to the level.
class CWaitingScreen : public QX::HGENS::CMenuScreenAbstract {
public:
    static void Create(QX::THolder<QX::IScreen>& screen) { screen = new CWaitingScreen(); }
};

class LevelScreenTest : public leveltest::LevelTest {
protected:
    void SetUp() override {
        created.clear();
        finished.clear();
        LevelTest::SetUp();
        Ann().TutorialDue.fill(false);
        CopyTutorialFlags(Ann().TutorialDue);
        manager = QX::HGENS::GetGameManager();
        manager->RegisterScreen("GameScreen", &CTestGameScreen::Create);
        manager->RegisterScreen("StatisticScreen", &CStatisticScreen::Create);
        manager->RegisterScreen("LoseScreen", &CLoseScreen::Create);
        manager->RegisterScreen("NewReceptScreen", &CNewReceptScreen::Create);
        manager->RegisterScreen("NewIngridientScreen", &CWaitingScreen::Create);
        manager->GetScreenCreatedEvent().push_back(QX::MakeDelegate(this, &LevelScreenTest::OnCreated));
        manager->GetScreenFinishedEvent().push_back(QX::MakeDelegate(this, &LevelScreenTest::OnFinished));
    }
    void TearDown() override {
        if (manager) {
            manager->GetScreenCreatedEvent().Remove(QX::MakeDelegate(this, &LevelScreenTest::OnCreated));
            manager->GetScreenFinishedEvent().Remove(QX::MakeDelegate(this, &LevelScreenTest::OnFinished));
            manager->DestroyAllScreens();
            manager.Reset();
        }
        LevelTest::TearDown();
    }

    static CPlayerRecord& Ann() { return GetPlayerProfiles()->GetCurrentPlayer(); }
    static QX::CGameProperties& Props() { return *QX::GetGameProperties(); }

    // The level screen as the flow opens it, begun, and run until active
    // when asked.
    CTestGameScreen* OpenLevel(int levelType, bool run = true) {
        Props().SetInt("level_type", levelType);
        manager->CreateScreen("GameScreen", "interfaces.interface", nullptr, nullptr);
        const QX::THolder<QX::IScreen> top = manager->GetTopScreen();
        if (!top || top->GetName() != "GameScreen") return nullptr;
        top->Begin();
        if (run) RunFrames(3);
        return dynamic_cast<CTestGameScreen*>(top.Get());
    }
    void RunFrames(int count, float ms = 20.0f) {
        for (int i = 0; i < count; ++i) manager->Frame(&ms);
    }
    static void Press(int key) {
        const QX::THolder<QX::CKeyset> keyset = QX::GetKeyset();
        keyset->KeyState(key) = 1;
        QX::CKeyset::FireKeyEvent(keyset->GetKeyDownEvent(), key);
    }
    // The top screen's name and its layout's animation, "name layout".
    std::string Top() {
        const QX::THolder<QX::IScreen> top = manager->GetTopScreen();
        if (!top) return "";
        const QX::AnimationHolder root = top->GetAnimation();
        const char* layout = root ? root->GetName() : nullptr;
        return top->GetName() + " " + (layout ? layout : "");
    }
    bool Logged(const std::string& part) {
        for (const std::string& line : engine->LogLines())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    QX::THolder<QX::HGENS::CGameManager> manager;
    std::vector<std::string> created;
    // "name result" of each finished screen.
    std::vector<std::string> finished;

private:
    void OnCreated(QX::THolder<QX::IScreen> screen) { created.push_back(screen->GetName()); }
    void OnFinished(QX::THolder<QX::IScreen> screen) {
        finished.push_back(screen->GetName() + " " + screen->GetResult());
    }
};

}  // namespace levelscreens
