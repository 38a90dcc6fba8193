// The PDF/raster reader over bytes in memory: recognise, open, and ask every page and strip for
// everything the reader tells, reading each strip's bytes.
#include <cstdint>
#include <cstring>
#include <vector>

#include "PdfRaster/Reader.h"

namespace {

struct Source {
    // Borrowed from the fuzzer's input, not owned, so Close has nothing to free.
    const uint8_t* data;
    size_t size;
};

size_t Read(void* source, uint64_t offset, char* buffer, size_t length) {
    auto* s = static_cast<Source*>(source);
    // Keeps the subtraction below from wrapping. With 10 bytes of data, a read of 4 at offset 8
    // gives 2, and one at offset 10 gives 0.
    if (offset > s->size)
        return 0;
    size_t n = std::min<uint64_t>(length, s->size - offset);
    std::memcpy(buffer, s->data + offset, n);
    return n;
}

uint64_t Size(void* source) {
    return static_cast<Source*>(source)->size;
}

void Close(void*) {}

// Pages and strips beyond these are not visited: a small input can claim millions.
constexpr int kMaxPages = 64;
constexpr int kMaxStrips = 64;
// 64 MiB, checked against the size a strip reports before the buffer grows to match it.
constexpr size_t kMaxStripBytes = 64u << 20;

void VisitPage(pdfras_reader* reader, int page, std::vector<char>& buffer) {
    pdfras_reader_page_pixel_format(reader, page);
    pdfras_reader_page_bits_per_component(reader, page);
    pdfras_reader_page_width(reader, page);
    pdfras_reader_page_height(reader, page);
    pdfras_reader_page_rotation(reader, page);
    pdfras_reader_page_horizontal_dpi(reader, page);
    pdfras_reader_page_vertical_dpi(reader, page);
    size_t max = pdfras_reader_page_max_strip_size(reader, page);
    int strips = std::min(pdfras_reader_page_strip_count(reader, page), kMaxStrips);
    for (int strip = 0; strip < strips; ++strip) {
        pdfras_reader_strip_height(reader, page, strip);
        pdfras_reader_strip_compression(reader, page, strip);
        // With a null buffer the call serves only to get the strip's size, which decides the
        // allocation.
        size_t size = pdfras_reader_read_raw_strip(reader, page, strip, nullptr, 0);
        if (size == 0 || size > kMaxStripBytes)
            continue;
        buffer.resize(size);
        pdfras_reader_read_raw_strip(reader, page, strip, buffer.data(), buffer.size());
        // Reads again with room to spare: a 100-byte strip on a page whose maximum is 400 is read
        // into 100 bytes, then into 400.
        if (max && max < kMaxStripBytes && size <= max) {
            buffer.resize(max);
            pdfras_reader_read_raw_strip(reader, page, strip, buffer.data(), buffer.size());
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Source source{data, size};
    pdfras_reader* reader = pdfras_reader_create(PDFRAS_API_LEVEL, Read, Size, Close);
    if (!reader)
        return 0;
    pdfras_reader_recognize_source(reader, &source);
    // The result of recognition is ignored, so opening is also tried on input that was not
    // recognised.
    if (pdfras_reader_open(reader, &source)) {
        std::vector<char> buffer;
        int pages = std::min(pdfras_reader_page_count(reader), kMaxPages);
        for (int page = 0; page < pages; ++page)
            VisitPage(reader, page, buffer);
        pdfras_reader_error_text(reader);
    }
    // Reached whether or not the open succeeded, and while source is still in scope.
    pdfras_reader_destroy(reader);
    return 0;
}
