// The publisher splash: its pictures one after the other, then the title.
#include <gtest/gtest.h>

#include "framework/app/shell/Keyset.h"
#include "tests/game/screens/MenuFixture.h"
#include "tools/writers/PngFile.h"

namespace gamescreens {
namespace {

TEST_F(MenuTest, TheSplashShowsThePicturesThereAreAndThenTheTitle) {
    struct Case {
        std::vector<int> pictures;
        int minFrames, maxFrames;  // of 50 ms until the title is on top
    };
    // Each picture fades in for 1 s, holds 2 s and fades out for 1 s.
    const Case kCases[] = {{{}, 1, 1}, {{1, 3}, 155, 165}};
    for (const Case& c : kCases) {
        for (int number : c.pictures) {
            AddFile("splash_" + std::to_string(number) + ".png",
                    QX::Content::WritePng(QX::Content::CPicture(8, 8, 0xFF336699)));
        }
        Open("splash_screen2", "");
        int frames = 0;
        while (manager->GetTopScreen() && manager->GetTopScreen()->GetName() == "splash_screen2" && frames < 400) {
            // Keys and clicks do nothing to it.
            Press(QX::KEY_ESCAPE);
            Press(QX::KEY_LBUTTON);
            Frame();
            ++frames;
        }
        EXPECT_GE(frames, c.minFrames) << c.pictures.size();
        EXPECT_LE(frames, c.maxFrames) << c.pictures.size();
        ASSERT_TRUE(manager->GetTopScreen());
        EXPECT_EQ(manager->GetTopScreen()->GetName(), "SplashScreen");
        EXPECT_FALSE(manager->FindScreen("splash_screen2"));
        manager->DestroyAllScreens();
    }
}

}  // namespace
}  // namespace gamescreens
