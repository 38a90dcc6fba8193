// Tells, from a file's header alone, whether an image can go into the document as it is stored:
// a JPEG of one or three components, or a CCITT Group 4 TIFF that a PDF reader shows as the TIFF
// does. The imaging library decodes every pixel when it loads a file; these pages need none of
// them, so they are recognised first and never loaded. The facts read are those the imaging
// library reports for the same file.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Platform/Base/Types.h"

struct PassThroughImage {
    enum Kind { kJpeg, kG4 } kind;
    bool gray;  // a JPEG of one component
    uint32_t width, height;
    double xdpi, ydpi;  // 96 when the file has none
    // Group 4 only: where the strips lie.
    uint32_t rowsPerStrip;
    std::vector<uint32_t> stripOffsets, stripByteCounts;
};

// Null for any other file, and for one whose header cannot be read: the imaging library then
// takes it, with its own errors.
std::optional<PassThroughImage> ProbePassThrough(WStringView path);
