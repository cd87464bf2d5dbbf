// The sound-effect service on recorded channels: requests, repeat
// suppression, delays, repeats and loops, and stopping.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/core/GameProperties.h"
#include "framework/media/GameSound.h"
#include "tests/framework/media/MediaFixture.h"
#include "tests/framework/media/SoundCalls.h"

namespace QX::Testing {
namespace {

using Lines = std::vector<std::string>;

// Requests go in through Play, but channels start only in Update, so a test alternates the two and
// then reads the recorded calls. Channels are numbered from the count found in SetUp, the first
// one started being c1, while c0 shows up for a record that has no channel. The v90 in the
// expected lines is the volume set here.
class GameSoundTest : public CMediaTest {
protected:
    void SetUp() override {
        CMediaTest::SetUp();
        AddFile("Sound\\coin.ogg", std::string("coin"));
        AddFile("Sound\\bell.ogg", std::string("bell"));
        GetGameProperties()->SetInt("SoundVolume", 90);
        base = static_cast<HCHANNEL>(engine->Sounds().Channels().size());
        engine->Sounds().ClearCalls();
    }
    void TearDown() override {
        // The service is a member and would otherwise live until after TearDown, so it is released
        // while the base fixture is still up.
        sounds.Reset();
        CMediaTest::TearDown();
    }

    // Starts and restarts only: what a listener hears.
    Lines Plays() {
        // Reading also consumes: each call returns just the lines recorded since the last one, and
        // pauses, resumes and stops are thrown away with it. A test that needs those must call
        // SoundLines itself, before Plays.
        Lines plays;
        for (const std::string& line : SoundLines(engine, base))
            if (line.rfind("play", 0) == 0 || line.rfind("loop", 0) == 0 || line.rfind("value", 0) == 0)
                plays.push_back(line);
        return plays;
    }
    void Finish(int channel) { engine->Sounds().FinishChannel(base + static_cast<HCHANNEL>(channel)); }

    THolder<HGENS::CGameSound> sounds{new HGENS::CGameSound()};
    HCHANNEL base = 0;
};

TEST_F(GameSoundTest, ASecondRequestBeforeTheFirstStartedIsDropped) {
    sounds->Play("coin", 1, 0, 0, 0);
    // The first request is still waiting for an Update, so this one is dropped instead of starting
    // a second channel in the same frame.
    sounds->Play("coin", 1, 0, 0, 0);
    EXPECT_TRUE(Plays().empty()) << "nothing plays inside Play";
    sounds->Update(16.0f);
    EXPECT_EQ(Plays(), (Lines{"play c1 v90"}));
    // One frame later the same request overlaps the first.
    sounds->Play("coin", 1, 0, 0, 0);
    sounds->Update(16.0f);
    EXPECT_EQ(Plays(), (Lines{"play c2 v90"}));
    EXPECT_EQ(engine->Sounds().ActiveChannels().size(), 2u);
}

TEST_F(GameSoundTest, AMinimumIntervalHoldsRepeatsBack) {
    sounds->Play("coin", 1, 0, 100, 0);
    sounds->Update(60.0f);
    sounds->Play("coin", 1, 0, 100, 0);  // the first is 60 ms old
    sounds->Update(60.0f);
    // The running times are 60 ms at the second request, which is under the 100 asked for and is
    // dropped, and 120 ms at this one, which is accepted.
    sounds->Play("coin", 1, 0, 100, 0);  // 120 ms
    sounds->Update(1.0f);
    EXPECT_EQ(Plays(), (Lines{"play c1 v90", "play c2 v90"}));
}

TEST_F(GameSoundTest, ADelayedRequestStartsOnceItsDelayHasPassed) {
    sounds->Play("coin", 1, 300, 0, 0);
    std::vector<int> started;
    for (int i = 0; i < 5; ++i) {
        sounds->Update(100.0f);
        started.push_back(static_cast<int>(Plays().size()));
    }
    // Each number counts the starts of one update alone, since Plays empties the record. The third
    // update brings the total to exactly 300 ms and still starts nothing; the fourth does, and the
    // fifth shows that it starts only once.
    EXPECT_EQ(started, (std::vector<int>{0, 0, 0, 1, 0}));
}

TEST_F(GameSoundTest, RepeatsFollowOneAnother) {
    sounds->Play("coin", 2, 0, 0, 0);
    sounds->Update(10.0f);
    sounds->Update(10.0f);
    EXPECT_EQ(Plays(), (Lines{"play c1 v90"})) << "the second waits for the first";
    // Without an ended channel the second play would wait on: the record moves on by the state of
    // its channel, not by elapsed time.
    Finish(1);
    sounds->Update(10.0f);
    EXPECT_EQ(Plays(), (Lines{"play c2 v90"}));
    Finish(2);
    sounds->Update(10.0f);
    EXPECT_TRUE(Plays().empty());
    EXPECT_EQ(engine->Sounds().LiveStreamCount(), 0u) << "the finished record released its sound";
}

TEST_F(GameSoundTest, ALoopRestartsUntilStopped) {
    sounds->Play("bell", -1, 0, 0, 0);
    // Had this request been kept, a "play" line would stand beside the loop's two lines below.
    sounds->Play("bell", 1, 0, 0, 0);  // dropped: the loop has not started
    sounds->Update(10.0f);
    EXPECT_EQ(Plays(), (Lines{"loop c1 v90", "value c1 2"}));
    Finish(1);
    sounds->Update(10.0f);
    EXPECT_EQ(Plays(), (Lines{"loop c2 v90", "value c2 2"}));
    sounds->StopAll();
    // The update after StopAll is the real check, since an ended loop channel is what made the
    // previous update start a new one.
    sounds->Update(10.0f);
    EXPECT_TRUE(Plays().empty()) << "a stopped loop stays stopped";
    EXPECT_TRUE(engine->Sounds().ActiveChannels().empty());
}

TEST_F(GameSoundTest, PlaysZeroSoundsNothingAndAValueReachesTheChannel) {
    sounds->Play("coin", 0, 0, 0, 0);
    sounds->Update(10.0f);
    EXPECT_TRUE(Plays().empty());
    EXPECT_EQ(engine->Sounds().LiveStreamCount(), 0u);
    // A value of zero leaves no "value" line in the other tests of single plays; anything else
    // must follow the start on the same channel.
    sounds->Play("bell", 1, 0, 0, 5.0f);
    sounds->Update(10.0f);
    EXPECT_EQ(Plays(), (Lines{"play c1 v90", "value c1 5"}));
}

TEST_F(GameSoundTest, StopPauseAndResume) {
    // Stopping a name without a record must be harmless.
    sounds->Stop("never played");
    sounds->Play("coin", -1, 0, 0, 0);
    sounds->Play("bell", 1, 500, 0, 0);  // still pending
    sounds->Update(10.0f);
    // Called only to empty the record, so that the start of the coin does not mix with the pauses.
    SoundLines(engine, base);
    sounds->PauseAll();
    Lines paused = SoundLines(engine, base);
    // Sorting keeps the test independent of the order in which the service walks its records. The
    // c0 line belongs to the bell, which is still waiting out its delay and has no channel yet.
    std::sort(paused.begin(), paused.end());
    EXPECT_EQ(paused, (Lines{"pause c0", "pause c1"}));
    sounds->ResumeAll();
    sounds->Stop("coin");
    Lines lines = SoundLines(engine, base);
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(lines, (Lines{"resume c0", "resume c1", "stop c1"}));
    EXPECT_TRUE(engine->Sounds().ActiveChannels().empty());
}

TEST_F(GameSoundTest, AMissingSoundStillMakesARecordThatSoundsNothing) {
    sounds->Play("missing", 1, 0, 0, 0);
    sounds->Update(10.0f);
    // The start is still attempted, but on c0, which means that no channel was obtained.
    EXPECT_EQ(Plays(), (Lines{"play c0 v90"}));
    EXPECT_TRUE(engine->HasLogLine("SOUND"));
}

}  // namespace
}  // namespace QX::Testing
