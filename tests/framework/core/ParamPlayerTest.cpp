/*
 * Checks the players that turn a track of keyed values into the current value of one property.
 * Fill puts keys into a player's track, and Play feeds it times and compares the value and the
 * changed flag after each. Ordinary keys carry durations laid end to end, while command keys carry
 * the time at which they start. Other tests cover loading tracks from object data, driving several
 * players as a group, resetting, and the helpers that find hosted animations and their commands.
 * Most tests keep one player through many updates, so the order of the times matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/core/ParamPlayer.h"
#include "tests/framework/core/RecordingAnimation.h"

namespace QX {
namespace {

using Testing::CRecordingAnimation;

// The keys are written straight into the track, behind the player's back, so UpdateDuration has to
// follow for total to match them.
template <class Player>
void Fill(Player& player, std::vector<typename Player::Key> keys) {
    player.track->Get() = std::move(keys);
    player.UpdateDuration();
}

template <class T>
struct Step {
    float time;
    T value;
    bool changed;
};

// The steps run in order on the same player, and changed is relative to the step before. Moving or
// removing a step can therefore alter what the next one should expect.
template <class Player, class T>
void Play(Player& player, const std::vector<Step<T>>& steps) {
    for (const Step<T>& s : steps) {
        EXPECT_EQ(player.Update(s.time), s.changed) << "at " << s.time;
        EXPECT_EQ(player.Value(), s.value) << "at " << s.time;
        EXPECT_EQ(player.changed, s.changed) << "at " << s.time;
    }
}

// The first key covers 0 up to but not including 100, the second 100 up to 200. Times outside the
// track use the nearest key. At -10 that is the first key again, whose value is already current,
// so nothing changes.
TEST(ParamPlayerTest, HoldKeysSpanHalfOpenRanges) {
    TParamPlayer<int, PARAM_BLEND> blend;
    Fill(blend, {{1, kKeyHold, 100}, {2, kKeyHold, 100}});
    Play<decltype(blend), int>(blend, {
                                          {0, 1, true},
                                          {99.9f, 1, false},
                                          {100, 2, true},  // a key's end starts the next one
                                          {100, 2, false},
                                          {200, 2, false},  // at the total the last key stays
                                          {500, 2, false},
                                          {50, 1, true},  // back into the first key
                                          {-10, 1, false},
                                      });
}

// The value runs from its own key to the next over the first key's duration: 250 of 1000 gives
// 0.25. From 1000 on, the last key holds 1, even though its own duration is 0.
TEST(ParamPlayerTest, LinearKeysMoveTowardsTheNext) {
    TParamPlayer<float, PARAM_OPACITY> opacity;
    Fill(opacity, {{0, kKeyLinear, 1000}, {1, kKeyHold, 0}});
    Play<decltype(opacity), float>(opacity, {
                                                {250, 0.25f, true},
                                                {250, 0.25f, false},
                                                {1000, 1, true},
                                                {3000, 1, false},
                                                {500, 0.5f, true},
                                                {-500, -0.5f, true},  // extrapolates before 0
                                            });

    TParamPlayer<int, PARAM_RESOURCE_ID> frames;
    Fill(frames, {{10, kKeyLinear, 1000}, {20, kKeyHold, 500}});
    // A change is judged by the resulting value, not by the time: 950 gives 19.5 and 999 gives
    // 19.99, both cut to 19, so the later step reports no change.
    Play<decltype(frames), int>(frames, {
                                            {50, 10, true},
                                            {550, 15, true},
                                            {900, 18, true},
                                            {950, 19, true},
                                            {999, 19, false},
                                            {1000, 20, true},
                                            {1600, 20, false},
                                        });
}

TEST(ParamPlayerTest, LastKeyOfZeroDurationsAndOtherKinds) {
    TParamPlayer<int, PARAM_LAYER> layer;
    // With no durations the total is 0, so time 0 is already at the end and the last key wins with
    // 7. Only a negative time reaches the first key and its 5.
    Fill(layer, {{5, kKeyHold, 0}, {6, kKeyLinear, 0}, {7, kKeyHold, 0}});
    Play<decltype(layer), int>(layer, {{0, 7, true}, {10, 7, false}, {-1, 5, true}});

    // A kind other than hold and linear holds too.
    TParamPlayer<float, PARAM_ROTATION> rotation;
    Fill(rotation, {{3, 2, 100}, {9, kKeyHold, 100}});
    Play<decltype(rotation), float>(rotation, {{50, 3, true}, {99, 3, false}, {150, 9, true}});
    // A linear last key moves towards itself.
    TParamPlayer<float, PARAM_OPACITY> last;
    Fill(last, {{0.5f, kKeyLinear, 100}});
    Play<decltype(last), float>(last, {{20, 0.5f, true}, {400, 0.5f, false}});
}

// Holds at compile time for players that offer Reset, so the tests can also assert that one of
// them does not.
template <class Player>
concept Resettable = requires(Player p) { p.Reset(); };

// A player without keys must still give a usable value. The defaults differ by property and not
// just by type: among the integers, the resource id starts at -1 while blend and layer start at 0.
TEST(ParamPlayerTest, DefaultsBeforeAnyKey) {
    EXPECT_EQ((TParamPlayer<int, PARAM_BLEND>().Value()), 0);
    EXPECT_EQ((TParamPlayer<hgeColor, PARAM_COLOR>().Value()), hgeColor(1, 1, 1, 1));
    EXPECT_EQ((TParamPlayer<TPoint<float>, PARAM_OFFSET>().Value()), (TPoint<float>{0, 0}));
    EXPECT_EQ((TParamPlayer<TPoint<float>, PARAM_HOTSPOT>().Value()), (TPoint<float>{0, 0}));
    EXPECT_EQ((TParamPlayer<int, PARAM_RESOURCE_ID>().Value()), -1);
    EXPECT_EQ((TParamPlayer<int, PARAM_LAYER>().Value()), 0);
    EXPECT_EQ((TParamPlayer<float, PARAM_OPACITY>().Value()), 1.0f);
    EXPECT_EQ((TParamPlayer<float, PARAM_ROTATION>().Value()), 0.0f);
    EXPECT_EQ((TParamPlayer<TPoint<float>, PARAM_ZOOM>().Value()), (TPoint<float>{1, 1}));
    const TParamPlayer<CCommandSubst, PARAM_COMMAND_SUBST> command;
    EXPECT_FALSE(command.Value().animation);
    EXPECT_EQ(command.Value().command, "");
    // The colour player keeps its colour: it has no reset.
    static_assert(!Resettable<TParamPlayer<hgeColor, PARAM_COLOR>>);
    static_assert(Resettable<TParamPlayer<int, PARAM_BLEND>>);
}

// Object data with one track per getter, each with a value of its own.
struct CFakeData : CRefCount {
    template <class T, int N>
    static THolder<TTrack<T, N>> Track(T value) {
        // Two equal keys of 40 and 60 ms make a total of 100, so a test can check the duration and
        // the value separately, and any time gives the same value.
        auto track = TTrack<T, N>::Create();
        track->Get() = {{value, kKeyHold, 40}, {value, kKeyHold, 60}};
        return track;
    }
    // Blend, resource id and layer all hold an int, so their values 3, 1 and 2 differ to show when
    // a player has taken the wrong track.
    THolder<TTrack<int, PARAM_BLEND>> GetBlendTrack() { return Track<int, PARAM_BLEND>(3); }
    THolder<TTrack<hgeColor, PARAM_COLOR>> GetColorTrack() {
        return Track<hgeColor, PARAM_COLOR>(hgeColor(0.5f, 0, 0, 1));
    }
    THolder<TTrack<TPoint<float>, PARAM_OFFSET>> GetOffsetTrack() {
        return Track<TPoint<float>, PARAM_OFFSET>({6, 6});
    }
    THolder<TTrack<TPoint<float>, PARAM_HOTSPOT>> GetHotspotTrack() {
        return Track<TPoint<float>, PARAM_HOTSPOT>({5, 5});
    }
    THolder<TTrack<int, PARAM_RESOURCE_ID>> GetResourceIdTrack() { return Track<int, PARAM_RESOURCE_ID>(1); }
    THolder<TTrack<int, PARAM_LAYER>> GetLayerTrack() { return Track<int, PARAM_LAYER>(2); }
    THolder<TTrack<float, PARAM_OPACITY>> GetOpacityTrack() { return Track<float, PARAM_OPACITY>(0.3f); }
    THolder<TTrack<float, PARAM_ROTATION>> GetRotationTrack() { return Track<float, PARAM_ROTATION>(0.4f); }
    THolder<TTrack<TPoint<float>, PARAM_ZOOM>> GetZoomTrack() { return Track<TPoint<float>, PARAM_ZOOM>({8, 8}); }
};

// Runs the same steps for any property: an empty player refuses to update, then takes its track
// from the data and plays it. Each expected value must differ from that player's default, or the
// second Update would report no change.
template <class Player, class T>
void ExpectPlaysDataTrack(const T& expect) {
    const THolder<CFakeData> data(new CFakeData());
    Player player;
    EXPECT_FALSE(player.Update(10));  // an empty track: no change, the default kept
    player.SetTrack(data);
    EXPECT_EQ(player.total, 100.0f);
    EXPECT_TRUE(player.Update(10));
    EXPECT_EQ(player.Value(), expect);
}

TEST(ParamPlayerTest, SetTrackTakesTheTrackOfItsProperty) {
    ExpectPlaysDataTrack<TParamPlayer<int, PARAM_BLEND>>(3);
    ExpectPlaysDataTrack<TParamPlayer<hgeColor, PARAM_COLOR>>(hgeColor(0.5f, 0, 0, 1));
    ExpectPlaysDataTrack<TParamPlayer<TPoint<float>, PARAM_OFFSET>>(TPoint<float>{6, 6});
    ExpectPlaysDataTrack<TParamPlayer<TPoint<float>, PARAM_HOTSPOT>>(TPoint<float>{5, 5});
    ExpectPlaysDataTrack<TParamPlayer<int, PARAM_RESOURCE_ID>>(1);
    ExpectPlaysDataTrack<TParamPlayer<int, PARAM_LAYER>>(2);
    ExpectPlaysDataTrack<TParamPlayer<float, PARAM_OPACITY>>(0.3f);
    ExpectPlaysDataTrack<TParamPlayer<float, PARAM_ROTATION>>(0.4f);
    ExpectPlaysDataTrack<TParamPlayer<TPoint<float>, PARAM_ZOOM>>(TPoint<float>{8, 8});
}

// The group refers to the players and does not copy them, so each call on it shows in the three
// locals. The data has no command track, and SetTracks leaves the command player's own track in
// place.
TEST(ParamPlayerTest, GroupPlaysClearsResetsAndFillsEachPlayer) {
    TParamPlayer<int, PARAM_BLEND> blend;
    TParamPlayer<hgeColor, PARAM_COLOR> colour;
    TParamPlayer<CCommandSubst, PARAM_COMMAND_SUBST> command;
    Fill(command, {{CCommandSubst{}, kKeyHold, 10}});
    const auto commandTrack = command.track;
    const auto group = PlayerGroup(blend, colour, command);

    const THolder<CFakeData> data(new CFakeData());
    group.SetTracks(data);
    EXPECT_EQ(blend.total, 100.0f);
    EXPECT_EQ(colour.total, 100.0f);
    EXPECT_EQ(command.track, commandTrack);  // its keys are the element's own

    group.Update(50);
    EXPECT_EQ(blend.Value(), 3);
    EXPECT_EQ(colour.Value(), hgeColor(0.5f, 0, 0, 1));
    // The command player counts as changed although its key equals the default, because it goes by
    // the key and not by the value.
    EXPECT_TRUE(blend.changed && colour.changed && command.changed);

    group.ClearChanged();
    EXPECT_FALSE(blend.changed || colour.changed || command.changed);
    EXPECT_EQ(blend.Value(), 3);  // values stay

    // Resetting the group skips the colour player, which has no Reset, so its value and total
    // survive while blend returns to its default and the command keys are cleared.
    group.Reset();
    EXPECT_EQ(blend.Value(), 0);
    EXPECT_EQ(blend.index, -1);
    EXPECT_EQ(command.index, -1);
    EXPECT_TRUE(command.track->Get().empty());
    EXPECT_EQ(colour.Value(), hgeColor(0.5f, 0, 0, 1));  // no reset: the last colour stays
    EXPECT_EQ(colour.total, 100.0f);
}

TEST(ParamPlayerTest, EmptyTrackAndReset) {
    TParamPlayer<float, PARAM_OPACITY> opacity;
    opacity.changed = true;
    // An empty track makes Update return before it touches the flag. The return value is then
    // false while changed still holds what was set before.
    EXPECT_FALSE(opacity.Update(100));
    EXPECT_TRUE(opacity.changed);  // untouched
    EXPECT_EQ(opacity.Value(), 1.0f);

    // A first key equal to the default is no change.
    Fill(opacity, {{1.0f, kKeyHold, 100}, {0.5f, kKeyHold, 100}});
    // The value is compared with the default of 1.0 already in place, so the first key brings no
    // change and the second, at 0.5, does.
    EXPECT_FALSE(opacity.Update(50));
    EXPECT_TRUE(opacity.Update(150));

    opacity.Reset();
    EXPECT_EQ(opacity.Value(), 1.0f);
    EXPECT_EQ(opacity.index, -1);
    // Time 150 gave 0.5 before the reset; now there is no key left to play and the default stays.
    EXPECT_FALSE(opacity.Update(150));
    EXPECT_EQ(opacity.Value(), 1.0f);
}

// The strategy copies its keys when it is made. After the edit, time 50 still gives 10 * 0.5 = 5.
// Going to the second key and back makes a new strategy, which sees the 100 and gives 50. Editing
// a track that is being played therefore takes effect only once the current key changes.
TEST(ParamPlayerTest, KeysAreCopiedWhenTheyBecomeCurrent) {
    TParamPlayer<float, PARAM_ROTATION> rotation;
    Fill(rotation, {{0, kKeyLinear, 100}, {10, kKeyHold, 100}});
    rotation.Update(20);
    const auto* strategy = rotation.strategy.Get();
    EXPECT_EQ(rotation.Value(), 2.0f);
    rotation.track->Get()[1].value = 100;  // reaches only a strategy made later
    rotation.Update(50);
    EXPECT_EQ(rotation.Value(), 5.0f);
    EXPECT_EQ(rotation.strategy.Get(), strategy);  // same key, same strategy
    rotation.Update(150);
    rotation.Update(50);
    EXPECT_EQ(rotation.Value(), 50.0f);
}

using CommandPlayer = TParamPlayer<CCommandSubst, PARAM_COMMAND_SUBST>;

// The third number of a command key is its start time, not a length. Read as a duration, the 0 of
// the first key would leave it no time at all; as a stamp, it lasts from 0 until the next key
// starts at 500.
TEST(ParamPlayerTest, CommandKeysApplyFromTheirStamps) {
    CommandPlayer player;
    Fill(player, {{{nullptr, "a"}, kKeyHold, 0}, {{nullptr, "b"}, kKeyHold, 500}});
    EXPECT_EQ(player.total, 500.0f);
    struct Case {
        float time;
        int index;
        bool changed;
    };
    const Case kCases[] = {
        {0, 0, true}, {250, 0, false}, {499.9f, 0, false}, {500, 1, true}, {800, 1, false}, {100, 0, true},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(player.Update(c.time), c.changed) << "at " << c.time;
        EXPECT_EQ(player.index, c.index) << "at " << c.time;
        EXPECT_EQ(player.Value().command, c.index == 0 ? "a" : "b");
    }
}

TEST(ParamPlayerTest, CommandBeforeTheFirstStampAndEqualKeys) {
    CommandPlayer player;
    const THolder<IAnimation> animation(new CRecordingAnimation("hosted"));
    // Both keys hold the same animation and command, so a change between them can only be noticed
    // by their position in the track.
    Fill(player, {{{animation, "idle"}, kKeyHold, 200}, {{animation, "idle"}, kKeyHold, 300}});
    // No key has started before 200, so the index stays at -1 and the player keeps an empty
    // command.
    EXPECT_FALSE(player.Update(100));
    EXPECT_EQ(player.index, -1);
    EXPECT_FALSE(player.Value().animation);
    EXPECT_EQ(player.Value().command, "");
    EXPECT_TRUE(player.Update(200));
    EXPECT_EQ(player.Value().animation, animation);
    // A new key counts as a change even when it equals the one before.
    EXPECT_TRUE(player.Update(300));
    EXPECT_FALSE(player.Update(300));
    // Going back before the first stamp leaves the current key, and that counts as a change too.
    EXPECT_TRUE(player.Update(150));
    EXPECT_EQ(player.index, -1);

    player.Reset();
    EXPECT_FALSE(player.Value().animation);
    EXPECT_TRUE(player.track->Get().empty());
}

TEST(ParamPlayerTest, ServicesForHostedAnimations) {
    std::vector<std::string> log;
    const THolder<IAnimation> first(new CRecordingAnimation("door", &log));
    const THolder<IAnimation> second(new CRecordingAnimation("Door", &log));
    const THolder<IAnimation> nameless(new CRecordingAnimation("", &log));
    std::vector<TSmartIPtr<IAnimation, IID_IAnimation>> hosted;
    // The nameless animation comes first, which shows that it is passed over when searching by
    // name but still gets the scene and shown calls. Those calls follow the order of this list, as
    // the log below checks.
    for (const auto& animation : {nameless, first, second}) hosted.emplace_back(animation);

    EXPECT_EQ(FindAnimationByName(hosted, "door")->Get(), first.Get());
    EXPECT_EQ(FindAnimationByName(hosted, "Door")->Get(), second.Get());
    // A name has to match in full and in case. An empty name finds nothing, even with a nameless
    // animation in the list.
    EXPECT_EQ(FindAnimationByName(hosted, "doo"), hosted.end());
    EXPECT_EQ(FindAnimationByName(hosted, ""), hosted.end());

    SetAnimationsScene(hosted, THolder<IScene>());
    SetAnimationsShown(hosted, false);
    EXPECT_EQ(log, (std::vector<std::string>{"SetDrawablesScene none", "door.SetDrawablesScene none",
                                             "Door.SetDrawablesScene none", "SetShown 0", "door.SetShown 0",
                                             "Door.SetShown 0"}));

    std::vector<TCommandKey> keys{{{first, "a"}, kKeyHold, 0}, {{second, "b"}, kKeyHold, 10}, {{second, "c"}, kKeyHold, 20}};
    // The second and third keys both belong to this animation; the search returns the first match.
    EXPECT_EQ(FindCommandKey(keys, second.Get()) - keys.begin(), 1);
    EXPECT_EQ(FindCommandKey(keys, nameless.Get()), keys.end());
}

// The command is what follows the first dot, so later dots stay part of it. A target without a dot
// means "all", but a dot at the very end gives an empty command.
TEST(ParamPlayerTest, CommandOfTarget) {
    struct Case {
        const char* target;
        const char* command;
    };
    const Case kCases[] = {{"door.open", "open"}, {"door", "all"}, {"door.open.fast", "open.fast"}, {"door.", ""}};
    for (const Case& c : kCases) EXPECT_EQ(CommandOfTarget(c.target), c.command) << c.target;
}

}  // namespace
}  // namespace QX
