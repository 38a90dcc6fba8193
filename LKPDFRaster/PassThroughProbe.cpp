/*
 * Looks at the first four bytes of a file to choose between libjpeg and libtiff, then lets that
 * library parse the header or first directory and copies the facts into a PassThroughImage. Both
 * ways end in an empty result as soon as something does not fit, and no message is printed.
 * libjpeg reports errors through a longjmp back into ProbeJpeg, libtiff through return values.
 */
#include "LKPDFRaster/PassThroughProbe.h"

#include <jpeglib.h>
#include <tiffio.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <memory>

#include "Platform/Base/Text.h"
#include "Platform/Files/FileIo.h"
#include "Platform/Files/Paths.h"
#include "Platform/Imaging/JpegResolution.h"

namespace {

constexpr double kDefaultDpi = 96;

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

// manager has to stay the first member: JumpOut gets only a pointer to it and casts that back to
// the whole structure.
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// libjpeg requires that error_exit does not return, and its default ends the process.
[[noreturn]] void JumpOut(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1);
}
void Silent(j_common_ptr) {}

// The markers up to the first scan; the scan data stays unread.
std::optional<PassThroughImage> ProbeJpeg(FILE* file) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JumpOut;
    errors.manager.output_message = Silent;
    // Returns 0 when set and 1 when JumpOut lands here. The handlers are in place before
    // jpeg_create_decompress, since that call can already report an error.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    // Has to come before jpeg_read_header, because libjpeg keeps application markers only when
    // asked beforehand.
    lk::imaging::KeepExifMarkers(info);
    jpeg_read_header(&info, TRUE);
    std::optional<PassThroughImage> image;
    // Other colour spaces, such as CMYK and YCCK, leave image empty.
    bool gray = info.jpeg_color_space == JCS_GRAYSCALE;
    lk::imaging::Dpi dpi = lk::imaging::JpegResolution(info);
    if (gray || info.jpeg_color_space == JCS_YCbCr || info.jpeg_color_space == JCS_RGB)
        image = PassThroughImage{
            PassThroughImage::kJpeg, gray, info.image_width, info.image_height, dpi.x, dpi.y, 0, {}, {}};
    jpeg_destroy_decompress(&info);
    return image;
}

int Quiet(TIFF*, void*, const char*, const char*, va_list) {
    // Nonzero tells libtiff that the message is dealt with, so its global handler stays silent
    // too.
    return 1;
}

// Without a unit the two values give only an aspect ratio, so the default applies, as for a
// missing or non-positive value. 118.11 per centimetre becomes about 300 dpi.
double TiffDpi(TIFF* tif, ttag_t tag, uint16_t unit) {
    float value = 0;
    if (unit == RESUNIT_NONE || !TIFFGetField(tif, tag, &value) || value <= 0)
        return kDefaultDpi;
    return unit == RESUNIT_CENTIMETER ? value * 2.54f : value;
}

// TIFFGetField leaves value alone when the tag is absent. T must be the exact type libtiff stores
// for the tag, as the pointer passes through varargs unchecked.
template <typename T>
T Defaulted(TIFF* tif, ttag_t tag, T fallback) {
    T value = fallback;
    TIFFGetField(tif, tag, &value);
    return value;
}

// The first directory; only strips of Group 4 data with white as zero and bits from the highest.
std::optional<PassThroughImage> ProbeTiff(const std::filesystem::path& native) {
    std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(),
                                                                         TIFFOpenOptionsFree);
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), Quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), Quiet, nullptr);
    std::unique_ptr<TIFF, void (*)(TIFF*)> tif(TIFFOpenExt(native.c_str(), "r", options.get()), TIFFClose);
    if (!tif)
        return std::nullopt;
    TIFF* t = tif.get();
    uint32_t width = 0, height = 0, rowsPerStrip = 0;
    uint64_t *offsets = nullptr, *counts = nullptr;
    // offsets and counts point into memory owned by the open TIFF, hence the copies made below.
    bool g4 = !TIFFIsTiled(t) && Defaulted<uint16_t>(t, TIFFTAG_BITSPERSAMPLE, 1) == 1 &&
              Defaulted<uint16_t>(t, TIFFTAG_SAMPLESPERPIXEL, 1) == 1 &&
              Defaulted<uint16_t>(t, TIFFTAG_COMPRESSION, 1) == COMPRESSION_CCITTFAX4 &&
              Defaulted<uint16_t>(t, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_MINISWHITE) == PHOTOMETRIC_MINISWHITE &&
              Defaulted<uint16_t>(t, TIFFTAG_FILLORDER, FILLORDER_MSB2LSB) == FILLORDER_MSB2LSB &&
              TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &width) && TIFFGetField(t, TIFFTAG_IMAGELENGTH, &height) &&
              TIFFGetField(t, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip) &&
              TIFFGetField(t, TIFFTAG_STRIPOFFSETS, &offsets) &&
              TIFFGetField(t, TIFFTAG_STRIPBYTECOUNTS, &counts) && offsets && counts;
    if (!g4)
        return std::nullopt;
    uint16_t unit = Defaulted<uint16_t>(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    PassThroughImage image{PassThroughImage::kG4,
                           false,
                           width,
                           height,
                           TiffDpi(t, TIFFTAG_XRESOLUTION, unit),
                           TiffDpi(t, TIFFTAG_YRESOLUTION, unit),
                           rowsPerStrip,
                           {},
                           {}};
    // libtiff gives 64-bit numbers while the page keeps 32-bit ones; one strip beyond that range
    // rejects the whole file.
    for (uint32_t strip = 0; strip < TIFFNumberOfStrips(t); ++strip) {
        if (offsets[strip] > UINT32_MAX || counts[strip] > UINT32_MAX)
            return std::nullopt;
        image.stripOffsets.push_back(static_cast<uint32_t>(offsets[strip]));
        image.stripByteCounts.push_back(static_cast<uint32_t>(counts[strip]));
    }
    return image;
}

}  // namespace

std::optional<PassThroughImage> ProbePassThrough(WStringView path) {
    std::filesystem::path native;
    if (lk::NativePath(WideToUtf8(path), native) != ERROR_SUCCESS)
        return std::nullopt;
    std::unique_ptr<FILE, FileCloser> file(std::fopen(native.c_str(), "rb"));
    unsigned char magic[4] = {};
    if (!file || std::fread(magic, 1, sizeof magic, file.get()) != sizeof magic)
        return std::nullopt;
    if (magic[0] == 0xFF && magic[1] == 0xD8) {
        // libjpeg must see the start marker that the magic check has already consumed.
        std::rewind(file.get());
        return ProbeJpeg(file.get());
    }
    // 42 is stored low byte first after "II" and high byte first after "MM". BigTIFF has 43 there
    // and is not taken.
    bool tiff = (magic[0] == 'I' && magic[1] == 'I' && magic[2] == 42) ||
                (magic[0] == 'M' && magic[1] == 'M' && magic[3] == 42);
    return tiff ? ProbeTiff(native) : std::nullopt;
}
