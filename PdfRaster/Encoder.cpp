/*
 * Writes a PDF/raster document object by object through the caller's operating-system record,
 * behind a C interface whose functions turn thrown errors into a recorded code and text. Text
 * gathers in one buffer that is flushed to the writer, while the offset of every object begun is
 * kept for the closing cross-reference table. A page is started, given its format and compression,
 * filled with strips and ended. Strips go out as they arrive, but the page object must wait for
 * the total of their rows. Ending the document writes the metadata if none was given, then the
 * information, page tree, catalog, table and trailer.
 */
#include "PdfRaster/Encoder.h"

#include <cstdarg>
#include <cstring>
#include <ctime>
#include <exception>
#include <new>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "PdfRaster/PdfSyntax.h"
#include "PdfRaster/SrgbProfile.h"

namespace {

using namespace pdfraster;

// Every allocation of an encoder goes through its operating-system record.
template <class T>
struct OsAllocator {
    using value_type = T;
    // Points at a record the allocator doesn't own, so the record must outlive every container
    // that uses it.
    const pdfras_os* os;
    explicit OsAllocator(const pdfras_os* record) : os(record) {}
    // Containers rebind the allocator to other element types; the converted copy keeps the same
    // record.
    template <class U>
    OsAllocator(const OsAllocator<U>& other) : os(other.os) {}
    T* allocate(size_t n) {
        // The division guards the multiplication: a count whose byte size would wrap around size_t
        // is treated as a failed allocation instead of yielding a block that is too small.
        void* block = n <= SIZE_MAX / sizeof(T) ? os->allocate(n * sizeof(T)) : nullptr;
        if (!block)
            throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    void deallocate(T* block, size_t) { os->free(block); }
    template <class U>
    bool operator==(const OsAllocator<U>& other) const {
        // Containers may free each other's blocks exactly when both use the same record, so
        // comparing the pointers is enough.
        return os == other.os;
    }
};

using OsString = std::basic_string<char, std::char_traits<char>, OsAllocator<char>>;
template <class T>
using OsVector = std::vector<T, OsAllocator<T>>;

// An error inside the encoder, thrown to the edge of the API call that met it.
struct Failure {
    // The text is held in the object itself, so raising an error asks nothing of the caller's
    // allocator. Longer messages are cut to 159 characters.
    int code;
    char text[160];
};

// Calls may stand in the middle of a check, since control never returns from here. The attribute
// lets the compiler check the arguments against the format.
[[noreturn]] __attribute__((format(printf, 2, 3))) void Fail(int code, const char* format, ...) {
    Failure failure{code, {}};
    va_list args;
    va_start(args, format);
    std::vsnprintf(failure.text, sizeof failure.text, format, args);
    va_end(args);
    throw failure;
}

// The document information entries, in the order they are written.
enum InfoEntry { kCreator, kAuthor, kTitle, kSubject, kKeywords, kProducer, kInfoEntries };
// Indexed by InfoEntry, so the two lists must keep the same order.
constexpr const char* kInfoNames[kInfoEntries] = {"Creator", "Author",   "Title",
                                                  "Subject", "Keywords", "Producer"};

// Objects whose numbers are fixed at creation; the others are numbered as they are written.
constexpr uint32_t kPagesObject = 1, kCatalogObject = 2, kInfoObject = 3;

// Output is gathered up to this size before it goes to the writer; strip data goes directly.
constexpr size_t kFlushSize = 64 * 1024;

// Bounds the page width and the sum of a page's strip rows, not just one strip.
constexpr int kMaxDimension = 1 << 20;  // pixels, per page side

// BeginObject refuses to start an object beyond this, which keeps each table entry at its fixed
// width.
constexpr uint64_t kMaxOffset = 9999999999;  // what the ten digits of a cross-reference entry hold

// Serves bitonal pages as well as gray ones, as both have one component.
constexpr const char* kGrayColorSpace = "[/CalGray << /WhitePoint [1 1 1] /Gamma 2.2 >>]";

// Meant for short pieces of syntax: a result over 255 characters is cut. Text of unbounded length,
// such as titles or XMP, has to be appended directly.
template <class String>
__attribute__((format(printf, 2, 3))) void Appendf(String& out, const char* format, ...) {
    char buffer[256];
    va_list args;
    va_start(args, format);
    int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    // vsnprintf returns the length the full result would have had, so it must be clamped. A
    // 300-character result returns 300, but only 255 characters are in the buffer. A negative
    // return means an error and appends nothing.
    out.append(buffer, static_cast<size_t>(n < 0 ? 0 : n < 256 ? n : 255));
}

template <class String>
void AppendNumber(String& out, double value) {
    char buffer[32];
    out.append(buffer, FormatNumber(value, buffer));
}

// What EndPage needs to place a strip already written: the object to refer to and its height in
// pixels.
struct Strip {
    uint32_t object;
    int rows;
};

struct PixelLayout {
    int components, bits;
};

// The value comes from a C caller and may be none of the enumerators. Such a value gives zero
// bits, which pdfras_encoder_set_pixelformat uses as its test for an unknown format.
PixelLayout LayoutOf(pdfras_pixelformat format) {
    switch (format) {
        case PDFRAS_BITONAL:
            return {1, 1};
        case PDFRAS_GRAY8:
            return {1, 8};
        case PDFRAS_GRAY16:
            return {1, 16};
        case PDFRAS_RGB24:
            return {3, 8};
        case PDFRAS_RGB48:
            return {3, 16};
    }
    return {0, 0};
}

}  // namespace

struct pdfras_encoder {
    explicit pdfras_encoder(const pdfras_os& record);

    void Record(int code, const char* text);

    // Output.
    uint64_t Position() const { return written + out.size(); }
    void Put(std::string_view text) { out.append(text); }
    void Emit(const void* data, size_t count);
    void Flush();
    uint32_t NewObject();
    void BeginObject(uint32_t object);
    // Ends the dictionary begun in the output with its /Length, then writes the stream data and
    // ends the object.
    void PutStream(const void* data, size_t count);

    // Document parts.
    void SetInfo(InfoEntry entry, const char* text);
    void WriteXmp(std::string_view xmp);
    void WriteDefaultXmp();
    uint32_t IccObject();
    void StartPage(int pageWidth);
    void WriteStrip(int rows, const uint8_t* data, size_t bytes);
    void EndPage();
    void EndDocument();

    void RequirePage() const;
    void RequireOpen() const;

    // A copy of the caller's record. It stands first because alloc points to it: it is built
    // before the containers and destroyed after them.
    pdfras_os os;
    // Holds the address of this object's own os, so an encoder must stay where it was built. The
    // containers of a moved or copied one would still point into the old object.
    OsAllocator<char> alloc{&os};
    int64_t created = 0;
    uint8_t id[16] = {};
    char documentId[48] = {};
    OsString info[kInfoEntries]{OsString(alloc), OsString(alloc), OsString(alloc),
                                OsString(alloc), OsString(alloc), OsString(alloc)};
    // Tells an entry set to an empty text, which is written, from one never set, which is left
    // out.
    bool infoSet[kInfoEntries] = {};
    // The tail of the document, not yet handed to the writer.
    OsString out{alloc};
    // Bytes the writer has accepted. Position adds the buffered ones, so a flush doesn't change
    // it.
    uint64_t written = 0;
    OsVector<uint64_t> offsets{alloc};  // by object number
    OsVector<uint32_t> pages{alloc};
    // Zero means not yet written; NewObject never returns zero.
    uint32_t metadataObject = 0, iccObject = 0;

    // Resolution and rotation are read when a page ends, and carry over to later pages until set
    // again.
    double xdpi = 300, ydpi = 300;
    int rotation = 0;

    bool inPage = false;
    int width = 0;
    pdfras_pixelformat format = PDFRAS_BITONAL;
    pdfras_compression compression = PDFRAS_UNCOMPRESSED;
    OsVector<Strip> strips{alloc};
    // Sum of the rows in strips, which becomes the page height.
    int64_t pageRows = 0;

    bool ended = false;
    bool broken = false;  // the output is incomplete: nothing more can be written
    int error = PDFRAS_OK;
    char errorText[160] = {};
};

pdfras_encoder::pdfras_encoder(const pdfras_os& record) : os(record) {
    created = static_cast<int64_t>(std::time(nullptr));
    std::random_device random;
    // Four random words of four bytes fill the 16 bytes.
    for (size_t i = 0; i < sizeof id; i += 4) {
        uint32_t word = random();
        std::memcpy(id + i, &word, 4);
    }
    // Replaces the high four bits and keeps the low ones: 0xAB becomes 0x4B. The next line sets
    // the top two bits to binary 10 in the same way, so 0xFF becomes 0xBF.
    id[6] = static_cast<uint8_t>((id[6] & 0x0F) | 0x40);  // a random (version 4) UUID
    id[8] = static_cast<uint8_t>((id[8] & 0x3F) | 0x80);
    std::snprintf(documentId, sizeof documentId,
                  "uuid:%02X%02X%02X%02X-%02X%02X-%02X%02X-%02X%02X-%02X%02X%02X%02X%02X%02X", id[0], id[1],
                  id[2], id[3], id[4], id[5], id[6], id[7], id[8], id[9], id[10], id[11], id[12], id[13],
                  id[14], id[15]);
    // Reserves entry 0, the head of the free list, and the three fixed objects. The first number
    // NewObject gives is therefore 4.
    offsets.assign(kInfoObject + 1, 0);
    // The bytes above 127 in the comment mark the file as binary for tools that would otherwise
    // treat it as text.
    Put("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

// A later success doesn't clear the error, so the code and text describe the latest failure
// recorded. The report callback is optional and receives the encoder's own copy of the text.
void pdfras_encoder::Record(int code, const char* text) {
    error = code;
    std::snprintf(errorText, sizeof errorText, "%s", text);
    if (os.report)
        os.report(code, errorText);
}

// Bypasses the buffer, so anything buffered must be flushed first or the bytes would land out of
// order.
void pdfras_encoder::Emit(const void* data, size_t count) {
    if (count == 0)
        return;
    size_t done = os.writeout(static_cast<const uint8_t*>(data), 0, count, os.writeoutcookie);
    // Part of the data may already be out and can't be taken back, so a short write ends the use
    // of this encoder: Guarded turns away later calls.
    if (done != count) {
        broken = true;
        Fail(PDFRAS_ERR_WRITE, "the output writer took %zu of %zu bytes", done, count);
    }
    written += count;
}

void pdfras_encoder::Flush() {
    Emit(out.data(), out.size());
    out.clear();
}

// Reserves a number without writing anything. Its offset stays 0 until BeginObject fills it in.
uint32_t pdfras_encoder::NewObject() {
    offsets.push_back(0);
    return static_cast<uint32_t>(offsets.size() - 1);
}

// Must be called before any of the object's text is put out, since the current position becomes
// its table entry. Objects can't be nested, so one has to be ended before the next begins.
void pdfras_encoder::BeginObject(uint32_t object) {
    if (Position() > kMaxOffset)
        Fail(PDFRAS_ERR_LIMIT, "the document is larger than %llu bytes",
             static_cast<unsigned long long>(kMaxOffset));
    offsets[object] = Position();
    Appendf(out, "%u 0 obj\n", object);
}

void pdfras_encoder::PutStream(const void* data, size_t count) {
    Appendf(out, " /Length %zu >>\nstream\n", count);
    // Large data skips the copy into the buffer. The flush comes first so that the dictionary
    // precedes its data.
    if (count >= kFlushSize) {
        Flush();
        Emit(data, count);
    } else {
        out.append(static_cast<const char*>(data), count);
    }
    // The line break before endstream isn't part of the data and isn't counted in /Length.
    Put("\nendstream\nendobj\n");
    if (out.size() >= kFlushSize)
        Flush();
}

void pdfras_encoder::RequireOpen() const {
    if (ended)
        Fail(PDFRAS_ERR_SEQUENCE, "the document has ended");
}

void pdfras_encoder::RequirePage() const {
    RequireOpen();
    if (!inPage)
        Fail(PDFRAS_ERR_SEQUENCE, "no page has been started");
}

// The text is only stored here and written by EndDocument, so a later call for the same entry
// replaces it.
void pdfras_encoder::SetInfo(InfoEntry entry, const char* text) {
    RequireOpen();
    if (!text)
        Fail(PDFRAS_ERR_ARGUMENT, "no %s text", kInfoNames[entry]);
    info[entry].assign(text);
    infoSet[entry] = true;
}

void pdfras_encoder::WriteXmp(std::string_view xmp) {
    metadataObject = NewObject();
    BeginObject(metadataObject);
    Put("<< /Type /Metadata /Subtype /XML");
    PutStream(xmp.data(), xmp.size());
}

// A packet of what the encoder knows, for documents whose writer gave none.
void pdfras_encoder::WriteDefaultXmp() {
    char date[32];
    std::string_view when(date, FormatXmpDate(created, date));
    OsString xmp(alloc);
    xmp.append(
        "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        "  <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "    <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
        " xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\""
        " xmlns:xmpMM=\"http://ns.adobe.com/xap/1.0/mm/\">\n"
        "      <dc:format>application/pdf</dc:format>\n");
    // Names are copied as they stand, while the text goes through AppendXmlText, because creator
    // and producer come from the caller and may hold markup characters.
    auto element = [&](const char* name, std::string_view text) {
        xmp.append("      <").append(name).append(">");
        AppendXmlText(xmp, text);
        xmp.append("</").append(name).append(">\n");
    };
    element("xmp:CreateDate", when);
    element("xmp:ModifyDate", when);
    if (infoSet[kCreator])
        element("xmp:CreatorTool", info[kCreator]);
    if (infoSet[kProducer])
        element("pdf:Producer", info[kProducer]);
    element("xmpMM:DocumentID", documentId);
    xmp.append("    </rdf:Description>\n  </rdf:RDF>\n</x:xmpmeta>\n<?xpacket end=\"w\"?>");
    WriteXmp(xmp);
}

// Writes the profile on first use and returns the same object afterwards, so all color strips
// share one copy and documents without color carry none.
uint32_t pdfras_encoder::IccObject() {
    if (iccObject == 0) {
        std::span<const uint8_t> profile = SrgbProfile();
        if (profile.empty())
            Fail(PDFRAS_ERR_MEMORY, "the sRGB profile could not be built");
        iccObject = NewObject();
        BeginObject(iccObject);
        Put("<< /N 3 /Alternate /DeviceRGB");
        PutStream(profile.data(), profile.size());
    }
    return iccObject;
}

// Format and compression fall back to bitonal and uncompressed for each page, unlike resolution
// and rotation, so they have to be set again after every start.
void pdfras_encoder::StartPage(int pageWidth) {
    RequireOpen();
    if (inPage)
        Fail(PDFRAS_ERR_SEQUENCE, "a page is already started");
    if (pageWidth < 1 || pageWidth > kMaxDimension)
        Fail(PDFRAS_ERR_ARGUMENT, "page width %d out of range", pageWidth);
    inPage = true;
    width = pageWidth;
    format = PDFRAS_BITONAL;
    compression = PDFRAS_UNCOMPRESSED;
    strips.clear();
    pageRows = 0;
}

// The arguments are checked before anything is written, so a strip refused by these checks leaves
// the page as it was and the caller can go on.
void pdfras_encoder::WriteStrip(int rows, const uint8_t* data, size_t bytes) {
    RequirePage();
    // pageRows has 64 bits, so the sum can't overflow.
    if (rows < 1 || rows > kMaxDimension || pageRows + rows > kMaxDimension)
        Fail(PDFRAS_ERR_ARGUMENT, "strip of %d rows out of range", rows);
    if (!data || bytes == 0)
        Fail(PDFRAS_ERR_ARGUMENT, "a strip without data");
    PixelLayout layout = LayoutOf(format);
    // Format and compression can be set in either order, so whether they fit together is checked
    // here and not in their setters.
    if (compression == PDFRAS_CCITTG4 && format != PDFRAS_BITONAL)
        Fail(PDFRAS_ERR_ARGUMENT, "CCITT Group 4 strips need a bitonal page");
    if (compression == PDFRAS_JPEG && layout.bits != 8)
        Fail(PDFRAS_ERR_ARGUMENT, "JPEG strips need a gray8 or rgb24 page");
    if (compression == PDFRAS_UNCOMPRESSED) {
        // Rows are padded to whole bytes. A bitonal row of 10 pixels takes (10 + 7) / 8 = 2 bytes,
        // so 3 rows need 6; an rgb24 row of the same width takes 30.
        uint64_t rowBytes = (static_cast<uint64_t>(width) * layout.components * layout.bits + 7) / 8;
        if (bytes != rowBytes * static_cast<uint64_t>(rows))
            Fail(PDFRAS_ERR_ARGUMENT, "an uncompressed strip of %d rows needs %llu bytes, not %zu", rows,
                 static_cast<unsigned long long>(rowBytes * rows), bytes);
    }
    // Must come before the strip's own BeginObject: the first call writes a complete object, which
    // would otherwise land inside the strip's dictionary.
    uint32_t icc = layout.components == 3 ? IccObject() : 0;
    uint32_t object = NewObject();
    strips.push_back({object, rows});
    BeginObject(object);
    Appendf(out, "<< /Type /XObject /Subtype /Image /Width %d /Height %d /BitsPerComponent %d /ColorSpace ",
            width, rows, layout.bits);
    if (icc)
        Appendf(out, "[/ICCBased %u 0 R]", icc);
    else
        Put(kGrayColorSpace);
    // /K -1 selects Group 4. /BlackIs1 false makes decoded black pixels 0, which the gray color
    // space shows as black.
    if (compression == PDFRAS_JPEG)
        Put(" /Filter /DCTDecode");
    else if (compression == PDFRAS_CCITTG4)
        Appendf(out, " /Filter /CCITTFaxDecode /DecodeParms << /K -1 /Columns %d /Rows %d /BlackIs1 false >>",
                width, rows);
    PutStream(data, bytes);
    pageRows += rows;
}

void pdfras_encoder::EndPage() {
    RequirePage();
    // Cleared before the check for strips, so an empty page is closed even though the call fails,
    // and a new page can be started.
    inPage = false;
    if (strips.empty())
        Fail(PDFRAS_ERR_SEQUENCE, "a page without strips is left out");
    // A point is 1/72 inch: 2550 pixels at 300 dpi are 2550 * 72 / 300 = 612 points.
    double pointsWide = width * 72.0 / xdpi, pointsHigh = static_cast<double>(pageRows) * 72.0 / ydpi;

    // The content places each strip at its rows, from the top of the page down.
    OsString content(alloc);
    // PDF's vertical axis runs upward, so a strip's position is the height of the rows beneath it.
    // With strips of 100 and 50 rows at 300 dpi, the first is 24 points high and placed at 12, the
    // second 12 high and placed at 0.
    int64_t rowsBelow = pageRows;
    for (size_t i = 0; i < strips.size(); ++i) {
        rowsBelow -= strips[i].rows;
        content.append("q ");
        AppendNumber(content, pointsWide);
        content.append(" 0 0 ");
        AppendNumber(content, strips[i].rows * 72.0 / ydpi);
        content.append(" 0 ");
        AppendNumber(content, static_cast<double>(rowsBelow) * 72.0 / ydpi);
        Appendf(content, " cm /strip%zu Do Q\n", i);
    }

    uint32_t contentObject = NewObject();
    BeginObject(contentObject);
    Put("<<");
    PutStream(content.data(), content.size());

    // The page names its parent by the fixed number, although the page tree itself is written at
    // the end of the document.
    uint32_t page = NewObject();
    BeginObject(page);
    Appendf(out, "<< /Type /Page /Parent %u 0 R /MediaBox [0 0 ", kPagesObject);
    AppendNumber(out, pointsWide);
    Put(" ");
    AppendNumber(out, pointsHigh);
    Put("]");
    if (rotation)
        Appendf(out, " /Rotate %d", rotation);
    Put(" /Resources << /XObject <<");
    // The names must match those in the content stream; both come from the strip's index in the
    // list.
    for (size_t i = 0; i < strips.size(); ++i)
        Appendf(out, " /strip%zu %u 0 R", i, strips[i].object);
    Appendf(out, " >> >> /Contents %u 0 R >>\nendobj\n", contentObject);
    pages.push_back(page);
    strips.clear();
}

// The fixed objects come last because the page list and the metadata number aren't final before. A
// table of offsets allows objects to stand in any order in the file.
void pdfras_encoder::EndDocument() {
    RequireOpen();
    // An open page with strips is finished for the caller. One without strips is dropped here,
    // since EndPage would fail on it and stop the document from being ended.
    if (inPage && !strips.empty())
        EndPage();
    inPage = false;
    if (metadataObject == 0)
        WriteDefaultXmp();

    char date[32];
    std::string_view when(date, FormatPdfDate(created, date));
    BeginObject(kInfoObject);
    Put("<<");
    for (int entry = 0; entry < kInfoEntries; ++entry) {
        if (infoSet[entry]) {
            Appendf(out, " /%s ", kInfoNames[entry]);
            AppendPdfText(out, info[entry]);
        }
    }
    Put(" /CreationDate (");
    Put(when);
    Put(") /ModDate (");
    Put(when);
    Put(") >>\nendobj\n");

    BeginObject(kPagesObject);
    Put("<< /Type /Pages /Kids [");
    for (uint32_t page : pages)
        Appendf(out, " %u 0 R", page);
    Appendf(out, " ] /Count %zu >>\nendobj\n", pages.size());

    BeginObject(kCatalogObject);
    Appendf(out, "<< /Type /Catalog /Pages %u 0 R /Metadata %u 0 R >>\nendobj\n", kPagesObject,
            metadataObject);

    // Taken before the table is added, as startxref must give the position of the table's first
    // byte.
    uint64_t xref = Position();
    Appendf(out, "xref\n0 %zu\n0000000000 65535 f\r\n", offsets.size());
    for (size_t object = 1; object < offsets.size(); ++object) {
        // Each entry must be exactly 20 bytes, as readers find entries by multiplication: 10
        // digits, a space, 5 digits, a space, the letter and a two-byte line end.
        Appendf(out, "%010llu 00000 n\r\n", static_cast<unsigned long long>(offsets[object]));
        if (out.size() >= kFlushSize)
            Flush();
    }
    // 32 digits and a terminator. Each step writes two digits and a terminator that the next step
    // overwrites.
    char hex[33];
    for (size_t i = 0; i < sizeof id; ++i)
        std::snprintf(hex + 2 * i, 3, "%02X", id[i]);
    // These are the bytes of documentId. Both identifiers are equal, as in a file that has not
    // been updated since its creation.
    Appendf(out, "trailer\n<< /Size %zu /Root %u 0 R /Info %u 0 R /ID [<%s> <%s>] >>\n", offsets.size(),
            kCatalogObject, kInfoObject, hex, hex);
    // LooksLikeRaster expects the raster comment ahead of startxref, so it has to keep this place.
    // Doubled percent signs print as one.
    Appendf(out, "%%PDF-raster-1.0\nstartxref\n%llu\n%%%%EOF\n", static_cast<unsigned long long>(xref));
    Flush();
    // Set once the writer has taken everything; from then on RequireOpen refuses further changes.
    ended = true;
}

namespace {

// Runs one API call: refuses a null or broken encoder, and turns what the call throws into the
// encoder's error. Running out of memory while output was under way leaves the output broken.
template <class Body>
int Guarded(pdfras_encoder* enc, Body&& body) {
    // Returns without recording anything, so the error that broke the encoder can still be read.
    if (!enc || enc->broken)
        return 0;
    try {
        body(*enc);
        return 1;
    } catch (const Failure& failure) {
        enc->Record(failure.code, failure.text);
    } catch (const std::exception&) {  // no memory, or a container beyond its size
        // Applies to any standard exception, even from a call that merely stores text. A plain
        // Failure leaves the encoder usable unless Emit has marked it broken.
        enc->broken = true;
        enc->Record(PDFRAS_ERR_MEMORY, "out of memory");
    }
    return 0;
}

int SetInfo(pdfras_encoder* enc, InfoEntry entry, const char* text) {
    return Guarded(enc, [&](pdfras_encoder& e) { e.SetInfo(entry, text); });
}

}  // namespace

extern "C" {

// The report and fill callbacks may be null; the other three are required. Failure gives a null
// pointer, as there is no encoder yet to hold an error.
pdfras_encoder* pdfras_encoder_create(int api_level, const pdfras_os* os) {
    if (api_level != PDFRAS_API_LEVEL || !os || !os->allocate || !os->free || !os->writeout)
        return nullptr;
    void* block = os->allocate(sizeof(pdfras_encoder));
    if (!block)
        return nullptr;
    if (os->fill)
        os->fill(block, 0, sizeof(pdfras_encoder));
    try {
        // If the constructor throws, the members already built release their own memory, which
        // leaves just the block to free.
        return new (block) pdfras_encoder(*os);
    } catch (...) {  // no memory, or no source of randomness for the document's identifier
        os->free(block);
        return nullptr;
    }
}

void pdfras_encoder_destroy(pdfras_encoder* enc) {
    if (!enc)
        return;
    // Read before the destructor runs, because the record lies inside the object being destroyed.
    void (*release)(void*) = enc->os.free;
    enc->~pdfras_encoder();
    release(enc);
}

int pdfras_encoder_set_creator(pdfras_encoder* enc, const char* text) {
    return SetInfo(enc, kCreator, text);
}
int pdfras_encoder_set_author(pdfras_encoder* enc, const char* text) {
    return SetInfo(enc, kAuthor, text);
}
int pdfras_encoder_set_title(pdfras_encoder* enc, const char* text) {
    return SetInfo(enc, kTitle, text);
}
int pdfras_encoder_set_subject(pdfras_encoder* enc, const char* text) {
    return SetInfo(enc, kSubject, text);
}
int pdfras_encoder_set_keywords(pdfras_encoder* enc, const char* text) {
    return SetInfo(enc, kKeywords, text);
}
int pdfras_encoder_set_producer(pdfras_encoder* enc, const char* text) {
    return SetInfo(enc, kProducer, text);
}

int64_t pdfras_encoder_get_creation_date(const pdfras_encoder* enc) {
    return enc ? enc->created : -1;
}

// The text belongs to the encoder and is gone once that is destroyed.
const char* pdfras_encoder_get_document_id(const pdfras_encoder* enc) {
    return enc ? enc->documentId : nullptr;
}

// The packet is written at once, even with a page open, since strips are complete objects. It
// can't be replaced later, and it keeps EndDocument from writing the default one.
int pdfras_encoder_write_document_xmp(pdfras_encoder* enc, const char* xmp) {
    return Guarded(enc, [&](pdfras_encoder& e) {
        e.RequireOpen();
        if (!xmp)
            Fail(PDFRAS_ERR_ARGUMENT, "no XMP text");
        if (e.metadataObject)
            Fail(PDFRAS_ERR_SEQUENCE, "the document XMP is already written");
        e.WriteXmp(xmp);
    });
}

int pdfras_encoder_set_resolution(pdfras_encoder* enc, double xdpi, double ydpi) {
    return Guarded(enc, [&](pdfras_encoder& e) {
        e.RequireOpen();
        // Excluding zero also protects the divisions in EndPage.
        auto valid = [](double dpi) { return dpi > 0 && dpi <= 1e6; };  // also false for NaN
        if (!valid(xdpi) || !valid(ydpi))
            Fail(PDFRAS_ERR_ARGUMENT, "resolution %g x %g out of range", xdpi, ydpi);
        e.xdpi = xdpi;
        e.ydpi = ydpi;
    });
}

int pdfras_encoder_set_rotation(pdfras_encoder* enc, int degrees) {
    return Guarded(enc, [&](pdfras_encoder& e) {
        e.RequireOpen();
        if (degrees % 90 != 0)
            Fail(PDFRAS_ERR_ARGUMENT, "rotation %d is not a multiple of 90", degrees);
        // The remainder keeps the sign of the dividend, so 360 is added before the second one: -90
        // becomes 270, and 450 becomes 90.
        e.rotation = (degrees % 360 + 360) % 360;
    });
}

int pdfras_encoder_start_page(pdfras_encoder* enc, int width) {
    return Guarded(enc, [&](pdfras_encoder& e) { e.StartPage(width); });
}

int pdfras_encoder_set_pixelformat(pdfras_encoder* enc, pdfras_pixelformat format) {
    return Guarded(enc, [&](pdfras_encoder& e) {
        e.RequirePage();
        if (LayoutOf(format).bits == 0)
            Fail(PDFRAS_ERR_ARGUMENT, "pixel format %d unknown", static_cast<int>(format));
        // Strips already written carry the old format in their dictionaries. Compression has no
        // such check, since each strip names its own filter and may differ from its neighbors.
        if (!e.strips.empty())
            Fail(PDFRAS_ERR_SEQUENCE, "the pixel format cannot change after the page's first strip");
        e.format = format;
    });
}

int pdfras_encoder_set_compression(pdfras_encoder* enc, pdfras_compression compression) {
    return Guarded(enc, [&](pdfras_encoder& e) {
        e.RequirePage();
        if (compression != PDFRAS_UNCOMPRESSED && compression != PDFRAS_JPEG && compression != PDFRAS_CCITTG4)
            Fail(PDFRAS_ERR_ARGUMENT, "compression %d unknown", static_cast<int>(compression));
        e.compression = compression;
    });
}

int pdfras_encoder_write_strip(pdfras_encoder* enc, int rows, const uint8_t* data, size_t bytes) {
    return Guarded(enc, [&](pdfras_encoder& e) { e.WriteStrip(rows, data, bytes); });
}

int pdfras_encoder_end_page(pdfras_encoder* enc) {
    return Guarded(enc, [&](pdfras_encoder& e) { e.EndPage(); });
}

// Strips already written stay in the file and in the cross-reference table, but no page refers to
// them. StartPage resets the row count.
int pdfras_encoder_discard_page(pdfras_encoder* enc) {
    return Guarded(enc, [&](pdfras_encoder& e) {
        e.RequirePage();
        e.inPage = false;
        e.strips.clear();
    });
}

int pdfras_encoder_end_document(pdfras_encoder* enc) {
    return Guarded(enc, [&](pdfras_encoder& e) { e.EndDocument(); });
}

int pdfras_encoder_error(const pdfras_encoder* enc) {
    return enc ? enc->error : PDFRAS_ERR_ARGUMENT;
}

const char* pdfras_encoder_error_text(const pdfras_encoder* enc) {
    return enc ? enc->errorText : "no encoder";
}

}  // extern "C"
