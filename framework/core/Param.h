#pragma once
// Keyframes and tracks of animated properties.

#include <string>
#include <vector>

#include "framework/core/AnimationObject.h"
#include "framework/core/Holder.h"

namespace QX {

// Property numbers. The value type of each is given beside it.
enum EParamKind : int {
    PARAM_FLIP = 0,              // int
    PARAM_RESOURCE_ID = 1,       // int: sprite-info, text-style, sound or particle-system number
    PARAM_LAYER = 2,             // int
    PARAM_OPACITY = 3,           // float, 0 to 1
    PARAM_ROTATION = 4,          // float, radians
    PARAM_HOTSPOT = 5,           // TPoint<float>
    PARAM_OFFSET = 6,            // TPoint<float>
    PARAM_SKEW = 7,              // no track
    PARAM_ZOOM = 8,              // TPoint<float>, scale factors
    PARAM_COMMAND_SUBST = 9,     // CCommandSubst
    PARAM_ACTION_SOUND = 10,     // int
    PARAM_PARTICLE_COMMAND = 11, // int
    PARAM_COLOR = 12,            // hgeColor
    PARAM_BLEND = 13,            // int
    PARAM_SOUND_PARAMS = 14,     // TPoint<int>
};

// How a key's value moves during the key. Any other number holds as well.
constexpr int kKeyHold = 0;
constexpr int kKeyLinear = 1;  // towards the next key's value

// One key of property N. The duration is in milliseconds; for property 9 it
// is the time stamp from which the key applies.
template <class T, class TTime, int N>
struct TParam {
    T value{};
    int kind = kKeyHold;
    TTime duration{};
};

// The value of property 9: from the key's time stamp on, the hosted
// animation plays the part named by the command. Copies share the animation.
struct CCommandSubst {
    THolder<IAnimation> animation;
    std::string command;
};

// The one default command: no animation, empty command.
const CCommandSubst& DefaultCommandSubst();

// A track: the keys of one property in playing order, shared by the object
// data that owns it and the players that read it.
template <class T, int N>
using TTrack = CContainerRef<std::vector<TParam<T, float, N>>>;

}  // namespace QX
