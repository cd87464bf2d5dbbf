// The tutorial hint overlay: its pulse, the highlight it takes from the
// tutorial state, its hit test, and closing at once from inside its own key
// listener.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/app/shell/Keyset.h"
#include "framework/core/Delegate.h"
#include "framework/media/Scene.h"
#include "game/level/talk/Tutorial.h"
#include "game/screens/hint/HintScreen.h"
#include "tests/game/screens/trophy/TrofyFixture.h"

namespace trofytest {
namespace {

constexpr float kPi = 3.14159265f;

// Stands for the level screen beneath: counts its activations and ends.
class CLevelBeneath : public QX::HGENS::CMenuScreenAbstract {
public:
    static void Create(QX::THolder<QX::IScreen>& screen) { screen = new CLevelBeneath(); }
    void OnActivated() override {
        ++Activated();
        CMenuScreenAbstract::OnActivated();
    }
    void OnDeactivated() override {
        ++Ended();
        CMenuScreenAbstract::OnDeactivated();
    }
    static int& Activated() {
        static int count = 0;
        return count;
    }
    static int& Ended() {
        static int count = 0;
        return count;
    }
};

class HintScreenTest : public TrofyTest {
protected:
    void SetUp() override {
        TrofyTest::SetUp();
        manager->RegisterScreen("GameScreen", &CLevelBeneath::Create);
        CLevelBeneath::Activated() = 0;
        CLevelBeneath::Ended() = 0;
        m_heard.clear();
    }
    void TearDown() override {
        QX::UnsubscribeDelegate(QX::GetKeyset()->GetKeyDownEvent(),
                                QX::MakeDelegate(static_cast<HintScreenTest*>(this), &HintScreenTest::Hear));
        TrofyTest::TearDown();
    }

    // The level beneath, with a hint of the row over it as the tutorial opens it.
    QX::THolder<QX::IScreen> OpenLevel() {
        const QX::THolder<QX::IScreen> level = Open("GameScreen", "");
        RunFrames(2);
        return level;
    }
    QX::THolder<CHintScreen> Hint() {
        const QX::THolder<QX::IScreen> top = manager->GetTopScreen();
        return QX::THolder<CHintScreen>(dynamic_cast<CHintScreen*>(top.Get()));
    }
    std::vector<int> m_heard;

public:
    // A key listener subscribed after the hint's.
    void Hear(int key) { m_heard.push_back(key); }
};

TEST_F(HintScreenTest, ThePulseGlowsRedAndBackEvery628Ms) {
    struct Case {
        float t;
        std::uint32_t colour;
    };
    const Case kCases[] = {
        {0.0f, 0xFF662626u},          // v = 0.5
        {kPi * 50.0f, 0xFFCC4C4Cu},   // v = 1: 0.8, 0.3, 0.3
        {kPi * 150.0f, 0xFF000000u},  // v = 0
        {kPi * 250.0f, 0xFFCC4C4Cu},  // one period on
    };
    for (const Case& c : kCases) EXPECT_EQ(CHintScreen::PulseColour(c.t), c.colour) << c.t;
}

TEST_F(HintScreenTest, AHighlightedAnimationPulsesAndIsLeftAsItWas) {
    const QX::THolder<QX::IScreen> level = OpenLevel();
    const QX::AnimationHolder target = level->GetScene()->CreateAnimation("trofyroom.chair");
    ASSERT_TRUE(target);
    target->SetPositionXY(200.0f, 200.0f);
    target->PlayPart("_idle", 0, false);
    TutorialTable[0].Due = true;
    ShowTutorialAtObject(0, level->GetScene(), target);
    const QX::THolder<CHintScreen> hint = Hint();
    ASSERT_TRUE(hint);
    // The level beneath is ended while the hint is up.
    EXPECT_EQ(CLevelBeneath::Ended(), 1);
    ASSERT_EQ(hint->GetHighlightSprites().size(), 1u);
    const CHintScreen::SpriteHolder sprite = hint->GetHighlightSprites()[0];
    // Half a period on from t 0 the glow is at its full red.
    Frame(kPi * 50.0f);
    EXPECT_EQ(sprite->GetColor(), 0xFFCC4C4Cu);
    Frame(kPi * 100.0f);
    EXPECT_EQ(sprite->GetColor(), 0xFF000000u);
    Frame(kPi * 25.0f);
    EXPECT_NE(sprite->GetColor(), 0xFF000000u);
    manager->DestroyScreen(QX::THolder<QX::IScreen>(hint.Get()));
    EXPECT_EQ(sprite->GetColor(), 0xFF000000u);
    EXPECT_TRUE(hint->GetHighlightSprites().empty());
    EXPECT_FALSE(TutorialState.Target);
    EXPECT_EQ(TutorialState.CurrentRow, -1);
}

TEST_F(HintScreenTest, ARectangleHintClosesOnAClickInsideItsEdgesOnly) {
    const QX::THolder<QX::IScreen> level = OpenLevel();
    TutorialTable[3].Due = true;
    ShowTutorialAtRect(3, level->GetScene(), QX::TRect<int>{100, 100, 200, 150});
    ASSERT_TRUE(Hint());
    EXPECT_TRUE(Hint()->GetHighlightSprites().empty());
    RunFrames(8);
    const int activatedBefore = CLevelBeneath::Activated();
    // Outside by one pixel, other keys, and the right button do nothing.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{99, 100}, {201, 150}, {100, 151}, {150, 99}}) {
        PressAt(x, y);
        ASSERT_TRUE(Hint()) << x << "," << y;
    }
    for (int key : {QX::KEY_RBUTTON, QX::KEY_ESCAPE, QX::KEY_ENTER}) {
        PressKey(key);
        ASSERT_TRUE(Hint()) << key;
    }
    // The very corner counts.
    PressAt(200, 150);
    EXPECT_EQ(manager->GetTopScreen(), level);
    EXPECT_EQ(CLevelBeneath::Activated(), activatedBefore + 1);
    EXPECT_TRUE(Take().empty());
}

TEST_F(HintScreenTest, ADeviceHintWithNothingToShowSitsAtTheCornerOfTheScreen) {
    const QX::THolder<QX::IScreen> level = OpenLevel();
    // Row 2 is a device hint.
    ShowTutorial(2, level->GetScene());
    const QX::THolder<CHintScreen> hint = Hint();
    ASSERT_TRUE(hint);
    EXPECT_EQ(hint->GetAnimation()->GetPosition().x, 0.0f);
    EXPECT_EQ(hint->GetAnimation()->GetPosition().y, 0.0f);
    PressAt(1, 0);
    ASSERT_TRUE(Hint());
    PressAt(0, 0);
    EXPECT_EQ(manager->GetTopScreen(), level);
}

TEST_F(HintScreenTest, OverTheTrophyRoomNothingIsEnded) {
    const QX::THolder<CTrofyScreen> room = OpenRoom();
    Take();
    TutorialTable[CTrofyScreen::kBuyHintRow].Due = true;
    ShowTutorialAtRect(CTrofyScreen::kBuyHintRow, room->GetScene(), QX::TRect<int>{0, 0, 10, 10});
    EXPECT_EQ(manager->GetTopScreen()->GetName(), "HintScreen");
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(CLevelBeneath::Ended(), 0);
}

// The click that hits removes the hint from inside its own key listener: the
// listeners before and after it still hear that click and the next one, and
// the game manager goes on with the level.
TEST_F(HintScreenTest, ClosingFromInsideItsOwnListenerLeavesTheListenersWhole) {
    const QX::THolder<QX::IScreen> level = OpenLevel();
    const QX::THolder<QX::CKeyset> keyset = QX::GetKeyset();
    const std::size_t listenersBefore = keyset->GetKeyDownEvent().size();
    TutorialTable[3].Due = true;
    ShowTutorialAtRect(3, level->GetScene(), QX::TRect<int>{100, 100, 200, 150});
    ASSERT_TRUE(Hint());
    EXPECT_EQ(keyset->GetKeyDownEvent().size(), listenersBefore + 1);
    keyset->GetKeyDownEvent().push_back(QX::MakeDelegate(static_cast<HintScreenTest*>(this), &HintScreenTest::Hear));
    RunFrames(8);

    PressAt(150, 120);
    EXPECT_EQ(manager->GetTopScreen(), level);
    EXPECT_EQ(m_heard, std::vector<int>{QX::KEY_LBUTTON});
    EXPECT_EQ(keyset->GetKeyDownEvent().size(), listenersBefore + 1);
    PressKey(QX::KEY_ESCAPE);
    EXPECT_EQ(m_heard, (std::vector<int>{QX::KEY_LBUTTON, QX::KEY_ESCAPE}));
    // No command was posted, and the level runs on.
    RunFrames(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(manager->GetTopScreen(), level);
    EXPECT_EQ(TutorialState.CurrentRow, -1);
}

TEST_F(HintScreenTest, BackShowsTheChainedHintAndAClickThroughDoesNot) {
    const QX::THolder<QX::IScreen> level = OpenLevel();
    // Row 9 is chained to row 10.
    for (int row : {9, 10}) TutorialTable[static_cast<std::size_t>(row)].Due = true;
    ShowTutorialAtRect(9, level->GetScene(), QX::TRect<int>{0, 0, 10, 10});
    RunFrames(8);
    Click(manager->GetTopScreen(), "back");
    RunFrames(12);
    EXPECT_EQ(Take(), std::vector<std::string>{"HintScreen escape"});
    const QX::THolder<CHintScreen> next = Hint();
    ASSERT_TRUE(next);
    EXPECT_EQ(std::string(next->GetAnimation()->GetName()), "tutorial_11");
    manager->DestroyScreen(QX::THolder<QX::IScreen>(next.Get()));

    for (int row : {9, 10}) TutorialTable[static_cast<std::size_t>(row)].Due = true;
    ShowTutorialAtRect(9, level->GetScene(), QX::TRect<int>{0, 0, 10, 10});
    RunFrames(8);
    PressAt(5, 5);
    RunFrames(3);
    EXPECT_EQ(manager->GetTopScreen(), level);
    EXPECT_TRUE(IsTutorialDue(10));
}

}  // namespace
}  // namespace trofytest
