#include <algorithm>
#include <cstring>
#include <memory>

#include "Platform/Imaging/Decoders.h"
#include "Platform/Imaging/TiffMemory.h"
#include "Platform/Imaging/TiffTags.h"

namespace lk::imaging {

namespace {

struct Layout {
    uint32_t width = 0;
    uint32_t height = 0;
    uint16_t bitsPerSample = 1;
    uint16_t samplesPerPixel = 1;
    uint16_t photometric = PHOTOMETRIC_MINISWHITE;
    uint16_t planar = PLANARCONFIG_CONTIG;
    uint16_t inkSet = INKSET_CMYK;
    bool tiled = false;
};

Layout ReadLayout(TIFF* tif) {
    Layout l;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &l.width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &l.height);
    TIFFGetFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &l.bitsPerSample);
    TIFFGetFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &l.samplesPerPixel);
    TIFFGetFieldDefaulted(tif, TIFFTAG_PLANARCONFIG, &l.planar);
    TIFFGetFieldDefaulted(tif, TIFFTAG_INKSET, &l.inkSet);
    if (!TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &l.photometric))
        l.photometric = l.samplesPerPixel >= 3 ? PHOTOMETRIC_RGB
                        : l.bitsPerSample == 1 ? PHOTOMETRIC_MINISWHITE
                                               : PHOTOMETRIC_MINISBLACK;
    l.tiled = TIFFIsTiled(tif) != 0;
    return l;
}

// Each axis on its own; a resolution without a unit is no resolution.
void ReadResolution(TIFF* tif, Picture& picture) {
    uint16_t unit = RESUNIT_INCH;
    TIFFGetFieldDefaulted(tif, TIFFTAG_RESOLUTIONUNIT, &unit);
    if (unit == RESUNIT_NONE)
        return;
    const float scale = unit == RESUNIT_CENTIMETER ? 2.54f : 1.0f;
    for (const auto& [tag, dpi] :
         {std::pair{TIFFTAG_XRESOLUTION, &picture.dpiX}, std::pair{TIFFTAG_YRESOLUTION, &picture.dpiY}}) {
        float value = 0;
        if (TIFFGetField(tif, tag, &value) && value > 0)
            *dpi = value * scale;
    }
}

// Old files store 8-bit colour maps; libtiff's own reader tells them apart the same way.
std::vector<ARGB> ColourMap(TIFF* tif, unsigned entries) {
    uint16_t *r = nullptr, *g = nullptr, *b = nullptr;
    if (!TIFFGetField(tif, TIFFTAG_COLORMAP, &r, &g, &b))
        return {};
    bool eightBit = true;
    for (unsigned i = 0; i < entries; ++i)
        eightBit = eightBit && r[i] < 256 && g[i] < 256 && b[i] < 256;
    const unsigned shift = eightBit ? 0 : 8;
    std::vector<ARGB> palette(entries);
    for (unsigned i = 0; i < entries; ++i)
        palette[i] = MakeArgb(0xFF, static_cast<BYTE>(r[i] >> shift), static_cast<BYTE>(g[i] >> shift),
                              static_cast<BYTE>(b[i] >> shift));
    return palette;
}

bool Indexable(const Layout& l) {
    return l.samplesPerPixel == 1 && (l.bitsPerSample == 1 || l.bitsPerSample == 4 || l.bitsPerSample == 8) &&
           (l.photometric == PHOTOMETRIC_MINISWHITE || l.photometric == PHOTOMETRIC_MINISBLACK ||
            l.photometric == PHOTOMETRIC_PALETTE);
}

// 8 or 16-bit samples in strips, one plane: CMYK, RGB, and RGB with unassociated alpha are read
// as stored (16-bit samples to their high byte), without libtiff's RGBA reader, which
// premultiplies the alpha and takes no 16-bit CMYK.
PixelFormat ContigFormat(TIFF* tif, const Layout& l) {
    if (l.tiled || (l.bitsPerSample != 8 && l.bitsPerSample != 16) || l.planar != PLANARCONFIG_CONTIG)
        return Gdiplus::PixelFormatUndefined;
    uint16_t count = 0;
    uint16_t* extra = nullptr;
    TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &count, &extra);
    if (l.photometric == PHOTOMETRIC_SEPARATED && l.inkSet == INKSET_CMYK && l.samplesPerPixel >= 4)
        return Gdiplus::PixelFormat32bppCMYK;
    if (l.photometric == PHOTOMETRIC_RGB && l.samplesPerPixel == 3)
        return Gdiplus::PixelFormat24bppRGB;
    if (l.photometric == PHOTOMETRIC_RGB && l.samplesPerPixel == 4 && count == 1 &&
        extra[0] == EXTRASAMPLE_UNASSALPHA)
        return Gdiplus::PixelFormat32bppARGB;
    return Gdiplus::PixelFormatUndefined;
}

// Copies rows of rowBytes from a decoded block of blockRowBytes per row into the picture, from
// row y and byte column x on, as many as the picture and the block hold.
void PlaceBlock(const std::vector<BYTE>& block, size_t blockRowBytes, uint32_t blockRows, uint32_t y,
                size_t x, size_t rowBytes, Picture& picture) {
    const size_t bytes = std::min(blockRowBytes, rowBytes - x);
    const uint32_t rows = std::min(blockRows, picture.height - y);
    for (uint32_t r = 0; r < rows; ++r)
        std::memcpy(picture.Row(y + r) + x, block.data() + r * blockRowBytes, bytes);
}

// Whole strips, each decoded by libtiff at once.
Status ReadStrips(TIFF* tif, const Layout& l, size_t rowBytes, Picture& picture) {
    uint32_t rowsPerStrip = l.height;
    TIFFGetFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    rowsPerStrip = std::clamp<uint32_t>(rowsPerStrip, 1, l.height);
    if (static_cast<uint64_t>(TIFFScanlineSize64(tif)) != rowBytes)
        return Gdiplus::GenericError;
    std::vector<BYTE> strip(rowBytes * rowsPerStrip);
    for (uint32_t y = 0; y < l.height; y += rowsPerStrip) {
        const auto size = static_cast<tmsize_t>(rowBytes * std::min(rowsPerStrip, l.height - y));
        if (TIFFReadEncodedStrip(tif, TIFFComputeStrip(tif, y, 0), strip.data(), size) != size)
            return Gdiplus::GenericError;
        PlaceBlock(strip, rowBytes, rowsPerStrip, y, 0, rowBytes, picture);
    }
    return Gdiplus::Ok;
}

// Whole tiles; a tile starts on a byte, as its width is a multiple of 16 pixels.
Status ReadTiles(TIFF* tif, const Layout& l, size_t rowBytes, Picture& picture) {
    uint32_t tileWidth = 0, tileLength = 0;
    TIFFGetField(tif, TIFFTAG_TILEWIDTH, &tileWidth);
    TIFFGetField(tif, TIFFTAG_TILELENGTH, &tileLength);
    const size_t tileRowBytes = static_cast<size_t>(TIFFTileRowSize64(tif));
    const uint64_t tileBytes = static_cast<uint64_t>(TIFFTileSize64(tif));
    // A forged tile size must not allocate more than the picture, beyond a modest floor.
    if (tileWidth == 0 || tileLength == 0 || (uint64_t{tileWidth} * l.bitsPerSample) % 8 != 0 ||
        tileRowBytes != uint64_t{tileWidth} * l.bitsPerSample / 8 || tileBytes != tileRowBytes * tileLength ||
        tileBytes > std::max<uint64_t>(picture.pixels.size(), uint64_t{1} << 24))
        return Gdiplus::GenericError;
    std::vector<BYTE> tile(tileBytes);
    for (uint32_t y = 0; y < l.height; y += tileLength)
        for (uint64_t x = 0; x < l.width; x += tileWidth) {
            const auto column = static_cast<uint32_t>(x);
            if (TIFFReadEncodedTile(tif, TIFFComputeTile(tif, column, y, 0, 0), tile.data(),
                                    static_cast<tmsize_t>(tileBytes)) < 0)
                return Gdiplus::GenericError;
            PlaceBlock(tile, tileRowBytes, tileLength, y, x * l.bitsPerSample / 8, rowBytes, picture);
        }
    return Gdiplus::Ok;
}

// The samples as stored: 1, 4 or 8 bits of one sample, in strips or tiles.
Status ReadIndexed(TIFF* tif, const Layout& l, Picture& picture) {
    static constexpr PixelFormat kFormats[] = {
        Gdiplus::PixelFormat1bppIndexed, Gdiplus::PixelFormat4bppIndexed, Gdiplus::PixelFormat8bppIndexed};
    const PixelFormat format = kFormats[l.bitsPerSample == 1 ? 0 : l.bitsPerSample == 4 ? 1 : 2];
    if (const Status s = AllocatePixels(picture, format, l.width, l.height); s != Gdiplus::Ok)
        return s;
    const unsigned entries = 1u << l.bitsPerSample;
    picture.palette = l.photometric == PHOTOMETRIC_PALETTE
                          ? ColourMap(tif, entries)
                          : GrayPalette(entries, l.photometric == PHOTOMETRIC_MINISWHITE);
    if (picture.palette.empty())
        return Gdiplus::GenericError;
    const size_t rowBytes = (size_t{l.width} * l.bitsPerSample + 7) / 8;
    return l.tiled ? ReadTiles(tif, l, rowBytes, picture) : ReadStrips(tif, l, rowBytes, picture);
}

Status ReadContig(TIFF* tif, const Layout& l, PixelFormat format, Picture& picture) {
    if (const Status s = AllocatePixels(picture, format, l.width, l.height); s != Gdiplus::Ok)
        return s;
    // CMYK stays in file order; RGB becomes B, G, R (and A).
    const bool rgb = format != Gdiplus::PixelFormat32bppCMYK;
    const size_t bytes = BitsPerPixel(format) / 8;
    const bool wide = l.bitsPerSample == 16;  // native order once read; the high byte is kept
    std::vector<BYTE> line(static_cast<size_t>(TIFFScanlineSize(tif)));
    if (line.size() < size_t{l.width} * l.samplesPerPixel * (wide ? 2 : 1))
        return Gdiplus::GenericError;
    for (UINT y = 0; y < picture.height; ++y) {
        if (TIFFReadScanline(tif, line.data(), y, 0) < 0)
            return Gdiplus::GenericError;
        for (UINT x = 0; x < picture.width; ++x) {
            BYTE* out = picture.Row(y) + x * bytes;
            const size_t first = size_t{x} * l.samplesPerPixel;
            for (size_t c = 0; c < bytes; ++c) {
                uint16_t sample = 0;
                if (wide)
                    std::memcpy(&sample, &line[(first + c) * 2], 2);
                out[c] = wide ? static_cast<BYTE>(sample >> 8) : line[first + c];
            }
            if (rgb)
                std::swap(out[0], out[2]);
        }
    }
    return Gdiplus::Ok;
}

bool HasAlpha(TIFF* tif) {
    uint16_t count = 0;
    uint16_t* kinds = nullptr;
    if (!TIFFGetField(tif, TIFFTAG_EXTRASAMPLES, &count, &kinds))
        return false;
    return std::any_of(kinds, kinds + count,
                       [](uint16_t k) { return k == EXTRASAMPLE_ASSOCALPHA || k == EXTRASAMPLE_UNASSALPHA; });
}

// libtiff's RGBA reader for everything else (colour, 16-bit, YCbCr, tiles); it premultiplies the
// alpha, which 32bppARGB does not.
Status ReadRgba(TIFF* tif, const Layout& l, Picture& picture) {
    const bool alpha = HasAlpha(tif);
    const PixelFormat format = alpha ? Gdiplus::PixelFormat32bppARGB : Gdiplus::PixelFormat24bppRGB;
    if (const Status s = CheckSize(l.width, l.height); s != Gdiplus::Ok)
        return s;
    // The raster is left uninitialised and the picture is made only once the file has been read:
    // a damaged file that claims a large image then costs no memory it never fills.
    char message[1024];
    const auto raster = std::make_unique_for_overwrite<uint32_t[]>(size_t{l.width} * l.height);
    if (!TIFFRGBAImageOK(tif, message) ||
        !TIFFReadRGBAImageOriented(tif, l.width, l.height, raster.get(), ORIENTATION_TOPLEFT, 1))
        return Gdiplus::GenericError;
    if (const Status s = AllocatePixels(picture, format, l.width, l.height); s != Gdiplus::Ok)
        return s;
    const UINT bytes = alpha ? 4 : 3;
    for (UINT y = 0; y < picture.height; ++y)
        for (UINT x = 0; x < picture.width; ++x) {
            const uint32_t v = raster[size_t{y} * l.width + x];
            const unsigned a = TIFFGetA(v);
            auto straight = [&](unsigned c) {
                return static_cast<BYTE>(a == 0 || a == 255 ? c : std::min(255u, c * 255 / a));
            };
            BYTE* p = picture.Row(y) + size_t{x} * bytes;
            p[0] = straight(TIFFGetB(v));
            p[1] = straight(TIFFGetG(v));
            p[2] = straight(TIFFGetR(v));
            if (alpha)
                p[3] = static_cast<BYTE>(a);
        }
    return Gdiplus::Ok;
}

}  // namespace

// The first page.
Status DecodeTiff(std::span<const BYTE> file, Picture& picture) {
    TiffMemory memory{file};
    TiffHandle tif = OpenTiff(memory, "r");
    if (!tif)
        return Gdiplus::GenericError;
    const Layout l = ReadLayout(tif.get());
    if (const Status s = CheckSize(l.width, l.height, Indexable(l) ? l.bitsPerSample : 32); s != Gdiplus::Ok)
        return s;
    const PixelFormat contig = ContigFormat(tif.get(), l);
    const Status s = Indexable(l)  ? ReadIndexed(tif.get(), l, picture)
                     : contig != 0 ? ReadContig(tif.get(), l, contig, picture)
                                   : ReadRgba(tif.get(), l, picture);
    if (s != Gdiplus::Ok)
        return s;
    picture.rawFormat = Gdiplus::ImageFormatTIFF;
    ReadResolution(tif.get(), picture);
    picture.properties = ReadTiffTags(file);
    return Gdiplus::Ok;
}

}  // namespace lk::imaging
