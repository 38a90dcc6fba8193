// The PDF/raster encoder: writes a PDF/raster 1.0 document page by page, strip by strip,
// through the caller's output writer, as the pages come. It never decodes image data: JPEG and
// CCITT Group 4 strips go into the file byte for byte as they are given.
//
// Order of calls: create; any of the info setters, write_document_xmp; then per page
// set_resolution (and set_rotation), start_page, set_pixelformat, set_compression,
// write_strip once per strip, end_page; finally end_document and destroy. Every call returns
// non-zero on success and 0 on failure; pdfras_encoder_error tells why. A write that the output
// writer does not take whole puts the encoder in a failed state: every later call fails, and
// end_document reports it.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "PdfRaster/PdfRaster.h"

#ifdef __cplusplus
extern "C" {
#endif

// Pixel formats of a page, as the encoder numbers them.
typedef enum pdfras_pixelformat {
    PDFRAS_BITONAL = 0,  // 1 bit per pixel, 0 is black
    PDFRAS_GRAY8 = 1,
    PDFRAS_GRAY16 = 2,  // big-endian samples
    PDFRAS_RGB24 = 3,
    PDFRAS_RGB48 = 4,  // big-endian samples
} pdfras_pixelformat;

// Compressions of a strip, as the encoder numbers them.
typedef enum pdfras_compression {
    PDFRAS_UNCOMPRESSED = 0,  // rows of whole bytes, each row padded to a byte boundary
    PDFRAS_JPEG = 1,          // a complete JPEG (baseline or progressive) per strip
    PDFRAS_CCITTG4 = 2,       // CCITT Group 4 (T.6) data, 0 bits black; bitonal pages only
} pdfras_compression;

// The operating-system record: what the encoder uses for memory and output. allocate, free and
// writeout are required; report and fill may be null.
typedef struct pdfras_os {
    void* (*allocate)(size_t bytes);
    void (*free)(void* block);  // must accept null
    // Told of every error as it happens, with its code and a text; may be null.
    void (*report)(int code, const char* message);
    // Writes count bytes starting at data + offset to the output and returns how many it
    // wrote. Anything short of count is a failed write.
    size_t (*writeout)(const uint8_t* data, size_t offset, size_t count, void* cookie);
    void* writeoutcookie;
    void* (*fill)(void* block, int value, size_t bytes);  // memset when null
} pdfras_os;

typedef struct pdfras_encoder pdfras_encoder;

// An encoder at the given API level (PDFRAS_API_LEVEL), or null for another level, a record
// without its required callbacks, or no memory. The record is copied.
pdfras_encoder* pdfras_encoder_create(int api_level, const pdfras_os* os);

// Document information entries, from UTF-8 text (malformed sequences become U+FFFD). Each may
// be set until end_document; a later call replaces the earlier text.
int pdfras_encoder_set_creator(pdfras_encoder* enc, const char* text);
int pdfras_encoder_set_author(pdfras_encoder* enc, const char* text);
int pdfras_encoder_set_title(pdfras_encoder* enc, const char* text);
int pdfras_encoder_set_subject(pdfras_encoder* enc, const char* text);
int pdfras_encoder_set_keywords(pdfras_encoder* enc, const char* text);
int pdfras_encoder_set_producer(pdfras_encoder* enc, const char* text);

// The moment the encoder was created (seconds since 1970-01-01 UTC); the document's
// CreationDate and ModDate are this moment in local time. -1 for a null handle.
int64_t pdfras_encoder_get_creation_date(const pdfras_encoder* enc);

// The document's unique identifier as an XMP DocumentID ("uuid:" and 36 characters); the
// trailer's /ID holds the same 16 bytes. Valid while the encoder lives; null for a null handle.
const char* pdfras_encoder_get_document_id(const pdfras_encoder* enc);

// The document XMP packet (UTF-8 XML), written as the catalog's /Metadata stream, once per
// document. Without it end_document writes a minimal packet of its own.
int pdfras_encoder_write_document_xmp(pdfras_encoder* enc, const char* xmp);

// Resolution in pixels per inch for the pages that follow (default 300 x 300); the page's
// MediaBox is its pixel size x 72 / resolution. Taken when the page ends.
int pdfras_encoder_set_resolution(pdfras_encoder* enc, double xdpi, double ydpi);
// Clockwise display rotation of the pages that follow: a multiple of 90 (default 0).
int pdfras_encoder_set_rotation(pdfras_encoder* enc, int degrees);

// Starts a page of the given width in pixels. Its pixel format and compression start as
// bitonal and uncompressed.
int pdfras_encoder_start_page(pdfras_encoder* enc, int width);
// The page's pixel format; only before its first strip.
int pdfras_encoder_set_pixelformat(pdfras_encoder* enc, pdfras_pixelformat format);
// The compression of the strips that follow on this page.
int pdfras_encoder_set_compression(pdfras_encoder* enc, pdfras_compression compression);
// Appends a strip of rows pixel rows to the page, from the top down. Uncompressed strips must
// hold exactly rows x the row size in bytes.
int pdfras_encoder_write_strip(pdfras_encoder* enc, int rows, const uint8_t* data, size_t bytes);
// Ends the page. A page without strips is refused and left out of the document.
int pdfras_encoder_end_page(pdfras_encoder* enc);
// Leaves the current page out of the document (its strips stay in the file, unused).
int pdfras_encoder_discard_page(pdfras_encoder* enc);

// Ends the current page if it has strips, then writes the rest of the document. Succeeds only
// when every byte of the document reached the output writer.
int pdfras_encoder_end_document(pdfras_encoder* enc);
// Frees the encoder (null is fine). It writes nothing: a document not ended stays unfinished.
void pdfras_encoder_destroy(pdfras_encoder* enc);

// The code and text of the last error (PDFRAS_OK and "" when none). A failed write is never
// cleared by a later success.
int pdfras_encoder_error(const pdfras_encoder* enc);
const char* pdfras_encoder_error_text(const pdfras_encoder* enc);

#ifdef __cplusplus
}
#endif
