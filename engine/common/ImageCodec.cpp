// JPEG-2000 through OpenJPEG and GIF through giflib, both from memory.
#include "framework/core/ImageCodec.h"

#include "engine/common/ImageDecoder.h"

#include <gif_lib.h>
#include <openjpeg.h>

#include <algorithm>
#include <cstring>

namespace QX::Platform {
namespace {

// Larger than any texture the game draws, small enough that a damaged header
// cannot make the decoders ask for gigabytes.
constexpr std::uint64_t kMaxSide = 16384;
constexpr std::uint64_t kMaxPixels = 4096ull * 4096ull;

bool SizeAllowed(std::uint64_t width, std::uint64_t height) {
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide && width * height <= kMaxPixels;
}

// The codec's header parse allocates several KB per tile and per component
// before it can be asked for the size. A picture may have a few tiles, and
// one more for each block of kMinTilePixels, never more than kMaxTiles, so
// that its tiles never cost much more than its decoded texels.
constexpr std::uint64_t kFewTiles = 16;
constexpr std::uint64_t kMaxTiles = 4096;
constexpr std::uint64_t kMinTilePixels = 32 * 32;
// A texture has four channels; more components are no picture of the game.
constexpr std::uint32_t kMaxComponents = 4;

// ---- JPEG-2000 ----

struct MemoryStream {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t pos;
};

OPJ_SIZE_T ReadBytes(void* buffer, OPJ_SIZE_T count, void* user) {
    auto* s = static_cast<MemoryStream*>(user);
    if (s->pos >= s->size) return static_cast<OPJ_SIZE_T>(-1);
    const std::size_t n = std::min<std::size_t>(count, s->size - s->pos);
    std::memcpy(buffer, s->data + s->pos, n);
    s->pos += n;
    return n;
}

OPJ_OFF_T SkipBytes(OPJ_OFF_T count, void* user) {
    auto* s = static_cast<MemoryStream*>(user);
    if (count < 0) {
        if (static_cast<std::uint64_t>(-count) > s->pos) return -1;
        s->pos -= static_cast<std::size_t>(-count);
        return count;
    }
    if (static_cast<std::uint64_t>(count) > s->size - s->pos) return -1;
    s->pos += static_cast<std::size_t>(count);
    return count;
}

OPJ_BOOL SeekBytes(OPJ_OFF_T offset, void* user) {
    auto* s = static_cast<MemoryStream*>(user);
    if (offset < 0 || static_cast<std::uint64_t>(offset) > s->size) return OPJ_FALSE;
    s->pos = static_cast<std::size_t>(offset);
    return OPJ_TRUE;
}

// The library reports through these; a failure is seen in its return values,
// so the texts are not kept.
void QuietMessage(const char*, void*) {}

constexpr std::uint8_t kJp2Signature[] = {0x00, 0x00, 0x00, 0x0C, 0x6A, 0x50, 0x20, 0x20};
constexpr std::uint8_t kJ2kSignature[] = {0xFF, 0x4F, 0xFF, 0x51};

bool StartsWith(const std::uint8_t* data, std::size_t size, const std::uint8_t* magic, std::size_t length) {
    return size >= length && std::memcmp(data, magic, length) == 0;
}

std::uint64_t BigEndian(const std::uint8_t* p, int bytes) {
    std::uint64_t value = 0;
    for (int i = 0; i < bytes; ++i) value = (value << 8) | p[i];
    return value;
}

// Where the codestream lies: all of a raw one; in a JP2 file, the contents of
// its first "jp2c" box. False when the boxes before it do not hold together.
bool FindCodestream(const std::uint8_t* data, std::size_t size, bool jp2, std::size_t& start) {
    start = 0;
    if (!jp2) return true;
    for (std::size_t at = 0; size - at >= 8;) {
        std::uint64_t length = BigEndian(data + at, 4);
        std::size_t header = 8;
        if (length == 1) {
            if (size - at < 16) return false;
            length = BigEndian(data + at + 8, 8);
            header = 16;
        } else if (length == 0) {
            length = size - at;  // the box runs to the end of the file
        }
        const bool codestream = std::memcmp(data + at + 4, "jp2c", 4) == 0;
        // A codestream cut short is the codec's to judge; any other box must fit.
        if (length < header || (length > size - at && !codestream)) return false;
        if (codestream) {
            start = at + header;
            return true;
        }
        at += static_cast<std::size_t>(length);
    }
    return false;
}

// Reads the codestream's size marker (SIZ, right after the start marker) and
// refuses what would cost the codec far more memory than the picture itself.
int CheckSizeMarker(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kFixedBytes = 42;  // markers, Lsiz .. Csiz
    if (size < kFixedBytes || !StartsWith(data, size, kJ2kSignature, sizeof kJ2kSignature)) return IMAGE_BAD_DATA;
    const std::uint64_t segment = BigEndian(data + 4, 2);
    const std::uint64_t xsiz = BigEndian(data + 8, 4), ysiz = BigEndian(data + 12, 4);
    const std::uint64_t xosiz = BigEndian(data + 16, 4), yosiz = BigEndian(data + 20, 4);
    const std::uint64_t xtsiz = BigEndian(data + 24, 4), ytsiz = BigEndian(data + 28, 4);
    const std::uint64_t xtosiz = BigEndian(data + 32, 4), ytosiz = BigEndian(data + 36, 4);
    const std::uint64_t components = BigEndian(data + 40, 2);
    if (components == 0 || segment != 38 + 3 * components || size - 4 < segment) return IMAGE_BAD_DATA;
    if (xsiz <= xosiz || ysiz <= yosiz || xtsiz == 0 || ytsiz == 0 || xtosiz >= xsiz || ytosiz >= ysiz)
        return IMAGE_BAD_DATA;
    const std::uint64_t width = xsiz - xosiz, height = ysiz - yosiz;
    if (!SizeAllowed(width, height)) return IMAGE_TOO_LARGE;
    const std::uint64_t tiles = ((xsiz - xtosiz + xtsiz - 1) / xtsiz) * ((ysiz - ytosiz + ytsiz - 1) / ytsiz);
    if (tiles > kMaxTiles || tiles > kFewTiles + width * height / kMinTilePixels) return IMAGE_TOO_LARGE;
    if (components > kMaxComponents) return IMAGE_UNSUPPORTED;
    return IMAGE_OK;
}

// Owns what OpenJPEG hands out, so every exit path gives it back.
struct OpjSession {
    opj_codec_t* codec = nullptr;
    opj_stream_t* stream = nullptr;
    opj_image_t* image = nullptr;
    ~OpjSession() {
        if (image) opj_image_destroy(image);
        if (stream) opj_stream_destroy(stream);
        if (codec) opj_destroy_codec(codec);
    }
};

// One sample scaled to 8 bits, whatever the component's precision and sign.
std::uint8_t Sample8(const opj_image_comp_t& comp, std::uint32_t cx, std::uint32_t cy) {
    std::int64_t v = comp.data[static_cast<std::size_t>(cy) * comp.w + cx];
    const std::uint32_t prec = comp.prec;
    if (comp.sgnd) v += std::int64_t{1} << (prec - 1);
    const std::int64_t maxValue = (std::int64_t{1} << prec) - 1;
    v = std::clamp<std::int64_t>(v, 0, maxValue);
    if (prec == 8) return static_cast<std::uint8_t>(v);
    if (prec > 8) return static_cast<std::uint8_t>(v >> (prec - 8));
    return static_cast<std::uint8_t>(v * 255 / maxValue);
}

bool ComponentUsable(const opj_image_comp_t& comp) {
    return comp.data && comp.w > 0 && comp.h > 0 && comp.prec >= 1 && comp.prec <= 31;
}

}  // namespace

int DecodeJpeg2000(const void* data, std::size_t size, CImage32& image) {
    image = CImage32{};
    if (!data || size == 0) return IMAGE_EMPTY;
    const auto* bytes = static_cast<const std::uint8_t*>(data);

    OPJ_CODEC_FORMAT format;
    if (StartsWith(bytes, size, kJp2Signature, sizeof kJp2Signature)) {
        format = OPJ_CODEC_JP2;
    } else if (StartsWith(bytes, size, kJ2kSignature, sizeof kJ2kSignature)) {
        format = OPJ_CODEC_J2K;
    } else {
        return IMAGE_UNKNOWN_FORMAT;
    }
    std::size_t codestream = 0;
    if (!FindCodestream(bytes, size, format == OPJ_CODEC_JP2, codestream)) return IMAGE_BAD_DATA;
    if (const int sized = CheckSizeMarker(bytes + codestream, size - codestream); sized != IMAGE_OK) return sized;

    OpjSession s;
    MemoryStream memory{bytes, size, 0};
    s.codec = opj_create_decompress(format);
    s.stream = opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, OPJ_TRUE);
    if (!s.codec || !s.stream) return IMAGE_BAD_DATA;
    opj_stream_set_user_data(s.stream, &memory, nullptr);
    opj_stream_set_user_data_length(s.stream, size);
    opj_stream_set_read_function(s.stream, ReadBytes);
    opj_stream_set_skip_function(s.stream, SkipBytes);
    opj_stream_set_seek_function(s.stream, SeekBytes);
    opj_set_error_handler(s.codec, QuietMessage, nullptr);
    opj_set_warning_handler(s.codec, QuietMessage, nullptr);
    opj_set_info_handler(s.codec, QuietMessage, nullptr);

    opj_dparameters_t parameters;
    opj_set_default_decoder_parameters(&parameters);
    if (!opj_setup_decoder(s.codec, &parameters)) return IMAGE_BAD_DATA;
    if (!opj_read_header(s.stream, s.codec, &s.image) || !s.image) return IMAGE_BAD_DATA;

    // The header alone says how much the decoder will allocate.
    if (s.image->x1 <= s.image->x0 || s.image->y1 <= s.image->y0) return IMAGE_BAD_DATA;
    const std::uint64_t width = s.image->x1 - s.image->x0;
    const std::uint64_t height = s.image->y1 - s.image->y0;
    if (!SizeAllowed(width, height)) return IMAGE_TOO_LARGE;
    if (s.image->numcomps == 0) return IMAGE_BAD_DATA;

    if (!opj_decode(s.codec, s.stream, s.image) || !opj_end_decompress(s.codec, s.stream)) return IMAGE_BAD_DATA;

    // Two or four components carry alpha last; one or two are grey.
    const std::uint32_t count = std::min<std::uint32_t>(s.image->numcomps, 4);
    const bool grey = count < 3;
    const bool hasAlpha = count == 2 || count == 4;
    const opj_image_comp_t* comps = s.image->comps;
    for (std::uint32_t c = 0; c < count; ++c) {
        if (!ComponentUsable(comps[c])) return IMAGE_BAD_DATA;
    }

    const std::uint32_t w = static_cast<std::uint32_t>(width);
    const std::uint32_t h = static_cast<std::uint32_t>(height);
    image.width = static_cast<int>(w);
    image.height = static_cast<int>(h);
    image.texels.resize(static_cast<std::size_t>(w) * h);
    // A subsampled component is stretched over the whole picture.
    auto sample = [&](std::uint32_t c, std::uint32_t x, std::uint32_t y) {
        const opj_image_comp_t& comp = comps[c];
        const std::uint32_t cx = static_cast<std::uint32_t>(std::uint64_t{x} * comp.w / w);
        const std::uint32_t cy = static_cast<std::uint32_t>(std::uint64_t{y} * comp.h / h);
        return Sample8(comp, cx, cy);
    };
    for (std::uint32_t y = 0; y < h; ++y) {
        std::uint32_t* row = image.texels.data() + static_cast<std::size_t>(y) * w;
        for (std::uint32_t x = 0; x < w; ++x) {
            const std::uint32_t r = sample(0, x, y);
            const std::uint32_t g = grey ? r : sample(1, x, y);
            const std::uint32_t b = grey ? r : sample(2, x, y);
            const std::uint32_t a = hasAlpha ? sample(count - 1, x, y) : 255u;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    return IMAGE_OK;
}

// ---- GIF ----

namespace {

int ReadGifBytes(GifFileType* gif, GifByteType* buffer, int count) {
    auto* s = static_cast<MemoryStream*>(gif->UserData);
    if (count <= 0 || s->pos >= s->size) return 0;
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(count), s->size - s->pos);
    std::memcpy(buffer, s->data + s->pos, n);
    s->pos += n;
    return static_cast<int>(n);
}

struct GifSession {
    GifFileType* gif = nullptr;
    ~GifSession() {
        if (gif) {
            int error = 0;
            DGifCloseFile(gif, &error);
        }
    }
};

bool SkipExtension(GifFileType* gif) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) != GIF_OK) return false;
    while (block) {
        if (DGifGetExtensionNext(gif, &block) != GIF_OK) return false;
    }
    return true;
}

// Reads the picture's rows into `indices`; interlaced rows come in four passes.
bool ReadRaster(GifFileType* gif, int width, int height, std::vector<GifPixelType>& indices) {
    indices.assign(static_cast<std::size_t>(width) * height, 0);
    auto readRow = [&](int y) {
        return DGifGetLine(gif, indices.data() + static_cast<std::size_t>(y) * width, width) == GIF_OK;
    };
    if (!gif->Image.Interlace) {
        for (int y = 0; y < height; ++y) {
            if (!readRow(y)) return false;
        }
        return true;
    }
    constexpr int kStart[] = {0, 4, 2, 1};
    constexpr int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        for (int y = kStart[pass]; y < height; y += kStep[pass]) {
            if (!readRow(y)) return false;
        }
    }
    return true;
}

}  // namespace

namespace {

// The first picture of a GIF: its indices, its palette (entries past the
// file's count stay black) and the transparent index of the control
// extension before it, or -1.
struct GifFrame {
    int width = 0;
    int height = 0;
    std::vector<GifPixelType> indices;
    GifColorType colours[256] = {};
    int transparent = -1;
};

int ReadFirstGifFrame(const void* data, std::size_t size, GifFrame& frame) {
    if (!data || size == 0) return IMAGE_EMPTY;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (size < 6 || std::memcmp(bytes, "GIF", 3) != 0) return IMAGE_UNKNOWN_FORMAT;

    MemoryStream memory{bytes, size, 0};
    GifSession s;
    int error = 0;
    s.gif = DGifOpen(&memory, ReadGifBytes, &error);
    if (!s.gif) return IMAGE_BAD_DATA;

    // Only the first picture counts; the records before it are passed over.
    // The picture is read by hand rather than slurped, so that its size is
    // checked before anything is allocated for it.
    for (;;) {
        GifRecordType record;
        if (DGifGetRecordType(s.gif, &record) != GIF_OK) return IMAGE_BAD_DATA;
        if (record == TERMINATE_RECORD_TYPE) return IMAGE_BAD_DATA;
        if (record == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(s.gif, &code, &block) != GIF_OK) return IMAGE_BAD_DATA;
            if (code == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4)
                frame.transparent = (block[1] & 1) ? block[4] : -1;
            while (block) {
                if (DGifGetExtensionNext(s.gif, &block) != GIF_OK) return IMAGE_BAD_DATA;
            }
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE) return IMAGE_BAD_DATA;
        if (DGifGetImageDesc(s.gif) != GIF_OK) return IMAGE_BAD_DATA;
        break;
    }

    frame.width = s.gif->Image.Width;
    frame.height = s.gif->Image.Height;
    if (frame.width <= 0 || frame.height <= 0) return IMAGE_BAD_DATA;
    if (!SizeAllowed(static_cast<std::uint64_t>(frame.width), static_cast<std::uint64_t>(frame.height)))
        return IMAGE_TOO_LARGE;
    const ColorMapObject* palette = s.gif->Image.ColorMap ? s.gif->Image.ColorMap : s.gif->SColorMap;
    if (!palette || !palette->Colors || palette->ColorCount <= 0) return IMAGE_BAD_DATA;
    std::copy_n(palette->Colors, std::min(palette->ColorCount, 256), frame.colours);
    if (!ReadRaster(s.gif, frame.width, frame.height, frame.indices)) return IMAGE_BAD_DATA;
    return IMAGE_OK;
}

}  // namespace

int DecodeGifGrey(const void* data, std::size_t size, CGreyImage& image) {
    image = CGreyImage{};
    GifFrame frame;
    if (const int result = ReadFirstGifFrame(data, size, frame); result != IMAGE_OK) return result;
    std::uint8_t greyOf[256];
    for (int i = 0; i < 256; ++i) {
        const GifColorType& c = frame.colours[i];
        greyOf[i] = static_cast<std::uint8_t>((c.Red * 306 + c.Green * 601 + c.Blue * 117) >> 10);
    }
    image.width = frame.width;
    image.height = frame.height;
    image.grey.resize(frame.indices.size());
    std::transform(frame.indices.begin(), frame.indices.end(), image.grey.begin(),
                   [&](GifPixelType i) { return greyOf[i]; });
    return IMAGE_OK;
}

}  // namespace QX::Platform

namespace Engine {

// Every record to the trailer, by giflib's strict reading, so that no frame
// is hidden from the size check behind bytes a lenient decoder passes over.
bool ReadGifFrameSizes(const std::uint8_t* data, std::size_t size, std::uint32_t& width, std::uint32_t& height) {
    using namespace QX::Platform;
    MemoryStream memory{data, size, 0};
    GifSession s;
    int error = 0;
    s.gif = DGifOpen(&memory, ReadGifBytes, &error);
    if (!s.gif) return false;
    width = static_cast<std::uint32_t>(std::max(s.gif->SWidth, 0));
    height = static_cast<std::uint32_t>(std::max(s.gif->SHeight, 0));
    bool framed = false;
    for (;;) {
        GifRecordType record;
        if (DGifGetRecordType(s.gif, &record) != GIF_OK) return false;
        if (record == TERMINATE_RECORD_TYPE) return framed;
        if (record == EXTENSION_RECORD_TYPE) {
            if (!SkipExtension(s.gif)) return false;
            continue;
        }
        if (record != IMAGE_DESC_RECORD_TYPE || DGifGetImageDesc(s.gif) != GIF_OK) return false;
        width = std::max(width, static_cast<std::uint32_t>(std::max(s.gif->Image.Width, 0)));
        height = std::max(height, static_cast<std::uint32_t>(std::max(s.gif->Image.Height, 0)));
        framed = true;
        // The compressed rows are passed over without being decoded.
        int codeSize = 0;
        GifByteType* block = nullptr;
        if (DGifGetCode(s.gif, &codeSize, &block) != GIF_OK) return false;
        while (block) {
            if (DGifGetCodeNext(s.gif, &block) != GIF_OK) return false;
        }
    }
}

bool DecodeGifArgb(const std::uint8_t* data, std::size_t size, SImage& image) {
    using namespace QX::Platform;
    GifFrame frame;
    if (ReadFirstGifFrame(data, size, frame) != IMAGE_OK) return false;
    std::uint32_t argbOf[256];
    for (int i = 0; i < 256; ++i) {
        const GifColorType& c = frame.colours[i];
        const std::uint32_t alpha = i == frame.transparent ? 0u : 0xFFu;
        argbOf[i] = alpha << 24 | std::uint32_t{c.Red} << 16 | std::uint32_t{c.Green} << 8 | c.Blue;
    }
    image.width = frame.width;
    image.height = frame.height;
    image.texels.resize(frame.indices.size());
    std::transform(frame.indices.begin(), frame.indices.end(), image.texels.begin(),
                   [&](GifPixelType i) { return argbOf[i]; });
    return true;
}

}  // namespace Engine
