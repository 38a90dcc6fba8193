/*
 * Puts a C interface over Document and ByteSource. A call passes its work as a lambda to Guarded,
 * which runs it on the reader and turns a thrown failure into the error kept in the reader and a
 * plain return value. The lambdas reach a page or strip through Open, Page and Strip, which check
 * that a source is open and that the number is in range before anything is looked up. A reader is
 * created, opened, queried and closed, and may then open another source; opening and closing set
 * and clear source, bytes and document together.
 */
#include "PdfRaster/Reader.h"

#include <exception>
#include <memory>
#include <new>
#include <string>

#include "PdfRaster/ByteSource.h"
#include "PdfRaster/Document.h"
#include "PdfRaster/ReadFailure.h"

using namespace pdfraster;

struct pdfras_reader {
    pdfras_read_fn read = nullptr;
    pdfras_size_fn size = nullptr;
    pdfras_close_fn close = nullptr;
    void* source = nullptr;  // the open source, owned
    // Declared ahead of document, so that when a reader is deleted the document goes first and the
    // bytes it was built from go after it.
    std::unique_ptr<ByteSource> bytes;
    std::unique_ptr<Document> document;
    // Success does not reset this: it keeps the code of the latest failure, so it tells something
    // only after a call has returned its failure value.
    int error = PDFRAS_OK;
    std::string errorText;

    Document& Open() const {
        if (!document)
            ThrowRead(PDFRAS_ERR_SEQUENCE, "no source is open");
        return *document;
    }
    // With 5 pages, 0 to 4 pass; -1 and 5 throw an argument error. Without an open source the
    // sequence error from Open comes first.
    const PageInfo& Page(int page) const {
        Document& doc = Open();
        if (page < 0 || page >= doc.PageCount())
            ThrowRead(PDFRAS_ERR_ARGUMENT, "there is no page %d", page);
        return doc.Page(page);
    }
    const StripInfo& Strip(int page, int strip) const {
        const PageInfo& info = Page(page);
        // The sign is tested before the cast, so the cast only ever sees a number that size_t can
        // hold.
        if (strip < 0 || static_cast<size_t>(strip) >= info.strips.size())
            ThrowRead(PDFRAS_ERR_ARGUMENT, "page %d has no strip %d", page, strip);
        return info.strips[static_cast<size_t>(strip)];
    }
};

namespace {

// Runs one API call, turning what it throws into the reader's error and the failure value.
template <class Result, class Body>
Result Guarded(pdfras_reader* reader, Result failed, Body&& body) {
    // Without a reader there is nowhere to keep an error, so the caller gets just the failure
    // value.
    if (!reader)
        return failed;
    try {
        return body(*reader);
    } catch (const ReadFailure& failure) {
        reader->error = failure.code;
        reader->errorText = failure.text;
    } catch (const std::exception&) {  // no memory, or a container beyond its size
        reader->error = PDFRAS_ERR_MEMORY;
        reader->errorText = "out of memory";
    }
    return failed;
}

// The source's bytes, once they look like a PDF/raster file.
std::unique_ptr<ByteSource> RasterBytes(const pdfras_reader& reader, void* source) {
    if (!source)
        ThrowRead(PDFRAS_ERR_ARGUMENT, "no source");
    // The size callback is called here, once for each attempt, after the null check above.
    auto bytes = std::make_unique<ByteSource>(reader.read, source, reader.size(source));
    if (!LooksLikeRaster(*bytes))
        ThrowRead(PDFRAS_ERR_NOT_RASTER, "the source is not a PDF/raster file");
    return bytes;
}

}  // namespace

extern "C" {

pdfras_reader* pdfras_reader_create(int api_level, pdfras_read_fn read, pdfras_size_fn size,
                                    pdfras_close_fn close) {
    if (api_level != PDFRAS_API_LEVEL || !read || !size || !close)
        return nullptr;
    pdfras_reader* reader = new (std::nothrow) pdfras_reader;
    if (reader) {
        reader->read = read;
        reader->size = size;
        reader->close = close;
    }
    return reader;
}

void pdfras_reader_destroy(pdfras_reader* reader) {
    if (reader && reader->source)
        pdfras_reader_close(reader);
    delete reader;
}

int pdfras_reader_recognize_source(pdfras_reader* reader, void* source) {
    return Guarded(reader, 0, [&](pdfras_reader& r) {
        RasterBytes(r, source);
        return 1;
    });
}

int pdfras_reader_open(pdfras_reader* reader, void* source) {
    return Guarded(reader, 0, [&](pdfras_reader& r) {
        // Refused before the new source is touched, so the one already open stays usable.
        if (r.source)
            ThrowRead(PDFRAS_ERR_SEQUENCE, "a source is already open");
        std::unique_ptr<ByteSource> bytes = RasterBytes(r, source);
        // Nothing in the reader changes until the document has been built. If that throws, the
        // local bytes are freed, the reader stays closed and the source remains the caller's.
        // Moving the pointer afterwards leaves the ByteSource at the same address.
        r.document = std::make_unique<Document>(*bytes);
        r.bytes = std::move(bytes);
        r.source = source;
        return 1;
    });
}

int pdfras_reader_close(pdfras_reader* reader) {
    return Guarded(reader, 0, [](pdfras_reader& r) {
        if (!r.source)
            ThrowRead(PDFRAS_ERR_SEQUENCE, "no source is open");
        // Goes in the reverse order of opening: the document, then the bytes, and last the source
        // that they read from.
        r.document.reset();
        r.bytes.reset();
        r.close(r.source);
        r.source = nullptr;
        return 1;
    });
}

int pdfras_reader_page_count(pdfras_reader* reader) {
    // Fails with -1, because 0 is a valid count for a file without pages.
    return Guarded(reader, -1, [](pdfras_reader& r) { return r.Open().PageCount(); });
}

int pdfras_reader_page_strip_count(pdfras_reader* reader, int page) {
    return Guarded(reader, 0, [&](pdfras_reader& r) { return static_cast<int>(r.Page(page).strips.size()); });
}

size_t pdfras_reader_page_max_strip_size(pdfras_reader* reader, int page) {
    return Guarded(reader, size_t{0},
                   [&](pdfras_reader& r) { return static_cast<size_t>(r.Page(page).maxStripSize); });
}

pdfras_read_pixelformat pdfras_reader_page_pixel_format(pdfras_reader* reader, int page) {
    // The empty braces give the value 0, which is none of the enumerators.
    return Guarded(reader, pdfras_read_pixelformat{}, [&](pdfras_reader& r) { return r.Page(page).format; });
}

int pdfras_reader_page_bits_per_component(pdfras_reader* reader, int page) {
    return Guarded(reader, 0, [&](pdfras_reader& r) { return r.Page(page).bits; });
}

int pdfras_reader_page_width(pdfras_reader* reader, int page) {
    return Guarded(reader, 0, [&](pdfras_reader& r) { return r.Page(page).width; });
}

int pdfras_reader_page_height(pdfras_reader* reader, int page) {
    return Guarded(reader, 0, [&](pdfras_reader& r) { return r.Page(page).height; });
}

int pdfras_reader_page_rotation(pdfras_reader* reader, int page) {
    return Guarded(reader, 0, [&](pdfras_reader& r) { return r.Page(page).rotation; });
}

double pdfras_reader_page_horizontal_dpi(pdfras_reader* reader, int page) {
    return Guarded(reader, 0.0, [&](pdfras_reader& r) { return r.Page(page).xdpi; });
}

double pdfras_reader_page_vertical_dpi(pdfras_reader* reader, int page) {
    return Guarded(reader, 0.0, [&](pdfras_reader& r) { return r.Page(page).ydpi; });
}

int pdfras_reader_strip_height(pdfras_reader* reader, int page, int strip) {
    return Guarded(reader, 0, [&](pdfras_reader& r) { return r.Strip(page, strip).height; });
}

pdfras_read_compression pdfras_reader_strip_compression(pdfras_reader* reader, int page, int strip) {
    return Guarded(reader, pdfras_read_compression{},
                   [&](pdfras_reader& r) { return r.Strip(page, strip).compression; });
}

size_t pdfras_reader_read_raw_strip(pdfras_reader* reader, int page, int strip, char* buffer,
                                    size_t bufsize) {
    return Guarded(reader, size_t{0}, [&](pdfras_reader& r) {
        const StripInfo& info = r.Strip(page, strip);
        size_t length = static_cast<size_t>(info.length);
        // Tested before bufsize, so that a caller can ask for the length with a null buffer and a
        // size of 0, then allocate and call again.
        if (!buffer)
            return length;
        if (bufsize < length)
            ThrowRead(PDFRAS_ERR_ARGUMENT, "a buffer of %zu bytes for a strip of %zu", bufsize, length);
        r.bytes->Read(info.offset, buffer, length);
        return length;
    });
}

int pdfras_reader_error(const pdfras_reader* reader) {
    return reader ? reader->error : PDFRAS_ERR_ARGUMENT;
}

const char* pdfras_reader_error_text(const pdfras_reader* reader) {
    // The text belongs to the reader: a later failure overwrites it and destroying the reader
    // frees it, so a caller that keeps it must copy it.
    return reader ? reader->errorText.c_str() : "no reader";
}

}  // extern "C"
