#pragma once
// The living background of a level: the wall clock on the computer's local
// time, the sun that crosses now and then, the dark overlay, the fountain,
// fireplace and night-sky effects.

#include "framework/core/AnimationObject.h"
#include "framework/core/Holder.h"

struct CLocalTime {
    int hour = 0;  // 0 to 23
    int minute = 0;
    int second = 0;
};

// The clock every wall clock reads; tests put a fixed time in its place.
using TLocalTimeSource = CLocalTime (*)();
CLocalTime ReadLocalTime();
// Null restores the computer's own clock.
void SetLocalTimeSource(TLocalTimeSource source);

struct TimeOfDayDisplay {
    QX::AnimationHolder dark;
    QX::AnimationHolder background;
    QX::AnimationHolder clock;
    QX::AnimationHolder sun;
    float sunTimer = 0.0f;  // ms
};

// The animation hosted first in the named element of the animation; empty
// when either is missing.
QX::AnimationHolder FindHosted(const QX::AnimationHolder& animation, const std::string& element);

void SetupDayDecoration(TimeOfDayDisplay& display, const QX::AnimationHolder& background);
void UpdateClock(TimeOfDayDisplay& display, const float& dt);
void ShowNightStars(TimeOfDayDisplay& display);
