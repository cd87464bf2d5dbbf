/*
 * Drives CMixer through its whole path: bytes built in memory go into LoadStream, the stream
 * handle goes into Play, and the channel id that comes back steers pause, stop, volume and value.
 * Handles and ids are numbers with 0 for failure, and the tests insist that a dead one neither
 * returns nor reaches a newer sound. Since sounds run out in real time, several checks depend on a
 * sound being longer or shorter than the waits around it. The last test leaves the device closed.
 */
#include "engine/common/Mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "tests/engine/common/SoundFiles.h"

namespace QX::Engine {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The tests run on SDL's dummy audio driver, which mixes in real time.
class MixerTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no fixture test runs on a
    // closed mixer. Each test has its own fixture object and thus a fresh mixer.
    void SetUp() override { ASSERT_TRUE(mixer.Open()); }

    HSTREAM Load(const TestFiles::Bytes& file) {
        return mixer.LoadStream("test", file.data(), static_cast<std::uint32_t>(file.size()));
    }

    // Waits until the channel stops playing; false when it still plays after `limit`.
    bool WaitUntilSilent(HCHANNEL channel, std::chrono::milliseconds limit) {
        const auto end = Clock::now() + limit;
        // The channel is asked before the clock, so one that is already silent gives true even
        // when the limit has passed. The limit is a ceiling, not a fixed wait.
        while (mixer.IsPlaying(channel)) {
            if (Clock::now() > end) return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }

    CMixer mixer;
};

TEST_F(MixerTest, LoadsWavAndOggByContentWithANewHandleEachTime) {
    const TestFiles::Bytes wav = TestFiles::MakeWav(100);
    const TestFiles::Bytes ogg = TestFiles::MakeOgg(100);
    const HSTREAM a = Load(wav);
    const HSTREAM b = Load(wav);
    const HSTREAM c = Load(ogg);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(c, 0u);
    // A set drops duplicates, so a size of 3 proves that the handles differ, even for a and b,
    // which come from the same bytes.
    EXPECT_EQ((std::set<HSTREAM>{a, b, c}).size(), 3u);
    // Freeing and loading again never brings an old handle back.
    mixer.FreeStream(a);
    const HSTREAM d = Load(wav);
    // The freed handle a is still in the set; if d had taken its number, the size would be 3.
    EXPECT_EQ((std::set<HSTREAM>{a, b, c, d}).size(), 4u);
    // The Ogg file decodes to sound that plays.
    const HCHANNEL channel = mixer.Play(c, false, 100);
    EXPECT_TRUE(mixer.IsPlaying(channel));
}

TEST_F(MixerTest, UnusableDataGivesNoStream) {
    const TestFiles::Bytes garbage(64, 0x5A);
    const TestFiles::Bytes wav = TestFiles::MakeWav(100);
    // A plain WAV header takes 44 bytes, so 20 end inside it and leave no samples.
    const TestFiles::Bytes cut(wav.begin(), wav.begin() + 20);
    EXPECT_EQ(mixer.LoadStream("none", nullptr, 0), 0u);
    EXPECT_EQ(Load(TestFiles::Bytes(1, 0)), 0u);
    EXPECT_EQ(Load(garbage), 0u);
    EXPECT_EQ(Load(cut), 0u);
    EXPECT_EQ(mixer.Play(0, false, 100), 0u);
    // No load in this test succeeded, so 12345 cannot be a live handle.
    EXPECT_EQ(mixer.Play(12345, false, 100), 0u);
}

TEST_F(MixerTest, ChannelLifeCycle) {
    const HSTREAM stream = Load(TestFiles::MakeWav(150));
    const HCHANNEL channel = mixer.Play(stream, false, 50);
    ASSERT_NE(channel, 0u);
    EXPECT_TRUE(mixer.IsPlaying(channel));

    // A paused channel counts as playing and does not run out.
    mixer.Pause(channel);
    // The wait is twice the 150 asked of MakeWav, so a channel that ran on while paused would be
    // over by now.
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(mixer.IsPlaying(channel));

    mixer.Resume(channel);
    EXPECT_TRUE(WaitUntilSilent(channel, 2s));

    // Resume never restarts a finished channel.
    mixer.Resume(channel);
    EXPECT_FALSE(mixer.IsPlaying(channel));

    // Nor a stopped one.
    const HCHANNEL again = mixer.Play(stream, false, 50);
    EXPECT_NE(again, channel);
    mixer.Stop(again);
    EXPECT_FALSE(mixer.IsPlaying(again));
    mixer.Resume(again);
    EXPECT_FALSE(mixer.IsPlaying(again));
}

TEST_F(MixerTest, StaleIdsAreHarmlessAndNeverReused) {
    const HSTREAM stream = Load(TestFiles::MakeWav(1000));
    const HCHANNEL old = mixer.Play(stream, false, 100);
    mixer.Stop(old);
    // The next play very likely takes the same mixer channel; the old id must
    // not reach it.
    const HCHANNEL current = mixer.Play(stream, false, 100);
    ASSERT_NE(current, 0u);
    EXPECT_NE(current, old);
    mixer.Pause(old);
    mixer.Stop(old);
    mixer.SetVolume(old, 0);
    mixer.SetValueF(old, 3.0f);
    EXPECT_FALSE(mixer.IsPlaying(old));
    EXPECT_TRUE(mixer.IsPlaying(current));
    // The 3.0 written through the old id must not show up here; a new play starts at 0.
    EXPECT_EQ(mixer.GetValueF(current), 0.0f);

    std::set<HCHANNEL> seen = {old, current};
    // Each play is stopped at once, which frees its mixer channel for the next round. The ids must
    // still differ from each other and from the two already in the set.
    for (int i = 0; i < 500; ++i) {
        const HCHANNEL c = mixer.Play(stream, false, 100);
        ASSERT_NE(c, 0u);
        EXPECT_TRUE(seen.insert(c).second) << "id " << c << " came back";
        mixer.Stop(c);
    }

    // Id 0 and made-up ids do nothing.
    for (const HCHANNEL bogus : {0u, 1u, 0xFFu, 0xFFFFFFFFu}) {
        mixer.Pause(bogus);
        mixer.Stop(bogus);
        EXPECT_FALSE(mixer.IsPlaying(bogus));
    }
    // Shows that neither the 500 plays nor the made-up ids touched this channel. It does not loop,
    // so all of the above must finish before its sound ends.
    EXPECT_TRUE(mixer.IsPlaying(current));
}

TEST_F(MixerTest, FreeingAStreamStopsItsChannelsOnly) {
    const HSTREAM a = Load(TestFiles::MakeWav(1000));
    const HSTREAM b = Load(TestFiles::MakeWav(1000));
    const HCHANNEL a1 = mixer.Play(a, false, 100);
    const HCHANNEL a2 = mixer.Play(a, true, 100);
    const HCHANNEL b1 = mixer.Play(b, false, 100);
    // One channel is paused and the other loops, so the free below has to end both kinds and not
    // just a plain playing one.
    mixer.Pause(a1);
    ASSERT_TRUE(mixer.IsPlaying(a1) && mixer.IsPlaying(a2) && mixer.IsPlaying(b1));

    mixer.FreeStream(a);
    EXPECT_FALSE(mixer.IsPlaying(a1));
    EXPECT_FALSE(mixer.IsPlaying(a2));
    EXPECT_TRUE(mixer.IsPlaying(b1));
    EXPECT_EQ(mixer.Play(a, false, 100), 0u);
    mixer.FreeStream(a);  // twice is harmless
}

TEST_F(MixerTest, LoopsKeepPlayingOneShotsRunOut) {
    const HSTREAM stream = Load(TestFiles::MakeWav(60));
    const HCHANNEL once = mixer.Play(stream, false, 100);
    const HCHANNEL looped = mixer.Play(stream, true, 100);
    EXPECT_TRUE(WaitUntilSilent(once, 2s));
    // More than three times the 60 asked of MakeWav, so a looped channel that failed to start over
    // would be silent by the check.
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(mixer.IsPlaying(looped));
    mixer.StopAll();
    EXPECT_FALSE(mixer.IsPlaying(looped));
}

TEST_F(MixerTest, ManySoundsAtOnce) {
    const HSTREAM music = Load(TestFiles::MakeOgg(500));
    const HSTREAM effect = Load(TestFiles::MakeWav(500));
    // Two tracks cross-fading and a crowd of effects, all on their own channels.
    const HCHANNEL a = mixer.Play(music, true, 100);
    const HCHANNEL b = mixer.Play(music, true, 0);
    std::vector<HCHANNEL> effects;
    // With the two music channels this makes 64 at the same time. The checks wait until all have
    // started, so a late play that took over an earlier channel would be noticed.
    for (int i = 0; i < 62; ++i) effects.push_back(mixer.Play(effect, false, 100));
    EXPECT_TRUE(mixer.IsPlaying(a));
    EXPECT_TRUE(mixer.IsPlaying(b));
    for (const HCHANNEL c : effects) EXPECT_TRUE(mixer.IsPlaying(c));
    mixer.SetVolume(a, 40);
    mixer.SetVolume(b, 140);  // out of range is clamped, not refused
    EXPECT_TRUE(mixer.IsPlaying(b));
}

TEST_F(MixerTest, ValueFIsKeptPerPlay) {
    const HSTREAM stream = Load(TestFiles::MakeWav(1000));
    const HCHANNEL channel = mixer.Play(stream, true, 100);
    mixer.SetValueF(channel, 2.0f);
    EXPECT_EQ(mixer.GetValueF(channel), 2.0f);
    EXPECT_TRUE(mixer.IsPlaying(channel));
    mixer.Stop(channel);
    const HCHANNEL next = mixer.Play(stream, true, 100);
    // The 2.0 belonged to the stopped play. Neither the new play nor the old id may still read it,
    // even if both used the same mixer channel.
    EXPECT_EQ(mixer.GetValueF(next), 0.0f);
    EXPECT_EQ(mixer.GetValueF(channel), 0.0f);
}

TEST(MixerSilent, LoadsWithoutPlayingWhenNoDeviceIsOpen) {
    // A plain TEST with a local mixer, because the fixture's SetUp would open the device.
    CMixer mixer;  // never opened
    const TestFiles::Bytes wav = TestFiles::MakeWav(100);
    const HSTREAM stream = mixer.LoadStream("x", wav.data(), static_cast<std::uint32_t>(wav.size()));
    EXPECT_NE(stream, 0u);
    const HCHANNEL channel = mixer.Play(stream, false, 100);
    EXPECT_EQ(channel, 0u);
    EXPECT_FALSE(mixer.IsPlaying(channel));
    // These calls give no result to check; the test asks that they return normally without a
    // device, here with channel id 0.
    mixer.Stop(channel);
    mixer.StopAll();
    mixer.FreeStream(stream);
}

}  // namespace
}  // namespace QX::Engine
