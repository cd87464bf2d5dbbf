// The screens after a level, on the demo pack: the lose screen's character
// and sentence, the statistics' character, sentence, star and count-up with
// its hurry on a first "ok", and the new-recipe caption.
#include <string>
#include <vector>

#include "framework/core/TextEncoding.h"
#include "framework/media/Resource.h"
#include "game/level/actions/Hosting.h"
#include "tests/game/screens/level/LevelScreenFixture.h"

namespace levelscreens {
namespace {

// Opens the lose, statistics and new-recipe screens through the game manager and compares what
// they show with the text resources, the game properties and the player record. A test sets the
// properties and the record first, because Open creates the screen and runs it for some frames
// before returning. When a screen ends, OnEnded appends its result to told, so a test reads there
// what the level flow would hear. The count-up is driven in two ways: by direct step calls with
// chosen times, and by whole frames.
std::wstring Text(const std::string& key) {
    const wchar_t* text = QX::HGENS::GetResource()->GetText(key);
    return text ? text : L"";
}

std::wstring Shown(const QX::AnimationHolder& animation, const std::string& element) {
    const wchar_t* text = animation ? animation->GetText(element) : nullptr;
    return text ? text : L"<none>";
}

class ResultScreensTest : public LevelScreenTest {
protected:
    // The screen beneath is let go before the base class destroys the screens and gives up the
    // manager, so this fixture keeps none of them alive beyond that.
    void TearDown() override {
        beneath.Reset();
        LevelScreenTest::TearDown();
    }
    // The screen, opened over a screen beneath in its scene, as these open
    // over the level, and run until it waits.
    QX::THolder<QX::IScreen> Open(const std::string& type, const std::string& layout) {
        // Made on the first call only: a test that opens several screens in turn puts them all
        // over the same one, which stays when the top screen is destroyed.
        if (!beneath) {
            manager->CreateScreen("NewIngridientScreen", "", nullptr, nullptr);
            beneath = manager->GetTopScreen();
            beneath->Begin();
        }
        manager->OpenScreen(type, layout, beneath->GetScene(), nullptr);
        const QX::THolder<QX::IScreen> screen = manager->GetTopScreen();
        // Subscribed before the frames run, so an ending during those frames would be recorded
        // too.
        if (screen) screen->GetDeactivatedEvent().push_back(QX::MakeDelegate(this, &ResultScreensTest::OnEnded));
        RunFrames(20);
        return screen;
    }
    void OnEnded(QX::THolder<QX::IScreen> screen) { told.push_back(screen->GetResult()); }

    // What the flow heard from the screen.
    std::vector<std::string> told;
    QX::THolder<QX::IScreen> beneath;
};

TEST(LoseCharacter, TheStageGivesTheCharacterAndTheLastStageShowsEachInTurn) {
    // The pairs up to 43 are the first and last level of each of the first six stages. From 44 on
    // each level has its own character, the level less 43: 44 gives 1 and 50 gives 7.
    const std::pair<int, int> cases[] = {{1, 1},  {5, 1},  {6, 2},  {11, 2}, {12, 3}, {18, 3}, {19, 4},
                                         {26, 4}, {27, 5}, {34, 5}, {35, 6}, {43, 6}, {44, 1}, {45, 2},
                                         {46, 3}, {47, 4}, {48, 5}, {49, 6}, {50, 7}};
    for (const auto& [level, character] : cases) EXPECT_EQ(LoseCharacterNumber(level), character) << level;
    EXPECT_EQ(LoseTextKey(3, 2), "lose_3_2");
}

TEST_F(ResultScreensTest, TheLoseScreenShowsTheLevelsCharacterAndASentenceOfThePlayersStage) {
    // A replay of a level of the last stage by a player in stage 3.
    Ann().CurrentStage = 3;
    // Level 46 is in the last stage, so the character is 46 - 43 = 3, "man_3", while the sentence
    // key takes its 3 from the player's current stage.
    Ann().SelectedLevel = 46;
    // Either of the stage's two sentences is accepted at each opening, so the test does not depend
    // on which one is picked.
    for (int opened = 0; opened < 6; ++opened) {
        const QX::THolder<QX::IScreen> screen = Open("LoseScreen", "main_menu.lose_screen");
        ASSERT_TRUE(screen);
        const QX::AnimationHolder root = screen->GetAnimation();
        const QX::AnimationHolder character = dynamic_cast<CLoseScreen&>(*screen).GetCharacter();
        ASSERT_TRUE(character);
        EXPECT_STREQ(character->GetName(), "man_3");
        EXPECT_EQ(character->GetHost().Get(), FindHostElement(root, "_man_place").Get());
        const std::wstring sentence = Shown(root, "_text");
        EXPECT_TRUE(sentence == Text("lose_3_1") || sentence == Text("lose_3_2")) << QX::WideToUtf8(sentence);
        // Text gives an empty string for a missing key, so without this check a missing sentence
        // would match a missing resource.
        EXPECT_FALSE(sentence.empty());
        EXPECT_TRUE(screen->FindControl("main_menu"));
        manager->DestroyScreen(screen);
    }
    const QX::THolder<QX::IScreen> screen = Open("LoseScreen", "main_menu.lose_screen");
    ASSERT_TRUE(screen && screen->FindControl("replay"));
    // Close only starts the ending; the result reaches told during the frames that follow.
    dynamic_cast<QX::HGENS::CMenuScreenAbstract&>(*screen).Close("replay", 0x32);
    RunFrames(30);
    // One entry alone: the six screens destroyed above without being closed reported nothing.
    EXPECT_EQ(told, std::vector<std::string>{"replay"});
}

TEST_F(ResultScreensTest, StatisticsShowTheCharacterSentenceAndStarOfTheLevelAndRank) {
    struct Case {
        int level, rank;
        const char* character;
        const char* star;
        int sentenceRank;
    };
    // Rank 0 is treated as rank 1 for both star and sentence. Rank 4 shares the gold star with
    // rank 3 but has a sentence of its own.
    const Case cases[] = {
        {12, 2, "man_3", "star_sriblo_b", 2}, {3, 1, "man_1", "star_bronz_b", 1}, {40, 3, "man_6", "star_gold_b", 3},
        {20, 4, "man_4", "star_gold_b", 4},   {7, 0, "man_2", "star_bronz_b", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Props().SetInt("statistic_level_number", c.level);
        Props().SetInt("rang", c.rank);
        const QX::THolder<QX::IScreen> screen = Open("StatisticScreen", "main_menu.statistic_screen");
        auto* statistics = dynamic_cast<CStatisticScreen*>(screen.Get());
        ASSERT_NE(statistics, nullptr);
        ASSERT_TRUE(statistics->GetCharacter());
        EXPECT_STREQ(statistics->GetCharacter()->GetName(), c.character);
        ASSERT_TRUE(statistics->GetStar());
        EXPECT_STREQ(statistics->GetStar()->GetName(), c.star);
        // The level number follows the sentence directly, then a space and the closing text: the
        // first case expects "statistic_2", 12, a space and "cmplete_text".
        EXPECT_EQ(Shown(statistics->GetTexts(), "_text"),
                  Text("statistic_" + std::to_string(c.sentenceRank)) + std::to_wstring(c.level) + L" " +
                      Text("cmplete_text"));
        manager->DestroyScreen(screen);
    }
}

TEST_F(ResultScreensTest, TheCountUpRunsMoneyDishesAndHeartsOneAfterAnother) {
    Props().SetInt("statistic_level_number", 4);
    Props().SetInt("rang", 1);
    Props().SetInt("score", 1234);
    Props().SetInt("zacaz_complete_count", 9);
    Props().SetInt("heart_count", 7);
    // The total already includes the 7 hearts of this level, so their count starts at 40 - 7 = 33.
    Ann().HeartsTotal = 40;
    const QX::THolder<QX::IScreen> screen = Open("StatisticScreen", "main_menu.statistic_screen");
    auto* statistics = dynamic_cast<CStatisticScreen*>(screen.Get());
    ASSERT_NE(statistics, nullptr);
    const QX::AnimationHolder texts = statistics->GetTexts();
    EXPECT_EQ(Shown(texts, "_many"), L" ");

    // The only start call in this test: the end of the money count must begin the dishes, and the
    // end of the dishes the hearts.
    statistics->StartMoneyCount();
    // 25 steps of 20 ms are half of the one-second count, and half of 1234 is 617.
    for (int i = 0; i < 25; ++i) statistics->StepMoneyCount(20.0f);
    EXPECT_EQ(Shown(texts, "_many"), L"617");
    for (int i = 0; i < 25; ++i) statistics->StepMoneyCount(20.0f);
    EXPECT_EQ(Shown(texts, "_many"), L"1234");
    // The dishes stay blank until the money has reached its total.
    EXPECT_EQ(Shown(texts, "_dishes"), L" ");
    for (int i = 0; i < 50; ++i) statistics->StepDishesCount(20.0f);
    EXPECT_EQ(Shown(texts, "_dishes"), L"9");
    // The hearts run from the total before the level to the total after it.
    statistics->StepHeartsCount(1.0f);
    // After 1 ms of the count the value is still at its starting number.
    EXPECT_EQ(Shown(texts, "_heart"), L"33");
    for (int i = 0; i < 50; ++i) statistics->StepHeartsCount(20.0f);
    EXPECT_EQ(Shown(texts, "_heart"), L"40");
    EXPECT_FALSE(statistics->IsCounting());
}

TEST_F(ResultScreensTest, AFirstOkHurriesTheCountUpInTheSameFrameAndASecondLeaves) {
    Props().SetInt("statistic_level_number", 4);
    Props().SetInt("rang", 2);
    Props().SetInt("score", 1234);
    Props().SetInt("zacaz_complete_count", 9);
    Props().SetInt("heart_count", 7);
    Ann().HeartsTotal = 40;
    const QX::THolder<QX::IScreen> screen = Open("StatisticScreen", "main_menu.statistic_screen");
    auto* statistics = dynamic_cast<CStatisticScreen*>(screen.Get());
    ASSERT_NE(statistics, nullptr);
    const QX::AnimationHolder texts = statistics->GetTexts();
    // Past the wait for the star, into the money.
    RunFrames(50);
    // With the 20 frames inside Open, 70 frames or 1400 ms have passed: the money has begun but
    // not reached its total, which the hurry below needs.
    ASSERT_NE(Shown(texts, "_many"), L" ");
    ASSERT_NE(Shown(texts, "_many"), L"1234");

    // Only the key's state is set, without the key-down event that Press also fires, so the "ok"
    // has to be picked up from the state during the next frame.
    QX::GetKeyset()->KeyState(QX::KEY_ENTER) = 1;
    RunFrames(1);
    // Ended and begun again in that frame: the money shows its total, the
    // flow heard nothing and the screen stays on top.
    EXPECT_EQ(Shown(texts, "_many"), L"1234");
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(manager->GetTopScreen().Get(), statistics);
    // Once hurried, each remaining count takes one frame instead of a second: first the dishes,
    // then the hearts.
    RunFrames(1);
    EXPECT_EQ(Shown(texts, "_dishes"), L"9");
    RunFrames(1);
    EXPECT_EQ(Shown(texts, "_heart"), L"40");
    EXPECT_FALSE(statistics->IsCounting());

    // The same key now finds no count running, so it ends the screen with "back".
    QX::GetKeyset()->KeyState(QX::KEY_ENTER) = 1;
    RunFrames(1);
    EXPECT_EQ(told, std::vector<std::string>{"back"});
}

TEST_F(ResultScreensTest, AnOkAfterTheCountUpLeavesAtOnce) {
    // The bonus page counts the money alone and is done after it.
    Props().SetInt("score", 50);
    const QX::THolder<QX::IScreen> screen = Open("StatisticScreen", "main_menu.statistic_screen_bonus");
    auto* statistics = dynamic_cast<CStatisticScreen*>(screen.Get());
    ASSERT_NE(statistics, nullptr);
    // The bonus layout gets neither a character nor a star, so callers must expect both holders to
    // be empty.
    EXPECT_FALSE(statistics->GetCharacter());
    EXPECT_FALSE(statistics->GetStar());
    RunFrames(60);
    EXPECT_EQ(Shown(statistics->GetTexts(), "_many"), L"50");
    EXPECT_FALSE(statistics->IsCounting());
    QX::GetKeyset()->KeyState(QX::KEY_ENTER) = 1;
    RunFrames(1);
    EXPECT_EQ(told, std::vector<std::string>{"back"});
}

TEST(FormatText, TheFirstPlaceholderOfArgumentZeroTakesTheValue) {
    const struct {
        const wchar_t* text;
        int value;
        const wchar_t* expect;
    } cases[] = {
        {L"{0} nouvelles recettes", 3, L"3 nouvelles recettes"},
        {L"a {0} b {0}", 2, L"a 2 b {0}"},
        {L"{1} et {0}", 12, L"{1} et 12"},
        {L"sans rien", 5, L"sans rien"},
        {L"{0", 5, L"{0"},
        {L"", 1, L""},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatText(c.text, c.value), c.expect);
}

TEST_F(ResultScreensTest, TheNewRecipeCaptionCountsTheRecipesOfTheLevelJustWon) {
    const struct {
        int selected;  // one past the level won
        std::wstring caption;
    } cases[] = {
        {2, FormatText(Text("recipes"), 3)},  // level 1
        {3, Text("recipe")},                  // level 2: one recipe, the text as it is
        {8, FormatText(Text("recipes"), 3)},  // level 7
        {7, FormatText(Text("recipes"), 5)},  // level 6
        {1, Text("recipe")},                  // before any level: no group
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selected);
        Ann().SelectedLevel = c.selected;
        const QX::THolder<QX::IScreen> screen = Open("NewReceptScreen", "main_menu.recept_screen");
        ASSERT_TRUE(screen);
        EXPECT_EQ(Shown(screen->GetAnimation(), "_text"), c.caption);
        manager->DestroyScreen(screen);
    }
    // Makes sure the plural text really has a placeholder; without one, the comparisons above
    // would hold even if no number were shown.
    EXPECT_NE(FormatText(Text("recipes"), 3).find(L"3"), std::wstring::npos);
    const QX::THolder<QX::IScreen> screen = Open("NewReceptScreen", "main_menu.recept_screen");
    ASSERT_TRUE(screen && screen->FindControl("ok"));
    dynamic_cast<QX::HGENS::CMenuScreenAbstract&>(*screen).Close("back2", 0x32);
    RunFrames(30);
    EXPECT_EQ(told, std::vector<std::string>{"back2"});
}

}  // namespace
}  // namespace levelscreens
