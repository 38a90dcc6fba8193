// The last error of the PDF raster writer: a numeric code and its text, which later successes
// never clear, and the bounded printf-style formatting of the texts (in the "C" locale).
#pragma once

#include <string>

#include "Platform/Base/Types.h"

// Codes of the writer; the image preparation adds -14 to -51 and the splitter's -60.
enum WriterErrorCode : LONG {
    kOutputOpen = -1,
    kEncoderCreate = -2,
    kNoDocument = -3,
    kNoEncoder = -4,
    kLateCreator = -5,  // then Author -6, Title -7, Subject -8, Keywords -9
    kLateProducer = -10,
    kOutputWrite = -11,
    kImageLoad = -14,
    kImageOpen = -20,
    kOutOfMemory = -21,
    kCompressionRead = -30,
    kCompressionSize = -31,
    kRowsPerStripRead = -32,
    kRowsPerStripSize = -33,
    kStripOffsetsRead = -34,
    kStripOffsetsSize = -35,
    kStripByteCountsRead = -36,
    kStripByteCountsSize = -37,
    kNoStripOffsets = -38,
    kNoStripByteCounts = -39,
    kStripCountsDiffer = -40,
    kStripOutsideFile = -41,
    kResolution = -42,
    kJpegSave = -50,
    kTiffSave = -51,
    kAppendFailed = -60,
};

// printf into a string of whatever length the text needs.
std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

struct WriterError {
    LONG code = 0;
    WString text;

    void Record(LONG newCode, const std::string& utf8Text);
};
