#include <algorithm>

#include "Platform/Imaging/Encoders.h"
#include "Platform/Imaging/TiffMemory.h"

namespace lk::imaging {

namespace {

struct Compression {
    LONG value;  // EncoderValue
    uint16_t tiff;
    bool bilevelOnly;
};

const Compression kCompressions[] = {
    {Gdiplus::EncoderValueCompressionLZW, COMPRESSION_LZW, false},
    {Gdiplus::EncoderValueCompressionNone, COMPRESSION_NONE, false},
    {Gdiplus::EncoderValueCompressionCCITT3, COMPRESSION_CCITTFAX3, true},
    {Gdiplus::EncoderValueCompressionCCITT4, COMPRESSION_CCITTFAX4, true},
    {Gdiplus::EncoderValueCompressionRle, COMPRESSION_CCITTRLE, true},
};

LONG DefaultDepth(PixelFormat format) {
    if (format == Gdiplus::PixelFormat1bppIndexed)
        return 1;
    if (IsIndexed(format))
        return 8;
    return format == Gdiplus::PixelFormat32bppARGB ? 32 : 24;
}

// How one file row is made from the picture's row.
struct Layout {
    LONG depth;
    uint16_t photometric;
    bool grayLevels;  // depth 8: grey levels rather than palette indexes
};

void SetTags(TIFF* tif, const Picture& picture, const Layout& layout, const Compression& compression) {
    const uint16_t samples = layout.depth == 24 ? 3 : layout.depth == 32 ? 4 : 1;
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, picture.width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, picture.height);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, layout.depth == 1 ? 1 : 8);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, samples);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, compression.tiff);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, layout.photometric);
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ORIENTATION, ORIENTATION_TOPLEFT);
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, picture.dpiX);
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, picture.dpiY);
    TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    if (layout.depth == 32) {
        const uint16_t extra[] = {EXTRASAMPLE_UNASSALPHA};
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, extra);
    }
    if (compression.tiff == COMPRESSION_CCITTFAX3)
        TIFFSetField(tif, TIFFTAG_GROUP3OPTIONS, 0);
    if (compression.tiff == COMPRESSION_CCITTFAX4)
        TIFFSetField(tif, TIFFTAG_GROUP4OPTIONS, 0);
    if (layout.photometric == PHOTOMETRIC_PALETTE) {
        std::vector<uint16_t> r(256), g(256), b(256);
        for (size_t i = 0; i < picture.palette.size() && i < 256; ++i) {
            r[i] = static_cast<uint16_t>(Red(picture.palette[i]) * 257);
            g[i] = static_cast<uint16_t>(Green(picture.palette[i]) * 257);
            b[i] = static_cast<uint16_t>(Blue(picture.palette[i]) * 257);
        }
        TIFFSetField(tif, TIFFTAG_COLORMAP, r.data(), g.data(), b.data());
    }
    // Fax data goes in one strip, so that a reader copying strips raw has a single one to copy.
    TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP,
                 compression.bilevelOnly ? picture.height : TIFFDefaultStripSize(tif, 0));
}

// Bilevel rows are black = 1 (min-is-white, the fax convention); a pixel is black when its
// colour is darker than mid-grey.
void MakeRow(const Picture& picture, const Layout& layout, UINT y, const ARGB* argb, BYTE* out) {
    const UINT bpp = BitsPerPixel(picture.format);
    for (UINT x = 0; x < picture.width; ++x) {
        const ARGB c = argb[x];
        switch (layout.depth) {
            case 1:
                if (Luminance(c) < 128)
                    out[x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
                break;
            case 8:
                out[x] = layout.grayLevels ? Red(c) : static_cast<BYTE>(IndexAt(picture.Row(y), x, bpp));
                break;
            default: {
                BYTE* p = out + size_t{x} * (layout.depth / 8);
                p[0] = Red(c);
                p[1] = Green(c);
                p[2] = Blue(c);
                if (layout.depth == 32)
                    p[3] = Alpha(c);
            }
        }
    }
}

}  // namespace

Status EncodeTiff(const Picture& picture, const EncoderOptions& options, std::vector<BYTE>& file) {
    const LONG depth = options.colorDepth.value_or(DefaultDepth(picture.format));
    const LONG wanted = options.compression.value_or(Gdiplus::EncoderValueCompressionLZW);
    const auto* compression = std::find_if(std::begin(kCompressions), std::end(kCompressions),
                                           [&](const Compression& c) { return c.value == wanted; });
    const bool depthKnown =
        depth == 1 || depth == 24 || depth == 32 || (depth == 8 && IsIndexed(picture.format));
    if (compression == std::end(kCompressions) || !depthKnown || (compression->bilevelOnly && depth != 1))
        return Gdiplus::InvalidParameter;
    const bool gray = IsGrayPalette(picture.palette);
    const Layout layout{depth,
                        depth == 1   ? uint16_t{PHOTOMETRIC_MINISWHITE}
                        : depth == 8 ? uint16_t(gray ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_PALETTE)
                                     : uint16_t{PHOTOMETRIC_RGB},
                        gray};

    TiffMemory memory{{}, &file};
    TiffHandle tif = OpenTiff(memory, "w");
    if (!tif)
        return Gdiplus::GenericError;
    SetTags(tif.get(), picture, layout, *compression);
    std::vector<ARGB> argb(picture.width);
    std::vector<BYTE> row(static_cast<size_t>(TIFFScanlineSize(tif.get())));
    for (UINT y = 0; y < picture.height; ++y) {
        RowToArgb(picture, y, argb.data());
        std::fill(row.begin(), row.end(), 0);
        MakeRow(picture, layout, y, argb.data(), row.data());
        if (TIFFWriteScanline(tif.get(), row.data(), y, 0) < 0)
            return Gdiplus::GenericError;
    }
    if (!TIFFWriteDirectory(tif.get()))
        return Gdiplus::GenericError;
    return Gdiplus::Ok;
}

}  // namespace lk::imaging
