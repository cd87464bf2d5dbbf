#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/headless/HeadlessEngine.h"
#include "framework/core/Service.h"
#include "framework/media/GameSound.h"
#include "framework/media/Music.h"
#include "game/level/talk/Speech.h"

namespace {

using ::Engine::ESoundCall;

class SpeechTest : public testing::Test {
protected:
    void SetUp() override {
        QX::ReleaseAllServices();
        CurrentMusic.clear();
        SpeechTable.clear();
        for (const char* name : {"map_birds", "map_dolphin", "menu", "level"}) {
            engine->AddFile(std::string("Sound\\") + name + ".ogg", std::string(name));
        }
        engine->Sounds().ClearCalls();
    }
    void TearDown() override {
        CurrentMusic.clear();
        QX::ReleaseAllServices();
    }

    // The files loaded since the last call.
    std::vector<std::string> Loads() {
        std::vector<std::string> names;
        for (const auto& call : engine->Sounds().Calls(ESoundCall::StreamLoad)) names.push_back(call.name);
        engine->Sounds().ClearCalls();
        return names;
    }

    Headless::CScopedEngine engine;
};

TEST_F(SpeechTest, TheTableHoldsEveryEventWithItsSoundsInOrder) {
    BuildSpeechTable();
    EXPECT_EQ(SpeechTable.size(), 6u);
    const std::vector<std::string>& complete = SpeechTable["zacaz_complete"];
    ASSERT_EQ(complete.size(), 8u);
    EXPECT_EQ(complete.front(), "C_Speech_savory");
    EXPECT_EQ(complete[6], "C_Speech_Scrumptious ");
    EXPECT_EQ(SpeechTable["get_ingridient"].size(), 6u);
    EXPECT_EQ(SpeechTable["waiting"], (std::vector<std::string>{"L_Speech_comeon", "L_Speech_boring",
                                                                 "L_Speech_waiting"}));
}

// "map_sound" plays one of its two sounds per request, each drawn by the
// engine; stopping the event stops both.
TEST_F(SpeechTest, PlaySpeechPicksOneSoundOfTheEventAndStopSpeechStopsThemAll) {
    engine.Hge()->Random_Seed(7);
    std::set<std::string> heard;
    for (int i = 0; i < 20; ++i) {
        PlaySpeech("map_sound");
        const std::vector<std::string> loads = Loads();
        ASSERT_EQ(loads.size(), 1u);
        heard.insert(loads[0]);
        QX::HGENS::CGameSound::GetInstance()->Update(1000.0f);
    }
    EXPECT_EQ(heard, (std::set<std::string>{"Sound\\map_birds.ogg", "Sound\\map_dolphin.ogg"}));
    engine->Sounds().ClearCalls();
    StopSpeech("map_sound");
    EXPECT_FALSE(engine->Sounds().Calls(ESoundCall::ChannelStop).empty());
    EXPECT_TRUE(engine->Sounds().ActiveChannels().empty());
}

TEST_F(SpeechTest, AnEventTheTableLacksPlaysNothing) {
    PlaySpeech("");
    StopSpeech("no_such_event");
    EXPECT_TRUE(Loads().empty());
    EXPECT_EQ(SpeechTable.size(), 6u);  // filled by the first request all the same
}

// The playing track asked for again starts nothing; another fades it out
// and starts; StopMusic fades the current one and forgets it.
TEST_F(SpeechTest, ChangeMusicSwitchesTracksOnlyWhenTheNameDiffers) {
    ChangeMusic("menu");
    EXPECT_EQ(Loads(), std::vector<std::string>{"Sound\\menu.ogg"});
    ChangeMusic("menu");
    EXPECT_TRUE(Loads().empty());
    EXPECT_TRUE(engine->Sounds().Calls(ESoundCall::StreamPlay).empty());
    ChangeMusic("level");
    EXPECT_EQ(Loads(), std::vector<std::string>{"Sound\\level.ogg"});
    EXPECT_EQ(CurrentMusic, "level");
    const auto music = QX::HGENS::GetMusic();
    music->Update(1100.0f);  // the fades are over: the menu track has gone
    EXPECT_EQ(engine->Sounds().ActiveChannels().size(), 1u);
    StopMusic();
    EXPECT_EQ(CurrentMusic, "");
    music->Update(1100.0f);
    EXPECT_TRUE(engine->Sounds().ActiveChannels().empty());
    StopMusic();  // nothing playing: nothing to do
}

}  // namespace
