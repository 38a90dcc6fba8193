// One image file as one page of an open PDF/raster document. The image data is never decoded
// here: a CCITT Group 4 TIFF gives its strips as they are stored and a JPEG file its whole
// content as one strip. Every other image is first saved by the imaging library into a
// temporary CCITT Group 4 TIFF (1-bit images) or JPEG (all others) beside the input, which is
// used the same way and removed afterwards.
#pragma once

#include <cstdint>
#include <vector>

#include "LKPDFRaster/WriterError.h"
#include "PdfRaster/Encoder.h"
#include "Platform/Base/Guid.h"
#include "Platform/Base/Types.h"
#include "Platform/Imaging/Gdiplus.h"

// What the caller switches between pages.
struct PageSettings {
    bool bitonalCompression = true;  // 1-bit images may be added (CCITT G4)
    bool jpegCompression = true;     // images of more than 1 bit may be added (JPEG)
    LONG jpegQuality = 0;            // handed to the JPEG encoder as it is
};

class PageImagePreparation {
  public:
    PageImagePreparation();  // starts the imaging library; a failure shows at the first image
    ~PageImagePreparation();
    PageImagePreparation(const PageImagePreparation&) = delete;
    PageImagePreparation& operator=(const PageImagePreparation&) = delete;

    // Adds the image at path as one page. False on failure, with error recorded where the
    // failure has a code (a switched-off compression and a path without extension have none).
    bool AddImagePage(pdfras_encoder* encoder, WStringView path, const PageSettings& settings,
                      WriterError& error);

  private:
    // What one preparation pass learnt of its image.
    struct Scratch {
        WString jpegSource;
        WString g4Source;
        Gdiplus::PixelFormat pixelFormat = 0;
        INT xdpi = 0, ydpi = 0;
        UINT width = 0, height = 0;
        GUID rawFormat{};
        bool isCcitt = false;
        WString temporaryPath;
        std::vector<uint32_t> stripOffsets;
        std::vector<uint32_t> stripByteCounts;
        // RowsPerStrip; a TIFF without it has one strip, as the TIFF default says.
        uint32_t rowsPerStrip = 0xFFFFFFFF;
    };
    class Pass;

    void StartImaging();
    bool WriteJpegPage(pdfras_encoder* encoder, WriterError& error);
    bool WriteG4Page(pdfras_encoder* encoder, WriterError& error);

    ULONG_PTR token_ = 0;
    Scratch scratch_;
};
