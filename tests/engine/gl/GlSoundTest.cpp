// The real engine's sound calls reach the SDL2_mixer channel manager; the
// tests run on SDL's dummy audio driver, which mixes in real time.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/common/EngineBase.h"
#include "tests/engine/gl/GlTestEngine.h"
#include "tests/support/SoundFiles.h"

namespace {

using namespace std::chrono_literals;

// Each sound is built in memory and registered with the engine's files, then loaded, played and
// freed by name and handle through the public calls, so no sound file on disk is needed.
class GlSound : public GlTest::CGlEngineTest {
protected:
    // The bytes are WAV data whatever extension the name carries. Call this before Stream_Load,
    // which looks the name up.
    void AddSound(const std::string& name, int milliseconds) {
        ::Engine::CurrentEngine()->Files().AddMemoryFile(name, QX::Testing::MakeWav(milliseconds));
    }
};

TEST_F(GlSound, StreamsPlayOnTheMixer) {
    AddSound("Sound\\beep.ogg", 80);
    const HSTREAM beep = hge()->Stream_Load("Sound\\beep.ogg");
    ASSERT_NE(beep, 0u);
    EXPECT_EQ(hge()->Stream_Load("Sound\\missing.ogg"), 0u);

    const HCHANNEL once = hge()->Stream_Play(beep, false, 100);
    const HCHANNEL looped = hge()->Stream_Play(beep, true, 50);
    EXPECT_TRUE(hge()->Channel_IsPlaying(once));
    hge()->Channel_Pause(looped);
    hge()->Channel_SetValueF(looped, 2.0f);  // kept, not heard

    // The 80 ms sound ends in real time, so the test polls; the two-second deadline turns a
    // channel that never stops into a failure instead of a hang.
    const auto end = std::chrono::steady_clock::now() + 2s;
    while (hge()->Channel_IsPlaying(once) && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
    EXPECT_FALSE(hge()->Channel_IsPlaying(once)) << "a one-shot runs out";
    EXPECT_TRUE(hge()->Channel_IsPlaying(looped)) << "a paused channel counts as playing";

    // Freeing the stream also ends its paused, looping channel, and the old handle then plays
    // nothing and returns 0.
    hge()->Stream_Free(beep);
    EXPECT_FALSE(hge()->Channel_IsPlaying(looped));
    EXPECT_EQ(hge()->Stream_Play(beep, false, 100), 0u);
}

}  // namespace
