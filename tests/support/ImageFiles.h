/*
 * Encodes small pictures into image files held in memory, from pixel values the caller already
 * knows. MakePng takes ARGB words as they are, MakeJpeg2000 wants its samples split into planes,
 * which RgbaPlanes does for ARGB words, and MakeGif works from a palette and indices. The two
 * library encoders write through callbacks whose user pointer leads to a buffer local to the
 * maker, so each maker ends the stream or file before it returns. A failure the encoder reports
 * becomes a std::runtime_error.
 */
#pragma once
// Picture files written by the tests themselves: PNG through zlib, JPEG-2000
// through OpenJPEG's encoder (lossless, so every sample comes back exact) and
// GIF through giflib's encoder.

#include <gif_lib.h>
#include <openjpeg.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace QX::Testing {

using Bytes = std::vector<std::uint8_t>;

// Nothing masks the channels, so each must lie in 0 to 255 or it spills into its neighbour.
// Argb(128, 40, 50, 60) gives 0x8028323C.
constexpr std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return (a << 24) | (r << 16) | (g << 8) | b;
}

// A 3 x 2 picture whose every texel differs in every channel.
inline const std::vector<std::uint32_t> kPicture3x2 = {
    Argb(255, 10, 20, 30), Argb(128, 40, 50, 60), Argb(0, 70, 80, 90),
    Argb(1, 200, 210, 220), Argb(77, 230, 240, 250), Argb(254, 0, 255, 1),
};

// ---- PNG ----

inline void PutBe32(Bytes& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<std::uint8_t>(v >> s));
}

inline void PutPngChunk(Bytes& out, const char* type, const Bytes& body) {
    PutBe32(out, static_cast<std::uint32_t>(body.size()));
    // The length field counts the body alone, while the checksum covers type and body but not the
    // length, so the checksummed stretch starts here.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), body.begin(), body.end());
    const uLong crc = crc32(0, out.data() + start, static_cast<uInt>(out.size() - start));
    PutBe32(out, static_cast<std::uint32_t>(crc));
}

// An RGBA PNG of ARGB words, the top row first.
inline Bytes MakePng(int width, int height, const std::vector<std::uint32_t>& argb) {
    Bytes raw;
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // no filter
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = argb[static_cast<std::size_t>(y) * width + x];
            // Alpha moves from the top byte to the end: 0x8028323C is stored as 28 32 3C 80. The
            // colour is not multiplied by alpha, so a texel with alpha 0 keeps its colour.
            raw.insert(raw.end(), {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                                   static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 24)});
        }
    }
    // compressBound gives the worst case; compress then overwrites packedSize with the real size,
    // and the resize cuts the unused tail off before it can get into the chunk.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    Bytes packed(packedSize);
    if (compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size())) != Z_OK)
        throw std::runtime_error("zlib failed");
    packed.resize(packedSize);

    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    PutBe32(header, static_cast<std::uint32_t>(width));
    PutBe32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
    PutPngChunk(out, "IHDR", header);
    PutPngChunk(out, "IDAT", packed);
    PutPngChunk(out, "IEND", {});
    return out;
}

// ---- JPEG-2000 ----

struct WriteBuffer {
    Bytes bytes;
    // Where the next write lands. It is kept apart from the size because the encoder may seek back
    // and overwrite bytes it wrote earlier.
    std::size_t pos = 0;
};

// Overwrites in place and grows the buffer only past its end: 4 bytes at position 10 of a 100-byte
// buffer change bytes 10 to 13 and leave the size at 100.
inline OPJ_SIZE_T WriteJ2k(void* data, OPJ_SIZE_T count, void* user) {
    auto* b = static_cast<WriteBuffer*>(user);
    if (b->bytes.size() < b->pos + count) b->bytes.resize(b->pos + count);
    std::memcpy(b->bytes.data() + b->pos, data, count);
    b->pos += count;
    return count;
}

// Moves on from the current position; a gap this opens at the end is filled with zeros.
inline OPJ_OFF_T SkipJ2k(OPJ_OFF_T count, void* user) {
    auto* b = static_cast<WriteBuffer*>(user);
    b->pos += static_cast<std::size_t>(count);
    if (b->bytes.size() < b->pos) b->bytes.resize(b->pos);
    return count;
}

// The offset counts from the start of the output. Seeking back does not shorten the buffer, so
// later bytes stay.
inline OPJ_BOOL SeekJ2k(OPJ_OFF_T offset, void* user) {
    auto* b = static_cast<WriteBuffer*>(user);
    b->pos = static_cast<std::size_t>(offset);
    if (b->bytes.size() < b->pos) b->bytes.resize(b->pos);
    return OPJ_TRUE;
}

// `planes` holds `components` planes of width x height samples one after the
// other (red, green, blue, alpha; or grey, alpha). Two or four components get
// their last one marked as alpha. `codestream` writes a bare J2K stream
// instead of a JP2 file; a `tileSize` cuts the picture into square tiles of that side.
inline Bytes MakeJpeg2000(int width, int height, int components, const std::vector<int>& planes,
                          bool codestream = false, int precision = 8, int tileSize = 0) {
    std::vector<opj_image_cmptparm_t> parms(components);
    for (opj_image_cmptparm_t& p : parms) {
        std::memset(&p, 0, sizeof p);
        // A step of 1 both ways means no subsampling, so each component holds the full width x
        // height samples that the copy below writes.
        p.dx = p.dy = 1;
        p.w = static_cast<OPJ_UINT32>(width);
        p.h = static_cast<OPJ_UINT32>(height);
        p.prec = static_cast<OPJ_UINT32>(precision);
        p.sgnd = 0;
    }
    opj_image_t* image = opj_image_create(static_cast<OPJ_UINT32>(components), parms.data(),
                                          components < 3 ? OPJ_CLRSPC_GRAY : OPJ_CLRSPC_SRGB);
    if (!image) throw std::runtime_error("opj_image_create failed");
    image->x0 = image->y0 = 0;
    image->x1 = static_cast<OPJ_UINT32>(width);
    image->y1 = static_cast<OPJ_UINT32>(height);
    const std::size_t plane = static_cast<std::size_t>(width) * height;
    for (int c = 0; c < components; ++c) {
        // For a 3 x 2 picture a plane is 6 samples, so blue (c = 2) is read from planes[12] on.
        // The caller must supply components x width x height samples.
        for (std::size_t i = 0; i < plane; ++i) image->comps[c].data[i] = planes[c * plane + i];
    }
    if (components == 2 || components == 4) image->comps[components - 1].alpha = 1;

    opj_cparameters_t parameters;
    opj_set_default_encoder_parameters(&parameters);
    parameters.tcp_numlayers = 1;
    parameters.tcp_rates[0] = 0;  // lossless
    parameters.cp_disto_alloc = 1;
    // One resolution means no wavelet halving, so even a picture a few pixels wide has enough
    // samples for it.
    parameters.numresolution = 1;
    parameters.irreversible = 0;
    // The colour transform mixes the first three components, so grey pictures must go without it;
    // alpha is left out of it.
    parameters.tcp_mct = components >= 3 ? 1 : 0;
    if (tileSize > 0) {
        parameters.tile_size_on = OPJ_TRUE;
        // Tiles at the right and bottom edges may be smaller: a 5 x 5 picture with tiles of 2 gets
        // 3 x 3 tiles, the last ones 1 sample wide or high.
        parameters.cp_tdx = parameters.cp_tdy = tileSize;
    }

    opj_codec_t* codec = opj_create_compress(codestream ? OPJ_CODEC_J2K : OPJ_CODEC_JP2);
    WriteBuffer buffer;
    opj_stream_t* stream = opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_FALSE);
    opj_stream_set_user_data(stream, &buffer, nullptr);
    opj_stream_set_write_function(stream, WriteJ2k);
    opj_stream_set_skip_function(stream, SkipJ2k);
    opj_stream_set_seek_function(stream, SeekJ2k);
    // The chain stops at the first failing call. The result is kept rather than thrown here, so
    // that stream, codec and image are released first.
    const bool ok = opj_setup_encoder(codec, &parameters, image) && opj_start_compress(codec, image, stream) &&
                    opj_encode(codec, stream) && opj_end_compress(codec, stream);
    opj_stream_destroy(stream);
    opj_destroy_codec(codec);
    opj_image_destroy(image);
    if (!ok) throw std::runtime_error("JPEG-2000 encoding failed");
    return buffer.bytes;
}

// RGBA planes of ARGB words, for MakeJpeg2000 with four components.
inline std::vector<int> RgbaPlanes(const std::vector<std::uint32_t>& argb) {
    const std::size_t n = argb.size();
    // With six words, word 1 of kPicture3x2 puts 40, 50, 60 and 128 at places 1, 7, 13 and 19.
    std::vector<int> planes(4 * n);
    for (std::size_t i = 0; i < n; ++i) {
        planes[i] = static_cast<int>((argb[i] >> 16) & 0xFF);
        planes[n + i] = static_cast<int>((argb[i] >> 8) & 0xFF);
        planes[2 * n + i] = static_cast<int>(argb[i] & 0xFF);
        planes[3 * n + i] = static_cast<int>(argb[i] >> 24);
    }
    return planes;
}

// ---- GIF ----

struct GifColour {
    std::uint8_t r, g, b;
};

// Each index must be below the palette's size, and indices must fill every row, since MakeGif
// copies whole rows out of it.
struct GifPicture {
    int width = 0;
    int height = 0;
    std::vector<GifColour> palette;  // a power of two in size, 2 to 256
    std::vector<std::uint8_t> indices;  // width x height, the top row first
    bool interlaced = false;
    bool localPalette = false;  // the palette goes with the picture; the screen's is all black
};

inline int WriteGif(GifFileType* gif, const GifByteType* data, int count) {
    auto* out = static_cast<Bytes*>(gif->UserData);
    out->insert(out->end(), data, data + count);
    return count;
}

inline Bytes MakeGif(const GifPicture& picture) {
    Bytes out;
    int error = 0;
    GifFileType* gif = EGifOpen(&out, WriteGif, &error);
    if (!gif) throw std::runtime_error("EGifOpen failed");
    const int count = static_cast<int>(picture.palette.size());
    ColorMapObject* colours = GifMakeMapObject(count, nullptr);
    ColorMapObject* black = GifMakeMapObject(count, nullptr);
    for (int i = 0; i < count; ++i) {
        colours->Colors[i] = {picture.palette[i].r, picture.palette[i].g, picture.palette[i].b};
        black->Colors[i] = {0, 0, 0};
    }
    // With a local palette the screen gets the black map, so a reader that overlooks the picture's
    // own colours shows black instead of passing by luck.
    bool ok = EGifPutScreenDesc(gif, picture.width, picture.height, 8, 0, picture.localPalette ? black : colours) ==
                  GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, picture.width, picture.height, picture.interlaced,
                               picture.localPalette ? colours : nullptr) == GIF_OK;
    // An interlaced picture is written in its four passes of rows.
    std::vector<int> order;
    if (picture.interlaced) {
        // Ten rows come out in the order 0, 8, 4, 2, 6, 1, 3, 5, 7, 9. The interlace flag only
        // marks the picture; giflib stores rows in the order it is handed them.
        const int start[] = {0, 4, 2, 1};
        const int step[] = {8, 8, 4, 2};
        for (int pass = 0; pass < 4; ++pass)
            for (int y = start[pass]; y < picture.height; y += step[pass]) order.push_back(y);
    } else {
        for (int y = 0; y < picture.height; ++y) order.push_back(y);
    }
    for (int y : order) {
        if (!ok) break;
        // EGifPutLine takes a writable row and masks its pixels in place, so it gets a copy.
        std::vector<GifPixelType> row(picture.indices.begin() + y * picture.width,
                                      picture.indices.begin() + (y + 1) * picture.width);
        ok = EGifPutLine(gif, row.data(), picture.width) == GIF_OK;
    }
    // The close stands first in the condition so that it runs even after a failure; it ends the
    // file and frees the giflib handle.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(colours);
    GifFreeMapObject(black);
    if (!ok) throw std::runtime_error("GIF encoding failed");
    return out;
}

}  // namespace QX::Testing
