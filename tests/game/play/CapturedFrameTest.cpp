// Captured frames: what "blank" and "differs" mean, and the PNG a person looks at.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/common/ImageDecoder.h"
#include "tests/support/ProgramRun.h"

namespace {

using QX::Testing::SCapturedFrame;

// Builds 2 by 2 frames from four ARGB values each, so every expected count can be checked by hand.
// One test compares such frames in memory; the other sends one through a PNG file and the engine's
// own decoder and compares the texels that come back.
SCapturedFrame Frame(std::vector<std::uint32_t> argb) {
    SCapturedFrame frame;
    frame.width = 2;
    frame.height = 2;
    frame.argb = std::move(argb);
    return frame;
}

TEST(CapturedFrame, BlankAndDifferingCountColoursNotAlpha) {
    // One colour under three alpha values, so the frame is blank only if alpha is ignored.
    const SCapturedFrame plain = Frame({0xFF102030, 0x00102030, 0x80102030, 0xFF102030});
    const SCapturedFrame dotted = Frame({0xFF102030, 0xFF102031, 0xFF102030, 0xFFFFFFFF});
    EXPECT_TRUE(plain.IsBlank());
    EXPECT_FALSE(dotted.IsBlank());
    // Only the second and fourth pixels differ in colour.
    EXPECT_EQ(plain.DifferingPixels(dotted), 2u);
    EXPECT_EQ(dotted.DifferingPixels(dotted), 0u);
    SCapturedFrame wide = plain;
    wide.width = 4;
    wide.height = 1;
    // The pixel values are the same, but another shape makes all four count as differing.
    EXPECT_EQ(plain.DifferingPixels(wide), 4u);
}

TEST(CapturedFrame, WritesAnOpaquePngOfItsPixels) {
    const SCapturedFrame frame = Frame({0xFF102030, 0x00405060, 0x80FF0000, 0xFF00FF00});
    // The process id keeps test programs running side by side off each other's file.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("quendolin-frame-" + std::to_string(getpid()) + ".png")).string();
    ASSERT_TRUE(frame.WritePng(path));
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Removed before the decoding checks, so a failure there leaves no file behind.
    std::filesystem::remove(path);
    Engine::SImage image;
    std::string error;
    ASSERT_TRUE(Engine::DecodeImage(bytes, image, error)) << error;
    EXPECT_EQ(image.width, 2);
    EXPECT_EQ(image.height, 2);
    // The screen shows no alpha, so neither does its picture.
    EXPECT_EQ(image.texels, (std::vector<std::uint32_t>{0xFF102030, 0xFF405060, 0xFFFF0000, 0xFF00FF00}));
    EXPECT_FALSE(frame.WritePng("/nonexistent-folder/frame.png"));
}

}  // namespace
