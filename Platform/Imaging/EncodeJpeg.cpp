/*
 * Compresses a picture to a JPEG in memory with libjpeg. Each row goes through ARGB, whatever the
 * picture's format, and is passed on either as it is or reduced to one grey byte per pixel.
 * libjpeg collects the output in a buffer of its own, which is copied to the caller's vector only
 * after the last row, so a failure leaves that vector untouched.
 */
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "Platform/Imaging/Encoders.h"
#include "Platform/Imaging/JpegErrors.h"

namespace lk::imaging {

namespace {

struct Compressor {
    jpeg_compress_struct info;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    Compressor() { std::memset(&info, 0, sizeof info); }
    // jpeg_mem_dest allocates the buffer with malloc and leaves it to the caller to free, also
    // after an error.
    ~Compressor() {
        jpeg_destroy_compress(&info);
        std::free(buffer);
    }
};

UINT16 Density(Gdiplus::REAL dpi) {
    // Clamped to what the 16-bit header field holds before rounding: 0 gives 1, 95.6 gives 96,
    // 70000 gives 65535.
    return static_cast<UINT16>(std::lround(std::fmin(std::fmax(dpi, 1.0f), 65535.0f)));
}

}  // namespace

// Images with a grey palette give a greyscale file, all others YCbCr (CMYK converted).
// Every C++ object lives before the setjmp, so that the jump back skips no destructor.
Status EncodeJpeg(const Picture& picture, const EncoderOptions& options, std::vector<BYTE>& file) {
    const LONG quality = options.quality.value_or(75);
    if (quality < 0 || quality > 100)
        return Gdiplus::InvalidParameter;
    const bool gray = IsIndexed(picture.format) && IsGrayPalette(picture.palette);
    std::vector<ARGB> argb(picture.width);
    std::vector<BYTE> levels(picture.width);
    Compressor c;
    JpegErrors errors;
    c.info.err = InstallJpegErrors(errors);
    if (setjmp(errors.jump))
        return Gdiplus::GenericError;
    jpeg_create_compress(&c.info);
    jpeg_mem_dest(&c.info, &c.buffer, &c.size);
    c.info.image_width = picture.width;
    c.info.image_height = picture.height;
    c.info.input_components = gray ? 1 : 4;
    // An ARGB value lies in memory as B, G, R, A on a little-endian machine. The colour space has
    // to be set before jpeg_set_defaults, which derives the file's own from it.
    c.info.in_color_space = gray ? JCS_GRAYSCALE : JCS_EXT_BGRA;
    jpeg_set_defaults(&c.info);
    jpeg_set_quality(&c.info, static_cast<int>(quality), TRUE);
    c.info.density_unit = 1;
    c.info.X_density = Density(picture.dpiX);
    c.info.Y_density = Density(picture.dpiY);
    jpeg_start_compress(&c.info, TRUE);
    for (UINT y = 0; y < picture.height; ++y) {
        RowToArgb(picture, y, argb.data());
        // In a grey palette red, green and blue are equal, so red alone gives the level.
        if (gray)
            for (UINT x = 0; x < picture.width; ++x)
                levels[x] = Red(argb[x]);
        JSAMPROW row = gray ? levels.data() : reinterpret_cast<JSAMPROW>(argb.data());
        jpeg_write_scanlines(&c.info, &row, 1);
    }
    jpeg_finish_compress(&c.info);
    file.assign(c.buffer, c.buffer + c.size);
    return Gdiplus::Ok;
}

}  // namespace lk::imaging
