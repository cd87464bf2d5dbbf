// The headless engine's sound calls: recorded, with each channel's state, so
// that framework and game tests can see what was played.
#include <gtest/gtest.h>

#include "engine/headless/HeadlessEngine.h"

namespace {

using ::Engine::EChannelState;
using ::Engine::ESoundCall;

TEST(HeadlessSound, RecordsWhatIsPlayedThroughTheContract) {
    Headless::CScopedEngine engine;
    HGE* hge = engine.Hge();
    engine->AddFile("Sound\\coin.ogg", std::string("any bytes: nothing is decoded"));

    const HSTREAM coin = hge->Stream_Load("Sound\\coin.ogg");
    ASSERT_NE(coin, 0u);
    EXPECT_NE(hge->Stream_Load("Sound\\coin.ogg"), coin) << "a new handle on every load";
    EXPECT_EQ(hge->Stream_Load("Sound\\missing.ogg"), 0u);

    const HCHANNEL once = hge->Stream_Play(coin, false, 80);
    const HCHANNEL looped = hge->Stream_Play(coin, true, 30);
    hge->Channel_SetValueF(looped, 2.0f);
    EXPECT_TRUE(hge->Channel_IsPlaying(once));

    // A test decides when a one-shot has run out; Resume does not bring it back.
    engine->Sounds().FinishChannel(once);
    hge->Channel_Resume(once);
    EXPECT_FALSE(hge->Channel_IsPlaying(once));
    EXPECT_TRUE(hge->Channel_IsPlaying(looped));

    const ::Engine::CChannelRecord* loop = engine->Sounds().FindChannel(looped);
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->name, "Sound\\coin.ogg");
    EXPECT_TRUE(loop->loop);
    EXPECT_EQ(loop->volume, 30);
    EXPECT_EQ(loop->value, 2.0f);

    const auto plays = engine->Sounds().Calls(ESoundCall::StreamPlay);
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].volume, 80);
    EXPECT_FALSE(plays[0].loop);

    // Freeing the stream stops what it plays.
    hge->Stream_Free(coin);
    EXPECT_EQ(engine->Sounds().FindChannel(looped)->state, EChannelState::Stopped);
    EXPECT_TRUE(engine->Sounds().ActiveChannels().empty());
}

TEST(HeadlessSound, ShutdownStopsEveryChannel) {
    Headless::CScopedEngine engine;
    HGE* hge = engine.Hge();
    ASSERT_TRUE(hge->System_Initiate());
    engine->AddFile("Sound\\music.ogg", std::string("x"));
    const HCHANNEL music = hge->Stream_Play(hge->Stream_Load("Sound\\music.ogg"), true, 60);
    hge->System_Shutdown();
    EXPECT_EQ(engine->Sounds().FindChannel(music)->state, EChannelState::Stopped);
    EXPECT_FALSE(hge->Channel_IsPlaying(music));
    EXPECT_EQ(hge->Stream_Load("Sound\\music.ogg"), 0u);
}

}  // namespace
