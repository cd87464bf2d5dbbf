/*
 * Tests CSoundRecorder, which takes the same kind of calls as a mixer but answers them from its
 * own records. It offers two views: a log of calls in order, and one record per channel with its
 * name, volume and state. A channel moves between Playing and Paused until it is Finished or
 * Stopped, and both of those are final. Nothing here waits for time to pass; a test ends a sound
 * itself with FinishChannel.
 */
#include "engine/common/SoundRecorder.h"

#include <gtest/gtest.h>

namespace QX::Engine {
namespace {

// Not audio in any format; the recorder still gives a stream for it.
const char kBytes[] = "sound";

class SoundRecorderTest : public ::testing::Test {
protected:
    HSTREAM Load(const char* name) { return recorder.LoadStream(name, kBytes, sizeof kBytes); }
    // Follows the pointer unchecked, so pass only an id that Play returned: FindChannel gives
    // nullptr for 0.
    EChannelState StateOf(HCHANNEL c) { return recorder.FindChannel(c)->state; }

    CSoundRecorder recorder;
};

TEST_F(SoundRecorderTest, RecordsEveryCallInOrder) {
    const HSTREAM s = Load("Sound\\coin.ogg");
    // A load without data fails but is still logged, as entry 1 with stream 0.
    EXPECT_EQ(recorder.LoadStream("Sound\\missing.ogg", nullptr, 0), 0u);
    const HCHANNEL c = recorder.Play(s, true, 60);
    recorder.SetVolume(c, 30);
    recorder.SetValueF(c, 2.0f);
    recorder.Pause(c);
    // Questions are logged too, along with their answer, so this becomes entry 6. The channel is
    // paused here and still counts as playing.
    EXPECT_TRUE(recorder.IsPlaying(c));
    recorder.Resume(c);
    recorder.Stop(c);
    recorder.StopAll();
    recorder.FreeStream(s);

    const std::vector<CSoundCall>& calls = recorder.Calls();
    // Must be fatal: the loop below indexes kOrder, which has 11 entries, by the log's size.
    ASSERT_EQ(calls.size(), 11u);
    const ESoundCall kOrder[] = {ESoundCall::StreamLoad,       ESoundCall::StreamLoad,    ESoundCall::StreamPlay,
                                 ESoundCall::ChannelSetVolume, ESoundCall::ChannelSetValueF, ESoundCall::ChannelPause,
                                 ESoundCall::ChannelIsPlaying, ESoundCall::ChannelResume, ESoundCall::ChannelStop,
                                 ESoundCall::ChannelStopAll,   ESoundCall::StreamFree};
    for (std::size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i].call, kOrder[i]) << i;
    EXPECT_EQ(calls[0].name, "Sound\\coin.ogg");
    EXPECT_EQ(calls[0].stream, s);
    EXPECT_EQ(calls[1].stream, 0u);
    EXPECT_EQ(calls[2].stream, s);
    EXPECT_EQ(calls[2].channel, c);
    EXPECT_TRUE(calls[2].loop);
    EXPECT_EQ(calls[2].volume, 60);
    EXPECT_EQ(calls[3].volume, 30);
    EXPECT_EQ(calls[4].value, 2.0f);
    EXPECT_TRUE(calls[6].answer);

    // With an argument, Calls picks out one kind of call, here 1 of the 11.
    ASSERT_EQ(recorder.Calls(ESoundCall::StreamPlay).size(), 1u);
    recorder.ClearCalls();
    EXPECT_TRUE(recorder.Calls().empty());
}

TEST_F(SoundRecorderTest, KeepsChannelState) {
    const HSTREAM s = Load("Sound\\a.ogg");
    const HCHANNEL c = recorder.Play(s, false, 100);
    const CChannelRecord* r = recorder.FindChannel(c);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name, "Sound\\a.ogg");
    EXPECT_EQ(r->state, EChannelState::Playing);

    recorder.Pause(c);
    EXPECT_EQ(StateOf(c), EChannelState::Paused);
    EXPECT_TRUE(recorder.IsPlaying(c));
    recorder.SetVolume(c, 10);
    EXPECT_EQ(recorder.FindChannel(c)->volume, 10);
    recorder.Resume(c);
    EXPECT_EQ(StateOf(c), EChannelState::Playing);

    // A channel that ran out or was stopped stays that way: Resume only
    // un-pauses, and later calls change nothing.
    recorder.FinishChannel(c);
    EXPECT_EQ(StateOf(c), EChannelState::Finished);
    EXPECT_FALSE(recorder.IsPlaying(c));
    recorder.Resume(c);
    recorder.SetVolume(c, 99);
    EXPECT_EQ(StateOf(c), EChannelState::Finished);
    // The volume is still the 10 set while the channel was alive; the 99 came after it had
    // finished and was ignored.
    EXPECT_EQ(recorder.FindChannel(c)->volume, 10);

    const HCHANNEL d = recorder.Play(s, false, 100);
    EXPECT_NE(d, c);
    recorder.Stop(d);
    recorder.Resume(d);
    EXPECT_EQ(StateOf(d), EChannelState::Stopped);
    // One channel has finished and the other was stopped, and neither counts as active.
    EXPECT_TRUE(recorder.ActiveChannels().empty());

    EXPECT_EQ(recorder.FindChannel(0), nullptr);
    EXPECT_FALSE(recorder.IsPlaying(0));
    EXPECT_FALSE(recorder.IsPlaying(1234));
    EXPECT_EQ(recorder.Play(0, false, 100), 0u);
}

TEST_F(SoundRecorderTest, FreeingAStreamStopsItsChannels) {
    const HSTREAM a = Load("a");
    const HSTREAM b = Load("b");
    EXPECT_NE(a, b);
    const HCHANNEL a1 = recorder.Play(a, true, 100);
    const HCHANNEL a2 = recorder.Play(a, false, 100);
    const HCHANNEL b1 = recorder.Play(b, false, 100);
    // Leaves one channel of the stream playing and one paused, so freeing has to stop both states.
    recorder.Pause(a2);
    recorder.FreeStream(a);
    EXPECT_EQ(StateOf(a1), EChannelState::Stopped);
    EXPECT_EQ(StateOf(a2), EChannelState::Stopped);
    EXPECT_EQ(StateOf(b1), EChannelState::Playing);
    // Two streams were loaded and one freed, which leaves 1.
    EXPECT_EQ(recorder.LiveStreamCount(), 1u);
    EXPECT_EQ(recorder.StreamName(a), "");
    EXPECT_EQ(recorder.StreamName(b), "b");
    EXPECT_EQ(recorder.Play(a, false, 100), 0u);

    recorder.StopAll();
    EXPECT_EQ(StateOf(b1), EChannelState::Stopped);
}

}  // namespace
}  // namespace QX::Engine
