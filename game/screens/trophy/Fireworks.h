#pragma once
// A burst of fireworks somewhere around the edges of the 800 x 600 screen,
// in the screen's scene, with its crackle.

#include "framework/app/Screen.h"
#include "framework/core/Holder.h"

void ShowFireworks(const QX::THolder<QX::IScreen>& screen);
