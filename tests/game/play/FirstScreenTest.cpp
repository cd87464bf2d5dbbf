// The real program on the demo pack, played by a script on the engine this
// test program is linked with: it starts, draws its first screen, and ends
// when its window is closed and the question answered with Enter. The frames
// go to the build folder as PNG files.
#include <gtest/gtest.h>

#include "tests/support/ProgramRun.h"

namespace {

using QX::Testing::CInputScript;
using QX::Testing::CProgramRun;
using QX::Testing::SRunResult;

constexpr int kEscapeAt = 300;
// The question shows for this long before it is answered.
constexpr int kAnswerAfter = 600;
// and goes in this long after the answer.
constexpr int kQuestionHides = 300;

void ExpectFirstScreenThenEnd(const CProgramRun& program, const SRunResult& result) {
    ASSERT_TRUE(result.ended) << result.Report();
    EXPECT_TRUE(result.errors.empty()) << result.Report();
    EXPECT_EQ(result.exitCode, 0);
    // The answer ends the program within a few frames, not at the time limit.
    EXPECT_LE(result.frames, (kEscapeAt + kAnswerAfter + kQuestionHides) / 20 + 5) << result.Report();

    EXPECT_TRUE(result.HasLogLine("Resource description: ")) << result.Report();
    EXPECT_TRUE(result.HasLogLine("Create screen \"splash_screen2\"")) << result.Report();
    EXPECT_TRUE(result.HasLogLine("Create screen \"confirm_screen\"")) << result.Report();
    // The settings are saved at the end: four values at least.
    EXPECT_GE(result.settingFile.size(), 16u) << result.Report();

    const auto* first = result.Capture("first");
    ASSERT_NE(first, nullptr) << result.Report();
    EXPECT_EQ(first->width, 800);
    EXPECT_EQ(first->height, 600);
    EXPECT_FALSE(first->IsBlank());
    EXPECT_TRUE(program.WriteFrames(result)) << program.FrameFolder();
}

TEST(ScriptedRun, FirstScreenIsDrawnAndClosingTheWindowEndsTheProgram) {
    CProgramRun program;
    CInputScript script;
    script.TimeLimit(5000).At(kEscapeAt).Capture("first").Close().Wait(kAnswerAfter).Press(HGEK_ENTER);
    const SRunResult result = program.Run(script);
    ExpectFirstScreenThenEnd(program, result);
    if (const auto* first = result.Capture("first")) {
        EXPECT_EQ(first->frame, kEscapeAt / 20 - 1);
    }
}

TEST(ScriptedRun, TheTextFormPlaysTheSameRun) {
    CProgramRun program;
    CInputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse(R"(
        # Start, wait for the first screen, look at it, leave.
        frame 20
        limit 5000
        waitlog 3000 Create screen "splash_screen2"
        at 200 capture first
        move 400 300
        close
        wait 600
        press enter
    )",
                             error))
        << error;
    ExpectFirstScreenThenEnd(program, program.Run(script));
}

TEST(ScriptedRun, AWaitThatIsNeverMetStopsTheRunWithItsReason) {
    CProgramRun program;
    CInputScript script;
    script.TimeLimit(5000).WaitForLog("a line nobody logs", 200).Press(HGEK_ESCAPE);
    const SRunResult result = program.Run(script);
    EXPECT_FALSE(result.ended);
    ASSERT_EQ(result.errors.size(), 1u) << result.Report();
    EXPECT_NE(result.errors[0].find("a line nobody logs"), std::string::npos);
    EXPECT_LE(result.frames, 200 / 20 + 2);
    // The program still shut down properly: its settings were saved.
    EXPECT_FALSE(result.settingFile.empty());
}

}  // namespace
