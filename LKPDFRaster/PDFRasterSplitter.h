// Reads a PDF/raster file page by page and either writes every page (or every strip of a page)
// as its own image file in a folder, or appends every page, strip by strip and without
// decoding, to a document that an encoder is writing. JPEG pages become ".jpg" files holding
// the page's JPEG data unchanged; all other pages ".tif" files around the page's data unchanged.
#pragma once

#include <cstdio>
#include <vector>

#include "PdfRaster/Encoder.h"
#include "PdfRaster/Reader.h"
#include "Platform/Base/Types.h"

class CPDFRasterSplitter {
  public:
    // Split mode: every page into outputFolder, as "0001.jpg", "0002.tif", "0003-strip0.tif", ...
    CPDFRasterSplitter(WString inputPath, WString outputFolder);
    // Append mode: every page into the document of encoder.
    CPDFRasterSplitter(WString inputPath, pdfras_encoder* encoder);
    ~CPDFRasterSplitter();
    CPDFRasterSplitter(const CPDFRasterSplitter&) = delete;
    CPDFRasterSplitter& operator=(const CPDFRasterSplitter&) = delete;

    // False on an error, whose code (4097 to 4116) and text stay for ErrorCode and ErrorText.
    // Files written (or pages appended) before the error stay.
    bool Run();

    LONG ErrorCode() const { return errorCode_; }
    const WString& ErrorText() const { return errorText_; }
    // Split mode: the image files written and their names, each followed by ";".
    LONG FilesWritten() const { return filesWritten_; }
    const WString& FileNames() const { return fileNames_; }

  private:
    struct Page {
        pdfras_read_pixelformat format;
        int bits, width, height, rotation;
        double xdpi, ydpi;
        int stripCount;
        size_t maxStripSize;
        pdfras_read_compression compression;  // the same for every strip of the page
    };

    void OpenReader();
    void CloseReader();
    Page ParsePage(int number);
    void ForEachPage(void (CPDFRasterSplitter::*handle)(const Page&, int));
    void SplitPage(const Page& page, int number);
    void AppendPage(const Page& page, int number);
    // The bytes of one strip of the 0-based page index, in the page buffer.
    size_t ReadStrip(int index, int strip);
    void WriteJpeg(const WString& base, int index, int strip);
    void WriteTiff(const WString& base, const Page& page, int index, int firstStrip, int stripEnd);
    void Written(const WString& path);

    WString inputPath_;
    WString outputFolder_;
    pdfras_encoder* encoder_ = nullptr;
    pdfras_reader* reader_ = nullptr;
    FILE* input_ = nullptr;  // until the reader owns it
    std::vector<char> strip_;
    LONG errorCode_ = 0;
    WString errorText_;
    LONG filesWritten_ = 0;
    WString fileNames_;
};
