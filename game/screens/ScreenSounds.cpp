/*
 * Plays the shared interface sounds around showing and hiding a screen, and hooks two free
 * functions into a control's click and over events.
 */
#include "game/screens/ScreenSounds.h"

#include "framework/app/controls/BaseControl.h"
#include "framework/core/Delegate.h"
#include "framework/core/EngineRef.h"
#include "framework/media/GameSound.h"

void ShowWithSound(QX::HGENS::CScreenAbstract& screen) {
    // The qualified name bypasses virtual dispatch. TScreenWithSound overrides Show with a call to
    // this function, so a plain screen.Show() would recurse without end.
    screen.CScreenAbstract::Show();
    QX::HGENS::CGameSound::GetInstance()->Play("face_fadein");
}

void HideWithSound(QX::HGENS::CScreenAbstract& screen) {
    screen.CScreenAbstract::Hide();
    QX::HGENS::CGameSound::GetInstance()->Play("face_fadeout");
}

void PlayButtonOverSound(QX::THolder<QX::HGENS::CBaseControl>) {
    QX::HGENS::CGameSound::GetInstance()->Play("face_mouseover");
}

void PlayButtonClickSound(QX::THolder<QX::HGENS::CBaseControl>, const QX::TPoint<int>&, int) {
    QX::HGENS::CGameSound::GetInstance()->Play("face_click");
}

void AddButtonSounds(const std::string& controlName, const QX::THolder<QX::IScreen>& screen) {
    // A null screen ends in the same branch as an unknown name, and the log line is written only
    // when an engine is there.
    const QX::THolder<QX::HGENS::CBaseControl> control = screen ? screen->FindControl(controlName) : nullptr;
    if (!control) {
        QX::CEngineRef engine;
        if (engine.Get()) engine->System_Log("[W] no control %s for the button sounds", controlName.c_str());
        return;
    }
    control->ClickEvent.push_back(QX::MakeDelegate(&PlayButtonClickSound));
    control->OverEvent.push_back(QX::MakeDelegate(&PlayButtonOverSound));
}
