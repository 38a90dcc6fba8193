// The PDF/raster reader: recognises PDF/raster 1.0 files, tells their pages' and strips'
// properties and hands out each strip's bytes as they are stored (JPEG, CCITT Group 4 or
// uncompressed rows). Every size, offset and count in the file is checked before use: a damaged
// file gives an error, never a read outside the file or a buffer.
//
// Pages and strips are counted from 0. Calls that fail return 0 (or -1 for the page count and
// 0.0 for the resolutions); pdfras_reader_error tells why.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "PdfRaster/PdfRaster.h"

#ifdef __cplusplus
extern "C" {
#endif

// Pixel formats of a page, as the reader numbers them (0 for a failure).
typedef enum pdfras_read_pixelformat {
    PDFRAS_READ_BITONAL = 1,
    PDFRAS_READ_GRAY8 = 2,
    PDFRAS_READ_GRAY16 = 3,
    PDFRAS_READ_RGB24 = 4,
    PDFRAS_READ_RGB48 = 5,
} pdfras_read_pixelformat;

// Compressions of a strip, as the reader numbers them (0 for a failure).
typedef enum pdfras_read_compression {
    PDFRAS_READ_UNCOMPRESSED = 1,
    PDFRAS_READ_JPEG = 2,
    PDFRAS_READ_CCITTG4 = 3,
} pdfras_read_compression;

// Reads up to length bytes at offset from the start of the source into buffer and returns how
// many it read (0 when it cannot seek there).
typedef size_t (*pdfras_read_fn)(void* source, uint64_t offset, char* buffer, size_t length);
// The size of the source in bytes.
typedef uint64_t (*pdfras_size_fn)(void* source);
// Closes the source.
typedef void (*pdfras_close_fn)(void* source);

typedef struct pdfras_reader pdfras_reader;

// A reader at the given API level (PDFRAS_API_LEVEL), or null for another level, a missing
// callback or no memory.
pdfras_reader* pdfras_reader_create(int api_level, pdfras_read_fn read, pdfras_size_fn size,
                                    pdfras_close_fn close);
void pdfras_reader_destroy(pdfras_reader* reader);  // closes an open source first; null is fine

// 1 when the source looks like a PDF/raster file (its header, its PDF/raster comment before
// startxref and its end-of-file marker), else 0 with the error PDFRAS_ERR_NOT_RASTER. Leaves the
// source to the caller.
int pdfras_reader_recognize_source(pdfras_reader* reader, void* source);

// Opens the source: its cross-reference table, trailer, catalog and page tree. On success the
// reader owns the source and closes it on close or destroy; on failure the caller keeps it.
int pdfras_reader_open(pdfras_reader* reader, void* source);
// Closes the open source (through the close callback); 0 when none is open.
int pdfras_reader_close(pdfras_reader* reader);

int pdfras_reader_page_count(pdfras_reader* reader);  // -1 when no source is open

// Page properties. A page's strips are checked the first time any of these is asked of it.
int pdfras_reader_page_strip_count(pdfras_reader* reader, int page);
size_t pdfras_reader_page_max_strip_size(pdfras_reader* reader, int page);
pdfras_read_pixelformat pdfras_reader_page_pixel_format(pdfras_reader* reader, int page);
int pdfras_reader_page_bits_per_component(pdfras_reader* reader, int page);
int pdfras_reader_page_width(pdfras_reader* reader, int page);
int pdfras_reader_page_height(pdfras_reader* reader, int page);    // the sum of its strips' heights
int pdfras_reader_page_rotation(pdfras_reader* reader, int page);  // 0, 90, 180 or 270
double pdfras_reader_page_horizontal_dpi(pdfras_reader* reader, int page);
double pdfras_reader_page_vertical_dpi(pdfras_reader* reader, int page);

// Strip properties.
int pdfras_reader_strip_height(pdfras_reader* reader, int page, int strip);
pdfras_read_compression pdfras_reader_strip_compression(pdfras_reader* reader, int page, int strip);

// Copies the strip's stored bytes into buffer and returns their count; with a null buffer
// returns only the count. 0 (and nothing copied) when bufsize is smaller than the strip.
size_t pdfras_reader_read_raw_strip(pdfras_reader* reader, int page, int strip, char* buffer, size_t bufsize);

// The code and text of the last error (PDFRAS_OK and "" when none).
int pdfras_reader_error(const pdfras_reader* reader);
const char* pdfras_reader_error_text(const pdfras_reader* reader);

#ifdef __cplusplus
}
#endif
