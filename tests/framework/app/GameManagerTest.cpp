/*
 * Runs the game manager over screens that journal their calls, and compares exact lists of those
 * lines, of the engine's log and of its drawing calls. The screens share one Journal, so a test
 * clears it where its comparison is to start; ids such as "A#1" count screens in order of
 * creation. A frame updates the top screen, and when that returns false it raises the finished
 * event, ends the screen, and begins and updates whatever is then on top before drawing. The
 * "Deleted" lines show when the last holder of a screen lets go.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/app/shell/GameManager.h"
#include "framework/app/effects/NoneEffect.h"
#include "framework/core/EngineRef.h"
#include "framework/core/Service.h"
#include "framework/media/Resource.h"
#include "framework/media/ResourceCache.h"
#include "tests/framework/app/AppTestSupport.h"

namespace {

using QX::THolder;
using QX::Testing::CTestScreen;
using QX::Testing::Journal;
using Lines = std::vector<std::string>;

// The cast is unchecked and needs a screen made as a CTestScreen or a class derived from it. The
// pointer owns nothing, so the screen must be held elsewhere while it is used.
CTestScreen* AsTest(const THolder<QX::IScreen>& screen) { return static_cast<CTestScreen*>(screen.Get()); }

class GameManagerTest : public QX::Testing::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Both names share one factory, so a screen learns its name only after construction; that
        // is why its first journal line starts with "test#1" and later ones with "A#1".
        manager->RegisterScreen("A", &QX::Testing::CreateTestScreen);
        manager->RegisterScreen("B", &QX::Testing::CreateTestScreen);
    }

    // Clears the journal and the engine's calls so that both hold this frame alone, but not the
    // log, which still has the lines from opening the screens. The result is false when no screen
    // is left.
    bool RunFrame(float ms = 16.0f) {
        Journal().clear();
        engine->ClearCalls();
        return manager->Frame(&ms);
    }

    // Runs `action` on every finished screen, from the finished event.
    template <class F>
    void OnFinished(F action) {
        // Call this once per test: each call adds another delegate but replaces the single action,
        // so after a second call the new action would run twice for each finished screen.
        onFinished = action;
        manager->GetScreenFinishedEvent().push_back(QX::MakeDelegate(this, &GameManagerTest::Finished));
    }
    // The line is written before the action runs, so whatever the action does to the screens is
    // journaled after it.
    void Finished(THolder<QX::IScreen> screen) {
        Journal().push_back("finished event " + AsTest(screen)->Id());
        onFinished(screen);
    }
    std::function<void(const THolder<QX::IScreen>&)> onFinished;
};

TEST_F(GameManagerTest, CreateNamesAnnouncesLoadsAndStacksWithoutBeginning) {
    struct Created {
        void OnCreated(THolder<QX::IScreen> screen) { Journal().push_back("created event " + screen->GetName()); }
    } created;
    manager->GetScreenCreatedEvent().push_back(QX::MakeDelegate(&created, &Created::OnCreated));
    manager->CreateScreen("A", "main_menu.main_menu", nullptr, "extra");
    // The created event comes between naming and loading: a listener can read the screen's name,
    // but its layout is not loaded yet.
    EXPECT_EQ(Journal(), (Lines{"test#1 SetName A", "created event A", "A#1 Load main_menu.main_menu extra"}));
    EXPECT_EQ(engine->LogLines(), (Lines{"Create screen \"A\""}));
    EXPECT_EQ(manager->GetTopScreen()->GetName(), "A");
    EXPECT_FALSE(manager->GetTopScreen()->IsPopup());

    Journal().clear();
    manager->OpenScreen("B", "main_menu.options_screen", nullptr, nullptr);
    // Opening is creating plus two steps, SetPopup and Begin. The null last argument adds no word
    // to the Load line.
    EXPECT_EQ(Journal(), (Lines{"test#2 SetName B", "created event B", "B#2 Load main_menu.options_screen",
                                "B#2 SetPopup 1", "B#2 Begin"}));
    EXPECT_EQ(manager->GetTopScreen()->GetName(), "B");
}

TEST_F(GameManagerTest, RegisteringANameTwiceKeepsTheSecondFactory) {
    manager->RegisterScreen("A", &QX::Testing::CreateOtherTestScreen);
    manager->CreateScreen("A", "x.y", nullptr, nullptr);
    EXPECT_EQ(Journal().front(), "other#1 SetName A");
}

TEST_F(GameManagerTest, UnknownTypeIsLoggedAndChangesNothing) {
    manager->OpenScreen("A", "x.y", nullptr, nullptr);
    Journal().clear();
    engine->ClearLog();
    manager->OpenScreen("Missing", "x.y", nullptr, nullptr);
    EXPECT_EQ(engine->LogLines(), (Lines{"Can't find screen \"Missing\""}));
    EXPECT_TRUE(Journal().empty());  // no begin on the old top
    EXPECT_EQ(AsTest(manager->GetTopScreen())->Id(), "A#1");
}

TEST_F(GameManagerTest, FrameUpdatesAndDrawsOnlyTheTopScreen) {
    manager->CreateScreen("A", "x.y", nullptr, nullptr);
    manager->OpenScreen("B", "x.y", nullptr, nullptr);
    EXPECT_TRUE(RunFrame(20.0f));
    EXPECT_EQ(Journal(), (Lines{"B#2 Update 20", "B#2 Render"}));
    // The test screens draw nothing, so the list shows just the frame's own calls: begin, view
    // transform, end.
    EXPECT_EQ(QX::Testing::CallNames(*engine), (Lines{"BeginScene 0", "SetTransform 0 0 0 0 0 1 1", "EndScene"}));
}

TEST_F(GameManagerTest, NextScreenIsBegunUpdatedAndDrawnInTheFrameTheTopFinishes) {
    manager->OpenScreen("A", "x.y", nullptr, nullptr);
    // Scripts the results of the coming updates, used up in order; once the list is empty an
    // update no longer finishes the screen.
    AsTest(manager->GetTopScreen())->updates = {false};
    OnFinished([&](const THolder<QX::IScreen>& screen) {
        manager->DestroyScreen(screen);
        manager->OpenScreen("B", "b.layout", nullptr, nullptr);
    });
    EXPECT_TRUE(RunFrame());
    // B#2 begins twice: once from OpenScreen inside the finished event, and once from the frame,
    // which begins whatever screen is on top after a finish.
    EXPECT_EQ(Journal(), (Lines{"A#1 Update 16 finished", "finished event A#1", "A#1 Destroy", "test#2 SetName B",
                                "B#2 Load b.layout", "B#2 SetPopup 1", "B#2 Begin",
                                // ended although destroyed; the step's own holder keeps it alive
                                "A#1 End", "B#2 Begin", "B#2 Update 16", "A#1 Deleted", "B#2 Render"}));
    EXPECT_EQ(engine->LogLines(), (Lines{"Create screen \"A\"", "Destroy screen \"A\"", "Create screen \"B\""}));
}

TEST_F(GameManagerTest, ProgramEndsWhenTheLastScreenFinishesAndIsDestroyed) {
    manager->OpenScreen("A", "x.y", nullptr, nullptr);
    // The first false finishes the screen, the second is used by the repeated update in the same
    // frame. That second finish raises no event there, and the frame still draws and returns true.
    AsTest(manager->GetTopScreen())->updates = {false, false};
    bool destroy = false;
    OnFinished([&](const THolder<QX::IScreen>& screen) {
        if (destroy) manager->DestroyScreen(screen);
    });
    // Nothing removed it: the same screen is begun and updated again.
    EXPECT_TRUE(RunFrame());
    EXPECT_EQ(Journal(), (Lines{"A#1 Update 16 finished", "finished event A#1", "A#1 End", "A#1 Begin",
                                "A#1 Update 16 finished", "A#1 Render"}));
    destroy = true;
    AsTest(manager->GetTopScreen())->updates = {false};
    EXPECT_FALSE(RunFrame());
    EXPECT_EQ(Journal(), (Lines{"A#1 Update 16 finished", "finished event A#1", "A#1 Destroy", "A#1 End",
                                "A#1 Deleted"}));
    EXPECT_TRUE(QX::Testing::CallNames(*engine).empty());  // nothing drawn
    EXPECT_FALSE(RunFrame());           // and nothing more to do
    EXPECT_TRUE(Journal().empty());
}

TEST_F(GameManagerTest, TwoScreensOfOneTypeFindAndDestroyByNameTakeTheLowerOne) {
    manager->CreateScreen("A", "x.y", nullptr, nullptr);
    manager->OpenScreen("A", "x.y", nullptr, nullptr);
    EXPECT_EQ(AsTest(manager->FindScreen("A"))->Id(), "A#1");
    Journal().clear();
    manager->DestroyScreen("A");
    // Destroying by name outside a frame calls no End, and with no other holder the screen is
    // deleted at once.
    EXPECT_EQ(Journal(), (Lines{"A#1 Destroy", "A#1 Deleted"}));
    EXPECT_EQ(AsTest(manager->GetTopScreen())->Id(), "A#2");
    engine->ClearLog();
    manager->DestroyScreen("Missing");
    EXPECT_EQ(engine->LogLines(), (Lines{"Can't find screen \"Missing\" to destroy"}));
}

// A finished screen is destroyed by identity: of two open screens of one
// type, the one below survives and takes over in the same frame.
TEST_F(GameManagerTest, FinishedScreenIsDestroyedByIdentity) {
    manager->OpenScreen("A", "x.y", nullptr, nullptr);
    manager->OpenScreen("A", "x.y", nullptr, nullptr);
    AsTest(manager->GetTopScreen())->updates = {false};
    OnFinished([&](const THolder<QX::IScreen>& screen) { manager->DestroyScreen(screen); });
    EXPECT_TRUE(RunFrame());
    EXPECT_EQ(Journal(), (Lines{"A#2 Update 16 finished", "finished event A#2", "A#2 Destroy", "A#2 End",
                                "A#1 Begin", "A#1 Update 16", "A#2 Deleted", "A#1 Render"}));
    EXPECT_EQ(AsTest(manager->GetTopScreen())->Id(), "A#1");
}

TEST_F(GameManagerTest, DestroyAllGoesFromTheTopDownAndShutdownEndsTheService) {
    manager->CreateScreen("A", "x.y", nullptr, nullptr);
    manager->CreateScreen("B", "x.y", nullptr, nullptr);
    Journal().clear();
    engine->ClearLog();
    manager->DestroyAllScreens();
    // Deletion lags behind the Destroy calls: both screens are still alive until the last Destroy
    // has run.
    EXPECT_EQ(Journal(), (Lines{"B#2 Destroy", "A#1 Destroy", "A#1 Deleted", "B#2 Deleted"}));
    EXPECT_EQ(engine->LogLines(), (Lines{"Destroy screen \"B\"", "Destroy screen \"A\""}));
    EXPECT_FALSE(manager->GetTopScreen());
    EXPECT_FALSE(RunFrame());

    manager->CreateScreen("A", "x.y", nullptr, nullptr);
    Journal().clear();
    // The test's own holder keeps the old manager alive after Shutdown, so a new one cannot take
    // its address and the comparison below is sound.
    QX::HGENS::CGameManager* const old = manager.Get();
    manager->Shutdown();
    EXPECT_EQ(Journal(), (Lines{"A#3 Destroy", "A#3 Deleted"}));
    EXPECT_EQ(manager->GetRefCount(), 1);  // only the test's holder is left
    EXPECT_NE(QX::HGENS::GetGameManager().Get(), old);
}

// An effect that counts its updates. With 2 frames, the first update leaves 1 and the effect is
// drawn; the second leaves 0 and it is dropped before drawing, so it overlays a single frame.
struct TestEffect : QX::HGENS::IGfxEffect {
    explicit TestEffect(int frames) : framesLeft(frames) {}
    ~TestEffect() override { Journal().push_back("effect deleted"); }
    // Begins on the screen without a view transform.
    void BeginFrame() override {
        Journal().push_back("effect BeginFrame");
        // With an effect set, its BeginFrame replaces the manager's own start of the frame, so it
        // has to begin the scene that the manager later ends.
        QX::CEngineRef()->Gfx_BeginScene(0);
    }
    void Render() override { Journal().push_back("effect Render"); }
    bool IsFinished() override { return framesLeft <= 0; }
    void Update(const float* dt) override {
        --framesLeft;
        Journal().push_back("effect Update " + std::to_string(static_cast<int>(*dt)));
    }
    int framesLeft;
};

TEST_F(GameManagerTest, EffectBeginsAndOverlaysTheFrameUntilItHasFinished) {
    manager->OpenScreen("A", "x.y", nullptr, nullptr);
    manager->SetEffect(THolder<QX::HGENS::IGfxEffect>(new TestEffect(2)));
    EXPECT_TRUE(RunFrame());
    EXPECT_EQ(Journal(),
              (Lines{"A#1 Update 16", "effect Update 16", "effect BeginFrame", "A#1 Render", "effect Render"}));
    EXPECT_EQ(QX::Testing::CallNames(*engine), (Lines{"BeginScene 0", "EndScene"}));
    // Finished after its update: dropped in that frame, which begins normally.
    EXPECT_TRUE(RunFrame());
    EXPECT_EQ(Journal(), (Lines{"A#1 Update 16", "effect Update 16", "effect deleted", "A#1 Render"}));
    EXPECT_EQ(QX::Testing::CallNames(*engine), (Lines{"BeginScene 0", "SetTransform 0 0 0 0 0 1 1", "EndScene"}));

    // The finished effect is already gone; resetting with none set leaves the normal frame as it
    // was.
    manager->ResetEffect();
    EXPECT_TRUE(RunFrame());
    EXPECT_EQ(QX::Testing::CallNames(*engine), (Lines{"BeginScene 0", "SetTransform 0 0 0 0 0 1 1", "EndScene"}));
}

TEST_F(GameManagerTest, EventsAndFlag) {
    QX::Testing::CManagerListener listener(*manager);
    manager->Pause();
    manager->FireChar(L'\x00E9');
    manager->Resume();
    manager->CreateScreen("A", "x.y", nullptr, nullptr);
    manager->FireScreenResult(manager->GetTopScreen());
    // The character arrives as its code: 0xE9 is 14 * 16 + 9 = 233.
    EXPECT_EQ(listener.heard, (Lines{"pause", "char 233", "resume", "result A"}));

    EXPECT_FALSE(manager->IsFlagRaised());
    manager->RaiseFlag();
    EXPECT_TRUE(manager->IsFlagRaised());
}

// Screens are destroyed with the game manager, and may still reach the
// registry and the texture cache then.
TEST_F(GameManagerTest, ReleasingTheServicesEndsTheScreensWhileTheRegistryAndCacheStand) {
    // A derived destructor runs before its base's, so the witness notes the state of the services
    // just before the "Deleted" line. Find answers null for a service that is gone, which lets it
    // look without creating one.
    struct CWitness : CTestScreen {
        CWitness() : CTestScreen("witness") {}
        ~CWitness() override {
            Journal().push_back(std::string("registry ") +
                                (QX::TService<QX::HGENS::CResource>::Find() ? "up" : "gone") + ", cache " +
                                (QX::TService<QX::HGENS::CResourceCache>::Find() ? "up" : "gone"));
        }
    };
    manager->RegisterScreen("W", [](THolder<QX::IScreen>& screen) { screen = new CWitness(); });
    manager->CreateScreen("W", "x.y", nullptr, nullptr);
    // Gives up the test's holder, so that releasing the services drops the last reference to the
    // manager and its screens go at that moment.
    manager.Reset();
    Journal().clear();
    QX::ReleaseAllServices();
    EXPECT_EQ(Journal(), (Lines{"registry up, cache up", "W#1 Deleted"}));
    EXPECT_EQ(QX::TService<QX::HGENS::CResource>::Find(), nullptr);
    EXPECT_EQ(QX::TService<QX::HGENS::CResourceCache>::Find(), nullptr);
}

}  // namespace
