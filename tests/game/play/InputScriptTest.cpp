// The input script: its builder's timing and its text form.
#include <gtest/gtest.h>

#include "tests/support/InputScript.h"

namespace {

using QX::Testing::CInputScript;
using QX::Testing::EStep;
using QX::Testing::SStep;

// Parses scripts from text and compares the resulting step list, in order, with one written out by
// hand. The expected entries carry kind, time, key and text; a pointer position and a wait's
// timeout are checked apart from them. Further tests feed in malformed lines, one per script, and
// look up key names directly.
struct SExpected {
    EStep kind;
    int timeMs;
    int key;
    std::string text;
};

void ExpectSteps(const CInputScript& script, const std::vector<SExpected>& expected) {
    const std::vector<SStep>& steps = script.Steps();
    // Fatal, since the loop below indexes both lists by the same number.
    ASSERT_EQ(steps.size(), expected.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_EQ(steps[i].kind, expected[i].kind) << "step " << i;
        EXPECT_EQ(steps[i].timeMs, expected[i].timeMs) << "step " << i;
        EXPECT_EQ(steps[i].key, expected[i].key) << "step " << i;
        EXPECT_EQ(steps[i].text, expected[i].text) << "step " << i;
    }
}

// Times run on from step to step. With 25 ms frames, the press at 100 releases at 125 and leaves
// the clock at 150; the click then takes 150, 175 and 200 and leaves it at 225, and "wait 50"
// makes that 275. After the waitlog the clock restarts at 0, and "at 10" plus two frames puts the
// close at 60. The frame and limit lines set values and add no step.
TEST(InputScript, TheTextFormGivesTimedSteps) {
    CInputScript script;
    std::string error;
    ASSERT_TRUE(script.Parse(R"(
        frame 25            # a comment
        limit 9000
        capture first
        at 100 press Escape
        click 400.5 300 right
        wait 50
        keydown shift
        type Ann Lee
        keyup shift
        waitlog 2000 Create screen "Menu"
        wheel -2
        at 10 down
        up middle
        waitframes 2
        close
    )",
                             error))
        << error;
    EXPECT_EQ(script.FrameTimeMs(), 25);
    EXPECT_EQ(script.TimeLimitMs(), 9000);
    ExpectSteps(script, {
                            {EStep::Capture, 0, 0, "first"},
                            // A press holds the key one frame; what follows comes a frame later.
                            {EStep::KeyDown, 100, HGEK_ESCAPE, ""},
                            {EStep::KeyUp, 125, HGEK_ESCAPE, ""},
                            // A click brings the pointer a frame before the button.
                            {EStep::MouseMove, 150, 0, ""},
                            {EStep::ButtonDown, 175, HGEK_RBUTTON, ""},
                            {EStep::ButtonUp, 200, HGEK_RBUTTON, ""},
                            {EStep::KeyDown, 275, HGEK_SHIFT, ""},
                            {EStep::Text, 275, 0, "Ann Lee"},
                            {EStep::KeyUp, 275, HGEK_SHIFT, ""},
                            {EStep::WaitLog, 275, 0, "Create screen \"Menu\""},
                            // Times after a wait count from its end.
                            {EStep::Wheel, 0, -2, ""},
                            {EStep::ButtonDown, 10, HGEK_LBUTTON, ""},
                            {EStep::ButtonUp, 10, HGEK_MBUTTON, ""},
                            {EStep::Close, 60, 0, ""},
                        });
    // Step 3 is the click's pointer move, step 9 the waitlog.
    EXPECT_EQ(script.Steps()[3].x, 400.5f);
    EXPECT_EQ(script.Steps()[9].timeoutMs, 2000);
}

TEST(InputScript, LinesNotUnderstoodAreNamedWithTheirNumber) {
    // Unknown commands and keys, missing or non-numeric arguments, and words left over after a
    // complete command must all be refused.
    const char* const bad[] = {
        "jump 3",      "at",    "at soon", "press nokey", "press f13",          "click 10",    "move 1 2 3",
        "down left 2", "wheel", "type",    "waitlog 100", "waitlog later text", "frame 20 ms", "close now",
    };
    for (const char* line : bad) {
        CInputScript script;
        std::string error;
        // A valid line and an empty one come first, so the bad line is the third: empty lines
        // count too.
        EXPECT_FALSE(script.Parse(std::string("capture a\n\n") + line, error)) << line;
        // Searching backwards from position 0 matches only at the very start of the message.
        EXPECT_EQ(error.rfind("line 3: ", 0), 0u) << error;
    }
}

// Letters, digits and function keys are offsets from the first of their run: "z" is 25 past A,
// "F12" 11 past F1. A name that gives no key returns 0, and "f0" must do so rather than yield the
// code just below F1.
TEST(InputScript, KeyNamesGiveVirtualKeys) {
    EXPECT_EQ(QX::Testing::VirtualKeyByName("Enter"), HGEK_ENTER);
    EXPECT_EQ(QX::Testing::VirtualKeyByName("z"), HGEK_A + 25);
    EXPECT_EQ(QX::Testing::VirtualKeyByName("7"), HGEK_0 + 7);
    EXPECT_EQ(QX::Testing::VirtualKeyByName("F12"), HGEK_F1 + 11);
    EXPECT_EQ(QX::Testing::VirtualKeyByName("pgdn"), HGEK_PGDN);
    EXPECT_EQ(QX::Testing::VirtualKeyByName("f0"), 0);
    EXPECT_EQ(QX::Testing::VirtualKeyByName(""), 0);
}

}  // namespace
