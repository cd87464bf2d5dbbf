#pragma once
// The game's menu screens on code-built layouts (the headless engine): every
// button, box and slider part the screens bind to, 100 ms parts, the title's
// rays, logo and comic, two of the showcase dishes; the game manager with the
// confirmation screen and the game's screen types registered, a name-entry
// stand-in, and a journal of finished screens and their results.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/shell/GameManager.h"
#include "tests/framework/media/MediaFixture.h"

namespace gamescreens {

class MenuTest : public QX::Testing::CMediaTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // The layouts and their pictures: the code-built ones above unless a
    // test loads others.
    virtual void LoadContent();

    // Creates, puts on top and begins, as the flow does.
    QX::THolder<QX::IScreen> Open(const std::string& type, const std::string& layout);
    // Opens over the top screen, in its scene.
    QX::THolder<QX::IScreen> OpenOver(const std::string& type, const std::string& layout);
    bool Frame(float ms = 50.0f);
    void RunFrames(int count);
    // Frames until the screen has shown and is active.
    void RunUntilActive() { RunFrames(4); }
    static void Press(int key);
    // Over, press and release of the left button at (x, y).
    void ClickAt(int x, int y);
    // The centre of a control's click rectangle.
    void Click(const QX::THolder<QX::IScreen>& screen, const std::string& control);
    // "name result" of each screen that finished, since the last call.
    std::vector<std::string> Take();

    QX::THolder<QX::HGENS::CGameManager> manager;

private:
    void OnFinished(QX::THolder<QX::IScreen> screen);
};

// What the name-entry stand-in leaves in "NewPlayerName" when Enter closes it.
void SetNameToEnter(const std::wstring& name);

}  // namespace gamescreens
