#pragma once
// A frame countdown.

namespace QX {

// Steps the timer down. False exactly once, on the call at which the timer
// runs out; callers act on that false. A timer at or below 0 stays as it is.
inline bool CountDown(float& timer, const float& step) {
    if (timer <= 0.0f) return true;
    timer -= step;
    return timer > 0.0f;
}

}  // namespace QX
