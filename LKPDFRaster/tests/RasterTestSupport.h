// What the LKPDFRaster tests share beyond the PdfRaster test support: Windows paths for test
// files, PDF/raster files written straight through the encoder, image files of every kind the
// writer takes, and what libtiff reads in a TIFF.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "PdfRaster/tests/TestSupport.h"
#include "Platform/Base/Types.h"

// The Windows path of a native file (through the drive map: Z: is /).
WString WinPath(const std::filesystem::path& native);

// A PDF/raster file of the given pages.
void WriteRasterFile(const std::filesystem::path& path, const std::vector<TestPage>& pages);

// A bitonal TIFF of a test pattern as libtiff writes it.
struct TiffSpec {
    uint32_t width = 64;
    uint32_t height = 60;
    uint32_t rowsPerStrip = 0xFFFFFFFF;  // one strip
    uint16_t compression = 4;            // CCITT Group 4; 3 Group 3, 1 none
    uint16_t photometric = 0;            // WhiteIsZero
    uint16_t fillOrder = 1;
    float dpi = 200;
    bool text = false;      // lines of letter-like strokes inside margins, as a typed page; else stripes
    bool blank = false;     // every pixel white
    uint32_t tileSize = 0;  // square tiles of this side (a multiple of 16) in place of strips
};
void WriteBitonalTiff(const std::filesystem::path& path, const TiffSpec& spec);

// The JPEG with an EXIF block (APP1) after its start marker, stating XResolution and
// YResolution as dpi / 1 in the unit given (2 inch, 3 centimetre), in either byte order.
Bytes WithExifResolution(const Bytes& jpeg, uint32_t dpi, uint16_t unit, bool bigEndian);

// A PNG: 1-bit with a two-colour palette (first entry white when whiteFirst), or 8-bit RGB.
void WriteBitonalPng(const std::filesystem::path& path, uint32_t width, uint32_t height, bool whiteFirst);
void WriteRgbPng(const std::filesystem::path& path, uint32_t width, uint32_t height);
// The pixels of a gray PNG of 1 or 8 bits, one byte each (0 black, 255 white); empty when unreadable.
Bytes ReadGrayPng(const std::filesystem::path& path);

// What libtiff reads in a TIFF's first directory.
struct TiffFacts {
    bool opened = false;
    uint32_t width = 0, height = 0, rowsPerStrip = 0;
    uint16_t compression = 0, photometric = 0, orientation = 0, bitsPerSample = 0, samplesPerPixel = 0;
    float xres = 0, yres = 0;
    std::vector<Bytes> strips;  // raw, as stored
    std::vector<uint64_t> stripByteCounts;
};
TiffFacts ReadTiff(const std::filesystem::path& path);

// The folder of the reference PDF/raster files kept beside the repository; empty when absent.
std::filesystem::path ReferenceFiles();

// Every page's strips of a PDF/raster file, as the reader gives them; empty when it cannot open.
std::vector<std::vector<Bytes>> StripsOf(const std::filesystem::path& path);
