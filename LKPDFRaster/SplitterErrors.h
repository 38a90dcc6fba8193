// The error vocabulary of the PDF/raster splitter: codes 4097 to 4116 and their texts.
#pragma once

#include "Platform/Base/Types.h"

enum SplitterError : LONG {
    kSplitArguments = 4097,
    kSplitInputMissing = 4098,
    kSplitAppendOpen = 4099,
    kSplitReaderCreate = 4100,
    kSplitNotRaster = 4101,
    kSplitReaderOpen = 4102,
    kSplitReaderClose = 4103,
    kSplitPageCount = 4104,
    kSplitPageNumber = 4105,
    kSplitPixelFormat = 4106,
    kSplitFileClose = 4107,
    kSplitBitsPerComponent = 4108,
    kSplitWidth = 4109,
    kSplitHeight = 4110,
    kSplitStripCount = 4111,
    kSplitMaxStripSize = 4112,
    kSplitCompression = 4113,
    kSplitWrite = 4114,
    kSplitInputOpen = 4115,
    kSplitOutputOpen = 4116,
};

// The text of a code in the user's UI language (ErrorTexts.h): empty for 0, "unknown error"
// for a code outside the vocabulary.
WString SplitterErrorText(LONG code);
