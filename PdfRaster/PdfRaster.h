// What the PDF/raster encoder and reader share: the API level a caller asks for and the error
// codes both report. Both sides are plain C functions over opaque handles; nothing throws.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The one API level there is; create calls refuse any other.
#define PDFRAS_API_LEVEL 1

// Error codes, as pdfras_encoder_error and pdfras_reader_error return them.
typedef enum pdfras_error {
    PDFRAS_OK = 0,
    PDFRAS_ERR_ARGUMENT = 1,     // a null handle or pointer, or a value out of range
    PDFRAS_ERR_SEQUENCE = 2,     // a call out of order (a strip outside a page, a second XMP, ...)
    PDFRAS_ERR_MEMORY = 3,       // an allocation failed
    PDFRAS_ERR_WRITE = 4,        // the output writer took fewer bytes than it was given
    PDFRAS_ERR_READ = 5,         // the read callback gave fewer bytes than the file holds
    PDFRAS_ERR_NOT_RASTER = 6,   // the source is not a PDF/raster file
    PDFRAS_ERR_SYNTAX = 7,       // the file is damaged: bad syntax, offset, length or reference
    PDFRAS_ERR_UNSUPPORTED = 8,  // a well-formed file using something PDF/raster does not allow
    PDFRAS_ERR_LIMIT = 9,        // a count, size or depth beyond what the reader or the format holds
} pdfras_error;

#ifdef __cplusplus
}
#endif
