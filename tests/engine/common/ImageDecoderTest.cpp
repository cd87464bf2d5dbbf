// The pictures the engine decodes itself: each format's header is read
// before anything is decoded, so a few bytes that claim a huge picture cost
// nothing.
#include "engine/common/ImageDecoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/ImageFiles.h"

namespace {

using QX::Testing::Bytes;
using QX::Testing::kPicture3x2;

// Low byte first, with bits above the sixteenth dropped. The builders below rely on this for the
// BMP and GIF fields.
void PutLe16(Bytes& out, std::uint32_t v) { out.insert(out.end(), {std::uint8_t(v), std::uint8_t(v >> 8)}); }
void PutLe32(Bytes& out, std::uint32_t v) {
    PutLe16(out, v & 0xFFFF);
    PutLe16(out, v >> 16);
}

// A PNG header with a good checksum and a few bytes of data.
Bytes PngClaiming(std::uint32_t width, std::uint32_t height) {
    // The chunks are well formed, so the size in the header is the one thing a reader can object
    // to before decoding.
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    QX::Testing::PutBe32(header, width);
    QX::Testing::PutBe32(header, height);
    // Bit depth 8 and colour type 6, which is RGBA, then the default compression, filter and no
    // interlace.
    header.insert(header.end(), {8, 6, 0, 0, 0});
    QX::Testing::PutPngChunk(out, "IHDR", header);
    QX::Testing::PutPngChunk(out, "IDAT", {0x78, 0x9C, 0x03, 0x00, 0x00, 0x00, 0x00, 0x01});
    QX::Testing::PutPngChunk(out, "IEND", {});
    return out;
}

// A JFIF segment, then a baseline frame of three components.
Bytes JpegClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes out = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0, 1, 1, 0, 0, 1, 0, 1, 0, 0};
    // A JPEG frame stores the height before the width, both in 16 bits with the high byte first:
    // 300 becomes 01 2C. The JFIF segment in front makes the reader step over a segment to reach
    // it.
    out.insert(out.end(), {0xFF, 0xC0, 0x00, 0x11, 8, std::uint8_t(height >> 8), std::uint8_t(height),
                           std::uint8_t(width >> 8), std::uint8_t(width), 3, 1, 0x11, 0, 2, 0x11, 0, 3, 0x11, 0});
    // The file ends right after the frame, with no scan, so the size can be read but there is
    // nothing to decode.
    out.insert(out.end(), {0xFF, 0xD9});
    return out;
}

// A 32-bit picture, rows top first (negative height).
Bytes BmpClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes out = {'B', 'M'};
    // File size: 54 bytes of headers and a single 4-byte pixel, whatever size is claimed.
    PutLe32(out, 58);
    PutLe32(out, 0);
    PutLe32(out, 54);
    PutLe32(out, 40);
    PutLe32(out, width);
    // Unsigned subtraction wraps to the two's complement of -height: 20 becomes 0xFFFFFFEC. The
    // reader has to drop the sign, since the test below expects 20 back.
    PutLe32(out, 0u - height);
    PutLe16(out, 1);
    PutLe16(out, 32);
    for (int i = 0; i < 6; ++i) PutLe32(out, 0);
    PutLe32(out, 0);
    return out;
}

// A screen of 1 x 1 whose one frame claims the size.
Bytes GifClaiming(std::uint32_t width, std::uint32_t height) {
    Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
    // The screen stays 1 x 1 while the frame takes the claimed size, so a reader that trusts the
    // screen descriptor alone would miss a huge frame.
    PutLe16(out, 1);
    PutLe16(out, 1);
    out.insert(out.end(), {0x80, 0, 0, 0, 0, 0, 255, 255, 255});  // a table of two colours
    out.insert(out.end(), {0x21, 0xF9, 4, 0, 0, 0, 0, 0});        // a control extension
    out.push_back(0x2C);
    PutLe32(out, 0);
    // Frame sides are 16-bit fields, so a claim above 65535 would be cut to its low bits.
    PutLe16(out, width);
    PutLe16(out, height);
    out.insert(out.end(), {0, 2, 2, 0x4C, 0x01, 0, 0x3B});
    return out;
}

// Meant for shortening; a size above the current one would pad the file with zeros.
Bytes Cut(Bytes bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

Bytes SavedBySdl(bool jpeg) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_ARGB8888);
    // Rows of 3 texels take 12 bytes and need no padding at 32 bits a pixel, so the six texels can
    // be copied in one go.
    std::memcpy(surface->pixels, kPicture3x2.data(), kPicture3x2.size() * 4);
    Bytes out(4096);
    SDL_RWops* sink = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    // The 0 after the sink keeps it open, because its position is read next to learn how many
    // bytes were written.
    const int rc = jpeg ? IMG_SaveJPG_RW(surface, sink, 0, 95) : SDL_SaveBMP_RW(surface, sink, 0);
    // A failed save returns an empty file, which the caller tests for before decoding.
    out.resize(rc == 0 ? static_cast<std::size_t>(SDL_RWtell(sink)) : 0);
    SDL_RWclose(sink);
    SDL_FreeSurface(surface);
    return out;
}

TEST(ImageDecoder, APictureClaimingMoreThanTheLargestTextureIsRefusedFromItsHeader) {
    struct Case {
        const char* format;
        Bytes (*make)(std::uint32_t, std::uint32_t);
    };
    const Case kCases[] = {
        {"PNG", &PngClaiming}, {"JPEG", &JpegClaiming}, {"BMP", &BmpClaiming}, {"GIF", &GifClaiming}};
    for (const Case& c : kCases) {
        // 8193 is the first side past the limit; 60000 is far past it yet still fits the 16-bit
        // fields of JPEG and GIF.
        for (const std::uint32_t side : {8193u, 60000u}) {
            const Bytes file = c.make(side, side);
            Engine::SImage image;
            std::string error;
            EXPECT_FALSE(Engine::DecodeImage(file, image, error)) << c.format;
            const std::string size = std::to_string(side) + " x " + std::to_string(side);
            EXPECT_EQ(error, "the picture is " + size + ", outside 1 x 1 to 8192 x 8192") << c.format;
            EXPECT_TRUE(image.texels.empty()) << c.format;
            // Zero stands for a file that would be refused, so a caller can ask for the memory
            // needed without decoding.
            EXPECT_EQ(Engine::DecodedImageBytes(file), 0u) << c.format;
        }
        // Within the sides, but more pixels than a 4096 x 4096 picture.
        Engine::SImage image;
        std::string error;
        // Both sides pass the 8192 limit, so the pixel count has to refuse it: 8192 * 4097 =
        // 33562624, against a limit of 4096 * 4096 = 16777216.
        EXPECT_FALSE(Engine::DecodeImage(c.make(8192, 4097), image, error)) << c.format;
        EXPECT_EQ(error, "the picture is 8192 x 4097, more than 16777216 pixels") << c.format;
        Engine::SImageHeader header;
        // These files carry almost no picture data, so success here shows that the size comes from
        // the header alone.
        ASSERT_TRUE(Engine::ReadImageHeader(c.make(300, 20), header, error)) << c.format << ": " << error;
        EXPECT_EQ(header.width, 300u) << c.format;
        EXPECT_EQ(header.height, 20u) << c.format;
        // Four bytes a texel: 300 * 20 * 4 = 24000.
        EXPECT_EQ(Engine::DecodedImageBytes(c.make(300, 20)), 300u * 20u * 4u) << c.format;
    }
}

// Found by the fuzzer: GIFs whose damaged records a lenient decoder reads
// past, coming to frames of hundreds of millions of pixels. Only a GIF that
// reads strictly to its trailer is taken.
TEST(ImageDecoder, AGifWithDamagedRecordsIsRefusedBeforeItIsDecoded) {
    const Bytes kFiles[] = {
        {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x31, 0x00, 0x80, 0x00, 0x04, 0x01, 0x00, 0x00, 0x40, 0x00,
         0x00, 0x2C, 0x00, 0x00, 0x31, 0x00, 0x80, 0x01, 0x00, 0x00, 0x40, 0x00, 0x00, 0x2C, 0x00, 0x2B, 0x00, 0x00,
         0xC8, 0x3B, 0x06, 0x5B, 0x63, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2B,
         0x00, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,
         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x49, 0x46, 0x38, 0x39, 0x61,
         0x01, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x2C, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x3B},
        {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x00, 0x00, 0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00,
         0x00, 0x00, 0xEB, 0x15, 0x00, 0x37, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x01,
         0x00, 0x3B, 0x2C, 0x00, 0x00, 0x37, 0x00, 0x00, 0x38, 0x39, 0x61, 0x01, 0x00, 0x00, 0x00, 0x47, 0x49, 0x46,
         0x38, 0x39, 0x61, 0x01, 0x00, 0x00, 0x00, 0xEB, 0x15, 0x00, 0x37, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x01, 0x00,
         0x01, 0x00, 0x00, 0x02, 0x01, 0x00, 0x3B, 0x2C, 0x00, 0x00, 0x37, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x01, 0x00,
         0x01, 0x00, 0x00, 0x02, 0x01, 0x00, 0x00, 0x2C, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x01, 0x00, 0x3B},
    };
    for (const Bytes& file : kFiles) {
        Engine::SImage image;
        std::string error;
        EXPECT_FALSE(Engine::DecodeImage(file, image, error));
        // This is the header check's message, not the GIF decoder's "the GIF picture is damaged",
        // which shows that the file was turned away before decoding began.
        EXPECT_EQ(error, "the picture's header is damaged or cut short");
    }
}

// Found by the fuzzer: a GIF that reads whole but whose rows run short made
// the image library free memory it never allocated. GIFs are decoded by
// giflib, which stops at the damage.
TEST(ImageDecoder, AGifWhoseRowsRunShortIsRefusedWithoutHarm) {
    const Bytes file = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00,
                        0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00, 0x01, 0x10, 0x01, 0x00, 0x01, 0x01, 0x01, 0x01,
                        0x01, 0x01, 0x01, 0x01, 0x01, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F,
                        0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F,
                        0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F,
                        0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F,
                        0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x4F, 0x01,
                        0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x00, 0x3B};
    Engine::SImage image;
    std::string error;
    EXPECT_FALSE(Engine::DecodeImage(file, image, error));
    // Here the header check passes and the decoder itself reports the damage, so the message
    // differs from the one in the test above. No texels may be left behind.
    EXPECT_EQ(error, "the GIF picture is damaged");
    EXPECT_TRUE(image.texels.empty());
}

// The colour the control extension names is transparent.
TEST(ImageDecoder, AGifsTransparentColourHasNoAlpha) {
    QX::Testing::GifPicture picture;
    picture.width = 2;
    picture.height = 1;
    picture.palette = {{10, 20, 30}, {200, 100, 50}};
    picture.indices = {0, 1};
    Bytes file = QX::Testing::MakeGif(picture);
    // A control extension naming index 1, before the picture's descriptor.
    const Bytes control = {0x21, 0xF9, 4, 1, 0, 0, 1, 0};
    // The search starts past the 13 header bytes and the two palette colours, since a colour byte
    // could also be 0x2C and be taken for the descriptor.
    const auto descriptor = std::find(file.begin() + 13 + 6, file.end(), 0x2C);
    file.insert(descriptor, control.begin(), control.end());
    Engine::SImage image;
    std::string error;
    ASSERT_TRUE(Engine::DecodeImage(file, image, error)) << error;
    // Index 1 keeps its colour, 200 100 50 or C8 64 32, and loses just its alpha; index 0 stays
    // opaque.
    EXPECT_EQ(image.texels, (std::vector<std::uint32_t>{0xFF0A141Eu, 0x00C86432u}));
}

TEST(ImageDecoder, EachFormatStillDecodes) {
    QX::Testing::GifPicture gif;
    gif.width = 3;
    gif.height = 2;
    gif.palette = {{0, 0, 0}, {255, 255, 255}};
    gif.indices = {0, 1, 0, 1, 0, 1};
    // One loop serves all four formats, so it compares sizes and not colours: JPEG is lossy and
    // would not give the texels back exactly.
    const std::pair<const char*, Bytes> kFiles[] = {
        {"PNG", QX::Testing::MakePng(3, 2, kPicture3x2)},
        {"JPEG", SavedBySdl(true)},
        {"BMP", SavedBySdl(false)},
        {"GIF", QX::Testing::MakeGif(gif)},
    };
    for (const auto& [format, file] : kFiles) {
        // Separates a picture that could not be built from one that could not be decoded.
        ASSERT_FALSE(file.empty()) << format;
        Engine::SImage image;
        std::string error;
        ASSERT_TRUE(Engine::DecodeImage(file, image, error)) << format << ": " << error;
        EXPECT_EQ(image.width, 3) << format;
        EXPECT_EQ(image.height, 2) << format;
        EXPECT_EQ(image.texels.size(), 6u) << format;
    }
}

TEST(ImageDecoder, AHeaderCutShortOrOfAnotherKindIsNamed) {
    struct Case {
        Bytes file;
        const char* error;
    };
    // An unknown signature gets its own message, while a known one with too little behind it
    // counts as damaged. The PNG is cut at 20 bytes, after the width and before the height: 8 of
    // signature, 8 of chunk length and type, 4 of width. The JPEG segment claims 16 bytes and has
    // fewer. The last GIF goes from its screen straight to the trailer, with no frame to take a
    // size from.
    const Case kCases[] = {
        {{}, "empty file"},
        {{'I', 'I', '*', 0}, "not a PNG, JPEG, BMP or GIF picture"},
        {Cut(PngClaiming(3, 2), 20), "the picture's header is damaged or cut short"},
        {{0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J'}, "the picture's header is damaged or cut short"},
        {{'B', 'M', 0, 0}, "the picture's header is damaged or cut short"},
        {{'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, 0x3B}, "the picture's header is damaged or cut short"},
    };
    for (const Case& c : kCases) {
        Engine::SImage image;
        std::string error;
        EXPECT_FALSE(Engine::DecodeImage(c.file, image, error)) << c.error;
        // The exact text is compared, so rewording a message in the decoder means changing it here
        // too.
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
