#include "engine/gl/Mixer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <thread>

#include "engine/common/ResourceStore.h"
#include "tests/support/SoundFiles.h"

namespace Engine {
namespace {

namespace Testing = QX::Testing;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The tests run on SDL's dummy audio driver, which mixes in real time.
class MixerTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(mixer.Initiate()); }

    // Each file under a name of its own, loaded through the resource store.
    HSTREAM Load(const Testing::Bytes& file) {
        const std::string name = "Sound\\" + std::to_string(++m_files) + ".ogg";
        files.AddMemoryFile(name, file);
        return mixer.StreamLoad(name.c_str(), 0);
    }

    // Waits until the channel stops playing; false when it still plays after `limit`.
    bool WaitUntilSilent(HCHANNEL channel, std::chrono::milliseconds limit) {
        const auto end = Clock::now() + limit;
        while (mixer.ChannelIsPlaying(channel)) {
            if (Clock::now() > end) return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }

    CResourceStore files{[](const std::string&) {}};
    CMixer mixer{files};

private:
    int m_files = 0;
};

TEST_F(MixerTest, LoadsWavAndOggByContentWithANewHandleEachTime) {
    const Testing::Bytes wav = Testing::MakeWav(100);
    const Testing::Bytes ogg = Testing::MakeOgg(100);
    const HSTREAM a = Load(wav);
    const HSTREAM b = Load(wav);
    const HSTREAM c = Load(ogg);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(c, 0u);
    EXPECT_EQ((std::set<HSTREAM>{a, b, c}).size(), 3u);
    // Freeing and loading again never brings an old handle back.
    mixer.StreamFree(a);
    const HSTREAM d = Load(wav);
    EXPECT_EQ((std::set<HSTREAM>{a, b, c, d}).size(), 4u);
    // The Ogg file decodes to sound that plays.
    const HCHANNEL channel = mixer.StreamPlay(c, false, 100);
    EXPECT_TRUE(mixer.ChannelIsPlaying(channel));
}

TEST_F(MixerTest, UnusableDataGivesNoStream) {
    const Testing::Bytes garbage(64, 0x5A);
    const Testing::Bytes wav = Testing::MakeWav(100);
    const Testing::Bytes cut(wav.begin(), wav.begin() + 20);
    EXPECT_EQ(mixer.StreamLoad("Sound\\missing.ogg", 0), 0u);
    EXPECT_EQ(mixer.StreamLoad(nullptr, 0), 0u);
    EXPECT_EQ(Load({}), 0u);
    EXPECT_EQ(Load(Testing::Bytes(1, 0)), 0u);
    EXPECT_EQ(Load(garbage), 0u);
    EXPECT_EQ(Load(cut), 0u);
    // Half an Ogg page's magic twice: once left its source open (a leak).
    EXPECT_EQ(Load({'O', 'g', 'O', 'g', 'g'}), 0u);
    EXPECT_EQ(mixer.StreamPlay(0, false, 100), 0u);
    EXPECT_EQ(mixer.StreamPlay(12345, false, 100), 0u);
}

TEST_F(MixerTest, ChannelLifeCycle) {
    const HSTREAM stream = Load(Testing::MakeWav(150));
    const HCHANNEL channel = mixer.StreamPlay(stream, false, 50);
    ASSERT_NE(channel, 0u);
    EXPECT_TRUE(mixer.ChannelIsPlaying(channel));

    // A paused channel counts as playing and does not run out.
    mixer.ChannelPause(channel);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(mixer.ChannelIsPlaying(channel));

    mixer.ChannelResume(channel);
    EXPECT_TRUE(WaitUntilSilent(channel, 2s));

    // Resume never restarts a finished channel.
    mixer.ChannelResume(channel);
    EXPECT_FALSE(mixer.ChannelIsPlaying(channel));

    // Nor a stopped one.
    const HCHANNEL again = mixer.StreamPlay(stream, false, 50);
    EXPECT_NE(again, channel);
    mixer.ChannelStop(again);
    EXPECT_FALSE(mixer.ChannelIsPlaying(again));
    mixer.ChannelResume(again);
    EXPECT_FALSE(mixer.ChannelIsPlaying(again));
}

TEST_F(MixerTest, StaleIdsAreHarmlessAndNeverReused) {
    const HSTREAM stream = Load(Testing::MakeWav(1000));
    const HCHANNEL old = mixer.StreamPlay(stream, false, 100);
    mixer.ChannelStop(old);
    // The next play very likely takes the same mixer channel; the old id must
    // not reach it.
    const HCHANNEL current = mixer.StreamPlay(stream, false, 100);
    ASSERT_NE(current, 0u);
    EXPECT_NE(current, old);
    mixer.ChannelPause(old);
    mixer.ChannelStop(old);
    mixer.ChannelSetVolume(old, 0);
    mixer.ChannelSetValueF(old, 3.0f);
    EXPECT_FALSE(mixer.ChannelIsPlaying(old));
    EXPECT_TRUE(mixer.ChannelIsPlaying(current));
    EXPECT_EQ(mixer.ChannelValueF(current), 0.0f);

    std::set<HCHANNEL> seen = {old, current};
    for (int i = 0; i < 500; ++i) {
        const HCHANNEL c = mixer.StreamPlay(stream, false, 100);
        ASSERT_NE(c, 0u);
        EXPECT_TRUE(seen.insert(c).second) << "id " << c << " came back";
        mixer.ChannelStop(c);
    }

    // Id 0 and made-up ids do nothing.
    for (const HCHANNEL bogus : {0u, 1u, 0xFFu, 0xFFFFFFFFu}) {
        mixer.ChannelPause(bogus);
        mixer.ChannelStop(bogus);
        EXPECT_FALSE(mixer.ChannelIsPlaying(bogus));
    }
    EXPECT_TRUE(mixer.ChannelIsPlaying(current));
}

TEST_F(MixerTest, FreeingAStreamStopsItsChannelsOnly) {
    const HSTREAM a = Load(Testing::MakeWav(1000));
    const HSTREAM b = Load(Testing::MakeWav(1000));
    const HCHANNEL a1 = mixer.StreamPlay(a, false, 100);
    const HCHANNEL a2 = mixer.StreamPlay(a, true, 100);
    const HCHANNEL b1 = mixer.StreamPlay(b, false, 100);
    mixer.ChannelPause(a1);
    ASSERT_TRUE(mixer.ChannelIsPlaying(a1) && mixer.ChannelIsPlaying(a2) && mixer.ChannelIsPlaying(b1));

    mixer.StreamFree(a);
    EXPECT_FALSE(mixer.ChannelIsPlaying(a1));
    EXPECT_FALSE(mixer.ChannelIsPlaying(a2));
    EXPECT_TRUE(mixer.ChannelIsPlaying(b1));
    EXPECT_EQ(mixer.StreamPlay(a, false, 100), 0u);
    mixer.StreamFree(a);  // twice is harmless
}

TEST_F(MixerTest, LoopsKeepPlayingOneShotsRunOut) {
    const HSTREAM stream = Load(Testing::MakeWav(60));
    const HCHANNEL once = mixer.StreamPlay(stream, false, 100);
    const HCHANNEL looped = mixer.StreamPlay(stream, true, 100);
    EXPECT_TRUE(WaitUntilSilent(once, 2s));
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(mixer.ChannelIsPlaying(looped));
    mixer.ChannelStopAll();
    EXPECT_FALSE(mixer.ChannelIsPlaying(looped));
}

TEST_F(MixerTest, ManySoundsAtOnce) {
    const HSTREAM music = Load(Testing::MakeOgg(500));
    const HSTREAM effect = Load(Testing::MakeWav(500));
    // Two tracks cross-fading and a crowd of effects, all on their own channels.
    const HCHANNEL a = mixer.StreamPlay(music, true, 100);
    const HCHANNEL b = mixer.StreamPlay(music, true, 0);
    std::vector<HCHANNEL> effects;
    for (int i = 0; i < 62; ++i) effects.push_back(mixer.StreamPlay(effect, false, 100));
    EXPECT_TRUE(mixer.ChannelIsPlaying(a));
    EXPECT_TRUE(mixer.ChannelIsPlaying(b));
    for (const HCHANNEL c : effects) EXPECT_TRUE(mixer.ChannelIsPlaying(c));
    mixer.ChannelSetVolume(a, 40);
    mixer.ChannelSetVolume(b, 140);  // out of range is clamped, not refused
    EXPECT_TRUE(mixer.ChannelIsPlaying(b));
}

TEST_F(MixerTest, ValueFIsKeptPerPlay) {
    const HSTREAM stream = Load(Testing::MakeWav(1000));
    const HCHANNEL channel = mixer.StreamPlay(stream, true, 100);
    mixer.ChannelSetValueF(channel, 2.0f);
    EXPECT_EQ(mixer.ChannelValueF(channel), 2.0f);
    EXPECT_TRUE(mixer.ChannelIsPlaying(channel));
    mixer.ChannelStop(channel);
    const HCHANNEL next = mixer.StreamPlay(stream, true, 100);
    EXPECT_EQ(mixer.ChannelValueF(next), 0.0f);
    EXPECT_EQ(mixer.ChannelValueF(channel), 0.0f);
}

TEST(MixerSilent, LoadsWithoutPlayingWhenNoDeviceIsOpen) {
    CResourceStore files{[](const std::string&) {}};
    files.AddMemoryFile("x.wav", Testing::MakeWav(100));
    CMixer mixer{files};  // never initiated
    EXPECT_EQ(mixer.StreamLoad("missing.wav", 0), 0u);
    const HSTREAM stream = mixer.StreamLoad("x.wav", 0);
    EXPECT_NE(stream, 0u);
    const HCHANNEL channel = mixer.StreamPlay(stream, false, 100);
    EXPECT_EQ(channel, 0u);
    EXPECT_FALSE(mixer.ChannelIsPlaying(channel));
    mixer.ChannelStop(channel);
    mixer.ChannelStopAll();
    mixer.StreamFree(stream);
}

}  // namespace
}  // namespace Engine
