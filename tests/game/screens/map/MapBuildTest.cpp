// The progress map built from the player record: stars on their arcs,
// decorations, medals, heroine and rank by progress, the stage areas and
// their hints, the choice of a level, and the actions' timing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "framework/core/Service.h"
#include "framework/media/Scene.h"
#include "game/level/talk/Tutorial.h"
#include "game/screens/map/MapActions.h"
#include "tests/game/screens/map/MapFixture.h"

namespace gamescreens {
namespace {

// Checks the progress map in two layers: first the plain functions for star places, star names and
// stage areas and the wait action, by tables, then the whole map screen opened for a prepared
// player. The map is built from the player record, so each test sets the record before OpenMap.
// After that Run and MoveMouse let time pass, and the tests read the open stage, the hovered
// level, the hints and the result of a click. Stage indices in the map's own calls start at 0,
// while PlaceAt and the layout's element names count from 1.
constexpr float kPi = 3.14159265f;

TEST(MapStarArc, StageStarCountAndPositionGiveAngleAndRadius) {
    struct Case {
        int stageIndex, stars;
        bool holdsNext;
        int j;
        float angle, radius;
    };
    // Angle 0 points straight down and the stars are pi / 7 apart. Five stars are centred on 0,
    // from -2 pi / 7 to 2 pi / 7. When the next level is held, only the won stars are centred and
    // the hidden one follows at 3 pi / 14. The last stage counts all four, pi / 10 apart around
    // pi, which is above, at the wider radius.
    const Case kCases[] = {
        // Stage 2, two levels won and the third to play: the hidden star after them.
        {1, 3, true, 0, -kPi / 14, 50},
        {1, 3, true, 1, kPi / 14, 50},
        {1, 3, true, 2, 3 * kPi / 14, 50},
        // A finished stage of five levels below its medal.
        {0, 5, false, 0, -2 * kPi / 7, 50},
        {0, 5, false, 2, 0, 50},
        {0, 5, false, 4, 2 * kPi / 7, 50},
        // The last stage: three won and the icon of the fourth, above.
        {6, 4, true, 0, kPi + 3 * kPi / 20, 120},
        {6, 4, true, 3, kPi - 3 * kPi / 20, 120},
    };
    for (const Case& c : kCases) {
        const StarArcPlace place = StarArc(c.stageIndex, c.stars, c.holdsNext, c.j);
        EXPECT_NEAR(place.angle, c.angle, 1e-5f) << c.stageIndex << " " << c.stars << " " << c.j;
        EXPECT_EQ(place.radius, c.radius);
    }
}

TEST(MapStarNames, EveryRankHasAStarAndRanksPastGoldShowGold) {
    const char* const kExpected[] = {"star_blink", "star_bronz", "star_sriblo", "star_gold", "star_gold", "star_blink"};
    // Rank 0 and a negative rank both give the blinking star, so a level without a result needs no
    // special case.
    const int kRanks[] = {0, 1, 2, 3, 4, -1};
    for (int i = 0; i < 6; ++i) EXPECT_STREQ(StarNameOfRank(kRanks[i]), kExpected[i]) << kRanks[i];
}

TEST(MapWaitAction, FinishesInTheUpdateThatUsesUpItsTime) {
    struct Case {
        float time, frame;
        int updates;
    };
    // 1500 / 50 and 400 / 16 come out even, at 30 and 25 updates. 100 ms in frames of 30 needs a
    // fourth update, as three reach only 90.
    for (const Case& c : {Case{1500, 50, 30}, Case{400, 16, 25}, Case{100, 30, 4}}) {
        const ActionHolder wait = CMapWaitAction::Create(c.time);
        wait->Start();
        int updates = 0;
        // The cap makes a wait that never finishes fail the test instead of hanging it.
        while (!wait->IsFinished() && updates < 1000) {
            wait->Update(c.frame);
            ++updates;
        }
        EXPECT_EQ(updates, c.updates) << c.time << " at " << c.frame;
    }
}

TEST(MapStageAreas, BoundsBelongToTheirArea) {
    struct Case {
        int x, y, area;
    };
    // The edge columns 140 and 260 belong to the first area, and one pixel further out is no area,
    // given as -1.
    for (const Case& c : {Case{140, 38, 0}, Case{260, 200, 0}, Case{139, 38, -1}, Case{261, 200, -1},
                          Case{400, 280, 6}, Case{700, 300, 5}, Case{790, 10, -1}}) {
        EXPECT_EQ(StageAreaAt(c.x, c.y), c.area) << c.x << "," << c.y;
    }
}

// A null or nameless animation becomes "-", so the list keeps its length and order and a gap shows
// up in the comparison.
std::vector<std::string> Names(const std::vector<QX::AnimationHolder>& animations) {
    std::vector<std::string> names;
    for (const QX::AnimationHolder& a : animations) names.push_back(a && a->GetName() ? a->GetName() : "-");
    return names;
}

TEST_F(MapTest, TheRecordGivesDecorationsMedalsHeroineRankAndOpening) {
    const std::vector<std::string> kAll = {"houseColor", "house", "gazon", "klumba", "fontain", "baloons"};
    struct Case {
        const char* what;
        // A plain function pointer is enough, because the lambdas capture nothing and change the
        // current player's record.
        void (*record)();
        std::vector<std::string> decorations;
        const char* heroine;  // right after building
        bool heroineShown;
        const char* rank;
        bool sequence;
    };
    // There is one decoration for each finished stage: stage 4 gives three, stage 7 all six. Right
    // after a stage is finished the opening sequence is queued and the rank is still the earlier
    // one: the finished game shows "rank_7" then and "rank_8" on a later visit. The finished game
    // also has a heroine, but a hidden one.
    const Case kCases[] = {
        {"a new player", [] {}, {}, "none", true, "rank_1", true},
        {"stage 4", [] { PlaceAt(4, 2); }, {"houseColor", "house", "gazon"}, "pers_right", true, "rank_4", false},
        {"just after stage 6",
         [] {
             PlaceAt(7, 1);
             Player().StageFinished = Player().LevelJustWon = true;
         },
         kAll, "pers_right", true, "rank_6", true},
        {"the finished game",
         [] {
             PlaceAt(7, 7, 4);
             Player().StageFinished = Player().GameCompleted = Player().LevelJustWon = true;
         },
         kAll, "pers_right", false, "rank_7", true},
        {"a later visit after the finished game",
         [] {
             PlaceAt(7, 7, 4);
             Player().GameCompleted = true;
         },
         kAll, "pers_right", false, "rank_8", false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Clears the flags that the case before may have set; PlaceAt alone is not relied on for
        // that.
        Player().Reset();
        c.record();
        ASSERT_TRUE(OpenMap());
        EXPECT_EQ(Names(map->GetDecorations()), c.decorations);
        ASSERT_EQ(map->GetMedals().size(), c.decorations.size());
        for (std::size_t i = 0; i < map->GetMedals().size(); ++i) {
            // Each medal stands on its stage's place and rests on "_idle".
            const QX::HostHolder place(screen->GetAnimation()->FindDrawable("_pers_place_" + std::to_string(i + 1)));
            // The place names count from 1, so the first medal is compared with "_pers_place_1".
            EXPECT_EQ(map->GetMedals()[i]->GetPosition().x, place->GetHostTransform().position.x) << i;
            EXPECT_EQ(map->GetMedals()[i]->GetPosition().y, place->GetHostTransform().position.y) << i;
        }
        const QX::AnimationHolder& heroine = map->Heroine();
        EXPECT_EQ(heroine ? std::string(heroine->GetName()) : "none", c.heroine);
        if (heroine) {
            EXPECT_EQ(heroine->IsShown(), c.heroineShown);
        }
        ASSERT_TRUE(map->RankPicture());
        EXPECT_STREQ(map->RankPicture()->GetName(), c.rank);
        EXPECT_EQ(!map->IsQueueEmpty(), c.sequence);
        // The continue button stays disabled as long as the opening sequence has actions queued.
        EXPECT_EQ(map->FindControl("continue")->IsEnabled(), !c.sequence);
        manager->DestroyAllScreens();
    }
}

TEST_F(MapTest, StageTwoHangsItsStarsBelowTheHeroineWhoAnswersForTheNextLevel) {
    PlaceAt(2, 3);
    // Ranks are indexed from 0, so 5 and 6 are levels 6 and 7, the first two of stage 2. The
    // third, level 8, is still to be played.
    Player().LevelRank[5] = 3;
    Player().LevelRank[6] = 1;
    ASSERT_TRUE(OpenMap());
    Run(500);
    const std::vector<MapStarEntry>& stars = map->GetLevelStars().GetStage(1);
    ASSERT_EQ(stars.size(), 3u);
    EXPECT_STREQ(stars[0].star->GetName(), "star_gold");
    EXPECT_STREQ(stars[1].star->GetName(), "star_bronz");
    EXPECT_STREQ(stars[2].star->GetName(), "star_blink");
    // The star of the level to play is in the list but hidden; the heroine stands for it.
    EXPECT_FALSE(stars[2].star->IsShown());
    EXPECT_EQ(map->GetLevelStars().GetStageAnchor().Get(), map->Heroine().Get());
    const QX::TPoint<float> anchor = map->Heroine()->GetPosition();
    for (int j = 0; j < 3; ++j) {
        // For two won stars and the hidden one this gives -pi / 14, pi / 14 and 3 pi / 14, the
        // angles of the arc table above.
        const float angle = (2 * j - 1) * kPi / 14;
        const QX::TPoint<float> at = stars[static_cast<std::size_t>(j)].star->GetPosition();
        // Sine goes to x and cosine to y, which grows downwards, so small angles hang below the
        // heroine.
        EXPECT_NEAR(at.x, anchor.x + 50 * std::sin(angle), 0.01f) << j;
        EXPECT_NEAR(at.y, anchor.y + 50 * std::cos(angle), 0.01f) << j;
    }
    // 25 pixels from the heroine: the level to play next, with its balloon.
    MoveMouse(static_cast<int>(anchor.x), static_cast<int>(anchor.y) - 25);
    EXPECT_EQ(map->GetLevelStars().GetHoveredLevel(), 8);
    ASSERT_TRUE(map->GetLevelStars().GetHint());
    EXPECT_EQ(std::wstring(map->GetLevelStars().GetHint()->GetText("_text")), L"Jouer le niveau 8");
    // Two pixels further away the heroine no longer answers, and no level is hovered.
    MoveMouse(static_cast<int>(anchor.x), static_cast<int>(anchor.y) - 27);
    EXPECT_EQ(map->GetLevelStars().GetHoveredLevel(), -1);
    // Within 12 pixels of the gold star: level 6, to replay.
    const QX::TPoint<float> gold = stars[0].star->GetPosition();
    // An offset of 5 by 5 is about 7.1 pixels from the star's centre.
    MoveMouse(static_cast<int>(gold.x) + 5, static_cast<int>(gold.y) + 5);
    EXPECT_EQ(map->GetLevelStars().GetHoveredLevel(), 6);
    EXPECT_EQ(std::wstring(map->GetLevelStars().GetHint()->GetText("_text")), L"Rejouer le niveau 6");
}

TEST_F(MapTest, AClickChoosesTheHoveredLevelOrTheTrophyRoom) {
    struct Case {
        const char* what;
        int star;  // in stage 2; -1 for a click in the seventh area
        int selected;
        const char* result;
    };
    // Opening the map already selects the progress level, 5 + 3 = 8, so the trophy room click
    // leaves it at 8.
    const Case kCases[] = {
        {"an earlier level is replayed", 0, 6, "escape"},
        {"the heroine plays the progress level", 2, 8, "escape"},
        {"the seventh area without a star", -1, 8, "trofy_screen"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        Player().Reset();
        PlaceAt(2, 3);
        ASSERT_TRUE(OpenMap());
        Run(500);
        QX::TPoint<float> at{400.0f, 290.0f};
        if (c.star >= 0) {
            const MapStarEntry& entry = map->GetLevelStars().GetStage(1)[static_cast<std::size_t>(c.star)];
            // The hidden star cannot be aimed at, so its level is clicked at the heroine's
            // position.
            at = entry.star->IsShown() ? entry.star->GetPosition() : map->Heroine()->GetPosition();
        } else {
            // The seventh stage opens once the mouse has rested there.
            MoveMouse(static_cast<int>(at.x), static_cast<int>(at.y), 400);
        }
        ClickMap(static_cast<int>(at.x), static_cast<int>(at.y));
        EXPECT_EQ(lastResult, c.result);
        EXPECT_EQ(Player().SelectedLevel, c.selected);
        manager->DestroyAllScreens();
        // These fixture members outlive the screens, so they are set back by hand; otherwise the
        // next case could pass on the result of this one.
        lastResult.clear();
        elapsed = 0;
    }
}

TEST_F(MapTest, AStageOpensAfterTheMouseRestedOnItAndShowsItsHint) {
    PlaceAt(7, 2);
    ASSERT_TRUE(OpenMap());
    Run(500);
    // Before the mouse moves, the player's current stage is the open one: index 6 for stage 7.
    ASSERT_EQ(map->GetLevelStars().GetOpenStage(), 6);
    MoveMouse(580, 500, 500);  // the third area
    ASSERT_EQ(map->GetLevelStars().GetOpenStage(), 2);
    ASSERT_EQ(map->GetHintStage(), 2);
    // Straight into the sixth area: nothing until the mouse has rested 300 ms.
    MoveMouse(700, 300, 250);
    // 250 ms is short of the 300 ms rest, so the third stage keeps both its stars and its hint.
    EXPECT_EQ(map->GetLevelStars().GetOpenStage(), 2);
    EXPECT_EQ(map->GetHintStage(), 2);
    // The same spot for another 100 ms makes 350 ms in all, and the stars and the hint change
    // together.
    MoveMouse(700, 300, 100);
    EXPECT_EQ(map->GetLevelStars().GetOpenStage(), 5);
    EXPECT_EQ(map->GetHintStage(), 5);
    ASSERT_TRUE(map->GetStageHint());
    // The text holds a backslash and the letter n as two characters, not a line break.
    EXPECT_EQ(std::wstring(map->GetStageHint()->GetText("_text")), L"Restaurant 6\\nle grand h\u00f4tel");
    const QX::HostHolder place(screen->GetAnimation()->FindDrawable("_hint_6"));
    EXPECT_EQ(map->GetStageHint()->GetPosition().x, place->GetHostTransform().position.x);
    // Out of every area: the current stage again, at once, without a hint.
    MoveMouse(790, 10);
    EXPECT_EQ(map->GetHintStage(), -1);
    EXPECT_FALSE(map->GetStageHint());
    // 100 ms is enough here: going back to the current stage does not wait for the 300 ms rest.
    Run(100);
    EXPECT_EQ(map->GetLevelStars().GetOpenStage(), 6);
}

TEST_F(MapTest, TheMapShowsTheMoneyAndTheTutorialFromTheFourthLevel) {
    struct Case {
        int money, levelInStage;
        const wchar_t* text;
        bool tutorialAfter;
    };
    // At level 3 the tutorial is still due after the map has opened; at level 4 opening the map
    // uses it up. No money is shown as "$0", not as an empty text.
    for (const Case& c : {Case{0, 3, L"$0", true}, Case{1250, 4, L"$1250", false}}) {
        Player().Reset();
        PlaceAt(1, c.levelInStage);
        Player().TrophyMoney = c.money;
        ASSERT_TRUE(OpenMap());
        EXPECT_EQ(std::wstring(screen->GetAnimation()->GetText("_many")), c.text);
        EXPECT_EQ(IsTutorialDue(13), c.tutorialAfter);
        // Opening the map selects the progress level, and in stage 1 no earlier levels are added
        // to it.
        EXPECT_EQ(Player().SelectedLevel, c.levelInStage);
        manager->DestroyAllScreens();
    }
}

TEST_F(MapTest, StarBalloonsAreMovedOntoTheScreen) {
    PlaceAt(7, 2);
    ASSERT_TRUE(OpenMap());
    Run(500);
    // The first stars of the second and of the sixth stage, near the left
    // and the right edge.
    struct Case {
        int areaX, areaY, stage;
    };
    for (const Case& c : {Case{95, 300, 1}, Case{700, 300, 5}}) {
        // 400 ms is past the rest time, so the stage is open and its stars can be hovered.
        MoveMouse(c.areaX, c.areaY, 400);
        ASSERT_EQ(map->GetLevelStars().GetOpenStage(), c.stage);
        const std::vector<MapStarEntry>& stars = map->GetLevelStars().GetStage(c.stage);
        // Stars run from left to right, so the first is nearest the left edge and the last nearest
        // the right.
        const MapStarEntry& edge = c.stage == 1 ? stars.front() : stars.back();
        MoveMouse(static_cast<int>(edge.star->GetPosition().x), static_cast<int>(edge.star->GetPosition().y));
        const QX::AnimationHolder& hint = map->GetLevelStars().GetHint();
        ASSERT_TRUE(hint) << c.stage;
        const QX::TRect<int> box = hint->GetBoundingRect();
        EXPECT_GE(box.left, 0) << c.stage;
        EXPECT_LE(box.right, 800) << c.stage;
        // Moved sideways only: still 80 pixels below the anchor.
        EXPECT_EQ(hint->GetPosition().y, edge.centreY + 80.0f);
    }
}

TEST_F(MapTest, OnlyTheExactSpecialNameGetsTheExtraEffect) {
    struct Case {
        const wchar_t* name;
        int effects;
    };
    // The name must match in full: a trailing space or one different character gives no effect.
    for (const Case& c : {Case{L"07.03.2041", 1}, Case{L"07.03.2041 ", 0}, Case{L"07.03.2042", 0}}) {
        GetPlayerProfiles()->AddPlayer(c.name);
        GetPlayerProfiles()->SelectPlayer(c.name);
        PlaceAt(1, 2);
        // Only the difference counts, as the global list is shared and may already hold particles.
        const int before = QX::HGENS::GetGlobalUpdateList()->particles.Count();
        ASSERT_TRUE(OpenMap());
        EXPECT_EQ(QX::HGENS::GetGlobalUpdateList()->particles.Count() - before, c.effects);
        manager->DestroyAllScreens();
    }
}

TEST_F(MapTest, WithoutItsLayoutTheMapStillRunsItsSequenceAndAnswers) {
    PlaceAt(3, 2);
    Player().FirstMapVisit = true;
    ASSERT_TRUE(OpenMap("ProgressMap.no_such_map"));
    EXPECT_FALSE(screen->GetAnimation());
    // Medals and stars come from the record, so the two finished stages have theirs even without a
    // layout to place them on.
    EXPECT_EQ(map->GetMedals().size(), 2u);
    // The long rest lets the opening sequence of a first visit run out before the click.
    MoveMouse(200, 100, 4000);
    ClickMap(200, 100);
    // Stages 1 and 2 have 5 and 6 levels, so this is 11 + 2 = 13.
    EXPECT_EQ(Player().SelectedLevel, LevelsBeforeStage(3) + 2);
}

TEST_F(MapTest, TheLatestMapIsHeldUntilTheServicesAreReleased) {
    ASSERT_TRUE(OpenMap());
    CMapScreen* first = map;
    manager->DestroyAllScreens();
    // Drops the fixture's own reference, so that what is left is held by the map class itself.
    screen.Reset();
    EXPECT_EQ(CMapScreen::GetCurrent().Get(), first);
    ASSERT_TRUE(OpenMap());
    // The second map takes the place of the first, so one map at most is held this way.
    EXPECT_EQ(CMapScreen::GetCurrent().Get(), map);
    manager->DestroyAllScreens();
    screen.Reset();
    // The plain pointer is cleared before the release below, which gives up the last map.
    map = nullptr;
    QX::ReleaseAllServices();
    EXPECT_FALSE(CMapScreen::GetCurrent());
}

}  // namespace
}  // namespace gamescreens
