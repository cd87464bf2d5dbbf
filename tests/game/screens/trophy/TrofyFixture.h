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
#include "framework/app/GameManager.h"
#include "tests/framework/media/MediaFixture.h"

namespace trofytest {

class TrofyTest : public QX::Testing::CMediaTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Created, put on top and begun, as the flow shows a screen.
    QX::THolder<QX::IScreen> Open(const std::string& type, const std::string& layout);
    bool Frame(float ms = 50.0f);
    void RunFrames(int count);
    // Shown, and the strip's opening glide over.
    void RunUntilActive() { RunFrames(16); }
    // Holds the key for the screens' own reading.
    static void Press(int key);
    // Over, press and release of the left button at (x, y), read by the controls.
    void ClickAt(int x, int y);
    void Click(const QX::THolder<QX::IScreen>& screen, const std::string& control);
    // "name result" of each screen that finished, since the last call.
    std::vector<std::string> Take();

    QX::THolder<QX::HGENS::CGameManager> manager;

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
    void OnFinished(QX::THolder<QX::IScreen> screen);
    void CollectSounds();

    std::vector<std::string> m_sounds;
    std::vector<std::string> m_finished;
};

}  // namespace trofytest
