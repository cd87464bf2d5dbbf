// Writes a few well-formed inputs for the texture codec fuzzer into a folder,
// so that it starts from real files rather than from nothing.
#include <cstdio>
#include <string>

#include "tests/support/ImageFiles.h"

namespace {

using QX::Testing::Bytes;

// Puts the length of the JPEG-2000 part in front as two bytes, low byte first, so a reader can
// tell where the GIF starts: 300 bytes give 0x2C, 0x01. Two bytes can state at most 65535.
void Write(const std::string& path, const Bytes& jp2, const Bytes& gif) {
    Bytes input = {static_cast<std::uint8_t>(jp2.size()), static_cast<std::uint8_t>(jp2.size() >> 8)};
    input.insert(input.end(), jp2.begin(), jp2.end());
    input.insert(input.end(), gif.begin(), gif.end());
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(input.data(), 1, input.size(), f);
        std::fclose(f);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 1;
    }
    const std::string folder = argv[1];
    std::vector<std::uint32_t> argb(16);
    // Alpha rises by 16 a pixel and ends at 240, so the sum stays within 32 bits; pixel 1 is
    // 0x10102030 and pixel 15 is 0xF0F1E2D0.
    for (std::size_t i = 0; i < argb.size(); ++i) argb[i] = 0x01000000u * (i * 16) + 0x00102030u * i;
    QX::Testing::GifPicture mask;
    mask.width = mask.height = 4;
    mask.palette = {{0, 0, 0}, {255, 255, 255}, {255, 0, 0}, {0, 0, 255}};
    mask.indices = {0, 1, 2, 3, 3, 2, 1, 0, 0, 1, 2, 3, 3, 2, 1, 0};
    const Bytes gif = QX::Testing::MakeGif(mask);
    // The same indices are encoded a second time, so the two masks differ in how they are stored
    // and not in their picture.
    mask.interlaced = true;
    mask.localPalette = true;
    const Bytes interlaced = QX::Testing::MakeGif(mask);

    const std::vector<int> grey(16, 100);
    Write(folder + "/rgba_jp2", QX::Testing::MakeJpeg2000(4, 4, 4, QX::Testing::RgbaPlanes(argb)), gif);
    Write(folder + "/rgba_j2k", QX::Testing::MakeJpeg2000(4, 4, 4, QX::Testing::RgbaPlanes(argb), true), interlaced);
    Write(folder + "/grey_jp2", QX::Testing::MakeJpeg2000(4, 4, 1, grey), gif);
    // 48 samples are 2 * 8 * 3. The sides differ from those of the 4 by 4 mask, though both have
    // 16 pixels.
    Write(folder + "/rgb_j2k", QX::Testing::MakeJpeg2000(2, 8, 3, std::vector<int>(48, 7), true), interlaced);
    return 0;
}
