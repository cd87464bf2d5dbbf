// The delivery button on an animation of its own, driven by its owner's
// Update: bound by the animation's name, its click area taken from the
// animation every frame, so that a click lands on a card that slides.
#include <gtest/gtest.h>

#include "framework/app/shell/Mouse.h"
#include "framework/media/TextTable.h"
#include "game/level/orders/DeliveryButton.h"
#include "tests/framework/app/ControlFixture.h"

namespace QX::Testing {
namespace {

using Lines = std::vector<std::string>;
const std::vector<std::string> kLooks = {"_up", "_over", "_leave", "_down", "_disabled"};

class DeliveryButtonTest : public ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        card = MakeCard("c.button", 200, 300);
        button = CDeliveryButton::Create(card);
        journal.Watch(*button);
    }
    std::string LoadContent() override {
        HGENS::AddText("item_button", L"SERVE");
        return ControlTest::LoadContent();
    }
    void TearDown() override {
        button.Reset();
        card.Reset();
        ControlTest::TearDown();
    }

    AnimationHolder MakeCard(const std::string& name, float x, float y) {
        AnimationHolder animation = screen->GetScene()->CreateAnimation(name);
        animation->SetPositionXY(x, y);
        return animation;
    }
    // One frame of the button's owner: the mouse, then the button's update.
    void Step(const TPoint<int>& at, bool left) {
        GetMouse()->m_x = at.x;
        GetMouse()->m_y = at.y;
        engine->SetKeyState(HGEK_LBUTTON, left);
        hge->Input_PrepareFrame();
        const float dt = 10.0f;
        button->Update(dt);
    }
    void Click(const TPoint<int>& at) {
        Step(at, false);
        Step(at, true);
        Step(at, false);
    }
    std::string Look() const { return LookOf(button->GetAnimation(), kLooks); }

    AnimationHolder card;
    THolder<CDeliveryButton> button;
};

TEST_F(DeliveryButtonTest, TakesNameTextLookAndRectangleFromItsAnimation) {
    EXPECT_EQ(button->GetName(), "button");
    EXPECT_STREQ(button->GetText(), L"SERVE");
    EXPECT_EQ(Look(), "_up");
    EXPECT_FALSE(button->GetClickRect().IsEmpty());
    EXPECT_EQ(button->GetClickRect(), card->GetBoundingRect());

    // Rebound to another animation: a name without a text shows none.
    const AnimationHolder other = MakeCard("c.check", 600, 100);
    button->SetAnimation(other);
    EXPECT_EQ(button->GetName(), "check");
    EXPECT_EQ(button->GetAnimation().Get(), other.Get());
    EXPECT_STREQ(button->GetText(), nullptr);
    EXPECT_EQ(button->GetClickRect(), other->GetBoundingRect());
    Click(Centre(*button));
    EXPECT_EQ(journal.Take(), (Lines{"check over", "check down", "check up", "check click"}));
}

// No screen resets the button: it answers the mouse from its first update.
TEST_F(DeliveryButtonTest, AClickLandsOnACardThatSlides) {
    const TPoint<int> before = Centre(*button);
    card->SetPositionXY(500, 300);
    card->UpdateTransform();
    Step(before, false);
    const TPoint<int> after = Centre(*button);
    EXPECT_EQ(after.x, before.x + 300);
    EXPECT_EQ(button->GetClickRect(), card->GetBoundingRect());
    EXPECT_TRUE(journal.Take().empty());

    Click(after);
    EXPECT_EQ(journal.Take(), (Lines{"button over", "button down", "button up", "button click"}));
    EXPECT_EQ(Look(), "_over");
}

TEST_F(DeliveryButtonTest, ADisabledOrHiddenButtonIgnoresTheMouse) {
    // An order card disables its button until every item is in.
    button->SetEnabled(false);
    EXPECT_EQ(Look(), "_disabled");
    const TPoint<int> inside = Centre(*button);
    Click(inside);
    EXPECT_TRUE(journal.Take().empty());

    button->SetEnabled(true);
    button->SetVisible(false);
    EXPECT_FALSE(card->IsShown());
    Click(inside);
    EXPECT_TRUE(journal.Take().empty());

    button->SetVisible(true);
    Step({5, 5}, false);
    Click(inside);
    EXPECT_EQ(journal.Take(), (Lines{"button over", "button down", "button up", "button click"}));
}

}  // namespace
}  // namespace QX::Testing
