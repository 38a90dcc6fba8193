// The status codes of the file conversions (ISDKConvert), which GetLastStatus answers with a
// text: 0 success, every failure negative.
#pragma once

#include "Platform/Base/Types.h"

enum OcrStatus : LONG {
    OCRSTATUS_OK = 0,
    OCRSTATUS_FAILED = -1,            // a failure of no kind below
    OCRSTATUS_NO_ENGINE = -2,         // the engine did not start
    OCRSTATUS_BAD_INPUT = -3,         // an input file is missing, empty, damaged or no image
    OCRSTATUS_NO_OUTPUT_FOLDER = -4,  // the output file's folder does not exist
    OCRSTATUS_NO_LANGUAGE = -5,       // a recognition language has no language pack
    OCRSTATUS_CANCELLED = -6,         // the host's cancel event was set
    OCRSTATUS_BAD_SETTINGS = -7,      // a stored preset name or language text cannot be used
    OCRSTATUS_WRITE_FAILED = -8,      // the output could not be written
    OCRSTATUS_BAD_TYPE = -9,          // the output type is not one the engine writes
    OCRSTATUS_NO_PDF_WRITER = -10,    // the PDF raster writer is not registered
};

// The status of a document run's or conversion's result.
OcrStatus StatusOf(HRESULT result);
