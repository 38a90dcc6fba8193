// The numbers of the error texts of the PDF raster writer and splitter in the component's string
// table, and their loading in the user's UI language. The writer's texts are printf formats
// whose inserts a translation keeps in number and order; the splitter's text of each code has
// the code's own number.
#pragma once

#include "Platform/Base/Types.h"

enum ErrorTextId : UINT {
    IDS_OUTPUT_OPEN = 101,     // "%s": the output path
    IDS_ENCODER_CREATE = 102,  // "%i": the API level
    IDS_NO_DOCUMENT = 103,
    IDS_NO_ENCODER = 104,
    IDS_LATE_METADATA = 105,     // "%s": the information entry's name; "%i": ImageCounter
    IDS_OUTPUT_WRITE = 111,      // "%s": the output path
    IDS_IMAGE_LOAD = 114,        // "%s": the image path; "%i": the load status
    IDS_IMAGE_OPEN = 120,        // "%s": the image path; "%i": the system's error number
    IDS_OUT_OF_MEMORY = 121,     // "%s": the image path
    IDS_TAG_SIZE = 130,          // "%s": the tag's name, then the image path
    IDS_TAG_READ = 131,          // as 130, then "%i": the status
    IDS_NO_STRIP_OFFSETS = 138,  // "%s": the image path
    IDS_NO_STRIP_BYTE_COUNTS = 139,
    IDS_STRIP_COUNTS_DIFFER = 140,  // the two counts, then the image path
    IDS_STRIP_OUTSIDE = 141,        // the strip's index, then the image path
    IDS_RESOLUTION = 142,           // the image path, then its two resolutions
    IDS_CONVERSION = 150,           // "%s": JPEG or TIFF; the status; the exception code
    IDS_SPLIT_UNKNOWN = 4096,       // the splitter's text of a code outside its vocabulary
    // 4097 to 4116: the splitter's text of that code (SplitterErrors.h)
};

// The text of that number in the user's UI language (English where a language lacks it).
WString ErrorText(UINT id);
