// libFuzzer target for the JPEG-2000 texture path with its GIF mask: the same
// decoding and masking that a texture load runs on the pack's bytes.
// Input: two bytes (little-endian) giving the JPEG-2000 part's length, that
// part, then the GIF mask.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "framework/core/ImageCodec.h"
#include "framework/media/Texture.h"

namespace {

// Each part in a buffer of its own exact size, so that a read past its end
// is caught rather than landing in the next part.
std::unique_ptr<std::uint8_t[]> Copy(const std::uint8_t* data, std::size_t size) {
    std::unique_ptr<std::uint8_t[]> copy(new std::uint8_t[size ? size : 1]);
    if (size) std::memcpy(copy.get(), data, size);
    return copy;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    std::size_t jp2Size = data[0] | (std::size_t{data[1]} << 8);
    data += 2;
    size -= 2;
    if (jp2Size > size) jp2Size = size;
    const auto jp2 = Copy(data, jp2Size);
    const auto gif = Copy(data + jp2Size, size - jp2Size);

    QX::Platform::CImage32 image;
    if (QX::Platform::DecodeJpeg2000(jp2.get(), jp2Size, image) != QX::Platform::IMAGE_OK) return 0;
    if (image.texels.size() != static_cast<std::size_t>(image.width) * image.height) __builtin_trap();
    QX::Platform::CGreyImage mask;
    if (QX::Platform::DecodeGifGrey(gif.get(), size - jp2Size, mask) != QX::Platform::IMAGE_OK) return 0;
    if (mask.grey.size() != static_cast<std::size_t>(mask.width) * mask.height) __builtin_trap();
    QX::HGENS::ApplyAlphaMask(image, mask);
    return 0;
}
