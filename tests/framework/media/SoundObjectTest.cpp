// The sound element of an animation: its action track on recorded channels,
// the sound-number track, and what an inactive element does.
#include <string>
#include <utility>
#include <vector>

#include "framework/core/GameProperties.h"
#include "framework/media/SoundObject.h"
#include "tests/framework/media/ElementFixtures.h"
#include "tests/framework/media/SoundCalls.h"

namespace QX::Testing {
namespace {

using Lines = std::vector<std::string>;
using Keys = std::vector<std::pair<int, float>>;  // value, duration

// Each test gets one owner animation with a single part "_p" from 0 to 2000 and one sound element.
// SetUp prepares only the data; the animation does not exist until Build has filled the tracks.
class SoundObjectTest : public ElementTest {
protected:
    void SetUp() override {
        ElementTest::SetUp();
        engine->AddFile("Sound\\0", std::string("zero"));
        engine->AddFile("Sound\\1", std::string("one"));
        // This is the v70 in the expected lines.
        GetGameProperties()->SetInt("SoundVolume", 70);
        data = Data("owner");
        AddPart(*data, "_p", 0, 2000, 1);
        sound = THolder<HGENS::CSoundObjectData>(new HGENS::CSoundObjectData("sound"));
        // The data and `sound` both hold the element, so Build can still reach its tracks after it
        // has been handed over.
        data->AddObjectData(THolder<IObjectData>(static_cast<IObjectData*>(sound.Get())));
    }
    void TearDown() override {
        // The table test resets owner itself, so it can be null here. Everything is released
        // before the base class tears down.
        if (owner) owner->Clear();
        owner.Reset();
        sound.Reset();
        data.Reset();
        ElementTest::TearDown();
    }

    // Adds the keys, creates the animation, starts the part and then clears the record, so
    // expected lines begin with the first Update. It appends to the tracks: a second Build in the
    // same test needs them emptied first.
    void Build(const Keys& sounds, const Keys& actions) {
        for (const auto& [value, duration] : sounds) AddKey(sound->GetResourceIdTrack(), value, kKeyHold, duration);
        for (const auto& [value, duration] : actions) AddKey(sound->GetActionSoundTrack(), value, kKeyHold, duration);
        owner = data->CreateAnimation();
        owner->PlayPart("_p", 1, false);
        engine->Sounds().ClearCalls();
    }
    TSmartIPtr<IObjectAnimation, IID_IObjectAnimation> Element() { return owner->FindObject("sound"); }

    THolder<CAnimationData> data;
    THolder<HGENS::CSoundObjectData> sound;
    THolder<IAnimation> owner;
};

struct ActionCase {
    const char* name;
    Keys sounds;
    Keys actions;
    int updates;      // of 100 ms each
    // Counted from 0, so 2 means after the third update.
    int finishAfter;  // the update after which the first channel runs out; -1 never
    Lines calls;
};

// Action 1 plays, 2 repeats, 3 pauses and 4 stops. In the first case the stop key begins at 500
// ms, within the 600 ms that six updates cover. "stop c0" leads every list because no channel has
// been given yet when the sound number is first applied. The repeat shows up as a second "play",
// not as "loop": the element starts a new channel and does not ask the engine to loop.
const ActionCase kActionCases[] = {
    {"play then stop", {{0, 2000}}, {{1, 500}, {4, 100}}, 6, -1, {"stop c0", "play c1 v70", "stop c1"}},
    {"two plays, the first not stopped",
     {{0, 2000}},
     {{1, 200}, {1, 200}},
     4,
     -1,
     {"stop c0", "play c1 v70", "play c2 v70"}},
    {"pause then play resumes",
     {{0, 2000}},
     {{1, 200}, {3, 200}, {1, 200}},
     6,
     -1,
     {"stop c0", "play c1 v70", "pause c1", "resume c1"}},
    {"a loop replays once its channel has run out",
     {{0, 2000}},
     {{2, 1000}},
     4,
     2,
     {"stop c0", "play c1 v70", "play c2 v70"}},
    {"codes without an action do nothing", {{0, 2000}}, {{0, 200}, {7, 200}}, 4, -1, {"stop c0"}},
    {"the same number again loads nothing; another stops the channel",
     {{0, 200}, {0, 200}, {1, 200}},
     {{1, 1000}},
     6,
     -1,
     {"stop c0", "play c1 v70", "stop c1"}},
    {"a missing sound plays nothing", {{5, 2000}}, {{1, 200}, {2, 200}}, 4, -1, {"stop c0"}},
};

TEST_F(SoundObjectTest, ActionTrackOnRecordedChannels) {
    for (const ActionCase& c : kActionCases) {
        // Channels of earlier cases stay in the engine's list, so each case counts from here. With
        // one channel already given, channel 2 is reported as c1.
        const auto base = static_cast<HCHANNEL>(engine->Sounds().Channels().size());
        Build(c.sounds, c.actions);
        for (int i = 0; i < c.updates; ++i) {
            owner->Update(100.0f);
            if (i == c.finishAfter) engine->Sounds().FinishChannel(base + 1);
        }
        EXPECT_EQ(SoundLines(engine, base), c.calls) << c.name;
        owner->Clear();
        owner.Reset();
        // The data outlives the case, and without this the next Build would add its keys behind
        // the old ones.
        sound->GetResourceIdTrack()->Get().clear();
        sound->GetActionSoundTrack()->Get().clear();
    }
}

TEST_F(SoundObjectTest, TheVolumeIsTakenWhenThePlayStarts) {
    Build({{0, 2000}}, {{1, 200}, {1, 200}});
    owner->Update(100.0f);
    // The second play key begins at 200 ms, so this change comes before the second play but after
    // the first. Channel 1 keeps 70.
    GetGameProperties()->SetInt("SoundVolume", 20);
    owner->Update(100.0f);
    owner->Update(100.0f);
    EXPECT_EQ(SoundLines(engine), (Lines{"stop c0", "play c1 v70", "play c2 v20"}));
    EXPECT_EQ(engine->Sounds().FindChannel(1)->volume, 70);
}

TEST_F(SoundObjectTest, AnInactiveElementNeitherLoadsNorPlays) {
    Build({{0, 2000}}, {{1, 2000}});
    Element()->SetActive(false);
    owner->Update(100.0f);
    // Not even the "stop c0" of a first load is recorded. Both keys last 2000 ms, so they still
    // apply once the element is active again.
    EXPECT_TRUE(SoundLines(engine).empty());
    Element()->SetActive(true);
    owner->Update(100.0f);
    EXPECT_EQ(SoundLines(engine), (Lines{"stop c0", "play c1 v70"}));
}

TEST_F(SoundObjectTest, TheAnimationPausesResumesAndStopsItsSounds) {
    Build({{0, 2000}}, {{1, 2000}});
    owner->Update(100.0f);
    // Called only to empty the record, so that the comparison below starts after the play.
    SoundLines(engine);
    owner->PauseSounds();
    owner->ResumeSounds();
    owner->StopSounds();
    EXPECT_EQ(SoundLines(engine), (Lines{"pause c1", "resume c1", "stop c1"}));
}

TEST_F(SoundObjectTest, DetachDoesNotStopTheChannel) {
    Build({{0, 2000}}, {{1, 2000}});
    owner->Update(100.0f);
    SoundLines(engine);
    owner->Clear();
    EXPECT_TRUE(SoundLines(engine).empty());
}

}  // namespace
}  // namespace QX::Testing
