// Writers of the formats Tesseract has no renderer for, in Tesseract's renderer chain: CSV (one
// row per text line, a new cell at each gap wide enough to part table columns) and RTF (one
// paragraph per recognised paragraph, a page break between pages, text as Unicode escapes).
#pragma once

#include <tesseract/renderer.h>

namespace ocrengine {

class CsvRenderer : public tesseract::TessResultRenderer {
  public:
    explicit CsvRenderer(const char* outputBase) : TessResultRenderer(outputBase, "csv") {}

  protected:
    bool AddImageHandler(tesseract::TessBaseAPI* api) override;
};

class RtfRenderer : public tesseract::TessResultRenderer {
  public:
    explicit RtfRenderer(const char* outputBase) : TessResultRenderer(outputBase, "rtf") {}

  protected:
    bool BeginDocumentHandler() override;
    bool AddImageHandler(tesseract::TessBaseAPI* api) override;
    bool EndDocumentHandler() override;
};

}  // namespace ocrengine
