#pragma once
// The main menu over the title: five buttons and a selector that glides in
// 100 ms to whichever button the mouse enters, starting with "help".

#include "framework/app/screens/MenuScreenAbstract.h"
#include "framework/core/AnimationObject.h"
#include "framework/core/Point.h"
#include "game/screens/ScreenSounds.h"

class CMainMenuScreen : public TScreenWithSound<QX::HGENS::CMenuScreenAbstract> {
public:
    static constexpr const char* kTypeName = "MainMenuScreen";
    static constexpr float kSelectorMoveMs = 100.0f;

    static void Create(QX::THolder<QX::IScreen>& screen);
    ~CMainMenuScreen() override;

    bool Update(const float& dt) override;
    void OnLoaded() override;

    // The hover handler of every menu button.
    void MoveSelectorTo(QX::THolder<QX::HGENS::CBaseControl> control);
    void AttachSelector();

    const QX::AnimationHolder& GetSelector() const { return m_selector; }

private:
    CMainMenuScreen() = default;

    float m_selectorTime = 0.0f;
    QX::AnimationHolder m_selector;
    QX::TPoint<float> m_selectorTarget{0.0f, 0.0f};
    QX::TPoint<float> m_selectorStart{0.0f, 0.0f};
};
