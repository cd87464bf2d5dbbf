#include "engine/common/TexturePrefetch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ImageFiles.h"

namespace {

using Engine::CTexturePrefetch;
using QX::Testing::kPicture3x2;
using QX::Testing::MakePng;

const std::vector<std::uint8_t> kBroken = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 'b', 'a', 'd'};

TEST(TexturePrefetch, GivesTheDecodedPictureAsOftenAsAsked) {
    CTexturePrefetch prefetch(1 << 20);
    ASSERT_TRUE(prefetch.Queue("a.png", MakePng(3, 2, kPicture3x2)));
    EXPECT_TRUE(prefetch.Knows("a.png"));
    EXPECT_FALSE(prefetch.Queue("a.png", MakePng(3, 2, kPicture3x2)));
    for (int take = 0; take < 2; ++take) {
        const auto image = prefetch.Take("a.png");
        ASSERT_NE(image, nullptr) << take;
        EXPECT_EQ(image->width, 3);
        EXPECT_EQ(image->height, 2);
        EXPECT_EQ(image->texels, kPicture3x2);
    }
    EXPECT_EQ(prefetch.ReservedBytes(), 3u * 2u * 4u);
    EXPECT_EQ(prefetch.Take("never.png"), nullptr);
}

TEST(TexturePrefetch, ForgetsAPictureThatDoesNotDecode) {
    CTexturePrefetch prefetch(1 << 20);
    // A whole header, then the data cut short.
    std::vector<std::uint8_t> damaged = MakePng(3, 2, kPicture3x2);
    damaged.resize(40);
    ASSERT_TRUE(prefetch.Queue("broken.png", damaged));
    EXPECT_EQ(prefetch.Take("broken.png"), nullptr);
    EXPECT_EQ(prefetch.ReservedBytes(), 0u);
    EXPECT_FALSE(prefetch.Knows("broken.png"));
}

// A picture larger than a texture may be, or one whose header gives no
// size, is never decoded ahead and costs nothing of the budget.
TEST(TexturePrefetch, TakesNoPictureItCannotSizeOrThatIsTooLarge) {
    CTexturePrefetch prefetch(1 << 20);
    std::vector<std::uint8_t> huge = MakePng(3, 2, kPicture3x2);
    huge[16] = 0x7F;
    EXPECT_FALSE(prefetch.Queue("huge.png", huge));
    EXPECT_FALSE(prefetch.Queue("broken.png", kBroken));
    EXPECT_EQ(prefetch.ReservedBytes(), 0u);
    EXPECT_FALSE(prefetch.Knows("huge.png"));
    EXPECT_EQ(prefetch.Take("huge.png"), nullptr);
}

TEST(TexturePrefetch, TakesNoMorePicturesThanItsBudget) {
    // Two 3x2 pictures reserve 48 bytes by their headers.
    CTexturePrefetch prefetch(48);
    EXPECT_TRUE(prefetch.Queue("a.png", MakePng(3, 2, kPicture3x2)));
    EXPECT_TRUE(prefetch.Queue("b.png", MakePng(3, 2, kPicture3x2)));
    EXPECT_FALSE(prefetch.HasRoom());
    EXPECT_FALSE(prefetch.Queue("c.png", MakePng(3, 2, kPicture3x2)));

    prefetch.Clear();
    EXPECT_EQ(prefetch.ReservedBytes(), 0u);
    EXPECT_EQ(prefetch.Take("a.png"), nullptr);
    EXPECT_TRUE(prefetch.Queue("c.png", MakePng(3, 2, kPicture3x2)));
    EXPECT_NE(prefetch.Take("c.png"), nullptr);
}

TEST(TexturePrefetch, ManyPicturesTakenWhileTheWorkerDecodes) {
    // Whether the worker or the taker decodes each, every one comes out whole.
    CTexturePrefetch prefetch(1 << 20);
    constexpr int kCount = 40;
    for (int i = 0; i < kCount; ++i) ASSERT_TRUE(prefetch.Queue(std::to_string(i), MakePng(3, 2, kPicture3x2)));
    for (int i = kCount - 1; i >= 0; --i) {
        const auto image = prefetch.Take(std::to_string(i));
        ASSERT_NE(image, nullptr) << i;
        EXPECT_EQ(image->texels, kPicture3x2) << i;
    }
}

TEST(TexturePrefetch, ReadsThePngHeadersSize) {
    EXPECT_EQ(Engine::DecodedImageBytes(MakePng(3, 2, kPicture3x2)), 24u);
    EXPECT_EQ(Engine::DecodedImageBytes(kBroken), 0u);
    EXPECT_EQ(Engine::DecodedImageBytes({'G', 'I', 'F', '8', '9', 'a'}), 0u);
    // A header claiming a side past what a texture may have is no size.
    std::vector<std::uint8_t> huge = MakePng(3, 2, kPicture3x2);
    huge[16] = 0x7F;
    EXPECT_EQ(Engine::DecodedImageBytes(huge), 0u);
}

}  // namespace
