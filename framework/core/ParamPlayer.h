#pragma once
// A property player plays one track inside an animation element: for the
// time of its animation it finds the key that holds that time, makes it
// current with the strategy its kind asks for, evaluates the value and
// reports whether the value changed since the previous update.

#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "framework/core/DoLine.h"
#include "framework/core/HgeColor.h"
#include "framework/core/Holder.h"
#include "framework/core/Param.h"
#include "framework/core/Point.h"

namespace QX {

// What differs between the properties: the value held before any key and
// after a reset (kDefault, or Default() where it is no constant), whether the player can be reset, whether a change is a new
// key rather than a new value, whether the keys carry time stamps instead
// of durations, and which track of the object data the player plays.
template <class T, bool HasReset = true>
struct TParamTraitsBase {
    using Value = T;
    static constexpr bool kHasReset = HasReset;
    static constexpr bool kChangeByIndex = false;
    static constexpr bool kTimeStamps = false;
};

template <int N>
struct TParamTraits;

template <>
struct TParamTraits<PARAM_BLEND> : TParamTraitsBase<int> {
    static constexpr int kDefault = 0;
    static auto GetTrack(const auto& data) { return data->GetBlendTrack(); }
};

// The colour player is never reset: an element keeps its last colour.
template <>
struct TParamTraits<PARAM_COLOR> : TParamTraitsBase<hgeColor, false> {
    static const hgeColor& Default() { return WhiteColor(); }
    static auto GetTrack(const auto& data) { return data->GetColorTrack(); }
};

template <>
struct TParamTraits<PARAM_OFFSET> : TParamTraitsBase<TPoint<float>> {
    static constexpr TPoint<float> kDefault{0.0f, 0.0f};
    static auto GetTrack(const auto& data) { return data->GetOffsetTrack(); }
};

template <>
struct TParamTraits<PARAM_HOTSPOT> : TParamTraitsBase<TPoint<float>> {
    static constexpr TPoint<float> kDefault{0.0f, 0.0f};
    static auto GetTrack(const auto& data) { return data->GetHotspotTrack(); }
};

template <>
struct TParamTraits<PARAM_RESOURCE_ID> : TParamTraitsBase<int> {
    static constexpr int kDefault = -1;
    static auto GetTrack(const auto& data) { return data->GetResourceIdTrack(); }
};

template <>
struct TParamTraits<PARAM_LAYER> : TParamTraitsBase<int> {
    static constexpr int kDefault = 0;
    static auto GetTrack(const auto& data) { return data->GetLayerTrack(); }
};

template <>
struct TParamTraits<PARAM_OPACITY> : TParamTraitsBase<float> {
    static constexpr float kDefault = 1.0f;
    static auto GetTrack(const auto& data) { return data->GetOpacityTrack(); }
};

template <>
struct TParamTraits<PARAM_ROTATION> : TParamTraitsBase<float> {
    static constexpr float kDefault = 0.0f;
    static auto GetTrack(const auto& data) { return data->GetRotationTrack(); }
};

template <>
struct TParamTraits<PARAM_ZOOM> : TParamTraitsBase<TPoint<float>> {
    static constexpr TPoint<float> kDefault{1.0f, 1.0f};
    static auto GetTrack(const auto& data) { return data->GetZoomTrack(); }
};

// Every new key of an action track acts, also one that repeats the code
// before it.
template <>
struct TParamTraits<PARAM_ACTION_SOUND> : TParamTraitsBase<int> {
    static constexpr int kDefault = 0;
    static constexpr bool kChangeByIndex = true;
    static auto GetTrack(const auto& data) { return data->GetActionSoundTrack(); }
};

// A particle system that has seen no command key is stopped; a repeated
// command does not act again.
template <>
struct TParamTraits<PARAM_PARTICLE_COMMAND> : TParamTraitsBase<int> {
    static constexpr int kDefault = 2;
    static auto GetTrack(const auto& data) { return data->GetCommandTrack(); }
};

// Command keys are built by the element from its data's records; a key
// applies from its time stamp on, and every newly current key counts as a
// change, even one equal to the key before.
template <>
struct TParamTraits<PARAM_COMMAND_SUBST> : TParamTraitsBase<CCommandSubst> {
    static constexpr bool kChangeByIndex = true;
    static constexpr bool kTimeStamps = true;
    static const CCommandSubst& Default() { return DefaultCommandSubst(); }
};

// A plain structure embedded by value in its element, which reads the
// fields directly.
template <class T, int N>
struct TParamPlayer {
    using Traits = TParamTraits<N>;
    static_assert(std::is_same_v<T, typename Traits::Value>, "value type does not match the property");
    using Key = TParam<T, float, N>;
    using Track = TTrack<T, N>;
    using Strategy = DoBaseStrategy<Key, float>;

    static const T& DefaultValue() {
        if constexpr (requires { Traits::kDefault; }) {
            return Traits::kDefault;
        } else {
            return Traits::Default();
        }
    }

    bool changed = false;
    THolder<Track> track = Track::Create();
    int index = -1;  // of the current key; -1 when none is current
    // A copy of the current key; its value is the property's current value.
    Key key{DefaultValue(), kKeyHold, 0.0f};
    float time = 0.0f;   // of the last evaluation
    float total = 0.0f;  // length of the track
    THolder<Strategy> strategy;

    const T& Value() const { return key.value; }

    // Plays the object data's track of this property. The current key and
    // strategy stay until the time next selects a key.
    template <class H>
    void SetTrack(const H& data)
        requires(!Traits::kTimeStamps)
    {
        if (!data) return;
        THolder<Track> source = Traits::GetTrack(data);
        track = source ? source : Track::Create();
        UpdateDuration();
    }

    // Plays a track that is not the property's usual one, such as a
    // second resource-id track.
    void PlayTrack(const THolder<Track>& source) {
        track = source ? source : Track::Create();
        UpdateDuration();
    }

    // The sum of the durations; for time-stamped keys, the last stamp.
    void UpdateDuration() {
        total = 0.0f;
        const auto& keys = track->Get();
        if constexpr (Traits::kTimeStamps) {
            if (!keys.empty()) total = keys.back().duration;
        } else {
            for (const Key& k : keys) total += k.duration;
        }
    }

    // Evaluates the property at the time; returns the changed flag. An empty
    // track leaves everything as it is, the flag included.
    bool Update(const float& t) {
        const auto& keys = track->Get();
        if (keys.empty()) return false;
        float start = 0.0f;
        float localTime = 0.0f;
        float end = 0.0f;
        const int found = FindKey(t, start, localTime, end);
        const int last = static_cast<int>(keys.size()) - 1;
        // The last key moves towards itself, so it holds.
        const int next = found < last ? found + 1 : found;
        const auto evaluate = [&] {
            changed = false;
            if (found != index) SetKey(found, start, next);
            if (strategy) {
                strategy->Calc(key, t - start);
                time = t;
            }
        };
        if constexpr (Traits::kChangeByIndex) {
            const int oldIndex = index;
            evaluate();
            changed = index != oldIndex;
        } else {
            const T oldValue = key.value;
            evaluate();
            changed = !(key.value == oldValue);
        }
        return changed;
    }

    void Reset()
        requires(Traits::kHasReset)
    {
        index = -1;
        key = Key{DefaultValue(), kKeyHold, 0.0f};
        track = Track::Create();
    }

    // The key that holds the time. Spans are half-open, [start, end): at a
    // key's end the next key is current. From the total on the last key is
    // current, so a finished part shows its final value; before 0 the first
    // key is current with a negative local time.
    int FindKey(float t, float& start, float& outTime, float& end) const {
        const auto& keys = track->Get();
        const int last = static_cast<int>(keys.size()) - 1;
        outTime = t;
        start = 0.0f;
        end = 0.0f;
        if constexpr (Traits::kTimeStamps) {
            // The last key whose stamp is not after the time; none before the first stamp.
            if (t > total) return last;
            for (int i = 0; i <= last; ++i) {
                if (keys[i].duration > t) return i - 1;
            }
            return last;
        } else {
            if (t > total) {
                start = end = total;
                return last;
            }
            for (int i = 0; i <= last; ++i) {
                end = start + keys[i].duration;
                if (t < end) return i;
                start = end;
            }
            start = end = total;
            return last;
        }
    }

    // Makes a key current; a negative index selects the default value.
    void SetKey(int newIndex, float start, int next) {
        time = start;
        index = newIndex;
        key = newIndex < 0 ? Key{DefaultValue(), kKeyHold, 0.0f} : track->Get()[newIndex];
        ChooseStrategy(next, key.kind);
    }

    // Hold for kind 0, linear towards the next key for kind 1, no strategy
    // for any other kind (the value then holds as well).
    void ChooseStrategy(int next, int kind) {
        if (kind == kKeyHold) {
            strategy = THolder<Strategy>(new DoNothing<Key, float>());
        } else if (kind == kKeyLinear) {
            const auto& keys = track->Get();
            strategy = THolder<Strategy>(new DoLine<Key, float>(keys[index], keys[next]));
        } else {
            strategy.Reset();
        }
    }
};

// The players of an element, named once, for the steps that treat them all
// alike. It only refers to the players; make it where it is used:
//   auto Players() { return PlayerGroup(m_offsetPlayer, m_layerPlayer); }
template <class... Players>
class TPlayerGroup {
public:
    explicit TPlayerGroup(Players&... players) : m_players(players...) {}

    // Evaluates every player at the time, in the order given.
    void Update(const float& time) const {
        std::apply([&time](auto&... player) { (player.Update(time), ...); }, m_players);
    }

    // For an element whose tracks are stopped: no player reports a change.
    void ClearChanged() const {
        std::apply([](auto&... player) { ((player.changed = false), ...); }, m_players);
    }

    // Back to the default values and empty tracks; a player that has no
    // reset keeps its value.
    void Reset() const {
        std::apply([](auto&... player) { (ResetOne(player), ...); }, m_players);
    }

    // Each player takes its property's track from the data; command players,
    // whose keys the element builds itself, are left alone.
    template <class H>
    void SetTracks(const H& data) const {
        std::apply([&data](auto&... player) { (SetTrackOf(player, data), ...); }, m_players);
    }

private:
    template <class P>
    static void ResetOne(P& player) {
        if constexpr (P::Traits::kHasReset) player.Reset();
    }
    template <class P, class H>
    static void SetTrackOf(P& player, const H& data) {
        if constexpr (!P::Traits::kTimeStamps) player.SetTrack(data);
    }

    std::tuple<Players&...> m_players;
};

template <class... Players>
TPlayerGroup<Players...> PlayerGroup(Players&... players) {
    return TPlayerGroup<Players...>(players...);
}

using TCommandKey = TParam<CCommandSubst, float, PARAM_COMMAND_SUBST>;

// The part a command record plays: the text after the first "." of its
// target, or "all" when the target names only the animation.
inline std::string CommandOfTarget(std::string_view target) {
    const auto dot = target.find('.');
    return dot == std::string_view::npos ? std::string("all") : std::string(target.substr(dot + 1));
}

// The first command key whose animation is the given one, or the end.
inline std::vector<TCommandKey>::iterator FindCommandKey(std::vector<TCommandKey>& keys, const IAnimation* animation) {
    return std::find_if(keys.begin(), keys.end(),
                        [animation](const TCommandKey& k) { return k.value.animation.Get() == animation; });
}

// The first hosted animation whose name is exactly the given one (same
// bytes, case counts), or the end. An animation without data has no name.
template <class List>
auto FindAnimationByName(List& animations, std::string_view name) {
    return std::find_if(animations.begin(), animations.end(), [name](const auto& animation) {
        const char* own = animation ? animation->GetName() : nullptr;
        return own != nullptr && std::string_view(own) == name;
    });
}

// Gives every hosted animation the scene for its drawables, in order.
template <class List>
void SetAnimationsScene(List& animations, const THolder<IScene>& scene) {
    for (auto& animation : animations) {
        if (animation) animation->SetDrawablesScene(scene);
    }
}

// Passes the shown flag to every hosted animation, in order.
template <class List>
void SetAnimationsShown(List& animations, bool shown) {
    for (auto& animation : animations) {
        if (animation) animation->SetShown(shown);
    }
}

}  // namespace QX
