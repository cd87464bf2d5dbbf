/*
 * Turns picture files held in memory into ARGB texels, taking the size from the header before the
 * pixels are decoded. ReadImageHeader picks a reader by the leading bytes, and both
 * DecodedImageBytes and DecodeImage start from it and apply the same limits through SidesFit.
 * DecodeImage then hands GIF data to DecodeGifArgb and the other formats to SDL_image, whose
 * surface is converted and copied out row by row. No state is kept between calls.
 */
#include "engine/common/ImageDecoder.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstring>

namespace Engine {

namespace {

using Bytes = std::vector<std::uint8_t>;

// These four readers check no bounds, so the caller must first know that the bytes exist. Bytes
// are widened to 32 bits before the shift, which keeps a high top byte out of the sign bit.
std::uint32_t Be16(const Bytes& b, std::size_t at) { return std::uint32_t{b[at]} << 8 | b[at + 1]; }
std::uint32_t Be32(const Bytes& b, std::size_t at) { return Be16(b, at) << 16 | Be16(b, at + 2); }
std::uint32_t Le16(const Bytes& b, std::size_t at) { return std::uint32_t{b[at + 1]} << 8 | b[at]; }
std::uint32_t Le32(const Bytes& b, std::size_t at) { return Le16(b, at + 2) << 16 | Le16(b, at); }

bool StartsWith(const Bytes& bytes, const char* magic, std::size_t length) {
    return bytes.size() >= length && std::memcmp(bytes.data(), magic, length) == 0;
}

// Signature, then the IHDR chunk: length, type, width, height.
bool ReadPng(const Bytes& b, SImageHeader& header) {
    // 24 bytes cover the 8 of the signature, the chunk's length and type at 8 and 12, and the two
    // sides at 16 and 20.
    if (b.size() < 24 || std::memcmp(b.data() + 12, "IHDR", 4) != 0) return false;
    header.width = Be32(b, 16);
    header.height = Be32(b, 20);
    return true;
}

// C4, C8 and CC lie inside the range but do not start a frame, so they hold no size.
bool IsStartOfFrame(std::uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The segments before the first start-of-frame are walked by their lengths.
bool ReadJpeg(const Bytes& b, SImageHeader& header) {
    // The caller has matched the two-byte start marker, so the walk begins just after it.
    std::size_t at = 2;
    for (;;) {
        if (at >= b.size() || b[at] != 0xFF) return false;
        while (at < b.size() && b[at] == 0xFF) ++at;  // fill bytes before a marker
        if (at >= b.size()) return false;
        const std::uint8_t marker = b[at++];
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) continue;  // no length
        // After the end marker or a start of scan there are no more segments to walk by length, so
        // a size not found by now is missing.
        if (marker == 0xD9 || marker == 0xDA || at + 2 > b.size()) return false;
        const std::uint32_t length = Be16(b, at);
        // The length counts its own two bytes; a smaller one could not lead past the field.
        if (length < 2) return false;
        if (IsStartOfFrame(marker)) {
            // Seven bytes hold the length (2), the sample precision (1), the height (2) and the
            // width (2), with the height first.
            if (length < 7 || at + 7 > b.size()) return false;
            header.height = Be16(b, at + 3);
            header.width = Be16(b, at + 5);
            return true;
        }
        at += length;
    }
}

// The file header, then an info header whose first field is its own size;
// the oldest kind holds 16-bit sides, the others 32-bit signed ones.
bool ReadBmp(const Bytes& b, SImageHeader& header) {
    // 26 bytes reach the end of the 32-bit height at 22, the furthest field read here.
    if (b.size() < 26) return false;
    if (Le32(b, 14) == 12) {
        header.width = Le16(b, 18);
        header.height = Le16(b, 20);
        return true;
    }
    const auto width = static_cast<std::int32_t>(Le32(b, 18));
    const auto height = static_cast<std::int32_t>(Le32(b, 22));
    // A negative height means rows top first; a negative width means nothing.
    header.width = width < 0 ? 0 : static_cast<std::uint32_t>(width);
    // Negating as unsigned is defined even for the lowest value: -480 gives 480, and -2147483648
    // gives 2147483648, which SidesFit refuses.
    header.height = height < 0 ? 0u - static_cast<std::uint32_t>(height) : static_cast<std::uint32_t>(height);
    return true;
}

// The decoder passes over bytes it does not know and may pass over a frame
// it finds unusable: only a file that reads strictly to its trailer is taken,
// sized by its largest frame.
bool ReadGif(const Bytes& b, SImageHeader& header) {
    return ReadGifFrameSizes(b.data(), b.size(), header.width, header.height);
}

// Leaves `source` open for the caller to close, whether or not a surface comes back.
SDL_Surface* LoadTyped(SDL_RWops* source, EImageFormat format) {
    switch (format) {
        case EImageFormat::Png: return IMG_LoadPNG_RW(source);
        case EImageFormat::Jpeg: return IMG_LoadJPG_RW(source);
        case EImageFormat::Bmp: return IMG_LoadBMP_RW(source);
        case EImageFormat::Gif: break;  // decoded by giflib
    }
    return nullptr;
}

// Both limits are needed: 8192 x 2048 is exactly the 16777216 pixels allowed, while 8192 x 4096
// passes on its sides but has twice that. The product is taken in 64 bits.
bool SidesFit(const SImageHeader& header) {
    return header.width > 0 && header.height > 0 && header.width <= kMaxImageSide && header.height <= kMaxImageSide &&
           std::uint64_t{header.width} * header.height <= kMaxImagePixels;
}

}  // namespace

// True means only that the size could be read, not that it is usable: a BMP with a negative width
// succeeds with width 0. Callers must still ask SidesFit.
bool ReadImageHeader(const Bytes& bytes, SImageHeader& header, std::string& error) {
    header = SImageHeader{};
    bool read = false;
    if (StartsWith(bytes, "\x89PNG\r\n\x1a\n", 8)) {
        header.format = EImageFormat::Png;
        read = ReadPng(bytes, header);
    } else if (StartsWith(bytes, "\xFF\xD8\xFF", 3)) {
        header.format = EImageFormat::Jpeg;
        read = ReadJpeg(bytes, header);
    } else if (StartsWith(bytes, "BM", 2)) {
        header.format = EImageFormat::Bmp;
        read = ReadBmp(bytes, header);
    } else if (StartsWith(bytes, "GIF87a", 6) || StartsWith(bytes, "GIF89a", 6)) {
        header.format = EImageFormat::Gif;
        read = ReadGif(bytes, header);
    } else {
        error = bytes.empty() ? "empty file" : "not a PNG, JPEG, BMP or GIF picture";
        return false;
    }
    if (!read) error = "the picture's header is damaged or cut short";
    return read;
}

std::size_t DecodedImageBytes(const Bytes& bytes) {
    SImageHeader header;
    std::string error;
    if (!ReadImageHeader(bytes, header, error) || !SidesFit(header)) return 0;
    return std::size_t{header.width} * header.height * 4;
}

bool DecodeImage(const Bytes& bytes, SImage& image, std::string& error) {
    image = SImage{};
    SImageHeader header;
    if (!ReadImageHeader(bytes, header, error)) return false;
    if (!SidesFit(header)) {
        const std::string size = std::to_string(header.width) + " x " + std::to_string(header.height);
        error = "the picture is " + size + ", outside 1 x 1 to " + std::to_string(kMaxImageSide) + " x " +
                std::to_string(kMaxImageSide);
        // When each side is within range, only the pixel count can have failed, so the message
        // names that limit instead.
        if (header.width <= kMaxImageSide && header.height <= kMaxImageSide && header.width > 0 && header.height > 0)
            error = "the picture is " + size + ", more than " + std::to_string(kMaxImagePixels) + " pixels";
        return false;
    }
    // The image library's GIF reader does not survive damaged files.
    if (header.format == EImageFormat::Gif) {
        if (DecodeGifArgb(bytes.data(), bytes.size(), image)) return true;
        image = SImage{};
        error = "the GIF picture is damaged";
        return false;
    }
    // SDL reads straight from `bytes` without copying, so the vector must stay unchanged until the
    // source is closed.
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!source) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* loaded = LoadTyped(source, header.format);
    // The surface owns its pixels, so the source can be closed before the result is looked at,
    // which covers success and failure alike.
    SDL_RWclose(source);
    if (!loaded) {
        error = IMG_GetError();
        return false;
    }
    // The copy below is sized by the surface rather than the header, so the surface's own sides
    // are checked too.
    if (loaded->w <= 0 || loaded->h <= 0 || loaded->w > kMaxImageSide || loaded->h > kMaxImageSide) {
        SDL_FreeSurface(loaded);
        error = "image size out of range";
        return false;
    }
    // The conversion makes a second surface in the texel layout; the first is freed at once,
    // whether or not it worked.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb) {
        error = SDL_GetError();
        return false;
    }
    image.width = argb->w;
    image.height = argb->h;
    image.texels.resize(static_cast<size_t>(argb->w) * static_cast<size_t>(argb->h));
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Rows are copied one at a time because a surface's pitch may be larger than its width
        // times 4, while the texels are packed without gaps.
        std::memcpy(&image.texels[static_cast<size_t>(y) * static_cast<size_t>(argb->w)],
                    static_cast<const std::uint8_t*>(argb->pixels) + static_cast<ptrdiff_t>(y) * argb->pitch,
                    static_cast<size_t>(argb->w) * 4);
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
    return true;
}

}  // namespace Engine
