/*
 * Copies the pages of one PDF/raster file out as image files or into an encoder's document, moving
 * strip bytes without decoding them. Run opens the reader and hands ForEachPage the handler for
 * the mode; for each page ParsePage checks the facts and sizes the shared strip buffer, then the
 * handler has ReadStrip fill that buffer strip by strip. The order matters: a handler may rely on
 * its page having been checked and on the buffer being large enough. Failures are thrown from
 * whatever depth they occur at and end in Run, which turns them into a code and a text.
 */
#include "LKPDFRaster/PDFRasterSplitter.h"

#include <cstdio>
#include <ctime>
#include <limits>
#include <string>
#include <utility>

#include "LKPDFRaster/SplitTiff.h"
#include "LKPDFRaster/SplitterErrors.h"
#include "PdfRaster/FileSource.h"
#include "Platform/Base/Text.h"
#include "Platform/Files/FileIo.h"
#include "Platform/Files/FolderIndex.h"
#include "Platform/Files/Replacement.h"

namespace {

// Raised inside the splitter and caught at the edge of Run.
struct SplitFailure {
    LONG code;
};

// Unwinds through the handlers, so they need no result codes; an OutputFile destroyed on the way
// has not been committed.
[[noreturn]] void Fail(LONG code) {
    throw SplitFailure{code};
}

// One image file being written, beside its name until it is whole; every short write and a
// failed close raise their codes, and a file that fails takes no name.
class OutputFile {
  public:
    explicit OutputFile(const WString& path) {
        if (file_.Open(path) != ERROR_SUCCESS)
            Fail(kSplitOutputOpen);
    }

    void Write(const void* data, size_t count) {
        // Zero bytes count as a failure too: callers pass ReadStrip's result straight in, so a
        // strip that yields nothing raises kSplitWrite.
        if (count == 0 || std::fwrite(data, 1, count, file_.Stream()) != count)
            Fail(kSplitWrite);
    }
    void Close() {
        if (file_.Commit() != ERROR_SUCCESS)
            Fail(kSplitFileClose);
    }

  private:
    lk::FileReplacement file_;
};

WString Decimal(int value, const char* format) {
    // Sixteen characters hold every 32-bit int with its sign. "%04d" turns 7 into "0007", and
    // numbers above 9999 simply grow longer.
    char text[16];
    std::snprintf(text, sizeof text, format, value);
    return Utf8ToWide(text);
}

WString StripSuffix(int strip) {
    return u"-strip" + Decimal(strip, "%d");
}

// The bytes of uncompressed rows of a page.
uint64_t UncompressedSize(pdfras_read_pixelformat format, uint64_t width, uint64_t height) {
    // Bitonal rows are padded to whole bytes: a width of 1700 gives (1700 + 7) / 8 = 213 bytes a
    // row, so 2200 rows take 468600.
    switch (format) {
        case PDFRAS_READ_BITONAL:
            return height * ((width + 7) / 8);
        case PDFRAS_READ_GRAY8:
            return width * height;
        case PDFRAS_READ_GRAY16:
            return 2 * width * height;
        case PDFRAS_READ_RGB24:
            return 3 * width * height;
        default:
            // Leaves 48-bit RGB, three components of two bytes each; ParsePage has refused formats
            // outside the range.
            return 6 * width * height;
    }
}

// The encoder's numbers for the reader's pixel formats and compressions, which it counts from 1.
constexpr pdfras_pixelformat kEncoderFormats[] = {PDFRAS_BITONAL, PDFRAS_GRAY8, PDFRAS_GRAY16, PDFRAS_RGB24,
                                                  PDFRAS_RGB48};
// Both tables are indexed with the reader's value minus 1, so their order must follow the reader's
// enumeration; ParsePage's range checks keep the index inside them.
constexpr pdfras_compression kEncoderCompressions[] = {PDFRAS_UNCOMPRESSED, PDFRAS_JPEG, PDFRAS_CCITTG4};

}  // namespace

// Leaves encoder_ null, which Run takes as split mode.
CPDFRasterSplitter::CPDFRasterSplitter(WString inputPath, WString outputFolder)
    : inputPath_(std::move(inputPath)), outputFolder_(std::move(outputFolder)) {}

CPDFRasterSplitter::CPDFRasterSplitter(WString inputPath, pdfras_encoder* encoder)
    : inputPath_(std::move(inputPath)), encoder_(encoder) {}

CPDFRasterSplitter::~CPDFRasterSplitter() {
    pdfras_reader_destroy(reader_);
    // Still set only when OpenReader failed before the reader took the file over; in other cases
    // the reader closes it, and closing it here as well would be a second close.
    if (input_)
        std::fclose(input_);
}

bool CPDFRasterSplitter::Run() {
    // One look at the output folder for all the pages, however many it holds.
    lk::FolderIndexScope names;
    try {
        OpenReader();
        ForEachPage(encoder_ ? &CPDFRasterSplitter::AppendPage : &CPDFRasterSplitter::SplitPage);
        // Inside the try, so a failed close makes the run fail even though all pages have been
        // handled.
        CloseReader();
        return true;
    } catch (const SplitFailure& failure) {
        errorCode_ = failure.code;
        errorText_ = SplitterErrorText(failure.code);
        return false;
    }
}

void CPDFRasterSplitter::OpenReader() {
    input_ = _wfopen(inputPath_.c_str(), u"rb");
    if (!input_)
        Fail(kSplitInputOpen);
    reader_ = pdfras_reader_create(PDFRAS_API_LEVEL, pdfraster::ReadFileSource, pdfraster::FileSourceSize,
                                   pdfraster::CloseFileSource);
    if (!reader_)
        Fail(kSplitReaderCreate);
    // Asked before opening, so a file of another kind gets its own code instead of a general open
    // failure.
    if (pdfras_reader_recognize_source(reader_, input_) != 1)
        Fail(kSplitNotRaster);
    if (!pdfras_reader_open(reader_, input_))
        Fail(kSplitReaderOpen);
    input_ = nullptr;  // the reader closes it now
}

void CPDFRasterSplitter::CloseReader() {
    bool closed = pdfras_reader_close(reader_) != 0;
    // Destroyed before the result is judged, and the member is cleared, so the destructor does not
    // destroy it again when Fail throws.
    pdfras_reader_destroy(std::exchange(reader_, nullptr));
    if (!closed)
        Fail(kSplitReaderClose);
}

void CPDFRasterSplitter::ForEachPage(void (CPDFRasterSplitter::*handle)(const Page&, int)) {
    // A file without pages has nothing to give: refused like one whose count cannot be read.
    int count = pdfras_reader_page_count(reader_);
    if (count <= 0)
        Fail(kSplitPageCount);
    // Parsing and handling alternate because the strip buffer is sized for the page that is
    // handled next.
    for (int number = 1; number <= count; ++number)
        (this->*handle)(ParsePage(number), number);
}

// Takes the 1-based page number, while the reader counts from 0. The handlers use the checked
// facts as table indexes and factors without testing them again.
CPDFRasterSplitter::Page CPDFRasterSplitter::ParsePage(int number) {
    int count = pdfras_reader_page_count(reader_);
    if (count < 0)
        Fail(kSplitPageCount);
    if (number > count)
        Fail(kSplitPageNumber);
    int index = number - 1;
    Page page{};
    page.stripCount = pdfras_reader_page_strip_count(reader_, index);
    if (page.stripCount <= 0)
        Fail(kSplitStripCount);
    page.maxStripSize = pdfras_reader_page_max_strip_size(reader_, index);
    if (page.maxStripSize == 0)
        Fail(kSplitMaxStripSize);
    page.format = pdfras_reader_page_pixel_format(reader_, index);
    if (page.format < PDFRAS_READ_BITONAL || page.format > PDFRAS_READ_RGB48)
        Fail(kSplitPixelFormat);
    page.bits = pdfras_reader_page_bits_per_component(reader_, index);
    if (page.bits != 1 && page.bits != 8 && page.bits != 16)
        Fail(kSplitBitsPerComponent);
    page.width = pdfras_reader_page_width(reader_, index);
    if (page.width <= 0)
        Fail(kSplitWidth);
    // Summed in 64 bits, so many tall strips cannot wrap before the range check. One strip without
    // rows sets the sum to 0, which the same check refuses.
    int64_t height = 0;
    for (int strip = 0; strip < page.stripCount; ++strip) {
        int rows = pdfras_reader_strip_height(reader_, index, strip);
        if (rows <= 0) {
            height = 0;
            break;
        }
        height += rows;
    }
    if (height <= 0 || height > std::numeric_limits<int>::max())
        Fail(kSplitHeight);
    page.height = static_cast<int>(height);
    page.rotation = pdfras_reader_page_rotation(reader_, index);
    page.xdpi = pdfras_reader_page_horizontal_dpi(reader_, index);
    page.ydpi = pdfras_reader_page_vertical_dpi(reader_, index);
    // Every strip's compression, not only the first one's: the files and pages made from the
    // page declare one compression for all its data.
    page.compression = pdfras_reader_strip_compression(reader_, index, 0);
    for (int strip = 0; strip < page.stripCount; ++strip) {
        pdfras_read_compression compression = pdfras_reader_strip_compression(reader_, index, strip);
        if (compression < PDFRAS_READ_UNCOMPRESSED || compression > PDFRAS_READ_CCITTG4 ||
            compression != page.compression)
            Fail(kSplitCompression);
    }
    // ReadStrip offers the whole buffer to the reader, so it must have this page's largest strip
    // size before a handler runs.
    strip_.resize(page.maxStripSize);
    return page;
}

// Each call overwrites the buffer, so a strip must be written out before the next one is read.
size_t CPDFRasterSplitter::ReadStrip(int index, int strip) {
    return pdfras_reader_read_raw_strip(reader_, index, strip, strip_.data(), strip_.size());
}

void CPDFRasterSplitter::SplitPage(const Page& page, int number) {
    WString base = outputFolder_ + u"\\" + Decimal(number, "%04d");
    int index = number - 1;
    if (page.compression == PDFRAS_READ_JPEG) {
        if (page.stripCount == 1) {
            WriteJpeg(base, index, 0);
        } else {
            for (int strip = 0; strip < page.stripCount; ++strip)
                WriteJpeg(base + StripSuffix(strip), index, strip);
        }
    } else if (page.compression == PDFRAS_READ_CCITTG4 && page.stripCount > 1) {
        // Group 4 strips are coded independently and cannot be joined end to end, so each gets a
        // file; uncompressed rows can, and share one. Page 12 with three Group 4 strips gives
        // "0012-strip0.tif" to "0012-strip2.tif".
        for (int strip = 0; strip < page.stripCount; ++strip)
            WriteTiff(base + StripSuffix(strip), page, index, strip, strip + 1);
    } else {
        WriteTiff(base, page, index, 0, page.stripCount);
    }
}

void CPDFRasterSplitter::WriteJpeg(const WString& base, int index, int strip) {
    WString path = base + u".jpg";
    OutputFile file(path);
    // The order in which the two arguments are evaluated does not matter: ReadStrip fills the
    // buffer without moving it.
    file.Write(strip_.data(), ReadStrip(index, strip));
    file.Close();
    Written(path);
}

void CPDFRasterSplitter::WriteTiff(const WString& base, const Page& page, int index, int firstStrip,
                                   int stripEnd) {
    // The header needs the data size before any data is written, so the strips are first asked for
    // their sizes, with no buffer.
    uint64_t total = 0;
    for (int strip = firstStrip; strip < stripEnd; ++strip)
        total += pdfras_reader_read_raw_strip(reader_, index, strip, nullptr, 0);
    // Offsets in a classic TIFF are 32-bit: the strips and the trailer must fit below 4 GB.
    if (total > std::numeric_limits<uint32_t>::max() - 4096)
        Fail(kSplitWrite);
    bool g4 = page.compression == PDFRAS_READ_CCITTG4;
    // A file of one strip of a page of several holds that strip's rows only.
    bool partOfPage = stripEnd - firstStrip < page.stripCount;
    SplitTiffPage tiff{};
    tiff.format = page.format;
    tiff.g4 = g4;
    tiff.width = static_cast<uint32_t>(page.width);
    tiff.height = static_cast<uint32_t>(partOfPage ? pdfras_reader_strip_height(reader_, index, firstStrip)
                                                   : page.height);
    tiff.xdpi = page.xdpi;
    tiff.ydpi = page.ydpi;
    tiff.rotation = page.rotation;
    // Uncompressed data declares what its rows need, but no more than there is: 100 by 100 gray
    // pixels need 10000 bytes, and with only 9000 present 9000 is declared.
    uint64_t declared = g4 ? pdfras_reader_read_raw_strip(reader_, index, firstStrip, nullptr, 0)
                           : UncompressedSize(page.format, tiff.width, tiff.height);
    tiff.stripByteCount = static_cast<uint32_t>(std::min<uint64_t>(declared, total));

    auto n = static_cast<uint32_t>(total);
    WString path = base + u".tif";
    OutputFile file(path);
    // Header and trailer are built from the same byte count, so the strips written between them
    // must add up to n.
    std::vector<uint8_t> header = SplitTiffHeader(tiff, n);
    file.Write(header.data(), header.size());
    for (int strip = firstStrip; strip < stripEnd; ++strip)
        file.Write(strip_.data(), ReadStrip(index, strip));
    std::vector<uint8_t> trailer = SplitTiffTrailer(tiff, n, std::time(nullptr));
    file.Write(trailer.data(), trailer.size());
    file.Close();
    Written(path);
}

// Called only after Close has succeeded, so a file that failed is neither counted nor listed.
void CPDFRasterSplitter::Written(const WString& path) {
    ++filesWritten_;
    size_t slash = path.rfind(u'\\');
    fileNames_ += path.substr(slash == WString::npos ? 0 : slash + 1) + u";";
}

void CPDFRasterSplitter::AppendPage(const Page& page, int number) {
    int index = number - 1;
    // Resolution and rotation go in before the page starts, pixel format and compression after.
    // The chain stops at the first refusal, and started tells whether there is a page to discard.
    bool started = pdfras_encoder_set_resolution(encoder_, page.xdpi, page.ydpi) &&
                   pdfras_encoder_set_rotation(encoder_, page.rotation) &&
                   pdfras_encoder_start_page(encoder_, page.width);
    bool written = started && pdfras_encoder_set_pixelformat(encoder_, kEncoderFormats[page.format - 1]) &&
                   pdfras_encoder_set_compression(encoder_, kEncoderCompressions[page.compression - 1]);
    for (int strip = 0; written && strip < page.stripCount; ++strip) {
        size_t bytes = ReadStrip(index, strip);
        written = bytes > 0 &&
                  pdfras_encoder_write_strip(encoder_, pdfras_reader_strip_height(reader_, index, strip),
                                             reinterpret_cast<const uint8_t*>(strip_.data()), bytes);
    }
    written = written && pdfras_encoder_end_page(encoder_);
    if (started && !written)
        pdfras_encoder_discard_page(encoder_);
    // The pages the writer adds itself are never turned.
    pdfras_encoder_set_rotation(encoder_, 0);
    // Raised last, so the discard and the rotation reset also happen on failure.
    if (!written)
        Fail(kSplitWrite);
}
