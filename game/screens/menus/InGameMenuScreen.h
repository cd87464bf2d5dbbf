#pragma once
// The options page of the main menu and the pause menu of a level, one
// screen chosen by "in_game_option" when it loads. Both carry a full-screen
// box, a custom-cursor box and the music and sound sliders, each acting the
// moment it changes; they differ in their commands: "ok" in options mode,
// "continue", "replay", "map" and "main_menu" in pause mode.

#include "framework/app/controls/CheckBoxControl.h"
#include "framework/app/screens/MenuScreenAbstract.h"
#include "framework/app/controls/SliderControl.h"
#include "game/screens/ScreenSounds.h"

class CInGameMenuScreen : public TScreenWithSound<QX::HGENS::CMenuScreenAbstract> {
public:
    static constexpr const char* kTypeName = "InGameMenuScreen";
    static void Create(QX::THolder<QX::IScreen>& screen);
    ~CInGameMenuScreen() override;

    void OnActivated() override;
    void OnDeactivated() override;
    void OnLoaded() override;
    bool PhaseActive(const float& dt) override;

    void LoadSettings();
    void SubscribeOptionControls();
    void SaveCustomCursor();
    // Shows the engine's windowed state in the box, so that a switch made
    // elsewhere (Alt+Enter) is seen in the same frame.
    void SyncFullScreenBox();

    void OnFullScreenChanged(QX::THolder<QX::HGENS::CBaseControl> control);
    void OnCustomCursorChanged(QX::THolder<QX::HGENS::CBaseControl> control);
    void OnMusicVolumeChanged(QX::THolder<QX::HGENS::CBaseControl> control);
    void OnSoundVolumeChanged(QX::THolder<QX::HGENS::CBaseControl> control);

private:
    CInGameMenuScreen() = default;

    QX::THolder<QX::HGENS::CCheckBoxControl> m_fullScreenBox;
    QX::THolder<QX::HGENS::CCheckBoxControl> m_customCursorBox;
    QX::THolder<QX::HGENS::CSliderControl> m_musicSlider;
    QX::THolder<QX::HGENS::CSliderControl> m_soundSlider;
};
