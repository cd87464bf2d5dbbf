// The music service on recorded channels: starting, cross-fades with their
// volumes, stopping, and a track asked for again while it fades out.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/GameProperties.h"
#include "framework/media/Music.h"
#include "tests/framework/media/MediaFixture.h"
#include "tests/framework/media/SoundCalls.h"

namespace QX::Testing {
namespace {

using Lines = std::vector<std::string>;
using ::Engine::ESoundCall;

// Two tracks, a music volume of 80, and channel numbers counted from base, so that c1 and c2 in
// the expected lines are the first and second channels a test opens.
class MusicTest : public CMediaTest {
protected:
    void SetUp() override {
        CMediaTest::SetUp();
        AddFile("Sound\\a.ogg", std::string("track a"));
        AddFile("Sound\\b.ogg", std::string("track b"));
        GetGameProperties()->SetInt("MusicVolume", 80);
        // Handles continue after the channels already recorded, so base + 1 is the first one
        // opened here.
        base = static_cast<HCHANNEL>(engine->Sounds().Channels().size());
        engine->Sounds().ClearCalls();
    }
    void TearDown() override {
        music.Reset();
        CMediaTest::TearDown();
    }

    // Reading the calls also empties the record, so a bare Calls() in a test discards what
    // happened before the step under test.
    Lines Calls() { return SoundLines(engine, base); }
    const ::Engine::CChannelRecord& Channel(int n) {
        return *engine->Sounds().FindChannel(base + static_cast<HCHANNEL>(n));
    }
    std::size_t Loads() { return engine->Sounds().Calls(ESoundCall::StreamLoad).size(); }

    THolder<HGENS::CMusic> music{new HGENS::CMusic()};
    HCHANNEL base = 0;
};

TEST_F(MusicTest, ATrackStartsSilentAndTakesTheMusicVolume) {
    music->Play("a", false);
    EXPECT_EQ(Calls(), (Lines{"loop c1 v0", "volume c1 80"}));
    // Playing it again only sets the volume.
    GetGameProperties()->SetInt("MusicVolume", 30);
    // Although the flag asks for a fade, a track that is already playing gets no ramp: the 500 ms
    // update after it adds no volume call.
    music->Play("a", true);
    music->Update(500.0f);
    EXPECT_EQ(Calls(), (Lines{"volume c1 30"}));
}

TEST_F(MusicTest, CrossFadeRampsBothTracksOverOneSecond) {
    music->Play("a", false);
    Calls();
    music->Stop("a", true);
    // With the flag set Play only starts the channel silent and leaves the volume to Update, so no
    // volume line follows here.
    music->Play("b", true);
    EXPECT_EQ(Calls(), (Lines{"loop c2 v0"}));
    std::vector<int> a, b;
    for (int i = 0; i < 4; ++i) {
        music->Update(250.0f);
        const auto volumes = engine->Sounds().Calls(ESoundCall::ChannelSetVolume);
        // Each update sets one volume per track, the fading one first; the vectors a and b depend
        // on that order.
        ASSERT_EQ(volumes.size(), 2u);
        a.push_back(volumes[0].volume);
        b.push_back(volumes[1].volume);
        engine->Sounds().ClearCalls();
    }
    // A volume of 80 over 1000 ms moves by 20 in each 250 ms step; the tolerance of 1 takes in
    // rounding to whole volumes.
    const std::vector<int> falling{60, 40, 20, 0}, rising{20, 40, 60, 80};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(a[i], falling[i], 1) << "step " << i;
        EXPECT_NEAR(b[i], rising[i], 1) << "step " << i;
    }
    // The faded track is gone: its stream freed, which stopped its channel.
    EXPECT_EQ(Channel(1).state, ::Engine::EChannelState::Stopped);
    EXPECT_EQ(Channel(2).state, ::Engine::EChannelState::Playing);
    EXPECT_EQ(Channel(2).volume, 80);
    music->Update(250.0f);
    EXPECT_TRUE(Calls().empty()) << "no ramp is left";
    const std::size_t loads = Loads();
    music->Play("a", false);
    EXPECT_EQ(Loads(), loads + 1) << "a left the track table";
}

TEST_F(MusicTest, PlayingATrackWhileItFadesOutKeepsIt) {
    music->Play("a", false);
    music->Stop("a", true);
    music->Update(500.0f);
    Calls();
    music->Play("a", true);
    EXPECT_EQ(Calls(), (Lines{"volume c1 80"}));
    // The four updates cover 1000 ms, more than the 500 ms the fade-out had left, so a surviving
    // ramp would show up here.
    for (int i = 0; i < 4; ++i) music->Update(250.0f);
    EXPECT_TRUE(Calls().empty()) << "the fade-out was dropped";
    EXPECT_EQ(Channel(1).state, ::Engine::EChannelState::Playing);
    EXPECT_EQ(Channel(1).volume, 80);
}

TEST_F(MusicTest, PlayAfterStopAndFadeOutStartsTheSameStreamAndKeepsIt) {
    music->Play("a", false);
    music->Stop("a", true);
    music->Stop("a", false);
    music->Update(100.0f);
    Calls();
    const std::size_t loads = Loads();
    music->Play("a", true);
    EXPECT_EQ(Loads(), loads) << "the entry stayed";
    EXPECT_EQ(Calls(), (Lines{"loop c2 v0"}));
    // These 1250 ms outlast both the one-second rise and what the earlier fade-out had left, so a
    // leftover ramp would silence or stop c2 before the checks.
    for (int i = 0; i < 5; ++i) music->Update(250.0f);
    EXPECT_EQ(Channel(2).state, ::Engine::EChannelState::Playing);
    EXPECT_EQ(Channel(2).volume, 80);
}

TEST_F(MusicTest, PauseResumeAndVolumeReachEveryTrackOnlyWithoutAName) {
    music->Play("a", false);
    music->Play("b", false);
    // A stopped track stays in the table: pause and resume without a name still reach its channel
    // c2, while ApplyVolume passes it over.
    music->Stop("b", false);
    Calls();
    music->Pause("a");
    music->Resume("a");
    EXPECT_TRUE(Calls().empty());
    music->Pause("");
    music->Resume("");
    Lines lines = Calls();
    // Sorting leaves the order in which tracks are visited open; only the channels reached count.
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (Lines{"pause c1", "pause c2", "resume c1", "resume c2"}));
    GetGameProperties()->SetInt("MusicVolume", 10);
    music->ApplyVolume();
    EXPECT_EQ(Calls(), (Lines{"volume c1 10"})) << "only the playing track";
}

TEST_F(MusicTest, AMissingTrackMakesNoRamp) {
    music->Play("missing", true);
    music->Update(100.0f);
    // The missing file still leads to a play call, shown as c0, but the update sets no volume.
    EXPECT_EQ(Calls(), (Lines{"loop c0 v0"}));
}

}  // namespace
}  // namespace QX::Testing
