#pragma once
// A bonus level hosted as the level screen hosts it: the player's selected
// level picks the bonus number, the field of the kind is made, given the
// level interface, loaded and set on its background, then updated frame by
// frame.

#include <cmath>

#include "framework/app/shell/Keyset.h"
#include "framework/app/shell/Mouse.h"
#include "game/data/GameRandom.h"
#include "game/data/PlayerProfiles.h"
#include "game/level/field/HansvelGameField.h"
#include "tests/game/level/LevelFixture.h"

namespace leveltest {

class BonusTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        SeedGameRandom(23);
    }
    void TearDown() override {
        if (holder) holder->Clear();
        field = nullptr;
        holder.Reset();
        layout.Reset();
        background.Reset();
        BonusHelpText.clear();
        LevelTest::TearDown();
    }

    // The bonus level played before the normal level of that global number.
    void Open(int selectedLevel, int kind) {
        GetPlayerProfiles()->GetCurrentPlayer().SelectedLevel = selectedLevel;
        holder = CreateHansvelGameField(kind);
        field = static_cast<CHansvelGameField*>(holder.Get());
        layout = scene->CreateAnimation("interfaces.interface");
        ASSERT_TRUE(layout);
        layout->SetPositionXY(400.0f, 300.0f);
        field->Init(layout, nullptr);
        ASSERT_TRUE(field->LoadLevel(0));
        background = scene->CreateAnimation(field->Level.Background);
        ASSERT_TRUE(background) << field->Level.Background;
        // Where the level screen puts the background and the interface.
        background->SetPositionXY(400.0f, 300.0f);
        background->PlayPart("all", 0, false);
        field->SetupScene(background);
    }

    void Frame(float dt = 20.0f) {
        scene->Update(dt);
        field->Update(dt);
    }
    template <class F>
    bool RunUntil(F condition, int limit = 5000, float dt = 20.0f) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frame(dt);
        }
        return condition();
    }
    void MouseAt(const QX::TPoint<float>& at) {
        QX::GetMouse()->m_x = static_cast<int>(at.x);
        QX::GetMouse()->m_y = static_cast<int>(at.y);
    }
    void Press() { QX::GetKeyset()->KeyState(18) = 1; }
    void ClickAt(const QX::TPoint<float>& at, float dt = 20.0f) {
        MouseAt(at);
        Press();
        Frame(dt);
    }
    bool Playing() const {
        return field->Phase == &CHansvelGameField::StateSearch || field->Phase == &CHansvelGameField::StateCatch;
    }
    bool Idle() const { return field->IsQueueEmpty() && field->IsFlyListEmpty(); }
    // The countdown's coins from the time left, on frames of dt: the time
    // runs 20 times faster, and a coin leaves whenever more than 100 ms of
    // frames have passed since the last, while time is left.
    static int CountdownCoins(int timeLeft, int dt) {
        const int perFrame = 20 * dt;
        const int framesWithTime = (timeLeft + perFrame - 1) / perFrame - 1;
        const int framesPerCoin = 100 / dt + 1;
        return framesWithTime / framesPerCoin;
    }

    FieldHolder holder;
    CHansvelGameField* field = nullptr;
    QX::AnimationHolder layout;
    QX::AnimationHolder background;
};

}  // namespace leveltest
