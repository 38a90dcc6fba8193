/*
 * Decodes a PNG held in memory with libpng, straight into the rows of the picture. The header
 * decides the pixel format and, with it, the transformations libpng is to apply; these must all be
 * set before png_read_update_info, after which the row size is final and the picture can be
 * allocated and checked against it. A fatal libpng error jumps back to the setjmp in the decoder
 * and ends in GenericError.
 */
#include <png.h>

#include <cstring>

#include "Platform/Imaging/Decoders.h"
#include "Platform/Imaging/PngErrors.h"

namespace lk::imaging {

namespace {

struct Source {
    std::span<const BYTE> file;
    size_t pos = 0;
};

void ReadBytes(png_structp png, png_bytep out, size_t count) {
    auto& source = *static_cast<Source*>(png_get_io_ptr(png));
    // png_error does not return, so the copy below runs only when all the bytes asked for are
    // there.
    if (count > source.file.size() - source.pos)
        png_error(png, "truncated");
    std::memcpy(out, source.file.data() + source.pos, count);
    source.pos += count;
}

struct Reader {
    // The members are initialised in this order, as info needs png. A null info thus stands for a
    // failure of either, and png_destroy_read_struct copes with both being null.
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
};

// The format of the rows libpng gives once the transformations it is told about apply.
PixelFormat ChooseFormat(png_structp png, png_infop info) {
    const int depth = png_get_bit_depth(png, info);
    const int type = png_get_color_type(png, info);
    const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (depth == 16)
        png_set_strip_16(png);
    // Grey with a tRNS colour is left out here, as its transparency needs an alpha channel.
    // Palette images keep their tRNS alphas in the palette entries instead.
    if (type == PNG_COLOR_TYPE_PALETTE || (type == PNG_COLOR_TYPE_GRAY && !transparency)) {
        if (depth == 1)
            return Gdiplus::PixelFormat1bppIndexed;
        if (depth == 4 && type == PNG_COLOR_TYPE_PALETTE)
            return Gdiplus::PixelFormat4bppIndexed;
        // Both calls give one byte per pixel but differ in the value: packing keeps a 2-bit
        // palette index 3 as 3, while expanding scales a 2-bit grey level 3 to 255, to suit the
        // 256-step grey palette.
        if (type == PNG_COLOR_TYPE_PALETTE)
            png_set_packing(png);
        else
            png_set_expand_gray_1_2_4_to_8(png);
        return Gdiplus::PixelFormat8bppIndexed;
    }
    // Brings grey up to 8 bits and turns a tRNS colour into an alpha channel, then makes
    // everything B, G, R.
    png_set_expand(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png);
    const bool alpha = transparency || (type & PNG_COLOR_MASK_ALPHA) != 0;
    return alpha ? Gdiplus::PixelFormat32bppARGB : Gdiplus::PixelFormat24bppRGB;
}

std::vector<ARGB> PalettePng(png_structp png, png_infop info) {
    png_colorp colours = nullptr;
    int count = 0;
    png_get_PLTE(png, info, &colours, &count);
    png_bytep alphas = nullptr;
    int alphaCount = 0;
    png_get_tRNS(png, info, &alphas, &alphaCount, nullptr);
    std::vector<ARGB> palette(static_cast<size_t>(count));
    // tRNS may hold fewer entries than the palette; the colours beyond it are opaque.
    for (int i = 0; i < count; ++i)
        palette[i] =
            MakeArgb(i < alphaCount ? alphas[i] : 0xFF, colours[i].red, colours[i].green, colours[i].blue);
    return palette;
}

}  // namespace

// Every C++ object lives before the setjmp, so that the jump back skips no destructor.
Status DecodePng(std::span<const BYTE> file, Picture& picture) {
    Reader r;
    Source source{file};
    std::vector<png_bytep> rows;
    if (!r.info)
        return Gdiplus::OutOfMemory;
    if (setjmp(png_jmpbuf(r.png)))
        return Gdiplus::GenericError;
    png_set_read_fn(r.png, &source, ReadBytes);
    png_read_info(r.png, r.info);

    const PixelFormat format = ChooseFormat(r.png, r.info);
    const bool palette = png_get_color_type(r.png, r.info) == PNG_COLOR_TYPE_PALETTE;
    png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    if (const Status s = AllocatePixels(picture, format, png_get_image_width(r.png, r.info),
                                        png_get_image_height(r.png, r.info));
        s != Gdiplus::Ok)
        return s;
    // libpng writes whole rows through the pointers below, so a row longer than the stride would
    // run past its place.
    if (png_get_rowbytes(r.png, r.info) > picture.stride)
        return Gdiplus::GenericError;
    picture.rawFormat = Gdiplus::ImageFormatPNG;
    if (IsIndexed(format))
        picture.palette = palette ? PalettePng(r.png, r.info)
                                  : GrayPalette(format == Gdiplus::PixelFormat1bppIndexed ? 2 : 256);

    png_uint_32 x = 0, y = 0;
    int unit = 0;
    if (png_get_pHYs(r.png, r.info, &x, &y, &unit) && unit == PNG_RESOLUTION_METER && x > 0 && y > 0) {
        // Pixels per metre to dots per inch: 3780 gives about 96.01.
        picture.dpiX = static_cast<Gdiplus::REAL>(x * 0.0254);
        picture.dpiY = static_cast<Gdiplus::REAL>(y * 0.0254);
    }

    rows.resize(picture.height);
    for (UINT row = 0; row < picture.height; ++row)
        rows[row] = picture.Row(row);
    // Needs the pointers to all rows at once, because an interlaced file goes over the image in
    // several passes.
    png_read_image(r.png, rows.data());
    png_read_end(r.png, nullptr);
    return Gdiplus::Ok;
}

}  // namespace lk::imaging
