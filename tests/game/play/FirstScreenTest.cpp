// The real program on the demo pack, played by a script on the engine this
// test program is linked with: it starts on the logo slideshow, which keys
// cannot skip, and ends when the window is closed and the question it asks
// is answered "yes". The frames go to the build folder as PNG files.
#include <gtest/gtest.h>

#include "tests/support/ProgramRun.h"

namespace {

using QX::Testing::CInputScript;
using QX::Testing::CProgramRun;
using QX::Testing::SRunResult;

constexpr int kCloseAt = 300;
// The close box's question has faded in; Enter answers "yes".
constexpr int kAnswerAfter = 400;
// The answered question fades out before the program ends.
constexpr int kQuestionHides = 250;

void ExpectFirstScreenThenEnd(const CProgramRun& program, const SRunResult& result) {
    ASSERT_TRUE(result.ended) << result.Report();
    EXPECT_TRUE(result.errors.empty()) << result.Report();
    EXPECT_EQ(result.exitCode, 0);
    // The close box asks first; "yes" ends the program within a few frames,
    // not at the time limit.
    EXPECT_TRUE(result.HasLogLine("Create screen \"confirm_screen\"")) << result.Report();
    EXPECT_LE(result.frames, (kCloseAt + kAnswerAfter + kQuestionHides) / 20 + 10) << result.Report();

    EXPECT_TRUE(result.HasLogLine("Resource description: ")) << result.Report();
    EXPECT_TRUE(result.HasLogLine("Create screen \"PublisherScreen\"")) << result.Report();
    EXPECT_TRUE(result.HasLogLine("Destroy screen \"PublisherScreen\"")) << result.Report();
    // The settings are saved at the end: four values at least.
    EXPECT_GE(result.settingFile.size(), 16u) << result.Report();

    const auto* first = result.Capture("first");
    ASSERT_NE(first, nullptr) << result.Report();
    EXPECT_EQ(first->width, 800);
    EXPECT_EQ(first->height, 600);
    EXPECT_FALSE(first->IsBlank());
    EXPECT_TRUE(program.WriteFrames(result)) << program.FrameFolder();
}

TEST(ScriptedRun, FirstScreenIsDrawnAndTheCloseBoxEndsTheProgram) {
    CProgramRun program;
    CInputScript script;
    script.TimeLimit(5000)
        .At(kCloseAt)
        .Capture("first")
        .Close()
        .WaitForLog("Create screen \"confirm_screen\"", 1000)
        .At(kAnswerAfter)
        .Press(HGEK_ENTER);
    const SRunResult result = program.Run(script);
    ExpectFirstScreenThenEnd(program, result);
    if (const auto* first = result.Capture("first")) {
        EXPECT_EQ(first->frame, kCloseAt / 20 - 1);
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
        waitlog 3000 Create screen "PublisherScreen"
        at 200 capture first
        move 400 300
        close
        waitlog 1000 Create screen "confirm_screen"
        at 400 press enter
    )",
                             error))
        << error;
    ExpectFirstScreenThenEnd(program, program.Run(script));
}

TEST(ScriptedRun, AWaitThatIsNeverMetStopsTheRunWithItsReason) {
    CProgramRun program;
    CInputScript script;
    script.TimeLimit(5000).WaitForLog("a line nobody logs", 200).Close();
    const SRunResult result = program.Run(script);
    EXPECT_FALSE(result.ended);
    ASSERT_EQ(result.errors.size(), 1u) << result.Report();
    EXPECT_NE(result.errors[0].find("a line nobody logs"), std::string::npos);
    EXPECT_LE(result.frames, 200 / 20 + 2);
    // The program still shut down properly: its settings were saved.
    EXPECT_FALSE(result.settingFile.empty());
}

}  // namespace
