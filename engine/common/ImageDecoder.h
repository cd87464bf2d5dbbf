#pragma once
// PNG, JPEG and BMP files decoded to the engine's texel layout: 32-bit ARGB
// words (bytes B, G, R, A in memory), top row first.

#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

struct SImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> texels;
};

// Larger images are refused: no texture of the game comes near it.
constexpr int kMaxImageSide = 8192;

// False with `error` set when the bytes are not a picture SDL_image reads.
bool DecodeImage(const std::vector<std::uint8_t>& bytes, SImage& image, std::string& error);

}  // namespace Engine
