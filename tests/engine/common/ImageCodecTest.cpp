/*
 * Checks two picture decoders, DecodeJpeg2000 for 32-bit colour and DecodeGifGrey for 8-bit grey,
 * on tiny files that the Testing helpers build in memory. The first tests decode whole files and
 * compare the pixels with the values they were built from. The later ones cut or patch such files
 * through small helpers that return a changed copy, and compare the status code. A refused file
 * must also leave the image empty, with width 0. The patch offsets rely on the exact layout
 * MakeJpeg2000 and MakeGif write, so a change there means recounting them here.
 */
#include "framework/core/ImageCodec.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "tests/support/ImageFiles.h"

namespace QX::Platform {
namespace {

using Testing::Bytes;

using Testing::Argb;
// The first texel has red 10, green 20, blue 30 and alpha 255, four different values, so a swapped
// channel shows in the byte checks below.
const std::vector<std::uint32_t>& kPicture = Testing::kPicture3x2;

TEST(Jpeg2000Decode, GivesTexelsInEngineOrderTopRowFirst) {
    // The same picture is read as a bare codestream and wrapped in JP2 boxes; the decoder has to
    // tell the two apart by itself.
    for (const bool codestream : {false, true}) {
        SCOPED_TRACE(codestream ? "J2K" : "JP2");
        const Bytes file = Testing::MakeJpeg2000(3, 2, 4, Testing::RgbaPlanes(kPicture), codestream);
        CImage32 image;
        ASSERT_EQ(DecodeJpeg2000(file.data(), file.size(), image), IMAGE_OK);
        EXPECT_EQ(image.width, 3);
        EXPECT_EQ(image.height, 2);
        EXPECT_EQ(image.texels, kPicture);
        // Byte order in memory: blue, green, red, alpha.
        const auto* bytes = reinterpret_cast<const std::uint8_t*>(image.texels.data());
        // A texel is one 32-bit value with alpha in its top byte, so 0xFF0A141E lies in memory as
        // 1E 14 0A FF. That order holds on a little-endian machine.
        EXPECT_EQ(bytes[0], 30);
        EXPECT_EQ(bytes[1], 20);
        EXPECT_EQ(bytes[2], 10);
        EXPECT_EQ(bytes[3], 255);
    }
}

TEST(Jpeg2000Decode, FillsMissingChannels) {
    struct Case {
        const char* what;
        int components;
        // One whole component after another, not pixel by pixel: {1, 2, 3, 4, 5, 6} is red 1 2,
        // green 3 4, blue 5 6, which makes the first pixel (1, 3, 5).
        std::vector<int> planes;  // 2 x 1 pixels
        std::vector<std::uint32_t> expect;
        // Bits per sample. The decoder has to bring them to 8: 0x1234 in 16 bits becomes 0x12, and
        // 5 in 4 bits becomes 5 * 255 / 15 = 85.
        int precision;
    };
    const Case kCases[] = {
        {"rgb gets opaque alpha", 3, {1, 2, 3, 4, 5, 6}, {Argb(255, 1, 3, 5), Argb(255, 2, 4, 6)}, 8},
        {"grey gives r = g = b", 1, {0, 200}, {Argb(255, 0, 0, 0), Argb(255, 200, 200, 200)}, 8},
        {"grey with alpha", 2, {9, 99, 0, 128}, {Argb(0, 9, 9, 9), Argb(128, 99, 99, 99)}, 8},
        {"16-bit samples keep their high byte", 1, {0x1234, 0xFFFF}, {Argb(255, 0x12, 0x12, 0x12), Argb(255, 255, 255, 255)}, 16},
        {"4-bit samples are stretched to 255", 1, {15, 5}, {Argb(255, 255, 255, 255), Argb(255, 85, 85, 85)}, 4},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const Bytes file = Testing::MakeJpeg2000(2, 1, c.components, c.planes, false, c.precision);
        CImage32 image;
        ASSERT_EQ(DecodeJpeg2000(file.data(), file.size(), image), IMAGE_OK);
        EXPECT_EQ(image.texels, c.expect);
    }
}

TEST(Jpeg2000Decode, TiledPicturesDecodeWhole) {
    // 64 x 64 in 16 tiles of 16 x 16; each pixel's grey is its own number.
    std::vector<int> plane(64 * 64);
    // Pixels one tile apart in a row differ by 16 * 37 = 592, which is 80 modulo 256, so a tile
    // put down one column off does not match.
    for (std::size_t i = 0; i < plane.size(); ++i) plane[i] = static_cast<int>((i * 37) % 256);
    const Bytes file = Testing::MakeJpeg2000(64, 64, 1, plane, false, 8, 16);
    CImage32 image;
    ASSERT_EQ(DecodeJpeg2000(file.data(), file.size(), image), IMAGE_OK);
    ASSERT_EQ(image.texels.size(), plane.size());
    for (std::size_t i = 0; i < plane.size(); ++i) {
        const int grey = plane[i];
        // ASSERT ends the test at the first wrong texel and prints its index, where EXPECT could
        // report 4096 failures.
        ASSERT_EQ(image.texels[i], Argb(255, grey, grey, grey)) << i;
    }
}

// Indices run row by row from the top left. The palette may be passed empty and filled in later,
// provided that happens before MakeGif.
Testing::GifPicture TwoByTwo(std::vector<Testing::GifColour> palette, std::vector<std::uint8_t> indices) {
    Testing::GifPicture p;
    p.width = 2;
    p.height = 2;
    p.palette = std::move(palette);
    p.indices = std::move(indices);
    return p;
}

TEST(GifDecode, GreyOfEachPaletteColour) {
    // Red, green, blue and white, one per pixel, top row first.
    const Testing::GifPicture picture =
        TwoByTwo({{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}}, {0, 1, 2, 3});
    for (const bool local : {false, true}) {
        SCOPED_TRACE(local ? "picture's own palette" : "screen palette");
        Testing::GifPicture p = picture;
        p.localPalette = local;
        const Bytes file = Testing::MakeGif(p);
        CGreyImage image;
        ASSERT_EQ(DecodeGifGrey(file.data(), file.size(), image), IMAGE_OK);
        EXPECT_EQ(image.width, 2);
        EXPECT_EQ(image.height, 2);
        // Red gives 255 * 306 >> 10 = 76, rounded down. The three pure colours add up to 254 while
        // white gives 255, so the weighted channels must be summed before the shift.
        EXPECT_EQ(image.grey, (std::vector<std::uint8_t>{76, 149, 29, 255}));
    }
}

TEST(GifDecode, InterlacedRowsComeBackInPlace) {
    Testing::GifPicture p;
    p.width = 1;
    p.height = 11;
    for (int i = 0; i < 11; ++i) p.palette.push_back({static_cast<std::uint8_t>(i * 20), 0, 0});
    // A GIF colour table holds a power of two of entries, so the 11 colours are padded to 16.
    for (int i = 11; i < 16; ++i) p.palette.push_back({0, 0, 0});
    for (int y = 0; y < 11; ++y) p.indices.push_back(static_cast<std::uint8_t>(y));
    // Interlaced rows are stored in four passes: 0 8, then 4, then 2 6 10, then 1 3 5 7 9. Eleven
    // rows put at least one row in each pass.
    p.interlaced = true;
    const Bytes file = Testing::MakeGif(p);
    CGreyImage image;
    ASSERT_EQ(DecodeGifGrey(file.data(), file.size(), image), IMAGE_OK);
    ASSERT_EQ(image.grey.size(), 11u);
    // Each row has its own grey, so a misplaced row is noticed: row 1 is 20 * 306 >> 10 = 5 and
    // row 10 is 200 * 306 >> 10 = 59.
    for (int y = 0; y < 11; ++y) EXPECT_EQ(image.grey[y], (y * 20 * 306) >> 10) << "row " << y;
}

TEST(GifDecode, IndexPastThePaletteReadsAsBlack) {
    // Coded with 8-bit indices against a 256-colour palette, which is then
    // cut down to two colours: the raster keeps indices 7 and 200.
    Testing::GifPicture p = TwoByTwo({}, {0, 7, 200, 1});
    for (int i = 0; i < 256; ++i) p.palette.push_back({255, 255, 255});
    Bytes file = Testing::MakeGif(p);
    // The low three bits n of byte 10 mean a screen palette of 2^(n+1) colours, so 7 is 256. Were
    // it anything else, the cut below would remove the wrong bytes.
    ASSERT_EQ(file[10] & 0x07, 7);
    file[10] = static_cast<std::uint8_t>(file[10] & ~0x07);
    // The palette starts at byte 13, after the signature and screen descriptor. Its first two
    // colours, 6 bytes, stay and the other 762 go, to agree with the size bits just cleared.
    file.erase(file.begin() + 13 + 6, file.begin() + 13 + 768);
    CGreyImage image;
    ASSERT_EQ(DecodeGifGrey(file.data(), file.size(), image), IMAGE_OK);
    EXPECT_EQ(image.grey, (std::vector<std::uint8_t>{255, 0, 0, 255}));
}

// ---- broken files ----

Bytes Prefix(const Bytes& b, std::size_t n) { return Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(n)); }

// Takes its bytes by value, so the caller's file stays whole for the next case. at() throws on an
// offset past the end instead of writing there.
Bytes WithByte(Bytes b, std::size_t at, std::uint8_t value) {
    b.at(at) = value;
    return b;
}

// Highest byte first, as JPEG 2000 stores its numbers: 4000 is written as 00 00 0F A0.
Bytes WithBe32(Bytes b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.at(at + i) = static_cast<std::uint8_t>(v >> (24 - 8 * i));
    return b;
}

// Lowest byte first, as GIF stores its sizes.
Bytes WithLe16(Bytes b, std::size_t at, std::uint16_t v) {
    b.at(at) = static_cast<std::uint8_t>(v);
    b.at(at + 1) = static_cast<std::uint8_t>(v >> 8);
    return b;
}

// The JP2 file with its codestream's size marker declaring 4000 x 4000 in
// 16 x 16 tiles: a file of a few hundred bytes that would make the codec
// set up 62500 tiles.
Bytes TileBomb(Bytes jp2) {
    // The start-of-codestream marker followed by the size marker. It is searched for because the
    // JP2 boxes in front shift the codestream, and the offsets below count from it.
    const std::uint8_t siz[] = {0xFF, 0x4F, 0xFF, 0x51};
    const auto at = static_cast<std::size_t>(std::search(jp2.begin(), jp2.end(), siz, siz + 4) - jp2.begin());
    return WithBe32(WithBe32(WithBe32(WithBe32(jp2, at + 8, 4000), at + 12, 4000), at + 24, 16), at + 28, 16);
}

TEST(ImageDecode, BrokenFilesFailCleanly) {
    const Bytes jp2 = Testing::MakeJpeg2000(3, 2, 4, Testing::RgbaPlanes(kPicture));
    const Bytes j2k = Testing::MakeJpeg2000(3, 2, 4, Testing::RgbaPlanes(kPicture), true);
    const Bytes gif = Testing::MakeGif(TwoByTwo({{255, 0, 0}, {0, 0, 0}}, {0, 1, 1, 0}));
    const Bytes garbage = {0x13, 0x37, 0xBE, 0xEF, 0x00, 0xFF, 0x42, 0x42, 0x42, 0x42, 0x42, 0x42};

    struct Case {
        const char* what;
        bool isGif;
        Bytes file;
        int expect;
    };
    // The tile cases pass the picture size and fail on the number of tiles: 4000 / 16 = 250 a side
    // makes 62500, and 200 x 200 in 1 x 1 tiles makes 40000. Bytes 40 and 41 of the codestream
    // hold the component count. In the GIF the picture descriptor starts at 13 + 6 = 19, which
    // puts its width at 24 and its height at 26.
    const Case kCases[] = {
        {"empty jp2", false, {}, IMAGE_EMPTY},
        {"garbage jp2", false, garbage, IMAGE_UNKNOWN_FORMAT},
        {"jp2 signature only", false, Prefix(jp2, 12), IMAGE_BAD_DATA},
        {"jp2 cut in its header", false, Prefix(jp2, 60), IMAGE_BAD_DATA},
        {"jp2 cut in half", false, Prefix(jp2, jp2.size() / 2), IMAGE_BAD_DATA},
        {"jp2 without its last bytes", false, Prefix(jp2, jp2.size() - 2), IMAGE_BAD_DATA},
        {"j2k markers only", false, Prefix(j2k, 4), IMAGE_BAD_DATA},
        {"j2k cut in half", false, Prefix(j2k, j2k.size() / 2), IMAGE_BAD_DATA},
        // SIZ: width at byte 8, height at 12, tile size at 24 and 28.
        {"j2k of 60000 x 60000", false,
         WithBe32(WithBe32(WithBe32(WithBe32(j2k, 8, 60000), 12, 60000), 24, 60000), 28, 60000), IMAGE_TOO_LARGE},
        // Refused from the size marker, before the codec sets up its tiles.
        {"j2k of 4000 x 4000 in 62500 tiles", false,
         WithBe32(WithBe32(WithBe32(WithBe32(j2k, 8, 4000), 12, 4000), 24, 16), 28, 16), IMAGE_TOO_LARGE},
        {"j2k of 200 x 200 in 1 x 1 tiles", false,
         WithBe32(WithBe32(WithBe32(WithBe32(j2k, 8, 200), 12, 200), 24, 1), 28, 1), IMAGE_TOO_LARGE},
        {"jp2 of 4000 x 4000 in 62500 tiles", false, TileBomb(jp2), IMAGE_TOO_LARGE},
        {"j2k of tile size 0", false, WithBe32(j2k, 24, 0), IMAGE_BAD_DATA},
        {"j2k with a component count its marker has no room for", false, WithByte(j2k, 41, 5), IMAGE_BAD_DATA},
        {"j2k with 5 components", false, Testing::MakeJpeg2000(3, 2, 5, std::vector<int>(30, 7), true),
         IMAGE_UNSUPPORTED},
        {"j2k of width 0", false, WithBe32(j2k, 8, 0), IMAGE_BAD_DATA},
        {"j2k with 0 components", false, WithByte(WithByte(j2k, 40, 0), 41, 0), IMAGE_BAD_DATA},
        {"empty gif", true, {}, IMAGE_EMPTY},
        {"garbage gif", true, garbage, IMAGE_UNKNOWN_FORMAT},
        {"gif signature only", true, Prefix(gif, 6), IMAGE_BAD_DATA},
        {"gif cut after the screen", true, Prefix(gif, 13), IMAGE_BAD_DATA},
        {"gif cut in its picture", true, Prefix(gif, gif.size() - 6), IMAGE_BAD_DATA},
        {"gif with no picture", true, Bytes{'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0, 0, 0, 0, ';'}, IMAGE_BAD_DATA},
        {"gif of 65535 x 65535", true, WithLe16(WithLe16(gif, 24, 0xFFFF), 26, 0xFFFF), IMAGE_TOO_LARGE},
        {"gif picture of width 0", true, WithLe16(gif, 24, 0), IMAGE_BAD_DATA},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        // Copied into a buffer of exactly its size, so a read past the end is
        // caught by the address sanitizer.
        std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[c.file.size() + (c.file.empty() ? 1 : 0)]);
        std::copy(c.file.begin(), c.file.end(), exact.get());
        // An empty file is passed as a null pointer with size 0, so the decoder has to check the
        // size before it reads.
        const void* data = c.file.empty() ? nullptr : exact.get();
        if (c.isGif) {
            CGreyImage image;
            EXPECT_EQ(DecodeGifGrey(data, c.file.size(), image), c.expect);
            // The image must stay empty on failure, so a caller that overlooks the status finds no
            // half-decoded picture.
            EXPECT_TRUE(image.grey.empty());
            EXPECT_EQ(image.width, 0);
        } else {
            CImage32 image;
            EXPECT_EQ(DecodeJpeg2000(data, c.file.size(), image), c.expect);
            EXPECT_TRUE(image.texels.empty());
            EXPECT_EQ(image.width, 0);
        }
    }
}

TEST(ImageDecode, EveryTruncationIsSafe) {
    // Whatever the cut, the decoders stay within the bytes and either fail or
    // give a whole picture.
    const Bytes files[] = {Testing::MakeJpeg2000(3, 2, 4, Testing::RgbaPlanes(kPicture)),
                           Testing::MakeGif(TwoByTwo({{255, 0, 0}, {0, 0, 0}}, {0, 1, 1, 0}))};
    for (int f = 0; f < 2; ++f) {
        const Bytes& file = files[f];
        // Runs through all the proper prefixes, from one byte to one short of the whole file.
        for (std::size_t n = 1; n < file.size(); ++n) {
            std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[n]);
            std::copy(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(n), exact.get());
            if (f == 0) {
                CImage32 image;
                // A late cut may still decode, so no status is demanded; but IMAGE_OK must come
                // with all 3 x 2 texels.
                if (DecodeJpeg2000(exact.get(), n, image) == IMAGE_OK) {
                    EXPECT_EQ(image.texels.size(), 6u) << n;
                }
            } else {
                CGreyImage image;
                if (DecodeGifGrey(exact.get(), n, image) == IMAGE_OK) {
                    EXPECT_EQ(image.grey.size(), 4u) << n;
                }
            }
        }
    }
}

}  // namespace
}  // namespace QX::Platform
