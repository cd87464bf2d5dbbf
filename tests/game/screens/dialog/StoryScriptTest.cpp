// The story script as data: its dialogs and their order, the kinds of its
// steps, the rules every dialog keeps, its text keys, and its agreement with
// the player record's dialog tables.
#include "game/screens/dialog/StoryScript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/data/PlayerRecord.h"

namespace {

using Kind = DialogStepKind;

// Each test builds its own copy, so nothing carries over between tests. BuildScript fills the
// steps in story order, and the number it returns is kept beside them.
struct Script {
    std::vector<DialogStep> steps;
    int leftAt = 0;
    Script() { leftAt = BuildScript(steps); }

    // Keeps the script's order, so an index into the result is the step's place within its dialog.
    // A number no step carries gives an empty vector, hence the size assertions before callers
    // index it.
    std::vector<DialogStep> Of(int dialog) const {
        std::vector<DialogStep> out;
        std::copy_if(steps.begin(), steps.end(), std::back_inserter(out),
                     [dialog](const DialogStep& s) { return s.Dialog == dialog; });
        return out;
    }
    // The set sorts and drops repeats, so it shows which dialogs exist but not their order in the
    // script; that needs a check on the steps themselves.
    std::set<int> Dialogs() const {
        std::set<int> out;
        for (const DialogStep& s : steps) out.insert(s.Dialog);
        return out;
    }
};

// With a start position of 0, rfind can match only at the very beginning, so the rest of the
// string is not searched. A prefix longer than the string gives npos and thus false.
bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

TEST(StoryScriptTest, HoldsFortySevenDialogsInIncreasingOrderWithTheirStepsTogether) {
    const Script script;
    EXPECT_EQ(script.steps.size(), 471u);
    // One above the highest dialog number, 63.
    EXPECT_EQ(script.leftAt, 64);

    // The four ranges hold 9, 18, 6 and 14 numbers, 47 in all, with gaps at 9, 28 to 35 and 42 to
    // 49.
    std::set<int> expected;
    for (int d = 0; d <= 8; ++d) expected.insert(d);
    for (int d = 10; d <= 27; ++d) expected.insert(d);
    for (int d = 36; d <= 41; ++d) expected.insert(d);
    for (int d = 50; d <= 63; ++d) expected.insert(d);
    EXPECT_EQ(script.Dialogs(), expected);
    EXPECT_EQ(script.Dialogs().size(), 47u);
    EXPECT_EQ(script.Dialogs().count(9), 0u);

    // Increasing numbers in step order mean each dialog is one contiguous run.
    EXPECT_TRUE(std::is_sorted(script.steps.begin(), script.steps.end(),
                               [](const DialogStep& a, const DialogStep& b) { return a.Dialog < b.Dialog; }));
}

TEST(StoryScriptTest, CountsEachKindOfStep) {
    const Script script;
    std::map<Kind, int> counts;
    for (const DialogStep& s : script.steps) ++counts[s.Kind];
    // The counts add up to the 471 steps of the whole script. Comparing whole maps also fails on a
    // kind that is not listed here, since it would add a key of its own.
    const std::map<Kind, int> expected = {
        {Kind::Background, 107}, {Kind::Text, 235},  {Kind::Phone, 10},        {Kind::Character, 111},
        {Kind::Blender, 3},      {Kind::Final, 4},   {Kind::BalloonStyle, 1},
    };
    EXPECT_EQ(counts, expected);
}

TEST(StoryScriptTest, EveryDialogKeepsTheSidesAndOpensOnTheLeftBackground) {
    const Script script;
    for (int dialog : script.Dialogs()) {
        SCOPED_TRACE(dialog);
        const std::vector<DialogStep> steps = script.Of(dialog);
        // Guards the reads of the first two steps below; a shorter dialog ends the test here.
        ASSERT_GE(steps.size(), 2u);
        EXPECT_EQ(steps[0].Kind, Kind::Background);
        EXPECT_TRUE(steps[0].Left);
        // Dialog 0 is exempt because its right background comes only at index 5, after the phone.
        if (dialog != 0) {
            EXPECT_EQ(steps[1].Kind, Kind::Background);
            EXPECT_FALSE(steps[1].Left);
        }
    }
    const std::set<std::string> partners = {
        "dialog.pers_jo",      "dialog.pers_andy",    "dialog.pers_enrique",  "dialog.pers_rakorshi",
        "dialog.pers_akira",   "dialog.pers_vinsent", "dialog.pers_henry",    "dialog.pers_henry_2",
        "dialog.pers_henry_3", "dialog.pers_henry_4", "dialog.last_baloon",
    };
    // Names are compared letter for letter, so an entry has to be spelt exactly as the script
    // spells it.
    const std::set<std::string> backgrounds = {
        "trofyroom.trofy_dialog", "back_1.background", "back_2.background", "back_3.background",
        "back_4.bsckground",      "back_5.background", "back_6.background", "back_7.background",
        "dialog.ded_back",        "back_egipt",        "dialog.back_tibet", "back_polus",
    };
    for (const DialogStep& s : script.steps) {
        SCOPED_TRACE(s.Dialog);
        SCOPED_TRACE(s.Name);
        switch (s.Kind) {
            case Kind::Character:
                // The heroine stands on the left and every named partner on the right. A character
                // step with an empty name is held to neither rule, as in dialog 24.
                if (s.Name == "dialog.pers_lili") {
                    EXPECT_TRUE(s.Left);
                } else if (!s.Name.empty()) {
                    EXPECT_EQ(partners.count(s.Name), 1u);
                    EXPECT_FALSE(s.Left);
                }
                break;
            case Kind::Background: EXPECT_EQ(backgrounds.count(s.Name), 1u); break;
            case Kind::Final:
                EXPECT_TRUE(s.Left);
                EXPECT_TRUE(s.Name.empty() || s.Name == "dialog.final_back" || s.Name == "dialog.final_screen");
                break;
            case Kind::Phone:
            case Kind::Blender:
            case Kind::BalloonStyle:
                EXPECT_TRUE(s.Left);
                EXPECT_TRUE(s.Name.empty());
                break;
            case Kind::Text: break;
        }
    }
}

// "level_C_N" (or "level_C_N_M") belongs to chapter C, whose lines number
// 1, 2, ... in playing order, two lines from one side sharing a number.
TEST(StoryScriptTest, TextKeysFollowTheChaptersInOrder) {
    const Script script;
    std::map<int, int> lastLine;
    std::map<int, std::set<int>> chapterDialogs;
    std::vector<int> bonusDialogs;
    for (const DialogStep& s : script.steps) {
        if (s.Kind != Kind::Text) continue;
        SCOPED_TRACE(s.Name);
        if (StartsWith(s.Name, "bonus_text_")) {
            // The prefix is 11 characters long, so the number follows it directly: bonus_text_1
            // belongs to dialog 36 and bonus_text_6 to dialog 41.
            EXPECT_EQ(s.Dialog, 35 + std::stoi(s.Name.substr(11)));
            bonusDialogs.push_back(s.Dialog);
            continue;
        }
        if (s.Name == "final_1") {
            EXPECT_EQ(s.Dialog, 63);
            EXPECT_TRUE(s.Left);
            continue;
        }
        ASSERT_TRUE(StartsWith(s.Name, "level_"));
        const std::string numbers = s.Name.substr(6);
        const std::size_t split = numbers.find('_');
        ASSERT_NE(split, std::string::npos);
        const int chapter = std::stoi(numbers.substr(0, split));
        // stoi stops at the first character that is no digit, so the "N_M" of a three-part key
        // yields N and the last part is ignored.
        const int line = std::stoi(numbers.substr(split + 1));
        chapterDialogs[chapter].insert(s.Dialog);
        const int previous = lastLine.count(chapter) ? lastLine[chapter] : 0;
        EXPECT_TRUE(line == previous || line == previous + 1) << line << " after " << previous;
        lastLine[chapter] = line;
    }
    // A vector, not a set, so a bonus line that is repeated or out of order fails too.
    EXPECT_EQ(bonusDialogs, (std::vector<int>{36, 37, 38, 39, 40, 41}));
    // Must come before the lookups below, because operator[] adds an empty entry for a chapter
    // that is absent.
    ASSERT_EQ(chapterDialogs.size(), 29u);
    for (int chapter = 0; chapter <= 27; ++chapter) {
        // Dialog 8 holds the lines of both chapters 8 and 9, which is why no dialog has the number
        // 9.
        const int dialog = chapter == 9 ? 8 : chapter;
        EXPECT_EQ(chapterDialogs[chapter], std::set<int>{dialog}) << chapter;
    }
    std::set<int> last;
    for (int d = 50; d <= 63; ++d) last.insert(d);
    // The last chapter runs through all of dialogs 50 to 63, its line numbers carrying on from one
    // dialog to the next up to 22.
    EXPECT_EQ(chapterDialogs[28], last);
    EXPECT_EQ(lastLine[28], 22);
}

TEST(StoryScriptTest, PlaysTheTurnsTheStoryTakes) {
    const Script script;
    // The intro rings the phone before the screen splits.
    const std::vector<DialogStep> intro = script.Of(0);
    ASSERT_EQ(intro.size(), 9u);
    EXPECT_EQ(intro[0].Name, "trofyroom.trofy_dialog");
    EXPECT_EQ(intro[4].Kind, Kind::Phone);
    EXPECT_EQ(intro[5].Kind, Kind::Background);
    EXPECT_FALSE(intro[5].Left);

    // Dialog 8 blends into the trophy room and brings the heroine in anew.
    const std::vector<DialogStep> eight = script.Of(8);
    ASSERT_EQ(eight.size(), 29u);
    EXPECT_EQ(eight[13].Kind, Kind::Blender);
    EXPECT_EQ(eight[15].Name, "trofyroom.trofy_dialog");
    EXPECT_EQ(eight[17].Name, "dialog.pers_lili");
    EXPECT_EQ(eight[18].Name, "level_9_1");

    // The heroine speaks the last line of dialog 24 alone.
    const std::vector<DialogStep> twentyFour = script.Of(24);
    ASSERT_EQ(twentyFour.size(), 13u);
    EXPECT_EQ(twentyFour[11].Kind, Kind::Character);
    EXPECT_TRUE(twentyFour[11].Name.empty());
    EXPECT_EQ(twentyFour[12].Name, "level_24_8");

    // The story ends on the final screen, after the last line in the second balloon.
    const std::vector<DialogStep> last = script.Of(63);
    ASSERT_EQ(last.size(), 21u);
    EXPECT_EQ(last[15].Kind, Kind::BalloonStyle);
    EXPECT_EQ(last[16].Name, "final_1");
    EXPECT_EQ(last[18].Name, "dialog.last_baloon");
    EXPECT_EQ(last[20].Kind, Kind::Final);
    EXPECT_EQ(last[20].Name, "dialog.final_screen");
}

// Each dialog plays from one entry of the record's tables, and each entry
// names a dialog there is.
TEST(StoryScriptTest, MatchesTheRecordsDialogTables) {
    const Script script;
    const CPlayerRecord record;
    std::multiset<int> referenced;
    // Looping over pointers reads the record's tables in place. An entry of -1 names no dialog and
    // is skipped.
    for (const auto* table : {&record.MapDialog, &record.LevelStartDialog})
        for (int dialog : *table)
            if (dialog != -1) referenced.insert(dialog);
    EXPECT_EQ(std::set<int>(referenced.begin(), referenced.end()), script.Dialogs());
    // Equal sets alone would let two entries name the same dialog. The multiset keeps repeats, so
    // equal sizes prove that each dialog is named exactly once across both tables.
    EXPECT_EQ(referenced.size(), script.Dialogs().size());
}

}  // namespace
