// The real program through the game's application: it starts on the first
// splash, asks before the window closes, keeps a player's record when a
// level file does not load, ends at once on a termination signal, and every
// way out that saves leaves the settings file whole on the disk.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/common/EngineBase.h"
#include "framework/app/shell/GameManager.h"
#include "framework/core/GameProperties.h"
#include "framework/core/StreamEncoding.h"
#include "game/data/PlayerProfiles.h"
#include "tests/support/LayoutPoints.h"
#include "tests/support/MemoryStreams.h"
#include "tests/support/PreparedPlayer.h"
#include "tests/support/ProgramRun.h"

// A slow disk while set: every flush to the disk takes this long first.
std::atomic<int> g_flushDelayMs{0};

extern "C" int fsync(int fd) {
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    if (const int delay = g_flushDelayMs.load()) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    return real(fd);
}

namespace {

using QX::Testing::CInputScript;
using QX::Testing::CProgramRun;
using QX::Testing::SRunResult;

// A settings file with one player, Ann, who has seen the title's comic and
// the map, and whose next level has no dialog and no help before it.
std::vector<std::uint8_t> SettingWithAnn() {
    return QX::Testing::SettingWithAnn([](CPlayerRecord& ann) { ann.TrophyMoney = 1234; });
}

// The window's close box, answered "yes" with Enter.
CInputScript& CloseAndConfirm(CInputScript& script) {
    return script.Close().WaitForLog("Create screen \"confirm_screen\"", 2000).Wait(600).Press(HGEK_ENTER);
}

using namespace QX::Testing::LayoutPoints;

// The publisher's pictures cannot be skipped: the title follows them.
CInputScript& AwaitTitle(CInputScript& script) {
    return script.WaitForLog("Create screen \"SplashScreen\"", 15000).Wait(600);
}

TEST(GameStart, TheFirstSplashLeadsToTheTitleAndClosingAsksFirst) {
    CProgramRun program;
    CInputScript script;
    script.TimeLimit(25000).WaitForLog("Create screen \"splash_screen2\"", 3000).At(300).Capture("splash");
    AwaitTitle(script);
    CloseAndConfirm(script);
    const SRunResult result = program.Run(script);
    ASSERT_TRUE(result.ended) << result.Report();
    EXPECT_TRUE(result.errors.empty()) << result.Report();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(result.HasLogLine("Destroy screen \"splash_screen2\"")) << result.Report();
    EXPECT_GE(result.settingFile.size(), 16u);
    ASSERT_NE(result.Capture("splash"), nullptr);
    EXPECT_TRUE(program.WriteFrames(result));
}

TEST(GameStart, ALevelFileThatDoesNotLoadLeavesTheSettingFileAsItWas) {
    CProgramRun program;
    ASSERT_TRUE(program.PutSaveFile("Setting", SettingWithAnn()));
    // The level editor's file stands in for the chosen level, and is missing.
    program.SetArguments({"/nonexistent/level_test.bin"});

    // A first run leaves the file in the form this program writes.
    CInputScript quit;
    quit.TimeLimit(10000).WaitForLog("Create screen \"splash_screen2\"", 3000);
    CloseAndConfirm(quit);
    const SRunResult first = program.Run(quit);
    ASSERT_TRUE(first.ended) << first.Report();
    ASSERT_GT(first.settingFile.size(), 16u);

    CInputScript play;
    play.TimeLimit(30000).WaitForLog("Create screen \"splash_screen2\"", 3000);
    // A click skips the title's logo; "play" then leads to the map.
    AwaitTitle(play).Click(kTitleLogo[0], kTitleLogo[1]).Wait(1500).Click(kTitlePlay[0], kTitlePlay[1]);
    // The map's "continue" plays the progress level.
    play.WaitForLog("Create screen \"MapScreen\"", 3000).Wait(800).Click(kMapContinue[0], kMapContinue[1]);
    play.WaitForLog("Create screen \"GameScreen\"", 2000);
    play.WaitForLog("can't be loaded; back to the map", 2000).WaitForLog("Create screen \"MapScreen\"", 2000);
    CloseAndConfirm(play);
    const SRunResult second = program.Run(play);
    ASSERT_TRUE(second.ended) << second.Report();
    EXPECT_TRUE(second.errors.empty()) << second.Report();
    EXPECT_EQ(second.settingFile, first.settingFile);
}

TEST(GameStart, ATerminationSignalEndsTheGameWithoutAskingAndSaves) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        CProgramRun program;
        program.SetFrameObserver([signal](int frame) {
            if (frame == 10) std::raise(signal);
        });
        CInputScript script;
        script.TimeLimit(5000);
        const SRunResult result = program.Run(script);
        ASSERT_TRUE(result.ended) << result.Report();
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_LE(result.frames, 12) << result.Report();
        EXPECT_TRUE(result.HasLogLine("Termination signal")) << result.Report();
        EXPECT_FALSE(result.HasLogLine("Create screen \"confirm_screen\"")) << result.Report();
        EXPECT_GE(result.settingFile.size(), 16u);
    }
}

// A save the game asked for is still being written to a slow disk when
// the program is told to end: the quit, each termination signal and a lost
// display all wait for it and then save once more, so the file left holds
// the last save, whole, and no temporary file is left beside it.
TEST(GameStart, EveryWayOutThatSavesWaitsForTheSaveBeingWritten) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    const Case kCases[] = {
        // What the quit question's "yes" does.
        {"quit", [] { QX::HGENS::GetGameManager()->DestroyAllScreens(); }},
        {"SIGTERM", [] { std::raise(SIGTERM); }},
        {"SIGINT", [] { std::raise(SIGINT); }},
        {"SIGHUP", [] { std::raise(SIGHUP); }},
        // What the engine does when the display goes away.
        {"lost display", [] { Engine::RaiseTermination(); }},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        CProgramRun program;
        program.SetFrameObserver([&c](int frame) {
            if (frame != 10) return;
            const QX::THolder<QX::CGameProperties> properties = QX::GetGameProperties();
            properties->SetInt("SoundVolume", 11);
            QX::HGENS::GetGameManager()->SaveSettings();
            properties->SetInt("SoundVolume", 22);
            c.end();
        });
        CInputScript script;
        script.TimeLimit(8000);
        g_flushDelayMs = 300;
        const SRunResult result = program.Run(script);
        g_flushDelayMs = 0;
        ASSERT_TRUE(result.ended) << result.Report();
        EXPECT_EQ(result.exitCode, 0);
        EXPECT_LE(result.frames, 12) << result.Report();
        ASSERT_GE(result.settingFile.size(), 16u) << result.Report();
        EXPECT_EQ(result.settingFile[3], 22) << "the sound volume of the last save";
        EXPECT_FALSE(std::filesystem::exists(program.SaveFolder() + "Setting.tmp"));
        EXPECT_FALSE(result.HasLogLine("Cant't Save Setting")) << result.Report();
    }
}

}  // namespace
