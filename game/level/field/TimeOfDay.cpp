/*
 * Drives the moving parts of a level's background: a clock on local time, a sun that crosses at
 * intervals, a dark overlay and particle effects. SetupDayDecoration looks the hosted animations
 * up once and keeps them in the TimeOfDayDisplay, which UpdateClock then works from on each call.
 * Time comes through one replaceable function pointer, so a fixed clock can stand in for the real
 * one. An element the background lacks is skipped.
 */
#include "game/level/field/TimeOfDay.h"

#include <ctime>
#include <string>

#include "framework/core/Drawable.h"
#include "game/level/particles/Particle.h"

namespace {

constexpr float kSunFirstDelay = 5000.0f;  // the timer's start: first pass 15 s in
constexpr float kSunPeriod = 20000.0f;     // ms between passes of the sun
constexpr float kHourTurn = 0.5235987901687622f;  // pi / 6
constexpr float kMinuteTurn = 0.10471975803375244f;  // pi / 30
constexpr float kCentreX = 400.0f;
constexpr float kCentreY = 300.0f;
constexpr int kFountainLayer = 1500;
constexpr int kLastFirePlace = 9;

CLocalTime ComputerTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_hour, local.tm_min, local.tm_sec};
}

// Holds a function at all times, since SetLocalTimeSource swaps null for ComputerTime;
// ReadLocalTime can therefore call it unchecked.
TLocalTimeSource g_timeSource = &ComputerTime;

// An endless effect owned by the background at the element's place; the
// layout's centre is the background's origin. False when the element is
// missing.
bool PlaceEffect(const QX::AnimationHolder& background, const std::string& element, const char* preset, int layer) {
    const QX::TSmartIPtr<QX::IDrawable, QX::IID_IDrawable> drawable = background->FindDrawable(element);
    if (!drawable) return false;
    GameParticleHolder effect = CreateParticle(preset, CParticle::kUnlimited, false);
    // A negative layer, as the fireplaces pass, leaves the effect on the layer it was made with.
    if (layer >= 0) effect->SetLayer(layer);
    if (const QX::HostHolder host{drawable}) {
        // The effect wants an offset from the layout's centre, not a layout position: an element
        // at (450, 200) gives (50, -100).
        const QX::TPoint<float>& at = host->GetHostTransform().position;
        effect->SetOffset(at.x - kCentreX, at.y - kCentreY);
    }
    effect->SetScene(background->GetScene());
    effect->SetAnimation(background);
    return true;
}

void TurnHand(const QX::AnimationHolder& clock, const char* hand, float angle) {
    if (QX::AnimationHolder hosted = FindHosted(clock, hand)) hosted->SetRotation(angle);
}

}  // namespace

CLocalTime ReadLocalTime() { return g_timeSource(); }

void SetLocalTimeSource(TLocalTimeSource source) { g_timeSource = source ? source : &ComputerTime; }

QX::AnimationHolder FindHosted(const QX::AnimationHolder& animation, const std::string& element) {
    if (!animation) return QX::AnimationHolder();
    const QX::HostHolder host(animation->FindDrawable(element));
    if (!host) return QX::AnimationHolder();
    return host->GetSubstituted(0);
}

void SetupDayDecoration(TimeOfDayDisplay& display, const QX::AnimationHolder& background) {
    display.background = background;
    display.sunTimer = kSunFirstDelay;
    // Dropped ahead of the null check, so that with no background UpdateClock finds no earlier
    // clock or sun to drive.
    display.clock.Reset();
    display.sun.Reset();
    if (!background) return;
    background->PlayPart("_idle", 0, false);
    background->Update(0.0f);
    display.clock = FindHosted(background, "_clock");
    display.sun = FindHosted(background, "_sun");
    // Held still until UpdateClock starts its first pass.
    if (display.sun) display.sun->Stop();
    display.dark = FindHosted(background, "_dark");
    if (display.dark) display.dark->PlayPart("_idle", 0, false);
    PlaceEffect(background, "_fontain", "Particle\\fontain_6.fgp", kFountainLayer);
    // Numbered from 1; the first number missing ends them.
    for (int i = 1; i <= kLastFirePlace; ++i) {
        if (!PlaceEffect(background, "_fire_place_" + std::to_string(i), "Particle\\fire_small.fgp", -1)) break;
    }
}

void UpdateClock(TimeOfDayDisplay& display, const float& dt) {
    display.sunTimer += dt;
    if (display.clock) {
        const CLocalTime now = ReadLocalTime();
        const float minute = static_cast<float>(now.minute);
        const float second = static_cast<float>(now.second);
        // The hour hand creeps with the minutes: 15:30 gives 15.5, then 3.5 after the fold, and
        // 3.5 * pi / 6 is about 1.83 rad, or 105 degrees. Noon stays 12.0, a full turn, which
        // looks the same as 0.
        float hours = static_cast<float>(now.hour) + minute / 60.0f;
        if (hours > 12.0f) hours -= 12.0f;
        TurnHand(display.clock, "_hour", hours * kHourTurn);
        TurnHand(display.clock, "_min", (minute + second / 60.0f) * kMinuteTurn);
        TurnHand(display.clock, "_second", second * kMinuteTurn);
    }
    if (display.sun && display.sunTimer > kSunPeriod) {
        display.sun->PlayPart("all", 1, false);
        display.sunTimer = 0.0f;
    }
}

void ShowNightStars(TimeOfDayDisplay& display) {
    if (display.background) {
        display.background->PlayPart("_night", 0, false);
        const QX::TSmartIPtr<QX::IDrawable, QX::IID_IDrawable> place = display.background->FindDrawable("_star_place");
        // The stars take the layer of their place element, so the layout decides what they are
        // drawn over.
        if (place) PlaceEffect(display.background, "_star_place", "Particle\\stars.fgp", place->GetLayer());
    }
    if (display.sun) display.sun->SetShown(false);
}
