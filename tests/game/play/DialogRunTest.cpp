// The real program on the demo pack: a new player's first "play" runs the
// title's comic and then the story's intro, which the player clicks on
// through (next, then skip past the phone call); the way on to the first
// level follows, and the intro is spent in the saved record.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/FieldReader.h"
#include "game/data/PlayerProfiles.h"
#include "tests/support/LayoutPoints.h"
#include "tests/support/MemoryStreams.h"
#include "tests/support/ProgramRun.h"

namespace {

using QX::Testing::CInputScript;
using QX::Testing::CProgramRun;
using QX::Testing::SRunResult;

using namespace QX::Testing::LayoutPoints;

CInputScript& ClickAt(CInputScript& script, const float (&at)[2]) { return script.Click(at[0], at[1]).Wait(100); }

TEST(DialogRun, ANewPlayersFirstPlayShowsTheIntroAndTheFirstLevelFollows) {
    CProgramRun program;
    CInputScript script;
    script.TimeLimit(90000);
    script.WaitForLog("Create screen \"SplashScreen\"", 15000).Wait(600);
    script.Click(kTitleLogo[0], kTitleLogo[1]).Wait(1500);
    ClickAt(script, kTitlePlay);
    script.WaitForScreen("new_player_screen").Type("Ann").Wait(100).Press(HGEK_ENTER);
    // The comic's four parts, each stepped once it has played.
    script.Wait(200).MoveMouse(kComicNext[0], kComicNext[1]);
    for (int part = 1; part <= 4; ++part)
        script.Wait(1800).Capture("comic_" + std::to_string(part)).Click(kComicNext[0], kComicNext[1]);
    script.WaitForScreen("DialogScreen").Wait(900).Capture("intro");
    ClickAt(script, kDialogNext).Wait(1500);
    // The second line leads to the phone, which rings for four seconds.
    ClickAt(script, kDialogNext).Wait(2000).Capture("phone").Wait(3500).Capture("call");
    ClickAt(script, kDialogSkip);
    // The map, whose first visit plays its arrival before "continue"
    // answers; then the help due before the first level, skipped; then the
    // level.
    script.WaitForScreen("MapScreen").Wait(3600);
    ClickAt(script, kMapContinue);
    script.WaitForScreen("HelpScreen");
    ClickAt(script, kHelpSkip);
    script.WaitForScreen("GameScreen").Wait(500);
    script.Close().WaitForLog("Create screen \"confirm_screen\"", 2000).Wait(600).Press(HGEK_ENTER);

    const SRunResult result = program.Run(script);
    ASSERT_TRUE(result.ended) << result.Report();
    EXPECT_TRUE(result.errors.empty()) << result.Report();
    EXPECT_TRUE(program.WriteFrames(result));
    // The dialog screen itself found everything it shows.
    EXPECT_TRUE(result.LogLinesWith("[W] DIALOG").empty()) << result.Report();
    EXPECT_EQ(result.LogLinesWith("Create screen \"DialogScreen\"").size(), 1u);
    // The level began and held: no way back to the map.
    EXPECT_EQ(result.LogLinesWith("Create screen \"MapScreen\"").size(), 1u);

    // Each part of the comic has a picture of its own, filling most of the
    // screen: two parts differ in far more than a caption's worth of pixels.
    for (int part = 1; part < 4; ++part) {
        const auto* shown = result.Capture("comic_" + std::to_string(part));
        const auto* next = result.Capture("comic_" + std::to_string(part + 1));
        ASSERT_TRUE(shown && next) << part;
        EXPECT_GT(shown->DifferingPixels(*next), shown->argb.size() / 4) << "parts " << part << " and " << part + 1;
    }

    // The intro, the phone ringing over it and the split screen of the call
    // are three different pictures.
    const auto* intro = result.Capture("intro");
    const auto* phone = result.Capture("phone");
    const auto* call = result.Capture("call");
    ASSERT_TRUE(intro && phone && call);
    EXPECT_FALSE(intro->IsBlank());
    EXPECT_GT(intro->DifferingPixels(*phone), 0u);
    EXPECT_GT(phone->DifferingPixels(*call), 0u);

    // Skipped, the intro is spent all the same.
    QX::Testing::CMemoryInput in(result.settingFile);
    QX::CFieldReader reader(in);
    int ignored = 0;
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(reader.Int32BE(ignored));
    CPlayerProfiles profiles;
    ASSERT_TRUE(profiles.Load(in));
    ASSERT_EQ(profiles.GetCurrentName(), L"Ann");
    EXPECT_EQ(profiles.GetCurrentPlayer().MapDialog[0], -1);
    EXPECT_EQ(profiles.GetCurrentPlayer().MapDialog[1], 1);
}

}  // namespace
