// The last error of the PDF raster writer: a numeric code and its text, which later successes
// never clear. The texts are the component's string table in the user's UI language
// (ErrorTexts.h), printf-formatted (in the "C" locale); the codes are the same in every language.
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

struct WriterError {
    LONG code = 0;
    WString text;

    // The text of that number formatted with the arguments (UTF-8 for a "%s").
    void Record(LONG newCode, UINT textId, ...);
    // A text as it stands: the splitter's, for an appended PDF/raster input.
    void Record(LONG newCode, WString newText);
};
