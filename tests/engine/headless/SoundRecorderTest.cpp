/*
 * Tests a sound engine that plays nothing but writes down the calls made to it and tracks the
 * state of each channel. A stream is loaded by name from a resource store, playing it yields a
 * channel, and the tests then read the call list and the channel records back. Zero is the handle
 * for failure, for streams and channels alike. A channel's record stays readable after the channel
 * has ended or its stream was freed, which lets the tests look at final states.
 */
#include "engine/headless/SoundRecorder.h"

#include <gtest/gtest.h>

#include "engine/common/ResourceStore.h"

namespace Engine {
namespace {

class SoundRecorderTest : public ::testing::Test {
protected:
    // The recorder plays nothing, so any bytes make a sound file.
    HSTREAM Load(const char* name) {
        // The name must be in the store first: StreamLoad looks it up there and returns 0 when it
        // is missing.
        files.AddMemoryFile(name, {1, 2, 3});
        return recorder.StreamLoad(name, 0);
    }
    // Only for channels that StreamPlay returned: FindChannel gives null for 0, and this does not
    // check.
    EChannelState StateOf(HCHANNEL c) { return recorder.FindChannel(c)->state; }

    // Declared before the recorder, which is built from it. The callback ignores the text it is
    // handed.
    CResourceStore files{[](const std::string&) {}};
    CSoundRecorder recorder{files};
};

TEST_F(SoundRecorderTest, RecordsEveryCallInOrder) {
    const HSTREAM s = Load("Sound\\coin.ogg");
    // A load that fails is still written down, with stream 0, and counts among the ten calls.
    EXPECT_EQ(recorder.StreamLoad("Sound\\missing.ogg", 0), 0u);
    const HCHANNEL c = recorder.StreamPlay(s, true, 60);
    recorder.ChannelSetVolume(c, 30);
    recorder.ChannelSetValueF(c, 2.0f);
    recorder.ChannelPause(c);
    // A paused channel still counts as playing.
    EXPECT_TRUE(recorder.ChannelIsPlaying(c));
    recorder.ChannelResume(c);
    recorder.ChannelStop(c);
    recorder.ChannelStopAll();
    recorder.StreamFree(s);

    const std::vector<CSoundCall>& calls = recorder.Calls();
    // The query is answered, not written down.
    ASSERT_EQ(calls.size(), 10u);
    // Eleven calls were made and ten are listed, ChannelIsPlaying being the one left out. The size
    // check above also keeps the loop below inside this array.
    const ESoundCall kOrder[] = {ESoundCall::StreamLoad,       ESoundCall::StreamLoad,       ESoundCall::StreamPlay,
                                 ESoundCall::ChannelSetVolume, ESoundCall::ChannelSetValueF, ESoundCall::ChannelPause,
                                 ESoundCall::ChannelResume,    ESoundCall::ChannelStop,      ESoundCall::ChannelStopAll,
                                 ESoundCall::StreamFree};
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

    ASSERT_EQ(recorder.Calls(ESoundCall::StreamPlay).size(), 1u);
    recorder.ClearCalls();
    EXPECT_TRUE(recorder.Calls().empty());
}

TEST_F(SoundRecorderTest, KeepsChannelState) {
    const HSTREAM s = Load("Sound\\a.ogg");
    const HCHANNEL c = recorder.StreamPlay(s, false, 100);
    const CChannelRecord* r = recorder.FindChannel(c);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->name, "Sound\\a.ogg");
    EXPECT_EQ(r->state, EChannelState::Playing);

    recorder.ChannelPause(c);
    EXPECT_EQ(StateOf(c), EChannelState::Paused);
    EXPECT_TRUE(recorder.ChannelIsPlaying(c));
    recorder.ChannelSetVolume(c, 10);
    EXPECT_EQ(recorder.FindChannel(c)->volume, 10);
    recorder.ChannelResume(c);
    EXPECT_EQ(StateOf(c), EChannelState::Playing);

    // A channel that ran out or was stopped stays that way: Resume only
    // un-pauses, and later calls change nothing.
    recorder.FinishChannel(c);
    // FinishChannel stands for the sound reaching its end, which cannot happen by itself in a
    // recorder that plays nothing.
    EXPECT_EQ(StateOf(c), EChannelState::Finished);
    EXPECT_FALSE(recorder.ChannelIsPlaying(c));
    recorder.ChannelResume(c);
    recorder.ChannelSetVolume(c, 99);
    EXPECT_EQ(StateOf(c), EChannelState::Finished);
    // Still 10: the 99 asked for after the end was ignored.
    EXPECT_EQ(recorder.FindChannel(c)->volume, 10);

    const HCHANNEL d = recorder.StreamPlay(s, false, 100);
    // A second play of the same stream gets a new channel number, so the record of the finished
    // one is not overwritten.
    EXPECT_NE(d, c);
    recorder.ChannelStop(d);
    recorder.ChannelResume(d);
    EXPECT_EQ(StateOf(d), EChannelState::Stopped);
    EXPECT_TRUE(recorder.ActiveChannels().empty());

    EXPECT_EQ(recorder.FindChannel(0), nullptr);
    EXPECT_FALSE(recorder.ChannelIsPlaying(0));
    EXPECT_FALSE(recorder.ChannelIsPlaying(1234));
    // Playing stream 0, as a failed load returns it, gives channel 0 instead of an error.
    EXPECT_EQ(recorder.StreamPlay(0, false, 100), 0u);
}

TEST_F(SoundRecorderTest, FreeingAStreamStopsItsChannels) {
    const HSTREAM a = Load("a");
    const HSTREAM b = Load("b");
    EXPECT_NE(a, b);
    const HCHANNEL a1 = recorder.StreamPlay(a, true, 100);
    const HCHANNEL a2 = recorder.StreamPlay(a, false, 100);
    const HCHANNEL b1 = recorder.StreamPlay(b, false, 100);
    // One channel of the stream is paused and the other playing, so the free is checked against
    // both states, while b1 shows that other streams are left alone.
    recorder.ChannelPause(a2);
    recorder.StreamFree(a);
    EXPECT_EQ(StateOf(a1), EChannelState::Stopped);
    EXPECT_EQ(StateOf(a2), EChannelState::Stopped);
    EXPECT_EQ(StateOf(b1), EChannelState::Playing);
    EXPECT_EQ(recorder.LiveStreamCount(), 1u);
    EXPECT_EQ(recorder.StreamName(a), "");
    EXPECT_EQ(recorder.StreamName(b), "b");
    // The old handle is dead after the free: it has no name and starts no channel.
    EXPECT_EQ(recorder.StreamPlay(a, false, 100), 0u);

    recorder.ChannelStopAll();
    EXPECT_EQ(StateOf(b1), EChannelState::Stopped);
}

}  // namespace
}  // namespace Engine
