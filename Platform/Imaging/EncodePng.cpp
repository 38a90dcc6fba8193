/*
 * Writes a Picture into a byte vector as a PNG through libpng's row-by-row write calls. EncodePng
 * sets up header, palette and resolution, then hands over the rows, while libpng passes finished
 * bytes to a callback that appends them to the caller's vector. An error inside libpng comes back
 * through the setjmp, and bytes appended before it stay in the vector, so the contents count only
 * when the status is Ok.
 */
#include <png.h>

#include <cmath>

#include "Platform/Imaging/Encoders.h"
#include "Platform/Imaging/PngErrors.h"

namespace lk::imaging {

namespace {

void WriteBytes(png_structp png, png_bytep data, size_t count) {
    auto& file = *static_cast<std::vector<BYTE>*>(png_get_io_ptr(png));
    file.insert(file.end(), data, data + count);
}
// Nothing to flush in memory, but the function must exist: given a null one, libpng falls back to
// a default that treats the I/O pointer as a FILE.
void Flush(png_structp) {}
struct Writer {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    // Stays null when png is null, so a test of info alone covers both allocations.
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    ~Writer() { png_destroy_write_struct(&png, &info); }
};

// The palette filled up to 2^bpp entries, so that every index the pixels may hold is in it.
void SetPalette(png_structp png, png_infop info, const Picture& picture, std::vector<png_color>& colours,
                std::vector<png_byte>& alphas) {
    const size_t entries = size_t{1} << BitsPerPixel(picture.format);
    colours.assign(entries, png_color{0, 0, 0});
    alphas.assign(entries, 0xFF);
    bool transparent = false;
    for (size_t i = 0; i < entries && i < picture.palette.size(); ++i) {
        const ARGB c = picture.palette[i];
        colours[i] = png_color{Red(c), Green(c), Blue(c)};
        alphas[i] = Alpha(c);
        transparent = transparent || Alpha(c) != 0xFF;
    }
    png_set_PLTE(png, info, colours.data(), static_cast<int>(entries));
    if (transparent)
        png_set_tRNS(png, info, alphas.data(), static_cast<int>(entries), nullptr);
}

// PNG stores whole pixels per metre: 96 dpi gives 96 / 0.0254 = 3779.5, rounded to 3780.
png_uint_32 PixelsPerMeter(Gdiplus::REAL dpi) {
    return static_cast<png_uint_32>(std::lround(dpi / 0.0254));
}

}  // namespace

// Indexed images keep their palette and depth; the others become RGB, or RGBA with alpha.
// Every C++ object lives before the setjmp, so that the jump back skips no destructor.
Status EncodePng(const Picture& picture, const EncoderOptions&, std::vector<BYTE>& file) {
    const bool indexed = IsIndexed(picture.format);
    const bool alpha = picture.format == Gdiplus::PixelFormat32bppARGB;
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    std::vector<ARGB> argb(picture.width);
    Writer w;
    if (!w.info)
        return Gdiplus::OutOfMemory;
    if (setjmp(png_jmpbuf(w.png)))
        return Gdiplus::GenericError;
    png_set_write_fn(w.png, &file, WriteBytes, Flush);
    const int type = indexed ? PNG_COLOR_TYPE_PALETTE : alpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(w.png, w.info, picture.width, picture.height,
                 indexed ? static_cast<int>(BitsPerPixel(picture.format)) : 8, type, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (indexed)
        SetPalette(w.png, w.info, picture, colours, alphas);
    png_set_pHYs(w.png, w.info, PixelsPerMeter(picture.dpiX), PixelsPerMeter(picture.dpiY),
                 PNG_RESOLUTION_METER);
    png_write_info(w.png, w.info);
    // These transforms must follow png_write_info, which fixes the colour type they work on. An
    // ARGB value lies in memory as B, G, R, A, hence the swap; without alpha the filler setting
    // makes libpng drop the fourth byte.
    if (!indexed) {
        png_set_bgr(w.png);
        if (!alpha)
            png_set_filler(w.png, 0, PNG_FILLER_AFTER);
    }
    for (UINT y = 0; y < picture.height; ++y) {
        if (indexed) {
            // Indexed rows are already packed from the highest bit, as PNG wants them, so they go
            // out unconverted.
            png_write_row(w.png, picture.Row(y));
            continue;
        }
        RowToArgb(picture, y, argb.data());
        png_write_row(w.png, reinterpret_cast<png_const_bytep>(argb.data()));
    }
    png_write_end(w.png, nullptr);
    return Gdiplus::Ok;
}

}  // namespace lk::imaging
