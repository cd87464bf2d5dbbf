#pragma once
// PNG, JPEG, BMP and GIF files decoded to the engine's texel layout: 32-bit
// ARGB words (bytes B, G, R, A in memory), top row first.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct SImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> texels;
};

// Larger images are refused: no texture of the game comes near it, and the
// engine makes no texture past it.
constexpr int kMaxImageSide = 8192;
// Nor more pixels than a 4096 x 4096 picture, as for the JPEG-2000 textures:
// decoding one takes a few copies of it, and this keeps them near 200 MB.
constexpr std::uint64_t kMaxImagePixels = 4096ull * 4096ull;

enum class EImageFormat { Png, Jpeg, Bmp, Gif };

// What a picture's header says, read before anything is decoded. For a GIF
// the size is its largest frame's.
struct SImageHeader {
    EImageFormat format = EImageFormat::Png;
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// False with `error` set when the bytes begin no PNG, JPEG, BMP or GIF
// header, or the header is cut short.
bool ReadImageHeader(const std::vector<std::uint8_t>& bytes, SImageHeader& header, std::string& error);

// The largest of a GIF's screen and frames, read through every record to the
// trailer; false when a record is damaged or there is no frame.
bool ReadGifFrameSizes(const std::uint8_t* data, std::size_t size, std::uint32_t& width, std::uint32_t& height);

// The first picture of a GIF through giflib, its transparent colour with
// alpha 0; false when it is damaged or too large.
bool DecodeGifArgb(const std::uint8_t* data, std::size_t size, SImage& image);

// The decoded size of a picture from its header (4 bytes a pixel), or 0
// when the header cannot be read or the picture is larger than allowed.
std::size_t DecodedImageBytes(const std::vector<std::uint8_t>& bytes);

// False with `error` set when the bytes are no picture of the four formats,
// or one larger than kMaxImageSide on a side or of more than kMaxImagePixels;
// that is told from the header, before anything is decoded.
bool DecodeImage(const std::vector<std::uint8_t>& bytes, SImage& image, std::string& error);

}  // namespace Engine
