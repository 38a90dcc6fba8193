// The TIFF files of the splitter: a big-endian baseline TIFF around strip bytes that are copied
// as they are (CCITT Group 4 or uncompressed rows). The file is the 8-byte header, the strip
// bytes, and a trailer holding the resolutions, the texts and the one IFD.
#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

#include "PdfRaster/Reader.h"

struct SplitTiffPage {
    pdfras_read_pixelformat format;
    bool g4;  // CCITT Group 4 data, else uncompressed rows
    uint32_t width;
    uint32_t height;
    double xdpi, ydpi;
    int rotation;             // degrees, any value
    uint32_t stripByteCount;  // as StripByteCounts declares it
};

// The header for n bytes of strips.
std::vector<uint8_t> SplitTiffHeader(const SplitTiffPage& page, uint32_t n);
// What follows n bytes of strips: a pad byte when n is odd, then the IFD's values and the IFD.
// now gives the DateTime text, in local time.
std::vector<uint8_t> SplitTiffTrailer(const SplitTiffPage& page, uint32_t n, std::time_t now);

// TIFF Orientation for a clockwise display rotation.
uint16_t SplitTiffOrientation(int rotation);
