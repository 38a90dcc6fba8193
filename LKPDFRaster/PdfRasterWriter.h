// The document side of the PDF raster writer: one PDF/raster document at a time, from
// CreateDocumentFile to CloseDocumentFile, with its metadata and XMP packet written at the first
// page, one page per image file (or every page of a PDF/raster input), and the last error.
#pragma once

#include <array>
#include <cstdio>

#include "LKPDFRaster/PageImagePreparation.h"
#include "LKPDFRaster/WriterError.h"
#include "PdfRaster/Encoder.h"
#include "Platform/Base/Errors.h"
#include "Platform/Base/Types.h"
#include "Platform/Files/Replacement.h"

class PdfRasterWriter {
  public:
    // The document information entries, in the order they are written.
    enum Metadata { kCreator, kAuthor, kTitle, kSubject, kKeywords, kProducer, kMetadataCount };

    PdfRasterWriter();
    ~PdfRasterWriter();
    PdfRasterWriter(const PdfRasterWriter&) = delete;
    PdfRasterWriter& operator=(const PdfRasterWriter&) = delete;

    // S_OK, or E_FAIL with -1 (no file) or -2 (no encoder; the file stays open until closed).
    // The document is written beside path under a temporary name and takes path's name only
    // when it is whole, so that a failed or killed build leaves no part of it under that name.
    HRESULT CreateDocumentFile(WStringView path);
    // Only before the first image: E_FAIL with -5 to -10 afterwards.
    HRESULT SetMetadata(Metadata field, WStringView text);
    // Switches and JPEG quality for the images added from now on.
    PageSettings& Settings() { return settings_; }
    // One page per image file, or every page of a PDF/raster input (a ".pdf" file).
    HRESULT AddImageFile(WStringView path);
    // Ends and closes the document; E_FAIL with -11 when the file could not be written whole,
    // which then leaves the path as it was (no file, or the one that was there).
    HRESULT CloseDocumentFile();

    const WriterError& LastError() const { return error_; }
    LONG ImageCounter() const { return imageCounter_; }

  private:
    void WriteMetadata();
    HRESULT AddPages(WStringView path);
    // Records -11 once when the encoder found that the output file did not take its bytes.
    bool CheckOutput();
    void RecordWriteFailure();

    WString outputPath_;
    std::array<WString, kMetadataCount> metadata_;
    PageSettings settings_;
    pdfras_os os_;
    lk::FileReplacement output_;
    pdfras_encoder* encoder_ = nullptr;
    bool writeFailureRecorded_ = false;
    WriterError error_;
    LONG imageCounter_ = 0;
    PageImagePreparation pages_;
};
