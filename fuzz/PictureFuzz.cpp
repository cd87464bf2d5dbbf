// Feeds the engine's texture loading arbitrary picture files (PNG, JPEG, BMP,
// GIF): decoded on the prefetch worker, and by a texture load on this
// thread. What either gives has the size of the picture, within the limits.
#include <cstdint>
#include <cstdlib>

#include "engine/common/ImageDecoder.h"
#include "engine/common/TexturePrefetch.h"
#include "fuzz/GameDataFuzz.h"

namespace {

bool Fits(int width, int height) {
    return width > 0 && height > 0 && width <= Engine::kMaxImageSide && height <= Engine::kMaxImageSide &&
           static_cast<std::uint64_t>(width) * height <= Engine::kMaxImagePixels;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    {
        // A worker of its own: the engine's keeps what it decoded by name.
        Engine::CTexturePrefetch prefetch(64u << 20);
        if (prefetch.Queue("picture", bytes)) {
            // The worker may be done already: a decoded picture is never
            // larger than its header said.
            if (prefetch.ReservedBytes() > Engine::DecodedImageBytes(bytes)) std::abort();
            if (const auto image = prefetch.Take("picture")) {
                if (!Fits(image->width, image->height) ||
                    image->texels.size() != static_cast<std::size_t>(image->width) * image->height)
                    std::abort();
            }
        }
    }
    gamedatafuzz::Serve("picture.png", data, size);
    HGE* hge = gamedatafuzz::Engine();
    const HTEXTURE texture = hge->Texture_Load("picture.png");
    if (texture == 0) return 0;
    if (!Fits(hge->Texture_GetWidth(texture, true), hge->Texture_GetHeight(texture, true))) std::abort();
    hge->Texture_Free(texture);
    return 0;
}
