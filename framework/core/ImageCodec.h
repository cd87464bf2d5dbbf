#pragma once
// Image decoders for pictures that the engine does not load itself: the
// JPEG-2000 textures and the GIF masks that give them their alpha. Both decode
// from memory and never read past the bytes they are given. Implemented in
// engine/.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace QX::Platform {

// Results of the decoders; 0 is success.
enum EImageResult : int {
    IMAGE_OK = 0,
    IMAGE_EMPTY = 1,           // no bytes at all
    IMAGE_UNKNOWN_FORMAT = 2,  // the first bytes name no format the decoder knows
    IMAGE_BAD_DATA = 3,        // truncated or damaged
    IMAGE_TOO_LARGE = 4,       // larger than any texture could be
    IMAGE_UNSUPPORTED = 5,     // valid, but a layout the decoder does not handle
};

// Width x height texels as ARGB words (in memory blue, green, red, alpha,
// like an engine texel), the top row first, rows of `width` words.
struct CImage32 {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> texels;
};

// Width x height grey values, the top row first.
struct CGreyImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> grey;
};

// A JPEG-2000 file (JP2) or raw codestream (J2K), told apart by its first
// bytes. Grey images give red = green = blue; an image without alpha gets 255.
// On failure `image` is left empty.
int DecodeJpeg2000(const void* data, std::size_t size, CImage32& image);

// The first picture of a GIF as grey values of its palette colours:
// (R * 306 + G * 601 + B * 117) >> 10. On failure `image` is left empty.
int DecodeGifGrey(const void* data, std::size_t size, CGreyImage& image);

}  // namespace QX::Platform
