#pragma once
// The trophy room on the demo pack: the room, the announcement and the hint
// screens registered with the game manager, a player whose money and
// trophies a test sets, clicks delivered to the key listeners as the window
// delivers them, and the sounds requested.

#include <string>
#include <vector>

#include "framework/core/Holder.h"
#include "game/data/PlayerRecord.h"
#include "game/screens/trophy/TrofyScreen.h"
#include "tests/game/screens/MenuFixture.h"

namespace trofytest {

class TrofyTest : public gamescreens::MenuTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The demo pack in place of the code-built layouts.
    void LoadContent() override;

    // Shown, and the strip's opening glide over.
    void RunUntilSettled() { RunFrames(16); }
    static CPlayerRecord& Player();
    // Only the starting room owned, the given money, no tutorial due.
    static void NewPlayer(int money);
    // The room as the flow shows it, run until active.
    QX::THolder<CTrofyScreen> OpenRoom();
    // The mouse to (x, y) and a left-button press to every key listener.
    static void PressAt(int x, int y);
    static void PressKey(int key);
    // How often each sound was started since the last call, by name.
    int TakeSound(const std::string& name);
    void ClearSounds();
    // The icon's position on the screen.
    static QX::TPoint<float> IconAt(const CTrofyScreen& room, int item);

private:
    // The flow's handler of the hint screen.
    void OnFinished(QX::THolder<QX::IScreen> screen);
    void CollectSounds();

    std::vector<std::string> m_sounds;
};

}  // namespace trofytest
