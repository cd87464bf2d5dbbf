#pragma once
// The sounds many game screens share: a screen shown with "face_fadein" and
// hidden with "face_fadeout", and buttons that play "face_mouseover" when
// the mouse enters them and "face_click" when clicked.

#include <string>

#include "framework/app/screens/ScreenAbstract.h"
#include "framework/core/Point.h"

// Menu buttons and Escape: active phase only, "_show" again when begun
// again, "_hide" before finishing.
inline constexpr int kMenuCloseFlags =
    QX::HGENS::SF_ACTIVE | QX::HGENS::SF_REPLAY_SHOW | QX::HGENS::SF_PLAY_HIDE;

// What the plain Show and Hide do, each followed by its sound.
void ShowWithSound(QX::HGENS::CScreenAbstract& screen);
void HideWithSound(QX::HGENS::CScreenAbstract& screen);

void PlayButtonOverSound(QX::THolder<QX::HGENS::CBaseControl> control);
void PlayButtonClickSound(QX::THolder<QX::HGENS::CBaseControl> control, const QX::TPoint<int>& mouse, int button);
// Gives the screen's control of that name both sounds; a name of no control
// is logged and changes nothing.
void AddButtonSounds(const std::string& controlName, const QX::THolder<QX::IScreen>& screen);

// A screen class whose Show and Hide play the shared sounds.
template <class Base>
class TScreenWithSound : public Base {
public:
    void Show() override { ShowWithSound(*this); }
    void Hide() override { HideWithSound(*this); }
};
