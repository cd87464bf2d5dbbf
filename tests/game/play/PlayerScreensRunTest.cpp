// The real program on the demo pack, played through its screens as a person
// would: the logo slideshow, the demo menu, the player list, a new player
// "Ann" typed and confirmed, picked, removed after "yes", and the quit
// question answered "yes".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <algorithm>

#include "framework/core/Service.h"
#include "game/data/PlayerProfiles.h"
#include "tests/support/ProgramRun.h"

namespace {

using QX::Testing::CInputScript;
using QX::Testing::CProgramRun;
using QX::Testing::SCapturedFrame;
using QX::Testing::SRunResult;

// Where the layouts put things on the 800 x 600 screen.
constexpr float kPlayersX = 400, kPlayersY = 240;    // the menu's "Players"
constexpr float kQuitX = 400, kQuitY = 380;          // the menu's "Quit"
constexpr float kNewX = 220, kNewY = 440;            // the list's "New"
constexpr float kRemoveX = 400, kRemoveY = 440;      // the list's "Remove"
constexpr float kFirstRowX = 360, kFirstRowY = 160;  // the list's first row
constexpr float kYesX = 270, kYesY = 360;            // the question's "Yes"
constexpr int kSettled = 1500;                       // a screen has faded in

std::uint32_t Pixel(const SCapturedFrame& frame, int x, int y) {
    return frame.argb[static_cast<std::size_t>(y) * frame.width + x] & 0xFFFFFF;
}

// Pixels of the rectangle that match.
template <class Match>
int Count(const SCapturedFrame& frame, int left, int top, int right, int bottom, Match match) {
    int found = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) found += match(Pixel(frame, x, y)) ? 1 : 0;
    return found;
}

int Red(std::uint32_t p) { return static_cast<int>((p >> 16) & 0xFF); }
int Green(std::uint32_t p) { return static_cast<int>((p >> 8) & 0xFF); }
int Blue(std::uint32_t p) { return static_cast<int>(p & 0xFF); }

int ReadInt32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<int>((std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
                            (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]});
}

TEST(ScriptedRun, SlideshowMenuAndAPlayerAddedPickedAndRemoved) {
    CProgramRun program;
    CInputScript script;
    // Frames of 40 ms: the fades take the same time in half the frames.
    script.FrameTime(40)
        .TimeLimit(40000)
        .At(1800)
        .Capture("logo")
        .WaitForLog("Create screen \"DemoMenuScreen\"", 12000)
        .At(kSettled)
        .Capture("menu")
        .Click(kPlayersX, kPlayersY)
        .WaitForLog("Create screen \"DemoChangePlayerScreen\"", 3000)
        .At(kSettled)
        .Click(kNewX, kNewY)
        .WaitForLog("Create screen \"new_player_screen\"", 3000)
        .At(500)
        .Type("Ann")
        .Wait(100)
        .Press(HGEK_ENTER)
        .Wait(800)
        .Capture("ann")
        .Click(kFirstRowX, kFirstRowY)
        .Wait(100)
        .Click(kRemoveX, kRemoveY)
        .WaitForLog("Create screen \"confirm_screen\"", 3000)
        .At(500)
        .Click(kYesX, kYesY)
        .Wait(800)
        .Capture("removed")
        .Press(HGEK_ESCAPE)
        .WaitForLog("Create screen \"DemoMenuScreen\"", 3000)
        .At(kSettled)
        .Click(kQuitX, kQuitY)
        .WaitForLog("Create screen \"confirm_screen\"", 3000)
        .At(500)
        .Click(kYesX, kYesY);

    // The game's players, as the frames go by.
    std::vector<std::wstring> playersSeen;
    std::size_t mostPlayers = 0;
    program.SetFrameObserver([&](int) {
        const CPlayerProfiles* profiles = QX::TService<CPlayerProfiles>::Find();
        if (!profiles) return;
        playersSeen.clear();
        for (const auto& [name, record] : profiles->GetPlayers()) playersSeen.push_back(name);
        mostPlayers = std::max(mostPlayers, playersSeen.size());
        if (playersSeen.size() == 1 && playersSeen[0] != L"Ann") mostPlayers = 99;
    });
    const SRunResult result = program.Run(script);
    program.WriteFrames(result);
    ASSERT_TRUE(result.ended) << result.Report();
    EXPECT_TRUE(result.errors.empty()) << result.Report();
    EXPECT_EQ(result.exitCode, 0);

    for (const char* line : {"Create screen \"PublisherScreen\"", "Create screen \"DemoChangePlayerScreen\"",
                             "Create screen \"new_player_screen\""})
        EXPECT_EQ(result.LogLinesWith(line).size(), 1u) << line << "\n" << result.Report();
    EXPECT_EQ(result.LogLinesWith("Create screen \"DemoMenuScreen\"").size(), 2u) << result.Report();
    // One question before the removal, one before quitting.
    EXPECT_EQ(result.LogLinesWith("Create screen \"confirm_screen\"").size(), 2u) << result.Report();
    EXPECT_FALSE(result.HasLogLine("Can't find")) << result.Report();

    // "Ann" was added to the game's players, and nobody is left after the removal.
    EXPECT_EQ(mostPlayers, 1u);
    EXPECT_TRUE(playersSeen.empty());

    // The settings written at the end: the first start's volumes, the
    // cursor off, then the players' block, in which "Ann" no longer stands.
    ASSERT_GE(result.settingFile.size(), 20u) << result.Report();
    EXPECT_EQ(ReadInt32(result.settingFile, 0), 100);
    EXPECT_EQ(ReadInt32(result.settingFile, 4), 60);
    EXPECT_EQ(ReadInt32(result.settingFile, 8), 0);
    EXPECT_EQ(ReadInt32(result.settingFile, 16), CPlayerProfiles::kVersion);
    const std::vector<std::uint8_t> annUtf16 = {0x00, 0x41, 0x00, 0x6E, 0x00, 0x6E};
    EXPECT_EQ(std::search(result.settingFile.begin(), result.settingFile.end(), annUtf16.begin(), annUtf16.end()),
              result.settingFile.end());

    // The first logo at full colour: the plate's star in the middle of a
    // black frame.
    const SCapturedFrame* logo = result.Capture("logo");
    ASSERT_NE(logo, nullptr) << result.Report();
    EXPECT_EQ(Pixel(*logo, 5, 5), 0u);
    EXPECT_EQ(Pixel(*logo, 795, 595), 0u);
    const auto golden = [](std::uint32_t p) { return Red(p) > 200 && Green(p) > 130 && Blue(p) < 90; };
    EXPECT_GT(Count(*logo, 340, 240, 460, 360, golden), 2000);

    // "Ann" listed and selected: the first row's golden marker with dark
    // text on it; after the removal the row is bare paper.
    const SCapturedFrame* ann = result.Capture("ann");
    const SCapturedFrame* removed = result.Capture("removed");
    ASSERT_NE(ann, nullptr) << result.Report();
    ASSERT_NE(removed, nullptr) << result.Report();
    const auto marker = [](std::uint32_t p) {
        return Red(p) > 210 && Green(p) > 150 && Green(p) < 215 && Blue(p) < 110;
    };
    const auto ink = [](std::uint32_t p) { return Red(p) < 140 && Green(p) < 100 && Blue(p) < 70; };
    EXPECT_GT(Count(*ann, 220, 145, 500, 175, marker), 3000);
    EXPECT_GT(Count(*ann, 220, 145, 300, 175, ink), 40);
    EXPECT_EQ(Count(*removed, 220, 145, 500, 175, marker), 0);
    EXPECT_EQ(Count(*removed, 220, 145, 300, 175, ink), 0);
}

}  // namespace
