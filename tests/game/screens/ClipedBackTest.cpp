// The story dialogs' split background: the clipping rectangles it sets for
// its three pictures, the half-second fade of a new right picture, and the
// still, daylight picture it makes of a restaurant background.
#include <gtest/gtest.h>

#include "game/screens/dialog/ClipedBack.h"
#include "tests/framework/media/MediaFixture.h"

namespace {

using Clips = std::vector<std::vector<int>>;

// Four backgrounds; the first holds a plate animation and a darkness overlay.
constexpr const char* kBackgrounds = R"(
    r.CreateModule("back");
    r.CreateAnimationData("plate"); r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateAnimationData("dark"); r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateAnimationData("one"); r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateSpriteObjectData("_plate"); r.AddSubstAnimation("back", "plate");
    r.CreateSpriteObjectData("_dark"); r.AddSubstAnimation("back", "dark");
    r.CreateAnimationData("two"); r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateAnimationData("three"); r.AddNamedPart("_idle", 0, 1000, 0);
    r.CreateAnimationData("four"); r.AddNamedPart("_idle", 0, 1000, 0);
)";

class ClipedBackTest : public QX::Testing::CMediaTest {
protected:
    void SetUp() override {
        CMediaTest::SetUp();
        LoadScript(kBackgrounds);
        engine->SetFrameDelta(0.25f);
        back = CreateClipedBack();
    }
    void TearDown() override {
        back.Reset();
        CMediaTest::TearDown();
    }

    // The clipping rectangles one drawing sets, as (x, y, width, height).
    Clips Draw() {
        engine->ClearCalls();
        back->Render();
        Clips clips;
        for (const auto& call : engine->CallsOf(Headless::ECall::Clipping)) clips.emplace_back(call.clip, call.clip + 4);
        return clips;
    }

    QX::THolder<CClipedBack> back;
};

const std::vector<int> kNone{0, 0, 0, 0};
const std::vector<int> kLeft{0, 0, 400, 600};
const std::vector<int> kRight{400, 0, 400, 600};
// Each scene's drawing ends by resetting the clipping, so every clipped
// scene gets its rectangle right before it is drawn.
const Clips kSplit{kLeft, kNone, kRight, kNone, kNone};
const Clips kFading{kNone, kNone, kRight, kRight, kNone, kNone};

TEST_F(ClipedBackTest, ThePicturesAreDrawnWholeSplitOrNotAtAll) {
    EXPECT_EQ(back->GetLayer(), -5);
    EXPECT_TRUE(Draw().empty());
    // A right picture alone waits for a left one.
    back->SetRightBackground("back.two");
    EXPECT_TRUE(Draw().empty());
    back->SetLeftBackground("back.four");
    EXPECT_EQ(Draw(), kSplit);
    ASSERT_TRUE(back->GetLeftBackground());
    EXPECT_EQ(back->GetLeftBackground()->GetPosition().x, 400.0f);
    EXPECT_EQ(back->GetLeftBackground()->GetPosition().y, 300.0f);

    QX::THolder<CClipedBack> leftOnly = CreateClipedBack();
    leftOnly->SetLeftBackground("back.four");
    engine->ClearCalls();
    leftOnly->Render();
    for (const auto& call : engine->CallsOf(Headless::ECall::Clipping)) {
        EXPECT_EQ(std::vector<int>(call.clip, call.clip + 4), kNone);
    }
}

TEST_F(ClipedBackTest, ANewRightPictureFadesInOverHalfASecond) {
    back->SetLeftBackground("back.four");
    back->SetRightBackground("back.two");
    const QX::AnimationHolder first = back->GetRightBackground();
    ASSERT_TRUE(first);
    // 0.25 s in: over the left picture drawn whole, at half opacity.
    EXPECT_EQ(Draw(), kFading);
    EXPECT_FLOAT_EQ(first->GetOpacity(), 0.5f);

    // A second picture restarts the fade from nothing.
    back->SetRightBackground("back.three");
    const QX::AnimationHolder second = back->GetRightBackground();
    EXPECT_NE(second.Get(), first.Get());
    Draw();
    EXPECT_FLOAT_EQ(second->GetOpacity(), 0.5f);
    // Twice the time reaching 1 still fades; past it the split view shows.
    EXPECT_EQ(Draw(), kFading);
    EXPECT_EQ(Draw(), kSplit);
    EXPECT_EQ(back->GetRightBackground().Get(), second.Get());

    // Hidden, nothing is drawn and no fade moves on.
    back->SetRightBackground("back.two");
    back->SetVisible(false);
    EXPECT_TRUE(Draw().empty());
    back->SetVisible(true);
    Draw();
    EXPECT_FLOAT_EQ(back->GetRightBackground()->GetOpacity(), 0.5f);
}

TEST_F(ClipedBackTest, ABackgroundStandsStillAndInDaylight) {
    back->SetLeftBackground("back.one");
    const QX::AnimationHolder picture = back->GetLeftBackground();
    ASSERT_TRUE(picture);
    const QX::TSmartIPtr<QX::ISubstitutedContainer, QX::IID_ISubstitutedContainer> plate(picture->FindDrawable("_plate"));
    const QX::TSmartIPtr<QX::ISubstitutedContainer, QX::IID_ISubstitutedContainer> dark(picture->FindDrawable("_dark"));
    ASSERT_TRUE(plate && dark);
    ASSERT_TRUE(plate->GetSubstituted(0) && dark->GetSubstituted(0));
    EXPECT_EQ(plate->GetSubstituted(0)->GetTime(), plate->GetSubstituted(0)->GetEndTime());
    EXPECT_FALSE(dark->GetSubstituted(0)->IsShown());
    // Without those elements a picture is shown as it is.
    back->SetRightBackground("back.two");
    EXPECT_TRUE(back->GetRightBackground());
}

}  // namespace
