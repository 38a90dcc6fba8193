/*
 * Decodes a JPEG held in memory with libjpeg, straight into the rows of the picture. The header
 * decides the pixel format: grey becomes 8-bit indexed with a grey palette, CMYK and YCCK become
 * CMYK, the rest 24-bit in B, G, R order. libjpeg reports a fatal error by jumping back to the
 * setjmp, which ends in GenericError.
 */
#include <cstring>

#include "Platform/Imaging/Decoders.h"
#include "Platform/Imaging/JpegErrors.h"
#include "Platform/Imaging/JpegResolution.h"

namespace lk::imaging {

namespace {

struct Decompressor {
    jpeg_decompress_struct info;
    // Zeroed so that the destructor may run even if jpeg_create_decompress never got to set the
    // struct up.
    Decompressor() { std::memset(&info, 0, sizeof info); }
    ~Decompressor() { jpeg_destroy_decompress(&info); }
};

}  // namespace

// Every C++ object lives before the setjmp, so that the jump back skips no destructor.
Status DecodeJpeg(std::span<const BYTE> file, Picture& picture) {
    Decompressor d;
    JpegErrors errors;
    d.info.err = InstallJpegErrors(errors);
    if (setjmp(errors.jump))
        return Gdiplus::GenericError;
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, file.data(), static_cast<unsigned long>(file.size()));
    // Comes before jpeg_read_header, as libjpeg keeps only those markers it was asked to save
    // beforehand.
    KeepExifMarkers(d.info);
    jpeg_read_header(&d.info, TRUE);

    PixelFormat format = Gdiplus::PixelFormat24bppRGB;
    d.info.out_color_space = JCS_EXT_BGR;
    if (d.info.jpeg_color_space == JCS_GRAYSCALE) {
        format = Gdiplus::PixelFormat8bppIndexed;
        d.info.out_color_space = JCS_GRAYSCALE;
    } else if (d.info.jpeg_color_space == JCS_CMYK || d.info.jpeg_color_space == JCS_YCCK) {
        // libjpeg turns YCCK into CMYK but neither of them into RGB.
        format = Gdiplus::PixelFormat32bppCMYK;
        d.info.out_color_space = JCS_CMYK;
    }
    if (const Status s = AllocatePixels(picture, format, d.info.image_width, d.info.image_height);
        s != Gdiplus::Ok)
        return s;
    if (format == Gdiplus::PixelFormat8bppIndexed)
        picture.palette = GrayPalette(256);
    picture.rawFormat = Gdiplus::ImageFormatJPEG;
    const Dpi dpi = JpegResolution(d.info);
    picture.dpiX = dpi.x;
    picture.dpiY = dpi.y;

    jpeg_start_decompress(&d.info);
    // jpeg_read_scanlines advances output_scanline itself, so the loop needs no counter.
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = picture.Row(d.info.output_scanline);
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);

    // Adobe's CMYK files store the inks inverted (0 = full ink); keep 0 = no ink.
    if (format == Gdiplus::PixelFormat32bppCMYK && d.info.saw_Adobe_marker)
        for (BYTE& b : picture.pixels)
            b = static_cast<BYTE>(255 - b);
    return Gdiplus::Ok;
}

}  // namespace lk::imaging
