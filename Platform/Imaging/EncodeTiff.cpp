/*
 * Encodes a Picture as a one-page TIFF in memory, at a colour depth and compression taken from the
 * options or from defaults. EncodeTiff checks the combination, fixes a Layout and sets the tags;
 * these must come before any pixel data, because libtiff derives row and strip sizes from them.
 * Pixels then take one of two paths: 1-bit pictures written at depth 1 are handled a byte at a
 * time in whole strips, and the rest are converted to ARGB row by row.
 */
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

// 4-bit pictures widen to 8, since the file has no 4-bit layout here. Formats other than indexed
// and 32bppARGB, 32bppRGB among them, become 24.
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

// Order matters: the fax option tags belong to their codec and exist only once the compression is
// set, and the default strip size is computed from the width, bits and samples set earlier.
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
        // TIFF colour maps hold 16-bit levels, and 257 stretches 8 bits over the full range: 255
        // becomes 65535 and 128 becomes 32896. Entries beyond the picture's palette stay black,
        // because an 8-bit map needs all 256.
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
    // At depth 1 only black pixels are written, by setting bits, so the caller must pass a zeroed
    // row. Pixel 10, for instance, sets 0x80 >> 2 = 0x20 in byte 1.
    const UINT bpp = BitsPerPixel(picture.format);
    for (UINT x = 0; x < picture.width; ++x) {
        const ARGB c = argb[x];
        switch (layout.depth) {
            case 1:
                if (Luminance(c) < 128)
                    out[x / 8] |= static_cast<BYTE>(0x80 >> (x % 8));
                break;
            case 8:
                // In a grey palette the three channels are equal, so red alone is the level.
                // Otherwise the index itself is stored, one byte for each pixel even when the
                // source packs two or eight to a byte.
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

// A 1-bit image keeps its bits: each row is copied, or inverted in the same pass when its
// palette's first entry is the dark one, and libtiff encodes whole strips.
Status WriteBilevelStrips(TIFF* tif, const Picture& picture) {
    // An index the palette lacks counts as dark.
    auto dark = [&](size_t index) {
        return index >= picture.palette.size() || Luminance(picture.palette[index]) < 128;
    };
    // Each mask tells what a source bit of 0 or 1 turns into, with 1 meaning black. With black at
    // index 0 and white at 1, zeroBits is 0xFF and oneBits 0, so 0xA0 becomes 0x5F; with the
    // colours the other way round the byte passes unchanged. Two dark entries give solid black.
    const BYTE zeroBits = dark(0) ? 0xFF : 0x00, oneBits = dark(1) ? 0xFF : 0x00;
    const size_t rowBytes = (size_t{picture.width} + 7) / 8;
    // Clears the padding after the last pixel, which inversion would otherwise turn black. A width
    // of 10 takes 2 bytes and keeps 2 bits of the second: mask 0xC0.
    const BYTE lastMask = static_cast<BYTE>(picture.width % 8 ? 0xFF << (8 - picture.width % 8) : 0xFF);
    uint32_t rowsPerStrip = picture.height;
    TIFFGetField(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    // Relies on a height of at least 1, as std::clamp needs its bounds in order.
    rowsPerStrip = std::clamp<uint32_t>(rowsPerStrip, 1, picture.height);
    std::vector<BYTE> strip(rowBytes * rowsPerStrip);
    for (UINT y = 0; y < picture.height; y += rowsPerStrip) {
        // The last strip may be short: 100 rows at 40 to a strip go out as 40, 40 and 20.
        const UINT rows = std::min(rowsPerStrip, picture.height - y);
        for (UINT r = 0; r < rows; ++r) {
            const BYTE* in = picture.Row(y + r);
            BYTE* out = strip.data() + size_t{r} * rowBytes;
            for (size_t i = 0; i < rowBytes; ++i)
                out[i] = static_cast<BYTE>((in[i] & oneBits) | (~in[i] & zeroBits));
            out[rowBytes - 1] &= lastMask;
        }
        const auto size = static_cast<tmsize_t>(rowBytes * rows);
        if (TIFFWriteEncodedStrip(tif, TIFFComputeStrip(tif, y, 0), strip.data(), size) != size)
            return Gdiplus::GenericError;
    }
    return Gdiplus::Ok;
}

// Every other image row by row through its colours.
Status WriteRows(TIFF* tif, const Picture& picture, const Layout& layout) {
    std::vector<ARGB> argb(picture.width);
    std::vector<BYTE> row(static_cast<size_t>(TIFFScanlineSize(tif)));
    for (UINT y = 0; y < picture.height; ++y) {
        RowToArgb(picture, y, argb.data());
        // MakeRow only sets bits at depth 1, so black pixels of the previous row would show
        // through without this.
        std::fill(row.begin(), row.end(), 0);
        MakeRow(picture, layout, y, argb.data(), row.data());
        if (TIFFWriteScanline(tif, row.data(), y, 0) < 0)
            return Gdiplus::GenericError;
    }
    return Gdiplus::Ok;
}

}  // namespace

Status EncodeTiff(const Picture& picture, const EncoderOptions& options, std::vector<BYTE>& file) {
    const LONG depth = options.colorDepth.value_or(DefaultDepth(picture.format));
    const LONG wanted = options.compression.value_or(Gdiplus::EncoderValueCompressionLZW);
    const auto* compression = std::find_if(std::begin(kCompressions), std::end(kCompressions),
                                           [&](const Compression& c) { return c.value == wanted; });
    const bool depthKnown =
        depth == 1 || depth == 24 || depth == 32 || (depth == 8 && IsIndexed(picture.format));
    // The end test comes first because the last one dereferences the entry. Depth is not lowered
    // to suit a fax compression: CCITT4 on a 24-bit picture without an explicit depth of 1 is
    // refused.
    if (compression == std::end(kCompressions) || !depthKnown || (compression->bilevelOnly && depth != 1))
        return Gdiplus::InvalidParameter;
    const bool gray = IsGrayPalette(picture.palette);
    const Layout layout{depth,
                        depth == 1   ? uint16_t{PHOTOMETRIC_MINISWHITE}
                        : depth == 8 ? uint16_t(gray ? PHOTOMETRIC_MINISBLACK : PHOTOMETRIC_PALETTE)
                                     : uint16_t{PHOTOMETRIC_RGB},
                        gray};

    // Declared before the handle so that it is destroyed after it; the handle works on this object
    // until it is closed.
    TiffMemory memory{{}, &file};
    TiffHandle tif = OpenTiff(memory, "w");
    if (!tif)
        return Gdiplus::GenericError;
    SetTags(tif.get(), picture, layout, *compression);
    const Status written = depth == 1 && picture.format == Gdiplus::PixelFormat1bppIndexed
                               ? WriteBilevelStrips(tif.get(), picture)
                               : WriteRows(tif.get(), picture, layout);
    if (written != Gdiplus::Ok)
        return written;
    // Writing the directory here lets a failure reach the caller, which closing the handle could
    // not report.
    if (!TIFFWriteDirectory(tif.get()))
        return Gdiplus::GenericError;
    return Gdiplus::Ok;
}

}  // namespace lk::imaging
