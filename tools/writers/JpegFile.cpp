/*
 * Encodes a picture as JPEG in memory. The pixels are first flattened into a 24-bit SDL surface,
 * which SDL_image then compresses into a custom stream that appends to the result vector. The
 * surface and the stream live only for the call.
 */
#include "tools/writers/JpegFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

namespace QX::Content {
namespace {

// An SDL stream that appends what is written to a byte vector.
struct CByteSink {
    // The callbacks are lambdas without captures, as SDL takes plain function pointers, so they
    // reach the vector through data1. The vector must outlive the stream.
    static SDL_RWops* Open(Bytes& out) {
        SDL_RWops* ops = SDL_AllocRW();
        if (!ops) return nullptr;
        ops->type = SDL_RWOPS_UNKNOWN;
        ops->hidden.unknown.data1 = &out;
        ops->size = [](SDL_RWops* rw) -> Sint64 { return static_cast<Sint64>(Of(rw).size()); };
        ops->seek = [](SDL_RWops* rw, Sint64, int whence) -> Sint64 {
            // Only the position queries of a forward writer are answered.
            return whence == RW_SEEK_SET ? -1 : static_cast<Sint64>(Of(rw).size());
        };
        ops->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
        ops->write = [](SDL_RWops* rw, const void* data, size_t size, size_t count) -> size_t {
            const auto* bytes = static_cast<const std::uint8_t*>(data);
            Of(rw).insert(Of(rw).end(), bytes, bytes + size * count);
            // SDL expects the number of objects written, not the number of bytes.
            return count;
        };
        // Frees only the stream; the bytes stay with the caller's vector.
        ops->close = [](SDL_RWops* rw) -> int {
            SDL_FreeRW(rw);
            return 0;
        };
        return ops;
    }
    static Bytes& Of(SDL_RWops* rw) { return *static_cast<Bytes*>(rw->hidden.unknown.data1); }
};

}  // namespace

Bytes WriteJpeg(const CPicture& picture, int quality) {
    if (picture.width <= 0 || picture.height <= 0 ||
        picture.argb.size() != static_cast<std::size_t>(picture.width) * picture.height)
        return {};
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 24, SDL_PIXELFORMAT_RGB24);
    if (!surface) return {};
    for (int y = 0; y < picture.height; ++y) {
        // Steps by pitch because SDL may pad rows: 5 pixels need 15 bytes but can take 16.
        auto* row = static_cast<std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < picture.width; ++x) {
            // Each channel is scaled by alpha, which blends it with black: red 200 at alpha 128
            // gives 200 * 128 / 255 = 100.
            const std::uint32_t p = picture.At(x, y);
            const std::uint32_t a = p >> 24;
            for (int c = 0; c < 3; ++c)
                row[3 * x + c] = static_cast<std::uint8_t>(((p >> (16 - 8 * c)) & 0xFF) * a / 255);
        }
    }
    Bytes out;
    SDL_RWops* sink = CByteSink::Open(out);
    // The 1 lets SDL_image close the stream, so it must not be closed again here.
    const bool ok = sink && IMG_SaveJPG_RW(surface, sink, 1, quality) == 0;
    SDL_FreeSurface(surface);
    if (!ok) return {};
    return out;
}

}  // namespace QX::Content
