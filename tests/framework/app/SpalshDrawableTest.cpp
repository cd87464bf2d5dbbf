// The logo slideshow: the pictures found by number and format, the fades and
// holds frame by frame, the hold-time list of the screen, and the screen's
// single "starting" at the end.
#include <gtest/gtest.h>

#include <climits>

#include "framework/app/screens/PublisherScreen.h"
#include "framework/app/screens/SpalshDrawable.h"
#include "framework/core/GameProperties.h"
#include "tests/framework/media/MediaFixture.h"
#include "tools/writers/JpegFile.h"

namespace {

using namespace QX;
using namespace QX::HGENS;
using State = CSpalshDrawable::EState;

class SplashTest : public Testing::CMediaTest {
protected:
    // A picture of its own size, so the one drawn can be told by its quad.
    void AddPng(int number, int width) {
        AddFile("splash_" + std::to_string(number) + ".png",
                Content::WritePng(Content::CPicture(width, 10, 0xFFFFFFFF)));
    }
    void AddJpeg(int number, int width) {
        AddFile("splash_" + std::to_string(number) + ".jpg",
                Content::WriteJpeg(Content::CPicture(width, 10, 0xFFFFFFFF)));
    }
    CSpalshDrawable* Load(const char* holdTimes) {
        CPublisherScreen::Create(screen);
        screen->Load("", nullptr, holdTimes);
        return static_cast<CPublisherScreen*>(screen.Get())->GetSlideshow();
    }
    // The width of the picture drawn, from the quad centred on 800 pixels.
    float DrawnWidth(CSpalshDrawable& slideshow) {
        ClearQuads();
        slideshow.Render();
        if (Quads().size() != 1) return -1.0f;
        return 800.0f - 2.0f * Quads()[0].v[0].x;
    }
    void TearDown() override {
        if (screen) screen->Destroy();
        screen.Reset();
        CMediaTest::TearDown();
    }

    THolder<IScreen> screen;
};

TEST_F(SplashTest, FadesInHoldsAndFadesOutEachPictureThatExists) {
    AddPng(1, 40);
    AddJpeg(3, 60);
    CSpalshDrawable& s = *Load("1000,2000,3000");
    struct Step {
        float dt;
        State state;
        float level;
        const char* name;
    };
    // Picture 2 exists in no format and is passed over; its hold is unused.
    const Step steps[] = {
        {0, State::kFadeIn, 0.0f, "splash_1"},        {500, State::kFadeIn, 0.5f, "splash_1"},
        {600, State::kHold, 1.0f, "splash_1"},        {999, State::kHold, 1.0f, "splash_1"},
        {5, State::kFadeOut, 1.0f, "splash_1"},       {400, State::kFadeOut, 0.6f, "splash_1"},
        {700, State::kFadeIn, 0.0f, "splash_3"},      {1001, State::kHold, 1.0f, "splash_3"},
        {2999, State::kHold, 1.0f, "splash_3"},       {1, State::kFadeOut, 1.0f, "splash_3"},
        {1000.5f, State::kFadeOut, 0.0f, "splash_3"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.dt);
        s.Update(step.dt);
        EXPECT_EQ(s.GetState(), step.state);
        EXPECT_FLOAT_EQ(s.GetLevel(), step.level);
        EXPECT_EQ(s.GetCurrentName(), step.name);
    }
    EXPECT_TRUE(s.IsFinished());
    // Pictures 4 to 9 were looked for after it and none loaded: the one on
    // show was freed first, so nothing is drawn any more.
    EXPECT_FLOAT_EQ(DrawnWidth(s), -1.0f);
}

TEST_F(SplashTest, ThePictureOfTheLastNumberStaysDrawnBlack) {
    AddPng(9, 40);
    CSpalshDrawable& s = *Load(nullptr);
    for (int frame = 0; frame < 100 && !s.IsFinished(); ++frame) s.Update(100.0f);
    ASSERT_TRUE(s.IsFinished());
    // No name is left to try, so the picture stays until the screen closes.
    EXPECT_FLOAT_EQ(DrawnWidth(s), 40.0f);
    EXPECT_EQ(Quads()[0].v[0].col, 0xFF000000u);
}

TEST_F(SplashTest, HoldTimesComeByPictureNumberAndEmptyPiecesCount) {
    for (int n = 1; n <= 3; ++n) AddPng(n, 10 * n);
    struct Case {
        const char* list;
        float holds[3];
    };
    const Case cases[] = {
        {"3000,,1500", {3000, 2000, 1500}},
        {nullptr, {2000, 2000, 2000}},
        {" 42x,-5,abc", {42, 2000, 2000}},
        {"0,99999999999", {2000, static_cast<float>(INT_MAX), 2000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list ? c.list : "(null)");
        CSpalshDrawable& s = *Load(c.list);
        for (int n = 0; n < 3; ++n) {
            EXPECT_EQ(s.GetCurrentName(), "splash_" + std::to_string(n + 1));
            EXPECT_FLOAT_EQ(s.GetHoldTime(), c.holds[n]);
            // Through the fade in, the hold and the fade out.
            s.Update(1001);
            s.Update(c.holds[n]);
            s.Update(1001);
        }
        screen->Destroy();
    }
}

TEST_F(SplashTest, AJpegIsPreferredToAPngOfTheSameName) {
    AddPng(1, 40);
    AddJpeg(1, 80);
    EXPECT_FLOAT_EQ(DrawnWidth(*Load(nullptr)), 80.0f);
}

TEST_F(SplashTest, TheScreenClosesWithStartingOnceTheLastPictureHasFadedOut) {
    AddPng(2, 40);
    CSpalshDrawable& s = *Load("500");
    EXPECT_EQ(s.GetCurrentName(), "splash_2");
    // Keys and clicks are bound to nothing: the show runs its time.
    int frames = 0;
    while (screen->Update(50.0f)) ASSERT_LT(++frames, 200);
    EXPECT_EQ(screen->GetResult(), CPublisherScreen::kResult);
    // 1 s in, 2 s held (the picture's own hold counts for number 2 only), 1 s out.
    EXPECT_GE(frames, 4000 / 50);
    EXPECT_LE(frames, 4000 / 50 + 3);
}

TEST_F(SplashTest, WithoutPicturesTheScreenClosesAtOnce) {
    CSpalshDrawable& s = *Load(nullptr);
    EXPECT_TRUE(s.IsFinished());
    ClearQuads();
    s.Render();
    EXPECT_TRUE(Quads().empty());
    int frames = 0;
    while (screen->Update(20.0f)) ASSERT_LT(++frames, 5);
    EXPECT_EQ(screen->GetResult(), CPublisherScreen::kResult);
}

}  // namespace
