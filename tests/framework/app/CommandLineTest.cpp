/*
 * Checks how a command line turns into tokens, a compile mode and one joined argument, and how a
 * frame period turns into a frame rate. CCommandLine is built in two ways: from a single string,
 * which it splits at blanks and quotes itself, or from argc and argv, which arrive already split.
 * Tables pair the input with the expected result.
 */
#include <gtest/gtest.h>

#include "framework/app/shell/Application.h"
#include "framework/app/shell/CommandLine.h"

namespace QX::HGENS {
namespace {

struct SplitCase {
    const char* text;
    std::vector<std::string> tokens;
};

const SplitCase kSplitCases[] = {
    {"game.exe", {"game.exe"}},
    {"game.exe level.bin", {"game.exe", "level.bin"}},
    {"  game.exe   a", {"game.exe", "a"}},
    {"game.exe \"/cr\" in.as out.bs", {"game.exe", "/cr", "in.as", "out.bs"}},
    {"\"C:\\My Games\\game.exe\" x", {"C:\\My Games\\game.exe", "x"}},
    // A closing quote counts only before white space or the end.
    {"game.exe \"a\"b c\"", {"game.exe", "a\"b c"}},
    {"game.exe \"open", {"game.exe", "open"}},
    // One blank after the last token is its terminator; two leave an empty token.
    {"game.exe ", {"game.exe"}},
    {"game.exe  ", {"game.exe", ""}},
    {"", {}},
};

TEST(CommandLineTest, SplitsLikeTheSystemShell) {
    for (const auto& c : kSplitCases) {
        EXPECT_EQ(CCommandLine(c.text).Tokens(), c.tokens) << "text: [" << c.text << "]";
    }
}

struct ModeCase {
    std::vector<std::string> argv;
    bool compile;
    const char* argument;
};

// Compile mode takes exactly "/cr" followed by two files. The argument is what follows the program
// name, joined with single blanks, whichever mode results.
const ModeCase kModeCases[] = {
    {{"quendolin"}, false, ""},
    {{"quendolin", "/cr", "effects.as", "effects.bs"}, true, "/cr effects.as effects.bs"},
    // Only one file after "/cr": the game starts and gets the whole argument.
    {{"quendolin", "/cr", "effects.as"}, false, "/cr effects.as"},
    {{"quendolin", "-cr", "a", "b"}, false, "-cr a b"},
    {{"quendolin", "levels/level_3.bin"}, false, "levels/level_3.bin"},
    {{"quendolin", "my", "level.bin"}, false, "my level.bin"},
};

TEST(CommandLineTest, CompileModeAndArgument) {
    for (const auto& c : kModeCases) {
        std::vector<char*> argv;
        for (const auto& a : c.argv) argv.push_back(const_cast<char*>(a.c_str()));
        const CCommandLine line(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(line.IsCompileMode(), c.compile) << c.argument;
        EXPECT_EQ(line.Argument(), c.argument);
    }
    // The quotes are removed before the switch is compared, so a quoted "/cr" still selects
    // compile mode.
    EXPECT_TRUE(CCommandLine("game.exe \"/cr\" in.as out.bs").IsCompileMode());
    EXPECT_FALSE(CCommandLine("game.exe /cr in.as").IsCompileMode());
}

TEST(CommandLineTest, FramePeriodGivesFramesPerSecond) {
    struct Case { int period, fps; };
    // The quotient is cut, not rounded up: 1000 / 3 gives 333. Zero stays 0, and negative periods
    // give -1 whatever their size.
    const Case cases[] = {{5, 200}, {3, 333}, {1, 1000}, {0, 0}, {-1, -1}, {-20, -1}};
    for (const auto& c : cases) EXPECT_EQ(FramesPerSecondForPeriod(c.period), c.fps) << c.period;
}

}  // namespace
}  // namespace QX::HGENS
