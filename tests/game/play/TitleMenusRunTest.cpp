// The real program on the demo pack, from a first start: the publisher's
// splash, the title asking for a first name, the options, the menus over the
// title, and quitting with its confirmation; the settings file keeps the
// player and the volumes, and each popup shows its controls above its panel.
#include <gtest/gtest.h>

#include <cstdint>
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

// Where the options' sliders lie, in the game's coordinates.
constexpr float kMusicSliderY = 300;
constexpr float kSoundSliderY = 340;
constexpr float kSliderLeft = 300;

CInputScript& Closes(CInputScript& script, const char* screen) {
    return script.WaitForLog(std::string("Destroy screen \"") + screen + "\"", 3000).Wait(800);
}

CInputScript& ClickAt(CInputScript& script, const float (&at)[2]) { return script.Click(at[0], at[1]).Wait(100); }

// The green of a button's face or a slider's fill, where a panel is brown
// and the veil over the title dark.
bool IsGreen(std::uint32_t argb) {
    const int r = static_cast<int>((argb >> 16) & 0xFF), g = static_cast<int>((argb >> 8) & 0xFF);
    const int b = static_cast<int>(argb & 0xFF);
    return g > r + 25 && g > b + 25;
}

// A pixel of a captured popup: on a control's face, left of its label, or
// on the panel over a control of the screen beneath.
struct SPopupPixel {
    const char* capture;
    int x, y;
    bool green;
    const char* what;
};

constexpr SPopupPixel kPopupPixels[] = {
    {"main_menu", 343, 210, true, "Aide"},
    {"main_menu", 343, 250, true, "Retour"},
    {"main_menu", 343, 290, true, "Recettes"},
    {"main_menu", 343, 330, true, "Options"},
    {"main_menu", 343, 370, true, "Cr\xC3\xA9" "dits"},
    {"main_menu", 343, 412, false, "the title's player button under the panel"},
    {"options", 343, 400, true, "OK"},
    {"options", 306, 300, true, "the music slider's fill"},
    {"credits", 343, 360, true, "OK"},
    {"high_scores", 343, 440, true, "Retour"},
    {"high_scores", 493, 412, false, "the title's score button under the panel"},
    {"quit", 170, 360, true, "Oui"},
    {"quit", 430, 360, true, "Non"},
};

TEST(TitleMenusRun, AFirstPlayerWalksTheMenusAndTheSettingsKeepNameAndVolumes) {
    CProgramRun program;
    CInputScript script;
    script.TimeLimit(60000);
    // The publisher's pictures cannot be skipped: the title follows them.
    script.WaitForLog("Create screen \"SplashScreen\"", 15000).Wait(600);
    // The title's logo is skipped with a click; the menu button then asks
    // for a name first, and opens the menu once it is given.
    script.Click(kTitleLogo[0], kTitleLogo[1]).Wait(1500);
    ClickAt(script, kTitleMenu);
    script.WaitForScreen("new_player_screen").Type("Ann").Wait(100).Press(HGEK_ENTER);
    script.WaitForScreen("MainMenuScreen").Capture("main_menu");
    ClickAt(script, kMainMenuOptions);
    script.WaitForScreen("InGameMenuScreen").Capture("options");
    ClickAt(script, kFullScreenBox).Wait(300);
    ClickAt(script, kFullScreenBox).Wait(300);
    script.Click(kSliderLeft + 40, kMusicSliderY).Wait(100).Click(kSliderLeft + 150, kSoundSliderY).Wait(100);
    // Saved, the options lead to a fresh title.
    ClickAt(script, kOptionsOk);
    script.WaitForScreen("SplashScreen").Click(kTitleLogo[0], kTitleLogo[1]).Wait(1500);
    ClickAt(script, kTitleMenu);
    script.WaitForScreen("MainMenuScreen");
    ClickAt(script, kMainMenuCredits);
    script.WaitForScreen("CreditsScreen").Capture("credits").Press(HGEK_ENTER);
    Closes(script, "CreditsScreen").Press(HGEK_ESCAPE);
    Closes(script, "MainMenuScreen");
    ClickAt(script, kTitleHighScores);
    script.WaitForScreen("HighScoreScreen").Capture("high_scores");
    ClickAt(script, kHighScoresBack);
    script.WaitForScreen("SplashScreen");
    ClickAt(script, kTitlePlayer);
    script.WaitForScreen("VeskChangePlayerScreen").Press(HGEK_ESCAPE);
    script.WaitForScreen("SplashScreen").Capture("title");
    script.Close().WaitForLog("Create screen \"confirm_screen\"", 2000).Wait(600).Capture("quit").Press(HGEK_ENTER);

    // The engine's mode, looked at frame by frame: each toggle switches it.
    int modeSwitches = 0;
    int lastWindowed = -1;
    program.SetFrameObserver([&](int) {
        HGE* hge = hgeCreate(HGE_VERSION);
        const int windowed = hge->System_GetStateBool(HGE_WINDOWED) ? 1 : 0;
        if (lastWindowed >= 0 && windowed != lastWindowed) ++modeSwitches;
        lastWindowed = windowed;
        hge->Release();
    });
    const SRunResult result = program.Run(script);
    ASSERT_TRUE(result.ended) << result.Report();
    EXPECT_TRUE(result.errors.empty()) << result.Report();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(program.WriteFrames(result));
    for (const SPopupPixel& pixel : kPopupPixels) {
        const QX::Testing::SCapturedFrame* frame = result.Capture(pixel.capture);
        ASSERT_NE(frame, nullptr) << pixel.capture;
        const std::uint32_t argb = frame->argb[static_cast<std::size_t>(pixel.y * frame->width + pixel.x)];
        EXPECT_EQ(IsGreen(argb), pixel.green) << pixel.capture << ": " << pixel.what << std::hex << " 0x" << argb;
    }

    QX::Testing::CMemoryInput in(result.settingFile);
    QX::CFieldReader reader(in);
    int sound = 0, music = 0, cursor = 0, fullScreen = 0, version = 0;
    ASSERT_TRUE(reader.Int32BE(sound) && reader.Int32BE(music) && reader.Int32BE(cursor) &&
                reader.Int32BE(fullScreen) && reader.Int32BE(version));
    // Moved from the first start's 100 and 60 to where the clicks put them.
    EXPECT_NEAR(music, 20, 2);
    EXPECT_NEAR(sound, 75, 2);
    EXPECT_EQ(modeSwitches, 2);
    EXPECT_EQ(fullScreen, 1);  // a first start is full screen; toggled twice, it is again
    CPlayerProfiles profiles;
    ASSERT_TRUE(profiles.Load(in));
    EXPECT_EQ(profiles.GetCurrentName(), L"Ann");
}

}  // namespace
