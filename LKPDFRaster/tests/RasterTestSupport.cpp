/*
 * Makes the input files of the raster tests and reads results back for comparison. The writers
 * produce bitonal TIFFs, PNGs, PDF/raster files and JPEGs with an added Exif block, all with
 * patterns computed from the coordinates, so that each run gives the same pixels. The writers that
 * check with ASSERT return to the caller on failure without stopping it, while the readers answer
 * with empty results.
 */
#include "LKPDFRaster/tests/RasterTestSupport.h"

#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>
#include <algorithm>

#include "Platform/Base/Text.h"
#include "Platform/Files/Paths.h"

WString WinPath(const std::filesystem::path& native) {
    return Utf8ToWide(lk::WindowsPath(native));
}

void WriteRasterFile(const std::filesystem::path& path, const std::vector<TestPage>& pages) {
    // The document is built in memory and reaches the disk only once the encoder has ended it
    // successfully.
    MemoryOutput out;
    pdfras_os os = out.Os();
    pdfras_encoder* enc = pdfras_encoder_create(PDFRAS_API_LEVEL, &os);
    ASSERT_NE(enc, nullptr);
    WritePages(enc, pages);
    ASSERT_TRUE(pdfras_encoder_end_document(enc));
    pdfras_encoder_destroy(enc);
    WriteFile(path, out.bytes);
}

namespace {

// Letters 12 pixels wide in cells of 18, with a word space now and then, in lines of 30 rows
// every 50, inside a margin of a twentieth of the page: strokes at the letters' sides, top,
// middle and bottom. Set bits are black.
void TypedRow(std::vector<uint8_t>& row, uint32_t width, uint32_t height, uint32_t y) {
    std::fill(row.begin(), row.end(), 0);
    uint32_t margin = std::min(width, height) / 20, line = y % 50;
    if (y < margin || y >= height - margin || line >= 30)
        return;
    // Horizontal strokes fill rows 0 to 2, 14 to 15 and 27 to 29 of a line.
    bool across = line < 3 || (line >= 14 && line < 16) || line >= 27;
    for (uint32_t x = margin; x < width - margin; ++x) {
        uint32_t cell = x / 18, column = x % 18;
        // Every sixth cell is blank: cells 0, 6, 12 on even text lines and 3, 9, 15 on odd ones,
        // so the gaps do not form columns.
        bool space = (cell * 7 + y / 50 * 3) % 6 == 0;
        bool ink = column < 12 && !space && (across || column < 3 || column >= 9);
        // The leftmost pixel of a byte is its highest bit.
        if (ink)
            row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
}

}  // namespace

void WriteBitonalTiff(const std::filesystem::path& path, const TiffSpec& spec) {
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    ASSERT_NE(tif, nullptr);
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, spec.width);
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, spec.height);
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, 1);
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, 1);
    TIFFSetField(tif, TIFFTAG_COMPRESSION, spec.compression);
    TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, spec.photometric);
    TIFFSetField(tif, TIFFTAG_FILLORDER, spec.fillOrder);
    // The largest value is replaced by the height for writing and put into the directory
    // afterwards. Tiled files get no strip tag.
    if (spec.tileSize == 0)
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP,
                     spec.rowsPerStrip == 0xFFFFFFFF ? spec.height : spec.rowsPerStrip);
    TIFFSetField(tif, TIFFTAG_XRESOLUTION, spec.dpi);
    TIFFSetField(tif, TIFFTAG_YRESOLUTION, spec.dpi);
    TIFFSetField(tif, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH);
    size_t rowBytes = (spec.width + 7) / 8;
    std::vector<uint8_t> row(rowBytes);
    auto makeRow = [&](uint32_t y) {
        // Blocks of two bytes by eight rows alternate: row 0 starts with 0x0F 0x0F 0xF0 0xF0, row
        // 8 the other way round.
        for (size_t x = 0; x < rowBytes; ++x)
            row[x] = spec.blank ? 0 : ((x / 2 + y / 8) % 2) ? 0xF0 : 0x0F;
        // Overwrites the whole row, so text wins over both blank and the block pattern.
        if (spec.text)
            TypedRow(row, spec.width, spec.height, y);
    };
    if (spec.tileSize == 0) {
        for (uint32_t y = 0; y < spec.height; ++y) {
            makeRow(y);
            TIFFWriteScanline(tif, row.data(), y, 0);
        }
    } else {
        TIFFSetField(tif, TIFFTAG_TILEWIDTH, spec.tileSize);
        TIFFSetField(tif, TIFFTAG_TILELENGTH, spec.tileSize);
        // TIFF tile sizes are multiples of 16, so a tile starts and ends on whole bytes of the
        // row.
        size_t tileRow = spec.tileSize / 8;
        std::vector<uint8_t> tile(tileRow * spec.tileSize);
        for (uint32_t ty = 0; ty < spec.height; ty += spec.tileSize)
            for (uint32_t tx = 0; tx < spec.width; tx += spec.tileSize) {
                // Tiles at the right and bottom edges are filled only in part; clearing keeps the
                // previous tile's bits out of the rest.
                std::fill(tile.begin(), tile.end(), 0);
                for (uint32_t r = 0; r < spec.tileSize && ty + r < spec.height; ++r) {
                    makeRow(ty + r);
                    size_t from = tx / 8;
                    // With width 100 and tiles of 64, a row has 13 bytes; the second tile starts
                    // at byte 8 and takes only the 5 that are left.
                    std::copy_n(row.begin() + from, std::min(tileRow, rowBytes - from), &tile[r * tileRow]);
                }
                TIFFWriteEncodedTile(tif, TIFFComputeTile(tif, tx, ty, 0, 0), tile.data(), tile.size());
            }
    }
    TIFFClose(tif);
    if (spec.rowsPerStrip == 0xFFFFFFFF && spec.tileSize == 0) {
        // libtiff stores what it was given; a one-strip file may say so with the largest value.
        tif = TIFFOpen(path.c_str(), "r+");
        // Needs the file closed and reopened first, so that the strips are already stored; only
        // the directory is written anew.
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, 0xFFFFFFFFu);
        TIFFRewriteDirectory(tif);
        TIFFClose(tif);
    }
}

// Inserts an Exif segment with a minimal TIFF directory directly behind the JPEG's two-byte start
// marker, ahead of the segments already there. jpeg must hold at least those two bytes.
Bytes WithExifResolution(const Bytes& jpeg, uint32_t dpi, uint16_t unit, bool bigEndian) {
    Bytes tiff;
    auto put = [&](uint64_t value, int bytes) {
        // Emits the low bytes of value in the chosen order: 42 in two bytes is 00 2A big-endian
        // and 2A 00 little-endian.
        for (int k = 0; k < bytes; ++k)
            tiff.push_back(static_cast<uint8_t>(value >> (8 * (bigEndian ? bytes - 1 - k : k))));
    };
    tiff = bigEndian ? Bytes{'M', 'M'} : Bytes{'I', 'I'};
    put(42, 2);
    put(8, 4);  // the directory follows the header
    put(3, 2);  // entries: XResolution, YResolution, ResolutionUnit
    // Header 8, entry count 2, three entries of 12 and the next-directory offset 4 make 50, so the
    // rationals lie at 50 and 58. Offsets count from the "II" or "MM", not from the segment's
    // start.
    const uint32_t rationals = 8 + 2 + 3 * 12 + 4;
    put(282, 2), put(5, 2), put(1, 4), put(rationals, 4);
    put(283, 2), put(5, 2), put(1, 4), put(rationals + 8, 4);
    // A short takes the first two bytes of the four-byte value field; the second put fills the
    // rest.
    put(296, 2), put(3, 2), put(1, 4), put(unit, 2), put(0, 2);
    put(0, 4);  // no next directory
    put(dpi, 4), put(1, 4), put(dpi, 4), put(1, 4);
    Bytes app1 = {0xFF, 0xE1, 0, 0, 'E', 'x', 'i', 'f', 0, 0};
    app1.insert(app1.end(), tiff.begin(), tiff.end());
    // The segment length is big-endian whatever the Exif order, and includes itself but not the
    // marker: 76 bytes in all give 74.
    app1[2] = static_cast<uint8_t>((app1.size() - 2) >> 8);
    app1[3] = static_cast<uint8_t>(app1.size() - 2);
    Bytes out(jpeg.begin(), jpeg.begin() + 2);
    out.insert(out.end(), app1.begin(), app1.end());
    out.insert(out.end(), jpeg.begin() + 2, jpeg.end());
    return out;
}

namespace {

// row fills one line in PNG's packed layout, so for 1-bit images it delivers eight pixels per
// byte.
void WritePng(const std::filesystem::path& path, uint32_t width, uint32_t height, int colorType, int depth,
              const std::vector<png_color>& palette, const std::function<void(uint32_t, png_bytep)>& row) {
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_init_io(png, file);
    png_set_IHDR(png, info, width, height, depth, colorType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!palette.empty())
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
    // 11811 pixels per metre times 0.0254 is 299.9994.
    png_set_pHYs(png, info, 11811, 11811, PNG_RESOLUTION_METER);  // 300 dpi
    png_write_info(png, info);
    // Enough for 8-bit RGB, the widest format used here.
    std::vector<png_byte> bytes(width * 3 + 8);
    for (uint32_t y = 0; y < height; ++y) {
        row(y, bytes.data());
        png_write_row(png, bytes.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
}

}  // namespace

// Swapping the palette changes which colour a 0 bit stands for while the stored bits stay the
// same.
void WriteBitonalPng(const std::filesystem::path& path, uint32_t width, uint32_t height, bool whiteFirst) {
    png_color white{255, 255, 255}, black{0, 0, 0};
    WritePng(path, width, height, PNG_COLOR_TYPE_PALETTE, 1,
             whiteFirst ? std::vector{white, black} : std::vector{black, white},
             [width](uint32_t y, png_bytep row) {
                 // In rows 0 to 3 every third byte, starting with the first, is 0x00 and the
                 // others 0xAA; the pattern shifts every four rows.
                 for (uint32_t x = 0; x < (width + 7) / 8; ++x)
                     row[x] = ((x + y / 4) % 3) ? 0xAA : 0x00;
             });
}

void WriteRgbPng(const std::filesystem::path& path, uint32_t width, uint32_t height) {
    WritePng(path, width, height, PNG_COLOR_TYPE_RGB, 8, {}, [width](uint32_t y, png_bytep row) {
        // The cast wraps at 256: in row 0, x = 52 gives 260, stored as 4.
        for (uint32_t x = 0; x < width * 3; ++x)
            row[x] = static_cast<png_byte>(x * 5 + y * 3);
    });
}

Bytes ReadGrayPng(const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str()))
        return {};
    // The format must be set before PNG_IMAGE_SIZE, which computes the buffer from it; libpng
    // converts palette and colour images to gray.
    image.format = PNG_FORMAT_GRAY;
    Bytes pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        return {};
    return pixels;
}

// A tag that is absent leaves the default of its TiffFacts member, and opened stays false when
// libtiff cannot open the file.
TiffFacts ReadTiff(const std::filesystem::path& path) {
    TiffFacts facts;
    TIFF* tif = TIFFOpen(path.c_str(), "r");
    if (!tif)
        return facts;
    facts.opened = true;
    TIFFGetField(tif, TIFFTAG_IMAGEWIDTH, &facts.width);
    TIFFGetField(tif, TIFFTAG_IMAGELENGTH, &facts.height);
    TIFFGetField(tif, TIFFTAG_ROWSPERSTRIP, &facts.rowsPerStrip);
    TIFFGetField(tif, TIFFTAG_COMPRESSION, &facts.compression);
    TIFFGetField(tif, TIFFTAG_PHOTOMETRIC, &facts.photometric);
    TIFFGetField(tif, TIFFTAG_ORIENTATION, &facts.orientation);
    TIFFGetField(tif, TIFFTAG_BITSPERSAMPLE, &facts.bitsPerSample);
    TIFFGetField(tif, TIFFTAG_SAMPLESPERPIXEL, &facts.samplesPerPixel);
    TIFFGetField(tif, TIFFTAG_XRESOLUTION, &facts.xres);
    TIFFGetField(tif, TIFFTAG_YRESOLUTION, &facts.yres);
    // The array belongs to the open TIFF; without it each strip is listed with zero bytes.
    uint64_t* counts = nullptr;
    TIFFGetField(tif, TIFFTAG_STRIPBYTECOUNTS, &counts);
    for (uint32_t strip = 0; strip < TIFFNumberOfStrips(tif); ++strip) {
        facts.stripByteCounts.push_back(counts ? counts[strip] : 0);
        Bytes raw(counts ? counts[strip] : 0);
        // Fetches the stored bytes without decompressing them, so that tests can compare strips
        // byte for byte.
        TIFFReadRawStrip(tif, strip, raw.data(), static_cast<tmsize_t>(raw.size()));
        facts.strips.push_back(std::move(raw));
    }
    TIFFClose(tif);
    return facts;
}

std::filesystem::path ReferenceFiles() {
    std::filesystem::path folder = LK_TESTDATA_DIR;
    // valid1.pdf stands for the whole set; an empty path means that the reference files are not
    // there.
    return std::filesystem::exists(folder / "valid1.pdf") ? folder : std::filesystem::path();
}

// The outer index is the page, the inner one the strip. A file that the reader does not open gives
// an empty list, whereas a page without strips still has its entry.
std::vector<std::vector<Bytes>> StripsOf(const std::filesystem::path& path) {
    std::vector<std::vector<Bytes>> pages;
    MemorySource source{ReadFile(path)};
    pdfras_reader* reader = OpenMemory(source);
    if (!reader)
        return pages;
    for (int page = 0; page < pdfras_reader_page_count(reader); ++page) {
        pages.emplace_back();
        for (int strip = 0; strip < pdfras_reader_page_strip_count(reader, page); ++strip) {
            // The first call, without a buffer, gives the length; the second fills the bytes.
            Bytes bytes(pdfras_reader_read_raw_strip(reader, page, strip, nullptr, 0));
            pdfras_reader_read_raw_strip(reader, page, strip, reinterpret_cast<char*>(bytes.data()),
                                         bytes.size());
            pages.back().push_back(std::move(bytes));
        }
    }
    pdfras_reader_destroy(reader);
    return pages;
}
