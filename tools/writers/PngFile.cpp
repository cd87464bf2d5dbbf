/*
 * Encodes a picture as an 8-bit RGBA PNG in memory. libpng pulls nothing itself: rows are
 * converted and handed over one by one, and its output arrives through a callback that appends to
 * the result.
 */
#include "tools/writers/PngFile.h"

#include <png.h>

namespace QX::Content {
namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// Nothing is buffered, but a null pointer would select libpng's default flush, which takes the io
// pointer for a FILE.
void NoFlush(png_structp) {}

}  // namespace

Bytes WritePng(const CPicture& picture) {
    Bytes out;
    if (picture.width <= 0 || picture.height <= 0) return out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return out;
    }
    // Created before setjmp, so a jump back on an error does not skip its destructor.
    std::vector<png_byte> row(static_cast<std::size_t>(picture.width) * 4);
    // libpng reports errors by jumping back here; the partial output is dropped.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, &AppendBytes, &NoFlush);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width), static_cast<png_uint_32>(picture.height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const std::uint32_t p = picture.At(x, y);
            png_byte* texel = &row[static_cast<std::size_t>(x) * 4];
            // Reorders ARGB to RGBA, each cast keeping the low byte: 0x80FF4020 becomes FF 40 20
            // 80.
            texel[0] = static_cast<png_byte>(p >> 16);
            texel[1] = static_cast<png_byte>(p >> 8);
            texel[2] = static_cast<png_byte>(p);
            texel[3] = static_cast<png_byte>(p >> 24);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace QX::Content
