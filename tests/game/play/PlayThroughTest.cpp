// The whole game on the demo pack as a player meets it (tests/support/
// PlayThrough.h): a first start from the publisher's splash through a level
// won by clicks, the trophy room, the book, the options and the high scores;
// a bonus level and a lost level played again; the last level into the
// story's ending. Each run opens its screens in order, asks for no resource
// the pack lacks, leaves a settings file that reads back whole after every
// save, and shows a picture on every screen that differs from the one
// before.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/FieldReader.h"
#include "game/data/PlayerProfiles.h"
#include "tests/support/MemoryStreams.h"
#include "tests/support/PlayThrough.h"

namespace {

using QX::Testing::CPlayThrough;
using QX::Testing::CProgramRun;
using QX::Testing::EPlayRun;
using QX::Testing::SRunResult;

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// The settings file read back whole: its header, every player, and nothing
// left behind.
bool ReadsWhole(const std::vector<std::uint8_t>& bytes, CPlayerProfiles& profiles) {
    QX::Testing::CMemoryInput in(bytes);
    QX::CFieldReader reader(in);
    int header = 0;
    for (int i = 0; i < 5; ++i)
        if (!reader.Int32BE(header)) return false;
    return profiles.Load(in) && in.Remaining() == 0;
}

CPlayerRecord SavedAnn(const SRunResult& result) {
    CPlayerProfiles profiles;
    EXPECT_TRUE(ReadsWhole(result.settingFile, profiles));
    EXPECT_EQ(profiles.GetCurrentName(), L"Ann");
    return profiles.GetCurrentPlayer();
}

SRunResult PlayAndCheck(CProgramRun& program, CPlayThrough& play) {
    SRunResult result = play.Run();
    EXPECT_TRUE(result.ended) << result.Report();
    EXPECT_TRUE(result.errors.empty()) << result.Report();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(program.WriteFrames(result));

    const std::vector<std::string> missing = QX::Testing::MissingResources(result);
    EXPECT_TRUE(missing.empty()) << "resources not in the pack:\n" << Joined(missing);

    // The expected screens open in this order; overlays such as the
    // tutorial's hints may come between them.
    const std::vector<std::string> opened = QX::Testing::ScreenSequence(result);
    std::size_t next = 0;
    for (const std::string& screen : opened)
        if (next < play.ExpectedScreens().size() && screen == play.ExpectedScreens()[next]) ++next;
    EXPECT_EQ(next, play.ExpectedScreens().size())
        << "missing from " << play.ExpectedScreens()[std::min(next, play.ExpectedScreens().size() - 1)]
        << " on; opened:\n"
        << Joined(opened);

    EXPECT_FALSE(play.Saves().empty());
    for (std::size_t i = 0; i < play.Saves().size(); ++i) {
        CPlayerProfiles profiles;
        EXPECT_TRUE(ReadsWhole(play.Saves()[i], profiles)) << "save " << i + 1;
    }

    // One capture a screen, and the last run's final picture.
    EXPECT_EQ(result.captures.size(),
              play.ExpectedScreens().size() + (result.Capture("final_screen") ? 1u : 0u));
    for (std::size_t i = 0; i < result.captures.size(); ++i) {
        const auto& frame = result.captures[i];
        EXPECT_FALSE(frame.IsBlank()) << frame.name;
        if (i > 0) {
            EXPECT_GT(frame.DifferingPixels(result.captures[i - 1]), 0u) << frame.name;
        }
    }
    return result;
}

TEST(PlayThrough, AFirstStartPlaysALevelByClicksAndWalksEveryMenu) {
    CProgramRun program;
    CPlayThrough play(program, EPlayRun::FirstStart);
    const SRunResult result = PlayAndCheck(program, play);
    EXPECT_GT(play.Clicks(), 10);
    // No debug key: the typed-code flag was never on.
    EXPECT_FALSE(result.HasLogLine("Create screen \"LoseScreen\""));
    const CPlayerRecord ann = SavedAnn(result);
    EXPECT_EQ(ann.LevelInStage, 2);
    EXPECT_GE(ann.LevelRank[0], 1);
    EXPECT_EQ(ann.RecipesLearned, 3);
    EXPECT_EQ(ann.TrophyState[1], kTrophyOwned);
    EXPECT_GT(ann.OrdersServedTotal, 0);
    EXPECT_EQ(ann.MapDialog[1], -1);
}

TEST(PlayThrough, ABonusLevelThenALostLevelPlayedAgain) {
    CProgramRun program;
    CPlayThrough play(program, EPlayRun::BonusAndLostLevel);
    const SRunResult result = PlayAndCheck(program, play);
    EXPECT_TRUE(result.HasLogLine("Bonus level 1 over: rank 3, 5 of 5 got")) << result.Report();
    const CPlayerRecord ann = SavedAnn(result);
    EXPECT_GT(ann.BonusBest[0], 0);
    EXPECT_EQ(ann.LevelInStage, 5);
    EXPECT_EQ(ann.LevelRank[4], 0);
}

TEST(PlayThrough, TheLastLevelLeadsToTheStorysEnding) {
    CProgramRun program;
    CPlayThrough play(program, EPlayRun::LastStage);
    const SRunResult result = PlayAndCheck(program, play);
    ASSERT_NE(result.Capture("final_screen"), nullptr);
    const CPlayerRecord ann = SavedAnn(result);
    EXPECT_TRUE(ann.GameCompleted);
    EXPECT_EQ(ann.MapDialog[50], -1);
}

}  // namespace
