// The real program on the demo pack: from the progress map a player goes to
// the trophy room and opens the recipe book there, turns a page forward and
// back, jumps to the ingredients by their tab and closes the book, which
// leads back to the trophy room. A frame in the middle of a turn shows the
// page curling: it is neither of the flat spreads. The pages end inside the
// screen, and the buttons lie beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/core/StreamEncoding.h"
#include "game/data/PlayerProfiles.h"
#include "tests/support/LayoutPoints.h"
#include "tests/support/MemoryStreams.h"
#include "tests/support/PreparedPlayer.h"
#include "tests/support/ProgramRun.h"

namespace {

using QX::Testing::CInputScript;
using QX::Testing::CProgramRun;
using QX::Testing::SRunResult;

using namespace QX::Testing::LayoutPoints;

// Ann, at the first level, has seen the title's comic and the map, has no
// dialog, help or tutorial due, and knows the first level's first recipe.
std::vector<std::uint8_t> SettingWithAnn() {
    return QX::Testing::SettingWithAnn([](CPlayerRecord& ann) {
        ann.TutorialDue.fill(false);
        ann.RecipesLearned = 1;
    });
}

CInputScript& ClickAt(CInputScript& script, const float (&at)[2]) { return script.Click(at[0], at[1]); }

// Pixels of the cream paper in the rectangle (the buttons' labels are of the
// same cream).
int PaperPixels(const QX::Testing::SCapturedFrame& frame, int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) {
            const std::uint32_t c = frame.argb[static_cast<std::size_t>(y * frame.width + x)];
            const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
            count += r > 230 && r >= g && g > b && r - b >= 20 && r - b <= 50 ? 1 : 0;
        }
    return count;
}

TEST(RecipeBookRun, FromTheMapTheBookTurnsItsPagesForwardBackAndToAChapter) {
    CProgramRun program;
    ASSERT_TRUE(program.PutSaveFile("Setting", SettingWithAnn()));
    CInputScript script;
    script.TimeLimit(60000);
    script.WaitForLog("Create screen \"SplashScreen\"", 15000).Wait(600);
    script.Click(kTitleLogo[0], kTitleLogo[1]).Wait(1500);
    ClickAt(script, kTitlePlay);
    script.WaitForScreen("MapScreen", 3000);
    ClickAt(script, kMapTrophy);
    script.WaitForScreen("TrofyScreen", 1200);
    ClickAt(script, kRoomBook);
    script.WaitForScreen("CookingBookScreen", 1000).Capture("book_spread_1");
    // A forward turn takes 800 ms.
    ClickAt(script, kBookNext).Wait(360).Capture("book_turning");
    script.Wait(800).Capture("book_spread_2");
    ClickAt(script, kBookPrev).Wait(1300).Capture("book_spread_1_again");
    ClickAt(script, kBookIngredientsTab).Wait(1300).Capture("book_ingredients");
    script.Press(HGEK_ESCAPE);
    script.WaitForScreen("TrofyScreen", 1200);
    ClickAt(script, kRoomExit);
    script.WaitForScreen("MapScreen", 1500);
    script.Close().WaitForLog("Create screen \"confirm_screen\"", 2000).Wait(600).Press(HGEK_ENTER);

    const SRunResult result = program.Run(script);
    ASSERT_TRUE(result.ended) << result.Report();
    EXPECT_TRUE(result.errors.empty()) << result.Report();
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_TRUE(program.WriteFrames(result));
    // Every page was captured onto a sheet: the book never fell back to static pages.
    EXPECT_FALSE(result.HasLogLine("CPaperEffect:[ERR]")) << result.Report();
    EXPECT_TRUE(result.HasLogLine("Destroy screen \"CookingBookScreen\""));
    EXPECT_EQ(result.LogLinesWith("Create screen \"TrofyScreen\"").size(), 2u);

    const auto* first = result.Capture("book_spread_1");
    const auto* turning = result.Capture("book_turning");
    const auto* second = result.Capture("book_spread_2");
    const auto* back = result.Capture("book_spread_1_again");
    const auto* ingredients = result.Capture("book_ingredients");
    ASSERT_TRUE(first && turning && second && back && ingredients) << result.Report();
    EXPECT_FALSE(first->IsBlank());
    // The curl lies over both flat spreads' pictures.
    EXPECT_GT(turning->DifferingPixels(*first), 2000u);
    EXPECT_GT(turning->DifferingPixels(*second), 2000u);
    EXPECT_GT(second->DifferingPixels(*first), 500u);
    // Back again, the first spread looks as it did; only its chapter's tab
    // now stands out.
    EXPECT_LT(back->DifferingPixels(*first), 3000u);
    EXPECT_GT(ingredients->DifferingPixels(*first), 500u);
    // The pages end inside the screen, and the buttons lie beside them.
    for (const auto* spread : {first, second, ingredients}) {
        ASSERT_EQ(spread->width, 800);
        EXPECT_GT(PaperPixels(*spread, 0, 0, 800, 600), 100000);
        EXPECT_EQ(PaperPixels(*spread, 0, 594, 800, 600), 0);
        for (const float* button : {kBookBack, kBookNext, kBookPrev}) {
            const int x = static_cast<int>(button[0]), y = static_cast<int>(button[1]);
            // Around the button, where a page under it would show.
            EXPECT_EQ(PaperPixels(*spread, x - 64, y - 22, x + 64, y - 17), 0) << x << ", " << y;
            EXPECT_EQ(PaperPixels(*spread, x - 64, y + 17, x + 64, std::min(y + 22, 600)), 0) << x << ", " << y;
        }
    }
}

}  // namespace
