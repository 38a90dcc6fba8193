/*
 * Takes one document at a time through the PDF/raster encoder. Opening ties the encoder's output
 * to a replacement file, the first added image fixes the metadata, and closing ends the document
 * before the file is committed or abandoned. imageCounter_ marks whether metadata may still
 * change, and error_ keeps the reason behind an E_FAIL.
 */
#include "LKPDFRaster/PdfRasterWriter.h"

#include <cstdlib>
#include <cstring>
#include <utility>

#include "LKPDFRaster/ErrorTexts.h"
#include "LKPDFRaster/PDFRasterSplitter.h"
#include "LKPDFRaster/XmpPacket.h"
#include "PdfRaster/PdfSyntax.h"
#include "Platform/Base/Text.h"

namespace {

void* Allocate(size_t bytes) {
    return std::malloc(bytes);
}
void Release(void* block) {
    std::free(block);
}
void* Fill(void* block, int value, size_t bytes) {
    return std::memset(block, value, bytes);
}

// Reports what the file really took, so that a full disk fails the document.
size_t WriteOut(const uint8_t* data, size_t offset, size_t count, void* cookie) {
    // offset is an index into data, not a file position; the bytes always go to the stream's
    // current place.
    if (!data || count == 0)
        return 0;
    return std::fwrite(data + offset, 1, count, static_cast<FILE*>(cookie));
}

using SetInfo = int (*)(pdfras_encoder*, const char*);
// Both tables are indexed by PdfRasterWriter::Metadata, so their order must follow that
// enumeration.
constexpr SetInfo kSetInfo[] = {pdfras_encoder_set_creator,  pdfras_encoder_set_author,
                                pdfras_encoder_set_title,    pdfras_encoder_set_subject,
                                pdfras_encoder_set_keywords, pdfras_encoder_set_producer};
constexpr const char* kInfoNames[] = {"Creator", "Author", "Title", "Subject", "Keywords", "Producer"};

std::string Utf8(WStringView text) {
    return WideToUtf8(text);
}

// The file's own extension decides, not ".pdf" anywhere in its path.
bool IsPdfPath(WStringView path) {
    // For "C:\a.pdf\scan.tif" only "scan.tif" is examined, so the extension is ".tif" and the
    // answer false.
    size_t name = path.find_last_of(u"\\/");
    WStringView file = path.substr(name == WStringView::npos ? 0 : name + 1);
    size_t dot = file.rfind(u'.');
    return dot != WStringView::npos && EqualsNoCase(file.substr(dot), u".pdf");
}

}  // namespace

PdfRasterWriter::PdfRasterWriter() : os_{Allocate, Release, nullptr, WriteOut, nullptr, Fill} {}

PdfRasterWriter::~PdfRasterWriter() {
    CloseDocumentFile();
}

HRESULT PdfRasterWriter::CreateDocumentFile(WStringView path) {
    // A failure to finish the previous document is recorded in error_ but does not stop the new
    // one.
    if (output_.Stream())
        CloseDocumentFile();
    WString text(path);
    if (output_.Open(text) != ERROR_SUCCESS) {
        error_.Record(kOutputOpen, IDS_OUTPUT_OPEN, Utf8(path).c_str());
        return E_FAIL;
    }
    // The cookie has to be the new stream before the encoder is created with os_.
    os_.writeoutcookie = output_.Stream();
    outputPath_ = std::move(text);
    writeFailureRecorded_ = false;
    encoder_ = pdfras_encoder_create(PDFRAS_API_LEVEL, &os_);
    if (!encoder_) {
        error_.Record(kEncoderCreate, IDS_ENCODER_CREATE, PDFRAS_API_LEVEL);
        return E_FAIL;
    }
    return S_OK;
}

HRESULT PdfRasterWriter::SetMetadata(Metadata field, WStringView text) {
    if (imageCounter_ != 0) {
        // The codes run downwards in enumeration order: kTitle is 2, so -5 - 2 gives -7.
        error_.Record(kLateCreator - static_cast<LONG>(field), IDS_LATE_METADATA, kInfoNames[field],
                      static_cast<int>(imageCounter_));
        return E_FAIL;
    }
    // Closing does not clear these values, so they also serve the next document until set again.
    metadata_[field] = text;
    return S_OK;
}

// Empty fields get no information entry, whereas the XMP packet is written in any case, with
// creator and producer possibly empty.
void PdfRasterWriter::WriteMetadata() {
    for (int field = 0; field < kMetadataCount; ++field) {
        if (!metadata_[field].empty())
            kSetInfo[field](encoder_, Utf8(metadata_[field]).c_str());
    }
    char date[32];
    pdfraster::FormatXmpDate(pdfras_encoder_get_creation_date(encoder_), date);
    std::string xmp = BuildXmpPacket(Utf8(metadata_[kCreator]), Utf8(metadata_[kProducer]), date,
                                     pdfras_encoder_get_document_id(encoder_));
    pdfras_encoder_write_document_xmp(encoder_, xmp.c_str());
}

HRESULT PdfRasterWriter::AddImageFile(WStringView path) {
    if (!output_.Stream()) {
        error_.Record(kNoDocument, IDS_NO_DOCUMENT);
        return E_FAIL;
    }
    if (!encoder_) {
        error_.Record(kNoEncoder, IDS_NO_ENCODER);
        return E_FAIL;
    }
    // Runs before any page is added. The counter below rises even when the image fails, so the
    // metadata is not written twice and is fixed from the first attempt on. It counts input files:
    // a PDF of ten pages adds one.
    if (imageCounter_ == 0)
        WriteMetadata();
    HRESULT hr = AddPages(path);
    ++imageCounter_;
    return CheckOutput() ? hr : E_FAIL;
}

HRESULT PdfRasterWriter::AddPages(WStringView path) {
    if (IsPdfPath(path)) {
        CPDFRasterSplitter splitter{WString(path), encoder_};
        if (splitter.Run())
            return S_OK;
        error_.Record(kAppendFailed, splitter.ErrorText());
        return E_FAIL;
    }
    return pages_.AddImagePage(encoder_, path, settings_, error_) ? S_OK : E_FAIL;
}

bool PdfRasterWriter::CheckOutput() {
    // Other encoder errors are left to the result of AddPages.
    if (pdfras_encoder_error(encoder_) != PDFRAS_ERR_WRITE)
        return true;
    RecordWriteFailure();
    return false;
}

void PdfRasterWriter::RecordWriteFailure() {
    if (!writeFailureRecorded_)
        error_.Record(kOutputWrite, IDS_OUTPUT_WRITE, Utf8(outputPath_).c_str());
    writeFailureRecorded_ = true;
}

// Ending the document can still write, so it precedes Commit. Without an encoder, complete is
// true, yet the file is abandoned and the call returns S_OK.
HRESULT PdfRasterWriter::CloseDocumentFile() {
    bool complete = !encoder_ || pdfras_encoder_end_document(encoder_) != 0;
    // Only a whole document takes the output's name; one that never had an encoder has no
    // document to give.
    if (output_.Stream()) {
        if (complete && encoder_)
            complete = output_.Commit() == ERROR_SUCCESS;
        else
            output_.Abandon();
    }
    if (!complete)
        RecordWriteFailure();
    // The exchange leaves encoder_ null, so that a later close or the destructor does not end the
    // same document again.
    pdfras_encoder_destroy(std::exchange(encoder_, nullptr));
    imageCounter_ = 0;
    return complete ? S_OK : E_FAIL;
}
